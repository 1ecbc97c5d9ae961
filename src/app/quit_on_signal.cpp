#include "app/quit_on_signal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

#include <sys/socket.h>
#include <unistd.h>

namespace quenra::app {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// A signal handler may do little more than write(2): it hands the signal's number to the event
// loop through this pair of connected sockets.
int signalSockets[2] = {-1, -1};

void handOver(int number)
{
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[1], &byte, 1);
}

} // namespace

QuitOnSignal::QuitOnSignal(QObject *parent) : QObject(parent)
{
    if (signalSockets[0] >= 0
        || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0)
        return;
    m_notifier = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        if (::read(signalSockets[0], &byte, 1) == 1 && m_signal == 0)
            m_signal = byte;
        // exit(), not quit(): quit() first asks each window, and a window may decline. Before
        // the event loop runs (events let through during the start) there is no loop to end:
        // the start looks at signalNumber() before it enters one.
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(0);
    });
    struct ::sigaction action = {};
    action.sa_handler = &handOver;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) {
        ::sigaction(kSignals[i], &action, &m_previous[i]);
        // A signal ignored when the program started (nohup, a background job) stays ignored.
        if (m_previous[i].sa_handler == SIG_IGN)
            ::sigaction(kSignals[i], &m_previous[i], nullptr);
    }
}

QuitOnSignal::~QuitOnSignal()
{
    if (!m_notifier)
        return;
    for (int i = 0; i < 3; ++i)
        ::sigaction(kSignals[i], &m_previous[i], nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    for (int &socket : signalSockets) {
        ::close(socket);
        socket = -1;
    }
}

} // namespace quenra::app
