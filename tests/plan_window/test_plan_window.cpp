// The plant plan window through the real main window, wired as the program wires it: points
// added from both panels, saved as CSV and as a workbook and opened again; a point loaded back
// into the main window shows the plan's figures there; the exports are quenra-plan's own; bad
// files and failed saves leave the list and the files as they were; a long list opens while
// the window keeps answering; the table sorts, filters and computes edits at once; both
// languages, the keyboard and screen readers.

#include "plan_window_fixture.h"
#include "support/screenshot.h"

#include "calculation/number_rules.h"
#include "main_window/cycles/calculations.h"
#include "plan/list_xlsx.h"
#include "plan/point_list.h"
#include "plan/xlsx_reader.h"
#include "toolkit/check_boxes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>

using namespace quenra;
using namespace quenra::test;
using plan::Column;
using pw::ResultColumn;

namespace {

// Reads a whole file and gives an empty array when it cannot be opened, so a missing file and an
// empty one read alike; checks that must tell them apart use QFile::exists or a contains test as
// well.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The QVERIFY and QCOMPARE inside this helper return only from the helper, which is why it returns
// void; the failure is still recorded, but the calling test goes on with whatever was written.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The byte count written must equal the size, so a short write fails the test rather than
    // leaving a cut file behind silently.
    QCOMPARE(file.write(bytes), bytes.size());
}

// A list in the test catalogue with an over-supply (P-1, P-2, P-5), an error (P-4, a speed
// written with a blank) and a point of each mode.
const QByteArray PlantList =
    "point,area,mode,bearing,type,D,d,B,duct,series,size,speed,hours,temperature,"
    "contamination,moisture,vibration,shaft,k,lubricator,capacity\r\n"
    "P-1 pump,Pump house,general,6204,,,,,,,,3000,24,1,1,1,1,1,,LUB-A,\r\n"
    "P-2 fan,Pump house,general,6204,,,,,,,,300,8,1,1,1,1,1,,LUB-B,\r\n"
    "P-3 motor,Motors,motor,,,,,,,62XX,16,1500,24,2,1,1,1,1,,LUB-A,\r\n"
    "P-4 bad,Motors,general,6204,,,,,,,,1 450,24,1,1,1,1,1,,LUB-A,\r\n"
    "P-5 idler,,general,,2,90,50,20,groove,,,800,16,1,2,1,1,1,,Other,60\r\n";

// Everything a row shows beyond its cells.
QStringList resultsOf(const PlanWindowFixture &f, int row)
{
    QStringList texts;
    // Walks every result column by its number, from 0 up to kResultColumnCount, so the row's
    // snapshot grows by itself when a result column is added.
    for (int c = 0; c < pw::kResultColumnCount; ++c)
        texts.append(f.result(row, ResultColumn(c)));
    return texts;
}

// One list per row in the model's own order, not the filter's, so snapshots taken before and after
// an open or a save can be compared directly.
QList<QStringList> allResults(const PlanWindowFixture &f)
{
    QList<QStringList> rows;
    for (int row = 0; row < f.model().rowCount(); ++row)
        rows.append(resultsOf(f, row));
    return rows;
}

// True only when openList accepts the path and its background job then ends within JobTimeoutMs;
// as the bad-file test shows, a file that fails to open still gives true here, and its message
// lands in f.problems.
bool openAndWait(PlanWindowFixture &f, const QString &path)
{
    return f.plan->openList(path) && f.waitForJob();
}

// The figures the main window shows for its panel in view, in the plan's order.
QStringList windowFigures(const PlanWindowFixture &f)
{
    // The Electric Motor panel is the one whose Frame1 index 9 is visible, and its captions carry
    // the p2 prefix instead of p1; loadedPointShowsTheSameFigures checks this visibility against
    // the point's mode.
    const bool motor = f.control("Frame1", 9)->isVisible();
    const QString p = motor ? QStringLiteral("p2") : QStringLiteral("p1");
    const auto caption = [&f](const QString &name) { return f.control<QLabel>(name)->text(); };
    QString k = f.control<QLineEdit>("Text6")->text();
    // The K box shows its value after a "K=" prefix, which is removed so that the text matches the
    // plan's K column.
    k.remove(QStringLiteral("K="));
    // The six captions are in the same order as rowFigures reads K, Volume, Interval, Setting,
    // PerDay and PerMonth, so the two lists compare entry by entry.
    return {k,
            caption(p + "_oil"),
            caption(p + "_time"),
            caption(p + "m"),
            caption(p + "dv"),
            caption(p + "mv")};
}

// Reads the same six results as windowFigures, in the same order, for one row of the model.
QStringList rowFigures(const PlanWindowFixture &f, int row)
{
    QStringList figures;
    for (const ResultColumn column :
         {ResultColumn::K, ResultColumn::Volume, ResultColumn::Interval, ResultColumn::Setting,
          ResultColumn::PerDay, ResultColumn::PerMonth})
        figures.append(f.result(row, column));
    return figures;
}

// Sets a box's whole text at once instead of typing it key by key.
void type(const PlanWindowFixture &f, const char *box, const QString &text)
{
    f.control<QLineEdit>(box)->setText(text);
}

