#pragma once

#include <QStringList>

#include "forms/control.h"

class QListWidget;

namespace forms {

// The directory tree around one open directory: its ancestors from the root down, the
// directory itself, then its subdirectories (sorted, hidden ones left out), indented like a
// tree. Each entry stands for the full path of its directory. After every change of the path
// the current entry is the open directory.
// - A double click or Enter on an entry opens it; a single click only marks it, and so do Up,
//   Down, Home, End, Page Up and Page Down on the entry they land on. A press on the blank part
//   below the entries changes nothing, so the open directory stays marked.
// - Change is raised after every change of the path, by the user or from code.
// - A path that cannot be read leaves the list where it was.
class DirListBox final : public Control {
    Q_OBJECT

public:
    DirListBox(Form& form, const ControlDef& definition, QWidget* parent);

    // The open directory, with the platform's separators; a root ends with its separator.
    QString path() const { return path_; }
    // Opens the directory; false, with nothing changed, when it cannot be read.
    bool setPath(const QString& path);

    int listCount() const;
    // The full path that the entry stands for.
    QString list(int index) const;
    // The current entry: the open directory after every change of the path, or the entry the
    // user marked since.
    int listIndex() const;
    // What the entries show, indentation left out.
    QStringList entries() const;
    // How deep an entry stands in the tree, 0 for the root.
    int indentOf(int index) const;

Q_SIGNALS:
    void Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QPalette::ColorRole backRole() const override { return QPalette::Base; }
    QPalette::ColorRole foreRole() const override { return QPalette::Text; }

private:
    QListWidget* view() const;
    void openEntry(int index);
    void fill(const QString& directory);

    QString path_;
};

} // namespace forms
