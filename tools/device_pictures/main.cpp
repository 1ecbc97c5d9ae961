// Draws the `device` picture folder the program reads at run time:
//   quenra_device_pictures <Lubricator.db> <output folder>
// Lubricators left out and any failure are reported on stderr; the exit code is 0 when the
// catalogue was read and every picture written.

#include "device_folder.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Runs during the build, which has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: %s <Lubricator.db> <output folder>\n",
                     qPrintable(QCoreApplication::applicationName()));
        return 2;
    }

    const quenra::device::DeviceFolderReport report =
        quenra::device::writeDeviceFolder(arguments.at(1), arguments.at(2));
    for (const QString &note : report.notes)
        std::fprintf(stderr, "device pictures: %s\n", note.toUtf8().constData());
    std::printf("device pictures: %lld written into %s\n",
                static_cast<long long>(report.written.size()), qPrintable(arguments.at(2)));
    return report.ok ? 0 : 1;
}
