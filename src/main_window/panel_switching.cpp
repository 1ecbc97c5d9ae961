// The main window's own work between calculation ticks: which mode's panels are shown and
// which cycle runs, the working-conditions slide, the bearing picture, and the motor options.

#include "main_window/main_window.h"

#include "main_window/bearing_pictures.h"
#include "main_window/panel_slide.h"
#include "main_window/reason_display.h"
#include "toolkit/check_boxes.h"
#include "toolkit/drop_down_lists.h"
#include "toolkit/event_pump.h"
#include "toolkit/option_buttons.h"
#include "toolkit/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTimer>

namespace quenra {

namespace {

// Left, in twips, at which both working-conditions panels are parked when Check3 is not 1.
constexpr int kHiddenConditionsLeft = 8400;
// The first eight Option7 buttons pick a motor series; the buttons after them are sizes.
constexpr int kSeriesCount = 8;
// From this index on, the size buttons are disabled for series 0, 1, 4 and 5.
constexpr int kFirstLimitedSize = 20; // "39 ~ 40"; with "41 ~ 44" and "45 ~ 48" not in every series

bool isShown(const QWidget *widget)
{
    return !widget->isHidden();
}

// Enabling a running timer leaves its count as it is.
void setTimerEnabled(QTimer *timer, bool enabled)
{
    if (!enabled)
        timer->stop();
    else if (!timer->isActive())
        timer->start();
}

// Puts the panel's top-left corner on that of `columnTopLeft`, both in twips.
void moveToRightColumn(QWidget *panel, const QWidget *columnTopLeft)
{
    toolkit::setTwipPosition(panel, toolkit::twipLeft(columnTopLeft),
                             toolkit::twipTop(columnTopLeft));
}

} // namespace

void MainWindow::SelectGeneralBearing()
{
    const MainWindowControls &c = m_controls;
    // Only Timer1 runs in this mode; SelectElectricMotor swaps the two.
    setTimerEnabled(c.Timer1, true);
    setTimerEnabled(c.Timer2, false);
    ShowBearingPicture();
    // Frames 0 to 4 belong to this mode and 6 to 9 to the motor mode; 5 and 10 are the two
    // working-conditions panels.
    for (int i = 0; i <= 4; ++i)
        c.Frame1[i]->show();
    for (int i = 6; i <= 9; ++i)
        c.Frame1[i]->hide();
    // Only when the working conditions are shown is the general panel swapped in, placed straight
    // on the column without sliding.
    if (toolkit::checkValue(c.Check3) == 1) {
        c.Frame1[5]->show();
        c.Frame1[10]->hide();
        moveToRightColumn(c.Frame1[5], c.Frame1[1]);
    }
    if (m_reasonDisplay)
        m_reasonDisplay->refresh();
}

void MainWindow::SelectElectricMotor()
{
    const MainWindowControls &c = m_controls;
    const int columnLeft = toolkit::twipLeft(c.Frame1[1]);
    // Motor frames 8, 7 and 6 take the left of frame 1, the column the bearing frames use.
    for (int i : {8, 7, 6})
        toolkit::setTwipLeft(c.Frame1[i], columnLeft);
    for (int i = 0; i <= 4; ++i)
        c.Frame1[i]->hide();
    for (int i = 6; i <= 9; ++i)
        c.Frame1[i]->show();
    if (toolkit::checkValue(c.Check3) == 1) {
        c.Frame1[5]->hide();
        c.Frame1[10]->show();
        moveToRightColumn(c.Frame1[10], c.Frame1[8]);
    }
    setTimerEnabled(c.Timer1, false);
    setTimerEnabled(c.Timer2, true);
    // Only the eight series buttons are searched; a negative result leaves the picture and size
    // buttons as they were.
    const int series =
        toolkit::firstSelectedOption({c.Option7.begin(), c.Option7.begin() + kSeriesCount});
    if (series >= 0)
        SelectMotorOption(series);
    if (m_reasonDisplay)
        m_reasonDisplay->refresh();
}

void MainWindow::toggleWorkingConditions()
{
    QCheckBox *shown = m_controls.Check3;
    // Any value other than 0 or 1 leaves the box as it is.
    const int value = toolkit::checkValue(shown);
    if (value == 1)
        toolkit::setCheckValue(shown, 0);
    else if (value == 0)
        toolkit::setCheckValue(shown, 1);
}

void MainWindow::ShowWorkingConditions()
{
    const MainWindowControls &c = m_controls;
    QGroupBox *general = c.Frame1[5];
    QGroupBox *motor = c.Frame1[10];
    const int columnLeft = toolkit::twipLeft(c.Frame1[1]);
    const int columnTop = toolkit::twipTop(c.Frame1[1]);
    // The slide starts at the column's right edge: with a column left of 2000 and a width of 5600,
    // the panels start at 7600 and end at 2000.
    const int slideStart = columnLeft + toolkit::twipWidth(c.Frame1[1]);
    for (QGroupBox *panel : {general, motor})
        toolkit::setTwipPosition(panel, slideStart, columnTop);

    // Unchecked: both panels are hidden and parked, with no slide.
    if (toolkit::checkValue(c.Check3) != 1) {
        for (QGroupBox *panel : {general, motor}) {
            panel->hide();
            toolkit::setTwipLeft(panel, kHiddenConditionsLeft);
        }
        return;
    }
    // Frame 0 shown means bearing mode and frame 9 motor mode; if neither is shown, both panels
    // keep their visibility.
    if (isShown(c.Frame1[0])) {
        general->show();
        motor->hide();
    }
    if (isShown(c.Frame1[9])) {
        general->hide();
        motor->show();
    }
    slideWorkingConditionsIn();
}

// Moves both panels in from the right edge of the column, on the slide's timer.
void MainWindow::slideWorkingConditionsIn()
{
    // Both panels share one left, so Frame1[5]'s serves as the start for whichever is shown.
    m_slide->start(toolkit::twipLeft(m_controls.Frame1[5]),
                   toolkit::twipLeft(m_controls.Frame1[1]));
}

void MainWindow::ShowBearingPicture()
{
    // Only indices 0 to 4, the bearing types, have a picture here; no selection or any other index
    // leaves the picture alone.
    const int type = toolkit::selectedListIndex(m_controls.Combo1);
    if (type < 0 || type >= 5)
        return;
    showOnlyBearingPicture(m_controls, type);
    m_pictureIndex = type;
    toolkit::repaintNow(this);
}

void MainWindow::SelectMotorOption(int index)
{
    const MainWindowControls &c = m_controls;
    // Out-of-range indices change nothing; a size button's index is remembered but shows no
    // picture.
    if (index < 0 || index >= int(c.Option7.size()))
        return;
    m_lastMotorOptionIndex = index;
    if (index >= kSeriesCount)
        return;
    // Series 0 to 7 show pictures 5 to 12, after the five bearing-type pictures.
    const int picture = index + 5;
    showOnlyBearingPicture(c, picture);
    m_pictureIndex = picture;
    // Series 0, 1, 4 and 5 disable the size buttons from kFirstLimitedSize on; the others
    // re-enable every button from kSeriesCount on, so sizes disabled earlier come back.
    switch (index) {
    case 0:
    case 1:
    case 4:
    case 5:
        for (int i = kFirstLimitedSize; i < int(c.Option7.size()); ++i)
            c.Option7[i]->setEnabled(false);
        break;
    default:
        for (int i = kSeriesCount; i < int(c.Option7.size()); ++i)
            c.Option7[i]->setEnabled(true);
        break;
    }
}

} // namespace quenra
