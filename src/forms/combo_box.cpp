#include "forms/combo_box.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace forms {

ComboBox::ComboBox(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition, new QComboBox(parent), Color::system(Color::Role::Window),
              Color::system(Color::Role::WindowText)) {
    QComboBox* c = combo();
    c->setEditable(true);
    // The text stays exactly as typed: no completion, no items added by Enter.
    c->setCompleter(nullptr);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(definition.settings.items);
    // The item whose caption the text is, if any, is the chosen one.
    c->setCurrentIndex(c->findText(definition.caption, Qt::MatchExactly | Qt::MatchCaseSensitive));
    showText(definition.caption);
    c->lineEdit()->installEventFilter(this);
    connect(c, &QComboBox::activated, this, [this] {
        if (mayRaise()) {
            Q_EMIT Click();
        }
    });
    connect(c->lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (mayRaise()) {
            Q_EMIT Change();
        }
    });
}

QComboBox* ComboBox::combo() const {
    return static_cast<QComboBox*>(widget());
}

QString ComboBox::text() const {
    return combo()->currentText();
}

// Text set by code shows from its first character, like a text box's, rather than scrolled to
// its end where QComboBox leaves the caret.
void ComboBox::showText(const QString& text) {
    combo()->setEditText(text);
    combo()->lineEdit()->setCursorPosition(0);
}

void ComboBox::setText(const QString& text) {
    showText(text);
    if (mayRaise()) {
        Q_EMIT Change();
    }
}

int ComboBox::listIndex() const {
    const int index = combo()->currentIndex();
    return index >= 0 && combo()->itemText(index) == text() ? index : -1;
}

void ComboBox::setListIndex(int index) {
    combo()->setCurrentIndex(index);
}

int ComboBox::listCount() const {
    return combo()->count();
}

QString ComboBox::list(int index) const {
    return combo()->itemText(index);
}

void ComboBox::addItem(const QString& item) {
    combo()->addItem(item);
}

void ComboBox::clear() {
    combo()->clear();
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the box chooses nothing: only the list chooses items.
    if (watched == combo()->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            return true;
        }
    }
    return false;
}

} // namespace forms
