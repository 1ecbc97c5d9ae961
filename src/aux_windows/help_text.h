#pragma once

// What the help window says, in each language: how to use the main window, the equations it
// computes with, what its marks mean, its keys, and where its catalogues live.

#include "wording/language.h"
#include <QString>

namespace quenra {

// The help text, as rich text, for a language mode; a null
// string for any other mode, so that the window keeps its design caption.
QString helpText(Language language);

// The help window's title: "Information" in English (and any other mode), "說明" in Traditional
// Chinese.
QString helpTitle(Language language);

// The text of each language, each in a file of its own.
QString englishHelpText();
QString chineseHelpText();

} // namespace quenra