// Three points entered as a user enters them: a catalogue bearing on the General Bearing
// panel, a bearing by its type and dimensions with its own conditions and K, and a motor.
void addThreePoints(PlanWindowFixture &f)
{
    enterInputs(f, false); // 6204 at 3000 rpm, the first lubricator
    // The name must be queued before add_point is triggered, because the fixture's naming prompt
    // takes it at that moment; with the queue empty the prompt gives no naming.
    f.namings.push_back({"P-1 pump", "Pump house"});
    f.control<QAction>("add_point")->trigger();

    // Emptying the designation also empties the dimension boxes; waiting until Text2 is empty
    // means the dimensions typed next land in empty boxes.
    type(f, "Text1", QString());
    QTRY_COMPARE_WITH_TIMEOUT(f.control<QLineEdit>("Text2")->text(), QString(), ResultTimeoutMs);
    // Index 2 is stored in the list as type "3", as pointsAddedSavedAndReopened checks.
    f.control<QComboBox>("Combo1")->setCurrentIndex(2);
    type(f, "Text2", "90");
    type(f, "Text3", "50");
    type(f, "Text4", "20");
    // The second duct option is stored as "groove".
    click(f.control("Option1", 1));
    type(f, "Text5", "800");
    type(f, "Text51", "16");
    f.control<QRadioButton>("Option3", 1)->setChecked(true); // contamination, second option
    f.control<QComboBox>("Combo2")->setCurrentIndex(1); // LUB-B
    // Checking Check1 makes the point keep its own K, the 3.5 typed next, which the list stores as
    // "3.5".
    f.control<QCheckBox>("Check1")->setCheckState(Qt::Checked);
    type(f, "Text13", "3.5");
    // The point is added only after the panel shows a per-month figure other than "-", so the row
    // gets computed figures instead of the dash shown without a result.
    QTRY_VERIFY_WITH_TIMEOUT(f.control<QLabel>("p1mv")->text() != QLatin1String("-"),
                             ResultTimeoutMs);
    f.namings.push_back({"P-2 idler", "Conveyors"});
    f.control<QAction>("add_point")->trigger();

    enterInputs(f, true); // a motor bearing at 1500 rpm
    f.namings.push_back({"M-7 motor", "Pump house"});
    f.control<QAction>("add_point")->trigger();
    // One row for each add_point trigger, in the order added: rows 0, 1 and 2 are the ones the
    // later tests load and check.
    QCOMPARE(f.model().rowCount(), 3);
}

// A plant list of `count` points, a few of each kind.
plan::PointList longList(int count)
{
    plan::PointList list;
    for (int i = 0; i < count; ++i) {
        plan::ListPoint &p = list.points.emplace_back();
        p[Column::Point] = "P-" + std::to_string(i + 1);
        p[Column::Area] = "Area " + std::to_string(i % 7);
        // Every third point, i = 2, 5, 8, ..., is a motor of series 62XX with a size from 10 to
        // 39; the others alternate between NU205 for even i and 6204 for odd i.
        if (i % 3 == 2) {
            p[Column::Mode] = "motor";
            p[Column::Series] = "62XX";
            p[Column::Size] = std::to_string(10 + i % 30);
        } else {
            p[Column::Bearing] = i % 2 ? "6204" : "NU205";
        }
        // Each hundredth point, i = 0, 100, ..., 9900, gets the speed "1 450" with a blank, which
        // the plan counts as an error: 100 such points among 10000, hence the check of at least
        // 100 errors; the rest run from 300 to 2799 rpm.
        p[Column::Speed] = i % 100 == 0 ? "1 450" : std::to_string(300 + i % 2500);
        p[Column::Hours] = std::to_string(8 + i % 17);
        p[Column::Lubricator] = i % 2 ? "LUB-A" : "LUB-B";
    }
    return list;
}

} // namespace

// Each slot builds its own fixture, so the main window, the plan window and the queued answers
// start fresh in every test.
class PlanWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void pointsAddedSavedAndReopened();
    void loadedPointShowsTheSameFigures();
    void updatePointWritesThePanelBack();
    void exportsAreQuenraPlans();
    // Rows added here make QTest run badFilesLeaveTheList once per row, each with its own content,
    // language and expected words.
    void badFilesLeaveTheList_data();
    void badFilesLeaveTheList();
    void failedSavesLeaveEverything();
    void changesAreAskedAbout();
    void longListOpensWhileTheWindowAnswers();
    void tableSortsFiltersAndComputesEdits();
    void followsTheLanguage();
    void keyboardReachesEveryAction();
};

