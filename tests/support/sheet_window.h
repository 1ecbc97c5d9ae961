#pragma once

// The real main window, in a folder of its own, as the capture tests photograph it: its
// panels, timers and labels reached by their control names, the four states of its panel
// switching, and the parts the parameter sheet works on.

#include "support/window_fixture.h"

#include "capture/sheet_layout.h"
#include "main_window/window_look.h"
#include "toolkit/check_boxes.h"

#include <QCheckBox>
#include <QLabel>

namespace quenra::tests {

// Twip figures of the window as its start-up lays it out.
inline constexpr int WindowLeftTwips = 108;
inline constexpr int WindowTopTwips = 432;
inline constexpr int WindowWidthTwips = 10308;
inline constexpr int WindowHeightTwips = 6732;

inline const QColor WindowColour = look::windowColour();
inline const QColor GeneralConditionsColour = look::generalConditionsColour();
inline const QColor MotorConditionsColour = look::motorConditionsColour();

class SheetWindow : public test::WindowFixture
{
public:
    QWidget *frame(int index) const { return window->controls().Frame1.at(index); }
    QTimer *timer(const char *name) const { return control<QTimer>(QLatin1String(name)); }
    QLabel *label(const char *name) const { return control<QLabel>(QLatin1String(name)); }

    // The four states of the panel switching: mode and working conditions shown or hidden.
    void selectGeneralBearing(bool conditionsShown) const
    {
        window->SelectGeneralBearing();
        showConditions(conditionsShown);
    }
    void selectElectricMotor(bool conditionsShown) const
    {
        window->SelectElectricMotor();
        showConditions(conditionsShown);
    }

    capture::SheetParts parts() const
    {
        const MainWindowControls &c = window->controls();
        return {
            window.get(), c.Frame1[1], c.Frame1[5], c.Frame1[10], {c.Timer1, c.Timer2, c.Timer3K}};
    }

private:
    void showConditions(bool shown) const
    {
        const bool showing = toolkit::checkValue(window->controls().Check3) == 1;
        if (showing != shown)
            window->toggleWorkingConditions();
        finishSlide();
    }
};

} // namespace quenra::tests
