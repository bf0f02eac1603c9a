#pragma once

#include <QObject>
#include <QPalette>
#include <QString>

#include "forms/definition.h"

class QColor;
class QWidget;

namespace forms {

class Form;

// One control of a window: a thin wrapper around one Qt widget that exposes the properties the
// program uses and raises its events (Click, Change, KeyPress) as Qt signals. Positions are in
// twips. The control object is a child of its widget, so it lives as long as the widget does.
class Control : public QObject {
    Q_OBJECT

public:
    // Colours that the definition does not set start as the class's defaults.
    Control(Form& form, const ControlDef& definition, QWidget* widget,
            Color defaultBack = Color::system(Color::Role::ButtonFace),
            Color defaultFore = Color::system(Color::Role::ButtonText));

    const QString& name() const { return name_; }
    ControlClass kind() const { return kind_; }
    Form& form() const { return *form_; }
    QWidget* widget() const { return widget_; }

    // The control's own flags, whatever its container's are (a control inside a disabled frame
    // still reports itself enabled).
    bool visible() const;
    void setVisible(bool visible);
    bool enabled() const;
    void setEnabled(bool enabled);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int twips);
    void move(int leftTwips, int topTwips);

    Color backColor() const { return backColor_; }
    void setBackColor(Color color);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color color);
    // Gives the widget the control's back and fore colours in one change of its palette.
    void applyColors();

    void setFocus();

    // Captions are plain text: an ampersand shows as itself and makes no keyboard shortcut.
    static QString withoutMnemonics(const QString& caption);

    // The widget that holds the controls placed inside this one (frame, picture box), else null.
    virtual QWidget* containerWidget() const { return nullptr; }
    // Places the widget from the control's twips; lines override it.
    virtual void applyGeometry();

protected:
    // Events are raised only while the window is loaded and the program has not ended, never
    // while the builder sets up the initial state.
    bool mayRaise() const;
    // Palette roles that the back and fore colour paint; the class decides.
    virtual QPalette::ColorRole backRole() const { return QPalette::Window; }
    virtual QPalette::ColorRole foreRole() const { return QPalette::WindowText; }

private:
    enum class ColorPart { Back, Fore, Both };
    // Puts the back colour, the fore colour or both into the widget's palette.
    void applyPalette(ColorPart part);
    void setForeground(QPalette& palette, const QColor& color) const;

    Form* form_;
    QWidget* widget_;
    QString name_;
    ControlClass kind_;
    int left_;
    int top_;
    int width_;
    int height_;
    Color backColor_;
    Color foreColor_;
};

} // namespace forms
