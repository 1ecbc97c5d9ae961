// Option buttons: one group per container, click handler with the array index, run inside the
// change that turns a button on, with the container's other buttons already off.

#include "toolkit/control_array.h"
#include "toolkit/option_buttons.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QtTest>

using namespace quenra::toolkit;

namespace {

// Creates count radio buttons owned by the container and names them as array elements from
// firstIndex, so buttons[i] is element firstIndex + i.
struct OptionGroup
{
    explicit OptionGroup(QWidget *container, const QString &name, int count, int firstIndex = 0)
    {
        for (int i = 0; i < count; ++i) {
            auto *button = new QRadioButton(container);
            button->setObjectName(controlArrayName(name, firstIndex + i));
            buttons.append(button);
        }
    }
    QList<QRadioButton *> buttons;
};

// One character per button in list order, '1' for checked: with the second of three on, the result
// is "010".
QString onStates(const QList<QRadioButton *> &buttons)
{
    QString states;
    for (const QRadioButton *b : buttons)
        states += b->isChecked() ? '1' : '0';
    return states;
}

} // namespace

class TestOptionButtons : public QObject
{
    Q_OBJECT

private slots:
    void turningOnInCodeRunsClickFirst_data();
    void turningOnInCodeRunsClickFirst();
    void containersAreSeparateGroups();
    void turningOffLeavesNoneOn_data();
    void turningOffLeavesNoneOn();
    void userClickRunsClick();
    void arrayNames();
};

void TestOptionButtons::turningOnInCodeRunsClickFirst_data()
{
    // -1 leaves every button off; seenInHandler holds the states captured inside the handler, and
    // stays empty when no handler runs because the target is already on.
    QTest::addColumn<int>("initial"); // -1: none on
    QTest::addColumn<int>("target");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("seenInHandler");

    QTest::newRow("second from first") << 0 << 1 << QList<int> {1} << "010";
    QTest::newRow("last from none") << -1 << 2 << QList<int> {2} << "001";
    QTest::newRow("first from last") << 2 << 0 << QList<int> {0} << "100";
    QTest::newRow("already on: nothing changes") << 1 << 1 << QList<int> {} << "";
}

void TestOptionButtons::turningOnInCodeRunsClickFirst()
{
    QFETCH(int, initial);
    QFETCH(int, target);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, seenInHandler);

    QGroupBox frame;
    OptionGroup group(&frame, "Option1", 3);
    groupOptionButtons(&frame);
    if (initial >= 0)
        group.buttons[initial]->setChecked(true);

    QList<int> indexes;
    QString seen;
    // The handler receives the button's index in the list and records the states at the moment it
    // runs, which shows the other buttons were already off.
    connectOptionArrayClick(group.buttons, [&](int index) {
        indexes.append(index);
        seen = onStates(group.buttons);
    });

    setOptionValue(group.buttons[target], true);
    // The handler has run before this statement.
    QCOMPARE(indexes, clicks);
    QCOMPARE(seen, seenInHandler);
    QCOMPARE(firstSelectedOption(group.buttons), target);

    // Plain Qt writes behave the same.
    indexes.clear();
    // Wraps to the first button after the last, e.g. target 2 gives 0; a plain setChecked must
    // reach the handler as setOptionValue does.
    const int next = (target + 1) % 3;
    group.buttons[next]->setChecked(true);
    QCOMPARE(indexes, QList<int> {next});
}

