#pragma once

// What the parameter sheet changes on the main window for its picture, and how it gives it
// back: the window moved to the screen's left edge and widened, the current mode's
// working-conditions panel shown to the right of the right column, the calculation timers
// held. A window without the panels is pictured as it is.

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <array>

namespace quenra::capture {

// Room between the right column and the panel placed beside it, and after the panel.
inline constexpr int kPanelGapTwips = 120;
inline constexpr int kWindowMarginTwips = 360;

// The parts of the main window the sheet moves, shows and holds; the window alone (the other
// parts null) is pictured as it is.
struct SheetParts
{
    QWidget *window = nullptr;
    // Shown only in the General Bearing mode: the duct panel, Frame1(1), at the right column's
    // top.
    QWidget *rightColumn = nullptr;
    QWidget *generalConditions = nullptr; // Frame1(5)
    QWidget *motorConditions = nullptr; // Frame1(10)
    std::array<QTimer *, 3> timers {}; // the cycles' and the K update's
};

class SheetLayout
{
public:
    explicit SheetLayout(const SheetParts &parts);
    // Gives the window back if restore() was not called.
    ~SheetLayout();
    SheetLayout(const SheetLayout &) = delete;
    SheetLayout &operator=(const SheetLayout &) = delete;

    // Remembers the window's position and moves it to the left edge of its screen.
    void moveToScreenLeft();
    // Remembers which of the timers run, and stops them.
    void stopTimers();
    // Chooses the panel of the current mode (the general one while the right column's duct
    // panel shows, else the motor one), places it beside the right column, shows it, hides the
    // other one and widens the window to just past it.
    void placeConditionsPanel();
    // Puts back the window's width and both panels, then its position, then the timers.
    void restore();

    QWidget *shownPanel() const { return m_shown; }

private:
    struct TimerState
    {
        QPointer<QTimer> timer;
        bool wasActive = false;
    };

    void restorePanels();
    void restorePosition();
    void restoreTimers();

    QPointer<QWidget> m_window;
    SheetParts m_parts;
    QPointer<QWidget> m_shown;
    QPointer<QWidget> m_other;

    bool m_moved = false;
    QPoint m_position;
    QRect m_geometry;
    QRect m_twipGeometry;

    bool m_placed = false;
    int m_width = 0;
    int m_shownLeft = 0;
    bool m_shownHidden = true;
    bool m_otherHidden = true;

    bool m_timersStopped = false;
    std::array<TimerState, 3> m_timers;
};

} // namespace quenra::capture
