// quenra-plan as a user runs it: the options, what goes to standard output and standard error,
// the files it writes and the exit status (0 all computed, 1 some points with errors, 2 the
// list or a catalogue unreadable, or a wrong command line).

#include "plan_catalogue_fixture.h"
#include "plan_cli_runner.h"
#include "quenra/version.h"

#include "calculation/number_rules.h"
#include "plan/csv_reader.h"
#include "plan/list_xlsx.h"
#include "plan/xlsx_reader.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>

namespace {

using quenra::plan::test::readAll;
using quenra::plan::test::Run;
using quenra::plan::test::runPlan;
using quenra::plan::test::write;

// quenra-plan starts its CSV output with these three bytes. Tests either compare against them or
// drop them with mid(3) before splitting lines.
const QByteArray ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

// Each slot starts quenra-plan as a separate process and judges it only by its exit status, its
// two output streams and the files it leaves behind. One catalogue fixture and one work folder
// serve all slots.
class TestPlanCli : public QObject
{
    Q_OBJECT

private slots:
    void helpAndVersion();
    void wrongCommandLines_data();
    void wrongCommandLines();
    void unreadableCatalogues_data();
    void unreadableCatalogues();
    void unreadableLists_data();
    void unreadableLists();
    void allComputedToStandardOutput();
    void errorsStillWritten();
    void unknownColumnsListedOnce();
    void chineseHeaders();
    void plannersList();
    void samplePlan();
    void workbooksInAndOut();
    void failedWritesLeaveTheFiles();

private:
    // The first call writes points1.csv, the next points2.csv, and so on. The counter keeps one
    // slot from overwriting a list an earlier slot wrote.
    QString pointsFile(const QByteArray &content)
    {
        const QString path = m_work.filePath(QStringLiteral("points%1.csv").arg(++m_files));
        write(path, content);
        return path;
    }

    quenra::plan::test::PlanCatalogueFixture m_catalogues;
    // Holds the point lists and output files of every slot. QTemporaryDir removes it when the test
    // object is destroyed.
    QTemporaryDir m_work;
    int m_files = 0;
};

void TestPlanCli::helpAndVersion()
{
    const Run help = runPlan({"--help"});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.startsWith("Usage: quenra-plan [OPTION]... POINTS.csv\n"));
    for (const char *option :
         {"--catalogue", "--lang", "--start", "--output", "--pdf", "--title", "--sort"})
        QVERIFY2(help.out.contains(option), option);
    // The names each column is found by, from the one table the reader uses.
    const QString text = QString::fromUtf8(help.out);
    // Pins the layout: a newline, two spaces, the column name, then blanks before the names it is
    // also found by.
    QVERIFY(text.contains(QRegularExpression("\n  hours +hours/day, hours per day,")));
    QVERIFY(text.contains("每日運轉時數"));
    QVERIFY(text.contains(QRegularExpression("\n  area +route, 區域")));

    const Run version = runPlan({"--version"});
    QCOMPARE(version.exitCode, 0);
    // Compared byte for byte: the program name, the product name in parentheses, quenra::Version
    // and one newline.
    QCOMPARE(version.out, QByteArray("quenra-plan (quenra Calculation) ") + quenra::Version + "\n");
}

void TestPlanCli::wrongCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no list") << QStringList {} << "no point list given";
    QTest::newRow("two lists") << QStringList {"a.csv", "b.csv"} << "one point list at a time";
    QTest::newRow("unknown option")
        << QStringList {"--colour", "a.csv"} << "unknown option '--colour'";
    QTest::newRow("language") << QStringList {"--lang=de", "a.csv"} << "--lang must be en or zh";
    // 2025-02-30 has the right shape but names no real day, so the option must be checked as a
    // calendar date and not only as a pattern.
    QTest::newRow("start date") << QStringList {"--start", "2025-02-30", "a.csv"}
                                << "--start must be a date written YYYY-MM-DD";
    // With -o placed last there is nothing after it, so the missing value is caught even though a
    // list was already named.
    QTest::newRow("value missing") << QStringList {"a.csv", "-o"} << "option '-o' needs a value";
    // A lone "-" is refused, not read as standard input.
    QTest::newRow("standard input") << QStringList {"-"} << "the point list must be a file";
    QTest::newRow("order") << QStringList {"--sort=area", "a.csv"}
                           << "--sort must be list or next, not 'area'";
}

