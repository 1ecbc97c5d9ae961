#pragma once

// The Electric Motor panel: the series and size options Frame1(9) in the left column, and the
// lubricator setting, volume and interval, and working term frames Frame1(6) to Frame1(8),
// stored parked to the right of the window and moved into the right column when the panel is
// selected. Its working conditions are built separately.

class QWidget;

namespace quenra {

struct MainWindowControls;

void buildMotorPanel(QWidget *window, MainWindowControls &controls);

} // namespace quenra
