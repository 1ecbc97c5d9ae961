#pragma once

// The splash window `logo`: the wordmark in the centre of the screen until the clock's seconds
// have changed twice after its one timer tick; then it closes and reports finished().

#include <QString>
#include <QWidget>

#include <functional>

class QTimer;

namespace quenra {

namespace toolkit {
class PictureBox;
}

class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    // The time of day as text to the second; only a change of the text matters to the waits.
    using ClockText = std::function<QString()>;

    static constexpr int kTickIntervalMs = 100;
    // How often a wait looks at the clock; short against a second, long enough to leave the
    // thread idle in between.
    static constexpr int kWaitPollMs = 10;

    // The system's time of day, "HH:mm:ss" on the 24-hour clock.
    static QString systemClockText();

    // Loading the window starts Timer1; show() it right away.
    explicit SplashWindow(ClockText clock = &SplashWindow::systemClockText);

    // True once the splash has closed for good.
    bool hasFinished() const { return m_phase == Phase::Finished; }

signals:
    // Emitted once, after the splash has closed: the moment to load and show the main window.
    void finished();

private:
    enum class Phase { BeforeTick, FirstWait, SecondWait, Finished };

    void onTimer1Tick();
    void onWaitPoll();
    void finish();

    ClockText m_clock;
    Phase m_phase = Phase::BeforeTick;
    QString m_t;
    toolkit::PictureBox *m_image1;
    QTimer *m_timer1;
    QTimer *m_waitPoll;
};

} // namespace quenra
