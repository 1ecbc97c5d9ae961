#include "app/side_windows.h"
#include "aux_windows/splash_window.h"
#include "main_window/main_window.h"

#include <QApplication>
#include <QStyleFactory>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // One look on every desktop: the layout is drawn to this style's control sizes.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);

    std::unique_ptr<quenra::MainWindow> window;
    quenra::SplashWindow splash;
    QObject::connect(&splash, &quenra::SplashWindow::finished, &app, [&window] {
        window = std::make_unique<quenra::MainWindow>();
        quenra::app::connectSideWindows(*window);
        window->show();
    });
    splash.show();
    return app.exec();
}
