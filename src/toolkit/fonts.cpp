/*
 * Builds the window font, sized in pixels taken from points at the layout resolution.
 */
#include "toolkit/fonts.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace quenra::toolkit {

int pointsToLayoutPixels(double points)
{
    return static_cast<int>(std::lround(points * kLayoutDpi / 72.0));
}

QFont windowFont(double points)
{
    QFont font;
    font.setFamilies({QStringLiteral("Carlito"), QStringLiteral("Noto Sans CJK TC")});
    // At least 1 px, so a zero or tiny point size still gives a usable pixel size.
    font.setPixelSize(std::max(1, pointsToLayoutPixels(points)));
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace quenra::toolkit
