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
inline constexpr char ColorPickerIcon[] = ":/pictures/color_picker_icon.png";
inline constexpr char UrlConstructorIcon[] = ":/pictures/url_constructor_icon.png";
// The icon of the feature menu and of every feature window.
inline constexpr char TourIcon[] = ":/pictures/tour_icon.png";

// The feature windows' pictures, named after their window and image control.
inline constexpr char Form15Image2[] = ":/pictures/form15_image2.png";
inline constexpr char Form15Image1[] = ":/pictures/form15_image1.png";
inline constexpr char Form16Image1[] = ":/pictures/form16_image1.png";
inline constexpr char Form17Image1[] = ":/pictures/form17_image1.png";
inline constexpr char Form18Image1[] = ":/pictures/form18_image1.png";
inline constexpr char Form19Image1[] = ":/pictures/form19_image1.png";
inline constexpr char Form20Image2[] = ":/pictures/form20_image2.png";
inline constexpr char Form20Image1[] = ":/pictures/form20_image1.png";
inline constexpr char Form21Image2[] = ":/pictures/form21_image2.png";
inline constexpr char Form21Image1[] = ":/pictures/form21_image1.png";
inline constexpr char Form22Image1[] = ":/pictures/form22_image1.png";
inline constexpr char Form23Image1[] = ":/pictures/form23_image1.png";
inline constexpr char Form24Image1[] = ":/pictures/form24_image1.png";
inline constexpr char Form25Image1[] = ":/pictures/form25_image1.png";
inline constexpr char Form26Image1[] = ":/pictures/form26_image1.png";
inline constexpr char Form27Image1[] = ":/pictures/form27_image1.png";
inline constexpr char Form28Image1[] = ":/pictures/form28_image1.png";
inline constexpr char Form29Image1[] = ":/pictures/form29_image1.png";
inline constexpr char Form31Image2[] = ":/pictures/form31_image2.png";
inline constexpr char Form31Image1[] = ":/pictures/form31_image1.png";
inline constexpr char Form32Image1[] = ":/pictures/form32_image1.png";

} // namespace pictures
