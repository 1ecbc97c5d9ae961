// The program's start after its options were read: the folder it reads the catalogue from,
// and the main window the splash hands over to, showing that catalogue.

#include "app/command_line.h"
#include "app/program.h"

#include "support/main_window_driver.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>

using namespace quenra;
using namespace quenra::app;
using quenra::test::EnvironmentOverride;

namespace {

// The splash waits for two changes of the clock's seconds before it hands over.
constexpr int HandOverTimeoutMs = 6000;

const QString PlantCatalogue = QStringLiteral(QUENRA_TEST_FIXTURES_DIR "/plant_catalogue");

void write(const QString &path, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QStringList listEntries(QComboBox *list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->itemText(i));
    return entries;
}

// Starts the windows as the program does, and returns the entries of both lubricator lists of
// the main window once it shows (the same for both); closes it again.
QStringList lubricatorsShown()
{
    int shownCalls = 0;
    ProgramWindows windows([&shownCalls](MainWindow &) { ++shownCalls; });
    if (!QTest::qWaitFor([&windows] { return windows.mainWindow() != nullptr; }, HandOverTimeoutMs))
        return {QStringLiteral("<no main window>")};
    MainWindow *window = windows.mainWindow();
    const QStringList general = listEntries(window->findChild<QComboBox *>("Combo2"));
    const QStringList motor = listEntries(window->findChild<QComboBox *>("Combo3"));
    const bool shown = window->isVisible() && shownCalls == 1;
    window->close();
    if (!shown || general != motor)
        return {QStringLiteral("<not shown once, or the lists differ>")};
    return general;
}

// The names of the controls within panel, itself included, that a user sees.
QStringList shownControlNames(QWidget *panel)
{
    QStringList shown;
    QList<QWidget *> controls = panel->findChildren<QWidget *>();
    controls.prepend(panel);
    for (const QWidget *control : controls) {
        if (control->isVisible() && !control->objectName().isEmpty()
            && !control->objectName().startsWith("qt_"))
            shown.append(control->objectName());
    }
    return shown;
}

CommandLine options(const QStringList &arguments)
{
    return parseCommandLine(arguments);
}

} // namespace

class ProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void currentFolderWithoutOptions();
    void orderWithoutOptions_data();
    void orderWithoutOptions();
    void nothingToReadWithoutOptions();
    void namedFolder();
    void userFolderFirstAndSecondStart();
    void userFolderCannotBeMade();
    void noFolderToReadFrom();

private:
    QString m_startFolder;
    std::unique_ptr<toolkit::MessageCapture> m_messages;
};

void ProgramStart::init()
{
    m_startFolder = QDir::currentPath();
    m_messages = std::make_unique<toolkit::MessageCapture>();
}

void ProgramStart::cleanup()
{
    QCOMPARE(m_messages->texts(), QStringList {});
    m_messages.reset();
    QDir::setCurrent(m_startFolder);
}

void ProgramStart::currentFolderWithoutOptions()
{
    QVERIFY(QDir::setCurrent(PlantCatalogue));
    QVERIFY(enterCatalogueFolder(options({}), QStringLiteral("/no/sample")));
    QCOMPARE(QDir::currentPath(), PlantCatalogue);
    QCOMPARE(lubricatorsShown(), (QStringList {"PLANT-60", "PLANT-250", "Other"}));
}

// Started in some folder, as a user types quenra: the current folder's catalogue, else the
// user's own, filled from the installed sample when there is one.
void ProgramStart::orderWithoutOptions_data()
{
    QTest::addColumn<QString>("current"); // what the current folder holds
    QTest::addColumn<bool>("userCatalogue"); // the user's folder holds a catalogue
    QTest::addColumn<bool>("sample"); // a sample is installed
    QTest::addColumn<QString>("readFrom");
    QTest::addColumn<QStringList>("lubricators");
    const QStringList current {"CURRENT-1", "Other"};
    const QStringList user {"USER-1", "Other"};
    const QStringList sample {"SAMPLE-1", "Other"};
    QTest::newRow("current folder first") << "catalogue" << true << true << "current" << current;
    QTest::newRow("empty folder, the user's catalogue") << "" << true << false << "user" << user;
    QTest::newRow("empty folder, the user's catalogue kept over the sample")
        << "" << true << true << "user" << user;
    QTest::newRow("empty folder, the sample copied for the user")
        << "" << false << true << "user" << sample;
    QTest::newRow("a bearing file alone is no catalogue")
        << "Bearingspec.db" << true << false << "user" << user;
}

