#pragma once

// One row of the point list read into what the window would be given for that point: the
// cells checked one by one, numbers by the strict number rule, nothing read in part.

#include "calculation/condition_factor.h"
#include "plan/csv_reader.h"
#include "plan/plan_columns.h"
#include "plan/point_problem.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quenra::plan {

enum class PointMode { General, Motor };

// The General Bearing panel's bearing: a catalogue number and/or what the row gives itself.
struct GeneralBearingInput
{
    std::string number; // looked up in the bearing catalogue when not empty
    std::optional<int> type; // 1 to 5, the position in the bearing type list
    std::optional<std::string> outsideDiameter; // D, as written
    std::optional<std::string> bore; // d, as written
    std::optional<std::string> width; // B, as written
    std::optional<bool> ductFromSide;
};

// The Electric Motor panel's bearing: a series option and a size option.
struct MotorBearingInput
{
    std::size_t series = 0; // index into kMotorSeriesCaptions
    std::size_t sizeOption = 0; // index into kMotorSizeCaptions
    std::string designation; // as given in `bearing`, or series and size as in 6216
};

struct PointInput
{
    long line = 0;
    std::string point;
    PointMode mode = PointMode::General;
    GeneralBearingInput general;
    MotorBearingInput motor;
    std::string speed = "-"; // the speed box's text; "-" as the box starts when none is given
    std::string hours = "24"; // the working-hours box's text
    ConditionPositions conditions;
    std::optional<std::string> adjustedK;
    std::string lubricator; // empty: none named, as "Other"
    std::optional<std::string> capacity;
};

struct PointReading
{
    PointInput input;
    std::optional<PointProblem> problem; // the first cell the plan cannot take
    // The `mode` and `bearing` cells as written, shown also for a row the plan cannot take.
    std::string modeCell;
    std::string bearingCell;
};

PointReading readPoint(const CsvRecord &record, const ColumnMap &columns);

// The words of a list are read with ASCII letters' case aside ("Motor", "SIDE", "62xx").
bool sameIgnoringCase(std::string_view a, std::string_view b);

// The series option a caption of the Electric Motor panel's series list names ("62XX").
std::optional<std::size_t> motorSeriesOf(std::string_view caption);

// The columns of the working conditions: each with its group and its place in the positions.
struct ConditionColumn
{
    Column column;
    ConditionGroup group;
    int ConditionPositions::*position;
};
inline constexpr ConditionColumn kConditionColumns[] = {
    {Column::Temperature, ConditionGroup::Temperature, &ConditionPositions::temperature},
    {Column::Contamination, ConditionGroup::Contamination, &ConditionPositions::contamination},
    {Column::Moisture, ConditionGroup::Moisture, &ConditionPositions::moisture},
    {Column::Vibration, ConditionGroup::Vibration, &ConditionPositions::vibration},
    {Column::Shaft, ConditionGroup::ShaftOrientation, &ConditionPositions::shaftOrientation},
};

// Series and size option of a motor bearing designation such as 6216, NU316 or 22216-E: the
// series by its leading characters, then the two-digit size code. No value when the text has
// no known series or no two-digit code right after it.
struct MotorDesignation
{
    std::size_t series;
    int sizeCode;
};
std::optional<MotorDesignation> readMotorDesignation(std::string_view designation);

} // namespace quenra::plan
