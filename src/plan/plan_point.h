#pragma once

// One point of the plan: the figures the window shows for it, computed by the same engine
// function from the same texts, and what a planner needs on top of them.

#include "calculation/calculation_data.h"
#include "plan/point_input.h"
#include "plan/point_notes.h"

#include <chrono>
#include <optional>
#include <string>

namespace quenra::plan {

struct PlanRow
{
    long line = 0;
    std::string point;
    std::string mode; // general or motor
    // What the point was computed with.
    std::string bearing; // the catalogue number, or the motor designation
    std::string type; // 1 to 5, general mode
    std::string outsideDiameter, bore, width; // D, d, B as the boxes hold them
    std::string duct; // side or groove
    std::string lubricator; // a catalogue name or "Other"
    std::string capacity; // the capacity box's text
    // The window's texts ("-" where it shows "-"); empty when the point could not be computed.
    std::string k; // the K in force, as the K read-out shows it
    std::string volume, interval, setting, perDay, perMonth;
    // On top of the window's figures; empty where they have nothing to go on.
    std::string need; // volume / interval x 24, ml a day, two decimals
    std::string supply; // how far the setting's ml a day exceeds (+) or misses (-) the need, %
    std::string nextChange; // ISO date
    std::optional<PointProblem> problem;
    PointNotes notes;
};

// Computes one point read from the list. `start` is the day the current cartridges were fitted.
PlanRow planPoint(const PointReading &reading, const CalculationData &data,
                  std::optional<std::chrono::year_month_day> start);

} // namespace quenra::plan
