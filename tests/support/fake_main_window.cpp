/*
 * A test double of the main window, built from fixed twip placements. The constructor makes the
 * eleven Frame1 group boxes from FramePlaces, then the result labels, the print picture box, the
 * hidden Check3 and three 300 ms timers. It ends in the general-bearing state with working
 * conditions hidden. frame, timer and label look children up by object name at each call, so a
 * name never created gives a null pointer. The two select methods rearrange those same children:
 * panel visibility, Check3, the running timer and where the conditions panels are parked.
 */
#include "support/fake_main_window.h"

#include "toolkit/check_boxes.h"
#include "toolkit/control_array.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

namespace quenra::tests {

namespace tk = quenra::toolkit;

namespace {

// The twip rectangle and caption of one Frame1 element; its position in FramePlaces is its array
// index.
struct FramePlace
{
    int left, top, width, height;
    const char *caption;
};

// Frame1(0) to Frame1(10) where the window's start-up leaves them (the working-conditions
// panels already at the right column's top).
const FramePlace FramePlaces[] = {
    {120, 3360, 4092, 2652, "Bearing specification"},
    {4320, 600, 5652, 1212, "Lubrication duct"},
    {4320, 1920, 5652, 852, "Working term"},
    {4320, 2880, 5652, 1092, "Minimum Quantity Lubrication (MQL)"},
    {4320, 4080, 5652, 1932, "Lubricator setting"},
    {4320, 600, 5652, 5412, "Working conditions"},
    {10080, 2760, 5652, 3252, "Lubricator setting"},
    {10080, 1560, 5652, 1092, "Minimum Quantity Lubrication (MQL)"},
    {10080, 600, 5652, 852, "Working term"},
    {120, 3360, 4092, 2652, "Bearing specification"},
    {10080, 600, 5652, 5412, "Working conditions"},
};

// Left twip at which both working-conditions panels are parked whenever they are hidden.
constexpr int HiddenConditionsLeft = 8400;

// Without autoFillBackground a child widget does not paint its palette's Window colour, so the
// colour change would not show.
void fill(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Every result label has the same 1212 by 372 twip box, placed in its parent frame's coordinates.
QLabel *resultLabel(QWidget *parent, const char *name, const QString &caption, int left, int top)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    tk::setTwipGeometry(label, left, top, 1212, 372);
    return label;
}

} // namespace

FakeMainWindow::FakeMainWindow()
{
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("quenra Calculation 1.5"));
    fill(this, WindowColour);

    // The bound of 11 matches the FramePlaces entries, and the name from controlArrayName is what
    // frame(i) later finds.
    for (int i = 0; i < 11; ++i) {
        const FramePlace &place = FramePlaces[i];
        auto *frame = new QGroupBox(QLatin1String(place.caption), this);
        frame->setObjectName(tk::controlArrayName(QStringLiteral("Frame1"), i));
        tk::setTwipGeometry(frame, place.left, place.top, place.width, place.height);
        fill(frame, WindowColour);
    }
    // These two colours replace the WindowColour the loop gave panels 5 and 10, so a picture can
    // tell the panels apart.
    fill(frame(5), GeneralConditionsColour);
    fill(frame(10), MotorConditionsColour);
    frame(5)->hide();
    frame(10)->hide();

    resultLabel(frame(3), "p1_oil", QStringLiteral("3.29"), 2640, 240);
    resultLabel(frame(3), "p1_time", QStringLiteral("4563"), 2640, 660);
    resultLabel(frame(7), "p2_oil", QStringLiteral("1.316"), 2640, 240);

    auto *print = new tk::PictureBox(this);
    print->setObjectName(QStringLiteral("print_form"));
    print->setToolTip(QStringLiteral("Print Parameter"));
    tk::setTwipGeometry(print, 2760, 0, 480, 480);

    auto *check3 = new QCheckBox(QStringLiteral("modify working condition"), this);
    check3->setObjectName(QStringLiteral("Check3"));
    tk::setTwipGeometry(check3, 9360, 60, 2532, 372);
    check3->hide();

    // All three timers start here; selectGeneralBearing then stops Timer2, leaving Timer1 and
    // Timer3K running.
    for (const char *name : {"Timer1", "Timer2", "Timer3K"}) {
        auto *timer = new QTimer(this);
        timer->setObjectName(QLatin1String(name));
        timer->setInterval(300);
        timer->start();
    }

    tk::setTwipGeometry(this, WindowLeftTwips, WindowTopTwips, WindowWidthTwips, WindowHeightTwips);
    // Applies the start-up panel state only after the window's geometry is set.
    selectGeneralBearing(false);
}

QWidget *FakeMainWindow::frame(int index) const
{
    return findChild<QWidget *>(tk::controlArrayName(QStringLiteral("Frame1"), index));
}

QTimer *FakeMainWindow::timer(const char *name) const
{
    return findChild<QTimer *>(QLatin1String(name));
}

QLabel *FakeMainWindow::label(const char *name) const
{
    return findChild<QLabel *>(QLatin1String(name));
}

// Shows frames 0 to 4 and hides 6 to 9 and 10. With conditions shown, frame 5 moves to (4320, 600)
// over the column of frames 1 to 4. Otherwise both conditions panels are parked at left 8400.
void FakeMainWindow::selectGeneralBearing(bool conditionsShown)
{
    timer("Timer1")->start();
    timer("Timer2")->stop();
    for (int i = 0; i <= 4; ++i)
        frame(i)->show();
    for (int i = 6; i <= 9; ++i)
        frame(i)->hide();
    tk::setCheckValue(findChild<QCheckBox *>(QStringLiteral("Check3")), conditionsShown ? 1 : 0);
    frame(10)->hide();
    if (conditionsShown) {
        tk::setTwipPosition(frame(5), 4320, 600);
        frame(5)->show();
    } else {
        frame(5)->hide();
        tk::setTwipLeft(frame(5), HiddenConditionsLeft);
        tk::setTwipLeft(frame(10), HiddenConditionsLeft);
    }
}

void FakeMainWindow::selectElectricMotor(bool conditionsShown)
{
    // Moves frames 6 to 8 from their table left of 10080 into the 4320 column before showing them.
    for (int i = 6; i <= 8; ++i)
        tk::setTwipLeft(frame(i), 4320);
    for (int i = 0; i <= 4; ++i)
        frame(i)->hide();
    for (int i = 6; i <= 9; ++i)
        frame(i)->show();
    tk::setCheckValue(findChild<QCheckBox *>(QStringLiteral("Check3")), conditionsShown ? 1 : 0);
    frame(5)->hide();
    if (conditionsShown) {
        tk::setTwipPosition(frame(10), 4320, 600);
        frame(10)->show();
    } else {
        frame(10)->hide();
        tk::setTwipLeft(frame(5), HiddenConditionsLeft);
        tk::setTwipLeft(frame(10), HiddenConditionsLeft);
    }
    // Here the timers switch at the end, the reverse of selectGeneralBearing's order.
    timer("Timer1")->stop();
    timer("Timer2")->start();
}

} // namespace quenra::tests
