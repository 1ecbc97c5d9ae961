#pragma once

// The picture of one single-point lubricator in the `device` folder, <name>.jpg.

#include <QImage>
#include <QString>

namespace quenra::device {

// The lubricator lying on its side: the drive unit with its dial, the clear grease cartridge
// screwed into it with its capacity ("120 ml") printed on it, the threaded outlet, and the
// name under it. `capacityText` is the catalogue's capacity in ml as the program writes it
// ("120", "62.5"), or empty for a line without a capacity: the cartridge is then drawn
// without a figure.
QImage drawLubricatorPicture(const QString &name, const QString &capacityText);

// Length of the cartridge in drawing units: it grows with the capacity, within the room the
// picture has.
double cartridgeLength(double capacityMl);

} // namespace quenra::device
