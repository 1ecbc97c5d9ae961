#pragma once

// The General Bearing panel: the frame of bearing number, type and dimensions, Frame1(0), in the
// left column, and the duct, working term, volume and interval, and lubricator setting frames
// Frame1(1) to Frame1(4) in the right column. Its working conditions are built separately.

class QWidget;

namespace quenra {

struct MainWindowControls;

void buildGeneralBearingPanel(QWidget *window, MainWindowControls &controls);

} // namespace quenra
