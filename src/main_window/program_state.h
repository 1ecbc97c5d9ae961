#pragma once

// Values the main window shares with the other windows for the whole run.

namespace quenra {

struct ProgramState
{
    // 1 = English, 2 = Traditional Chinese; the help window reads it.
    int languageMode = 1;
    // The bearing picture last selected on the main window: 0 to 4 the bearing types,
    // 5 to 12 the motor series; the enlarged picture window follows it.
    int pictureIndex = 0;
};

// The one program-wide instance.
ProgramState &programState();

} // namespace quenra
