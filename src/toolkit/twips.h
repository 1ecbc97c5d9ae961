#pragma once

// The windows are laid out in twips at 12 twips per pixel; these helpers let window code place
// and read controls in twips and keep pixels out of sight.

class QWidget;

namespace quenra::toolkit {

inline constexpr int kTwipsPerPixel = 12;

// Nearest pixel, halves away from zero, so that a position and its mirror image stay mirrored
// (-6 twips is -1 pixel, as 6 twips is 1 pixel).
constexpr int twipsToPixels(int twips)
{
    const int half = kTwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// Geometry of a child control relative to its container, or of a top-level window's client
// area. The twip values written here are remembered on the widget: reading back gives exactly
// what was written (4472 stays 4472, not 4476) as long as the widget still sits at the pixel
// those twips map to; once something else moved or resized it, the pixel geometry is converted.
void setTwipGeometry(QWidget *widget, int left, int top, int width, int height);
void setTwipPosition(QWidget *widget, int left, int top);
void setTwipSize(QWidget *widget, int width, int height);
void setTwipLeft(QWidget *widget, int left);
void setTwipTop(QWidget *widget, int top);
void setTwipWidth(QWidget *widget, int width);
void setTwipHeight(QWidget *widget, int height);

int twipLeft(const QWidget *widget);
int twipTop(const QWidget *widget);
int twipWidth(const QWidget *widget);
int twipHeight(const QWidget *widget);

} // namespace quenra::toolkit
