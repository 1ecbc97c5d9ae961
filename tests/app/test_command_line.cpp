// The program's options: read into what the start does, and the real program's answers on the
// command line. The program is run without any display it could open a window on, so an
// answer that needed one fails instead of passing unseen.

#include "app/command_line.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using quenra::app::CommandLine;
using quenra::app::parseCommandLine;

// Registering the two enums with Qt's meta-type system lets QTest::addColumn and QFETCH carry them
// as column values in the data rows below.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(CommandLine::Folder)

namespace {

// Holds what one run of the real program gave back. The exit code stays -1 and both texts stay
// empty when the program did not finish in time, so every comparison against a data row fails.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the built program with both display variables removed and the xcb platform forced. A start
// that reaches for a window then cannot connect to any display and fails, instead of opening one
// unseen. The standard output and standard error are captured separately.
Run runProgram(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Inserting the variable overrides any platform the test run itself inherited, such as
    // offscreen. Under offscreen, a window could open and the program would seem to answer
    // correctly.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    // Whatever a failed start leaves behind (a core file) goes away with this folder.
    QTemporaryDir workFolder;
    // The program runs inside a folder that is removed when this function returns. Nothing it
    // drops in its working folder outlives the test.
    process.setWorkingDirectory(workFolder.path());
    process.start(QStringLiteral(QUENRA_PROGRAM), arguments);
    Run run;
    // The wait is 20000 ms. On a timeout the process is killed and then waited for again, so the
    // QProcess is not destroyed while its child still runs. The empty Run then goes back with exit
    // code -1.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash gives -2 rather than QProcess's exit code. It cannot then match a row's expected 0,
    // 1 or 2, and it stays apart from the timeout's -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void languageOption_data();
    void languageOption();
    void planOption_data();
    void planOption();
    void helpAndVersion_data();
    void helpAndVersion();
    void refusedWithoutWindow_data();
    void refusedWithoutWindow();
    void windowNeedsDisplay();
};

// The rows fix the reading rules. The last --catalogue counts, and the word after it is taken as
// the folder even when it looks like an option. Help and version end the reading, but an error met
// before them wins. After --, any further argument is unexpected. On every error the folder falls
// back to Current with an empty name.
void CommandLineTest::reading_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<CommandLine::Folder>("folder");
    QTest::addColumn<QString>("catalogueFolder");
    QTest::addColumn<QString>("error");

    using A = CommandLine::Action;
    using F = CommandLine::Folder;
    QTest::newRow("none") << QStringList {} << A::Run << F::Current << ""
                          << "";
    QTest::newRow("folder in the next argument")
        << QStringList {"--catalogue", "/plant/cat"} << A::Run << F::Named << "/plant/cat"
        << "";
    QTest::newRow("folder after =")
        << QStringList {"--catalogue=my folder"} << A::Run << F::Named << "my folder"
        << "";
    // Here "--help" is the folder's name, not a request for help. The action stays Run.
    QTest::newRow("folder that looks like an option")
        << QStringList {"--catalogue", "--help"} << A::Run << F::Named << "--help"
        << "";
    QTest::newRow("the last folder counts")
        << QStringList {"--catalogue=a", "--catalogue=b"} << A::Run << F::Named << "b"
        << "";
    QTest::newRow("user folder") << QStringList {"--user-catalogue"} << A::Run << F::User << ""
                                 << "";
    QTest::newRow("options end at --")
        << QStringList {"--user-catalogue", "--"} << A::Run << F::User << ""
        << "";
    QTest::newRow("help") << QStringList {"--help"} << A::Help << F::Current << ""
                          << "";
    QTest::newRow("short help") << QStringList {"-h"} << A::Help << F::Current << ""
                                << "";
    // Help discards what was read before it. Row by row, the folder returns to Current although
    // --user-catalogue came first.
    QTest::newRow("help after another option")
        << QStringList {"--user-catalogue", "--help"} << A::Help << F::Current << ""
        << "";
    // Version stops the reading, so the unknown option after it is never looked at and causes no
    // error.
    QTest::newRow("version ends the reading")
        << QStringList {"--version", "--nonsense"} << A::Version << F::Current << ""
        << "";
    QTest::newRow("unknown option")
        << QStringList {"--catalog", "x"} << A::Error << F::Current << ""
        << "unrecognized option '--catalog'";
    QTest::newRow("unknown short option") << QStringList {"-v"} << A::Error << F::Current << ""
                                          << "unrecognized option '-v'";
    QTest::newRow("an error before help")
        << QStringList {"--bad", "--help"} << A::Error << F::Current << ""
        << "unrecognized option '--bad'";
    QTest::newRow("folder missing at the end")
        << QStringList {"--catalogue"} << A::Error << F::Current << ""
        << "option '--catalogue' requires a folder";
    QTest::newRow("empty folder") << QStringList {"--catalogue", ""} << A::Error << F::Current << ""
                                  << "option '--catalogue' requires a folder";
    QTest::newRow("empty folder after =")
        << QStringList {"--catalogue="} << A::Error << F::Current << ""
        << "option '--catalogue' requires a folder";
    // The user folder is a switch only. Giving it a value with = is an error, not a folder.
    QTest::newRow("value for the user folder")
        << QStringList {"--user-catalogue=/x"} << A::Error << F::Current << ""
        << "option '--user-catalogue' doesn't allow an argument";
    // The two folder options exclude each other in either order, as the next row shows. Each time
    // the error names --catalogue first.
    QTest::newRow("both folders")
        << QStringList {"--catalogue", "/x", "--user-catalogue"} << A::Error << F::Current << ""
        << "options '--catalogue' and '--user-catalogue' exclude each other";
    QTest::newRow("both folders, the other way round")
        << QStringList {"--user-catalogue", "--catalogue=/x"} << A::Error << F::Current << ""
        << "options '--catalogue' and '--user-catalogue' exclude each other";
    // A bare word, even a catalogue's file name, is not accepted as an argument.
    QTest::newRow("a file name") << QStringList {"Lubricator.db"} << A::Error << F::Current << ""
                                 << "unexpected argument 'Lubricator.db'";
    QTest::newRow("an option after --")
        << QStringList {"--", "--help"} << A::Error << F::Current << ""
        << "unexpected argument '--help'";
}

