#pragma once

// Runs quenra-plan as a user does, and the tools that read back the files it writes.

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTest>

namespace quenra::plan::test {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Runs a program with no display at all: neither the table nor the PDF may need one.
inline Run runProgram(const QString &program, const QStringList &arguments,
                      const QString &folder = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {};
    Run run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

inline Run runPlan(const QStringList &arguments, const QString &folder = QString())
{
    return runProgram(QUENRA_PLAN_EXE, arguments, folder);
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace quenra::plan::test
