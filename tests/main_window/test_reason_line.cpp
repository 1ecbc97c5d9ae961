// Results a user can trust, through the real window: an input no result can be computed from
// gives "-" in the results that need it, the line at the bottom of the window says which input
// and what it needs, in the language shown, and the box gets the mark; a bearing number as
// printed on a bearing is found, and says so.

#include "support/cycle_fixture.h"

#include "main_window/caption_table.h"
#include "main_window/window_look.h"

#include <QtTest>

using namespace quenra;
using quenra::test::CycleFixture;

namespace {

QStringList results(const CycleFixture &f, const QString &panel)
{
    QStringList texts;
    for (const char *label : {"_oil", "_time", "m", "dv", "mv"})
        texts << f.caption(panel + label);
    return texts;
}

bool isMarked(const CycleFixture &f, const QString &box)
{
    return f.control<QLineEdit>(box)->palette().color(QPalette::Base) == look::warningColour();
}

QString reasonLine(const CycleFixture &f)
{
    return f.caption("reason_line");
}

void switchLanguage(const CycleFixture &f, const QString &language)
{
    f.window->switchLanguage(language == "zh" ? Language::Chinese : Language::English);
}

// 6204 at 1450 rpm, 24 h, K 10 and the first lubricator: every result a number.
void fill6204(const CycleFixture &f)
{
    // Settling once before typing and again after both entries means the expected rows are read
    // only once the bearing number and speed have both been taken in.
    f.settleGeneral();
    f.type("Text1", "6204");
    f.type("Text5", "1450");
    f.settleGeneral();
}

// 62XX "10 ~ 12" at 1800 rpm on the Electric Motor panel.
void fill62XX10(const CycleFixture &f)
{
    // The motor panel is shown and settled before the size button is clicked, and the speed comes
    // last. Index 8 is the ninth Option7 button.
    f.showMotorPanel();
    f.settleMotor();
    QTest::mouseClick(f.control("Option7", 8), Qt::LeftButton);
    f.type("Text21", "1800");
    f.settleMotor();
}

} // namespace

// Qt Test runs each private slot as a test. Each slot ending in _data supplies the rows for the
// slot of the same name, which reads them with QFETCH.
class TestReasonLine : public QObject
{
    Q_OBJECT

private slots:
    void generalPanel_data();
    void generalPanel();
    void motorPanel_data();
    void motorPanel();
    void numbersAsPrinted_data();
    void numbersAsPrinted();
    void followsLanguageAndPanel();
    void resultLabelsExplainThemselves();
    void missingCatalogue();
    void dashSelectedOnFocus();
};