void ProgramStart::orderWithoutOptions()
{
    QFETCH(QString, current);
    QFETCH(bool, userCatalogue);
    QFETCH(bool, sample);
    QFETCH(QString, readFrom);
    QFETCH(QStringList, lubricators);
    QTemporaryDir temp;
    const QString currentFolder = temp.filePath("somewhere");
    const QString sampleFolder = temp.filePath("prefix/share/quenra");
    const QString userFolder = temp.filePath("data/quenra");
    QVERIFY(QDir().mkpath(currentFolder));
    if (current == "catalogue")
        write(currentFolder + "/Lubricator.db", "CURRENT-1,60\n");
    if (current == "catalogue" || current == "Bearingspec.db")
        write(currentFolder + "/Bearingspec.db", "6204,1,47,20,14,1\n");
    if (userCatalogue) {
        write(userFolder + "/Lubricator.db", "USER-1,120\n");
        write(userFolder + "/Bearingspec.db", "6204,1,47,20,14,1\n");
    }
    if (sample) {
        write(sampleFolder + "/Lubricator.db", "SAMPLE-1,250\n");
        write(sampleFolder + "/Bearingspec.db", "6204,1,47,20,14,1\n");
    }
    EnvironmentOverride dataHome("XDG_DATA_HOME", temp.filePath("data"));
    QVERIFY(QDir::setCurrent(currentFolder));

    QVERIFY(enterCatalogueFolder(options({}), sampleFolder));
    QCOMPARE(QDir::currentPath(), readFrom == "user" ? userFolder : currentFolder);
    QCOMPARE(lubricatorsShown(), lubricators);
    QCOMPARE(m_messages->warnings(), QStringList {});
}

// Nowhere a catalogue and none installed: the window names both files and the folder, and
// opens whole, on the General Bearing panel alone. No catalogue folder is made for the user.
void ProgramStart::nothingToReadWithoutOptions()
{
    QTemporaryDir temp;
    const QString currentFolder = temp.filePath("home");
    QVERIFY(QDir().mkpath(currentFolder));
    EnvironmentOverride dataHome("XDG_DATA_HOME", temp.filePath("data"));
    QVERIFY(QDir::setCurrent(currentFolder));

    QVERIFY(enterCatalogueFolder(options({}), temp.filePath("no-sample")));
    QCOMPARE(QDir::currentPath(), currentFolder);
    QVERIFY(!QFileInfo::exists(temp.filePath("data")));

    QStringList generalShown;
    QStringList otherShown;
    {
        ProgramWindows windows;
        QVERIFY(QTest::qWaitFor([&windows] { return windows.mainWindow() != nullptr; },
                                HandOverTimeoutMs));
        MainWindow *window = windows.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (int i = 0; i <= 4; ++i)
            generalShown.append(shownControlNames(window->controls().Frame1[i]));
        for (int i = 5; i <= 10; ++i)
            otherShown.append(shownControlNames(window->controls().Frame1[i]));
        window->close();
    }
    QCOMPARE(m_messages->texts(),
             QStringList {"The catalogue cannot be read from this folder:\n" + currentFolder
                          + "\n\nLubricator.db is missing.\nBearingspec.db is missing.\n\n"
                            "To read the catalogue from another folder, start quenra with the "
                            "option --catalogue DIR."});
    // A capture of its own for the rest: the old one gives its hook back first.
    m_messages.reset();
    m_messages = std::make_unique<toolkit::MessageCapture>();
    QVERIFY(generalShown.contains("Text1"));
    QVERIFY(generalShown.contains("p1_time"));
    QVERIFY(generalShown.contains("Option1(0)"));
    QCOMPARE(otherShown, QStringList {});
}

