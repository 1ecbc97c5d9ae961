// The bilingual caption table and the two language buttons: every caption goes to its control
// and to its Electric Motor twin, the units stay, and only captions change; the chosen bearing
// type stays chosen, with its picture, its K and its interval.

#include "support/cycle_fixture.h"

#include "main_window/caption_table.h"
#include "main_window/cycles/lubricator_choice.h"
#include "toolkit/caption_label.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using namespace quenra;
using quenra::test::CycleFixture;
using quenra::test::SampleBearings;
using quenra::test::SampleLubricators;
using quenra::test::WindowFixture;

namespace {

// The caption a control shows, whatever its kind; with a part, its tooltip ("tip") or an
// entry of its list ("entry 4", "last entry").
QString captionOf(const QWidget *control, const QString &part = QString())
{
    // The tooltip is read before the control's kind is checked, so any control answers "tip" with
    // its tooltip.
    if (part == QLatin1String("tip"))
        return control->toolTip();
    // Lists are checked first; the remaining kinds are tried in order and the first match gives
    // the caption.
    if (auto *list = qobject_cast<const QComboBox *>(control)) {
        // "last entry" gives count() - 1; otherwise the number after "entry " is read, so "entry
        // 4" gives 4. An empty part gives mid() an empty string and toInt() 0, so a list with no
        // part answers with its first entry.
        const int entry = part == QLatin1String("last entry")
            ? list->count() - 1
            : part.mid(QStringLiteral("entry ").size()).toInt();
        return list->itemText(entry);
    }
    // The label's own caption() is read; its text may be drawn differently.
    if (auto *label = qobject_cast<const toolkit::CaptionLabel *>(control))
        return label->caption();
    if (auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    // Check boxes, radio buttons and push buttons are all QAbstractButton and answer with text().
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    // A control of any other kind gives an empty string, so comparing two such controls always
    // matches.
    return QString();
}

// QTest::mouseClick with no position clicks the centre of the control, as a mouse user would press
// the picture.
void clickPicture(WindowFixture &f, const char *name)
{
    QTest::mouseClick(f.control(name), Qt::LeftButton);
}

bool isOtherEntryShown(const QComboBox *list)
{
    return quenra::isOtherEntry(list);
}

} // namespace

// Each private slot is one Qt Test case; a slot ending in _data fills the rows for the slot of the
// same name without the suffix, which then runs once per row.
class LanguageSwitch : public QObject
{
    Q_OBJECT

private slots:
    void tableEntriesSplitAtTheirSign();
    void captionsOfBothPanels_data();
    void captionsOfBothPanels();
    void startsInEitherLanguage();
    void buttonCaptionFollowsLanguage();
    void otherLubricatorInChinese_data();
    void otherLubricatorInChinese();
    void bearingTypeSurvivesSwitch();
    void bearingTypeWithoutSelectionStaysUnselected();
    void motorSeriesSurvivesSwitch();
    void selectionsAndTextsSurviveSwitch();
};

void LanguageSwitch::tableEntriesSplitAtTheirSign()
{
    // Every entry must hold exactly one '@', the single point at which it splits into its two
    // captions.
    const QStringList table = CaptionTable();
    QCOMPARE(table.size(), 85);
    for (const QString &entry : table)
        QVERIFY2(entry.count('@') == 1, qPrintable(entry));
    // The literal is split after "\xC2\xB0" because C is a hex digit: "\xB0C" would be read as one
    // escape. The bytes C2 B0 are the UTF-8 degree sign.
    QCOMPARE(quenra::captionOf(table.at(37), Language::English),
             QString::fromUtf8("Below 70 \xC2\xB0"
                               "C"));
    QCOMPARE(quenra::captionOf(table.at(37), Language::Chinese),
             QString::fromUtf8("低於 70 \xC2\xB0"
                               "C"));
    // A caption with no words, such as a size range, reads the same in Chinese.
    QCOMPARE(quenra::captionOf(table.at(84), Language::Chinese), QString("45 ~ 48"));
}

void LanguageSwitch::captionsOfBothPanels_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    // Rows made here are named after the control alone and read no part, so captionOf returns the
    // plain caption.
    const auto row = [](const char *control, const char *english, const char *chinese) {
        QTest::newRow(control) << QString(control) << QString() << QString::fromUtf8(english)
                               << QString::fromUtf8(chinese);
    };
    const auto partRow = [](const char *control, const char *part, const char *english,
                            const char *chinese) {
        QTest::addRow("%s, %s", control, part)
            << QString(control) << QString(part) << QString::fromUtf8(english)
            << QString::fromUtf8(chinese);
    };
    // The working conditions mean the same in both languages, in both condition sets: the
    // general option and its motor twin (first motor index of the group + position).
    const auto conditionRows = [](const char *array, int generalIndex, int motorFirst,
                                  const char *english, const char *chinese) {
        // Each condition gives two rows, e.g. Option3 with index 2 and motor first 4 gives
        // Option3(2) and Option3(6).
        for (const int index : {generalIndex, motorFirst + generalIndex}) {
            // Builds names in the same "Name(index)" form as the plain rows below, such as
            // Frame1(0).
            const QString control = QStringLiteral("%1(%2)").arg(array).arg(index);
            QTest::newRow(qPrintable(control))
                << control << QString() << QString::fromUtf8(english) << QString::fromUtf8(chinese);
        }
    };
    conditionRows("Option3", 0, 4, "Light, non-abrasive dust", "輕度非研磨性粉塵");
    conditionRows("Option3", 1, 4, "Heavy, non-abrasive dust", "重度非研磨性粉塵");
    conditionRows("Option3", 2, 4, "Light, abrasive dust", "輕度研磨性粉塵");
    conditionRows("Option3", 3, 4, "Heavy, abrasive dust", "重度研磨性粉塵");
    conditionRows("Option4", 0, 4, "Humidity mostly below 80 %", "濕度大多低於 80 %");
    conditionRows("Option4", 1, 4, "Humidity 80 % ~ 90 %", "濕度 80 % ~ 90 %");
    conditionRows("Option4", 2, 4, "Occasional condensation", "偶有冷凝水");
    conditionRows("Option4", 3, 4, "Occasional water on housing", "軸承座偶爾沾水");
    // The vibration and orientation groups start their motor twins at 3 rather than 4, e.g.
    // Option5(1) pairs with Option5(4).
    conditionRows("Option5", 0, 3, "Peak below 0.2 ips", "振動峰值低於 0.2 ips");
    conditionRows("Option5", 1, 3, "Peak between 0.2 and 0.4 ips", "振動峰值 0.2 ~ 0.4 ips");
    conditionRows("Option5", 2, 3, "Peak above 0.4 ips", "振動峰值高於 0.4 ips");
    conditionRows("Option6", 1, 3, "45 degree bore centerline", "傾斜 45°");
    // The bearing types, whose multipliers enter K.
    partRow("Combo1", "entry 0", "Deep groove ball bearings", "深溝滾珠軸承");
    partRow("Combo1", "entry 1", "Self-aligning ball bearings", "自動調心滾珠軸承");
    partRow("Combo1", "entry 2", "Cylindrical roller bearings", "圓柱滾子軸承");
    partRow("Combo1", "entry 3", "Taper roller bearings", "圓錐滾子軸承");
    partRow("Combo1", "entry 4", "Spherical roller bearings", "自動調心滾子軸承");
    // Tooltips of the top bar, which screen readers read; each language button in its own.
    partRow("lang1", "tip", "English", "English");
    partRow("lang2", "tip", "Traditional Chinese", "繁體中文");
    partRow("print_form", "tip", "Print Parameter", "列印參數表");
    partRow("Image4", "tip", "Information", "說明");
    partRow("Image1", "tip", "Bearing", "一般軸承");
    partRow("Image2", "tip", "Electric Motor", "電動馬達");
    row("modify_work_condition", "Modify working condition", "調整操作條件");
    // The check box and the push button must show the same caption in each language.
    row("Check3", "Modify working condition", "調整操作條件");
    // The lubricator lists end with "Other".
    partRow("Combo2", "last entry", "Other", "其他");
    partRow("Combo3", "last entry", "Other", "其他");
    // A catalogue lubricator's name keeps its text in both languages; only "Other" is translated.
    partRow("Combo2", "entry 0", "LUB-A", "LUB-A");

