#pragma once

// Drop-down lists: an editable QComboBox. A change of the selected entry runs the list's click
// handler; a change of the text field runs its text-change handler. Both run synchronously,
// for changes by the user and by code alike. Note that a new selection also rewrites the text
// field, so it runs both handlers (the text change first).

#include <QStringList>

#include <functional>

class QComboBox;

namespace quenra::toolkit {

// Editable, without inline completion and without adding typed texts to the list on Enter:
// the entries stay those the program put there.
void setupDropDownList(QComboBox *list);

// Runs on every change of the selected index, including to -1 (no selection).
void connectListClick(QComboBox *list, std::function<void()> handler);
// Runs on every change of the text field.
void connectListTextChange(QComboBox *list, std::function<void()> handler);

// Replaces the entries without raising either event and leaves the list with no selection
// and an empty text field, so that the program's next selection is the one change it makes.
// (A QComboBox otherwise selects the first entry added to an empty list by itself.)
void replaceListItems(QComboBox *list, const QStringList &items);

// The selected entry as the text field shows it: the current index while the text field still
// reads that entry, -1 once the user has typed something else (or nothing is selected).
int selectedListIndex(const QComboBox *list);

} // namespace quenra::toolkit
