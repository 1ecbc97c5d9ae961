#pragma once

// What the help window says, in each language: how to use the main window, the equations it
// computes with, what its marks mean, its keys, and where its catalogues live.

#include <QString>

namespace quenra {

// The help text, as rich text, for a language mode (1 English, 2 Traditional Chinese); a null
// string for any other mode, so that the window keeps its design caption.
QString helpText(int languageMode);

// The help window's title: "Information" in English (and any other mode), "說明" in Traditional
// Chinese.
QString helpTitle(int languageMode);

// The text of each language, each in a file of its own.
QString englishHelpText();
QString chineseHelpText();

} // namespace quenra