    row("Frame1(0)", "Bearing specification", "軸承規格");
    row("Label1(0)", "Bearing No.:", "軸承號碼:");
    row("Label1(2)", "Outside diameter (D):", "軸承外徑(D):");
    // Units are listed to prove they stay as they are after a switch.
    row("Label1(7)", "mm", "mm");
    row("Frame1(1)", "Lubrication duct", "注脂方式");
    row("Option1(1)", "Replenishment is filled directly into annular groove.",
        "直接注入油脂到環狀脂溝");
    row("Frame1(2)", "Working term", "運轉參數");
    // Frame1(8) is the Electric Motor twin of Frame1(2); both must change together.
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
    // Split for the same hex-escape reason as the table test above.
    row("Option2(7)",
        "Above 100 \xC2\xB0"
        "C",
        "超過 100 \xC2\xB0"
        "C");
    row("Frame2(10)", "Contamination", "粉塵汙染");
    row("Frame2(9)", "Moisture", "水氣濕度");
    row("Frame2(8)", "Vibration", "震動狀況");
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
    QFETCH(QString, part);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    WindowFixture f;
    // The control is fetched once before the switches, so the checks prove the same object is
    // recaptioned in place, not replaced.
    QWidget *target = f.control(control);
    QCOMPARE(captionOf(target, part), english);
    clickPicture(f, "lang2");
    QCOMPARE(captionOf(target, part), chinese);
    QCOMPARE(f.window->language(), Language::Chinese);
    clickPicture(f, "lang1");
    QCOMPARE(captionOf(target, part), english);
    QCOMPARE(f.window->language(), Language::English);
}

