// The language the window opens in: chosen on the command line, else remembered from the last
// run in the user's settings, else the system's; a settings file that cannot be read or holds
// nonsense counts as none. The settings live in a temporary folder here. And Qt's own words
// follow the language.

#include "app/language_memory.h"
#include "app/program.h"
#include "app/qt_texts.h"

#include "main_window/main_window.h"
#include "support/window_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace quenra;
using namespace quenra::app;

namespace {

// The splash waits for two changes of the clock's seconds before it hands over.
constexpr int HandOverTimeoutMs = 6000;

// The languages as the data rows write them: 1 English, 2 Traditional Chinese.
int modeOf(Language language)
{
    return language == Language::Chinese ? 2 : 1;
}

std::optional<Language> languageOfMode(std::optional<int> mode)
{
    if (!mode)
        return std::nullopt;
    return *mode == 2 ? Language::Chinese : Language::English;
}

// What a start showed, read from its main window as it opened.
struct Start
{
    int languageMode = 0;
    QString workingConditions; // Frame1(5)'s title
    QString button; // modify_work_condition
    QString lastLubricator; // Combo2's last entry
};

} // namespace

class LanguageMemory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void localeChoosesFirstLanguage_data();
    void localeChoosesFirstLanguage();
    void settingsFile_data();
    void settingsFile();
    void rememberedAcrossWrites();
    void unwritableSettingsAreNotFatal();
    void languageSurvivesRestart();
    void qtWordsFollowLanguage();

private:
    QString settingsFilePath() const
    {
        return m_folder->filePath(QStringLiteral("quenra/quenra.conf"));
    }
    void writeSettingsFile(const QByteArray &content) const
    {
        QVERIFY(QDir().mkpath(QFileInfo(settingsFilePath()).absolutePath()));
        test::writeFile(settingsFilePath(), content);
    }
    // Runs the program's windows until the main window shows, then closes it; `during` runs
    // on the shown window first.
    Start start(std::optional<int> chosen, const std::function<void(MainWindow &)> &during = {});

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_startFolder;
    std::unique_ptr<test::WindowFixture> m_catalogue; // a folder with a catalogue to start in
};

void LanguageMemory::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder->path());
    QVERIFY(userSettings()->fileName() == settingsFilePath());
}

void LanguageMemory::cleanup()
{
    m_folder.reset();
}

Start LanguageMemory::start(std::optional<int> chosen,
                            const std::function<void(MainWindow &)> &during)
{
    // The window reads its catalogue from the current folder: the fixture's.
    test::WindowFixture catalogue;
    catalogue.window.reset();
    Start seen;
    ProgramWindows windows({}, languageOfMode(chosen));
    if (!QTest::qWaitFor([&windows] { return windows.mainWindow() != nullptr; }, HandOverTimeoutMs))
        return seen;
    MainWindow &window = *windows.mainWindow();
    seen.languageMode = modeOf(window.language());
    seen.workingConditions = window.findChild<QGroupBox *>("Frame1(5)")->title();
    seen.button = window.findChild<QPushButton *>("modify_work_condition")->text();
    const auto *lubricators = window.findChild<QComboBox *>("Combo2");
    seen.lastLubricator = lubricators->itemText(lubricators->count() - 1);
    if (during)
        during(window);
    window.close();
    return seen;
}

void LanguageMemory::localeChoosesFirstLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    // Chinese in the traditional script opens in Chinese; every other locale in English.
    for (const char *name : {"zh_TW", "zh_HK", "zh_MO", "zh-Hant", "zh_Hant_SG", "zh-Hant-CN"})
        QTest::newRow(name) << name << 2;
    for (const char *name : {"zh_CN", "zh_SG", "zh", "zh-Hans-TW", "en_US", "de_DE", "ja_JP", "C"})
        QTest::newRow(name) << name << 1;
}

void LanguageMemory::localeChoosesFirstLanguage()
{
    QFETCH(QString, locale);
    QFETCH(int, language);
    QCOMPARE(modeOf(languageOfLocale(QLocale(locale))), language);
    // With nothing remembered, the first start follows it.
    QVERIFY(!QFile::exists(settingsFilePath()));
    QCOMPARE(modeOf(startLanguage(std::nullopt, *userSettings(), QLocale(locale))), language);
}

void LanguageMemory::settingsFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("chosen"); // 0: no --lang
    QTest::addColumn<int>("language");

    const QByteArray english = "[General]\nlanguage=en\n";
    const QByteArray chinese = "[General]\nlanguage=zh\n";
    // clang-format off
    QTest::newRow("remembered English beats a Chinese locale") << english << "zh_TW" << 0 << 1;
    QTest::newRow("remembered Chinese beats an English locale") << chinese << "en_US" << 0 << 2;
    QTest::newRow("--lang beats the memory") << chinese << "zh_TW" << 1 << 1;
    QTest::newRow("--lang zh") << english << "en_US" << 2 << 2;
    QTest::newRow("written by hand, without a section") << QByteArray("language=zh\n") << "en_US" << 0 << 2;
    // Nonsense counts as nothing remembered: the locale decides.
    QTest::newRow("another language") << QByteArray("[General]\nlanguage=fr\n") << "zh_HK" << 0 << 2;
    QTest::newRow("a number") << QByteArray("[General]\nlanguage=2\n") << "en_US" << 0 << 1;
    QTest::newRow("a list") << QByteArray("[General]\nlanguage=zh, en\n") << "en_US" << 0 << 1;
    QTest::newRow("upper case") << QByteArray("[General]\nlanguage=ZH\n") << "en_US" << 0 << 1;
    QTest::newRow("empty file") << QByteArray() << "zh_TW" << 0 << 2;
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[[[=\n\x01\x02language=zh", 21) << "en_US" << 0 << 1;
    QTest::newRow("unclosed section") << QByteArray("[General\nlanguage=zh\n") << "en_US" << 0 << 1;
    // clang-format on
}

void LanguageMemory::settingsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, locale);
    QFETCH(int, chosen);
    QFETCH(int, language);
    writeSettingsFile(content);
    const std::optional<int> option = chosen ? std::optional<int>(chosen) : std::nullopt;
    QCOMPARE(modeOf(startLanguage(languageOfMode(option), *userSettings(), QLocale(locale))),
             language);
}