void PlanWindowTest::pointsAddedSavedAndReopened()
{
    PlanWindowFixture f;
    showWindow(f);
    addThreePoints(f);
    // The list and its results are kept to compare against after each file is opened again.
    const plan::PointList added = f.model().list();
    const QList<QStringList> results = allResults(f);
    QCOMPARE(QString::fromStdString(added.points[1][Column::Type]), QStringLiteral("3"));
    QCOMPARE(QString::fromStdString(added.points[1][Column::Duct]), QStringLiteral("groove"));
    QCOMPARE(QString::fromStdString(added.points[1][Column::K]), QStringLiteral("3.5"));
    QCOMPARE(QString::fromStdString(added.points[1][Column::Contamination]), QStringLiteral("2"));
    QCOMPARE(QString::fromStdString(added.points[2][Column::Mode]), QStringLiteral("motor"));
    // The catalogue's bearing keeps what its line gives to the catalogue.
    QCOMPARE(QString::fromStdString(added.points[0][Column::OutsideDiameter]), QString());
    QCOMPARE(f.model().errorCount(), 0);
    QVERIFY(f.plan->hasUnsavedChanges());

    QTemporaryDir folder;
    const QString csv = folder.filePath("plant.csv");
    const QString xlsx = folder.filePath("plant.xlsx");
    // A list that has never been saved asks for a path, so one is queued and saveAsked must reach
    // exactly 1.
    f.savePaths.push_back(csv);
    QVERIFY(f.plan->saveList()); // a new list asks where
    QCOMPARE(f.saveAsked, 1);
    QVERIFY(!f.plan->hasUnsavedChanges());
    // The CSV starts with the byte order mark and then the header.
    QVERIFY(readAll(csv).startsWith("\xEF\xBB\xBFpoint,mode,bearing,"));
    QVERIFY(f.plan->saveListAs(xlsx));
    // Saving under a new name makes that file the list's path.
    QCOMPARE(f.plan->listPath(), xlsx);

    for (const QString &path : {csv, xlsx}) {
        // The list was just saved, so newList has no change to ask about; any question about
        // unsaved changes would get the fixture's default answer, Cancel.
        QVERIFY(f.plan->newList());
        QCOMPARE(f.model().rowCount(), 0);
        QVERIFY(openAndWait(f, path));
        QVERIFY2(f.problems.isEmpty(), qPrintable(f.problems.join('\n')));
        // Both formats must give back the very same points, the same written columns and the same
        // computed results, and opening must not mark the list as changed.
        QCOMPARE(f.model().list().points, added.points);
        QCOMPARE(plan::writtenColumns(f.model().list()), plan::writtenColumns(added));
        QCOMPARE(allResults(f), results);
        QVERIFY(!f.plan->hasUnsavedChanges());
    }
}

void PlanWindowTest::loadedPointShowsTheSameFigures()
{
    PlanWindowFixture f;
    showWindow(f);
    addThreePoints(f);
    // Each point after one of the other panel or another bearing, so that nothing is left over.
    for (const int row : {2, 0, 1, 2, 1, 0}) {
        QVERIFY(f.plan->loadPoint(row));
        const bool motor = f.listCell(row, Column::Mode) == QLatin1String("motor");
        QCOMPARE(f.control("Frame1", 9)->isVisible(), motor);
        QCOMPARE(windowFigures(f), rowFigures(f, row));
        // And the panel gives back the point it was given.
        plan::ListPoint again = f.model().list().points[std::size_t(row)];
        QVERIFY(f.plan->updatePoint());
        QCOMPARE(f.model().list().points[std::size_t(row)], again);
    }
}

void PlanWindowTest::updatePointWritesThePanelBack()
{
    PlanWindowFixture f;
    showWindow(f);
    addThreePoints(f);
    QVERIFY(f.plan->loadPoint(1));
    // The loaded point gets a new speed and the third temperature option, stored as "3".
    type(f, "Text5", "1200");
    f.control<QRadioButton>("Option2", 2)->setChecked(true); // temperature, third option
    // The conditions and then the general calculation are run at once, so the panel's figures
    // belong to the new inputs when updatePoint copies them and when they are compared with the
    // row.
    f.window->calculations().conditions().tick();
    f.window->calculations().general().tick();
    QVERIFY(f.plan->updatePoint());
    QCOMPARE(f.listCell(1, Column::Speed), QStringLiteral("1200"));
    QCOMPARE(f.listCell(1, Column::Temperature), QStringLiteral("3"));
    // The name and area are not on the panel, so updatePoint must keep those of the row.
    QCOMPARE(f.listCell(1, Column::Point), QStringLiteral("P-2 idler"));
    QCOMPARE(f.listCell(1, Column::Area), QStringLiteral("Conveyors"));
    QCOMPARE(rowFigures(f, 1), windowFigures(f));
    // The other points stay as they were.
    QCOMPARE(f.listCell(0, Column::Speed), QStringLiteral("3000"));
}

