/*
 * Moves both panels by the stack of runs declared in the header. start pushes a run and starts the
 * QTimer, whose timeouts call step. step moves the newest run kSlideStep twips left, or ends it at
 * its `to` and pops it, stopping the timer once no run is left.
 */
#include "main_window/panel_slide.h"

#include "toolkit/event_pump.h"
#include "toolkit/twips.h"

#include <QWidget>

namespace quenra {

PanelSlide::PanelSlide(std::array<QWidget *, 2> panels, QWidget *window, QObject *parent)
    : QObject(parent), m_panels(panels), m_window(window)
{
    m_timer.setInterval(kStepMs);
    connect(&m_timer, &QTimer::timeout, this, &PanelSlide::step);
}

void PanelSlide::start(int from, int to)
{
    // A start already left of its end is not animated: the panels jump to `to` and nothing is
    // queued.
    if (from < to) {
        moveTo(to);
        return;
    }
    m_runs.push_back({from, to});
    moveTo(from);
    emit stepped(from);
    m_timer.start();
}

void PanelSlide::finish()
{
    while (isRunning())
        step();
}

void PanelSlide::step()
{
    if (m_runs.empty()) {
        m_timer.stop();
        return;
    }
    Run &run = m_runs.back();
    const int next = run.left - kSlideStep;
    // From 9000 to 7800 the steps put the panels at 8500 and 8000; 7500 would pass 7800, so the
    // run ends exactly at 7800.
    if (next >= run.to) {
        run.left = next;
        moveTo(next);
        emit stepped(next);
        return;
    }
    const int end = run.to;
    m_runs.pop_back();
    moveTo(end);
    if (m_runs.empty())
        m_timer.stop();
}

void PanelSlide::moveTo(int left)
{
    for (QWidget *panel : m_panels)
        toolkit::setTwipLeft(panel, left);
    toolkit::repaintNow(m_window);
}

} // namespace quenra