void TestPlanCli::wrongCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // a.csv and b.csv are never created, so these cases pass only when the command line itself is
    // judged wrong.
    const Run run = runPlan(arguments);
    // Exit status 2 covers both a wrong command line and an unreadable input. The message and the
    // --help hint tell them apart.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("quenra-plan: " + message), qPrintable(run.err));
    QVERIFY(run.err.contains("Try 'quenra-plan --help'"));
    QVERIFY(run.out.isEmpty());
}

void TestPlanCli::unreadableCatalogues_data()
{
    QTest::addColumn<bool>("lubricators");
    QTest::addColumn<QString>("message");
    QTest::newRow("no lubricator catalogue") << false << "Lubricator.db not exist!";
    QTest::newRow("no bearing catalogue") << true << "Bearingspec.db not exist!";
}

void TestPlanCli::unreadableCatalogues()
{
    QFETCH(bool, lubricators);
    QFETCH(QString, message);
    // A fresh folder per case. With lubricators false it holds neither catalogue and the
    // lubricator file is reported. With true, only the bearing catalogue is missing.
    QTemporaryDir folder;
    if (lubricators)
        write(folder.filePath("Lubricator.db"), quenra::plan::test::PlanLubricators);
    const QString points = pointsFile("point,bearing,speed\nP,6204,1450\n");
    // The catalogues are read from the current folder unless --catalogue names another.
    for (const QStringList &arguments :
         {QStringList {points}, QStringList {"--catalogue", folder.path(), points}}) {
        // The working directory is the same folder. The first argument list relies on the
        // current-folder default, the second names the folder explicitly, and both must fail
        // alike.
        const Run run = runPlan(arguments, folder.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // Nothing may reach standard output once a catalogue cannot be read.
        QVERIFY(run.out.isEmpty());
    }
}

void TestPlanCli::unreadableLists_data()
{
    QTest::addColumn<QByteArray>("content"); // "<none>": no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << QByteArray("<none>") << "cannot read";
    QTest::newRow("no point column")
        << QByteArray("name,speed\nP,1450\n") << "the header (line 1) has no column named point";
    QTest::newRow("nothing but notes")
        << QByteArray("# nothing yet\n") << "the list holds no header line";
    // Shared prefix of the next two rows. They differ only in what follows it, so the reader must
    // look past these first bytes to tell the two messages apart.
    const QByteArray compound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // The explicit size 32 keeps the embedded zero bytes, where a plain C string would end.
    QTest::newRow("encrypted workbook") << compound + QByteArray(600, '\0')
            + QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32)
                                        << "is protected by a password";
    QTest::newRow("old workbook") << compound + QByteArray(600, 'x') << "old .xls format";
    // The explicit size keeps the bytes after the zero byte inside the literal.
    QTest::newRow("damaged workbook")
        << QByteArray("PK\x03\x04\x14\x00 and then nothing", 24) << "is a damaged spreadsheet file";
}

void TestPlanCli::unreadableLists()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString points =
        content == "<none>" ? m_work.filePath("absent.csv") : pointsFile(content);
    // An output path is given so the test can check that nothing appears there. An unreadable list
    // must not leave even an empty table.
    const QString output = m_work.filePath("unwritten.csv");
    const Run run = runPlan(
        {"--catalogue", QString::fromStdString(m_catalogues.folder()), "-o", output, points});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(!QFile::exists(output));
}

