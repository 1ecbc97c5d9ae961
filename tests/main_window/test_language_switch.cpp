// The bilingual caption table and the two language buttons: every caption goes to its control
// and to its Electric Motor twin, the units stay, and only captions change; the chosen bearing
// type stays chosen, with its picture, its K and its interval.

#include "support/cycle_fixture.h"

#include "main_window/caption_table.h"
#include "toolkit/caption_label.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace quenra;
using quenra::test::CycleFixture;
using quenra::test::SampleBearings;
using quenra::test::SampleLubricators;
using quenra::test::WindowFixture;

namespace {

// The caption a control shows, whatever its kind.
QString captionOf(const QWidget *control)
{
    if (auto *label = qobject_cast<const toolkit::CaptionLabel *>(control))
        return label->caption();
    if (auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return QString();
}

void clickPicture(WindowFixture &f, const char *name)
{
    QTest::mouseClick(f.control(name), Qt::LeftButton);
}

} // namespace

class LanguageSwitch : public QObject
{
    Q_OBJECT

private slots:
    void tableEntriesSplitAtTheirSign();
    void captionsOfBothPanels_data();
    void captionsOfBothPanels();
    void firstLanguageClickSetsButtonCaption();
    void bearingTypeSurvivesSwitch();
    void bearingTypeWithoutSelectionStaysUnselected();
    void motorSeriesSurvivesSwitch();
    void selectionsAndTextsSurviveSwitch();
};

void LanguageSwitch::tableEntriesSplitAtTheirSign()
{
    const QStringList table = CaptionTable();
    QCOMPARE(table.size(), 85);
    for (const QString &entry : table)
        QVERIFY2(entry.count('@') == 1, qPrintable(entry));
    QCOMPARE(quenra::captionOf(table.at(37), 1),
             QString::fromUtf8("Below 70 \xC2\xB0"
                               "C"));
    QCOMPARE(quenra::captionOf(table.at(37), 2),
             QString::fromUtf8("低於 70 \xC2\xB0"
                               "C"));
    QCOMPARE(quenra::captionOf(table.at(84), 2), QString("45 ~ 48"));
}

void LanguageSwitch::captionsOfBothPanels_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    const auto row = [](const char *control, const char *english, const char *chinese) {
        QTest::newRow(control) << QString(control) << QString::fromUtf8(english)
                               << QString::fromUtf8(chinese);
    };
    row("Frame1(0)", "Bearing specification", "軸承規格");
    row("Label1(0)", "Bearing No.:", "軸承號碼:");
    row("Label1(2)", "Outside diameter (D):", "軸承外徑(D):");
    row("Label1(7)", "mm", "mm");
    row("Frame1(1)", "Lubrication duct", "注脂方式");
    row("Option1(1)", "Replenishment is filled directly into annular groove.",
        "直接注入油脂到環狀脂溝");
    row("Frame1(2)", "Working term", "運轉參數");
    row("Frame1(8)", "Working term", "運轉參數");
    row("Label2(0)", "Rotation speed:", "操作轉速:");
    row("Label2(7)", "Rotation speed:", "操作轉速:");
    row("Label2(1)", "rpm", "rpm");
    row("Label2(6)", "rpm", "rpm");
    row("Label2(5)", "Working time:", "每日工作小時:");
    row("Label2(4)", "hrs", "hrs");
    row("Frame1(7)", "Minimum Quantity Lubrication (MQL)", "最小化注油量 (MQL)");
    row("Label3(7)", "Replenishing volume:", "注脂油量:");
    row("Label3(6)", "ml", "ml");
    row("Label3(5)", "Relubricating interval:", "注脂間隔:");
    row("Label3(4)", "hrs", "hrs");
    row("Frame1(6)", "Lubricator setting", "潤滑器設定");
    row("Label4(13)", "Lubricator:", "潤滑器型號:");
    row("Label4(12)", "ml", "ml");
    row("Label4(11)", "Reference setting:", "參考設定:");
    row("Label4(10)", "M", "M");
    row("Label4(9)", "Feed rate:", "注脂頻率:");
    row("Label4(8)", "ml/day", "ml/day");
    row("Label4(7)", "ml/mth", "ml/mth");
    row("Label4(6)", "ml/mth", "ml/mth");
    row("Frame1(10)", "Working conditions", "操作條件");
    row("Frame2(11)", "Temperature", "操作溫度");
    row("Option2(7)",
        "Above 100 \xC2\xB0"
        "C",
        "超過 100 \xC2\xB0"
        "C");
    row("Frame2(10)", "Contamination", "粉塵汙染");
    row("Option3(5)", "Heavy, non-abrasive dust", "輕度汙染");
    row("Frame2(9)", "Moisture", "水氣濕度");
    row("Option4(4)", "Humidity mostly below 80 %", "濕度低於 80 %");
    row("Frame2(8)", "Vibration", "震動狀況");
    row("Option5(3)", "Peak below 0.2 ips", "低度震動");
    row("Option5(1)", "Peak between 0.2 to 0.4 ips", "中度震動");
    row("Frame2(7)", "Shaft orientation", "轉軸方向");
    row("Option6(5)", "Vertical centerline", "垂直");
    row("Frame2(6)", "Parameter adjustment", "參數調整");
    row("Frame2(5)", "Parameter adjustment", "參數調整");
    row("Label5", "K:", "K:");
    row("Label6", "K:", "K:");
    row("Check1", "Adjusted K", "調整 K 值");
    row("Check2", "Adjusted K", "調整 K 值");
    row("Frame1(9)", "Bearing specification", "軸承規格");
    row("Option7(2)", "NU2XX", "NU2XX");
    row("Option7(7)", "232XX", "232XX");
    row("Option7(8)", "10 ~ 12", "10 ~ 12");
    row("Option7(22)", "45 ~ 48", "45 ~ 48");
}

