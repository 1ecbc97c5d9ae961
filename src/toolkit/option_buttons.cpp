/*
 * Groups radio buttons per container, wires turn-on handlers that receive an array index, and
 * writes or reads which button is on. setOptionValue looks up a button's group at each write, so
 * it follows whatever grouping groupOptionButtons has set up.
 */
#include "toolkit/option_buttons.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace quenra::toolkit {

void groupOptionButtons(QWidget *container)
{
    if (!container)
        return;
    const QString groupName = QStringLiteral("quenraOptionGroup");
    // The fixed object name lets a repeat call find the group made earlier instead of making a
    // second one; a nested frame's group is not a direct child, so it is never picked up.
    auto *group = container->findChild<QButtonGroup *>(groupName, Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(container);
        group->setObjectName(groupName);
    }
    group->setExclusive(true);
    const auto buttons =
        container->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (QRadioButton *button : buttons) {
        if (button->group() != group)
            group->addButton(button);
    }
}

void connectOptionClick(QRadioButton *button, int index, std::function<void(int)> handler)
{
    if (!button || !handler)
        return;
    // Qt clears the previously checked button before it announces the new one, so the handler
    // sees the container's other buttons already off.
    QObject::connect(button, &QRadioButton::toggled, button,
                     [index, handler = std::move(handler)](bool on) {
                         if (on)
                             handler(index);
                     });
}

void connectOptionArrayClick(const QList<QRadioButton *> &array,
                             const std::function<void(int)> &handler)
{
    // Indices follow list order, so element i's handler receives i; null elements are skipped
    // inside connectOptionClick.
    for (int i = 0; i < array.size(); ++i)
        connectOptionClick(array.at(i), i, handler);
}

void setOptionValue(QRadioButton *button, bool on)
{
    if (!button)
        return;
    // Turning on, or turning off a button already off, needs no exception to the exclusive rule.
    if (on || !button->isChecked()) {
        button->setChecked(on);
        return;
    }
    // Exclusive groups keep their checked button on; lift the rule for this one write.
    if (QButtonGroup *group = button->group(); group && group->exclusive()) {
        group->setExclusive(false);
        button->setChecked(false);
        group->setExclusive(true);
    } else if (!button->group() && button->autoExclusive()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    } else {
        button->setChecked(false);
    }
}

int firstSelectedOption(const QList<QRadioButton *> &options)
{
    // Null entries are passed over and never count as selected.
    for (int i = 0; i < options.size(); ++i) {
        if (options.at(i) && options.at(i)->isChecked())
            return i;
    }
    return -1;
}

} // namespace quenra::toolkit
