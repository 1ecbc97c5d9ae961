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

SideWindows::SideWindows(MainWindow &window)
    : QObject(&window), m_window(window), m_sheet(new capture::ParameterSheet(sheetPartsOf(window)))
{
    connect(&window, &MainWindow::helpRequested, this,
            [this] { HelpWindow::showOrRaise(m_help, m_window.language()); });
    connect(&window, &MainWindow::languageChanged, this, [this](Language language) {
        if (m_help)
            m_help->setLanguage(language);
    });
    connect(&window, &MainWindow::enlargedPictureRequested, this,
            [this] { BigPictureWindow::open(m_bigPicture, pictureIndexOf(m_window)); });
    connect(&window, &MainWindow::parameterSheetRequested, this,
            [this] { m_sheet->print(sheetSubjectOf(m_window)); });
    // The plant plan, made when first asked for.
    planWindowHost(window);
}

// The windows are their own, on the desktop beside the main window; they go with it.
SideWindows::~SideWindows()
{
    delete m_help.data();
    delete m_bigPicture.data();
}

// A closed window waits for its deletion hidden; it counts as gone.
HelpWindow *SideWindows::help() const
{
    return m_help && m_help->isVisible() ? m_help.data() : nullptr;
}

BigPictureWindow *SideWindows::bigPicture() const
{
    return m_bigPicture && m_bigPicture->isVisible() ? m_bigPicture.data() : nullptr;
}

SideWindows *connectSideWindows(MainWindow &window)
{
    return new SideWindows(window);
}

} // namespace quenra::app
