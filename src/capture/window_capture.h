#pragma once

// Pictures of a top-level window as it shows on the screen, frame and title bar included.
// Sizes are in pixels; the window's own twip layout maps 12 twips to a pixel.

#include <QImage>
#include <QList>
#include <QRgb>
#include <QSize>

class QWidget;

namespace quenra::capture {

// The window's outer size: the client area with the frame and title bar around it.
QSize outerWindowSize(const QWidget *window);

// The whole window, outerWindowSize() pixels. The caller repaints the window just before, so
// that the picture shows what the window shows.
QImage CaptureFormWindow(QWidget *form);

// A rectangle of the window measured from its outer top-left corner. The result is always
// width x height pixels, black where the rectangle reaches past the window; a null image when
// width or height is not positive, the rectangle is larger than any screen (over 16384 x 16384
// pixels) or the picture cannot be allocated.
QImage CaptureWindowRect(QWidget *window, int left, int top, int width, int height);

// A picture that owns its pixels. A palette of exactly 256 colours (as taken from a
// 256-colour display) makes it an indexed picture on that palette; otherwise it is true colour.
QImage MakeBitmapPicture(const QImage &bitmap, const QList<QRgb> &palette = {});

} // namespace quenra::capture
