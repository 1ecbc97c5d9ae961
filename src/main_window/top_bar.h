#pragma once

// The strip along the top edge of the main window: logo, language, print, help, plant plan and
// mode buttons, the working-conditions push button, the K read-out and the hidden check box that
// holds whether the working conditions are shown. Its controls sit directly on the window.

class QWidget;

namespace quenra {

struct MainWindowControls;

void buildTopBar(QWidget *window, MainWindowControls &controls);

} // namespace quenra
