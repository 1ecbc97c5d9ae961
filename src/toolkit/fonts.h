#pragma once

// The window font. The layout was drawn at 120 dpi (12 twips per pixel), so point sizes are
// turned into pixel sizes at that resolution and stay put whatever the screen's dpi:
// 10.2 pt is 17 px, 9 pt is 15 px. Carlito stands in for the original typeface (same metrics);
// Noto Sans CJK TC draws the Traditional Chinese captions.

#include <QFont>

namespace quenra::toolkit {

inline constexpr double kCaptionPoints = 10.2; // everything but the lists below
inline constexpr double kListPoints = 9.0; // option buttons (but the duct options), drop-downs
inline constexpr int kLayoutDpi = 120;

// Nearest whole pixel size of a point size at the layout resolution.
int pointsToLayoutPixels(double points);

QFont windowFont(double points = kCaptionPoints);

} // namespace quenra::toolkit
