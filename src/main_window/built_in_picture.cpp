/*
 * Draws a built-in picture at the exact pixel size asked: an SVG renders into a transparent image
 * of that size, and other pictures are read and stretched to it.
 */
#include "main_window/built_in_picture.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace quenra {

QPixmap builtInPicture(const QString &resource, QSize pixels)
{
    // An empty name or a zero-area size gives a null pixmap at once.
    if (resource.isEmpty() || pixels.isEmpty())
        return QPixmap();
    if (resource.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(resource);
        if (!renderer.isValid())
            return QPixmap();
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        return QPixmap::fromImage(image);
    }
    const QImage image(resource);
    if (image.isNull())
        return QPixmap();
    return QPixmap::fromImage(
        image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace quenra
