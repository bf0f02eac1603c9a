#pragma once

// The pictures and icons that the windows' definitions name, by their resource paths. The files
// are drawn by tools/draw-pictures and embedded by resources/CMakeLists.txt.
namespace pictures {

inline constexpr char ProgramIcon[] = ":/pictures/kalmora_icon.png";
inline constexpr char FileWindowIcon[] = ":/pictures/file_window_icon.png";
inline constexpr char FileWindowIconSmall[] = ":/pictures/file_window_icon_16.png";
inline constexpr char Welcome[] = ":/pictures/welcome.png";
inline constexpr char Splash[] = ":/pictures/splash.png";
inline constexpr char Banner[] = ":/pictures/banner.png";
inline constexpr char ImagePlaceholder[] = ":/pictures/image_placeholder.png";
inline constexpr char MediaPlaceholder[] = ":/pictures/media_placeholder.png";

} // namespace pictures