void TestPlanCli::allComputedToStandardOutput()
{
    // The list uses semicolons, CRLF line ends and a quoted field holding a semicolon. The output
    // still uses commas, and that field comes out unquoted since it holds no comma.
    const QString points = pointsFile("point;bearing;speed;lubricator\r\n"
                                      "泵 A;6204;1450;LUB-A\r\n"
                                      "\"B; east\";6204;1450;LUB-B\r\n");
    const Run run = runPlan({"--catalogue", QString::fromStdString(m_catalogues.folder()),
                             "--start=2025-01-31", points});
    // Warnings alone leave the exit status 0; standard error counts them.
    QCOMPARE(run.exitCode, 0);
    // Both points are over-supplied, so both count as warnings. With no -o the table goes to
    // standard output and only this summary goes to standard error.
    QCOMPARE(run.err,
             "quenra-plan: 2 points, 0 with errors, 2 with warnings; the status column says why\n");
    QVERIFY(run.out.startsWith(ByteOrderMark + "point,mode,bearing,type,D,d,B,duct,K,volume_ml,"));
    // Splitting on "\n" leaves an empty piece after the last line end, so three lines give four
    // pieces. Each real line keeps its "\r".
    const QList<QByteArray> lines = run.out.mid(3).split('\n');
    QCOMPARE(lines.size(), 4); // header, two points, nothing after the last line end
    for (int i = 0; i < 3; ++i)
        QVERIFY(lines[i].endsWith('\r'));
    // Mode "general" is filled in although the list has no mode column. The next change,
    // 2026-01-31, is twelve months after --start 2025-01-31.
    QCOMPARE(QString::fromUtf8(lines[1]),
             QString("泵 A,general,6204,1,47,20,14,side,10,3.29,20815,LUB-A,120,12,0.33,10.0,0.00,"
                     "+8687,2026-01-31,over-supply ×87.9\r"));
    QVERIFY(lines[2].startsWith("B; east,general,6204,"));
}

void TestPlanCli::errorsStillWritten()
{
    // The quoted "1,450" is one field, and its comma makes it not a number. Only P-2 fails; its
    // neighbours are still computed.
    const QString points = pointsFile("point,bearing,speed,lubricator\n"
                                      "P-1,6204,1450,LUB-A\n"
                                      "P-2,6204,\"1,450\",LUB-A\n"
                                      "P-3,6204,1450,LUB-A\n");
    const QString output = m_work.filePath("with-errors.csv");
    const Run run = runPlan(
        {"--catalogue", QString::fromStdString(m_catalogues.folder()), "-o", output, points});
    // One row with an error gives status 1, yet the file is still written in full and standard
    // output stays empty.
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains("3 points, 1 with an error, 2 with warnings"), qPrintable(run.err));
    const QList<QByteArray> lines = readAll(output).split('\n');
    // Header, three points and the empty piece after the final line end make five.
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[1].startsWith("P-1,") && lines[1].endsWith(",over-supply ×87.9\r"));
    // The status holds quotes, so the cell is quoted and its inner quotes are doubled.
    QVERIFY(lines[2].startsWith("P-2,")
            && lines[2].endsWith("\"line 3: not a number in column speed: \"\"1,450\"\"\"\r"));
    QVERIFY(lines[3].startsWith("P-3,") && lines[3].endsWith(",over-supply ×87.9\r"));
}

void TestPlanCli::unknownColumnsListedOnce()
{
    const QString points = pointsFile("point,colour,mode,bearing,speed,lubricator,Notes\n"
                                      "P-1,red,motor,6210,1800,LUB-A,x\n"
                                      "P-2,blue,motor,6210,1800,LUB-A,y\n");
    const Run run = runPlan({"--catalogue", QString::fromStdString(m_catalogues.folder()), points});
    QCOMPARE(run.exitCode, 0);
    // Unknown columns are named once per run, not once per row.
    QCOMPARE(run.err.count("ignoring unknown columns: colour, Notes"), 1);
    // Both points come out "ok" with no warning, so this single line is all standard error holds:
    // no summary is printed.
    QCOMPARE(run.err.count('\n'), 1);
}

