#include "aux_windows/splash_window.h"

#include "resources/picture_names.h"
#include "toolkit/picture_box.h"
#include "toolkit/svg_picture.h"
#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTime>
#include <QTimer>

namespace quenra {

namespace {

constexpr int kClientWidthTwips = 10236;
constexpr int kClientHeightTwips = 2184;
const QSize kWordmarkPixels(1022, 218);

} // namespace

QString SplashWindow::systemClockText()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

SplashWindow::SplashWindow(ClockText clock)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_clock(clock ? std::move(clock) : ClockText(&SplashWindow::systemClockText)),
      m_image1(new toolkit::PictureBox(this)),
      m_timer1(new QTimer(this)),
      m_waitPoll(new QTimer(this))
{
    setObjectName(QStringLiteral("logo"));
    setWindowTitle(QStringLiteral("logo"));
    // The main window is shown only after this one has closed: its closing must not look like
    // the last window of the program going away.
    setAttribute(Qt::WA_QuitOnClose, false);

    toolkit::setTwipSize(this, kClientWidthTwips, kClientHeightTwips);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen) {
        QRect placed(QPoint(0, 0), size());
        placed.moveCenter(screen->geometry().center());
        move(placed.topLeft());
    }

    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setStretch(true);
    toolkit::setTwipGeometry(m_image1, 0, 0, kClientWidthTwips, kClientHeightTwips);
    m_image1->setPicture(QPixmap::fromImage(toolkit::renderSvgPicture(pictures::SplashWordmark,
                                                                      kWordmarkPixels, Qt::white)),
                         pictures::SplashWordmark);

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(kTickIntervalMs);
    connect(m_timer1, &QTimer::timeout, this, &SplashWindow::onTimer1Tick);
    m_timer1->start();

    m_waitPoll->setObjectName(QStringLiteral("waitPoll"));
    m_waitPoll->setInterval(kWaitPollMs);
    connect(m_waitPoll, &QTimer::timeout, this, &SplashWindow::onWaitPoll);
}

void SplashWindow::onTimer1Tick()
{
    m_timer1->stop();
    if (m_phase != Phase::BeforeTick)
        return;
    m_t = m_clock();
    m_phase = Phase::FirstWait;
    m_waitPoll->start();
}

// Each wait ends on any change of the time text, a clock set back included; between looks
// the event loop keeps the window painted and responsive.
void SplashWindow::onWaitPoll()
{
    if (m_clock() == m_t)
        return;
    if (m_phase == Phase::FirstWait) {
        m_t = m_clock();
        m_phase = Phase::SecondWait;
        return;
    }
    if (m_phase == Phase::SecondWait)
        finish();
}

// A splash closed early (by the user or the system) keeps its clock: the main window still
// follows at the usual moment.
void SplashWindow::finish()
{
    m_waitPoll->stop();
    m_phase = Phase::Finished;
    close();
    emit finished();
}

} // namespace quenra
