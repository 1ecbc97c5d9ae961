#pragma once

// The common ground of the device pictures: size, drawing space, colours and fonts, so the
// lubricator and dial pictures share one clean technical style.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QSizeF>

class QPainter;
class QString;

namespace quenra::device {

// The window shows these pictures stretched into 100 x 40 pixel boxes; they are drawn larger,
// in the same 5:2 shape, so the enlarged view and a print stay sharp.
inline constexpr QSize kPictureSize {600, 240};
// Everything is drawn in this space and scaled up to the picture size.
inline constexpr QSizeF kDrawingSize {400.0, 160.0};
inline constexpr qreal kDrawingScale = 1.5;

inline constexpr int kJpegQuality = 92;

namespace colour {
inline const QColor background {255, 255, 255};
inline const QColor ink {29, 38, 49}; // text and main outlines
inline const QColor softInk {90, 102, 114}; // secondary text
inline const QColor accent {217, 72, 15}; // pointer and selected setting
inline const QColor housingLight {98, 114, 135};
inline const QColor housingDark {40, 52, 68};
inline const QColor metalLight {226, 230, 235};
inline const QColor metalDark {146, 155, 166};
inline const QColor shellLight {242, 247, 250};
inline const QColor shellDark {214, 226, 234};
inline const QColor shellEdge {111, 134, 150};
inline const QColor greaseLight {240, 190, 88};
inline const QColor greaseDark {196, 134, 28};
} // namespace colour

// A blank (white) picture of kPictureSize.
QImage newPicture();

// Sets up a painter begun on a new picture: antialiased, and scaled to draw in kDrawingSize
// units.
void prepareDrawing(QPainter &painter);

// The sans-serif face of all picture texts, with CJK fallbacks for lubricator names.
QFont pictureFont(qreal pixelSize, bool bold);

// The largest font of at most `pixelSize` (and at least `minimumPixelSize`) in which `text`
// fits into `width` drawing units.
QFont fittedFont(const QString &text, qreal width, qreal pixelSize, qreal minimumPixelSize,
                 bool bold);

} // namespace quenra::device
