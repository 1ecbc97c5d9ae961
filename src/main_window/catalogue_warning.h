#pragma once

// The warning shown when the catalogue is read with a problem the program gets over: a file
// holding more lines than the program keeps, or a user's catalogue folder that could not be
// filled. A modal box with the warning icon and one OK button; the start then goes on.
//
// Tests divert it with a hook, as they do the stop message.

#include <QString>

#include <functional>

class QWidget;

namespace quenra {

void catalogueWarning(QWidget *parent, const QString &text);

using CatalogueWarningHook = std::function<void(const QString &text)>;
// Sets the hook (an empty function restores the real box) and returns the previous one.
CatalogueWarningHook setCatalogueWarningHook(CatalogueWarningHook hook);

} // namespace quenra