void PlanWindowTest::exportsAreQuenraPlans()
{
    PlanWindowFixture f;
    showWindow(f);
    QTemporaryDir folder;
    const QString list = folder.filePath("plant.csv");
    write(list, PlantList);
    QVERIFY(openAndWait(f, list));
    // A start date of 2025-03-31 is given and switched on, and the recomputation is waited for;
    // row 0 then shows its next change a year later, 2026-03-31.
    f.plan->findChild<QDateEdit *>("plan_start")->setDate(QDate(2025, 3, 31));
    f.plan->findChild<QCheckBox *>("plan_start_given")->setChecked(true);
    QVERIFY(f.waitForJob());
    QCOMPARE(f.result(0, ResultColumn::NextChange), QStringLiteral("2026-03-31"));

    // In each language every export runs as a background job that is waited for, then quenra-plan
    // is run on the same plant.csv with the same catalogue, start date and language, and its files
    // must match the window's.
    for (const Language language : {Language::English, Language::Chinese}) {
        f.plan->setLanguage(language);
        const QString lang =
            language == Language::Chinese ? QStringLiteral("zh") : QStringLiteral("en");
        const QString csv = folder.filePath("window-" + lang + ".csv");
        const QString xlsx = folder.filePath("window-" + lang + ".xlsx");
        const QString pdf = folder.filePath("window-" + lang + ".pdf");
        for (const auto &[kind, path] :
             {std::pair {pw::ExportKind::Csv, csv}, std::pair {pw::ExportKind::Workbook, xlsx},
              std::pair {pw::ExportKind::Pdf, pdf}}) {
            QVERIFY(f.plan->exportPlan(kind, path));
            QVERIFY(f.waitForJob());
        }
        QVERIFY2(f.problems.isEmpty(), qPrintable(f.problems.join('\n')));

        QProcess quenraPlan;
        quenraPlan.setWorkingDirectory(folder.path());
        const QStringList common = {
            "--catalogue", QDir::currentPath(), "--start", "2025-03-31", "--lang",
            lang,          "plant.csv"};
        for (const QString &out : {"plan-" + lang + ".csv", "plan-" + lang + ".xlsx"}) {
            quenraPlan.start(QUENRA_PLAN_EXE, QStringList {"-o", out} + common);
            QVERIFY(quenraPlan.waitForFinished(60000));
            QCOMPARE(quenraPlan.exitCode(), 1); // P-4 has an error
        }
        // The PDF run's exit code is not checked, only its text below.
        quenraPlan.start(QUENRA_PLAN_EXE, QStringList {"--pdf", "plan-" + lang + ".pdf"} + common);
        QVERIFY(quenraPlan.waitForFinished(60000));

        // The CSV exports must be identical byte for byte.
        QCOMPARE(readAll(csv), readAll(folder.filePath("plan-" + lang + ".csv")));
        // Workbooks are compared by their cells as readFirstWorksheet reads them, not by their
        // bytes.
        const auto rows = [](const QString &path) {
            const QByteArray bytes = readAll(path);
            const plan::WorksheetReading sheet =
                plan::readFirstWorksheet(std::string_view(bytes.constData(), bytes.size()));
            std::vector<std::vector<std::string>> cells;
            for (const plan::CsvRecord &record : sheet.rows)
                cells.push_back(record.fields);
            return cells;
        };
        // A workbook that cannot be read gives no rows, and two of them would compare equal, so
        // the window's export must hold rows.
        QVERIFY(!rows(xlsx).empty());
        QVERIFY(rows(xlsx) == rows(folder.filePath("plan-" + lang + ".xlsx")));
        // PDFs are compared by their text as pdftotext lays it out.
        const auto pdfText = [](const QString &path) {
            QProcess text;
            text.start("pdftotext", {"-layout", path, "-"});
            text.waitForFinished(60000);
            return text.readAllStandardOutput();
        };
        const QByteArray windowPdf = pdfText(pdf);
        // If pdftotext gave no text, both outputs would be empty and equal, so the window's text
        // must show a point's name.
        QVERIFY(windowPdf.contains("P-1 pump"));
        QCOMPARE(windowPdf, pdfText(folder.filePath("plan-" + lang + ".pdf")));
    }
}

