#pragma once

// Where the windows' built-in pictures live in the program's resources. All are SVG drawings;
// each window renders them at the pixel size its design gives (see the sizes below), so a
// bearing picture and its enlarged counterpart come from the same drawing.

#include <QString>

namespace quenra::pictures {

// Top bar of the main window.
inline constexpr const char *SmallLogo = ":/pictures/logo_small.svg"; // 141 x 41 px
inline constexpr const char *EnglishButton = ":/pictures/lang_en.svg"; // 40 x 40 px
inline constexpr const char *ChineseButton = ":/pictures/lang_zh.svg"; // 39 x 40 px
inline constexpr const char *PrintButton = ":/pictures/print.svg"; // 40 x 40 px
inline constexpr const char *InformationButton = ":/pictures/info.svg"; // 30 x 30 px
inline constexpr const char *PlanButton = ":/pictures/plan.svg"; // 40 x 40 px
inline constexpr const char *BearingButton = ":/pictures/bearing_button.svg"; // 40 x 40 px
inline constexpr const char *MotorButton = ":/pictures/motor_button.svg"; // 40 x 40 px

// Drawn from the main window's top-left corner, 1468 x 381 px, in the window colour.
inline constexpr const char *BackgroundLogo = ":/pictures/logo_background.svg";

// Window icon of the main and help windows, 32 x 32 px and scalable.
inline constexpr const char *WindowIcon = ":/pictures/app_icon.svg";

// Splash window, 1022 x 218 px.
inline constexpr const char *SplashWordmark = ":/pictures/splash.svg";

// Help window, 225 x 225 px.
inline constexpr const char *HelpSymbol = ":/pictures/help_symbol.svg";

// The bearing pictures: 0 to 4 the bearing types in the order of the bearing-type list, 5 to 12
// the motor series 62XX, 72XX, NU2XX, 222XX, 63XX, 73XX, NU3XX, 232XX. Square drawings shown at
// 235 x 235 px on the main window and at 470 x 470 px in the enlarged picture window.
inline constexpr int kBearingPictureCount = 13;

// The resource path of bearing picture `index`; an empty path (no picture) outside 0 to 12.
QString bearingPicture(int index);

} // namespace quenra::pictures
