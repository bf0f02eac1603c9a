/*
 * An image is an ImageSurface that paints its picture at the top left, clipped inside an optional
 * one-pixel border drawn in the window-text colour. The definition's picture is handed over as a
 * PendingPicture, while setPicture calls loadPicture at once. Clicks go through a ClickTracker and
 * raise Click only when mayRaise allows.
 */
#include "forms/image.h"

#include <utility>

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "forms/form.h"
#include "forms/picture_file.h"

namespace forms {
namespace {

class ImageSurface final : public QWidget {
public:
    ImageSurface(QWidget* parent, bool border)
        : QWidget(parent)
        , border_(border) {}
    void setPicture(LazyPicture picture) {
        picture_ = std::move(picture);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QPixmap& pixmap = picture_.pixmap();
        QPainter painter(this);
        // With a border, the picture is shifted and clipped one pixel in so that it never covers
        // the border line. For a 100×50 widget, the picture fills pixels 1 to 98 across and 1 to
        // 48 down.
        const int inset = border_ ? 1 : 0;
        if (!pixmap.isNull()) {
            painter.setClipRect(rect().adjusted(inset, inset, -inset, -inset));
            painter.drawPixmap(inset, inset, pixmap);
            painter.setClipping(false);
        }
        if (border_) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    LazyPicture picture_;
    bool border_;
};

} // namespace

Image::Image(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition,
              new ImageSurface(parent, definition.settings.border == Border::FixedSingle)) {
    widget()->setFocusPolicy(Qt::NoFocus);
    picturePath_ = definition.settings.picture;
    if (!picturePath_.isEmpty()) {
        static_cast<ImageSurface*>(widget())->setPicture(
            LazyPicture(PendingPicture{picturePath_, form.name(), definition.name}));
    }
    widget()->installEventFilter(this);
}

void Image::setPicture(const QString& path) {
    picturePath_ = path;
    static_cast<ImageSurface*>(widget())->setPicture(
        LazyPicture(loadPicture(path, form().name(), name())));
}

bool Image::eventFilter(QObject* watched, QEvent* event) {
    bool consumed = false;
    // handle reports a completed click and sets consumed; the filter returns consumed so that the
    // tracker decides whether the event goes on.
    if (watched == widget() && clicks_.handle(*widget(), *event, consumed) && mayRaise()) {
        Q_EMIT Click();
    }
    return consumed;
}

} // namespace forms
