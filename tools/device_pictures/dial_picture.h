#pragma once

// The dial pictures of the `device` folder: m1.jpg to m12.jpg show the lubricator dial set
// to 1 to 12 months, m13.jpg set to half a month.

#include <QImage>
#include <QPointF>
#include <QString>

namespace quenra::device {

inline constexpr int kFirstDialPicture = 1;
inline constexpr int kHalfMonthDialPicture = 13;
inline constexpr int kLastDialPicture = kHalfMonthDialPicture;

// "m7.jpg" for picture 7.
QString dialPictureFileName(int number);

// The setting a dial picture shows, as the reference setting is written: "7", "0.5".
QString dialSettingText(int number);

// The dial turned to the setting of picture `number` (1 to 13), with the setting written
// beside it; a null image for any other number.
QImage drawDialPicture(int number);

// A point of the picture, in picture pixels, that lies on the highlighted mark of the
// setting of picture `number` but off its figure, so the mark's colour can be checked.
QPointF dialMarkProbe(int number);

} // namespace quenra::device
