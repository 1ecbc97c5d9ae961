// The main window after its start-up: size, panels, pictures, initial captions and states,
// the catalogue lists, and what a missing or oversized catalogue leaves behind.

#include "support/window_fixture.h"

#include "main_window/catalogue_message.h"

#include "toolkit/caption_label.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

using namespace quenra;
using quenra::test::WindowFixture;

namespace {

// Builds the rectangle from the toolkit's four twip readings, so every expected place in this test
// is in twips, the unit of the stored layout, rather than in screen pixels.
QRect twipRect(const QWidget *widget)
{
    return QRect(toolkit::twipLeft(widget), toolkit::twipTop(widget), toolkit::twipWidth(widget),
                 toolkit::twipHeight(widget));
}

// Copies every item text of the list in index order. An empty list gives an empty QStringList,
// which missingCatalogue expects when no lubricator file was read.
QStringList entries(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Looks at Image50 members 0 to 12 and names each one not explicitly hidden. isHidden works before
// the window is shown, so the fixture never needs to show it. At start-up only member 0 is listed.
QStringList shownPictures(const WindowFixture &f)
{
    QStringList shown;
    for (int i = 0; i < 13; ++i) {
        if (!f.control("Image50", i)->isHidden())
            shown << toolkit::controlArrayName("Image50", i);
    }
    return shown;
}

// The names of the controls a user sees, in the order the window holds them.
QStringList shownControls(const QWidget &window)
{
    QStringList shown;
    // findChildren searches the whole tree, so controls inside frames count as well as direct
    // children of the window.
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        // isVisible is only true once the window itself is shown, so a caller must show and expose
        // the window first, as missingCatalogue does. Unnamed widgets are skipped, and so are
        // names beginning with "qt_", which Qt gives its own helper widgets.
        if (control->isVisible() && !control->objectName().isEmpty()
            && !control->objectName().startsWith("qt_"))
            shown << control->objectName();
    }
    return shown;
}

} // namespace

// A QtTest class: each private slot runs as one test, and a slot ending in _data supplies the rows
// its partner fetches with QFETCH.
class MainWindowStartUp : public QObject
{
    Q_OBJECT

private slots:
    void windowAndPanelsAfterStartUp();
    void framesAtTheirStoredPlaces_data();
    void framesAtTheirStoredPlaces();
    void coloursAndFonts_data();
    void coloursAndFonts();
    void initialCaptionsAndStates();
    void lubricatorListsEndWithOther();
    void missingCatalogue_data();
    void missingCatalogue();
    void missingCatalogueMessage_data();
    void missingCatalogueMessage();
    void oversizedCatalogueWarnsAndGoesOn();
    void closingEndsEveryWindow();
};

