#pragma once

#include <QFrame>
#include <QString>

namespace pictures {

// A top-level window as a mid-1990s desktop draws it: a raised 3D border, a dark blue title bar
// with the caption in white bold and a close box, and below it the client area, which the
// picture fills with its controls. A tool window has the lower title bar of a floating window.
class ClassicWindow final : public QFrame {
public:
    enum class Kind { Dialog, ToolWindow, MainWindow };

    ClassicWindow(const QString& caption, QSize size, Kind kind, QWidget* parent = nullptr);

    // The area below the title bar and inside the border.
    QWidget* client() const { return client_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect titleBarRect() const;

    QString caption_;
    Kind kind_;
    QWidget* client_;
};

} // namespace pictures
