/*
 * Redraws the preview panel of a step window from the stored answers. The panel's 11 controls are
 * first looked up by name into references. Each part then reads its own choice value and sets only
 * its own controls, leaving them as they are when the choice matches no option.
 */
#include "wizard/preview.h"

#include <QString>
#include <QtGlobal>

#include "forms/definition.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"
#include "state/value.h"
#include "state/wizard_state.h"
#include "wizard/page_color.h"

namespace wizard {
namespace {

using forms::Color;
using state::Value;
using state::WizardState;

// The panel's grey while the page background is an image, whatever the system's colours.
constexpr Color FixedGrey = Color::rgb(192, 192, 192);

// The panel's controls of one step window, reached by their names.
struct Panel {
    // These are references into the window's own controls. A Panel is built afresh on each redraw
    // and must not outlive its window.
    forms::PictureBox& picture1;
    forms::Label& label6;
    forms::PictureBox& picture2;
    forms::PictureBox& picture3;
    forms::TextBox& text5;
    forms::Label& label10;
    forms::PictureBox& picture5;
    forms::PictureBox& picture6;
    forms::PictureBox& picture4;
    forms::Label& label4;
    forms::Label& label5;
};

// Every step window carries the whole panel; a window without it is a fault in its definition.
template <class T> T& panelControl(const forms::Form& window, const char* name) {
    return window.requiredControl<T>(QString::fromLatin1(name));
}

Panel panelOf(const forms::Form& window) {
    return {
        panelControl<forms::PictureBox>(window, "Picture1"),
        panelControl<forms::Label>(window, "Label6"),
        panelControl<forms::PictureBox>(window, "Picture2"),
        panelControl<forms::PictureBox>(window, "Picture3"),
        panelControl<forms::TextBox>(window, "Text5"),
        panelControl<forms::Label>(window, "Label10"),
        panelControl<forms::PictureBox>(window, "Picture5"),
        panelControl<forms::PictureBox>(window, "Picture6"),
        panelControl<forms::PictureBox>(window, "Picture4"),
        panelControl<forms::Label>(window, "Label4"),
        panelControl<forms::Label>(window, "Label5"),
    };
}

void renderBackground(const Panel& panel, const WizardState& state) {
    // Choice 1 paints the page colour and 2 paints FixedGrey, the same grey the panel is defined
    // with. Any other value keeps the last colour.
    if (state.BackgroundChoice == 1) {
        panel.picture1.setBackColor(pageColor(state));
    } else if (state.BackgroundChoice == 2) {
        panel.picture1.setBackColor(FixedGrey);
    }
}

void renderHeading(const Panel& panel, const WizardState& state) {
    // Choice 1 shows the text label and hides the banner picture, and 2 does the reverse, so after
    // either choice only one of them is visible.
    if (state.HeadingChoice == 1) {
        panel.label6.setVisible(true);
        panel.picture2.setVisible(false);
        panel.label6.setCaption(state.HeadingText.toText());
        // The wizard stores a number of points here whenever the heading is text; should it
        // ever hold none, the label keeps the size it has.
        if (state.HeadingSize.isNumber()) {
            panel.label6.setFontSize(state.HeadingSize.toNumber());
        }
        panel.label6.setBackColor(pageColor(state));
        // HeadingCentered 1 centres the label and 0 left-aligns it; any other value keeps the
        // current alignment.
        if (state.HeadingCentered == 1) {
            panel.label6.setAlignment(forms::Alignment::Center);
        } else if (state.HeadingCentered == 0) {
            panel.label6.setAlignment(forms::Alignment::Left);
        }
    } else if (state.HeadingChoice == 2) {
        panel.picture2.setVisible(true);
        panel.label6.setVisible(false);
    }
}

void renderRule(const Panel& panel, const WizardState& state) {
    // A shown rule takes the page colour so its box blends into the preview page.
    if (state.RuleChoice == 1) {
        panel.picture3.setBackColor(pageColor(state));
        panel.picture3.setVisible(true);
    } else if (state.RuleChoice == 2) {
        panel.picture3.setVisible(false);
    }
}

// The alignment moves the box; the text inside it stays left-aligned.
void renderContent(const Panel& panel, const WizardState& state) {
    // For example, AlignChoice 3 matches at i = 2 and moves the box to 2280. AlignChoice 0 or 4
    // matches no entry, so the box keeps its place, visibility and text.
    for (std::size_t i = 0; i < PreviewContentLefts.size(); ++i) {
        if (state.AlignChoice == static_cast<int>(i) + 1) {
            panel.text5.setLeft(PreviewContentLefts[i]);
            panel.text5.setVisible(true);
            panel.text5.setBackColor(pageColor(state));
            panel.text5.setText(state.ContentText.toText());
            return;
        }
    }
}

void renderLink(const Panel& panel, const WizardState& state) {
    // A shown link line takes the page colour and the stored link text.
    if (state.LinkChoice == 1) {
        panel.label10.setBackColor(pageColor(state));
        panel.label10.setVisible(true);
        panel.label10.setCaption(state.LinkText.toText());
    } else if (state.LinkChoice == 2) {
        panel.label10.setVisible(false);
    }
}

// The placeholders keep the grey of their definition: their pictures cover it.
void renderPlaceholder(forms::PictureBox& placeholder, const Value& choice) {
    // This helper serves both the image placeholder Picture5, driven by ImageChoice, and the
    // multimedia placeholder Picture6, driven by MediaChoice.
    if (choice == 1) {
        placeholder.setVisible(true);
    } else if (choice == 2) {
        placeholder.setVisible(false);
    }
}

void renderAuthor(const Panel& panel, const WizardState& state) {
    // The rule box and both labels take the page colour. The captions come from the stored
    // answers, which step 8's CaptureStep writes, while step 8 also sets the captions directly as
    // the user types.
    if (state.AuthorChoice == 1) {
        const Color page = pageColor(state);
        panel.picture4.setBackColor(page);
        panel.picture4.setVisible(true);
        panel.label4.setVisible(true);
        panel.label5.setVisible(true);
        panel.label4.setBackColor(page);
        panel.label5.setBackColor(page);
        panel.label4.setCaption(state.AuthorName.toText());
        panel.label5.setCaption(state.AuthorEmail.toText());
    } else if (state.AuthorChoice == 2) {
        panel.picture4.setVisible(false);
        panel.label4.setVisible(false);
        panel.label5.setVisible(false);
    }
}

} // namespace

void RenderPreview(forms::Form& stepWindow, const state::WizardState& state) {
    // Each part touches a separate set of controls, so the order of the calls does not change the
    // final state of the panel.
    const Panel panel = panelOf(stepWindow);
    renderBackground(panel, state);
    renderHeading(panel, state);
    renderRule(panel, state);
    renderContent(panel, state);
    renderLink(panel, state);
    renderPlaceholder(panel.picture5, state.ImageChoice);
    renderPlaceholder(panel.picture6, state.MediaChoice);
    renderAuthor(panel, state);
}

} // namespace wizard