void LanguageSwitch::captionsOfBothPanels()
{
    QFETCH(QString, control);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    WindowFixture f;
    QWidget *target = f.control(control);
    QCOMPARE(captionOf(target), english);
    clickPicture(f, "lang2");
    QCOMPARE(captionOf(target), chinese);
    QCOMPARE(f.window->languageMode(), 2);
    clickPicture(f, "lang1");
    QCOMPARE(captionOf(target), english);
    QCOMPARE(f.window->languageMode(), 1);
}

void LanguageSwitch::firstLanguageClickSetsButtonCaption()
{
    WindowFixture f;
    auto *button = f.control<QPushButton>("modify_work_condition");
    auto *shown = f.control<QCheckBox>("Check3");
    f.control<QComboBox>("Combo1")->setCurrentIndex(3);

    clickPicture(f, "lang1");
    QCOMPARE(button->text(), QString("Modify working condition"));
    QCOMPARE(shown->text(), QString("Modify working condition"));
    QCOMPARE(f.control<QComboBox>("Combo1")->currentIndex(), 3);

    clickPicture(f, "lang2");
    QCOMPARE(button->text(), QString::fromUtf8("調整操作條件"));
    QCOMPARE(shown->text(), QString::fromUtf8("調整操作條件"));
    // The push button's caption is not a working-conditions flag.
    QCOMPARE(shown->checkState(), Qt::Unchecked);
}

// A spherical roller bearing looked up by its number: K (1 rather than the 10 of the first type)
// and the interval must keep describing it in the other language.
void LanguageSwitch::bearingTypeSurvivesSwitch()
{
    CycleFixture f(SampleLubricators, SampleBearings + "22220,5,180,100,46,2\r\n");
    auto *types = f.control<QComboBox>("Combo1");
    f.type("Text5", "1450");
    f.type("Text1", "22220");
    f.settleGeneral();
    f.settleGeneral();
    QCOMPARE(types->currentIndex(), 4);
    QCOMPARE(f.caption("labelk1"), QString("1"));
    const QString interval = f.caption("p1_time");
    QVERIFY(interval != "-");

    const struct
    {
        const char *button;
        const char *type;
    } switches[] = {{"lang2", "雙排滾子軸承"}, {"lang1", "Spherical roller bearings"}};
    for (const auto &step : switches) {
        clickPicture(f, step.button);
        QCOMPARE(types->currentIndex(), 4);
        QCOMPARE(types->currentText(), QString::fromUtf8(step.type));
        QCOMPARE(types->count(), 5);
        for (int i = 0; i < 13; ++i)
            QCOMPARE(f.control("Image50", i)->isHidden(), i != 4);
        QCOMPARE(f.window->pictureIndex(), 4);
        f.settleGeneral();
        QCOMPARE(f.caption("labelk1"), QString("1"));
        QCOMPARE(f.caption("p1_time"), interval);
        QCOMPARE(f.text("Text2"), QString("180"));
        QCOMPARE(f.text("Text3"), QString("100"));
        QCOMPARE(f.text("Text4"), QString("46"));
    }
    QCOMPARE(types->itemText(4), QString("Spherical roller bearings"));
}

