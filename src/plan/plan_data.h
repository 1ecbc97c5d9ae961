#pragma once

// The catalogues and built-in tables a plan is computed from, read as the window reads them at
// start-up: the same files, the same rules, the same messages.

#include "calculation/bearing_lookup.h"
#include "calculation/interval_table.h"
#include "calculation/motor_table.h"
#include "catalogues/catalogues.h"

#include <string>

namespace quenra::plan {

struct PlanData
{
    CatalogueLoad catalogues;
    BearingIndex bearingIndex;
    RelubIntervalTable intervalTable;
    MotorDialTable motorTable;
};

// Reads Lubricator.db and Bearingspec.db from `folder` and builds the tables. When a file
// cannot be read, `catalogues.failureMessage` says so and the tables stay unbuilt.
void loadPlanData(const std::string &folder, PlanData &data);

} // namespace quenra::plan
