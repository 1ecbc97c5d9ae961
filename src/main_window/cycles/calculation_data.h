#pragma once

// The catalogues and built-in tables the calculations read: filled once while the main window
// starts and only read afterwards.

#include "calculation/bearing_lookup.h"
#include "calculation/interval_table.h"
#include "calculation/motor_table.h"
#include "catalogues/catalogues.h"

namespace quenra {

struct CalculationData
{
    // LubricatorLines and BearingSpecLines, with the lubricator list entries and the load's
    // messages.
    CatalogueLoad catalogues;
    BearingIndex bearingIndex; // built from catalogues.bearings once they are read
    RelubIntervalTable intervalTable; // every lookup fails until built
    MotorDialTable motorTable; // every lookup fails until built
};

} // namespace quenra
