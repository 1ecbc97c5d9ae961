// Draws the program's icon files for the desktop from the same drawing as the window icon:
//   quenra_app_icons <drawing.svg> <output folder> <size>...
// writes <output folder>/<size>x<size>.png for each size. The exit code is 0 when every file
// was written.

#include "toolkit/svg_picture.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Runs during the build, which has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: %s <drawing.svg> <output folder> <size>...\n",
                     qPrintable(QCoreApplication::applicationName()));
        return 2;
    }
    const QString drawing = arguments.at(1);
    const QDir folder(arguments.at(2));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "app icons: cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }

    bool ok = true;
    for (const QString &sizeText : arguments.mid(3)) {
        bool isNumber = false;
        const int size = sizeText.toInt(&isNumber);
        const QString file = folder.filePath(QStringLiteral("%1x%1.png").arg(sizeText));
        // Drawn at the size itself, not scaled from another size, so that small icons stay
        // sharp; one pixel per pixel, whatever the screen.
        const QImage picture = isNumber && size > 0
            ? quenra::toolkit::renderSvgPicture(drawing, QSize(size, size), Qt::transparent, 1.0)
            : QImage();
        if (picture.isNull() || !picture.save(file, "PNG")) {
            std::fprintf(stderr, "app icons: cannot draw %s at size %s into %s\n",
                         qPrintable(drawing), qPrintable(sizeText), qPrintable(file));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