void TestReasonLine::generalPanel_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("typed"); // box=text, after 6204 at 1450 rpm
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("line"); // the reason line as a whole
    QTest::addColumn<QString>("marked"); // the box marked, or none

    // The lambda keeps each row to one call. The line goes through fromUtf8 so the Chinese
    // expectations survive. An empty marked value means no box may carry the mark.
    const auto row = [](const char *name, const char *language, const QStringList &typed,
                        const QStringList &results, const char *line, const char *marked) {
        QTest::newRow(name) << QString(language) << typed << results << QString::fromUtf8(line)
                            << QString(marked);
    };
    const QStringList none = {"-", "-", "-", "-", "-"};
    // Here only the volume (3.29) survives and every result after it is "-". This is the shape for
    // inputs that block the interval but not the volume.
    const QStringList noInterval = {"3.29", "-", "-", "-", "-"};

    row("every result a number", "en", {}, {"3.29", "20815", "12", "0.33", "10.0"}, "", "");
    row("speed typed into the dash", "en", {"Text5=-1450"}, noInterval,
        "Rotation speed: read -1450; needs 1 to 99 998 rpm.", "Text5");
    row("speed typed into the dash, Chinese", "zh", {"Text5=-1450"}, noInterval,
        "操作轉速：讀作 -1450，須為 1 至 99 998 rpm。", "Text5");
    row("speed below 1 rpm", "en", {"Text5=0.5"}, noInterval,
        "Rotation speed: read 0.5; needs 1 to 99 998 rpm.", "Text5");
    // Typing the lone "-" back still leaves the requirement in the line, but with no "read" value
    // and no mark.
    row("speed back to the dash is asked for, not marked", "en", {"Text5=-"}, noInterval,
        "Rotation speed: needs 1 to 99 998 rpm.", "");
    row("not in the catalogue", "en", {"Text1=9204-2RS"}, none,
        "Bearing No.: 9204-2RS is not in the bearing catalogue.", "Text1");
    row("not in the catalogue, Chinese", "zh", {"Text1=9204-2RS"}, none,
        "軸承號碼：9204-2RS 不在軸承資料中。", "Text1");
    row("negative D", "en", {"Text2=-180"}, none,
        "Outside diameter (D): read -180; needs a number larger than 0 mm.", "Text2");
    // B of 0 blanks the volume and the three later results, yet the interval stays 20815. So the
    // interval is still computed while the volume is not.
    row("B of 0", "en", {"Text4=0"}, {"-", "20815", "-", "-", "-"},
        "Bearing width (B): read 0; needs a number larger than 0 mm.", "Text4");
    // Entries apply in order: d becomes 200 first, then D becomes 180. The D box is therefore the
    // one marked, and its message quotes d.
    row("d above D", "en", {"Text3=200", "Text2=180"}, none,
        "Outside diameter (D): read 180; needs to be larger than d (200 mm).", "Text2");
    row("hours of 0", "en", {"Text51=0"}, noInterval,
        "Working time: read 0; needs more than 0 and at most 24 hrs.", "Text51");
    // At 90000 rpm the interval is 0, not "-". The reason line still explains it and marks the
    // speed box.
    row("zero region of the chart", "en", {"Text5=90000"}, {"3.29", "0", "-", "-", "-"},
        "Rotation speed: 90000 rpm is beyond the chart's limit for grease at a bore of 20 mm, "
        "so the interval is 0.",
        "Text5");
    // Choosing the Other entry is what lets a capacity be typed into Text8.
    row("capacity 0", "en", {"Combo2=Other", "Text8=0"}, {"3.29", "20815", "-", "-", "-"},
        "Lubricator capacity: read 0; needs a number larger than 0 ml.", "Text8");
    row("capacity 0, Chinese", "zh", {"Combo2=Other", "Text8=0"}, {"3.29", "20815", "-", "-", "-"},
        "潤滑器容量：讀作 0，須為大於 0 ml 的數字。", "Text8");
    // At 20000 rpm the interval drops to 765. A 1 ml lubricator then cannot keep up, so everything
    // after the interval is "-".
    row("need beyond half a month", "en", {"Combo2=Other", "Text8=1", "Text5=20000"},
        {"3.29", "765", "-", "-", "-"},
        "Lubricator capacity: 1 ml cannot feed the 0.10 ml/day needed, even at half a month; "
        "choose a larger lubricator.",
        "Text8");
}

void TestReasonLine::generalPanel()
{
    QFETCH(QString, language);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, results);
    QFETCH(QString, line);
    QFETCH(QString, marked);

    CycleFixture f;
    fill6204(f);
    switchLanguage(f, language);
    // Each entry splits at its first '='. For example, "Text5=-1450" gives box Text5 and text
    // "-1450"; anything after a later '=' stays in the text. In Chinese, "Other" is replaced by
    // the combo's last item text. Settling after every entry processes each edit before the next
    // one.
    for (const QString &entry : typed) {
        const QString box = entry.section('=', 0, 0);
        const QString text = entry.section('=', 1);
        if (box.startsWith("Combo"))
            f.choose(box,
                     language == "zh" && text == "Other" ? f.control<QComboBox>(box)->itemText(
                         f.control<QComboBox>(box)->count() - 1)
                                                         : text);
        else
            f.type(box, text);
        f.settleGeneral();
    }
    f.settleGeneral();

    // The :: qualifier is needed because the fetched local named results hides the helper
    // function.
    QCOMPARE(::results(f, "p1"), results);
    QCOMPARE(reasonLine(f), line);
    // Every listed box is checked. Exactly the named one must be marked, and when marked is empty,
    // none may be.
    for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text51", "Text8"})
        QCOMPARE(isMarked(f, box), marked == box);
    // A marked box must also carry a non-empty tooltip.
    if (!marked.isEmpty())
        QCOMPARE(f.control<QLineEdit>(marked)->toolTip().isEmpty(), false);
}