// Each switch is written at once; a file that held nonsense is written anew and read back.
void LanguageMemory::rememberedAcrossWrites()
{
    writeSettingsFile(QByteArray("\x00\xff\xfe[[[=\n\x01", 9));
    QVERIFY(rememberLanguage(*userSettings(), Language::Chinese));
    QCOMPARE(rememberedLanguage(*userSettings()), std::optional(Language::Chinese));
    QVERIFY(rememberLanguage(*userSettings(), Language::English));
    QCOMPARE(rememberedLanguage(*userSettings()), std::optional(Language::English));
}

// A folder where the file should be: it can be neither read nor written. Nothing is
// remembered, the reason names the file, and the locale decides.
void LanguageMemory::unwritableSettingsAreNotFatal()
{
    QVERIFY(QDir().mkpath(settingsFilePath()));
    QCOMPARE(rememberedLanguage(*userSettings()), std::nullopt);
    QString reason;
    QVERIFY(!rememberLanguage(*userSettings(), Language::Chinese, &reason));
    QVERIFY2(reason.contains(settingsFilePath()), qPrintable(reason));
    QCOMPARE(startLanguage(std::nullopt, *userSettings(), QLocale("zh_TW")), Language::Chinese);
    QCOMPARE(startLanguage(std::nullopt, *userSettings(), QLocale("en_GB")), Language::English);
}

// Through the program's own start: the window opens in the language it was closed in, with
// every caption, the push button and the lubricator list's last entry in that language; a
// --lang start does not change what is remembered. The first start finds a settings file of
// binary garbage: it opens in the system's language, and its switch writes a sound file.
void LanguageMemory::languageSurvivesRestart()
{
    writeSettingsFile(QByteArray("\x7f"
                                 "ELF\x02\x01\x01\x00\x00\x00\xff\xfe\x1b[[=\n",
                                 18));
    const int system = modeOf(languageOfLocale(systemLanguageLocale()));
    const Start first =
        start(std::nullopt, [](MainWindow &window) { window.switchLanguage(Language::Chinese); });
    QCOMPARE(first.languageMode, system);
    QCOMPARE(rememberedLanguage(*userSettings()), std::optional(Language::Chinese));

    const Start second = start(std::nullopt);
    QCOMPARE(second.languageMode, 2);
    QCOMPARE(second.workingConditions, QStringLiteral("操作條件"));
    QCOMPARE(second.button, QStringLiteral("調整操作條件"));
    QCOMPARE(second.lastLubricator, QStringLiteral("其他"));

    const Start chosen = start(1);
    QCOMPARE(chosen.languageMode, 1);
    QCOMPARE(chosen.workingConditions, QStringLiteral("Working conditions"));
    QCOMPARE(chosen.button, QStringLiteral("Modify working condition"));
    QCOMPARE(chosen.lastLubricator, QStringLiteral("Other"));
    QCOMPARE(rememberedLanguage(*userSettings()), std::optional(Language::Chinese));
}

// The text boxes' context menu and the dialogs' buttons are Qt's words: Chinese while the window
// is, English again after.
void LanguageMemory::qtWordsFollowLanguage()
{
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(translations + QStringLiteral("/qtbase_zh_TW.qm")))
        QSKIP("Qt's Traditional Chinese translation is not installed");
    const auto copy = [] { return QCoreApplication::translate("QLineEdit", "&Copy"); };
    const auto ok = [] { return QCoreApplication::translate("QPlatformTheme", "OK"); };
    test::WindowFixture f;
    followLanguageWithQtTexts(*f.window);
    QCOMPARE(copy(), QStringLiteral("&Copy"));
    QVERIFY(!qtTextsInChinese(*f.window));

    f.window->switchLanguage(Language::Chinese);
    QVERIFY(qtTextsInChinese(*f.window));
    QVERIFY2(copy() != QStringLiteral("&Copy"), qPrintable(copy()));
    QVERIFY2(ok() != QStringLiteral("OK"), qPrintable(ok()));
    f.window->switchLanguage(
        Language::Chinese); // the same language again: one translation, as before
    QCOMPARE(f.window->findChildren<QTranslator *>().size(), 1);

    f.window->switchLanguage(Language::English);
    QVERIFY(!qtTextsInChinese(*f.window));
    QCOMPARE(copy(), QStringLiteral("&Copy"));

    // A window opened in Chinese has them at once; they leave with the window.
    f.window = std::make_unique<MainWindow>(nullptr, Language::Chinese);
    followLanguageWithQtTexts(*f.window);
    QVERIFY(copy() != QStringLiteral("&Copy"));
    f.window.reset();
    QCOMPARE(copy(), QStringLiteral("&Copy"));
}

QTEST_MAIN(LanguageMemory)
#include "test_language_memory.moc"
