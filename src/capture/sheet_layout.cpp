/*
 * Takes the main window apart for a sheet picture and puts it back. Each change records what it
 * alters, together with a flag, so that restore() reverses only what was done, and calling it
 * twice does nothing. The destructor calls restore(), so a layout going out of scope always gives
 * the window back. The window, the panels and the timers are held through QPointer, so anything
 * deleted in the meantime is skipped.
 */
#include "capture/sheet_layout.h"

#include "toolkit/twips.h"

#include <QScreen>

namespace quenra::capture {

namespace tk = quenra::toolkit;

SheetLayout::SheetLayout(const SheetParts &parts) : m_window(parts.window), m_parts(parts) { }

SheetLayout::~SheetLayout()
{
    restore();
}

void SheetLayout::moveToScreenLeft()
{
    if (!m_window || m_moved)
        return;
    m_position = m_window->pos();
    m_geometry = m_window->geometry();
    // The twip rectangle is kept beside the pixel one because pixels converted back to twips need
    // not give the same numbers.
    m_twipGeometry = QRect(tk::twipLeft(m_window), tk::twipTop(m_window), tk::twipWidth(m_window),
                           tk::twipHeight(m_window));
    m_moved = true;
    const QScreen *screen = m_window->screen();
    // Only x changes; the window keeps its height on the screen. Without a screen, it goes to x =
    // 0.
    m_window->move(screen ? screen->geometry().left() : 0, m_position.y());
}

void SheetLayout::stopTimers()
{
    if (!m_window || m_timersStopped)
        return;
    for (std::size_t i = 0; i < m_parts.timers.size(); ++i) {
        QTimer *timer = m_parts.timers[i];
        // A null timer is recorded as null and is skipped on restore.
        m_timers[i] = {timer, timer && timer->isActive()};
        if (timer)
            timer->stop();
    }
    m_timersStopped = true;
}

void SheetLayout::placeConditionsPanel()
{
    if (!m_window || m_placed)
        return;
    QWidget *rightColumn = m_parts.rightColumn;
    QWidget *general = m_parts.generalConditions;
    QWidget *motor = m_parts.motorConditions;
    if (!rightColumn || !general || !motor)
        return;
    // The duct panel shows only in the General Bearing mode.
    const bool generalMode = rightColumn->isVisibleTo(m_window);
    // The mode is read before anything is shown or hidden, while the duct panel's visibility still
    // reflects the window's own state.
    m_shown = generalMode ? general : motor;
    m_other = generalMode ? motor : general;

    m_width = tk::twipWidth(m_window);
    m_shownLeft = tk::twipLeft(m_shown);
    m_shownHidden = m_shown->isHidden();
    m_otherHidden = m_other->isHidden();
    m_placed = true;

    // For example, with the right column at left 200 and width 6000, the panel goes to 6320; with
    // a panel width of 3000, the window becomes 6320 + 3000 + 360 = 9680 twips wide.
    tk::setTwipLeft(m_shown,
                    tk::twipWidth(rightColumn) + tk::twipLeft(rightColumn) + kPanelGapTwips);
    m_shown->show();
    m_other->hide();
    tk::setTwipWidth(m_window, tk::twipWidth(m_shown) + tk::twipLeft(m_shown) + kWindowMarginTwips);
}

void SheetLayout::restore()
{
    restorePanels();
    restorePosition();
    restoreTimers();
}

void SheetLayout::restorePanels()
{
    if (!m_placed)
        return;
    // The flag is cleared first, so a second restore() leaves the panels alone even if the window
    // has gone.
    m_placed = false;
    if (m_window)
        tk::setTwipWidth(m_window, m_width);
    if (m_shown) {
        tk::setTwipLeft(m_shown, m_shownLeft);
        m_shown->setHidden(m_shownHidden);
    }
    if (m_other)
        m_other->setHidden(m_otherHidden);
}

void SheetLayout::restorePosition()
{
    if (!m_moved)
        return;
    m_moved = false;
    if (!m_window)
        return;
    // The old twips are written back only when the pixel geometry matches exactly; otherwise the
    // twips are left as the move produced them.
    m_window->move(m_position);
    // Back on the same pixels, the window also reads back the very twips it had.
    if (m_window->geometry() == m_geometry)
        tk::setTwipGeometry(m_window, m_twipGeometry.x(), m_twipGeometry.y(),
                            m_twipGeometry.width(), m_twipGeometry.height());
}

void SheetLayout::restoreTimers()
{
    if (!m_timersStopped)
        return;
    m_timersStopped = false;
    for (const TimerState &state : m_timers) {
        if (!state.timer)
            continue;
        // start() begins a full interval again rather than resuming the one that was cut short.
        if (state.wasActive)
            state.timer->start();
        else
            state.timer->stop();
    }
}

} // namespace quenra::capture