void TestReasonLine::motorPanel_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("marked");

    const auto row = [](const char *name, const char *language, const QStringList &typed,
                        const QStringList &results, const char *line, const char *marked) {
        QTest::newRow(name) << QString(language) << typed << results << QString::fromUtf8(line)
                            << QString(marked);
    };
    // With no edits, every motor result is a number and the line is empty.
    row("every result a number", "en", {}, {"40", "3000", "12", "0.33", "10.0"}, "", "");
    row("negative hours", "en", {"Text20=-8"}, {"40", "-", "-", "-", "-"},
        "Working time: read -8; needs more than 0 and at most 24 hrs.", "Text20");
    row("negative hours, Chinese", "zh", {"Text20=-8"}, {"40", "-", "-", "-", "-"},
        "每日工作小時：讀作 -8，須為大於 0 且不超過 24 hrs。", "Text20");
    row("speed below 1 rpm", "en", {"Text21=0.5"}, {"40", "-", "-", "-", "-"},
        "Rotation speed: read 0.5; needs 1 rpm or more.", "Text21");
    // Check2 is ticked before Text22 is typed, so the adjusted K of 0 is actually used.
    row("adjusted K of 0", "en", {"Check2", "Text22=0"}, {"40", "-", "-", "-", "-"},
        "Adjusted K: read 0; needs a number larger than 0.", "Text22");
    // The sizes are clicked in order 2, 22, 0. The final pick has no entry in the table, so every
    // result is "-" and no box is marked.
    row("a size the series lacks", "en", {"Option7(2)", "Option7(22)", "Option7(0)"},
        {"-", "-", "-", "-", "-"},
        "Bearing specification: the motor table has no 62XX bearing of size 45 ~ 48.", "");
}

void TestReasonLine::motorPanel()
{
    QFETCH(QString, language);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, results);
    QFETCH(QString, line);
    QFETCH(QString, marked);

    CycleFixture f;
    fill62XX10(f);
    switchLanguage(f, language);
    for (const QString &entry : typed) {
        // "Option7(n)" is parsed by dropping the eight leading characters and the closing
        // parenthesis. For example, "Option7(22)" becomes "22", then 22.
        if (entry.startsWith("Option7("))
            QTest::mouseClick(f.control("Option7", entry.mid(8).chopped(1).toInt()),
                              Qt::LeftButton);
        else if (entry == "Check2")
            f.setCheck("Check2", Qt::Checked);
        else
            f.type(entry.section('=', 0, 0), entry.section('=', 1));
        f.settleMotor();
    }
    f.settleMotor();

    QCOMPARE(::results(f, "p2"), results);
    QCOMPARE(reasonLine(f), line);
    // Only the four motor boxes are checked for the mark. Unlike the General Bearing test, there
    // is no tooltip check here.
    for (const char *box : {"Text21", "Text20", "Text17", "Text22"})
        QCOMPARE(isMarked(f, box), marked == box);
}

