#pragma once

#include <QStringList>

#include "forms/control.h"

class QListWidget;

namespace forms {

// The files of one directory whose names match a pattern, sorted by name, hidden files left
// out, with at most one selected.
// - Pattern: wildcard masks separated by ";" ("*" any run of characters, "?" any one), matched
//   without regard to case; "*.*" matches every name, as it does on Windows.
// - Click each time the user chooses a file, by a click or by moving through the list with the
//   keys: Up, Down, Home, End, Page Up and Page Down choose the file they land on, even one that
//   was current already, Space the file under the focus mark, and typed letters the file they
//   find. A press dragged across the files chooses the one it is released on (or the last one it
//   passed over). Landing on the chosen file raises Click again, as a second click on it does;
//   an empty list raises nothing. A click on the blank part below the files chooses nothing and
//   keeps the selection; nothing the user does takes the selection away.
// - DblClick on every double click inside the list, on a file (after that file's Click) or on
//   the blank part, in an empty list too.
// - A new path or pattern re-reads the list with no file selected; Refresh() re-reads it and
//   keeps the selected file while it is still there.
class FileListBox final : public Control {
    Q_OBJECT

public:
    FileListBox(Form& form, const ControlDef& definition, QWidget* parent);

    QString path() const { return path_; }
    void setPath(const QString& path);
    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    void Refresh();

    // The selected file's name without directory, or the empty text.
    QString fileName() const;
    int listCount() const;
    QString list(int index) const;
    // The selected entry, or -1.
    int listIndex() const;
    QStringList entries() const;

    // Whether the name matches one of the pattern's masks.
    static bool matches(const QString& pattern, const QString& name);

Q_SIGNALS:
    void Click();
    void DblClick();

protected:
    QPalette::ColorRole backRole() const override { return QPalette::Base; }
    QPalette::ColorRole foreRole() const override { return QPalette::Text; }

private:
    QListWidget* view() const;
    void reread(const QString& keepSelected);
    void raiseClick();

    QString path_;
    QString pattern_;
};

} // namespace forms
