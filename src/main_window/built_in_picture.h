#pragma once

// The window's own pictures are vector drawings built into the program; they are rendered at
// the pixel size they are shown at, so that stretching them never blurs them.

#include <QPixmap>
#include <QSize>
#include <QString>

namespace quenra {

// The built-in picture at `resource` (an SVG drawing, or any picture Qt reads) at `pixels`;
// a null pixmap when the resource is missing or unreadable.
QPixmap builtInPicture(const QString &resource, QSize pixels);

} // namespace quenra
