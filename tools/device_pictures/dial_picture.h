#pragma once

// The dial pictures of the `device` folder: m1.jpg to m12.jpg show the lubricator dial set
// to 1 to 12 months, m13.jpg set to half a month, with the months written out in English;
// m1.zh.jpg to m13.zh.jpg are the same dials with the months in Traditional Chinese.

#include <QImage>
#include <QPointF>
#include <QString>

namespace quenra::device {

inline constexpr int kFirstDialPicture = 1;
inline constexpr int kHalfMonthDialPicture = 13;
inline constexpr int kLastDialPicture = kHalfMonthDialPicture;

// The language of the words beside the dial.
enum class DialLanguage { English, Chinese };
inline constexpr DialLanguage kDialLanguages[] = {DialLanguage::English, DialLanguage::Chinese};

// "m7.jpg" for picture 7 in English, "m7.zh.jpg" in Traditional Chinese.
QString dialPictureFileName(int number, DialLanguage language = DialLanguage::English);

// The setting a dial picture shows, as the reference setting is written: "7", "0.5".
QString dialSettingText(int number);

// The setting's run time in words: "7 months", "half a month"; "7 個月", "半個月".
QString dialMonthsText(int number, DialLanguage language);

// The dial turned to the setting of picture `number` (1 to 13), with the setting and its
// run time in words beside it; a null image for any other number.
QImage drawDialPicture(int number, DialLanguage language = DialLanguage::English);

// A point of the picture, in picture pixels, that lies on the highlighted mark of the
// setting of picture `number` but off its figure, so the mark's colour can be checked.
QPointF dialMarkProbe(int number);

} // namespace quenra::device
