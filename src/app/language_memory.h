#pragma once

// The language the main window opens in, and the memory of it from one run to the next. The
// language is kept in the user's settings file of the program (the toolkit's settings store,
// $XDG_CONFIG_HOME/quenra/quenra.conf) as "en" or "zh"; a file that cannot be read, or that
// holds anything else, counts as no memory, and a file that cannot be written only costs the
// memory.

#include "wording/language.h"

#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

class QLocale;

namespace quenra {
class MainWindow;
}

namespace quenra::app {

// The language of a locale: Traditional Chinese for Chinese in the traditional script, as
// zh_TW, zh_HK, zh_MO and zh_Hant are; English for any other.
Language languageOfLocale(const QLocale &locale);

// The locale of the language the user reads the desktop in (the first of the system's
// user-interface languages).
QLocale systemLanguageLocale();

// The language the settings remember; none when they hold none, or something else.
std::optional<Language> rememberedLanguage(QSettings &settings);
// Stores the language in the settings and writes them out.
// False, with the reason, when the file could not be written.
bool rememberLanguage(QSettings &settings, Language language, QString *reason = nullptr);

// The language of a start: the one chosen on the command line, else the one remembered, else
// the language of the system's locale.
Language startLanguage(std::optional<Language> chosen, QSettings &settings, const QLocale &system);

// The program's settings file of the user.
std::unique_ptr<QSettings> userSettings();

// From now on every language switch of the window is remembered in the user's settings. When
// the settings cannot be written, standard error says so once.
void rememberLanguageSwitches(MainWindow &window);

} // namespace quenra::app