// Text typed into the list's field, or a catalogue bearing of type 0, selects no entry; the
// switch then selects none either and leaves the field's text and the picture alone.
void LanguageSwitch::bearingTypeWithoutSelectionStaysUnselected()
{
    CycleFixture f(SampleLubricators, SampleBearings + "X0,0,47,20,14,1\r\n");
    auto *types = f.control<QComboBox>("Combo1");
    types->setCurrentIndex(2);
    types->setEditText("my own bearing");

    clickPicture(f, "lang2");
    QCOMPARE(types->currentIndex(), -1);
    QCOMPARE(types->currentText(), QString("my own bearing"));
    QCOMPARE(types->itemText(2), QString::fromUtf8("滾柱軸承"));
    QVERIFY(!f.control("Image50", 2)->isHidden());
    QCOMPARE(f.window->pictureIndex(), 2);

    clickPicture(f, "lang1");
    f.type("Text1", "X0");
    f.settleGeneral();
    QCOMPARE(types->currentIndex(), -1);
    clickPicture(f, "lang2");
    QCOMPARE(types->currentIndex(), -1);
    QCOMPARE(types->currentText(), QString());
    QCOMPARE(f.text("Text2"), QString("47"));
}

void LanguageSwitch::motorSeriesSurvivesSwitch()
{
    WindowFixture f;
    clickPicture(f, "Image2");
    QTest::mouseClick(f.control("Option7", 2), Qt::LeftButton);
    QVERIFY(f.control<QRadioButton>("Option7", 2)->isChecked());

    clickPicture(f, "lang2");
    QVERIFY(f.control<QRadioButton>("Option7", 2)->isChecked());
    for (int i = 0; i < 13; ++i)
        QCOMPARE(f.control("Image50", i)->isHidden(), i != 7);
    QCOMPARE(toolkit::twipLeft(f.control("Image50", 7)), 720);
    QCOMPARE(f.window->pictureIndex(), 7);
    for (int size = 8; size <= 22; ++size)
        QVERIFY(f.control("Option7", size)->isEnabled());
    QCOMPARE(f.window->lastMotorOptionIndex(), std::optional<int>(2));

    // "62XX" again: the switch re-applies its limit on the sizes.
    QTest::mouseClick(f.control("Option7", 0), Qt::LeftButton);
    clickPicture(f, "lang1");
    QVERIFY(!f.control("Option7", 22)->isEnabled());
    QCOMPARE(f.window->pictureIndex(), 5);
}

void LanguageSwitch::selectionsAndTextsSurviveSwitch()
{
    WindowFixture f;
    f.control<QRadioButton>("Option3", 2)->setChecked(true);
    f.control<QRadioButton>("Option6", 5)->setChecked(true);
    f.control<QRadioButton>("Option1", 1)->setChecked(true);
    f.control<QCheckBox>("Check1")->setChecked(true);
    f.control<QLineEdit>("Text1")->setText("6204");
    f.control<QRadioButton>("Option7", 15)->setChecked(true);

    clickPicture(f, "lang2");
    clickPicture(f, "lang1");
    QVERIFY(f.control<QRadioButton>("Option3", 2)->isChecked());
    QVERIFY(f.control<QRadioButton>("Option6", 5)->isChecked());
    QVERIFY(f.control<QRadioButton>("Option1", 1)->isChecked());
    QVERIFY(f.control<QRadioButton>("Option7", 15)->isChecked());
    QVERIFY(f.control<QCheckBox>("Check1")->isChecked());
    QCOMPARE(f.control<QLineEdit>("Text1")->text(), QString("6204"));
    // Still the General Bearing panel.
    QVERIFY(!f.control("Frame1", 0)->isHidden());
    QVERIFY(f.control("Frame1", 9)->isHidden());
}

QTEST_MAIN(LanguageSwitch)
#include "test_language_switch.moc"