void CommandLineTest::reading()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(CommandLine::Folder, folder);
    QFETCH(QString, catalogueFolder);
    QFETCH(QString, error);

    const CommandLine line = parseCommandLine(arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.folder, folder);
    QCOMPARE(line.catalogueFolder, catalogueFolder);
    QCOMPARE(line.error, error);
}

// The language column is an int, not the enum, so that "none chosen" can be written as 0 in a row.
// Only lowercase en and zh are accepted. A wrong value is quoted in the message, even when empty,
// while a missing value at the end gives the shorter message.
void CommandLineTest::languageOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("language"); // 0: none chosen
    QTest::addColumn<QString>("error");

    QTest::newRow("none") << QStringList {} << 0 << "";
    QTest::newRow("en") << QStringList {"--lang", "en"} << 1 << "";
    QTest::newRow("zh after =") << QStringList {"--lang=zh"} << 2 << "";
    QTest::newRow("the last counts") << QStringList {"--lang=zh", "--lang", "en"} << 1 << "";
    QTest::newRow("beside a folder") << QStringList {"--user-catalogue", "--lang", "zh"} << 2 << "";
    QTest::newRow("another language")
        << QStringList {"--lang", "fr"} << 0 << "option '--lang' requires en or zh, not 'fr'";
    QTest::newRow("locale name") << QStringList {"--lang=zh_TW"} << 0
                                 << "option '--lang' requires en or zh, not 'zh_TW'";
    QTest::newRow("upper case") << QStringList {"--lang=ZH"} << 0
                                << "option '--lang' requires en or zh, not 'ZH'";
    QTest::newRow("empty after =")
        << QStringList {"--lang="} << 0 << "option '--lang' requires en or zh, not ''";
    QTest::newRow("missing at the end")
        << QStringList {"--lang"} << 0 << "option '--lang' requires en or zh";
}

// --plan is a switch that sits beside the other options. A value given with = is refused.
void CommandLineTest::planOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("openPlan");
    QTest::addColumn<QString>("error");

    QTest::newRow("none") << QStringList {"--lang", "zh"} << false << "";
    QTest::newRow("plan") << QStringList {"--plan"} << true << "";
    QTest::newRow("as the menu's action starts it")
        << QStringList {"--user-catalogue", "--plan"} << true << "";
    QTest::newRow("with a value") << QStringList {"--plan=list.csv"} << false
                                  << "option '--plan' doesn't allow an argument";
}

void CommandLineTest::planOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, openPlan);
    QFETCH(QString, error);

    const CommandLine line = parseCommandLine(arguments);
    QCOMPARE(line.error, error);
    QCOMPARE(line.openPlan, openPlan);
}

void CommandLineTest::languageOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, language);
    QFETCH(QString, error);

    const CommandLine line = parseCommandLine(arguments);
    // No row here asks for help or version, so the action can only be Run or Error. Which one
    // follows from whether the row expects an error.
    QCOMPARE(line.action, error.isEmpty() ? CommandLine::Action::Run : CommandLine::Action::Error);
    QCOMPARE(line.error, error);
    // 0 for none, 1 English, 2 Traditional Chinese, as the rows write them.
    const int chosen = !line.language ? 0 : *line.language == quenra::Language::Chinese ? 2 : 1;
    QCOMPARE(chosen, language);
}