// Checks the state a normal start leaves: title, no stop message, completed start-up, size,
// colour, panels, pictures, timers and empty choices.
void MainWindowStartUp::windowAndPanelsAfterStartUp()
{
    WindowFixture f;
    MainWindow &window = *f.window;

    QCOMPARE(window.objectName(), QString("main"));
    QCOMPARE(window.windowTitle(), QString("quenra Calculation 1.5"));
    QVERIFY(f.stopMessages().isEmpty());
    QVERIFY(window.startUpCompleted());
    // The window measures 10308 by 6732 twips. The parked frames in framesAtTheirStoredPlaces_data
    // start at left 10080, so most of each one lies beyond this right edge.
    QCOMPARE(toolkit::twipWidth(&window), 10308);
    QCOMPARE(toolkit::twipHeight(&window), 6732);
    QCOMPARE(window.palette().color(QPalette::Window), QColor(169, 233, 105));

    // Frame1 members 0 to 4 are the shown panels and 5 to 10 start hidden. The index goes into the
    // failure text, so a failing loop names the member.
    for (int i = 0; i <= 4; ++i)
        QVERIFY2(!f.control("Frame1", i)->isHidden(), qPrintable(QString::number(i)));
    for (int i = 5; i <= 10; ++i)
        QVERIFY2(f.control("Frame1", i)->isHidden(), qPrintable(QString::number(i)));
    // Both working-conditions panels already sit at the right column's top.
    QCOMPARE(toolkit::twipTop(f.control("Frame1", 5)), 600);
    // Only the top is shared. Frame1(5) stands at left 4320 and Frame1(10) at left 10080, as the
    // stored places show.
    QCOMPARE(toolkit::twipTop(f.control("Frame1", 10)), 600);

    QCOMPARE(shownPictures(f), QStringList {"Image50(0)"});
    QCOMPARE(twipRect(f.control("Image50", 0)), QRect(720, 480, 2820, 2820));
    QCOMPARE(f.window->pictureIndex(), 0);
    QCOMPARE(f.window->language(), Language::English);

    // Timer1 and Timer3K run from the start and Timer2 waits. All three tick every 300 ms.
    QVERIFY(window.timer1()->isActive());
    QVERIFY(!window.timer2()->isActive());
    QVERIFY(window.timer3K()->isActive());
    // Looks the timers up by object name rather than through the accessors, so this also checks
    // that the timers carry these names.
    for (const char *name : {"Timer1", "Timer2", "Timer3K"})
        QCOMPARE(window.findChild<QTimer *>(name)->interval(), 300);

    // No duct choice or motor option index is stored until one is picked.
    QVERIFY(!window.ductChoice().has_value());
    QVERIFY(!window.lastMotorOptionIndex().has_value());
}

// Each row gives a control name and its expected twip rectangle. A row tag with extra words such
// as "parked" only labels the row; the name column is what gets looked up.
void MainWindowStartUp::framesAtTheirStoredPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Frame1(0)") << "Frame1(0)" << QRect(120, 3360, 4092, 2652);
    QTest::newRow("Frame1(1)") << "Frame1(1)" << QRect(4320, 600, 5652, 1212);
    QTest::newRow("Frame1(2)") << "Frame1(2)" << QRect(4320, 1920, 5652, 852);
    QTest::newRow("Frame1(3)") << "Frame1(3)" << QRect(4320, 2880, 5652, 1092);
    QTest::newRow("Frame1(4)") << "Frame1(4)" << QRect(4320, 4080, 5652, 1932);
    // Frame1(5) runs from top 600 to 600 + 5412 = 6012, the same bottom as Frame1(0) (3360 + 2652)
    // and Frame1(4) (4080 + 1932).
    QTest::newRow("Frame1(5)") << "Frame1(5)" << QRect(4320, 600, 5652, 5412);
    QTest::newRow("Frame1(6) parked") << "Frame1(6)" << QRect(10080, 2760, 5652, 3252);
    QTest::newRow("Frame1(7) parked") << "Frame1(7)" << QRect(10080, 1560, 5652, 1092);
    QTest::newRow("Frame1(8) parked") << "Frame1(8)" << QRect(10080, 600, 5652, 852);
    // Frame1(9) shares Frame1(0)'s rectangle, as Frame2(11) shares Frame2(0)'s and Frame2(6)
    // shares Frame2(5)'s.
    QTest::newRow("Frame1(9)") << "Frame1(9)" << QRect(120, 3360, 4092, 2652);
    QTest::newRow("Frame1(10)") << "Frame1(10)" << QRect(10080, 600, 5652, 5412);
    QTest::newRow("Frame2(0)") << "Frame2(0)" << QRect(120, 240, 5412, 852);
    QTest::newRow("Frame2(5)") << "Frame2(5)" << QRect(120, 4440, 5412, 852);
    QTest::newRow("Frame2(11) motor temperature") << "Frame2(11)" << QRect(120, 240, 5412, 852);
    QTest::newRow("Frame2(6) motor adjustment") << "Frame2(6)" << QRect(120, 4440, 5412, 852);
    QTest::newRow("Frame3") << "Frame3" << QRect(2040, 240, 1932, 2052);
    QTest::newRow("Image3") << "Image3" << QRect(0, 0, 1692, 492);
    QTest::newRow("lang1") << "lang1" << QRect(1800, 0, 480, 480);
    QTest::newRow("lang2") << "lang2" << QRect(2280, 0, 468, 480);
    QTest::newRow("print_form") << "print_form" << QRect(2760, 0, 480, 480);
    QTest::newRow("Image4") << "Image4" << QRect(3360, 60, 360, 360);
    QTest::newRow("Image1") << "Image1" << QRect(4320, 0, 480, 480);
    QTest::newRow("Image2") << "Image2" << QRect(4800, 0, 480, 480);
    QTest::newRow("modify_work_condition") << "modify_work_condition" << QRect(5400, 0, 2412, 492);
    QTest::newRow("Text6") << "Text6" << QRect(7920, 120, 1332, 372);
    QTest::newRow("Check3") << "Check3" << QRect(9360, 60, 2532, 372);
    // Image6 and Image8 share one rectangle, as the row tags say.
    QTest::newRow("Image6 under Image5") << "Image6" << QRect(4320, 960, 1200, 480);
    QTest::newRow("Image8 under Image7") << "Image8" << QRect(4320, 960, 1200, 480);
}