// A window created in Chinese shows what a switch to Chinese shows, from its first paint.
void LanguageSwitch::startsInEitherLanguage()
{
    // The window is never shown; the captions alone are compared.
    WindowFixture switched;
    switched.window->switchLanguage(Language::Chinese);
    WindowFixture started;
    // Assigning the unique_ptr destroys the fixture's default window and puts one built in Chinese
    // in its place.
    started.window = std::make_unique<MainWindow>(nullptr, Language::Chinese);
    QCOMPARE(started.window->language(), Language::Chinese);
    int compared = 0;
    // Only named controls are compared; each is found in the other window by its name.
    for (QWidget *control : switched.window->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty())
            continue;
        QWidget *twin = started.control(control->objectName());
        QCOMPARE(captionOf(twin), captionOf(control));
        QCOMPARE(twin->toolTip(), control->toolTip());
        QCOMPARE(twin->accessibleName(), control->accessibleName());
        ++compared;
    }
    // Every control of both panels, the condition sets and the top bar.
    QVERIFY(compared > 150);
    // The list entries are compared separately because captionOf with no part reads only a list's
    // first entry.
    for (const char *list : {"Combo1", "Combo2", "Combo3"})
        QCOMPARE(captionOf(started.control(list), "last entry"),
                 captionOf(switched.control(list), "last entry"));
}

void LanguageSwitch::buttonCaptionFollowsLanguage()
{
    WindowFixture f;
    auto *button = f.control<QPushButton>("modify_work_condition");
    auto *shown = f.control<QCheckBox>("Check3");
    QCOMPARE(button->text(), QString("Modify working condition"));
    QCOMPARE(shown->text(), QString("Modify working condition"));
    // A chosen type is set before the switch so that the check below can prove the switch keeps
    // it.
    f.control<QComboBox>("Combo1")->setCurrentIndex(3);

    // The spy is made after the first captions are read, so it counts only the three clicks below.
    QSignalSpy switches(f.window.get(), &MainWindow::languageChanged);
    clickPicture(f, "lang2");
    QCOMPARE(button->text(), QString::fromUtf8("調整操作條件"));
    QCOMPARE(shown->text(), QString::fromUtf8("調整操作條件"));
    QCOMPARE(f.control<QComboBox>("Combo1")->currentIndex(), 3);
    // The push button's caption is not a working-conditions flag.
    QCOMPARE(shown->checkState(), Qt::Unchecked);
    // Each click says so, also one on the language in use.
    clickPicture(f, "lang2");
    clickPicture(f, "lang1");
    // lang2, lang2 again, then lang1 make three signals, the first carrying Chinese and the third
    // English.
    QCOMPARE(switches.size(), 3);
    QCOMPARE(switches.at(0).at(0).value<Language>(), Language::Chinese);
    QCOMPARE(switches.at(2).at(0).value<Language>(), Language::English);
}

