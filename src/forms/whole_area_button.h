#pragma once

#include <QPoint>

namespace forms {

// A check box or radio button whose whole rectangle is the button, as on Windows: a press
// anywhere inside it, released inside it, ticks the box or chooses the option. Qt's own take a
// click only on the mark and the caption and pass one beside the caption on to the container.
// Where another control lies over part of the rectangle, the window system gives the click there
// to that one. Painting, the focus mark and the keys stay Qt's.
template <class Button> class WholeAreaButton final : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

} // namespace forms
