#pragma once

// The status of a point as the CSV and the printed plan give it: "ok", a warning (over-supply)
// or the error that left it without a usable setting, then what else the planner should know
// (a name found in another spelling, the nearest catalogue names, columns the header ignored).

#include "plan/plan_language.h"
#include "plan/plan_point.h"

#include <string>

namespace quenra::plan {

enum class PointState { Ok, Warning, Error };

PointState pointState(const PlanRow &row);

// The status column of a row, in the language.
std::string statusText(const PlanRow &row, Language language);

} // namespace quenra::plan
