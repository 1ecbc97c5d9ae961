#pragma once

// The windows beside the main window, opened on its requests: the help window in the main
// window's language, which it follows while open, the enlarged bearing picture following the main
// window's picture, the parameter sheet of the main window, and the plant plan. The program's start wires them
// once, right after it creates the main window; the tests of these windows wire the real main
// window the same way.

namespace quenra {
class MainWindow;
}

namespace quenra::app {

void connectSideWindows(MainWindow &window);

} // namespace quenra::app
