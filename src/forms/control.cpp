#include "forms/control.h"

#include <QWidget>

#include "forms/colors.h"
#include "forms/form.h"
#include "forms/form_window.h"

namespace forms {

Control::Control(Form& form, const ControlDef& definition, QWidget* widget, Color defaultBack,
                 Color defaultFore)
    : QObject(widget)
    , form_(&form)
    , widget_(widget)
    , name_(definition.name)
    , kind_(definition.kind)
    , left_(definition.left)
    , top_(definition.top)
    , width_(definition.width)
    , height_(definition.height)
    , backColor_(definition.settings.backColor.value_or(defaultBack))
    , foreColor_(definition.settings.foreColor.value_or(defaultFore)) {
    widget->setObjectName(definition.name);
}

bool Control::visible() const {
    return !widget_->isHidden();
}

void Control::setVisible(bool visible) {
    widget_->setVisible(visible);
}

bool Control::enabled() const {
    return !widget_->testAttribute(Qt::WA_ForceDisabled);
}

void Control::setEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

void Control::setLeft(int twips) {
    move(twips, top_);
}

// Left before top, as in every position of the layer and of Qt's own widgets.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void Control::move(int leftTwips, int topTwips) {
    left_ = leftTwips;
    top_ = topTwips;
    applyGeometry();
}

void Control::applyGeometry() {
    widget_->setGeometry(twipsToPixels(left_), twipsToPixels(top_), twipsToPixels(width_),
                         twipsToPixels(height_));
}

void Control::setBackColor(Color color) {
    backColor_ = color;
    applyPalette(ColorPart::Back);
}

void Control::setForeColor(Color color) {
    foreColor_ = color;
    applyPalette(ColorPart::Fore);
}

void Control::applyColors() {
    applyPalette(ColorPart::Both);
}

void Control::applyPalette(ColorPart part) {
    // System colours are looked up in the palette as it was; a setter re-applies only its own
    // colour, so the other keeps the value it was given.
    const QPalette current = widget_->palette();
    QPalette palette = current;
    if (part != ColorPart::Fore) {
        // The background stays when the control is disabled; only the text greys.
        palette.setColor(backRole(), toQColor(backColor_, current));
    }
    if (part != ColorPart::Back) {
        setForeground(palette, toQColor(foreColor_, current));
    }
    widget_->setPalette(palette);
}

void Control::setForeground(QPalette& palette, const QColor& color) const {
    // Only the active and inactive groups: a disabled control keeps greying its text.
    palette.setColor(QPalette::Active, foreRole(), color);
    palette.setColor(QPalette::Inactive, foreRole(), color);
}

void Control::setFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

QString Control::withoutMnemonics(const QString& caption) {
    QString escaped = caption;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return escaped;
}

bool Control::mayRaise() const {
    return form_->acceptsEvents();
}

} // namespace forms
