// What a screen reader announces for the main window's controls, read through Qt's
// accessibility as a reader reads it: each input and result named after its caption in the
// language on screen, a result described by its unit and valued by its caption, the picture
// buttons named by their tooltips and pressed as buttons.

#include "support/window_fixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace quenra;
using quenra::test::WindowFixture;

namespace {

QAccessibleInterface *accessible(const WindowFixture &f, const QString &name)
{
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(f.control(name));
    if (!found)
        qFatal("No accessible interface for %s", qPrintable(name));
    return found;
}

} // namespace

class ScreenReaderNames : public QObject
{
    Q_OBJECT

private slots:
    void namesFollowTheLanguage_data();
    void namesFollowTheLanguage();
    void resultsSayTheirValue();
    void pictureButtonsAreButtons_data();
    void pictureButtonsAreButtons();
};

void ScreenReaderNames::namesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("description"); // the same in both languages

    // General Bearing inputs.
    QTest::newRow("Text1") << "Text1"
                           << "Bearing No."
                           << "軸承號碼"
                           << "";
    QTest::newRow("Combo1") << "Combo1"
                            << "Bearing type"
                            << "軸承類型"
                            << "";
    QTest::newRow("Text2") << "Text2"
                           << "Outside diameter (D)"
                           << "軸承外徑(D)"
                           << "";
    QTest::newRow("Text3") << "Text3"
                           << "Inner diameter (d)"
                           << "軸承內徑(d)"
                           << "";
    QTest::newRow("Text4") << "Text4"
                           << "Bearing width (B)"
                           << "軸承寬度(B)"
                           << "";
    QTest::newRow("Text5") << "Text5"
                           << "Rotation speed"
                           << "操作轉速"
                           << "";
    QTest::newRow("Text51") << "Text51"
                            << "Working time"
                            << "每日工作小時"
                            << "";
    QTest::newRow("VScroll1") << "VScroll1"
                              << "Working time"
                              << "每日工作小時"
                              << "";
    QTest::newRow("Combo2") << "Combo2"
                            << "Lubricator"
                            << "潤滑器型號"
                            << "";
    QTest::newRow("Text8") << "Text8"
                           << "Lubricator capacity"
                           << "潤滑器容量"
                           << "";
    QTest::newRow("Text13") << "Text13"
                            << "Adjusted K"
                            << "調整 K 值"
                            << "";
    // General Bearing results.
    QTest::newRow("p1_oil") << "p1_oil"
                            << "Replenishing volume"
                            << "注脂油量"
                            << "ml";
    QTest::newRow("p1_time") << "p1_time"
                             << "Relubricating interval"
                             << "注脂間隔"
                             << "hrs";
    QTest::newRow("p1m") << "p1m"
                         << "Reference setting"
                         << "參考設定"
                         << "M";
    QTest::newRow("p1dv") << "p1dv"
                          << "Feed rate"
                          << "注脂頻率"
                          << "ml/day";
    QTest::newRow("p1mv") << "p1mv"
                          << "Feed rate"
                          << "注脂頻率"
                          << "ml/mth";
    QTest::newRow("labelk1") << "labelk1"
                             << "K"
                             << "K"
                             << "";
    QTest::newRow("Text6") << "Text6"
                           << "K"
                           << "K"
                           << "";
    // Electric Motor, whose captions are the General Bearing ones in mirrored order.
    QTest::newRow("Text21") << "Text21"
                            << "Rotation speed"
                            << "操作轉速"
                            << "";
    QTest::newRow("Text20") << "Text20"
                            << "Working time"
                            << "每日工作小時"
                            << "";
    QTest::newRow("VScroll2") << "VScroll2"
                              << "Working time"
                              << "每日工作小時"
                              << "";
    QTest::newRow("Combo3") << "Combo3"
                            << "Lubricator"
                            << "潤滑器型號"
                            << "";
    QTest::newRow("Text17") << "Text17"
                            << "Lubricator capacity"
                            << "潤滑器容量"
                            << "";
    QTest::newRow("Text22") << "Text22"
                            << "Adjusted K"
                            << "調整 K 值"
                            << "";
    QTest::newRow("p2_oil") << "p2_oil"
                            << "Replenishing volume"
                            << "注脂油量"
                            << "ml";
    QTest::newRow("p2_time") << "p2_time"
                             << "Relubricating interval"
                             << "注脂間隔"
                             << "hrs";
    QTest::newRow("p2m") << "p2m"
                         << "Reference setting"
                         << "參考設定"
                         << "M";
    QTest::newRow("p2dv") << "p2dv"
                          << "Feed rate"
                          << "注脂頻率"
                          << "ml/day";
    QTest::newRow("p2mv") << "p2mv"
                          << "Feed rate"
                          << "注脂頻率"
                          << "ml/mth";
    QTest::newRow("labelk2") << "labelk2"
                             << "K"
                             << "K"
                             << "";
    // Controls that carry their own caption keep it as their name.
    QTest::newRow("Option1(1)") << "Option1(1)"
                                << "Replenishment is filled directly into annular groove."
                                << "直接注入油脂到環狀脂溝"
                                << "";
    QTest::newRow("Check2") << "Check2"
                            << "Adjusted K"
                            << "調整 K 值"
                            << "";
    QTest::newRow("Frame2(9)") << "Frame2(9)"
                               << "Moisture"
                               << "水氣濕度"
                               << "";
    // Picture buttons: their tooltips, in the language shown; each language button is named
    // in its own language.
    QTest::newRow("lang1") << "lang1"
                           << "English"
                           << "English"
                           << "";
    QTest::newRow("lang2") << "lang2"
                           << "Traditional Chinese"
                           << "繁體中文"
                           << "";
    QTest::newRow("print_form") << "print_form"
                                << "Print Parameter"
                                << "列印參數表"
                                << "";
    QTest::newRow("Image4") << "Image4"
                            << "Information"
                            << "說明"
                            << "";
    QTest::newRow("Image1") << "Image1"
                            << "Bearing"
                            << "一般軸承"
                            << "";
    QTest::newRow("Image2") << "Image2"
                            << "Electric Motor"
                            << "電動馬達"
                            << "";
    // Bearing pictures: the type or series they show.
    QTest::newRow("Image50(0)") << "Image50(0)"
                                << "Deep groove ball bearings"
                                << "深溝滾珠軸承"
                                << "";
    QTest::newRow("Image50(4)") << "Image50(4)"
                                << "Spherical roller bearings"
                                << "自動調心滾子軸承"
                                << "";
    QTest::newRow("Image50(7)") << "Image50(7)"
                                << "NU2XX"
                                << "NU2XX"
                                << "";
    QTest::newRow("Image50(12)") << "Image50(12)"
                                 << "232XX"
                                 << "232XX"
                                 << "";
}

