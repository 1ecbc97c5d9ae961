// The printed plan read back as a user's tools read it: its text as pdftotext gives it (every
// point, bearing and heading as drawn, no ligature lost, Chinese as typed), its fonts as
// pdffonts lists them (all embedded), its pages as pdfinfo counts them, and its highlights as
// pdftoppm draws them.

#include "plan_catalogue_fixture.h"
#include "plan_cli_runner.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace quenra::plan::test;

namespace {

// The output of one of poppler's tools on a file; fails the test when the tool is missing.
QString poppler(const QString &tool, const QStringList &arguments)
{
    const Run run = runProgram(tool, arguments);
    if (run.exitCode != 0)
        return "(" + tool + " failed: " + run.err + ")";
    return QString::fromUtf8(run.out);
}

QString squeezed(QString text)
{
    return text.remove(QRegularExpression("\\s"));
}

// Name and "embedded" of every font pdffonts lists.
QMap<QString, QString> fonts(const QString &pdf)
{
    QMap<QString, QString> embedded;
    const QStringList lines = poppler("pdffonts", {pdf}).split('\n');
    for (const QString &line : lines.mid(2)) {
        const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
        if (fields.size() >= 6)
            embedded[fields[0]] = fields[fields.size() - 5];
    }
    return embedded;
}

// Pixels of page `page` near a colour, at 40 dots per inch.
int pixelsOf(const QString &pdf, int page, QColor colour, const QString &folder)
{
    const QString stem = folder + "/page";
    poppler("pdftoppm",
            {"-png", "-r", "40", "-f", QString::number(page), "-l", QString::number(page),
             "-singlefile", pdf, stem});
    const QImage image(stem + ".png");
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += qAbs(pixel.red() - colour.red()) <= 2
                && qAbs(pixel.green() - colour.green()) <= 2
                && qAbs(pixel.blue() - colour.blue()) <= 2;
        }
    return count;
}

const QString PlannersList = QUENRA_TEST_FIXTURES_DIR "/planner-list.csv";
const QStringList PlannersPoints = {"P-101 主泵 驅動端",   "P-102 主泵 非驅動端",
                                    "FAN-03 冷卻風扇",     "FAN-04 排氣風扇",
                                    "CV-7 conveyor idler", "CV-8 conveyor tail"};

} // namespace

class TestPrintedPlan : public QObject
{
    Q_OBJECT

private slots:
    void textFoundInEnglish();
    void textFoundInChinese();
    void orderOfThePoints_data();
    void orderOfThePoints();
    void fontsEmbeddedOnA4Landscape();
    void warningsAndErrorsInTwoColours();
    void longPlanOverPages();
    void unwritablePdf();

private:
    // The planner's list printed with these options; the PDF's path.
    QString print(const QStringList &options)
    {
        const QString pdf = m_work.filePath(QStringLiteral("plan%1.pdf").arg(++m_files));
        const Run run =
            runPlan(QStringList {"--catalogue", QUENRA_TEST_DATA_DIR, "--start", "2025-03-31", "-o",
                                 m_work.filePath("plan.csv"), "--pdf", pdf}
                    + options + QStringList {PlannersList});
        if (run.exitCode != 0)
            qWarning() << run.err;
        return pdf;
    }

    QTemporaryDir m_work;
    int m_files = 0;
};

void TestPrintedPlan::textFoundInEnglish()
{
    const QString text = poppler("pdftotext", {print({"--title", "Plant 2 — round A"}), "-"});
    const QString flat = squeezed(text);
    for (const QString &point : PlannersPoints)
        QVERIFY2(flat.contains(squeezed(point)), qPrintable(point + "\n" + text));
    for (const char *words :
         {"Plant 2 — round A", "Lubrication plan", "Plant file: planner-list.csv",
          "6 points, 0 with errors, 6 with warnings", "Setting (M)", "Need ml/day", "Next change",
          "Initials", "Area: 泵房 Pump house", "Area: 冷卻塔 Cooling tower", "Area: Conveyors",
          "over-supply ×263.6", "lubricator \"QL120\" found as \"QL-120\"", "Order list",
          "Cartridges the points use up from 2025-03-31 to 2026-03-31", "1 / 2", "2 / 2"})
        QVERIFY2(flat.contains(squeezed(QString::fromUtf8(words))), words);
    for (const char *bearing : {"6310", "22216", "6204", "6208", "1210"})
        QVERIFY2(text.contains(QRegularExpression(QString("\\b") + bearing + "\\b")), bearing);
    // Words with "ti", "fi" and "ff" kept as letters, not lost or turned into ligatures.
    for (const char *word : {"Lubrication", "Setting", "Initials", "fitted", "found"})
        QVERIFY2(text.contains(word) || flat.contains(word), word);
    QVERIFY(!text.contains(QRegularExpression("[\\x{FB00}-\\x{FB06}]")));
}

void TestPrintedPlan::textFoundInChinese()
{
    const QString text = poppler("pdftotext", {print({"--lang", "zh"}), "-"});
    const QString flat = squeezed(text);
    QVERIFY2(text.contains("風扇"), qPrintable(text));
    for (const QString &point : PlannersPoints)
        QVERIFY2(flat.contains(squeezed(point)), qPrintable(point));
    for (const char *words :
         {"潤滑計畫", "測點清單：planner-list.csv", "共 6 個測點，0 個有錯誤，6 個有警告",
          "設定 (M)", "每日需求 ml", "下次更換", "簽名", "區域：泵房 Pump house",
          "區域：冷卻塔 Cooling tower", "供給過量 ×263.6", "注油器「QL120」視為目錄中的「QL-120」",
          "訂購清單", "各測點自 2025-03-31 至 2026-03-31 需要的替換罐", "合計"})
        QVERIFY2(flat.contains(squeezed(QString::fromUtf8(words))), words);
    // No Kangxi or supplementary radicals in place of the ideographs typed (⾵ for 風).
    QVERIFY(!text.contains(QRegularExpression("[\\x{2E80}-\\x{2FDF}]")));
}

