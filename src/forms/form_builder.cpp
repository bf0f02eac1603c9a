/*
 * Builds a loaded window's widgets from its definition in a fixed order. First come the top-level
 * window's flags, caption, icon, font and fixed geometry. Then each control is created under its
 * container's widget with its settings applied, then the drawn controls are stacked, then the tab
 * order is set. Controls are placed in passes, so a row may name a container that comes later in
 * the definition. The returned hash maps each row's name to its control, and the later steps look
 * controls up in it by name.
 */
#include "forms/form_builder.h"

#include <algorithm>
#include <vector>

#include <QIcon>
#include <QSet>
#include <QtGlobal>

#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/dir_list_box.h"
#include "forms/drive_list_box.h"
#include "forms/file_list_box.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/frame.h"
#include "forms/h_scroll_bar.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/option_button.h"
#include "forms/picture_box.h"
#include "forms/picture_file.h"
#include "forms/text_box.h"

namespace forms {

namespace {

// Labels, images and lines are drawn on their container's surface; everything else is a
// windowed control.
bool isWindowed(ControlClass kind) {
    return kind != ControlClass::Label && kind != ControlClass::Image && kind != ControlClass::Line;
}

} // namespace

QHash<QString, Control*> FormBuilder::build(Form& form, const FormDef& definition,
                                            FormWindow& window) {
    setUpWindow(definition, window);
    QHash<QString, Control*> controls;
    // A control's container may come later in the definition: place rows as their containers
    // appear.
    std::vector<const ControlDef*> pending;
    for (const ControlDef& row : definition.controls) {
        pending.push_back(&row);
    }
    // Each pass removes the rows it places and keeps those whose container is not placed yet. For
    // example, with Text1 inside Frame1 listed before Frame1, the first pass skips Text1 and
    // places Frame1, and the second places Text1. A control placed earlier in a pass already
    // counts for later rows of that pass, since erase_if walks the rows in order while the hash
    // grows.
    while (!pending.empty()) {
        const std::size_t before = pending.size();
        std::erase_if(pending, [&](const ControlDef* row) {
            QWidget* parent = &window;
            // An empty container means the row sits directly on the window.
            if (!row->container.isEmpty()) {
                const Control* container = controls.value(row->container, nullptr);
                if (container == nullptr) {
                    return false;
                }
                // A control that gives no container widget cannot hold others, so a row naming it
                // stops the program.
                parent = container->containerWidget();
                if (parent == nullptr) {
                    qFatal("%s: %s cannot hold %s", qPrintable(definition.name),
                           qPrintable(row->container), qPrintable(row->name));
                }
            }
            Control* control = createControl(form, *row, parent);
            applySettings(*control, *row);
            // Rows are keyed by name; a second row with the same name replaces the first in the
            // hash.
            controls.insert(row->name, control);
            return true;
        });
        // A pass that placed nothing means no remaining row can ever be placed, and without this
        // stop the loop would never end.
        if (pending.size() == before) {
            qFatal("%s: %s lies in %s, which the definition does not have",
                   qPrintable(definition.name), qPrintable(pending.front()->name),
                   qPrintable(pending.front()->container));
        }
    }
    // Both steps run only once every control exists, because they look up siblings and every
    // tab-indexed row by name.
    stackDrawnControls(definition, controls);
    setTabOrder(definition, controls);
    return controls;
}

void FormBuilder::setUpWindow(const FormDef& definition, FormWindow& window) {
    if (definition.style == WindowStyle::Borderless) {
        // An ordinary window without frame: window managers refuse their close key to a splash
        // screen's type, and a keyboard user could never get past it. Shown over the window that
        // opens it, it is that window's dialog and gets no taskbar entry.
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    } else {
        // CustomizeWindowHint drops the default title-bar buttons, so only the title and the close
        // box are shown, with no minimise or maximise.
        window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint);
    }
    window.setWindowTitle(definition.caption);
    if (!definition.icon.isEmpty()) {
        // Both sizes where the window has both, so the desktop need not shrink the large one.
        QIcon icon(loadPicture(definition.icon, definition.name, QStringLiteral("the icon")));
        if (!definition.smallIcon.isEmpty()) {
            icon.addPixmap(loadPicture(definition.smallIcon, definition.name,
                                       QStringLiteral("the small icon")));
        }
        window.setWindowIcon(icon);
    }
    // Without a font of its own, the window takes defaultFont(); controls without one inherit this
    // font from their container.
    window.setFont(toQFont(definition.font.value_or(defaultFont())));
    // The size and place are converted from twips, and setFixedSize keeps the user from resizing.
    // setGeometry on a top-level widget places its client area, not its frame, at left and top.
    const QSize size(twipsToPixels(definition.width), twipsToPixels(definition.height));
    window.setFixedSize(size);
    window.setGeometry(
        QRect(QPoint(twipsToPixels(definition.left), twipsToPixels(definition.top)), size));
}

