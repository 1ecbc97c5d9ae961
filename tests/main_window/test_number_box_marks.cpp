// Number boxes whose text is read only in part, or not at all, are marked with the warning
// colour and a tooltip in the current language that says what was read; mended, they look
// exactly as before. Texts the program writes are judged like typed ones.

#include "support/cycle_fixture.h"

#include "main_window/window_look.h"

#include <QPalette>

using namespace quenra;
using quenra::test::CycleFixture;
using quenra::test::SampleBearings;
using quenra::test::SampleLubricators;

namespace {

bool isMarked(const QLineEdit *box)
{
    return box->palette().color(QPalette::Base) == look::warningColour();
}

void clickPicture(CycleFixture &f, const char *name)
{
    QTest::mouseClick(f.control(name), Qt::LeftButton);
}

} // namespace

class NumberBoxMarksTest : public QObject
{
    Q_OBJECT

private slots:
    void typedTexts_data();
    void typedTexts();
    void markLeavesWhenMended();
    void hiddenBoxesFollowTextAndLanguage();
    void programWrittenTextsAreJudged();
};

void NumberBoxMarksTest::typedTexts_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("english"); // the tooltip; empty: not marked
    QTest::addColumn<QString>("chinese");
    const auto row = [](const char *name, const char *box, const char *text, const char *english,
                        const char *chinese) {
        QTest::newRow(name) << QString(box) << QString::fromUtf8(text) << QString(english)
                            << QString::fromUtf8(chinese);
    };
    // Boxes read by their leading number: blanks anywhere do not count.
    row("thousands separator", "Text5", "1,450", "Read as 1", "讀作 1");
    row("letter O for zero", "Text5", "14OO", "Read as 14", "讀作 14");
    row("word", "Text5", "abc", "Not a number", "不是數字");
    row("exponent", "Text5", "1e3", "", "");
    row("blanks around", "Text5", " 1450 ", "", "");
    row("blank between digits", "Text5", "1 450", "", "");
    row("dash", "Text5", "-", "", "");
    row("empty", "Text5", "", "", "");
    row("blanks only", "Text5", "  ", "", "");
    row("too large for any reading", "Text5", "1e400", "Not a number", "不是數字");
    row("hexadecimal", "Text21", "&H10", "Read as 16", "讀作 16");
    row("decimal comma in adjusted K", "Text13", "0,5", "Read as 0", "讀作 0");
    row("decimal comma in motor adjusted K", "Text22", "0,5", "Read as 0", "讀作 0");
    row("second point in d", "Text3", "100.5.2", "Read as 100.5", "讀作 100.5");
    row("unit after hours", "Text51", "8h", "Read as 8", "讀作 8");
    // Boxes read as a whole: only blanks around the number do not count.
    row("thousands separator in D", "Text2", "1,450", "Not a number", "不是數字");
    row("blank between digits of B", "Text4", "1 4", "Not a number", "不是數字");
    row("blanks around B", "Text4", " 14 ", "", "");
    row("unit after capacity", "Text8", "250ml", "Not a number", "不是數字");
    row("motor capacity", "Text17", "250", "", "");
    row("motor hours", "Text20", "2 4", "Not a number", "不是數字");
    row("dash in motor hours", "Text20", " - ", "", "");
}

void NumberBoxMarksTest::typedTexts()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    CycleFixture f;
    auto *edit = f.control<QLineEdit>(box);
    const QPalette plain = edit->palette();

    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->toolTip(), english);
    if (english.isEmpty())
        QCOMPARE(edit->palette(), plain);
    else
        QVERIFY(isMarked(edit));

    clickPicture(f, "lang2");
    QCOMPARE(edit->toolTip(), chinese);
    QCOMPARE(isMarked(edit), !chinese.isEmpty());
    clickPicture(f, "lang1");
    QCOMPARE(edit->toolTip(), english);
}

