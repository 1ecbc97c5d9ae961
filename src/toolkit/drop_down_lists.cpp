/*
 * Wraps QComboBox as an editable drop-down list whose handlers run on selection and text changes,
 * and whose entries can be replaced without raising either.
 */
#include "toolkit/drop_down_lists.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace quenra::toolkit {

void setupDropDownList(QComboBox *list)
{
    if (!list)
        return;
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
}

void connectListClick(QComboBox *list, std::function<void()> handler)
{
    if (!list || !handler)
        return;
    QObject::connect(list, &QComboBox::currentIndexChanged, list,
                     [handler = std::move(handler)](int) { handler(); });
}

void connectListTextChange(QComboBox *list, std::function<void()> handler)
{
    if (!list || !handler)
        return;
    QObject::connect(list, &QComboBox::editTextChanged, list,
                     [handler = std::move(handler)](const QString &) { handler(); });
}

void replaceListItems(QComboBox *list, const QStringList &items)
{
    if (!list)
        return;
    // The blocker holds back currentIndexChanged and editTextChanged from clear(), addItems() and
    // the resets below until it goes out of scope, so neither handler runs.
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(-1);
    if (list->isEditable())
        list->setEditText(QString());
}

int selectedListIndex(const QComboBox *list)
{
    if (!list)
        return -1;
    const int index = list->currentIndex();
    if (index < 0 || !list->isEditable())
        return index;
    // Example: entry 2 reads "Steel" and is current; once the text field reads "Stee", the index
    // is still 2 but this returns -1.
    return list->currentText() == list->itemText(index) ? index : -1;
}

} // namespace quenra::toolkit
