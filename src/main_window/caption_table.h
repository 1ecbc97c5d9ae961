#pragma once

// The bilingual caption table and the language switch of the main window's captions.
//
// Every language-dependent caption of the main window is one entry of CaptionTable: the
// English text, "@", the Traditional Chinese text. ApplyLanguage writes one language's captions
// into both panels (each General Bearing control and its Electric Motor twin get the same
// entry) and refills the bearing-type list.

#include "wording/language.h"
#include "wording/window_texts.h"

#include <QString>
#include <QStringList>

namespace quenra {

struct MainWindowControls;

// The 85 entries, in order, each "English@Chinese".
QStringList CaptionTable();

// The caption of one entry in a language: the part before "@" in English, after it in
// Traditional Chinese.
QString captionOf(const QString &entry, Language language);

// Sets the captions of the table's controls in `language` and refills Combo1 with the five
// bearing types, keeping the entry that was selected (the first fill selects the first); the
// selection shows its picture at once. Also writes, in that language, the captions of the
// working-conditions push button and Check3, the tooltips of the top bar's picture buttons and
// the lubricator lists' "Other" entry. Then names the controls after their captions for screen
// readers. Changes nothing but captions, tooltips and those names; does not repaint and does
// not change the window's language.
void ApplyLanguage(const MainWindowControls &controls, Language language);

// The caption of the working-conditions push button and Check3.
QString workingConditionButtonCaption(Language language);

// Texts the window writes besides its captions (wording/window_texts.h) in a language.
QString windowText(WindowText text, Language language);

} // namespace quenra
