#pragma once

// What the main window's parameter sheet is of, read from the window at the click.

#include "capture/sheet_heading.h"
#include "capture/sheet_layout.h"

namespace quenra {
class MainWindow;
}

namespace quenra::app {

// In the General Bearing panel the bearing number as typed; in the Electric Motor panel the
// series chosen and the size, when one is chosen ("62XX 10 ~ 12"); the window's language.
capture::SheetSubject sheetSubjectOf(const MainWindow &window);

// The parts of the window the sheet moves, shows and holds.
capture::SheetParts sheetPartsOf(MainWindow &window);

} // namespace quenra::app