// In Chinese: the headers, the statuses and the summary on the terminal; the lubricator "其他",
// as a Chinese window shows "Other", takes the capacity the row gives.
void TestPlanCli::chineseHeaders()
{
    const QString points = pointsFile("point,mode,bearing,speed,lubricator,capacity\n"
                                      "P-1,,6204,,LUB-A,\n"
                                      "P-2,motor,6210,1800,LUB-A,\n"
                                      "P-3,motor,6210,1800,其他,125\n");
    const Run run = runPlan(
        {"--lang", "zh", "--catalogue", QString::fromStdString(m_catalogues.folder()), points});
    // P-1's empty speed makes it an error, hence status 1.
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = QString::fromUtf8(run.out.mid(3)).split("\r\n");
    QVERIFY(lines[0].startsWith("測點,模式,軸承,型式,D,d,B,注油方式,K,"));
    QVERIFY(lines[0].endsWith(",下次更換,狀態"));
    QVERIFY(lines[1].endsWith(",第 2 行：操作轉速：須為 1 至 99 998 rpm"));
    QVERIFY2(lines[2].startsWith("P-2,") && lines[2].endsWith(",正常"), qPrintable(lines[2]));
    // "其他" is written back as "Other", with the row's own capacity of 125.
    QVERIFY2(lines[3].contains(",Other,125,") && lines[3].endsWith(",正常"), qPrintable(lines[3]));
    // No warning count appears, as neither P-2 nor P-3 has one.
    QCOMPARE(run.err, QString("quenra-plan: 共 3 個測點，1 個有錯誤；原因請見狀態欄\n"));
}

void TestPlanCli::samplePlan()
{
    // The sample plan of the repository against the sample catalogues: every point but one
    // computed, the one with an error still written.
    const QString csv = m_work.filePath("sample.csv");
    // QUENRA_TEST_DATA_DIR is a string literal, so the sample list's path is formed by literal
    // concatenation.
    const Run run = runPlan(
        {"--catalogue", QUENRA_TEST_DATA_DIR, "-o", csv, QUENRA_TEST_DATA_DIR "/plan-example.csv"});
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = QString::fromUtf8(readAll(csv).mid(3)).split("\r\n");
    // After mid(3), twelve points, the header and the empty piece after the last CRLF give 14.
    QCOMPARE(lines.size(), 14); // header, twelve points, nothing after the last line end
    QVERIFY(lines[0].startsWith("point,area,mode,")
            && lines[0].endsWith(",fitted,next_change,status"));
    int general = 0;
    int motor = 0;
    int chinese = 0;
    QStringList problems;
    for (const QString &line : lines.mid(1, 12)) {
        general += line.contains(",general,");
        motor += line.contains(",motor,");
        // Counts lines holding a CJK ideograph. The check below asks for some such lines, but not
        // all.
        chinese += line.contains(QRegularExpression("[\\x{4e00}-\\x{9fff}]"));
        // An error status starts with "line N: ", after an opening quote when the cell is quoted.
        // Warnings do not, so only error rows are collected.
        if (line.contains(QRegularExpression(",\"?line \\d+: ")))
            problems << line;
    }
    QVERIFY(general > 0 && motor > 0 && chinese > 0 && chinese < 12);
    QCOMPARE(problems.size(), 1);
}

