#pragma once

// What both calculation cycles show when another lubricator is chosen: its picture from the
// picture folder.

#include <QString>

namespace quenra {

namespace toolkit {
class PictureBox;
}

// Shows device/<name>.jpg of the current folder, or no picture for a name starting with "Oth"
// or a picture that is missing or unreadable.
void showLubricatorPicture(toolkit::PictureBox *picture, const QString &name);

// Path of a picture in the picture folder of the current folder.
QString devicePicturePath(const QString &fileName);

} // namespace quenra
