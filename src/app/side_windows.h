#pragma once

// The windows beside the main window, opened on its requests: the help window in the main
// window's language, which it follows while open, the enlarged bearing picture following the
// main window's picture, the parameter sheet of the main window and the plant plan. One object, a
// child of the main window, owns them and takes them with it; the help and the enlarged picture are
// windows of their own on the desktop, without a parent. The program's start makes it right after
// it creates the main window; the tests of these windows make it for the real main window the same
// way.

#include <QObject>
#include <QPointer>

namespace quenra {
class BigPictureWindow;
class HelpWindow;
class MainWindow;
namespace capture {
class ParameterSheet;
}
} // namespace quenra

namespace quenra::app {

class SideWindows : public QObject
{
    Q_OBJECT

public:
    explicit SideWindows(MainWindow &window);
    ~SideWindows() override;

    // The windows while they are shown; nullptr otherwise.
    HelpWindow *help() const;
    BigPictureWindow *bigPicture() const;
    capture::ParameterSheet *sheet() const { return m_sheet; }

private:
    MainWindow &m_window;
    QPointer<HelpWindow> m_help;
    QPointer<BigPictureWindow> m_bigPicture;
    capture::ParameterSheet *m_sheet; // a child of the main window
};

// Makes the side windows' owner for `window`, which takes it as its child.
SideWindows *connectSideWindows(MainWindow &window);

} // namespace quenra::app
