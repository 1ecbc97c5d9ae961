#pragma once

// The bilingual caption table and the language switch of the main window's captions.
//
// Every language-dependent caption of the main window is one entry of CaptionTable: the
// English text, "@", the Traditional Chinese text. ApplyLanguage writes one language's captions
// into both panels (each General Bearing control and its Electric Motor twin get the same
// entry) and refills the bearing-type list.

#include <QString>
#include <QStringList>

namespace quenra {

struct MainWindowControls;

inline constexpr int EnglishLanguage = 1;
inline constexpr int ChineseLanguage = 2;
inline constexpr int CaptionTableSize = 85;

// The 85 entries, in order, each "English@Chinese".
QStringList CaptionTable();

// The caption of one entry in a language: the part before "@" for English (1), after it for
// Traditional Chinese (2). Any other language reads as English.
QString captionOf(const QString &entry, int language);

// Sets the captions of the table's controls in `language` and refills Combo1 with the five
// bearing types, keeping the entry that was selected (the first fill selects the first); the
// selection shows its picture at once. Also writes, in that language, the captions of the
// working-conditions push button and Check3, the tooltips of the top bar's picture buttons and
// the lubricator lists' "Other" entry. Then names the controls after their captions for screen
// readers. Changes nothing but captions, tooltips and those names; does not repaint and does
// not change LanguageMode.
void ApplyLanguage(const MainWindowControls &controls, int language);

// The caption of the working-conditions push button and Check3.
QString workingConditionButtonCaption(int language);

// Texts the window writes besides its captions, kept in the same "English@Chinese" form.
enum class WindowText {
    ReadAs, // tooltip of a number box read only in part; %1 is the number read
    NotANumber, // tooltip of a number box read as no number
    LubricatorCapacity, // what screen readers call the capacity box beside the lubricator list
    OtherLubricator, // the lubricator lists' last entry, for a lubricator not in the catalogue
    EnglishTip, // tooltips of the top bar's picture buttons, which screen readers read out
    ChineseTip,
    PrintTip,
    InformationTip,
    BearingTip,
    MotorTip,
    PlanTip, // the plant plan's picture button
    AddPoint, // the action that adds the shown panel's point to the plant plan
};
QString windowText(WindowText text, int language);

} // namespace quenra
