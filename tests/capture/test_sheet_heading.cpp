// The parameter sheet's heading and suggested PDF name: the bearing and the time in the
// window's language, and a name any file system and shell take, whatever was typed.

#include "capture/sheet_heading.h"

#include <QDateTime>
#include <QTest>

using namespace quenra::capture;
using quenra::Language;

class TestSheetHeading : public QObject
{
    Q_OBJECT

private slots:
    // 1 stands for English and 2 for Chinese, mapped in headingAndName.
    void headingAndName_data()
    {
        QTest::addColumn<QString>("bearing");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("pdfName");
        // The PDF name keeps only the first 60 characters of the bearing, while the heading keeps
        // all 100.
        const QString a60(60, QLatin1Char('A'));
        // clang-format off
        QTest::newRow("bearing number")
            << "6204" << 1 << "Parameter sheet: 6204, 2026-12-13 14:05"
            << "parameter-sheet_6204_2026-12-13_14-05.pdf";
        QTest::newRow("bearing number, Chinese")
            << "6204" << 2 << "參數表：6204，2026-12-13 14:05"
            << "參數表_6204_2026-12-13_14-05.pdf";
        QTest::newRow("no bearing")
            << "" << 1 << "Parameter sheet: 2026-12-13 14:05"
            << "parameter-sheet_2026-12-13_14-05.pdf";
        // A bearing of blanks only counts as no bearing, so both the heading and the name lose
        // that part.
        QTest::newRow("no bearing, Chinese")
            << "  " << 2 << "參數表：2026-12-13 14:05" << "參數表_2026-12-13_14-05.pdf";
        // Blanks and the tilde between words collapse into a single dash: "62XX 10 ~ 12" becomes
        // "62XX-10-12".
        QTest::newRow("motor series and size")
            << "62XX 10 ~ 12" << 1 << "Parameter sheet: 62XX 10 ~ 12, 2026-12-13 14:05"
            << "parameter-sheet_62XX-10-12_2026-12-13_14-05.pdf";
        QTest::newRow("slash and suffix")
            << "6204-2RS/C3" << 1 << "Parameter sheet: 6204-2RS/C3, 2026-12-13 14:05"
            << "parameter-sheet_6204-2RS-C3_2026-12-13_14-05.pdf";
        // Runs of blanks and tabs become one space in the heading and one dash in the name, and
        // both ends are trimmed.
        QTest::newRow("blanks and tabs")
            << " 6204\t C3 " << 1 << "Parameter sheet: 6204 C3, 2026-12-13 14:05"
            << "parameter-sheet_6204-C3_2026-12-13_14-05.pdf";
        // The heading shows the text as typed. In the name, the leading dots and slashes are
        // dropped and the inner slash becomes a dash.
        QTest::newRow("a path")
            << "../../etc/passwd" << 1 << "Parameter sheet: ../../etc/passwd, 2026-12-13 14:05"
            << "parameter-sheet_etc-passwd_2026-12-13_14-05.pdf";
        // Dots and dashes at either end are dropped, so the name cannot start with a dot or with a
        // dash.
        QTest::newRow("hidden-file dot and option dash")
            << ".-x." << 1 << "Parameter sheet: .-x., 2026-12-13 14:05"
            << "parameter-sheet_x_2026-12-13_14-05.pdf";
        // When nothing usable is left, the name is the same as with no bearing at all.
        QTest::newRow("only characters a name cannot hold")
            << "*?:\"<>|\\" << 1 << "Parameter sheet: *?:\"<>|\\, 2026-12-13 14:05"
            << "parameter-sheet_2026-12-13_14-05.pdf";
        QTest::newRow("Chinese letters kept")
            << "馬達 6204" << 2 << "參數表：馬達 6204，2026-12-13 14:05"
            << "參數表_馬達-6204_2026-12-13_14-05.pdf";
        QTest::newRow("typed at length")
            << QString(100, QLatin1Char('A')) << 1
            << "Parameter sheet: " + QString(100, QLatin1Char('A')) + ", 2026-12-13 14:05"
            << "parameter-sheet_" + a60 + "_2026-12-13_14-05.pdf";
        // clang-format on
    }

    void headingAndName()
    {
        QFETCH(QString, bearing);
        QFETCH(int, language);
        QFETCH(QString, heading);
        QFETCH(QString, pdfName);
        // The 59 seconds are dropped, not rounded up to 14:06.
        const QDateTime taken(QDate(2026, 12, 13), QTime(14, 5, 59));
        const Language shown = language == 2 ? Language::Chinese : Language::English;
        QCOMPARE(sheetHeading({bearing, shown}, taken), heading);
        QCOMPARE(sheetPdfName({bearing, shown}, taken), pdfName);
    }

    // Two-digit months, days and hours; the seconds are left out.
    void timeWrittenInFull()
    {
        const QDateTime taken(QDate(2027, 1, 2), QTime(9, 5, 1));
        QCOMPARE(sheetHeading({"6204", Language::English}, taken),
                 "Parameter sheet: 6204, 2027-01-02 09:05");
        QCOMPARE(sheetPdfName({"6204", Language::English}, taken),
                 "parameter-sheet_6204_2027-01-02_09-05.pdf");
    }
};

QTEST_GUILESS_MAIN(TestSheetHeading)
#include "test_sheet_heading.moc"