void TestReasonLine::numbersAsPrinted_data()
{
    QTest::addColumn<QString>("typed");
    // Empty boxes give an empty string, because the three texts are joined with spaces and then
    // trimmed.
    QTest::addColumn<QString>("dimensions"); // D d B as filled in, or empty
    QTest::addColumn<QString>("note"); // Text1's tooltip
    QTest::addColumn<QString>("line");

    const QString sealedLine = "Found as 6204. Sealed and shielded bearings are normally greased "
                               "for life and relubricated only when they are open.";
    QTest::newRow("6204") << "6204"
                          << "47 20 14" << QString() << QString();
    QTest::newRow("6204-2RS") << "6204-2RS"
                              << "47 20 14" << sealedLine << sealedLine;
    QTest::newRow("6204ZZ") << "6204ZZ"
                            << "47 20 14" << sealedLine << sealedLine;
    // A trailing blank still finds 6204, but the tooltip notes it and the box is marked.
    QTest::newRow("6204 with a blank after it") << "6204 "
                                                << "47 20 14"
                                                << "Found as 6204"
                                                << "Found as 6204.";
    QTest::newRow("nu205") << "nu205"
                           << "52 25 15"
                           << "Found as NU205"
                           << "Found as NU205.";
    QTest::newRow("NU205ECP") << "NU205ECP"
                              << "52 25 15"
                              << "Found as NU205"
                              << "Found as NU205.";
    QTest::newRow("NU 205") << "NU 205"
                            << "52 25 15"
                            << "Found as NU205"
                            << "Found as NU205.";
    // These rows expect "62042" and "620" to be rejected, not matched to 6204 by a shared prefix.
    QTest::newRow("62042 is another bearing")
        << "62042" << QString() << "Not in the bearing catalogue"
        << "Bearing No.: 62042 is not in the bearing catalogue.";
    QTest::newRow("620 is a part of a number")
        << "620" << QString() << "Not in the bearing catalogue"
        << "Bearing No.: 620 is not in the bearing catalogue.";
}

void TestReasonLine::numbersAsPrinted()
{
    QFETCH(QString, typed);
    QFETCH(QString, dimensions);
    QFETCH(QString, note);
    QFETCH(QString, line);

    CycleFixture f;
    f.settleGeneral();
    // Speed is typed before the bearing number, so the found dimensions can feed results straight
    // away.
    f.type("Text5", "1450");
    f.type("Text1", typed);
    f.settleGeneral();
    QCOMPARE(QStringList({f.text("Text2"), f.text("Text3"), f.text("Text4")}).join(' ').trimmed(),
             dimensions);
    QCOMPARE(f.control<QLineEdit>("Text1")->toolTip(), note);
    // The box is marked exactly when a note is expected, so an exact catalogue number stays
    // unmarked.
    QCOMPARE(isMarked(f, "Text1"), !note.isEmpty());
    QCOMPARE(reasonLine(f), line);
    // Filled dimensions must give a reference setting that is a number.
    if (!dimensions.isEmpty())
        QVERIFY(f.caption("p1m") != "-");

    // In Chinese the note says the same.
    switchLanguage(f, "zh");
    // Only "Found as" notes are checked after switching, and only for their Chinese prefix. The
    // rest of the text is not compared.
    if (note.startsWith("Found as"))
        QVERIFY2(f.control<QLineEdit>("Text1")->toolTip().startsWith("以 "),
                 qPrintable(f.control<QLineEdit>("Text1")->toolTip()));
}

void TestReasonLine::followsLanguageAndPanel()
{
    CycleFixture f;
    fill6204(f);
    f.type("Text5", "-1450");
    f.settleGeneral();
    const QString english = reasonLine(f);
    QVERIFY(english.startsWith("Rotation speed:"));
    switchLanguage(f, "zh");
    QVERIFY2(reasonLine(f).startsWith("操作轉速："), qPrintable(reasonLine(f)));
    // The speed box's tooltip must equal the whole reason line, in the language now shown.
    QCOMPARE(f.control<QLineEdit>("Text5")->toolTip(), reasonLine(f));

    // The Electric Motor panel has reasons of its own: before a size is chosen, the size.
    f.showMotorPanel();
    f.settleMotor();
    // On the motor panel, before any size is chosen, the line asks for a size whatever the General
    // Bearing inputs hold.
    QCOMPARE(reasonLine(f), QString("軸承規格：請選擇尺寸。"));
    switchLanguage(f, "en");
    QCOMPARE(reasonLine(f), QString("Bearing specification: choose a size."));
    // Back on the General Bearing panel, its own reason again.
    f.window->SelectGeneralBearing();
    f.stopTimers();
    QCOMPARE(reasonLine(f), english);

    // Mended, the line empties and the mark goes.
    f.type("Text5", "1450");
    f.settleGeneral();
    // Correcting the speed clears all three at once: the line, the mark and the tooltip.
    QCOMPARE(reasonLine(f), QString());
    QVERIFY(!isMarked(f, "Text5"));
    QCOMPARE(f.control<QLineEdit>("Text5")->toolTip(), QString());
}

