// What the parameter sheet of the real main window says it is: the bearing number or the motor
// series and size, in the window's language, and the heading the print button's preview shows.

#include "support/main_window_driver.h"

#include "app/sheet_subject.h"
#include "capture/sheet_preview.h"

#include <QDateTime>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace quenra;
using namespace quenra::test;

// Drives a fixture's main window through its controls, then checks what app::sheetSubjectOf reads
// back from it and the heading the print button's preview shows.
class SheetSubjectTest : public QObject
{
    Q_OBJECT

private slots:
    void subjectOfTheWindow_data();
    void subjectOfTheWindow();
    void printButtonShowsTheHeading();
};

// Each row types into Text1, may switch to the motor panel, clicks Option7 buttons, picks language
// 1 (English) or 2 (Chinese) and gives the bearing text expected in the subject.
void SheetSubjectTest::subjectOfTheWindow_data()
{
    QTest::addColumn<bool>("motor");
    QTest::addColumn<QString>("bearingNumber");
    QTest::addColumn<QList<int>>("motorClicks"); // Option7 buttons clicked, in order
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("bearing");
    using Clicks = QList<int>;
    QTest::newRow("bearing number") << false << "6204" << Clicks {} << 1 << "6204";
    // Blanks at either end are dropped and the inner one stays: "  6204 C3 " becomes "6204 C3".
    QTest::newRow("blanks around the number")
        << false << "  6204 C3 " << Clicks {} << 1 << "6204 C3";
    QTest::newRow("no number") << false << "" << Clicks {} << 1 << "";
    QTest::newRow("bearing number, Chinese") << false << "NU205" << Clicks {} << 2 << "NU205";
    // In motor mode the number field does not decide the subject: 6204 is typed, yet the expected
    // text is the series and size the clicks pick.
    QTest::newRow("motor series and size")
        << true << "6204" << Clicks {1, 8} << 1 << "72XX 10 ~ 12";
    QTest::newRow("motor series, no size yet") << true << "" << Clicks {} << 1 << "62XX";
    // The last click picks a size the chosen series lacks, so only the series text is expected.
    QTest::newRow("motor, size the series lacks") << true << "" << Clicks {2, 21, 0} << 2 << "62XX";
}

void SheetSubjectTest::subjectOfTheWindow()
{
    QFETCH(bool, motor);
    QFETCH(QString, bearingNumber);
    QFETCH(QList<int>, motorClicks);
    QFETCH(int, language);
    QFETCH(QString, bearing);
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // Typed before the motor switch and the clicks, so the motor rows show that the panel choice,
    // not this text, decides the subject.
    f.control<QLineEdit>("Text1")->setText(bearingNumber);
    if (motor)
        f.window->SelectElectricMotor();
    for (int index : motorClicks)
        click(f.control("Option7", index));
    // Switched last, so the subject must carry the language current when it is read.
    f.window->switchLanguage(language == 2 ? Language::Chinese : Language::English);

    const capture::SheetSubject subject = app::sheetSubjectOf(*f.window);
    QCOMPARE(subject.bearing, bearing);
    QCOMPARE(subject.language, language == 2 ? Language::Chinese : Language::English);
}

void SheetSubjectTest::printButtonShowsTheHeading()
{
    QTemporaryDir runtime;
    // The captured sheet goes under XDG_RUNTIME_DIR; pointing it at a temporary folder lets the
    // preview's picture path be compared with capturedSheetPath at the end.
    EnvironmentOverride runtimeVariable("XDG_RUNTIME_DIR", runtime.path());
    ProgramWindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.control<QLineEdit>("Text1")->setText("6204");

    // The two times bracket the click, bounding the minute printed in the heading.
    const QDateTime before = QDateTime::currentDateTime();
    click(f.control("print_form"));
    const QDateTime after = QDateTime::currentDateTime();

    auto *preview = f.window->findChild<capture::SheetPreview *>("sheet_preview");
    QVERIFY(preview && preview->isVisible());
    static const QRegularExpression form(
        QStringLiteral("^Parameter sheet: 6204, (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d)$"));
    const QRegularExpressionMatch match = form.match(preview->heading());
    QVERIFY2(match.hasMatch(), qPrintable(preview->heading()));
    const QDateTime shown = QDateTime::fromString(match.captured(1), "yyyy-MM-dd HH:mm");
    QVERIFY(shown.isValid());
    // The heading keeps only hours and minutes, so it may lag the click by up to 59 s: a click at
    // 10:15:42 shows 10:15, and secsTo gives 42. Cutting off the seconds never moves it past
    // after.
    QVERIFY(shown.secsTo(before) < 60 && shown <= after);
    // The suggested PDF name carries the same minute, with dashes in place of the space and the
    // colon.
    QVERIFY2(preview->suggestedPdfPath().endsWith("/parameter-sheet_6204_"
                                                  + shown.toString("yyyy-MM-dd_HH-mm") + ".pdf"),
             qPrintable(preview->suggestedPdfPath()));
    QCOMPARE(preview->picturePath(), capturedSheetPath(runtime.path()));
    f.window->close();
}

QTEST_MAIN(SheetSubjectTest)
#include "test_sheet_subject.moc"
