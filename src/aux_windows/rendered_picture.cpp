/*
 * Renders an SVG file into an opaque RGB32 image of a fixed pixel size, filled with a background
 * colour first.
 */
#include "aux_windows/rendered_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace quenra {

QImage renderSvgPicture(const QString &path, QSize size, const QColor &background)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || size.isEmpty())
        return QImage();
    // The pictures were JPEGs and 24-bit bitmaps: no transparency.
    QImage image(size, QImage::Format_RGB32);
    image.fill(background.rgb());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing is stretched to fill size exactly, so a source of another shape is distorted
    // rather than bordered.
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace quenra