void TestPrintedPlan::orderOfThePoints_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("points");

    // Areas as the list first names them; within each, list order or by next change.
    QTest::newRow("list") << QStringList {} << PlannersPoints;
    QTest::newRow("next change") << QStringList {
        "--sort", "next"} << QStringList {"P-102", "P-101", "FAN-03", "FAN-04", "CV-7", "CV-8"};
}

void TestPrintedPlan::orderOfThePoints()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, points);
    const QString text = poppler("pdftotext", {print(options), "-"});
    qsizetype last = -1;
    for (const QString &point : points) {
        const qsizetype at = text.indexOf(point.section(' ', 0, 0));
        QVERIFY2(at > last, qPrintable(point));
        last = at;
    }
}

void TestPrintedPlan::fontsEmbeddedOnA4Landscape()
{
    const QString pdf = print({"--lang", "zh"});
    const QMap<QString, QString> embedded = fonts(pdf);
    QVERIFY(!embedded.isEmpty());
    QStringList families;
    for (auto font = embedded.begin(); font != embedded.end(); ++font) {
        QVERIFY2(font.value() == "yes", qPrintable(font.key()));
        families << font.key().section('+', 1);
    }
    QVERIFY2(families.contains("Carlito"), qPrintable(families.join(' ')));
    QVERIFY2(families.contains("NotoSansCJKtc-Regular"), qPrintable(families.join(' ')));
    const QString info = poppler("pdfinfo", {pdf});
    QVERIFY2(info.contains(QRegularExpression("Page size: +841.89 x 595.276 pts \\(A4\\)")),
             qPrintable(info));
    QVERIFY(info.contains(QRegularExpression("Pages: +2\\n")));
    QVERIFY(info.contains(QRegularExpression("Title: +planner-list.csv\\n")));
}

void TestPrintedPlan::warningsAndErrorsInTwoColours()
{
    // One point of each state: an error (no speed), a warning (over-supply) and one that is
    // fine; each fill shows, and only where its state is.
    const QString list = m_work.filePath("states.csv");
    write(list,
          "point,bearing,speed,hours,lubricator,mode\n"
          "E,6310,,24,QL-120,general\nW,6204,1450,8,QL-120,general\n");
    const QString fine = m_work.filePath("fine.csv");
    write(fine, "point,bearing,speed,lubricator,mode\nO,6316,1780,QL-250,motor\n");
    const QColor errorFill(253, 226, 226);
    const QColor warningFill(255, 239, 199);
    const QString pdf = m_work.filePath("states.pdf");
    QCOMPARE(runPlan({"--catalogue", QUENRA_TEST_DATA_DIR, "-o", "/dev/null", "--pdf", pdf, list})
                 .exitCode,
             1);
    QVERIFY(pixelsOf(pdf, 1, errorFill, m_work.path()) > 200);
    QVERIFY(pixelsOf(pdf, 1, warningFill, m_work.path()) > 200);
    QCOMPARE(runPlan({"--catalogue", QUENRA_TEST_DATA_DIR, "-o", "/dev/null", "--pdf", pdf, fine})
                 .exitCode,
             0);
    QCOMPARE(pixelsOf(pdf, 1, errorFill, m_work.path()), 0);
    QCOMPARE(pixelsOf(pdf, 1, warningFill, m_work.path()), 0);
}

void TestPrintedPlan::longPlanOverPages()
{
    // Enough points for several pages in one area, Chinese and Latin tags, some with errors:
    // the area's heading comes again, marked, on every page it goes on to.
    QByteArray content = "point,area,bearing,speed,lubricator\n";
    for (int i = 1; i <= 100; ++i)
        content += QByteArray::number(i) + (i % 2 ? " 主泵" : " pump") + ",Line 1,6204,"
            + (i % 10 ? "1450" : "fast") + ",QL-120\n";
    const QString list = m_work.filePath("long.csv");
    write(list, content);
    const QString pdf = m_work.filePath("long.pdf");
    const QString csv = m_work.filePath("long.csv.out");
    const Run run = runPlan({"--catalogue", QUENRA_TEST_DATA_DIR, "-o", csv, "--pdf", pdf, list});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(readAll(csv).count('\n'), 101);
    const QString info = poppler("pdfinfo", {pdf});
    const QRegularExpressionMatch pages = QRegularExpression("Pages: +(\\d+)").match(info);
    QVERIFY(pages.hasMatch());
    const int count = pages.captured(1).toInt();
    QVERIFY2(count >= 4, qPrintable(info)); // three of points at least, and the order list
    const QString text = poppler("pdftotext", {pdf, "-"});
    QCOMPARE(text.count("Area: Line 1 (continued)"), count - 2);
    QCOMPARE(text.count(QRegularExpression("(?m)^\\d+ (主泵|pump)$")), 100);
    QCOMPARE(text.count("not a number in column speed"), 10);
    QVERIFY(squeezed(text).contains(QString("%1/%1").arg(count)));
    QVERIFY(squeezed(text).contains("Notcounted:10pointswithoutausablesetting."));
}

void TestPrintedPlan::unwritablePdf()
{
    const Run run = runPlan({"--catalogue", QUENRA_TEST_DATA_DIR, "-o", "/dev/null", "--pdf",
                             m_work.filePath("no-such-folder/plan.pdf"), PlannersList});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("cannot write " + m_work.filePath("no-such-folder/plan.pdf")),
             qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestPrintedPlan)

#include "test_printed_plan.moc"