// A fresh fixture for each row, so every row sees the start-up layout and nothing moved by an
// earlier row.
void MainWindowStartUp::framesAtTheirStoredPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    WindowFixture f;
    QCOMPARE(twipRect(f.control(name)), place);
}

void MainWindowStartUp::coloursAndFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<int>("pixels");
    // The same colour the main window's palette carries in windowAndPanelsAfterStartUp.
    const QColor window(169, 233, 105);
    const QColor generalConditions(169, 233, 169);
    const QColor motorConditions(201, 169, 169);
    const QColor field(192, 255, 192);
    // 10.2 pt and 9 pt at the layout's 120 dots per inch.
    const int caption = 17;
    // The pixel sizes follow from points × 120 / 72: 10.2 × 120 / 72 = 17 and 9 × 120 / 72 = 15.
    const int list = 15;
    QTest::newRow("modify_work_condition") << "modify_work_condition" << window << caption;
    QTest::newRow("Text6") << "Text6" << window << caption;
    QTest::newRow("Frame1(0)") << "Frame1(0)" << window << caption;
    QTest::newRow("Frame1(4)") << "Frame1(4)" << window << caption;
    QTest::newRow("Frame1(9)") << "Frame1(9)" << window << caption;
    QTest::newRow("Frame3") << "Frame3" << window << caption;
    QTest::newRow("Option1(1)") << "Option1(1)" << window << caption;
    // Option7 members take the smaller list size even though they are options, unlike Option1(1).
    QTest::newRow("Option7(3)") << "Option7(3)" << window << list;
    QTest::newRow("Option7(22)") << "Option7(22)" << window << list;
    QTest::newRow("p1_oil") << "p1_oil" << window << caption;
    QTest::newRow("p2_time") << "p2_time" << window << caption;
    // Frame1(5), Frame2(3) and Option5 take the general conditions colour, while Frame1(10),
    // Frame2(8) and Option6 below take the motor conditions colour.
    QTest::newRow("Frame1(5)") << "Frame1(5)" << generalConditions << caption;
    QTest::newRow("Frame2(3)") << "Frame2(3)" << generalConditions << caption;
    QTest::newRow("Option5(1)") << "Option5(1)" << generalConditions << list;
    QTest::newRow("Frame1(10)") << "Frame1(10)" << motorConditions << caption;
    QTest::newRow("Frame2(8)") << "Frame2(8)" << motorConditions << caption;
    QTest::newRow("Option6(4)") << "Option6(4)" << motorConditions << list;
    // Text boxes, lists and the k labels share the field colour. The text boxes take the caption
    // size and the lists the list size.
    QTest::newRow("Text1") << "Text1" << field << caption;
    QTest::newRow("Text21") << "Text21" << field << caption;
    QTest::newRow("Text13") << "Text13" << field << caption;
    QTest::newRow("Combo1") << "Combo1" << field << list;
    QTest::newRow("Combo3") << "Combo3" << field << list;
    QTest::newRow("labelk1") << "labelk1" << field << caption;
    QTest::newRow("labelk2") << "labelk2" << field << caption;
    QTest::newRow("p1m") << "p1m" << field << caption;
    QTest::newRow("p2mv") << "p2mv" << field << caption;
}

