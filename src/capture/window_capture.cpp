#include "capture/window_capture.h"

#include "capture/window_frame.h"

#include <QPainter>
#include <QWidget>

namespace quenra::capture {

namespace {

constexpr int kPaletteSize = 256;
// The layout's resolution, 12 twips to a pixel, kept in the picture so that a printed sheet
// can tell its natural size.
constexpr int kLayoutDotsPerMetre = 4724; // 120 dots per inch

} // namespace

QSize outerWindowSize(const QWidget *window)
{
    return window ? frameLayout(window).outer : QSize();
}

QImage CaptureFormWindow(QWidget *form)
{
    const QSize outer = outerWindowSize(form);
    return CaptureWindowRect(form, 0, 0, outer.width(), outer.height());
}

QImage CaptureWindowRect(QWidget *window, int left, int top, int width, int height)
{
    // Far beyond any screen: memory for such a picture is promised lazily and then filling it
    // would take the machine down instead of failing.
    constexpr qint64 LargestPixelCount = qint64(16384) * 16384;
    if (width <= 0 || height <= 0 || qint64(width) * height > LargestPixelCount)
        return QImage();
    QImage bitmap(width, height, QImage::Format_RGB32);
    if (bitmap.isNull())
        return bitmap;
    bitmap.fill(Qt::black);
    if (window) {
        const FrameLayout layout = frameLayout(window);
        const QImage whole = renderOuterWindow(window, layout);
        if (!whole.isNull()) {
            QPainter painter(&bitmap);
            painter.drawImage(QPoint(-left, -top), whole);
        }
    }
    return MakeBitmapPicture(bitmap);
}

QImage MakeBitmapPicture(const QImage &bitmap, const QList<QRgb> &palette)
{
    if (bitmap.isNull())
        return QImage();
    QImage picture = palette.size() == kPaletteSize
        ? bitmap.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither)
        : bitmap.convertToFormat(QImage::Format_RGB32);
    // A deep copy: the picture shares its pixels with nobody.
    picture.detach();
    picture.setDotsPerMeterX(kLayoutDotsPerMetre);
    picture.setDotsPerMeterY(kLayoutDotsPerMetre);
    return picture;
}

} // namespace quenra::capture
