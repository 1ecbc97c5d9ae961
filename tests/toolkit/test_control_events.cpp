// Events raised by changes made in code as well as by the user, inside the change itself:
// check boxes, drop-down lists and captions (the dial picture follows its setting label).

#include "toolkit/caption_label.h"
#include "toolkit/check_boxes.h"
#include "toolkit/drop_down_lists.h"
#include "toolkit/picture_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace quenra::toolkit;

namespace {

// Five entries for the lists. Index 2 is the one whose first letters listTextEditRaisesTextChange
// types.
const QStringList BearingTypes = {"Deep groove ball bearings", "Self-aligning ball bearings",
                                  "Cylindrical roller bearings", "Taper roller bearings",
                                  "Spherical roller bearings"};

} // namespace

class TestControlEvents : public QObject
{
    Q_OBJECT

private slots:
    void checkBoxChangeRaisesClick_data();
    void checkBoxChangeRaisesClick();
    void checkBoxUserClick();
    void listSelectionRaisesClick();
    void listTextEditRaisesTextChange();
    void replacingEntriesIsSilent();
    void captionChangeIsSynchronous_data();
    void captionChangeIsSynchronous();
    void captionLooks();
    void dialPictureFollowsCaption();
};

// In check values, 0 is cleared, 1 is ticked and 2 is grey. Each real change raises exactly one
// click. Writing the current value raises none, and 5 is out of range, so it is ignored.
void TestControlEvents::checkBoxChangeRaisesClick_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("clicks");

    QTest::newRow("tick") << 0 << 1 << 1;
    QTest::newRow("clear") << 1 << 0 << 1;
    QTest::newRow("grey from cleared") << 0 << 2 << 1;
    QTest::newRow("tick from grey") << 2 << 1 << 1;
    QTest::newRow("clear from grey") << 2 << 0 << 1;
    QTest::newRow("same value") << 1 << 1 << 0;
    QTest::newRow("invalid value ignored") << 1 << 5 << 0;
}

// The start value is set before the handler is connected, so that setting it raises no click that
// would be counted.
void TestControlEvents::checkBoxChangeRaisesClick()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, clicks);

    QCheckBox box;
    setCheckValue(&box, from);
    QCOMPARE(checkValue(&box), from);

    QList<int> seen;
    connectCheckClick(&box, [&] { seen.append(checkValue(&box)); });
    setCheckValue(&box, to);
    QCOMPARE(seen.size(), clicks);
    if (clicks)
        QCOMPARE(seen.first(), to); // the handler already sees the new value
    // The box holds the new value only when a click was raised. In the "invalid value ignored" row
    // it stays at 1.
    QCOMPARE(checkValue(&box), clicks ? to : from);
}

// A real mouse press must raise the click once. A plain QCheckBox::setChecked must be followed as
// well, even though it bypasses setCheckValue.
void TestControlEvents::checkBoxUserClick()
{
    QCheckBox box("Adjusted K");
    int clicks = 0;
    connectCheckClick(&box, [&] { ++clicks; });
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // Pressed 8 px from the left at mid-height, inside the box.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
    QCOMPARE(clicks, 1);
    QCOMPARE(checkValue(&box), 1);
    box.setChecked(false); // a plain Qt write is followed too
    QCOMPARE(clicks, 2);
    QCOMPARE(checkValue(&box), 0);
}

// setCurrentIndex from code raises the text change and then the click, both inside the call.
void TestControlEvents::listSelectionRaisesClick()
{
    QComboBox list;
    setupDropDownList(&list);
    list.addItems(BearingTypes);
    list.setCurrentIndex(0);

    QStringList events;
    connectListClick(&list, [&] { events << QString("click %1").arg(list.currentIndex()); });
    connectListTextChange(&list, [&] { events << "text " + list.currentText(); });

    list.setCurrentIndex(2);
    // Both ran inside the change, the text field first, each seeing the new entry.
    QCOMPARE(events, QStringList({"text " + BearingTypes[2], "click 2"}));
    QCOMPARE(selectedListIndex(&list), 2);

    // Leaving the list without a selection is a change as well.
    events.clear();
    // Clearing the selection gives an empty text and index -1.
    list.setCurrentIndex(-1);
    QCOMPARE(events, QStringList({"text ", "click -1"}));
    QCOMPARE(selectedListIndex(&list), -1);

    events.clear();
    // Setting -1 again is no change, so no event is recorded.
    list.setCurrentIndex(-1);
    QVERIFY(events.isEmpty());
}

// Typing into the editable list raises only text changes, one per key.
void TestControlEvents::listTextEditRaisesTextChange()
{
    QComboBox list;
    setupDropDownList(&list);
    list.addItems(BearingTypes);
    list.setCurrentIndex(2);
    int clicks = 0;
    QStringList texts;
    connectListClick(&list, [&] { ++clicks; });
    connectListTextChange(&list, [&] { texts.append(list.currentText()); });
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    // The clear's own text change is dropped, so that only the typed keys are counted.
    list.lineEdit()->clear();
    texts.clear();
    QTest::keyClicks(list.lineEdit(), "Cyl");
    // No click is raised and nothing is selected, because "Cyl" matches no entry exactly.
    QCOMPARE(texts, QStringList({"C", "Cy", "Cyl"})); // no completion added to the text
    QCOMPARE(clicks, 0);
    QCOMPARE(selectedListIndex(&list), -1);

    // Enter does not add the typed text to the list.
    QTest::keyClick(list.lineEdit(), Qt::Key_Return);
    // Still 5 entries after Enter.
    QCOMPARE(list.count(), BearingTypes.size());

    // Edit text that equals an entry exactly selects that entry and raises a text change.
    list.setEditText(BearingTypes[2]);
    QCOMPARE(texts.last(), BearingTypes[2]);
    QCOMPARE(selectedListIndex(&list), 2);
}