void PlanWindowTest::badFilesLeaveTheList_data()
{
    // language is 1 for English and 2 for Chinese; told is a part of the message that the single
    // problem must contain.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("told");

    // The password case and the old-workbook case begin with the same eight bytes; what follows
    // them decides which message is expected.
    const QByteArray cfb("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    QByteArray encrypted = cfb + QByteArray(504, '\0');
    // The length is given because the string holds NUL bytes, and without it the array would end
    // at the first NUL.
    encrypted += QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
    QTest::newRow("password") << encrypted << 1 << "protected by a password";
    QTest::newRow("password, Chinese") << encrypted << 2 << "設有密碼";
    QTest::newRow("old workbook") << cfb + QByteArray(600, 'x') << 1 << "old .xls format";
    // Only the first bytes of an archive, given with their length for the same reason, so the file
    // is cut short.
    QTest::newRow("cut workbook") << QByteArray("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10) << 1
                                  << "damaged spreadsheet";
    QTest::newRow("no header") << QByteArray("A plant list\r\nspeed;hours\r\n3000;24\r\n") << 1
                               << "has no header";
    QTest::newRow("no header, Chinese")
        << QByteArray("speed,hours\r\n3000,24\r\n") << 2 << "沒有標題列";
    QTest::newRow("empty") << QByteArray() << 1 << "no line at all";
    // "<missing>" is a marker: for this row no file is written, so the path does not exist.
    QTest::newRow("missing") << QByteArray("<missing>") << 1 << "No such file";
}

void PlanWindowTest::badFilesLeaveTheList()
{
    QFETCH(QByteArray, content);
    QFETCH(int, language);
    QFETCH(QString, told);
    PlanWindowFixture f;
    QTemporaryDir folder;
    const QString good = folder.filePath("plant.csv");
    write(good, PlantList);
    QVERIFY(openAndWait(f, good));
    // A change not saved yet, which the failed opening must not lose.
    QVERIFY(f.model().setData(f.model().index(0, f.model().columnOf(Column::Speed)), "2900"));
    const plan::PointList before = f.model().list();
    const QList<QStringList> results = allResults(f);
    // The language is set after the good list is open, so the results snapshot is in English.
    f.plan->setLanguage(language == 2 ? Language::Chinese : Language::English);

    const QString bad = folder.filePath("bad.xlsx");
    if (content != "<missing>")
        write(bad, content);
    // True here means only that the opening job ran to its end; the failure shows as exactly one
    // problem that names the file.
    QVERIFY(openAndWait(f, bad));
    QCOMPARE(f.problems.size(), 1);
    QVERIFY2(f.problems[0].contains(told), qPrintable(f.problems[0]));
    QVERIFY(f.problems[0].contains("bad.xlsx"));
    QVERIFY(f.model().list() == before);
    // Results are compared only in English, because in Chinese their texts change language and
    // would differ from the English snapshot.
    if (language == 1)
        QCOMPARE(allResults(f), results);
    // The list keeps the path it had, and its unsaved change still counts.
    QCOMPARE(f.plan->listPath(), QFileInfo(good).absoluteFilePath());
    QVERIFY(f.plan->hasUnsavedChanges());
}

void PlanWindowTest::failedSavesLeaveEverything()
{
    PlanWindowFixture f;
    QTemporaryDir folder;
    const QString saved = folder.filePath("plant.csv");
    write(saved, PlantList);
    QVERIFY(openAndWait(f, saved));
    QVERIFY(f.model().setData(f.model().index(0, f.model().columnOf(Column::Speed)), "2900"));
    // Hidden files are listed as well, so a temporary file left behind by a failed save would show
    // up below.
    const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);

    // A disk that fills up halfway: the file keeps its old contents.
    {
        // With the file size limit at 64 bytes a longer write fails; SIGXFSZ is ignored meanwhile
        // because by default it would end the whole test process, and the old limit and handler
        // are restored before anything is checked.
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        // The hard limit is kept as it was, so the old soft limit can be set back afterwards.
        const rlimit small {64, limit.rlim_max};
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        const bool saved64 = f.plan->saveList();
        const bool workbook64 = f.plan->saveListAs(folder.filePath("plant.xlsx"));
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previous);
        QVERIFY(!saved64);
        QVERIFY(!workbook64);
    }
    // One problem for each failed save, the CSV first.
    QCOMPARE(f.problems.size(), 2);
    QVERIFY2(f.problems[0].contains("Cannot write"), qPrintable(f.problems[0]));
    // PlantList is longer than 64 bytes, so an exact match shows the old file stayed whole rather
    // than cut at the limit.
    QCOMPARE(readAll(saved), PlantList);
    QVERIFY(!QFile::exists(folder.filePath("plant.xlsx")));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    QVERIFY(f.plan->hasUnsavedChanges());
    QCOMPARE(f.plan->listPath(), QFileInfo(saved).absoluteFilePath());

    // A file changed by another program since: replaced only when the user says so.
    write(saved, PlantList + "P-6,,general,6204,,,,,,,,100,24,1,1,1,1,1,,LUB-A,\r\n");
    f.confirmAnswer = false;
    QVERIFY(!f.plan->saveList());
    QVERIFY(readAll(saved).contains("P-6"));
    QVERIFY(f.questions.last().contains("changed by another program"));

    // A file gone since it was opened: the user chooses where the list goes now.
    const QString moved = folder.filePath("elsewhere/plant.csv");
    QVERIFY(QFile::remove(saved));
    f.problems.clear();
    f.savePaths.push_back(folder.filePath("no-such-folder/plant.csv"));
    QVERIFY(!f.plan->saveList());
    // Two problems: the first tells that the file is no longer there, the second names the folder
    // the save could not write to.
    QCOMPARE(f.problems.size(), 2);
    QVERIFY2(f.problems[0].contains("no longer there"), qPrintable(f.problems[0]));
    QVERIFY(f.problems[1].contains("no-such-folder"));
    QVERIFY(f.plan->hasUnsavedChanges());
    QVERIFY(QDir(folder.path()).mkdir("elsewhere"));
    f.savePaths.push_back(moved);
    QVERIFY(f.plan->saveList());
    // The new file holds the edited speed of 2900.
    QVERIFY(readAll(moved).contains("2900"));
    QVERIFY(!f.plan->hasUnsavedChanges());

    // An export over a folder of that name writes nothing.
    QVERIFY(QDir(folder.path()).mkdir("plan.xlsx"));
    f.problems.clear();
    QVERIFY(f.plan->exportPlan(pw::ExportKind::Workbook, folder.filePath("plan.xlsx")));
    QVERIFY(f.waitForJob());
    QCOMPARE(f.problems.size(), 1);
    QVERIFY(QFileInfo(folder.filePath("plan.xlsx")).isDir());
}

