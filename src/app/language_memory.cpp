/*
 * Works out the language the main window opens in and keeps every later switch in the user's
 * settings under one key. The fallback comes from the first of the system's user-interface
 * languages, mapped by languageOfLocale; rememberedLanguage accepts only the string "en" or "zh";
 * startLanguage puts the command line first, then the stored word, then the locale.
 * rememberLanguageSwitches hooks the window's languageChanged and writes each switch through a
 * fresh settings object.
 */
#include "app/language_memory.h"

#include "app/command_line.h"
#include "main_window/main_window.h"

#include <QLocale>
#include <QSettings>

#include <cstdio>

namespace quenra::app {

namespace {

const QString kLanguageKey = QStringLiteral("language");
const QString kEnglishWord = QStringLiteral("en");
const QString kChineseWord = QStringLiteral("zh");

} // namespace

Language languageOfLocale(const QLocale &locale)
{
    // Both tests must hold: zh_CN, in the simplified script, gives English.
    return locale.language() == QLocale::Chinese
            && locale.script() == QLocale::TraditionalChineseScript
        ? Language::Chinese
        : Language::English;
}

QLocale systemLanguageLocale()
{
    const QLocale system = QLocale::system();
    const QStringList languages = system.uiLanguages();
    // An empty list falls back to the system locale itself.
    return languages.isEmpty() ? system : QLocale(languages.first());
}

std::optional<Language> rememberedLanguage(QSettings &settings)
{
    // What a file that cannot be read or parsed seems to hold is not trusted.
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant stored = settings.value(kLanguageKey);
    // A list, a number or a word of another kind is not a language of ours.
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString word = stored.toString();
    if (word == kEnglishWord)
        return Language::English;
    if (word == kChineseWord)
        return Language::Chinese;
    return std::nullopt;
}

bool rememberLanguage(QSettings &settings, Language language, QString *reason)
{
    settings.setValue(kLanguageKey, language == Language::Chinese ? kChineseWord : kEnglishWord);
    settings.sync();
    // A file that held nonsense is written anew all the same; its parse error stays reported.
    if (settings.status() != QSettings::AccessError)
        return true;
    if (reason)
        *reason = QStringLiteral("%1 cannot be written").arg(settings.fileName());
    return false;
}

Language startLanguage(std::optional<Language> chosen, QSettings &settings, const QLocale &system)
{
    if (chosen)
        return *chosen;
    // Example: without --lang and with "zh" stored, the window opens in Chinese even on an English
    // desktop.
    return rememberedLanguage(settings).value_or(languageOfLocale(system));
}

std::unique_ptr<QSettings> userSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QLatin1String(kProgramName), QLatin1String(kProgramName));
}

void rememberLanguageSwitches(MainWindow &window)
{
    QObject::connect(&window, &MainWindow::languageChanged, &window,
                     [toldOnce = false](Language language) mutable {
                         QString reason;
                         // Each switch opens the settings anew, and the temporary object is
                         // destroyed at the end of this statement.
                         if (rememberLanguage(*userSettings(), language, &reason) || toldOnce)
                             return;
                         toldOnce = true;
                         std::fprintf(stderr, "%s: the language cannot be remembered: %s\n",
                                      kProgramName, reason.toLocal8Bit().constData());
                     });
}

} // namespace quenra::app