void NumberBoxMarksTest::markLeavesWhenMended()
{
    CycleFixture f;
    auto *speed = f.control<QLineEdit>("Text5");
    const QPalette plain = speed->palette();
    // The reading itself stays: "1450,5" gives the interval of 1450 rpm.
    f.type("Text1", "6204");
    f.type("Text5", "1450");
    f.settleGeneral();
    const QString interval = f.caption("p1_time");
    QVERIFY(interval != "-");
    f.type("Text5", "1450,5");
    QVERIFY(isMarked(speed));
    QCOMPARE(speed->toolTip(), QString("Read as 1450"));
    f.settleGeneral();
    QCOMPARE(f.caption("p1_time"), interval);

    for (const char *mended : {"1450", "-", ""}) {
        f.type("Text5", "1,450");
        QVERIFY(isMarked(speed));
        f.type("Text5", mended);
        QCOMPARE(speed->palette(), plain);
        QCOMPARE(speed->toolTip(), QString());
    }
    // Every other box stayed as it was.
    for (const char *name : {"Text2", "Text3", "Text4", "Text8", "Text51", "Text13"})
        QVERIFY2(!isMarked(f.control<QLineEdit>(name)), name);
}

void NumberBoxMarksTest::hiddenBoxesFollowTextAndLanguage()
{
    CycleFixture f;
    auto *motorSpeed = f.control<QLineEdit>("Text21");
    QVERIFY(!motorSpeed->isVisible());
    f.type("Text21", "3,000");
    QVERIFY(isMarked(motorSpeed));

    clickPicture(f, "lang2");
    QCOMPARE(motorSpeed->toolTip(), QString::fromUtf8("讀作 3"));
    f.showMotorPanel();
    QVERIFY(isMarked(motorSpeed));
    QCOMPARE(motorSpeed->toolTip(), QString::fromUtf8("讀作 3"));
    // Unmarked boxes keep an empty tooltip in either language.
    QCOMPARE(f.control<QLineEdit>("Text5")->toolTip(), QString());

    // The same colour in both panels, and on the adjusted-K box of each working-conditions panel.
    f.setCheck("Check2", Qt::Checked);
    f.type("Text22", "0,7");
    QCOMPARE(f.control<QLineEdit>("Text22")->palette().color(QPalette::Base),
             motorSpeed->palette().color(QPalette::Base));
}

void NumberBoxMarksTest::programWrittenTextsAreJudged()
{
    CycleFixture f(SampleLubricators, SampleBearings + "B47,1,47mm,20,14 ,1\r\n");
    f.type("Text1", "B47");
    f.settleGeneral();
    QCOMPARE(f.text("Text2"), QString("47mm"));
    QVERIFY(isMarked(f.control<QLineEdit>("Text2")));
    // The volume's reason names the box, and says more than "Not a number".
    QCOMPARE(f.control<QLineEdit>("Text2")->toolTip(),
             QString::fromUtf8("Outside diameter (D): \u201c47mm\u201d is not a number; needs a "
                               "number larger than 0 mm."));
    QVERIFY(!isMarked(f.control<QLineEdit>("Text3")));
    QVERIFY(!isMarked(f.control<QLineEdit>("Text4")));

    // A bearing with proper dimensions mends the box.
    f.type("Text1", "6204");
    f.settleGeneral();
    QCOMPARE(f.text("Text2"), QString("47"));
    QVERIFY(!isMarked(f.control<QLineEdit>("Text2")));
    QCOMPARE(f.control<QLineEdit>("Text2")->toolTip(), QString());

    // Ticking "Adjusted K" writes the computed K, clearing it empties the box: neither is marked.
    auto *adjusted = f.control<QLineEdit>("Text13");
    f.setCheck("Check1", Qt::Checked);
    QCOMPARE(adjusted->text(), f.caption("labelk1"));
    f.type("Text13", "0,5");
    QVERIFY(isMarked(adjusted));
    f.setCheck("Check1", Qt::Unchecked);
    QCOMPARE(adjusted->text(), QString());
    QVERIFY(!isMarked(adjusted));
    QCOMPARE(adjusted->toolTip(), QString());
}

QTEST_MAIN(NumberBoxMarksTest)
#include "test_number_box_marks.moc"