void PlanWindowTest::changesAreAskedAbout()
{
    PlanWindowFixture f;
    showWindow(f);
    QTemporaryDir folder;
    const QString first = folder.filePath("first.csv");
    const QString second = folder.filePath("second.csv");
    write(first, PlantList);
    // The second file keeps only the header and the P-1 line, so opening it gives one point.
    write(second, PlantList.left(PlantList.indexOf("P-2")));
    f.plan->show();
    QVERIFY(openAndWait(f, first));
    QVERIFY(f.model().setData(f.model().index(1, f.model().columnOf(Column::Hours)), "12"));

    // Opening over the change: cancelled, then set aside.
    f.openPaths = {second, second};
    f.unsavedAnswers = {pw::UnsavedAnswer::Cancel, pw::UnsavedAnswer::Discard};
    f.plan->findChild<QAction *>("plan_open")->trigger();
    // Cancelled, nothing is opened: no job runs, the five rows stay, and the one question names
    // the list with the change.
    QVERIFY(!f.plan->isBusy());
    QCOMPARE(f.model().rowCount(), 5);
    QCOMPARE(f.questions.size(), 1);
    QVERIFY(f.questions[0].contains("first.csv"));
    // This time the change is set aside, and second.csv opens with its one row.
    f.plan->findChild<QAction *>("plan_open")->trigger();
    QVERIFY(f.waitForJob());
    QCOMPARE(f.model().rowCount(), 1);

    // Closing the main window with a change in the plan: the user may keep both open.
    QVERIFY(f.model().setData(f.model().index(0, f.model().columnOf(Column::Hours)), "12"));
    // Closing the main window asks about the plan's change, and Cancel keeps both windows open and
    // the change unsaved.
    f.unsavedAnswers = {pw::UnsavedAnswer::Cancel};
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
    QVERIFY(f.plan->isVisible());
    QVERIFY(f.plan->hasUnsavedChanges());
    // Saving answers it: the list is written, and the plan closes.
    f.unsavedAnswers = {pw::UnsavedAnswer::Save};
    QVERIFY(f.plan->close());
    QVERIFY(readAll(second).contains(",12,"));
    QVERIFY(!f.plan->isVisible());
    QCOMPARE(f.model().rowCount(), 0); // closed, the window starts a new list
}

void PlanWindowTest::longListOpensWhileTheWindowAnswers()
{
    PlanWindowFixture f;
    f.plan->show();
    QTemporaryDir folder;
    // The same 10000 points are written as an English CSV and a Chinese workbook, so both header
    // languages are read.
    const plan::PointList list = longList(10000);
    std::ostringstream csv;
    plan::writeListCsv(csv, list, Language::English);
    write(folder.filePath("long.csv"), QByteArray::fromStdString(csv.str()));
    std::string error;
    QVERIFY(plan::writeListXlsx(folder.filePath("long.xlsx").toStdString(), list, Language::Chinese,
                                error));
    // quenra-plan counts the errors of the same list.
    QProcess quenraPlan;
    quenraPlan.start(QUENRA_PLAN_EXE,
                     {"--catalogue", QDir::currentPath(), "-o", folder.filePath("plan.csv"),
                      folder.filePath("long.csv")});
    QVERIFY(quenraPlan.waitForFinished(120000));
    const QString summary = QString::fromUtf8(quenraPlan.readAllStandardError());
    // From a summary such as "10000 points, N with errors" this keeps the text before " with
    // error" and then its last blank-separated word, N.
    const QString counted = summary.section(QStringLiteral(" with error"), 0, 0).section(' ', -1);
    QVERIFY2(summary.contains("10000 points, "), qPrintable(summary));

    for (const char *name : {"long.csv", "long.xlsx"}) {
        // Ticks of the window's event loop while the list opens, and the progress shown.
        int ticksWhileBusy = 0;
        bool progressShown = false;
        // A timer every 10 ms counts the ticks that find the window busy and notes whether the
        // progress bar was visible; at least two ticks show the event loop kept running while the
        // list opened.
        QTimer ticker;
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            if (f.plan->isBusy()) {
                ++ticksWhileBusy;
                progressShown = progressShown
                    || f.plan->findChild<QProgressBar *>("plan_progress")->isVisible();
            }
        });
        ticker.start();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(f.plan->openList(folder.filePath(name)));
        // openList returns while the job is still running; the points are read and computed in the
        // background.
        QVERIFY(f.plan->isBusy());
        QVERIFY(f.waitForJob());
        qInfo("%s: 10000 points opened and computed in %lld ms", qPrintable(name), clock.elapsed());
        QCOMPARE(f.model().rowCount(), 10000);
        // The window counts the same errors as quenra-plan for the same list.
        QCOMPARE(QString::number(f.model().errorCount()), counted);
        QVERIFY(f.model().errorCount() >= 100); // the speeds with a blank at least
        QVERIFY(progressShown);
        QVERIFY2(ticksWhileBusy >= 2, qPrintable(QString::number(ticksWhileBusy)));
    }
    // The counts line begins with the same count that quenra-plan gave.
    QVERIFY(
        f.plan->findChild<QLabel *>("plan_counts")->text().startsWith("10000 points, " + counted));

    // An opening can be cancelled: the list stays as it was.
    const plan::PointList before = f.model().list();
    // Escape is pressed and cancelJob is called as well; whichever ends the job, no problem may be
    // told and the model must keep the list it had.
    QVERIFY(f.plan->openList(folder.filePath("long.csv")));
    QTest::keyClick(f.plan, Qt::Key_Escape);
    f.plan->cancelJob();
    QVERIFY(f.waitForJob());
    QVERIFY(f.problems.isEmpty());
    QVERIFY(f.model().list() == before);
}

