#include "main_window/cycles/lubricator_choice.h"

#include "main_window/cycles/result_labels.h"
#include "toolkit/drop_down_lists.h"
#include "toolkit/picture_box.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace quenra {

namespace {

// The item data that marks the "Other" entry; the entries the catalogue gives carry none.
constexpr int kOtherEntryRole = Qt::UserRole + 1;

int otherEntryIndex(const QComboBox *list)
{
    const int last = list ? list->count() - 1 : -1;
    return last >= 0 && list->itemData(last, kOtherEntryRole).toBool() ? last : -1;
}

} // namespace

QString devicePicturePath(const QString &fileName)
{
    return QDir::currentPath() + QLatin1Char('/') + QStringLiteral("device") + QLatin1Char('/')
        + fileName;
}

void showLubricatorPicture(toolkit::PictureBox *picture, const QString &name, bool otherEntry)
{
    // A catalogue lubricator whose name starts as "Other" does is taken for one without a
    // picture of its own, as the pictures always were.
    if (otherEntry || name.left(3) == QStringLiteral("Oth"))
        picture->clearPicture();
    else
        picture->loadFile(devicePicturePath(name + QStringLiteral(".jpg")));
}

LubricatorInput lubricatorInput(const QComboBox *list, const QLineEdit *capacity, bool chosenAnew)
{
    return {toStd(list->currentText()), chosenAnew, toStd(capacity->text())};
}

void showChosenLubricator(const QComboBox *list, QLineEdit *capacity, toolkit::PictureBox *picture,
                          const LubricatorInForce &inForce)
{
    showLubricatorPicture(picture, list->currentText(), isOtherEntry(list));
    if (inForce.capacityFromCatalogue)
        capacity->setText(toQt(*inForce.capacityFromCatalogue));
}

void markOtherEntry(QComboBox *list)
{
    if (list && list->count() > 0)
        list->setItemData(list->count() - 1, true, kOtherEntryRole);
}

bool isOtherEntry(const QComboBox *list)
{
    const int other = otherEntryIndex(list);
    return other >= 0 && toolkit::selectedListIndex(list) == other;
}

void setOtherEntryCaption(QComboBox *list, const QString &caption)
{
    const int other = otherEntryIndex(list);
    if (other < 0 || list->itemText(other) == caption)
        return;
    const bool shown = isOtherEntry(list);
    list->setItemText(other, caption);
    // A shown entry keeps showing, now under its new caption.
    if (shown && list->isEditable() && list->currentText() != caption)
        list->setEditText(caption);
}

} // namespace quenra
