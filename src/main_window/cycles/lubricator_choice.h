#pragma once

// What both calculation cycles do when another lubricator is chosen: show its picture from the
// picture folder and take its capacity from the catalogue.

#include "catalogues/catalogues.h"

#include <QString>
#include <optional>

namespace quenra {

namespace toolkit {
class PictureBox;
}

// Shows device/<name>.jpg of the current folder, or no picture for a name starting with "Oth"
// or a picture that is missing or unreadable.
void showLubricatorPicture(toolkit::PictureBox *picture, const QString &name);

// The capacity of the first catalogue line with that name, as the capacity box shows it; no
// value when no line matches ("Other") or the line has no capacity.
std::optional<QString> lubricatorCapacityText(const LineStore &lubricators, const QString &name);

// Path of a picture in the picture folder of the current folder.
QString devicePicturePath(const QString &fileName);

} // namespace quenra