// Each control is filled with the colour of its kind and place, in the font size of its kind.
void MainWindowStartUp::coloursAndFonts()
{
    QFETCH(QString, name);
    QFETCH(QColor, fill);
    QFETCH(int, pixels);
    WindowFixture f;
    const QWidget *control = f.control(name);
    // Text boxes and lists are filled in their editing area, the push button as a button.
    QPalette::ColorRole role = QPalette::Window;
    // Every other kind of control falls back to the Window role.
    if (qobject_cast<const QLineEdit *>(control) || qobject_cast<const QComboBox *>(control))
        role = QPalette::Base;
    else if (qobject_cast<const QPushButton *>(control))
        role = QPalette::Button;
    // Qt paints a child widget's palette background only when autoFillBackground is on, so a
    // matching colour alone would not show.
    QVERIFY(control->autoFillBackground());
    QCOMPARE(control->palette().color(role), fill);
    // pixelSize is -1 for a font whose size was set in points, so this also checks that the size
    // was set in pixels.
    QCOMPARE(control->font().pixelSize(), pixels);
    // value(0) gives an empty string rather than failing when the font names no family.
    QCOMPARE(control->font().families().value(0), QString("Carlito"));
}

void MainWindowStartUp::initialCaptionsAndStates()
{
    WindowFixture f;
    using toolkit::CaptionLabel;

    // Combo1 opens on this entry and holds five entries in all.
    QCOMPARE(f.control<QComboBox>("Combo1")->currentText(), QString("Deep groove ball bearings"));
    QCOMPARE(f.control<QComboBox>("Combo1")->count(), 5);
    // Both boxes read 24, the maximum of the two scroll bars, whose range is 1 to 24.
    QCOMPARE(f.control<QLineEdit>("Text51")->text(), QString("24"));
    QCOMPARE(f.control<QLineEdit>("Text20")->text(), QString("24"));
    for (const char *bar : {"VScroll1", "VScroll2"}) {
        QCOMPARE(f.control<QScrollBar>(bar)->minimum(), 1);
        QCOMPARE(f.control<QScrollBar>(bar)->maximum(), 24);
    }
    QCOMPARE(f.control<QLineEdit>("Text5")->text(), QString("-"));
    QCOMPARE(f.control<QLineEdit>("Text21")->text(), QString("-"));
    for (const char *box : {"Text1", "Text2", "Text3", "Text4"})
        QVERIFY(f.control<QLineEdit>(box)->text().isEmpty());
    // Text6 shows its own object name as its text.
    QCOMPARE(f.control<QLineEdit>("Text6")->text(), QString("Text6"));

    // Every result caption starts as "-" until a figure is shown.
    for (const char *result :
         {"p1_oil", "p1_time", "p1m", "p1dv", "p1mv", "p2_oil", "p2_time", "p2m", "p2dv", "p2mv"})
        QCOMPARE(f.control<CaptionLabel>(result)->caption(), QString("-"));
    QCOMPARE(f.control<CaptionLabel>("labelk1")->caption(), QString("k1"));
    QCOMPARE(f.control<CaptionLabel>("labelk2")->caption(), QString("k2"));
    QCOMPARE(f.control<CaptionLabel>("Label5")->caption(), QString("K:"));
    QCOMPARE(f.control<CaptionLabel>("Label6")->caption(), QString("K:"));

    // The first option of every group is on, and only that one.
    const QList<QPair<QString, QList<int>>> groups = {
        {"Option1", {0, 1}},       {"Option2", {0, 1, 2, 3}}, {"Option2", {4, 5, 6, 7}},
        {"Option3", {0, 1, 2, 3}}, {"Option3", {4, 5, 6, 7}}, {"Option4", {0, 1, 2, 3}},
        {"Option4", {4, 5, 6, 7}}, {"Option5", {0, 1, 2}},    {"Option5", {3, 4, 5}},
        {"Option6", {0, 1, 2}},    {"Option6", {3, 4, 5}},    {"Option7", {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    // Option2 to Option6 each appear twice, as two separate groups. For Option2 4 to 7, for
    // example, only Option2(4) may be checked.
    for (const auto &[array, indexes] : groups) {
        for (int index : indexes) {
            const bool on = f.control<QRadioButton>(array, index)->isChecked();
            QVERIFY2(on == (index == indexes.first()),
                     qPrintable(toolkit::controlArrayName(array, index)));
        }
    }
    // Option7 8 to 22 are all unchecked. Members 8 to 19 are enabled and 20 to 22 are disabled.
    for (int size = 8; size <= 22; ++size) {
        auto *option = f.control<QRadioButton>("Option7", size);
        QVERIFY(!option->isChecked());
        QCOMPARE(option->isEnabled(), size < 20);
    }

    for (const char *box : {"Check1", "Check2"})
        QCOMPARE(f.control<QCheckBox>(box)->checkState(), Qt::Unchecked);
    for (const char *box : {"Text13", "Text22"})
        QVERIFY(f.control(box)->isHidden());
    // Check3 is hidden and unchecked, yet it already carries its English caption.
    auto *shown = f.control<QCheckBox>("Check3");
    QVERIFY(shown->isHidden());
    QCOMPARE(shown->checkState(), Qt::Unchecked);
    // Written by the language of the start, as a language switch writes it.
    QCOMPARE(shown->text(), QString("Modify working condition"));
    QCOMPARE(f.control<QPushButton>("modify_work_condition")->text(),
             QString("Modify working condition"));

    // The tool tips are checked in English, the starting language.
    QCOMPARE(f.control("lang1")->toolTip(), QString("English"));
    QCOMPARE(f.control("lang2")->toolTip(), QString("Traditional Chinese"));
    QCOMPARE(f.control("print_form")->toolTip(), QString("Print Parameter"));
    QCOMPARE(f.control("Image4")->toolTip(), QString("Information"));
    QCOMPARE(f.control("Image1")->toolTip(), QString("Bearing"));
    QCOMPARE(f.control("Image2")->toolTip(), QString("Electric Motor"));

    // The lubricator and dial pictures start empty.
    for (const char *picture : {"Image5", "Image6", "Image7", "Image8"})
        QVERIFY(!f.control<toolkit::PictureBox>(picture)->hasPicture());
}

// Comment lines starting with "#" and empty lines are dropped. A blank-only line and " #LUB-Y"
// (with "#" not first) are kept. Each entry is the text before the comma, and "Other" always ends
// the list. That gives three kept catalogue lines.
void MainWindowStartUp::lubricatorListsEndWithOther()
{
    // Only the lubricator bytes are given here. The two bearing lines counted below come from the
    // fixture's bearing catalogue.
    WindowFixture f(
        QByteArray("# only comments\r\n\r\n#LUB-X,1\r\n   \r\n #LUB-Y,2\r\nLUB-A,120\r\n"));
    for (const char *name : {"Combo2", "Combo3"}) {
        auto *list = f.control<QComboBox>(name);
        QCOMPARE(entries(list), (QStringList {"   ", " #LUB-Y", "LUB-A", "Other"}));
        QCOMPARE(list->currentIndex(), 0);
    }
    // Three lines survive of the six in the bytes.
    QCOMPARE(f.window->catalogues().lubricators.lines.size(), size_t(3));
    QCOMPARE(f.window->catalogues().bearings.lines().size(), size_t(2));
}

// Missing lines come lubricator first, then bearing. Without a lubricator file the lists are
// empty, with no "Other" either.
void MainWindowStartUp::missingCatalogue_data()
{
    QTest::addColumn<bool>("lubricatorFile");
    QTest::addColumn<bool>("bearingFile");
    QTest::addColumn<QStringList>("missingLines");
    QTest::addColumn<QStringList>("lubricators");
    QTest::newRow("no Lubricator.db")
        << false << true << QStringList {"Lubricator.db is missing."} << QStringList {};
    QTest::newRow("no Bearingspec.db")
        << true << false << QStringList {"Bearingspec.db is missing."}
        << QStringList {"LUB-A", "LUB-B", "Other"};
    QTest::newRow("neither") << false << false
                             << QStringList {"Lubricator.db is missing.",
                                             "Bearingspec.db is missing."}
                             << QStringList {};
}

// One message names every missing file and the folder; the window is then the General Bearing
// panel of a normal start, with nothing to calculate on.
void MainWindowStartUp::missingCatalogue()
{
    QFETCH(bool, lubricatorFile);
    QFETCH(bool, bearingFile);
    QFETCH(QStringList, missingLines);
    QFETCH(QStringList, lubricators);

    // Records which controls a user sees after a normal start. The window must be shown for
    // shownControls, and it is closed again afterwards.
    WindowFixture normal;
    normal.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(normal.window.get()));
    const QStringList normalControls = shownControls(*normal.window);
    normal.window->close();

    // std::nullopt stands for a catalogue file that is absent from the folder.
    WindowFixture f(lubricatorFile ? std::optional(test::SampleLubricators) : std::nullopt,
                    bearingFile ? std::optional(test::SampleBearings) : std::nullopt);
    MainWindow &window = *f.window;
    // One message holds the heading, the current folder (where the catalogue is looked for), a
    // blank line, one line per missing file, a blank line and the --catalogue hint.
    const QStringList expected =
        QStringList {"The catalogue cannot be read from this folder:", QDir::currentPath(), ""}
        + missingLines
        + QStringList {"",
                       "To read the catalogue from another folder, start quenra with the "
                       "option --catalogue DIR."};
    QCOMPARE(f.stopMessages(), QStringList {expected.join('\n')});
    // The window stays up, but start-up is not marked completed.
    QVERIFY(!window.startUpCompleted());
    for (const char *name : {"Combo2", "Combo3"}) {
        auto *list = f.control<QComboBox>(name);
        QCOMPARE(entries(list), lubricators);
        // An empty combo box has current index -1.
        QCOMPARE(list->currentIndex(), lubricators.isEmpty() ? -1 : 0);
    }

    QCOMPARE(f.control<QComboBox>("Combo1")->currentText(), QString("Deep groove ball bearings"));
    QCOMPARE(shownPictures(f), QStringList {"Image50(0)"});
    QCOMPARE(f.control<QLineEdit>("Text51")->text(), QString("24"));
    // The panels and timers are in the same state as after a normal start.
    for (int i = 0; i <= 4; ++i)
        QVERIFY2(!f.control("Frame1", i)->isHidden(), qPrintable(QString::number(i)));
    for (int i = 5; i <= 10; ++i)
        QVERIFY2(f.control("Frame1", i)->isHidden(), qPrintable(QString::number(i)));
    QVERIFY(window.timer1()->isActive());
    QVERIFY(!window.timer2()->isActive());
    QVERIFY(window.timer3K()->isActive());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Same visible controls, in the same order, as the normal start recorded above.
    QCOMPARE(shownControls(window), normalControls);
    // The cycles run on nothing and show no figure.
    QTest::qWait(700);
    // The 700 ms wait covers two 300 ms timer ticks, at 300 and 600 ms, and the results still read
    // "-".
    for (const char *name : {"p1_oil", "p1_time", "p1m", "p1dv", "p1mv"})
        QCOMPARE(f.control<QLabel>(name)->text(), QString("-"));

    // The panels still switch on what was loaded.
    window.SelectElectricMotor();
    // Choosing the motor hides Frame1(0) and brings Frame1(8) from its parked left of 10080 to
    // 4320.
    QVERIFY(f.control("Frame1", 0)->isHidden());
    QCOMPARE(toolkit::twipLeft(f.control("Frame1", 8)), 4320);
}

// A folder made under a catalogue file's name means the name exists but cannot be read as a file.
// The message then says "cannot be read" instead of "is missing".
void MainWindowStartUp::missingCatalogueMessage_data()
{
    QTest::addColumn<QStringList>("folders"); // what is made in the folder: names of folders
    QTest::addColumn<QStringList>("files"); // the files not read, in load order
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("message"); // %1 the folder
    QTest::newRow("both missing, English")
        << QStringList {} << QStringList {"Lubricator.db", "Bearingspec.db"} << 1
        << "The catalogue cannot be read from this folder:\n%1\n\n"
           "Lubricator.db is missing.\nBearingspec.db is missing.\n\n"
           "To read the catalogue from another folder, start quenra with the option "
           "--catalogue DIR.";
    QTest::newRow("both missing, Chinese")
        << QStringList {} << QStringList {"Lubricator.db", "Bearingspec.db"} << 2
        << "無法從此資料夾讀取型錄：\n%1\n\n找不到 Lubricator.db。\n找不到 Bearingspec.db。\n\n"
           "若要讀取其他資料夾中的型錄，請以選項 --catalogue DIR 啟動 quenra。";
    QTest::newRow("one there but unreadable, English")
        << QStringList {"Lubricator.db"} << QStringList {"Lubricator.db", "Bearingspec.db"} << 1
        << "The catalogue cannot be read from this folder:\n%1\n\n"
           "Lubricator.db cannot be read.\nBearingspec.db is missing.\n\n"
           "To read the catalogue from another folder, start quenra with the option "
           "--catalogue DIR.";
    // Only the bearing file is listed, so the message has a single file line.
    QTest::newRow("bearing file unreadable, Chinese")
        << QStringList {"Bearingspec.db"} << QStringList {"Bearingspec.db"} << 2
        << "無法從此資料夾讀取型錄：\n%1\n\n無法讀取 Bearingspec.db。\n\n"
           "若要讀取其他資料夾中的型錄，請以選項 --catalogue DIR 啟動 quenra。";
}

// Calls the message builder directly, with no window, for each language and each folder state.
void MainWindowStartUp::missingCatalogueMessage()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(int, language);
    QFETCH(QString, message);
    // QTemporaryDir deletes the folder and everything made in it when the test ends.
    QTemporaryDir base;
    // A folder name with blanks and "<", shown as it is.
    const QString folder = base.filePath("plant <2> catalogue");
    QVERIFY(QDir().mkpath(folder));
    for (const QString &name : folders)
        QVERIFY(QDir(folder).mkdir(name));
    // %1 in the expected text is replaced by the folder path exactly as it was created.
    QCOMPARE(quenra::missingCatalogueMessage(folder, files,
                                             language == 2 ? Language::Chinese : Language::English),
             message.arg(folder));
}

// 1001 lubricator lines give one warning naming Lubricator.db. The start-up still completes. The
// list keeps LUB-1 to LUB-1000 at indexes 0 to 999 plus "Other" at 1000, so 1000 + 1 = 1001 items,
// and LUB-1001 is left out.
void MainWindowStartUp::oversizedCatalogueWarnsAndGoesOn()
{
    QByteArray lubricators;
    for (int i = 1; i <= 1001; ++i)
        lubricators += "LUB-" + QByteArray::number(i) + ",100\r\n";
    WindowFixture f(lubricators);
    QCOMPARE(f.warnings().size(), 1);
    QVERIFY(f.warnings().first().contains("Lubricator.db"));
    QVERIFY(f.stopMessages().isEmpty());
    QVERIFY(f.window->startUpCompleted());
    auto *list = f.control<QComboBox>("Combo2");
    QCOMPARE(list->count(), 1001);
    QCOMPARE(list->itemText(999), QString("LUB-1000"));
    QCOMPARE(list->itemText(1000), QString("Other"));
}

// Closing the main window also hides another top-level window and stops Timer1 and Timer3K.
void MainWindowStartUp::closingEndsEveryWindow()
{
    WindowFixture f;
    QWidget other;
    other.show();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QVERIFY(f.window->close());
    QVERIFY(!other.isVisible());
    QVERIFY(!f.window->timer1()->isActive());
    QVERIFY(!f.window->timer3K()->isActive());
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(MainWindowStartUp)
#include "test_main_window_startup.moc"
