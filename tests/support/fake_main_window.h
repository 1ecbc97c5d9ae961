#pragma once

// A stand-in for the main window with what the parameter sheet works on: the window "main"
// with its caption, the panels Frame1(0) to Frame1(10) at their twip places, the hidden
// check box Check3, the print button, two result labels and the three calculation timers.
// The two working-conditions panels and the window have their own colours, so that a
// picture shows which panel it holds.

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

namespace quenra::tests {

inline const QColor WindowColour(169, 233, 105);
inline const QColor GeneralConditionsColour(169, 233, 169);
inline const QColor MotorConditionsColour(201, 169, 169);

// Twip figures of the window as it is laid out.
inline constexpr int WindowLeftTwips = 108;
inline constexpr int WindowTopTwips = 432;
inline constexpr int WindowWidthTwips = 10308;
inline constexpr int WindowHeightTwips = 6732;

class FakeMainWindow : public QWidget
{
public:
    FakeMainWindow();

    QWidget *frame(int index) const;
    QTimer *timer(const char *name) const;
    QLabel *label(const char *name) const;

    // The four states of the panel switching: mode and working conditions shown or hidden.
    void selectGeneralBearing(bool conditionsShown);
    void selectElectricMotor(bool conditionsShown);
};

} // namespace quenra::tests