void TestPlanCli::plannersList()
{
    // A list as a planner keeps it: title lines above the header, headers with units and in
    // Chinese, lubricators typed loosely, a fitted date per point in three forms, areas, and
    // columns of notes. Every point is computed; the 6204 running 8 h a day is over-supplied.
    const QString csv = m_work.filePath("planner.csv");
    // --start gives points without a fitted date a fixed base: FAN-04 below, with an empty fitted
    // cell, gets 2026-03-31 from it.
    const Run run = runPlan({"--catalogue", QUENRA_TEST_DATA_DIR, "--start", "2025-03-31", "-o",
                             csv, QUENRA_TEST_FIXTURES_DIR "/planner-list.csv"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains("ignoring unknown columns: Notes, Checked by"), qPrintable(run.err));
    // Title lines above the header are skipped and reported, not read as points.
    QVERIFY(run.err.contains("the header is line 4; the lines above it are skipped"));
    const QStringList lines = QString::fromUtf8(readAll(csv).mid(3)).split("\r\n");
    // Header, six points and the empty tail make eight. Elements 1 to 6 are the points.
    QCOMPARE(lines.size(), 8);
    QMap<QString, QString> byPoint;
    for (const QString &line : lines.mid(1, 6)) {
        QVERIFY2(!line.contains(QRegularExpression(",\"?line \\d+: ")), qPrintable(line));
        // Keyed by the text before the first comma, so each check below finds its row whatever the
        // row order is.
        byPoint[line.section(',', 0, 0)] = line;
    }
    // The area after the point; the fitted date, read, before the next change it gives.
    QVERIFY(byPoint["P-101 主泵 驅動端"].startsWith(
        "P-101 主泵 驅動端,泵房 Pump house,general,6310,1,110,50,27,side,"));
    QVERIFY(byPoint["P-101 主泵 驅動端"].contains(
        ",QL-120,120,12,0.33,10.0,0.03,+965,2025-03-31,2026-03-31,"
        "\"over-supply ×10.7; lubricator \"\"QL120\"\" found as \"\"QL-120\"\"\""));
    QVERIFY(byPoint["P-102 主泵 非驅動端"].contains(",2025-03-15,2026-03-15,"));
    QVERIFY(byPoint["FAN-03 冷卻風扇"].contains(",QL-250,250,12,"));
    QVERIFY(byPoint["FAN-03 冷卻風扇"].contains(",2025-01-31,2026-01-31,"));
    QVERIFY(byPoint["FAN-04 排氣風扇"].endsWith(",,2026-03-31,over-supply ×263.6"));
    QVERIFY(byPoint["CV-7 conveyor idler"].contains(",2025-03-01,2026-03-01,"));
}

// A list kept as a workbook gives the plan its CSV gives; the plan written as a workbook has the
// CSV's cells.
void TestPlanCli::workbooksInAndOut()
{
    using namespace quenra::plan;
    PointList list;
    const std::vector<std::array<std::string, 4>> points = {
        {"P-1", "6204", "3000", "LUB-A"},
        {"P-2", "6204", "1 450", "LUB-A"},
        {"M-1", "6216", "1500", "LUB-C"},
    };
    for (const auto &cells : points) {
        ListPoint &point = list.points.emplace_back();
        point[Column::Point] = cells[0];
        point[Column::Bearing] = cells[1];
        point[Column::Speed] = cells[2];
        point[Column::Lubricator] = cells[3];
        point[Column::Mode] = cells[1] == "6216" ? "motor" : "general";
    }
    const QString csvList = m_work.filePath("list.csv");
    const QString xlsxList = m_work.filePath("list.xlsx");
    std::ostringstream csv;
    // Both files come from the same PointList in Chinese, so the two runs differ only in the kind
    // of file.
    writeListCsv(csv, list, quenra::Language::Chinese);
    write(csvList, QByteArray::fromStdString(csv.str()));
    std::string error;
    QVERIFY(writeListXlsx(xlsxList.toStdString(), list, quenra::Language::Chinese, error));

    const QString catalogue = QString::fromStdString(m_catalogues.folder());
    const Run fromCsv = runPlan({"--catalogue", catalogue, csvList});
    const Run fromXlsx = runPlan({"--catalogue", catalogue, xlsxList});
    QCOMPARE(fromCsv.exitCode, 1);
    QCOMPARE(fromXlsx.exitCode, 1);
    QVERIFY(fromCsv.out.contains("line 3: not a number in column speed"));
    // Standard output and standard error must match exactly, so the workbook reader yields the CSV
    // reader's cells.
    QCOMPARE(fromXlsx.out, fromCsv.out);
    QCOMPARE(fromXlsx.err, fromCsv.err);

    // The upper-case extension still yields a workbook: the bytes below are read as one, and
    // nothing goes to standard output.
    const QString workbook = m_work.filePath("PLAN.XLSX");
    const Run toXlsx = runPlan({"--catalogue", catalogue, "-o", workbook, csvList});
    QCOMPARE(toXlsx.exitCode, 1);
    QVERIFY(toXlsx.out.isEmpty());
    const QByteArray bytes = readAll(workbook);
    const WorksheetReading sheet =
        readFirstWorksheet(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    QVERIFY(!sheet.problem);
    // The CSV printed by the first run is the reference. Each record is compared with the sheet
    // row of the same index.
    std::istringstream text(fromCsv.out.toStdString());
    CsvReader reader(text, InputEncoding::Utf8);
    CsvRecord record;
    std::size_t row = 0;
    for (; reader.next(record); ++row) {
        QVERIFY(row < sheet.rows.size());
        const std::vector<std::string> &cells = sheet.rows[row].fields;
        QCOMPARE(cells.size(), record.fields.size());
        // Numbers written with decimals or a sign (0.50, +39) are the same numbers in the cells.
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // Text may differ only where the CSV field is a strict number and the cell reads as
            // that same number.
            const auto number = quenra::strictNumber(record.fields[c]);
            QVERIFY2(cells[c] == record.fields[c]
                         || (number && quenra::strictNumber(cells[c]) == number),
                     (cells[c] + " against " + record.fields[c]).c_str());
        }
    }
    // Equal counts also rule out extra rows in the sheet.
    QCOMPARE(row, sheet.rows.size());
}

// A disk that fills up, a folder that is not there: the files written before stay as they
// were, and nothing half written is left beside them.
void TestPlanCli::failedWritesLeaveTheFiles()
{
    // A fresh folder, so the listing check below sees only this test's files.
    QTemporaryDir folder;
    const QString table = folder.filePath("plan.csv");
    const QString pdf = folder.filePath("plan.pdf");
    // Earlier contents that every failing run must leave exactly as they are.
    write(table, "the plan of last week\n");
    write(pdf, "%PDF of last week\n");
    const QString points = pointsFile("point,bearing,speed,lubricator\nP-1,6204,3000,LUB-A\n");
    const QString catalogue = QString::fromStdString(m_catalogues.folder());
    // Every case writes more than 40 bytes: the table alone, a workbook alone, then the table
    // together with a PDF.
    for (const QStringList &outputs :
         {QStringList {"-o", table}, QStringList {"-o", folder.filePath("plan.xlsx")},
          QStringList {"-o", table, "--pdf", pdf}}) {
        QProcess process;
        // Runs in the child before quenra-plan starts, so the limit applies only to that process:
        // no file it writes may grow past 40 bytes.
        process.setChildProcessModifier([] {
            // With SIGXFSZ ignored, a write past the limit fails with an error the program can
            // report, instead of the signal ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit small {40, 40};
            setrlimit(RLIMIT_FSIZE, &small);
        });
        process.start(QUENRA_PLAN_EXE,
                      QStringList {"--catalogue", catalogue} + outputs + QStringList {points});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(process.readAllStandardError().contains("cannot write"));
        QCOMPARE(readAll(table), QByteArray("the plan of last week\n"));
        QCOMPARE(readAll(pdf), QByteArray("%PDF of last week\n"));
        // Hidden files are included, so a half-written file left beside the outputs would show up.
        // Only the two earlier files may remain, and no plan.xlsx.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"plan.csv", "plan.pdf"}));
    }
    // A missing parent folder is not created: the write fails, and the folder "gone" stays absent.
    const Run missing =
        runPlan({"--catalogue", catalogue, "-o", folder.filePath("gone/plan.csv"), points});
    QCOMPARE(missing.exitCode, 2);
    QVERIFY2(missing.err.contains("cannot write " + folder.filePath("gone/plan.csv")),
             qPrintable(missing.err));
    QVERIFY(!QDir(folder.filePath("gone")).exists());
}

QTEST_GUILESS_MAIN(TestPlanCli)

#include "test_plan_cli.moc"
