#pragma once

// The message of a start-up that could not read its catalogue: each catalogue file that is
// missing or cannot be read, the folder it was looked for in, and how to name another folder,
// in the window's language.

#include "wording/language.h"
#include <QString>
#include <QStringList>

namespace quenra {

// fileNames are the files that could not be read from folder, in the order they were read;
// each is called missing when nothing of that name is in the folder, else unreadable.
// language is the window's.
QString missingCatalogueMessage(const QString &folder, const QStringList &fileNames,
                                Language language);

} // namespace quenra
