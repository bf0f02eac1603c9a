/*
 * Builds a picture box as a QFrame that draws the border and background, with a PictureClient
 * child filling the frame's contents rect that paints the picture and parents the contained
 * controls. applyGeometry resizes the client after the frame so that it follows the border's
 * inset. A picture named in the definition is decoded on its first paint, while setPicture loads
 * at once. Clicks on the client raise Click; clicks on the border are taken and go nowhere.
 */
#include "forms/picture_box.h"

#include <utility>

#include <QEvent>
#include <QFrame>
#include <QPainter>

#include "forms/form.h"
#include "forms/picture_file.h"

namespace forms {
namespace {

// The inside of the border: paints the picture and holds the controls placed in the box.
class PictureClient final : public QWidget {
public:
    explicit PictureClient(QWidget* parent)
        : QWidget(parent) {
        setAutoFillBackground(true);
    }
    void setPicture(LazyPicture picture) {
        picture_ = std::move(picture);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The first paint decodes a pending picture, and a missing one stops the program at that
        // point.
        const QPixmap& pixmap = picture_.pixmap();
        if (!pixmap.isNull()) {
            QPainter painter(this);
            // Drawn unscaled at the top left; anything beyond the client's bounds is clipped.
            painter.drawPixmap(0, 0, pixmap);
        }
    }

private:
    LazyPicture picture_;
};

void applyBorder(QFrame& frame, const ControlSettings& settings) {
    if (settings.border == Border::None) {
        frame.setFrameShape(QFrame::NoFrame);
    } else if (settings.appearance == Appearance::Flat) {
        frame.setFrameStyle(QFrame::Box | QFrame::Plain);
        frame.setLineWidth(1);
    } else {
        frame.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The sunken panel is drawn two pixels wide and the flat box one, so the contents rect,
        // and with it the client, shrinks by the border's width.
        frame.setLineWidth(2);
    }
}

} // namespace

PictureBox::PictureBox(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition, new QFrame(parent))
    , client_(new PictureClient(widget())) {
    applyBorder(*frame(), definition.settings);
    frame()->setAutoFillBackground(true);
    if (definition.settings.tabStop) {
        frame()->setFocusPolicy(Qt::StrongFocus);
    }
    picturePath_ = definition.settings.picture;
    if (!picturePath_.isEmpty()) {
        static_cast<PictureClient*>(client_)->setPicture(
            LazyPicture(PendingPicture{picturePath_, form.name(), definition.name}));
    }
    frame()->installEventFilter(this);
    client_->installEventFilter(this);
}

QFrame* PictureBox::frame() const {
    return static_cast<QFrame*>(widget());
}

void PictureBox::applyGeometry() {
    Control::applyGeometry();
    // Must follow the base class's placement, since the contents rect depends on the frame's new
    // size.
    client_->setGeometry(frame()->contentsRect());
}

void PictureBox::setPicture(const QString& path) {
    // The path is stored only after loading, which stops the program on a missing picture, so
    // picture() never names one that failed to load.
    setPicture(loadPicture(path, form().name(), name()));
    picturePath_ = path;
}

void PictureBox::setPicture(const QPixmap& pixmap) {
    picturePath_.clear();
    static_cast<PictureClient*>(client_)->setPicture(LazyPicture(pixmap));
}

bool PictureBox::eventFilter(QObject* watched, QEvent* event) {
    bool consumed = false;
    if (watched == client_) {
        if (clicks_.handle(*client_, *event, consumed) && mayRaise()) {
            Q_EMIT Click();
        }
    } else if (watched == widget()) {
        // The border takes its clicks, so they never reach the container below.
        ClickTracker border;
        // A fresh tracker for each event is enough here, since only whether it consumes the event
        // matters.
        border.handle(*widget(), *event, consumed);
    }
    return consumed;
}

} // namespace forms
