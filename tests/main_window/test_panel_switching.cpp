// Switching between the General Bearing and Electric Motor panels, the working-conditions
// slide (also when a click arrives in its middle), the bearing picture, the motor options and
// the duct choice, through the real window and its controls.

#include "support/window_fixture.h"

#include "main_window/panel_slide.h"

#include "toolkit/picture_box.h"
#include "toolkit/twips.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace quenra;
using quenra::test::WindowFixture;

namespace {

// Drives the real window through a WindowFixture to check how the General Bearing and Electric
// Motor panels switch. Clicks on Image1 and Image2 swap the frames, pictures and timers. Option7
// clicks pick a series and a size, and Combo1 picks the bearing picture. The slide tests connect
// to the PanelSlide stepped signal and record the twip left of Frame1(5) at each step. Clicks
// posted from inside a step wait in the event queue until waitForSlide lets events run, so they
// land in the middle of the slide. Each test builds its own fixture, so no state is carried from
// one test to the next.
QPoint twipPosition(const QWidget *widget)
{
    return QPoint(toolkit::twipLeft(widget), toolkit::twipTop(widget));
}

// Collects the indices, 0 to 12, of the Image50 pictures that are not hidden. isHidden is used
// rather than isVisible so the result does not depend on the window being shown; most tests expect
// exactly one index.
QList<int> shownPictures(const WindowFixture &f)
{
    QList<int> shown;
    for (int i = 0; i < 13; ++i) {
        if (!f.control("Image50", i)->isHidden())
            shown << i;
    }
    return shown;
}

// Delivered at once through QTest, unlike postClick, so the effects can be checked on the next
// line.
void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

// A click that arrives while the window is busy: it waits in the event queue until the
// window lets pending events run.
void postClick(QWidget *control)
{
    // The event needs both the local centre and its global mapping.
    const QPointF centre = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(centre);
    // Qt takes ownership of a posted event, so each one is created on the heap and never deleted
    // here.
    QCoreApplication::postEvent(control,
                                new QMouseEvent(QEvent::MouseButtonPress, centre, global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // On release the pressed-buttons state is NoButton, because the left button is no longer held.
    QCoreApplication::postEvent(control,
                                new QMouseEvent(QEvent::MouseButtonRelease, centre, global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// Records where the General Bearing working-conditions panel stands at each step of the slide.
struct SlideWatch
{
    // One entry per step, so its size is the number of steps run so far.
    QList<int> lefts;
    // Optional hook that gets the 1-based step number; when it is empty it is skipped.
    std::function<void(int step)> atStep;
};

void watchSlide(WindowFixture &f, SlideWatch &watch)
{
    QWidget *panel = f.control("Frame1", 5);
    // The window is the connection's context, so the connection goes away with the window. watch
    // is captured by reference and must stay alive while the slide can step.
    QObject::connect(&f.window->workingConditionsSlide(), &PanelSlide::stepped, f.window.get(),
                     [&watch, panel] {
                         watch.lefts << toolkit::twipLeft(panel);
                         // The size after appending is the number of the step that just ran; the
                         // first step passes 1.
                         if (watch.atStep)
                             watch.atStep(int(watch.lefts.size()));
                     });
}

// The slide runs on its timer after the click; a user sees it end a quarter of a second later.
void waitForSlide(const WindowFixture &f)
{
    // qWaitFor processes events while it polls, so the slide timer and any posted clicks get to
    // run. It fails if the slide is still running at its default timeout.
    QVERIFY(QTest::qWaitFor([&f] { return !f.window->workingConditionsSlide().isRunning(); }));
}

// Twelve lefts 500 twips apart, 9972 - 11 * 500 = 4472. The resting place at 4320 is checked after
// the slide ends.
const QList<int> SlideLefts {9972, 9472, 8972, 8472, 7972, 7472,
                             6972, 6472, 5972, 5472, 4972, 4472};

} // namespace

class PanelSwitching : public QObject
{
    Q_OBJECT

private slots:
    void electricMotorPanel();
    void backToGeneralBearing();
    void seriesEnableTheirSizes();
    void sizeClickOnlyRecordsIndex();
    void ductChoiceFollowsOptions();
    void bearingTypeShowsItsPicture();
    void noBearingTypeKeepsPicture();
    void workingConditionsSlideInAndHide();
    void modeSwitchKeepsWorkingConditionsWithoutSlide();
    void clicksDuringSlide_data();
    void clicksDuringSlide();
    void slideTakesItsPauses();
    void modeSwitchDuringSlide();
};

void PanelSwitching::electricMotorPanel()
{
    WindowFixture f;
    click(f.control("Image2"));

    // In motor mode frames 8, 7 and 6 stack in the right column at left 4320, while Frame1(9) sits
    // in the left column.
    QCOMPARE(twipPosition(f.control("Frame1", 8)), QPoint(4320, 600));
    QCOMPARE(twipPosition(f.control("Frame1", 7)), QPoint(4320, 1560));
    QCOMPARE(twipPosition(f.control("Frame1", 6)), QPoint(4320, 2760));
    QCOMPARE(twipPosition(f.control("Frame1", 9)), QPoint(120, 3360));
    // Only frames 6 to 9 are shown; frames 0 to 5 and frame 10 are hidden.
    for (int i = 0; i <= 10; ++i)
        QCOMPARE(f.control("Frame1", i)->isHidden(), i < 6 || i == 10);

    QCOMPARE(shownPictures(f), QList<int> {5});
    QCOMPARE(twipPosition(f.control("Image50", 5)), QPoint(720, 480));
    QCOMPARE(f.window->pictureIndex(), 5);
    // Option7 indices 8 to 22 are the sizes. With the first series on, only 8 to 19 are enabled.
    for (int size = 8; size <= 22; ++size)
        QCOMPARE(f.control("Option7", size)->isEnabled(), size < 20);
    QVERIFY(!f.window->timer1()->isActive());
    QVERIFY(f.window->timer2()->isActive());
    QVERIFY(f.window->timer3K()->isActive());
    // The switch records index 0 for the series shown, before any Option7 click.
    QCOMPARE(f.window->lastMotorOptionIndex(), std::optional<int>(0));
}

void PanelSwitching::backToGeneralBearing()
{
    WindowFixture f;
    // The bearing type is set before leaving, so the return shows picture 4.
    f.control<QComboBox>("Combo1")->setCurrentIndex(4);
    click(f.control("Image2"));
    click(f.control("Option7", 6));
    // For every series checked in these tests the picture index is the series index plus five, so
    // series 6 gives 11.
    QCOMPARE(f.window->pictureIndex(), 11);

    click(f.control("Image1"));
    for (int i = 0; i <= 10; ++i)
        QCOMPARE(f.control("Frame1", i)->isHidden(), i >= 5);
    QCOMPARE(shownPictures(f), QList<int> {4});
    QCOMPARE(twipPosition(f.control("Image50", 4)), QPoint(720, 480));
    QCOMPARE(f.window->pictureIndex(), 4);
    QVERIFY(f.window->timer1()->isActive());
    QVERIFY(!f.window->timer2()->isActive());
    // The motor frames keep their place in the right column, hidden.
    QCOMPARE(twipPosition(f.control("Frame1", 8)), QPoint(4320, 600));

    // The motor panel comes back with its own series.
    click(f.control("Image2"));
    // The chosen series survives the round trip.
    QVERIFY(f.control<QRadioButton>("Option7", 6)->isChecked());
    QCOMPARE(shownPictures(f), QList<int> {11});
}

void PanelSwitching::seriesEnableTheirSizes()
{
    WindowFixture f;
    click(f.control("Image2"));
    click(f.control("Option7", 2));
    QCOMPARE(shownPictures(f), QList<int> {7});
    // Series 2 enables every size, 20 to 22 included.
    for (int size = 8; size <= 22; ++size)
        QVERIFY(f.control("Option7", size)->isEnabled());

    auto *largest = f.control<QRadioButton>("Option7", 22);
    click(largest);
    QVERIFY(largest->isChecked());
    click(f.control("Option7", 4));
    // Series 4 disables sizes 20 to 22 again but does not uncheck the size that is already chosen.
    QCOMPARE(shownPictures(f), QList<int> {9});
    QCOMPARE(f.window->pictureIndex(), 9);
    for (int size = 8; size <= 22; ++size)
        QCOMPARE(f.control("Option7", size)->isEnabled(), size < 20);
    // Disabled, but still the selected size.
    QVERIFY(largest->isChecked());

    // "222XX" and "232XX" share a drawing but keep their own picture index.
    click(f.control("Option7", 7));
    QCOMPARE(shownPictures(f), QList<int> {12});
    QCOMPARE(f.window->pictureIndex(), 12);
}

void PanelSwitching::sizeClickOnlyRecordsIndex()
{
    WindowFixture f;
    click(f.control("Image2"));
    click(f.control("Option7", 3));
    click(f.control("Option7", 14));
    // A size click records its index and leaves the picture at the one for series 3.
    QCOMPARE(f.window->lastMotorOptionIndex(), std::optional<int>(14));
    QCOMPARE(shownPictures(f), QList<int> {8});
    QCOMPARE(f.window->pictureIndex(), 8);
    for (int size = 8; size <= 22; ++size)
        QVERIFY(f.control("Option7", size)->isEnabled());
    // Series and sizes are separate groups.
    QVERIFY(f.control<QRadioButton>("Option7", 3)->isChecked());
}

void PanelSwitching::ductChoiceFollowsOptions()
{
    WindowFixture f;
    QVERIFY(!f.window->ductChoice().has_value());
    click(f.control("Option1", 1));
    QCOMPARE(f.window->ductChoice(), std::optional<int>(1));
    // Turned on by the program, as the bearing lookup does: recorded before the next statement.
    f.control<QRadioButton>("Option1", 0)->setChecked(true);
    // setChecked emits at once, so the choice is already recorded, and the exclusive group turns
    // off option 1.
    QCOMPARE(f.window->ductChoice(), std::optional<int>(0));
    QVERIFY(!f.control<QRadioButton>("Option1", 1)->isChecked());
}

void PanelSwitching::bearingTypeShowsItsPicture()
{
    WindowFixture f;
    auto *types = f.control<QComboBox>("Combo1");
    types->setCurrentIndex(2);
    QCOMPARE(types->currentText(), QString("Cylindrical roller bearings"));
    // For bearing types the picture index equals the combo index, both when the program sets it
    // and when the user picks it.
    QCOMPARE(shownPictures(f), QList<int> {2});
    QCOMPARE(twipPosition(f.control("Image50", 2)), QPoint(720, 480));
    QCOMPARE(f.window->pictureIndex(), 2);

    // Chosen from the open list by the user.
    types->showPopup();
    // Up moves from index 2 to index 1 in the open list, and Return commits it as a user choice.
    QTest::keyClick(types->view(), Qt::Key_Up);
    QTest::keyClick(types->view(), Qt::Key_Return);
    QCOMPARE(types->currentIndex(), 1);
    QCOMPARE(shownPictures(f), QList<int> {1});
    QCOMPARE(f.window->pictureIndex(), 1);
}

void PanelSwitching::noBearingTypeKeepsPicture()
{
    WindowFixture f;
    auto *types = f.control<QComboBox>("Combo1");
    types->setCurrentIndex(3);
    types->lineEdit()->selectAll();
    // Typed text that names no listed type leaves the picture where it was.
    QTest::keyClicks(types->lineEdit(), "Angular contact");
    QCOMPARE(types->currentText(), QString("Angular contact"));
    QCOMPARE(shownPictures(f), QList<int> {3});
    QCOMPARE(f.window->pictureIndex(), 3);

    // Clearing the selection (-1) also keeps the last picture.
    types->setCurrentIndex(-1);
    QCOMPARE(shownPictures(f), QList<int> {3});
    QCOMPARE(f.window->pictureIndex(), 3);
}

void PanelSwitching::workingConditionsSlideInAndHide()
{
    WindowFixture f;
    SlideWatch watch;
    watchSlide(f, watch);
    auto *button = f.control("modify_work_condition");
    auto *general = f.control("Frame1", 5);
    auto *shown = f.control<QCheckBox>("Check3");

    click(button);
    waitForSlide(f);
    // The first click slides the panel in through all twelve steps and ticks Check3.
    QCOMPARE(watch.lefts, SlideLefts);
    QCOMPARE(shown->checkState(), Qt::Checked);
    QVERIFY(!general->isHidden());
    QVERIFY(f.control("Frame1", 10)->isHidden());
    QCOMPARE(twipPosition(general), QPoint(4320, 600));
    QCOMPARE(toolkit::twipHeight(general), 5412);
    // It covers the right column: the panel lies above Frame1(1) to Frame1(4).
    const QWidget *top = f.window->childAt(f.control("Frame1", 4)->geometry().center());
    QVERIFY(top == general || general->isAncestorOf(top));

    watch.lefts.clear();
    // The second click hides the panel at once without stepping and parks both panels at left
    // 8400.
    click(button);
    waitForSlide(f);
    QVERIFY(watch.lefts.isEmpty());
    QCOMPARE(shown->checkState(), Qt::Unchecked);
    QVERIFY(general->isHidden());
    QVERIFY(f.control("Frame1", 10)->isHidden());
    QCOMPARE(twipPosition(general), QPoint(8400, 600));
    QCOMPARE(twipPosition(f.control("Frame1", 10)), QPoint(8400, 600));

    // And in again, from the slide start.
    click(button);
    waitForSlide(f);
    QCOMPARE(watch.lefts, SlideLefts);
}

void PanelSwitching::modeSwitchKeepsWorkingConditionsWithoutSlide()
{
    WindowFixture f;
    SlideWatch watch;
    watchSlide(f, watch);
    click(f.control("modify_work_condition"));
    waitForSlide(f);
    watch.lefts.clear();

    click(f.control("Image2"));
    // Switching mode while the panel is shown runs no steps; the other mode's panel takes the same
    // place straight away.
    QVERIFY(watch.lefts.isEmpty());
    QVERIFY(f.control("Frame1", 5)->isHidden());
    QVERIFY(!f.control("Frame1", 10)->isHidden());
    QCOMPARE(twipPosition(f.control("Frame1", 10)), QPoint(4320, 600));

    click(f.control("Image1"));
    QVERIFY(watch.lefts.isEmpty());
    QVERIFY(!f.control("Frame1", 5)->isHidden());
    QVERIFY(f.control("Frame1", 10)->isHidden());
    QCOMPARE(twipPosition(f.control("Frame1", 5)), QPoint(4320, 600));

    // Hidden in the motor mode, shown again there: the motor panel slides in.
    click(f.control("Image2"));
    click(f.control("modify_work_condition"));
    waitForSlide(f);
    click(f.control("modify_work_condition"));
    waitForSlide(f);
    // The lefts recorded for Frame1(5) follow the full slide even while it is hidden, because the
    // slide moves both panels.
    QCOMPARE(watch.lefts, SlideLefts);
    QVERIFY(!f.control("Frame1", 10)->isHidden());
    QVERIFY(f.control("Frame1", 5)->isHidden());
    QCOMPARE(twipPosition(f.control("Frame1", 10)), QPoint(4320, 600));
}

void PanelSwitching::clicksDuringSlide_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("shownAtEnd");
    QTest::addColumn<int>("steps");
    // The second click hides the panels; the slide still runs its steps on them.
    QTest::newRow("second click hides") << 1 << false << 12;
    // A third click shows them again with a slide of its own inside the first one.
    QTest::newRow("third click shows again") << 2 << true << 24;
}

void PanelSwitching::clicksDuringSlide()
{
    QFETCH(int, clicks);
    QFETCH(bool, shownAtEnd);
    QFETCH(int, steps);
    WindowFixture f;
    SlideWatch watch;
    watch.atStep = [&f, clicks](int step) {
        // Posting at step 3 puts the clicks into the middle of the slide. With two clicks, the
        // second starts a slide of its own, giving 12 + 12 = 24 steps.
        if (step == 3) {
            for (int i = 0; i < clicks; ++i)
                postClick(f.control("modify_work_condition"));
        }
    };
    watchSlide(f, watch);
    click(f.control("modify_work_condition"));
    waitForSlide(f);

    QCOMPARE(watch.lefts.size(), steps);
    QCOMPARE(f.control<QCheckBox>("Check3")->checkState(),
             shownAtEnd ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(f.control("Frame1", 5)->isHidden(), !shownAtEnd);
    QVERIFY(f.control("Frame1", 10)->isHidden());
    if (shownAtEnd)
        QCOMPARE(twipPosition(f.control("Frame1", 5)), QPoint(4320, 600));
}

void PanelSwitching::slideTakesItsPauses()
{
    WindowFixture f;
    QElapsedTimer clock;
    clock.start();
    click(f.control("modify_work_condition"));
    waitForSlide(f);
    // Twelve steps at least 20 ms apart give a floor of 240 ms.
    QVERIFY(clock.elapsed() >= 12 * 20);
    QCOMPARE(twipPosition(f.control("Frame1", 5)), QPoint(4320, 600));
}

void PanelSwitching::modeSwitchDuringSlide()
{
    WindowFixture f;
    SlideWatch watch;
    watch.atStep = [&f](int step) {
        // A mode switch posted at step 5 does not cut the slide short: all twelve steps run, and
        // the motor mode and its Timer2 are in force afterwards.
        if (step == 5)
            postClick(f.control("Image2"));
    };
    watchSlide(f, watch);
    click(f.control("modify_work_condition"));
    waitForSlide(f);

    QCOMPARE(watch.lefts, SlideLefts);
    QVERIFY(f.control("Frame1", 5)->isHidden());
    QVERIFY(!f.control("Frame1", 10)->isHidden());
    QCOMPARE(twipPosition(f.control("Frame1", 10)), QPoint(4320, 600));
    QVERIFY(!f.control("Frame1", 9)->isHidden());
    QVERIFY(f.window->timer2()->isActive());
}

QTEST_MAIN(PanelSwitching)
#include "test_panel_switching.moc"
