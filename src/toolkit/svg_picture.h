#pragma once

// The windows' built-in pictures are SVG drawings. Every window renders them through here, at
// the pixel size its design gives and at the screen's device-pixel ratio: a picture stays sharp
// on a scaled screen, and a picture and its enlarged counterpart come from the same drawing.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace quenra::toolkit {

// The device-pixel ratio pictures are rendered at: the highest of the screens' ratios, or 1
// while there is no GUI application.
qreal screenPixelRatio();

// Renders the SVG drawing at path stretched over size (device-independent pixels). The image has
// size x pixelRatio pixels and carries that ratio, so that a control shows it at size without
// scaling it up. Where the drawing leaves gaps it shows background; an opaque background gives
// an opaque picture. A missing or broken drawing, or an empty size, gives a null image.
QImage renderSvgPicture(const QString &path, QSize size, const QColor &background = Qt::transparent,
                        qreal pixelRatio = screenPixelRatio());

} // namespace quenra::toolkit