void TestOptionButtons::containersAreSeparateGroups()
{
    // Series and sizes: the size frame sits inside the series frame, yet both keep a selection.
    QGroupBox series;
    // sizes is a child of series, so grouping must keep the two containers' buttons apart although
    // one sits inside the other.
    QGroupBox sizes(&series);
    QGroupBox other;
    OptionGroup seriesGroup(&series, "Option7", 8);
    // The size buttons are numbered 8 to 22, so in the combined list below the list index equals
    // the array number: all[14] is Option7(14), sizeGroup.buttons[6].
    OptionGroup sizeGroup(&sizes, "Option7", 15, 8);
    OptionGroup otherGroup(&other, "Option1", 2);
    for (QWidget *container : {static_cast<QWidget *>(&series), static_cast<QWidget *>(&sizes),
                               static_cast<QWidget *>(&other)})
        groupOptionButtons(container);
    QList<QRadioButton *> all = seriesGroup.buttons + sizeGroup.buttons;

    QList<int> clicks;
    connectOptionArrayClick(all, [&](int index) { clicks.append(index); });

    setOptionValue(all[2], true);
    setOptionValue(all[14], true);
    // The other group's buttons are not connected to the handler, so this change adds nothing to
    // clicks.
    setOptionValue(otherGroup.buttons[1], true);
    // Turning on a series button must not turn off Option7(14), which is in the size container.
    setOptionValue(all[6], true);

    QCOMPARE(clicks, QList<int>({2, 14, 6}));
    QCOMPARE(firstSelectedOption(seriesGroup.buttons), 6);
    QCOMPARE(firstSelectedOption(sizeGroup.buttons), 6); // Option7(14)
    QCOMPARE(firstSelectedOption(otherGroup.buttons), 1);
    QCOMPARE(onStates(seriesGroup.buttons), QString("00000010"));
    QCOMPARE(onStates(sizeGroup.buttons), QString("000000100000000"));
    QCOMPARE(onStates(otherGroup.buttons), QString("01"));

    // Grouping twice, and a button added later, keep one group per container.
    auto *late = new QRadioButton(&sizes);
    groupOptionButtons(&sizes);
    groupOptionButtons(&sizes);
    setOptionValue(late, true);
    QCOMPARE(onStates(sizeGroup.buttons), QString("000000000000000"));
    QCOMPARE(onStates(seriesGroup.buttons), QString("00000010"));
    setOptionValue(all[14], true);
    QVERIFY(!late->isChecked());

    // A disabled button keeps its selection.
    all[14]->setEnabled(false);
    QVERIFY(all[14]->isChecked());
}

void TestOptionButtons::turningOffLeavesNoneOn_data()
{
    // Runs once with the container grouped and once with only Qt's auto-exclusive buttons, and
    // expects the same results from both.
    QTest::addColumn<bool>("grouped");
    QTest::newRow("container group") << true;
    QTest::newRow("plain auto-exclusive") << false;
}

void TestOptionButtons::turningOffLeavesNoneOn()
{
    QFETCH(bool, grouped);
    QGroupBox frame;
    OptionGroup duct(&frame, "Option1", 2);
    if (grouped)
        groupOptionButtons(&frame);
    duct.buttons[0]->setChecked(true);
    QList<int> clicks;
    connectOptionArrayClick(duct.buttons, [&](int index) { clicks.append(index); });

    // Turning the checked button off in code must leave none on, fire no click, and leave the
    // button auto-exclusive afterwards.
    setOptionValue(duct.buttons[0], false);
    QCOMPARE(onStates(duct.buttons), QString("00"));
    QCOMPARE(firstSelectedOption(duct.buttons), -1);
    QVERIFY(clicks.isEmpty());
    QVERIFY(duct.buttons[0]->autoExclusive());

    // Off then on, as the bearing lookup sets the duct: one click, the group still exclusive.
    setOptionValue(duct.buttons[1], false);
    setOptionValue(duct.buttons[1], true);
    setOptionValue(duct.buttons[0], true);
    QCOMPARE(onStates(duct.buttons), QString("10"));
    QCOMPARE(clicks, QList<int>({1, 0}));

    // A null button and an empty list must be accepted; with nothing checked the result is -1.
    setOptionValue(nullptr, true);
    QCOMPARE(firstSelectedOption({}), -1);
}

void TestOptionButtons::userClickRunsClick()
{
    QGroupBox frame;
    frame.resize(300, 100);
    OptionGroup group(&frame, "Option7", 2);
    groupOptionButtons(&frame);
    group.buttons[0]->setText("62XX");
    group.buttons[1]->setText("72XX");
    group.buttons[0]->setGeometry(10, 10, 120, 20);
    group.buttons[1]->setGeometry(10, 40, 120, 20);
    group.buttons[0]->setChecked(true);
    QList<int> clicks;
    connectOptionArrayClick(group.buttons, [&](int index) { clicks.append(index); });
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    // (8, 10) lies inside the second button's 120 x 20 rectangle; a real mouse click must fire the
    // handler once with index 1 and move the selection.
    QTest::mouseClick(group.buttons[1], Qt::LeftButton, {}, QPoint(8, 10));
    QCOMPARE(clicks, QList<int> {1});
    QCOMPARE(onStates(group.buttons), QString("01"));
}

void TestOptionButtons::arrayNames()
{
    // The array name is the base name followed by the index in parentheses.
    QCOMPARE(controlArrayName("Option7", 14), QString("Option7(14)"));
    QCOMPARE(controlArrayName("Frame1", 0), QString("Frame1(0)"));
}

QTEST_MAIN(TestOptionButtons)
#include "test_option_buttons.moc"
