#include "forms/image.h"

#include <optional>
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
    void setPixmap(const QPixmap& pixmap) {
        pending_ = {};
        pixmap_ = pixmap;
        update();
    }
    // The definition's picture, decoded when it is first painted.
    void setPixmapLater(PendingPicture pending) {
        pending_ = std::move(pending);
        pixmap_ = {};
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (pending_.has_value()) {
            pixmap_ = pending_->load();
            pending_.reset();
        }
        QPainter painter(this);
        const int inset = border_ ? 1 : 0;
        if (!pixmap_.isNull()) {
            painter.setClipRect(rect().adjusted(inset, inset, -inset, -inset));
            painter.drawPixmap(inset, inset, pixmap_);
            painter.setClipping(false);
        }
        if (border_) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    QPixmap pixmap_;
    std::optional<PendingPicture> pending_;
    bool border_;
};

} // namespace

Image::Image(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition,
              new ImageSurface(parent, definition.settings.border == Border::FixedSingle)) {
    widget()->setFocusPolicy(Qt::NoFocus);
    picturePath_ = definition.settings.picture;
    if (!picturePath_.isEmpty()) {
        static_cast<ImageSurface*>(widget())->setPixmapLater(
            {picturePath_, form.name(), definition.name});
    }
    widget()->installEventFilter(this);
}

void Image::setPicture(const QString& path) {
    picturePath_ = path;
    static_cast<ImageSurface*>(widget())->setPixmap(loadPicture(path, form().name(), name()));
}

bool Image::eventFilter(QObject* watched, QEvent* event) {
    bool consumed = false;
    if (watched == widget() && clicks_.handle(*widget(), *event, consumed) && mayRaise()) {
        Q_EMIT Click();
    }
    return consumed;
}

} // namespace forms
