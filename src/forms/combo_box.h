#pragma once

#include "forms/control.h"

class QComboBox;

namespace forms {

// An editable drop-down box. Click is raised each time an item is chosen, by mouse or keys;
// Change only when the text is edited or set by code, never when an item is chosen.
class ComboBox final : public Control {
    Q_OBJECT

public:
    ComboBox(Form& form, const ControlDef& definition, QWidget* parent);

    QString text() const;
    // Sets the text and raises Change.
    void setText(const QString& text);
    // The index of the chosen item, or -1 when the text is not that item's.
    int listIndex() const;
    // Chooses an item from code, raising nothing.
    void setListIndex(int index);
    int listCount() const;
    QString list(int index) const;
    void addItem(const QString& item);
    void clear();

Q_SIGNALS:
    void Click();
    void Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QPalette::ColorRole backRole() const override { return QPalette::Base; }
    QPalette::ColorRole foreRole() const override { return QPalette::Text; }

private:
    void showText(const QString& text);
    QComboBox* combo() const;
};

} // namespace forms