void PlanWindowTest::tableSortsFiltersAndComputesEdits()
{
    PlanWindowFixture f;
    QTemporaryDir folder;
    write(folder.filePath("plant.csv"), PlantList);
    QVERIFY(openAndWait(f, folder.filePath("plant.csv")));
    auto *counts = f.plan->findChild<QLabel *>("plan_counts");
    QCOMPARE(counts->text(), QStringLiteral("5 points, 1 with an error, 3 with warnings"));
    QCOMPARE(f.result(3, ResultColumn::Status),
             QStringLiteral("line 5: not a number in column speed: \"1 450\""));

    pw::PlanFilter &filter = f.plan->filter();
    auto *areas = f.plan->findChild<QComboBox *>("area_filter");
    auto *statuses = f.plan->findChild<QComboBox *>("status_filter");
    QCOMPARE(areas->count(), 4); // all, Pump house, Motors, (no area)
    areas->setCurrentIndex(areas->findText("Motors"));
    // Motors has P-3 and P-4; only P-5 has no area.
    QCOMPARE(filter.rowCount(), 2);
    QVERIFY(counts->text().endsWith("2 shown"));
    areas->setCurrentIndex(areas->findText("(no area)"));
    QCOMPARE(filter.rowCount(), 1);
    areas->setCurrentIndex(0);
    statuses->setCurrentIndex(statuses->findText("Warnings"));
    // P-1, P-2 and P-5 have warnings and P-4 has the only error.
    QCOMPARE(filter.rowCount(), 3);
    statuses->setCurrentIndex(statuses->findText("Errors"));
    QCOMPARE(filter.rowCount(), 1);
    statuses->setCurrentIndex(0);

    // Sorted by speed as numbers (300 before 800 before 1500), the unreadable one after them.
    QTableView *table = f.plan->table();
    table->sortByColumn(f.model().columnOf(Column::Speed), Qt::AscendingOrder);
    QStringList order;
    for (int row = 0; row < filter.rowCount(); ++row)
        order.append(filter.index(row, f.model().columnOf(Column::Point)).data().toString());
    // P-1's 3000 comes after the 1500 of P-3, and the unreadable "1 450" of P-4 comes last.
    QCOMPARE(order, QStringList({"P-2 fan", "P-5 idler", "P-3 motor", "P-1 pump", "P-4 bad"}));
    // Lines follow their points.
    QCOMPARE(filter.headerData(0, Qt::Vertical).toInt(), 3);

    // An edited cell is computed at once: the error is gone and the counts follow.
    const QModelIndex speed =
        filter.mapFromSource(f.model().index(3, f.model().columnOf(Column::Speed)));
    QVERIFY(filter.setData(speed, "1450"));
    // The edit is computed at once, without a background job; P-4 now shows a warning instead of
    // an error, so warnings rise from 3 to 4.
    QVERIFY(!f.plan->isBusy());
    QCOMPARE(f.result(3, ResultColumn::Volume), QStringLiteral("3.29"));
    QCOMPARE(counts->text(), QStringLiteral("5 points, 0 with errors, 4 with warnings"));
    QVERIFY(f.plan->hasUnsavedChanges());
    // A cell in a column the list did not have: every point is computed again for it.
    QVERIFY(
        f.model().setData(f.model().index(0, f.model().columnOf(Column::Fitted)), "2025-01-15"));
    QVERIFY(f.waitForJob());
    // A fitting date of 2025-01-15 gives the next change a year on, 2026-01-15.
    QCOMPARE(f.result(0, ResultColumn::NextChange), QStringLiteral("2026-01-15"));
    // The column now exists, so this edit is computed at once without a job; the date written as
    // 15.1.2025 is read as the same day.
    QVERIFY(f.model().setData(f.model().index(1, f.model().columnOf(Column::Fitted)), "15.1.2025"));
    QCOMPARE(f.result(1, ResultColumn::NextChange), QStringLiteral("2026-01-15"));

    // Rows 0 and 1 are P-1 and P-2, so P-4 becomes row 1 and now warns of over-supply; P-4 and P-5
    // are the two warnings left.
    f.plan->deletePoints({0, 1});
    QCOMPARE(f.model().rowCount(), 3);
    QCOMPARE(f.result(1, ResultColumn::Status).left(7), QStringLiteral("over-su"));
    QCOMPARE(counts->text(), QStringLiteral("3 points, 0 with errors, 2 with warnings"));
    // Both deleted points were the only ones in Pump house, so that area leaves the filter.
    QCOMPARE(f.plan->findChild<QComboBox *>("area_filter")->count(), 3); // Pump house is gone
}

