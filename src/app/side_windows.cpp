#include "app/side_windows.h"

#include "app/plan_window_host.h"
#include "app/sheet_subject.h"
#include "aux_windows/big_picture_window.h"
#include "aux_windows/help_window.h"
#include "capture/parameter_sheet.h"
#include "main_window/main_window.h"

#include <QPointer>

namespace quenra::app {

namespace {

// The enlarged picture follows the main window's choice. While the program closes it may see a
// tick after the main window has gone; it then keeps the last index.
BigPictureWindow::PictureIndexSource pictureIndexOf(MainWindow &window)
{
    return [main = QPointer<MainWindow>(&window), last = window.pictureIndex()]() mutable {
        if (main)
            last = main->pictureIndex();
        return last;
    };
}

} // namespace

void connectSideWindows(MainWindow &window)
{
    // The main window is the context of each connection: none outlives it.
    QObject::connect(&window, &MainWindow::helpRequested, &window,
                     [&window] { HelpWindow::showOrRaise(window.languageMode()); });
    QObject::connect(&window, &MainWindow::languageChanged, &window, [](int language) {
        if (HelpWindow *help = HelpWindow::loadedWindow())
            help->setLanguage(language);
    });
    QObject::connect(&window, &MainWindow::enlargedPictureRequested, &window,
                     [&window] { BigPictureWindow::open(pictureIndexOf(window)); });
    // The sheet, its preview and its capture folder live as long as the main window.
    auto *sheet = new capture::ParameterSheet(&window);
    QObject::connect(&window, &MainWindow::parameterSheetRequested, sheet,
                     [&window, sheet] { sheet->print(sheetSubjectOf(window)); });
    // The plant plan, made when first asked for.
    planWindowHost(window);
}

} // namespace quenra::app
