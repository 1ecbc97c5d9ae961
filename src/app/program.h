#pragma once

// The program's start, from the command line to the main window. main() runs it; so does the
// screenshot tool, which is handed the main window once it shows.

#include "wording/language.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quenra {
class MainWindow;
class SplashWindow;
} // namespace quenra

namespace quenra::app {

struct CommandLine;

// Called once with the main window, right after it was first shown.
using MainWindowShown = std::function<void(MainWindow &)>;

// The whole program: reads the command line (printing the help, the version or what is wrong
// without opening a window or needing a display), creates the application, settles the
// catalogue folder and runs the windows until the main window closes. Returns the exit status.
int runProgram(int argc, char *argv[], const MainWindowShown &shown = {});

// Makes the folder the options choose the current folder, where the windows read the catalogue
// from. Without a folder option: the current folder when it holds Lubricator.db, else the
// user's own folder as --user-catalogue chooses it, when it holds one or sampleFolder can fill
// it; with neither the current folder stays, and the window names what is missing there. The
// user's own folder is first filled from the sample in sampleFolder; what went wrong there is
// shown in a warning box and on standard error, and the program goes on. Returns false, after
// saying why on standard error, when the program has no folder to read from.
bool enterCatalogueFolder(const CommandLine &options, const QString &sampleFolder);

// The windows of one run: the splash, shown at once, then the main window wired to the windows
// beside it, in the language chosen for the run, else the one last used, else the system's;
// its language switches are remembered for the next run. Closing the main window ends the run.
class ProgramWindows
{
public:
    explicit ProgramWindows(MainWindowShown shown = {}, std::optional<Language> language = {});
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    // Null until the splash has handed over.
    MainWindow *mainWindow() const { return m_window.get(); }

private:
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SplashWindow> m_splash;
};

} // namespace quenra::app
