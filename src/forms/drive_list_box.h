#pragma once

#include <QStringList>

#include "forms/control.h"

class QComboBox;

namespace forms {

// The drives a person can browse, in a drop-down list. On Windows the drive letters ("C:\");
// elsewhere the roots of the real, mounted, ready file systems the user may enter, "/" first.
// The selected entry's text is the root that a directory list opens. Change is raised each
// time another drive is chosen, by the user or from code.
class DriveListBox final : public Control {
    Q_OBJECT

public:
    DriveListBox(Form& form, const ControlDef& definition, QWidget* parent);

    // The selected entry's text, the root of the chosen drive.
    QString drive() const;
    // Chooses the entry whose text is root; raises Change when that is another drive.
    void setDrive(const QString& root);

    int listCount() const;
    QString list(int index) const;
    int listIndex() const;
    void setListIndex(int index);

    // Replaces the entries, keeping the selected drive when it is among them, else choosing
    // the first; raises nothing. The list starts with mountedRoots().
    void setDrives(const QStringList& roots);

    // The roots of the drives this machine offers now.
    static QStringList mountedRoots();

Q_SIGNALS:
    void Change();

protected:
    QPalette::ColorRole backRole() const override { return QPalette::Base; }
    QPalette::ColorRole foreRole() const override { return QPalette::Text; }

private:
    QComboBox* combo() const;
    bool quiet_ = false;
};

} // namespace forms