// The name a reader announces. A drop-down list is the exception on Linux, where Qt gives
// it the chosen entry as its name, as the desktop's own lists do, and the reader finds the
// caption through the list's label: there the caption is the label's, colon and all.
QString announcedName(QAccessibleInterface *reader)
{
    if (reader->role() != QAccessible::ComboBox)
        return reader->text(QAccessible::Name);
    QStringList captions;
    for (const auto &[label, relation] : reader->relations(QAccessible::Label)) {
        if (qobject_cast<QLabel *>(label->object()))
            captions.append(label->text(QAccessible::Name));
    }
    // Elsewhere Qt announces the list's own name; it is the caption without its colon.
    const QString own = static_cast<QWidget *>(reader->object())->accessibleName();
    if (captions.size() != 1 || captions.first() != own + QLatin1Char(':'))
        return QStringLiteral("(captions %1, own name %2)").arg(captions.join('|'), own);
    return own;
}

// English at start, Traditional Chinese after lang2, English again after lang1.
void ScreenReaderNames::namesFollowTheLanguage()
{
    QFETCH(QString, control);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    QFETCH(QString, description);
    WindowFixture f;
    QAccessibleInterface *reader = accessible(f, control);

    QCOMPARE(announcedName(reader), english);
    QCOMPARE(reader->text(QAccessible::Description), description);
    QTest::mouseClick(f.control("lang2"), Qt::LeftButton);
    QCOMPARE(announcedName(reader), chinese);
    QCOMPARE(reader->text(QAccessible::Description), description);
    QTest::mouseClick(f.control("lang1"), Qt::LeftButton);
    QCOMPARE(announcedName(reader), english);
}

// A result's name stays its caption while the reader gets the figure shown as its value and
// text; the figure comes from the running calculation.
void ScreenReaderNames::resultsSayTheirValue()
{
    WindowFixture f;
    QAccessibleInterface *volume = accessible(f, "p1_oil");
    QCOMPARE(volume->text(QAccessible::Value), QStringLiteral("-"));

    f.control<QLineEdit>("Text1")->setText(QStringLiteral("6204"));
    auto *shown = f.control<QLabel>("p1_oil");
    QTRY_VERIFY_WITH_TIMEOUT(shown->text() != QLatin1String("-"), 3000);
    QCOMPARE(volume->text(QAccessible::Name), QStringLiteral("Replenishing volume"));
    QCOMPARE(volume->text(QAccessible::Value), shown->text());
    QVERIFY(volume->textInterface());
    QCOMPARE(volume->textInterface()->text(0, -1), shown->text());

    // The unit captions themselves stay plain captions.
    QCOMPARE(accessible(f, "Label3(1)")->text(QAccessible::Name), QStringLiteral("ml"));
}

void ScreenReaderNames::pictureButtonsAreButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shortcut");

    QTest::newRow("lang1") << "lang1"
                           << "Ctrl+Shift+E";
    QTest::newRow("lang2") << "lang2"
                           << "Ctrl+Shift+C";
    QTest::newRow("print_form") << "print_form"
                                << "Ctrl+P";
    QTest::newRow("Image4") << "Image4"
                            << "F1";
    QTest::newRow("Image1") << "Image1"
                            << "Ctrl+1";
    QTest::newRow("Image2") << "Image2"
                            << "Ctrl+2";
    QTest::newRow("Image50(0)") << "Image50(0)"
                                << "";
}

// A button to the reader: focusable, its shortcut said with it, and pressed by the reader's
// press action (here the two panel buttons, whose effect is on the window).
void ScreenReaderNames::pictureButtonsAreButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, shortcut);
    WindowFixture f;
    QAccessibleInterface *reader = accessible(f, button);
    QCOMPARE(reader->role(), QAccessible::Button);
    QVERIFY(reader->state().focusable);
    QCOMPARE(reader->text(QAccessible::Accelerator),
             QKeySequence(shortcut).toString(QKeySequence::NativeText));
    QVERIFY(reader->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));

    if (button == QLatin1String("Image2")) {
        reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!f.control("Frame1", 9)->isHidden());
        QVERIFY(f.control("Frame1", 0)->isHidden());
        accessible(f, "Image1")
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(f.control("Frame1", 9)->isHidden());
    }
}

QTEST_MAIN(ScreenReaderNames)
#include "test_screen_reader_names.moc"
