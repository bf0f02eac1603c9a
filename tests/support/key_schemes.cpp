/*
 * Swaps Qt's global platform theme for a SchemeTheme that forwards hints, palettes and fonts to
 * the theme it replaced but answers the keyboard scheme hint itself, so QKeySequence's standard
 * bindings follow the chosen desktop. ScopedKeyScheme installs it on construction and puts the
 * saved pointer back on destruction, so nested scopes must end in reverse order of creation.
 * allKeySchemes and nameOf let tests loop over the five schemes and label each.
 */
#include "support/key_schemes.h"

#include <QVariant>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

namespace support {
namespace {

// Windows falls through to the shared return, which also answers any value outside the enum.
QPlatformTheme::KeyboardSchemes platformScheme(KeyScheme scheme) {
    switch (scheme) {
    case KeyScheme::Mac:
        return QPlatformTheme::MacKeyboardScheme;
    case KeyScheme::X11:
        return QPlatformTheme::X11KeyboardScheme;
    case KeyScheme::Kde:
        return QPlatformTheme::KdeKeyboardScheme;
    case KeyScheme::Gnome:
        return QPlatformTheme::GnomeKeyboardScheme;
    case KeyScheme::Windows:
        break;
    }
    return QPlatformTheme::WindowsKeyboardScheme;
}

// The theme in force, but for its keyboard scheme. Qt's standard key bindings ask the theme
// for its scheme each time they are looked up.
class SchemeTheme final : public QPlatformTheme {
public:
    SchemeTheme(const QPlatformTheme* base, KeyScheme scheme)
        : base_(base)
        , scheme_(platformScheme(scheme)) {}

    QVariant themeHint(ThemeHint hint) const override {
        if (hint == KeyboardScheme) {
            return QVariant(int(scheme_));
        }
        // With no theme to wrap, the base class's defaults answer.
        return base_ ? base_->themeHint(hint) : QPlatformTheme::themeHint(hint);
    }
    const QPalette* palette(Palette type) const override {
        return base_ ? base_->palette(type) : nullptr;
    }
    const QFont* font(Font type) const override { return base_ ? base_->font(type) : nullptr; }

private:
    const QPlatformTheme* base_;
    QPlatformTheme::KeyboardSchemes scheme_;
};

} // namespace

const std::vector<KeyScheme>& allKeySchemes() {
    static const std::vector<KeyScheme> schemes = {
        KeyScheme::Windows, KeyScheme::Mac, KeyScheme::X11, KeyScheme::Kde, KeyScheme::Gnome};
    return schemes;
}

const char* nameOf(KeyScheme scheme) {
    switch (scheme) {
    case KeyScheme::Mac:
        return "Mac";
    case KeyScheme::X11:
        return "X11";
    case KeyScheme::Kde:
        return "KDE";
    case KeyScheme::Gnome:
        return "Gnome";
    case KeyScheme::Windows:
        break;
    }
    return "Windows";
}

// saved_ is read before theme_ is built from it; this relies on saved_ being declared first.
ScopedKeyScheme::ScopedKeyScheme(KeyScheme scheme)
    : saved_(QGuiApplicationPrivate::platform_theme)
    , theme_(std::make_unique<SchemeTheme>(saved_, scheme)) {
    QGuiApplicationPrivate::platform_theme = theme_.get();
}

ScopedKeyScheme::~ScopedKeyScheme() {
    // theme_ is destroyed only after this body, so the global never points at a freed theme.
    QGuiApplicationPrivate::platform_theme = saved_;
}

} // namespace support
