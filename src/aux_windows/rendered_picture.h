#pragma once

// Built-in pictures are drawn as vector sources; windows render them at the pixel size their
// bitmap had, so that a picture and its enlarged counterpart come from the same drawing.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace quenra {

// Renders the SVG at path to an opaque picture of exactly size pixels, stretched to it, on
// background where the drawing leaves gaps. A missing or broken source gives a null image.
QImage renderSvgPicture(const QString &path, QSize size, const QColor &background = Qt::white);

} // namespace quenra
