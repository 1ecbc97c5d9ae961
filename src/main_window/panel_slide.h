#pragma once

// The working-conditions panels sliding in over the right column: from their start they move
// kSlideStep twips to the left every 20 ms, on the toolkit's timer, and end at the column's
// left. The window stays live in between: a click may hide the panels or switch the mode, and
// the slide goes on with whichever panel is shown by then. A slide started in the middle of
// another runs first, then the other goes on from where it was, as the window always did.

#include <QObject>
#include <QTimer>

#include <array>
#include <vector>

class QWidget;

namespace quenra {

class PanelSlide : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSlideStep = 500; // twips a step
    static constexpr int kStepMs = 20;

    // Moves both panels (one of them shown) and repaints `window` after each step.
    PanelSlide(std::array<QWidget *, 2> panels, QWidget *window, QObject *parent);

    // Puts both panels at `from` at once, then a step further every kStepMs while they are right
    // of `to`, and finally at `to`.
    void start(int from, int to);
    bool isRunning() const { return !m_runs.empty(); }
    // Takes every step left at once, without waiting, and ends the slide.
    void finish();

signals:
    // After each step, with the panels' new left; not for the final move to the end.
    void stepped(int left);

private:
    struct Run
    {
        int left; // where the last step put the panels
        int to;
    };

    void step();
    void moveTo(int left);

    std::array<QWidget *, 2> m_panels;
    QWidget *m_window;
    QTimer m_timer;
    std::vector<Run> m_runs; // the slide running last on top
};

} // namespace quenra