// Each expected list must appear somewhere in the output. Its first entry must also open the
// output.
void CommandLineTest::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");

    const QStringList help = {"Usage: quenra [OPTION]...\n",
                              "--catalogue=DIR",
                              "--user-catalogue",
                              "--lang=en|zh",
                              "--plan",
                              "$XDG_DATA_HOME/quenra",
                              "~/.local/share/quenra",
                              "-h, --help",
                              "--version",
                              "Lubricator.db",
                              "Bearingspec.db",
                              "device/",
                              "current folder, when it holds Lubricator.db",
                              "XDG_DATA_HOME",
                              "XDG_RUNTIME_DIR",
                              "TMPDIR"};
    QTest::newRow("--help") << QStringList {"--help"} << help;
    QTest::newRow("-h") << QStringList {"-h"} << help;
    // QUENRA_VERSION is joined to the neighbouring string literals at compile time. The version
    // line is therefore one string.
    QTest::newRow("--version") << QStringList {"--version"}
                               << QStringList {"quenra (quenra Calculation) " QUENRA_VERSION "\n"};
    // Asked for help, a window-less answer even where the rest would not start.
    QTest::newRow("--help with a missing folder")
        << QStringList {"--catalogue", "/no/such/folder", "--help"} << help;
}

// Every row here must exit with 0 and write nothing to standard error. Under the display-less run,
// that also shows help and version were answered without a window.
void CommandLineTest::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);

    const Run run = runProgram(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QVERIFY2(run.out.startsWith(expected.first()), qPrintable(run.out));
    for (const QString &part : expected)
        QVERIFY2(run.out.contains(part), qPrintable(part));
    // Only variables this system sets.
    QVERIFY2(!run.out.contains(QLatin1String("$temp")), qPrintable(run.out));
    // Fits a terminal of 80 columns without wrapping.
    for (const QString &line : run.out.split(QLatin1Char('\n')))
        QVERIFY2(line.size() < 80, qPrintable(line));
}

// Usage mistakes exit with 2 and end with the "Try" hint. A folder that cannot be read exits with
// 1 and gives no hint.
void CommandLineTest::refusedWithoutWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown option") << QStringList {"--frobnicate"} << 2
                                    << "quenra: unrecognized option '--frobnicate'\n"
                                       "Try 'quenra --help' for more information.\n";
    QTest::newRow("another language") << QStringList {"--lang", "de"} << 2
                                      << "quenra: option '--lang' requires en or zh, not 'de'\n"
                                         "Try 'quenra --help' for more information.\n";
    QTest::newRow("folder missing") << QStringList {"--catalogue"} << 2
                                    << "quenra: option '--catalogue' requires a folder\n"
                                       "Try 'quenra --help' for more information.\n";
    // The folder named here exists, so the only fault left is the clash of the two options.
    QTest::newRow("both folders")
        << QStringList {"--user-catalogue", "--catalogue", QUENRA_TEST_FIXTURES_DIR} << 2
        << "quenra: options '--catalogue' and '--user-catalogue' exclude each other\n"
           "Try 'quenra --help' for more information.\n";
    QTest::newRow("no such folder")
        << QStringList {"--catalogue", "/no/such/folder"} << 1
        << "quenra: cannot read the catalogue from '/no/such/folder': no such folder\n";
    // This row points --catalogue at a file that exists, so that the refusal is about a file
    // standing where a folder is needed.
    const QString file = QStringLiteral(QUENRA_TEST_FIXTURES_DIR "/plant_catalogue/Lubricator.db");
    QTest::newRow("a file, not a folder")
        << QStringList {"--catalogue=" + file} << 1
        << "quenra: cannot read the catalogue from '" + file + "': not a folder\n";
}

// The message must match standard error exactly, and standard output must stay empty.
void CommandLineTest::refusedWithoutWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    const Run run = runProgram(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, message);
}

// What the tests above rely on: here, a start that opens a window does not get far.
void CommandLineTest::windowNeedsDisplay()
{
    // The folder exists and is empty, so it does not trip the "no such folder" or "not a folder"
    // refusals above. A non-zero exit also accepts a timeout (-1) or a crash (-2), since without a
    // display none of them can reach a window.
    QTemporaryDir empty;
    const Run run = runProgram({QStringLiteral("--catalogue"), empty.path()});
    QVERIFY(run.exitCode != 0);
}

// The test process itself needs no GUI; only the program it starts tries to open a window.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