Control* FormBuilder::createControl(Form& form, const ControlDef& definition, QWidget* parent) {
    switch (definition.kind) {
    case ControlClass::Label:
        return new Label(form, definition, parent);
    case ControlClass::TextBox:
        return new TextBox(form, definition, parent);
    case ControlClass::Frame:
        return new Frame(form, definition, parent);
    case ControlClass::CommandButton:
        return new CommandButton(form, definition, parent);
    case ControlClass::OptionButton:
        return new OptionButton(form, definition, parent);
    case ControlClass::CheckBox:
        return new CheckBox(form, definition, parent);
    case ControlClass::ComboBox:
        return new ComboBox(form, definition, parent);
    case ControlClass::HScrollBar:
        return new HScrollBar(form, definition, parent);
    case ControlClass::PictureBox:
        return new PictureBox(form, definition, parent);
    case ControlClass::Image:
        return new Image(form, definition, parent);
    case ControlClass::Line:
        return new Line(form, definition, parent);
    case ControlClass::DriveListBox:
        return new DriveListBox(form, definition, parent);
    case ControlClass::DirListBox:
        return new DirListBox(form, definition, parent);
    case ControlClass::FileListBox:
        return new FileListBox(form, definition, parent);
    }
    // Reached only for a kind outside the listed enumerators; qFatal does not return.
    qFatal("unknown control class");
}

void FormBuilder::applySettings(Control& control, const ControlDef& definition) {
    const ControlSettings& s = definition.settings;
    QWidget* widget = control.widget();
    if (s.font) {
        widget->setFont(toQFont(*s.font));
    }
    // Explicit colours, also the defaults, so that a control never takes its container's.
    control.applyColors();
    control.applyGeometry();
    // A focusable control that is not a tab stop keeps click focus, so Tab skips it. Controls that
    // take no focus at all stay so.
    if (!s.tabStop && widget->focusPolicy() != Qt::NoFocus) {
        widget->setFocusPolicy(Qt::ClickFocus);
    }
    widget->setEnabled(s.enabled);
    // Visibility is set last. On a window not yet shown, a false keeps the control hidden when the
    // window appears.
    widget->setVisible(s.visible);
}

void FormBuilder::stackDrawnControls(const FormDef& definition,
                                     const QHash<QString, Control*>& controls) {
    // The windowed widgets are kept as QObject pointers so that they can be matched directly
    // against a parent's children() list.
    QSet<const QObject*> windowed;
    for (const Control* control : controls) {
        if (isWindowed(control->kind())) {
            windowed.insert(control->widget());
        }
    }
    // Each one goes just beneath the lowest windowed control of its container, so over the
    // drawn controls that came before it in the definition.
    for (const ControlDef& row : definition.controls) {
        if (isWindowed(row.kind)) {
            continue;
        }
        QWidget* drawn = controls.value(row.name)->widget();
        // Widget children are listed bottom to top. The list also holds non-widget objects, but
        // only windowed widgets can match.
        const QObjectList& siblings = drawn->parentWidget()->children(); // bottom first
        const auto lowest = std::ranges::find_if(
            siblings, [&windowed](const QObject* sibling) { return windowed.contains(sibling); });
        if (lowest != siblings.end()) {
            drawn->stackUnder(static_cast<QWidget*>(*lowest));
        } else {
            // With no windowed sibling, raising it to the top still puts it above the drawn
            // controls handled before it.
            drawn->raise();
        }
    }
}

// Rows with NoTab stay out of the chain. stable_sort keeps definition order among equal indexes,
// so tab indexes 2, 0, 1 on rows A, B, C chain B to C to A.
void FormBuilder::setTabOrder(const FormDef& definition, const QHash<QString, Control*>& controls) {
    std::vector<const ControlDef*> rows;
    for (const ControlDef& row : definition.controls) {
        if (row.tab != NoTab) {
            rows.push_back(&row);
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ControlDef* a, const ControlDef* b) { return a->tab < b->tab; });
    QWidget* previous = nullptr;
    for (const ControlDef* row : rows) {
        // Every row was placed by build, so each tab-indexed row has an entry here.
        QWidget* widget = controls.value(row->name)->widget();
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

} // namespace forms
