#pragma once

// The names screen readers announce for the main window's controls, taken from the captions
// the user sees: each input and result is named after its row caption without the colon
// ("Rotation speed", "操作轉速"), and a result's description is its unit ("ml", "ml/day"). Each
// picture button is named by its tooltip, and each bearing picture by the bearing type or
// motor series it shows.
//
// Runs after the captions of a language are written (ApplyLanguage), so the names always
// follow the language on screen. Inputs get no description: their tooltip stays what readers
// describe them by, as it tells how a number box was read.

#include "wording/language.h"
#include <QString>

namespace quenra {

struct MainWindowControls;

void nameControlsByCaption(const MainWindowControls &controls, Language language);

// A row caption as a name: without its trailing colon and blanks.
QString nameFromCaption(const QString &caption);

} // namespace quenra
