#pragma once

// Why a point of the plan has no usable setting: a cell the plan cannot take, or the reason
// the window would show "-" for it. One problem a point; its words depend on the output
// language.

#include "calculation/point_reasons.h"

#include <optional>
#include <string>

namespace quenra::plan {

enum class Problem {
    // The row itself.
    NoPointTag,
    UnknownMode, // text
    NotANumber, // column, text
    NotInRange, // column, text, low, high: a whole number from low to high
    UnknownDuct, // text
    UnknownSeries, // text
    NoMotorBearing,
    UnreadableDesignation, // text
    NoSizeRange, // text: the size code
    NotADate, // column, text: the date the cartridge was fitted
    MissingValue, // column: a motor series without its size, or the reverse
    // The row against the lubricator catalogue.
    UnknownLubricator, // text
    NoLubricatorOrCapacity,
    // The point as the window computes it: `reason` says why a result is "-".
    Calculation,
};

struct PointProblem
{
    Problem kind;
    std::string column;
    std::string text;
    int low = 0;
    int high = 0;
    std::optional<Reason> reason; // for Calculation
};

} // namespace quenra::plan
