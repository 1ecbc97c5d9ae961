/*
 * Supplies the blank picture, painter setup and fonts that every device picture shares. newPicture
 * gives a white image of kPictureSize, and prepareDrawing scales a painter begun on it so that
 * drawing happens in kDrawingSize units.
 */
#include "picture_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>

namespace quenra::device {

QImage newPicture()
{
    QImage image(kPictureSize, QImage::Format_RGB32);
    image.fill(colour::background);
    return image;
}

void prepareDrawing(QPainter &painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(kDrawingScale, kDrawingScale);
}

QFont pictureFont(qreal pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({"DejaVu Sans", "Carlito", "Noto Sans CJK TC", "Noto Sans CJK SC"});
    font.setStyleHint(QFont::SansSerif);
    // Pixel sizes are whole numbers; the painter's scale keeps the drawing-space size exact
    // enough for these pictures.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}

QFont fittedFont(const QString &text, qreal width, qreal pixelSize, qreal minimumPixelSize,
                 bool bold)
{
    QFont font = pictureFont(pixelSize, bold);
    // Steps down one pixel from pixelSize. For 20 down to 8, sizes 20 to 9 are measured, and 8 is
    // returned unmeasured when none of them fits.
    for (qreal size = pixelSize; size > minimumPixelSize; size -= 1.0) {
        font = pictureFont(size, bold);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            return font;
    }
    return pictureFont(minimumPixelSize, bold);
}

} // namespace quenra::device
