/*
 * Maps a check box's three states to the integers 0, 1 and 2 and back, and attaches handlers that
 * run on each state change.
 */
#include "toolkit/check_boxes.h"

#include <QCheckBox>

namespace quenra::toolkit {

void connectCheckClick(QCheckBox *box, std::function<void()> handler)
{
    if (!box || !handler)
        return;
    // stateChanged, not clicked: the handler must also follow the program's own changes.
    QObject::connect(box, &QCheckBox::stateChanged, box,
                     [handler = std::move(handler)](int) { handler(); });
}

int checkValue(const QCheckBox *box)
{
    if (!box)
        return 0;
    // A null box reads as 0, the same as a cleared one.
    switch (box->checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    // Reached only for a state outside the three listed; it reads as cleared.
    return 0;
}

void setCheckValue(QCheckBox *box, int value)
{
    if (!box)
        return;
    switch (value) {
    case 0:
        box->setCheckState(Qt::Unchecked);
        break;
    case 1:
        box->setCheckState(Qt::Checked);
        break;
    case 2:
        box->setCheckState(Qt::PartiallyChecked);
        break;
    default:
        break;
    }
}

} // namespace quenra::toolkit
