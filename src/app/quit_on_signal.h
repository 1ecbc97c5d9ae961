#pragma once

// Ends the program's event loop on SIGINT (Ctrl+C in the terminal it was typed in), SIGTERM
// and SIGHUP (the session ending), as closing the main window does, so that the windows are
// taken down in order and what the run made for itself, the parameter sheet's folder, is
// removed. One object at a time; while it lives it owns those three signals.

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace quenra::app {

class QuitOnSignal : public QObject
{
    Q_OBJECT

public:
    // Needs the application object to exist.
    explicit QuitOnSignal(QObject *parent = nullptr);
    ~QuitOnSignal() override;

    // The signal that ended the event loop, or came before it ran, or 0.
    int signalNumber() const { return m_signal; }

private:
    QSocketNotifier *m_notifier = nullptr;
    int m_signal = 0;
    struct sigaction m_previous[3] {};
};

} // namespace quenra::app
