#pragma once

// The thirteen bearing pictures Image50(0) to Image50(12), placed directly on the window:
// 0 to 4 the bearing types in the order of the bearing-type list, 5 to 12 the motor series in
// the order of Option7(0) to Option7(7). All but Image50(0) are stored parked outside the
// visible part of the window; the one selected is moved to the place beside the panels.

class QWidget;

namespace quenra {

struct MainWindowControls;

inline constexpr int kBearingPictureLeft = 720;
inline constexpr int kBearingPictureTop = 480;

void buildBearingPictures(QWidget *window, MainWindowControls &controls);

// Hides all thirteen, then moves picture `index` (0 to 12) to its place and shows it.
void showOnlyBearingPicture(const MainWindowControls &controls, int index);

} // namespace quenra