void LanguageSwitch::otherLubricatorInChinese_data()
{
    QTest::addColumn<bool>("motor");
    QTest::newRow("General Bearing") << false;
    QTest::newRow("Electric Motor") << true;
}

// "其他" is the "Other" entry: it shows no picture and keeps the typed capacity, chosen in
// Chinese, and through switches while it is chosen; a catalogue lubricator after it shows its
// picture and capacity again.
void LanguageSwitch::otherLubricatorInChinese()
{
    QFETCH(bool, motor);
    // A picture under the entry's Chinese caption, which the entry must not show.
    CycleFixture f(test::SampleLubricators, test::SampleBearings,
                   test::sampleDevicePictures() << QString::fromUtf8("其他.jpg"));
    const QString list = motor ? "Combo3" : "Combo2";
    const QString capacity = motor ? "Text17" : "Text8";
    const QString picture = motor ? "Image7" : "Image5";
    // Each panel has its own settle call; tick picks the one for the row's panel.
    const auto tick = [&f, motor] { motor ? f.settleMotor() : f.settleGeneral(); };
    if (motor)
        f.showMotorPanel();
    tick();
    // The start state: the first catalogue lubricator with its picture and its capacity of 120.
    QCOMPARE(f.shownPicture(picture), QString("LUB-A.jpg"));
    QCOMPARE(f.text(capacity), QString("120"));

    clickPicture(f, "lang2");
    f.stopTimers();
    f.choose(list, QString::fromUtf8("其他"));
    f.type(capacity, "500");
    tick();
    QCOMPARE(f.shownPicture(picture), QString());
    QCOMPARE(f.text(capacity), QString("500"));

    // Goes to English and back to Chinese; after each switch "Other" stays chosen and the typed
    // 500 stays.
    for (const char *button : {"lang1", "lang2"}) {
        clickPicture(f, button);
        f.stopTimers();
        tick();
        QVERIFY(isOtherEntryShown(f.control<QComboBox>(list)));
        QCOMPARE(f.shownPicture(picture), QString());
        QCOMPARE(f.text(capacity), QString("500"));
    }
    // The loop ended on lang2, so the entry shows its Chinese caption.
    QCOMPARE(f.control<QComboBox>(list)->currentText(), QString::fromUtf8("其他"));

    // A catalogue choice replaces the typed 500 with the catalogue's capacity of 250 and shows the
    // picture again.
    f.choose(list, "LUB-B");
    tick();
    QCOMPARE(f.shownPicture(picture), QString("LUB-B.jpg"));
    QCOMPARE(f.text(capacity), QString("250"));
}

