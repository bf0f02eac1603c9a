#pragma once

#include <memory>
#include <vector>

class QPlatformTheme;

// The keyboard schemes of the desktops that Qt knows. Each binds QKeySequence's standard keys
// (delete to the end of the line, cut, paste, ...) to keys of its own; Qt's editors act on
// whatever the scheme in force binds.
namespace support {

enum class KeyScheme { Windows, Mac, X11, Kde, Gnome };

const std::vector<KeyScheme>& allKeySchemes();
const char* nameOf(KeyScheme scheme);

// For its lifetime the application's key bindings are those of the scheme: the platform theme
// is replaced by one that answers like the old one except for its keyboard scheme. The offscreen
// platform has one scheme of its own; this is how a test reaches the others.
class ScopedKeyScheme final {
public:
    explicit ScopedKeyScheme(KeyScheme scheme);
    ~ScopedKeyScheme();
    ScopedKeyScheme(const ScopedKeyScheme&) = delete;
    ScopedKeyScheme& operator=(const ScopedKeyScheme&) = delete;

private:
    QPlatformTheme* saved_;
    std::unique_ptr<QPlatformTheme> theme_;
};

} // namespace support