void TestReasonLine::resultLabelsExplainThemselves()
{
    CycleFixture f;
    fill6204(f);
    f.type("Text4", "0");
    f.settleGeneral();
    const QString why = "Bearing width (B): read 0; needs a number larger than 0 mm.";
    // Each result blocked by B carries the same reason as both its tooltip and its accessible
    // description.
    for (const char *label : {"p1_oil", "p1m", "p1dv", "p1mv"}) {
        QCOMPARE(f.control<QLabel>(label)->toolTip(), why);
        QCOMPARE(f.control<QLabel>(label)->accessibleDescription(), why);
    }
    // A result that is a number has no reason, and screen readers hear its unit.
    QCOMPARE(f.control<QLabel>("p1_time")->toolTip(), QString());
    QCOMPARE(f.control<QLabel>("p1_time")->accessibleDescription(), QString("hrs"));
    // Restoring B to 14 must drop the reason and put the unit back as the description.
    f.type("Text4", "14");
    f.settleGeneral();
    QCOMPARE(f.control<QLabel>("p1_oil")->toolTip(), QString());
    QCOMPARE(f.control<QLabel>("p1_oil")->accessibleDescription(), QString("ml"));
}

// Without catalogues no chart is built: the line says so rather than asking for a bearing.
void TestReasonLine::missingCatalogue()
{
    // The second argument is std::nullopt; the expected line says no catalogue was read.
    CycleFixture f(test::SampleLubricators, std::nullopt);
    f.settleGeneral();
    const QString english =
        "No catalogue was read: the results need Lubricator.db and Bearingspec.db.";
    QCOMPARE(reasonLine(f), english);
    f.type("Text2", "47");
    f.type("Text3", "20");
    f.type("Text4", "14");
    f.type("Text5", "1450");
    f.settleGeneral();
    // With D, d and B typed by hand, the volume still comes out as 3.29. The interval and
    // everything after it stay "-".
    QCOMPARE(results(f, "p1"), (QStringList {"3.29", "-", "-", "-", "-"}));
    QCOMPARE(reasonLine(f), english);
    switchLanguage(f, "zh");
    QCOMPARE(reasonLine(f), QString("未讀入目錄：計算需要 Lubricator.db 與 Bearingspec.db。"));
}

// The speed box starts with "-": a click or Tab into it selects it, so that 1450 typed reads
// 1450, not -1450.
void TestReasonLine::dashSelectedOnFocus()
{
    CycleFixture f;
    f.settleGeneral();
    // The window must be shown and exposed so the mouse click and Tab reach real focus handling.
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    auto *speed = f.control<QLineEdit>("Text5");
    QCOMPARE(speed->text(), QString("-"));

    // The click lands 4 pixels from the right edge, where a plain click would only place the
    // caret. A selected "-" therefore shows that focus selected it.
    QTest::mouseClick(speed, Qt::LeftButton, {}, QPoint(speed->width() - 4, speed->height() / 2));
    QCOMPARE(speed->selectedText(), QString("-"));
    QTest::keyClicks(speed, "1450");
    QCOMPARE(speed->text(), QString("1450"));

    // By Tab, here back from the box after it.
    f.type("Text5", "-");
    // Backtab from Text51 reaching the speed box relies on Text5 coming just before Text51 in the
    // tab order.
    f.control<QLineEdit>("Text51")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f.control<QLineEdit>("Text51"), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), speed);
    QCOMPARE(speed->selectedText(), QString("-"));

    // A box holding a number keeps the caret where the click put it.
    auto *bore = f.control<QLineEdit>("Text3");
    f.type("Text3", "20");
    QTest::mouseClick(bore, Qt::LeftButton, {}, QPoint(bore->width() - 4, bore->height() / 2));
    // A box holding a number keeps no selection after the same kind of click.
    QCOMPARE(bore->selectedText(), QString());
}

// QTEST_MAIN supplies main() for this test, and the .moc include builds the Q_OBJECT class defined
// in this file.
QTEST_MAIN(TestReasonLine)

#include "test_reason_line.moc"