void ProgramStart::namedFolder()
{
    // Named relative to where the program was started.
    QVERIFY(QDir::setCurrent(QStringLiteral(QUENRA_TEST_FIXTURES_DIR)));
    QVERIFY(enterCatalogueFolder(options({"--catalogue", "plant_catalogue"}), QString()));
    QCOMPARE(QDir::currentPath(), PlantCatalogue);
    QCOMPARE(lubricatorsShown(), (QStringList {"PLANT-60", "PLANT-250", "Other"}));
    QCOMPARE(m_messages->warnings(), QStringList {});

    QVERIFY(!enterCatalogueFolder(options({"--catalogue", "/no/such/folder"}), QString()));
}

void ProgramStart::userFolderFirstAndSecondStart()
{
    QTemporaryDir temp;
    const QString sample = temp.filePath("prefix/share/quenra");
    write(sample + "/Lubricator.db", "LUB-A,120\nLUB-B,250\n");
    write(sample + "/Bearingspec.db", "6204,1,47,20,14,1\n");
    write(sample + "/device/m1.jpg", "dial");
    EnvironmentOverride dataHome("XDG_DATA_HOME", temp.filePath("data"));
    const QString user = temp.filePath("data/quenra");

    QVERIFY(enterCatalogueFolder(options({"--user-catalogue"}), sample));
    QCOMPARE(QDir::currentPath(), user);
    QCOMPARE(lubricatorsShown(), (QStringList {"LUB-A", "LUB-B", "Other"}));
    QVERIFY(QFile::exists(user + "/device/m1.jpg"));

    // The user edits the catalogue; the next start shows the edit, and the sample is unchanged.
    QVERIFY(QDir::setCurrent(m_startFolder));
    write(user + "/Lubricator.db", "PLANT-60,60\n");
    QVERIFY(enterCatalogueFolder(options({"--user-catalogue"}), sample));
    QCOMPARE(QDir::currentPath(), user);
    QCOMPARE(lubricatorsShown(), (QStringList {"PLANT-60", "Other"}));
    QFile installed(sample + "/Lubricator.db");
    QVERIFY(installed.open(QIODevice::ReadOnly));
    QCOMPARE(installed.readAll(), QByteArray("LUB-A,120\nLUB-B,250\n"));
    QCOMPARE(m_messages->warnings(), QStringList {});
}

void ProgramStart::userFolderCannotBeMade()
{
    QTemporaryDir temp;
    const QString sample = temp.filePath("share/quenra");
    write(sample + "/Lubricator.db", "LUB-A,120\n");
    write(sample + "/Bearingspec.db", "6204,1,47,20,14,1\n");
    write(temp.filePath("data"), "a file where the data folder should be");
    EnvironmentOverride dataHome("XDG_DATA_HOME", temp.filePath("data"));

    // Told once, and the sample is read instead: the user can still look things up.
    QVERIFY(enterCatalogueFolder(options({"--user-catalogue"}), sample));
    QCOMPARE(m_messages->warnings().size(), 1);
    QVERIFY2(m_messages->warnings().first().contains(temp.filePath("data/quenra")),
             qPrintable(m_messages->warnings().first()));
    QVERIFY2(m_messages->warnings().first().contains(sample),
             qPrintable(m_messages->warnings().first()));
    QCOMPARE(QDir::currentPath(), sample);
    QCOMPARE(lubricatorsShown(), (QStringList {"LUB-A", "Other"}));
}

void ProgramStart::noFolderToReadFrom()
{
    QTemporaryDir temp;
    write(temp.filePath("data"), "a file");
    EnvironmentOverride dataHome("XDG_DATA_HOME", temp.filePath("data"));
    QVERIFY(!enterCatalogueFolder(options({"--user-catalogue"}), temp.filePath("no-sample")));
    QCOMPARE(m_messages->warnings().size(), 1);
    QVERIFY2(m_messages->warnings().first().endsWith("the program stops."),
             qPrintable(m_messages->warnings().first()));
    QCOMPARE(QDir::currentPath(), m_startFolder);
}

QTEST_MAIN(ProgramStart)
#include "test_program_start.moc"
