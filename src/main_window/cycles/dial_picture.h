#pragma once

// The lubricator dial beside each reference setting follows the setting's caption: m1.jpg to
// m12.jpg for 1 to 12 months and m13.jpg for half a month, from the picture folder.

class QString;

namespace quenra {

namespace toolkit {
class CaptionLabel;
class PictureBox;
} // namespace toolkit

// Shows the dial for a setting caption: "-" clears the picture; a caption whose value lies
// strictly between 0.99 and 12.01 loads "m" + caption + ".jpg" (the caption verbatim); a value
// of exactly 0.5 loads m13.jpg; any other caption leaves the picture as it is. A missing or
// unreadable picture file shows no picture.
void showDialPicture(toolkit::PictureBox *dial, const QString &caption);

// Keeps `dial` in step with every caption change of `setting`, inside the change itself.
void followSetting(toolkit::CaptionLabel *setting, toolkit::PictureBox *dial);

} // namespace quenra