void PlanWindowTest::followsTheLanguage()
{
    PlanWindowFixture f;
    showWindow(f);
    QTemporaryDir folder;
    write(folder.filePath("plant.csv"), PlantList);
    QVERIFY(openAndWait(f, folder.filePath("plant.csv")));
    // The window is sized and exposed, and painting gets a short wait, before each screenshot is
    // saved.
    f.plan->resize(1400, 520);
    f.plan->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.plan));
    QTest::qWait(50);
    saveScreenshot(f.plan, "plan-en");
    QCOMPARE(f.plan->table()->accessibleName(), QStringLiteral("Lube points"));
    QCOMPARE(f.plan->findChild<QComboBox *>("area_filter")->accessibleName(),
             QStringLiteral("Area"));

    // The language is switched in the main window, and the plan window follows it.
    click(f.control("lang2"));
    QVERIFY(f.plan->windowTitle().contains(QStringLiteral("廠區潤滑計畫")));
    QCOMPARE(f.plan->table()->accessibleName(), QStringLiteral("潤滑測點"));
    QCOMPARE(f.plan->findChild<QComboBox *>("area_filter")->accessibleName(),
             QStringLiteral("區域"));
    QCOMPARE(f.plan->findChild<QComboBox *>("status_filter")->accessibleName(),
             QStringLiteral("狀態"));
    QCOMPARE(f.model().headerData(f.model().columnOf(Column::Speed), Qt::Horizontal).toString(),
             QStringLiteral("轉速 (rpm)"));
    QCOMPARE(f.result(2, ResultColumn::Status), QStringLiteral("正常"));
    // A working condition's number is told by the option it chooses.
    const QModelIndex contamination = f.model().index(4, f.model().columnOf(Column::Contamination));
    QCOMPARE(contamination.data(Qt::ToolTipRole).toString(),
             QStringLiteral("2 – 重度非研磨性粉塵"));
    QVERIFY(f.result(3, ResultColumn::Status).startsWith(QStringLiteral("第 5 行")));
    QCOMPARE(f.plan->findChild<QLabel *>("plan_counts")->text(),
             QStringLiteral("共 5 個測點，1 個有錯誤，3 個有警告"));
    QCOMPARE(f.plan->findChild<QMenu *>("plan_file_menu")->title(), QStringLiteral("檔案(&F)"));
    QCOMPARE(f.control<QWidget>("plan_button")->toolTip(), QStringLiteral("廠區潤滑計畫"));
    QCOMPARE(f.control<QWidget>("plan_button")->accessibleName(), QStringLiteral("廠區潤滑計畫"));
    QTest::qWait(50); // the layouts take the new captions
    saveScreenshot(f.plan, "plan-zh");
    // Switching back must give the English texts again, the same index included.
    click(f.control("lang1"));
    QCOMPARE(f.result(2, ResultColumn::Status), QStringLiteral("ok"));
    QCOMPARE(contamination.data(Qt::ToolTipRole).toString(),
             QStringLiteral("2 – Heavy, non-abrasive dust"));
    QCOMPARE(f.control<QWidget>("plan_button")->accessibleName(), QStringLiteral("Plant plan"));
}

void PlanWindowTest::keyboardReachesEveryAction()
{
    PlanWindowFixture f;
    showWindow(f);
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // Ctrl+L in the main window shows the plan window.
    QTest::keyClick(f.window.get(), Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(f.plan->isVisible());

    // Ctrl+D in the main window adds its point; the plan window comes forward to name it.
    enterInputs(f, false);
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // The naming is queued before Ctrl+D, with an empty area.
    f.namings.push_back({"P-9", ""});
    QTest::keyClick(f.window.get(), Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE(f.model().rowCount(), 1);
    QCOMPARE(f.listCell(0, Column::Bearing), QStringLiteral("6204"));

    // Every action of the plan window is in a menu, with a key of its own or a menu mark.
    QStringList missing;
    // Every menu title and every action without a shortcut must carry an &, so that each can be
    // reached from the keyboard.
    for (QMenu *menu : f.plan->menuBar()->findChildren<QMenu *>()) {
        QVERIFY(menu->title().contains('&'));
        for (QAction *action : menu->actions())
            if (!action->isSeparator() && action->shortcut().isEmpty()
                && !action->text().contains('&'))
                missing.append(action->objectName());
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    // These actions need a shortcut of their own, not only a menu mark.
    for (const char *name : {"plan_add_point", "plan_load_point", "plan_update_point", "plan_open",
                             "plan_save", "plan_export_pdf", "plan_cancel_job"})
        QVERIFY2(!f.plan->findChild<QAction *>(name)->shortcut().isEmpty(), name);
    // The filters are reached from their labels.
    for (QLabel *label : f.plan->findChildren<QLabel *>())
        if (label->buddy())
            QVERIFY2(label->text().contains('&'), qPrintable(label->text()));
}

// QTEST_MAIN runs the slots in order, and the moc file is included because the Q_OBJECT class is
// declared in this file.
QTEST_MAIN(PlanWindowTest)
#include "test_plan_window.moc"
