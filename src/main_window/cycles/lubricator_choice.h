#pragma once

// What both calculation cycles show when another lubricator is chosen: its picture from the
// picture folder. And the lists' "Other" entry, the one after the catalogue's lubricators, which
// is known by that place whatever its caption.

#include "calculation/lube_point.h"

#include <QString>

class QComboBox;
class QLineEdit;

namespace quenra {

namespace toolkit {
class PictureBox;
}

// Shows device/<name>.jpg of the current folder; no picture for the "Other" entry, for a name
// starting with "Oth", or for a picture that is missing or unreadable.
void showLubricatorPicture(toolkit::PictureBox *picture, const QString &name, bool otherEntry);

// The lubricator as a point is given it: the list's text, whether it was chosen since the last
// tick, and the capacity box's text.
LubricatorInput lubricatorInput(const QComboBox *list, const QLineEdit *capacity, bool chosenAnew);
// What a lubricator chosen anew brings: its picture, and its catalogue capacity in the box.
void showChosenLubricator(const QComboBox *list, QLineEdit *capacity, toolkit::PictureBox *picture,
                          const LubricatorInForce &inForce);

// Marks the list's last entry as the "Other" entry. Called once the list is filled with the
// catalogue's lubricators and that entry.
void markOtherEntry(QComboBox *list);
// Whether the list shows its "Other" entry: selected, with the text field still reading it.
bool isOtherEntry(const QComboBox *list);
// Gives the "Other" entry its caption in the language shown; a list without one is left alone.
void setOtherEntryCaption(QComboBox *list, const QString &caption);

// Path of a picture in the picture folder of the current folder.
QString devicePicturePath(const QString &fileName);

} // namespace quenra
