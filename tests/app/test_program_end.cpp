// The real program ended by a signal, as from the terminal it was typed in (Ctrl+C) or by the
// session: it takes its windows down in order and reports the signal in its exit status.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <unistd.h>

namespace {

// Whether the process has a handler for the signal, from the caught-signals mask the kernel
// shows in /proc/<pid>/status.
bool catches(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

} // namespace

class ProgramEnd : public QObject
{
    Q_OBJECT

private slots:
    void endsInOrderOnSignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("afterMs"); // after the handler is in place
        // At once: still starting, before its event loop runs. Later: the main window shows.
        QTest::newRow("SIGINT at once") << int(SIGINT) << 0;
        QTest::newRow("SIGTERM at once") << int(SIGTERM) << 0;
        QTest::newRow("SIGHUP at once") << int(SIGHUP) << 0;
        QTest::newRow("SIGINT later") << int(SIGINT) << 3500;
        QTest::newRow("SIGHUP later") << int(SIGHUP) << 3500;
    }

    void endsInOrderOnSignal()
    {
        QFETCH(int, signal);
        QFETCH(int, afterMs);
        QTemporaryDir runtime;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        process.setProcessEnvironment(environment);
        // As typed in a terminal: a test run in the background would hand down an ignored
        // SIGINT, which the program keeps ignoring.
        process.setChildProcessModifier([] {
            for (int each : {SIGINT, SIGTERM, SIGHUP})
                ::signal(each, SIG_DFL);
        });
        process.start(QStringLiteral(QUENRA_PROGRAM),
                      {QStringLiteral("--catalogue"),
                       QStringLiteral(QUENRA_TEST_FIXTURES_DIR "/plant_catalogue")});
        QVERIFY(process.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return catches(process.processId(), signal); }, 20000));
        QTest::qWait(afterMs);
        QCOMPARE(process.state(), QProcess::Running);

        QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
        QVERIFY(process.waitForFinished(20000));
        // Returned from its event loop, not stopped by the signal.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 128 + signal);
        QCOMPARE(process.readAllStandardError(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(ProgramEnd)
#include "test_program_end.moc"
