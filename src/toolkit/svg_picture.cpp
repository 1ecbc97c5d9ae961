#include "toolkit/svg_picture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace quenra::toolkit {

qreal screenPixelRatio()
{
    const auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    return app ? app->devicePixelRatio() : 1.0;
}

QImage renderSvgPicture(const QString &path, QSize size, const QColor &background, qreal pixelRatio)
{
    if (path.isEmpty() || size.isEmpty() || !(pixelRatio > 0))
        return QImage();
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return QImage();
    const QSize pixels = (QSizeF(size) * pixelRatio).toSize();
    // Opaque pictures stand in for the JPEGs and 24-bit bitmaps they replace.
    QImage image(pixels,
                 background.alpha() == 255 ? QImage::Format_RGB32
                                           : QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    // Set after painting, so that the drawing covers every pixel also at fractional ratios.
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

} // namespace quenra::toolkit
