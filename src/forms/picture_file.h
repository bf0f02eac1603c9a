#pragma once

#include <optional>
#include <utility>

#include <QPixmap>
#include <QString>

namespace forms {

struct FormDef;

// The picture at a resource path, for a window's icon or a control's picture. A path that
// names no picture is a fault of the program's definitions: like a control that the definition
// lacks, it stops the program with the window's and the control's names instead of leaving an
// empty place on the screen. An empty path is no picture.
QPixmap loadPicture(const QString& path, const QString& window, const QString& control);

// A picture to decode when it is first shown; the window checked at its load that it is there.
struct PendingPicture {
    QString path;
    QString window;
    QString control;
    QPixmap load() const { return loadPicture(path, window, control); }
};

// The picture a control paints: given at once, or pending and decoded when it is first painted,
// so that a window that is never shown decodes none of its pictures.
class LazyPicture final {
public:
    LazyPicture() = default;
    explicit LazyPicture(QPixmap pixmap)
        : pixmap_(std::move(pixmap)) {}
    explicit LazyPicture(PendingPicture pending)
        : pending_(std::move(pending)) {}

    // The picture to paint, decoded now if it is still pending.
    const QPixmap& pixmap() {
        if (pending_.has_value()) {
            pixmap_ = pending_->load();
            pending_.reset();
        }
        return pixmap_;
    }

private:
    QPixmap pixmap_;
    std::optional<PendingPicture> pending_;
};

// Stops the program, as loadPicture() would, when a picture that the definition names is not
// there: a window checks this at its load, before it builds its widgets.
void requirePictures(const FormDef& definition);

} // namespace forms