// A spherical roller bearing looked up by its number: K (1 rather than the 10 of the first type)
// and the interval must keep describing it in the other language.
void LanguageSwitch::bearingTypeSurvivesSwitch()
{
    // The added row for 22220 gives the Text2, Text3 and Text4 values (180, 100, 46) checked after
    // each switch.
    CycleFixture f(SampleLubricators, SampleBearings + "22220,5,180,100,46,2\r\n");
    auto *types = f.control<QComboBox>("Combo1");
    f.type("Text5", "1450");
    f.type("Text1", "22220");
    f.settleGeneral();
    f.settleGeneral();
    // Entry 4 is "Spherical roller bearings" in the caption rows above.
    QCOMPARE(types->currentIndex(), 4);
    QCOMPARE(f.caption("labelk1"), QString("1"));
    const QString interval = f.caption("p1_time");
    // The interval must be computed before the switch; it is then compared to itself after each
    // switch.
    QVERIFY(interval != "-");

    // Each click paired with the caption entry 4 must show after it.
    const struct
    {
        const char *button;
        const char *type;
    } switches[] = {{"lang2", "自動調心滾子軸承"}, {"lang1", "Spherical roller bearings"}};
    for (const auto &step : switches) {
        clickPicture(f, step.button);
        QCOMPARE(types->currentIndex(), 4);
        QCOMPARE(types->currentText(), QString::fromUtf8(step.type));
        // The switch recaptions the five entries without adding or dropping any.
        QCOMPARE(types->count(), 5);
        // Of the 13 pictures only index 4, the chosen type's, stays shown.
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
    // The loop ended on lang1, so entry 4 is back in English.
    QCOMPARE(types->itemText(4), QString("Spherical roller bearings"));
}

// Text typed into the list's field, or a catalogue bearing of type 0, selects no entry; the
// switch then selects none either and leaves the field's text and the picture alone.
void LanguageSwitch::bearingTypeWithoutSelectionStaysUnselected()
{
    CycleFixture f(SampleLubricators, SampleBearings + "X0,0,47,20,14,1\r\n");
    auto *types = f.control<QComboBox>("Combo1");
    // Index 2 is chosen first, so that after the typed text its picture can be shown to stay.
    types->setCurrentIndex(2);
    types->setEditText("my own bearing");

    clickPicture(f, "lang2");
    // Typed text is not an entry: the switch leaves no entry selected, keeps the text and still
    // recaptions entry 2.
    QCOMPARE(types->currentIndex(), -1);
    QCOMPARE(types->currentText(), QString("my own bearing"));
    QCOMPARE(types->itemText(2), QString::fromUtf8("圓柱滾子軸承"));
    QVERIFY(!f.control("Image50", 2)->isHidden());
    QCOMPARE(f.window->pictureIndex(), 2);

    clickPicture(f, "lang1");
    // A catalogue bearing of type 0 is the second way to have no entry selected.
    f.type("Text1", "X0");
    f.settleGeneral();
    QCOMPARE(types->currentIndex(), -1);
    clickPicture(f, "lang2");
    QCOMPARE(types->currentIndex(), -1);
    // The field is empty after the switch, yet the catalogue's Text2 value of 47 stays.
    QCOMPARE(types->currentText(), QString());
    QCOMPARE(f.text("Text2"), QString("47"));
}

void LanguageSwitch::motorSeriesSurvivesSwitch()
{
    WindowFixture f;
    clickPicture(f, "Image2");
    // Option7(2) is the series captioned "NU2XX" in the caption rows.
    QTest::mouseClick(f.control("Option7", 2), Qt::LeftButton);
    QVERIFY(f.control<QRadioButton>("Option7", 2)->isChecked());

    clickPicture(f, "lang2");
    QVERIFY(f.control<QRadioButton>("Option7", 2)->isChecked());
    // The window is never shown, so isHidden, the control's own flag, is checked; isVisible would
    // be false for all.
    for (int i = 0; i < 13; ++i)
        QCOMPARE(f.control("Image50", i)->isHidden(), i != 7);
    // The chosen series' picture is placed at a left of 720 twips.
    QCOMPARE(toolkit::twipLeft(f.control("Image50", 7)), 720);
    QCOMPARE(f.window->pictureIndex(), 7);
    // With this series every size from 8 to 22 stays enabled.
    for (int size = 8; size <= 22; ++size)
        QVERIFY(f.control("Option7", size)->isEnabled());
    QCOMPARE(f.window->lastMotorOptionIndex(), std::optional<int>(2));

    // "62XX" again: the switch re-applies its limit on the sizes.
    QTest::mouseClick(f.control("Option7", 0), Qt::LeftButton);
    clickPicture(f, "lang1");
    // After the switch size 22 is disabled again and the picture index is 5.
    QVERIFY(!f.control("Option7", 22)->isEnabled());
    QCOMPARE(f.window->pictureIndex(), 5);
}

void LanguageSwitch::selectionsAndTextsSurviveSwitch()
{
    WindowFixture f;
    // Choices are set in code, not by clicks, so only the switch itself can change them.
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

// QTEST_MAIN makes the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(LanguageSwitch)
#include "test_language_switch.moc"
