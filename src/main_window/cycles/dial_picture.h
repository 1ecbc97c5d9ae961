#pragma once

// The lubricator dial beside each reference setting follows the setting's caption: m1.jpg to
// m12.jpg for 1 to 12 months and m13.jpg for half a month, from the picture folder. The same
// dials with their month words in Traditional Chinese are m1.zh.jpg to m13.zh.jpg; a folder
// without them shows the English ones in both languages.

#include "wording/language.h"

class QString;

namespace quenra {

namespace toolkit {
class CaptionLabel;
class PictureBox;
} // namespace toolkit

// Shows the dial for a setting caption: "-" clears the picture; a caption whose value lies
// strictly between 0.99 and 12.01 loads "m" + caption + ".jpg" (the caption verbatim); a value
// of exactly 0.5 loads m13.jpg; any other caption leaves the picture as it is. In Traditional
// Chinese the ".zh.jpg" picture is loaded instead when it can be; English takes the plain
// one. A missing or unreadable picture file shows no
// picture.
void showDialPicture(toolkit::PictureBox *dial, const QString &caption,
                     Language language = Language::English);

// Keeps `dial` in step with every caption change of `setting`, inside the change itself, in
// English until setDialLanguage says otherwise.
void followSetting(toolkit::CaptionLabel *setting, toolkit::PictureBox *dial);

// Shows a dial that follows a setting in another language:
// the dial of the setting it shows is loaded again in that language. A dial that follows no
// setting is left alone.
void setDialLanguage(toolkit::PictureBox *dial, Language language);

} // namespace quenra