// replaceListItems swaps the entries without raising either handler. It also drops the earlier
// selection at index 3, leaving index -1 and an empty text.
void TestControlEvents::replacingEntriesIsSilent()
{
    QComboBox list;
    setupDropDownList(&list);
    list.addItems(BearingTypes);
    list.setCurrentIndex(3);
    int clicks = 0;
    int textChanges = 0;
    connectListClick(&list, [&] { ++clicks; });
    connectListTextChange(&list, [&] { ++textChanges; });

    replaceListItems(&list, {"深溝滾珠軸承", "雙排滾珠軸承", "滾柱軸承"});
    QCOMPARE(clicks, 0);
    QCOMPARE(textChanges, 0);
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.currentIndex(), -1);
    QCOMPARE(list.currentText(), QString());

    // The refill's own selection is then the one change.
    list.setCurrentIndex(0);
    // Selecting an entry after the refill raises exactly one click.
    QCOMPARE(clicks, 1);
    QCOMPARE(list.currentText(), QString("深溝滾珠軸承"));
}

void TestControlEvents::captionChangeIsSynchronous_data()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("setCaption") << "setCaption";
    QTest::newRow("setText") << "setText";
    QTest::newRow("text property") << "property";
}

// captionChanged is raised inside each of the three writes, and the label already holds the new
// caption when it is. Each "caption|label.caption()" entry checks that both agree.
void TestControlEvents::captionChangeIsSynchronous()
{
    QFETCH(QString, writer);
    CaptionLabel label("-");
    QStringList seen;
    connect(&label, &CaptionLabel::captionChanged, &label,
            [&](const QString &caption) { seen << caption + "|" + label.caption(); });

    // The "property" row writes through Qt's "text" property rather than a direct call, and must
    // raise the signal just the same.
    const auto write = [&](const QString &caption) {
        if (writer == "setCaption")
            label.setCaption(caption);
        else if (writer == "setText")
            label.setText(caption);
        else
            label.setProperty("text", caption);
    };
    write("3");
    QCOMPARE(seen, QStringList {"3|3"}); // raised inside the write, with the new caption in place
    write("3");
    QCOMPARE(seen.size(), 1); // the same caption again changes nothing
    write("0.5");
    write("-");
    QCOMPARE(seen, QStringList({"3|3", "0.5|0.5", "-|-"}));
    // clear() raises the signal too, with an empty caption, which is recorded as "|".
    label.clear();
    QCOMPARE(seen.last(), QString("|"));
    QCOMPARE(label.text(), QString());
}

// The Result look gives a 1-px box, centred text and a filled background. The plain look has
// neither frame nor fill, and setLook can switch it later.
void TestControlEvents::captionLooks()
{
    CaptionLabel result("-", nullptr, CaptionLabel::Look::Result);
    QCOMPARE(result.frameShape(), QFrame::Box);
    QCOMPARE(result.lineWidth(), 1);
    QCOMPARE(result.alignment(), Qt::AlignCenter);
    QVERIFY(result.autoFillBackground());

    CaptionLabel plain("Bearing No.:");
    QCOMPARE(plain.frameShape(), QFrame::NoFrame);
    QVERIFY(!plain.autoFillBackground());
    plain.setLook(CaptionLabel::Look::Result);
    QCOMPARE(plain.frameShape(), QFrame::Box);
    QCOMPARE(plain.look(), CaptionLabel::Look::Result);
}

void TestControlEvents::dialPictureFollowsCaption()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Only m3.jpg and m13.jpg are written, as small JPEGs in a temporary folder.
    for (const QString name : {"m3.jpg", "m13.jpg"}) {
        QImage dial(24, 10, QImage::Format_RGB32);
        dial.fill(Qt::darkCyan);
        QVERIFY(dial.save(dir.filePath(name), "JPEG"));
    }

    // The main window's use: the setting label drives its dial picture.
    CaptionLabel setting("-");
    PictureBox dial;
    // "-" clears the dial, and "0.5" shows the half-month picture m13.jpg. "13" loads nothing, and
    // any other caption n loads m<n>.jpg.
    connect(&setting, &CaptionLabel::captionChanged, &dial, [&](const QString &caption) {
        if (caption == "-")
            dial.clearPicture();
        else if (caption == "0.5")
            dial.loadFile(dir.filePath("m13.jpg"));
        else if (caption != "13")
            dial.loadFile(dir.filePath("m" + caption + ".jpg"));
    });

    setting.setCaption("3");
    QCOMPARE(dial.picturePath(), dir.filePath("m3.jpg"));
    // "13" is skipped, so the picture of month 3 stays.
    setting.setCaption("13");
    QCOMPARE(dial.picturePath(), dir.filePath("m3.jpg"));
    setting.setCaption("0.5");
    QCOMPARE(dial.picturePath(), dir.filePath("m13.jpg"));
    // "-" leaves no picture and an empty path.
    setting.setCaption("-");
    QVERIFY(!dial.hasPicture());
    QCOMPARE(dial.picturePath(), QString());
}

QTEST_MAIN(TestControlEvents)
#include "test_control_events.moc"
