#pragma once

// Why a point of the plan has no usable setting: a cell the plan cannot take, or the reason the
// window would show "-" for it. One problem a point; its words depend on the output language.

#include <string>

namespace quenra::plan {

enum class Problem {
    // The row itself.
    NoPointTag,
    UnknownMode, // text
    NotANumber, // column, text
    NotInRange, // column, text, low, high: a whole number from low to high
    MustBePositive, // column, text
    MustNotBeNegative, // column, text
    UnknownDuct, // text
    UnknownSeries, // text
    NoMotorBearing,
    UnreadableDesignation, // text
    NoSizeRange, // text: the size code
    NotADate, // column, text: the date the cartridge was fitted
    // The row against the catalogues and the motor table.
    UnknownBearing, // text: a number that is not in the bearing catalogue, a value missing
    MissingValue, // column: neither the row nor the catalogue gives it
    NoMotorRow, // text: the key
    UnknownLubricator, // text
    NoLubricatorOrCapacity,
    // Why the window shows "-" (or an interval of 0) for figures it did compute.
    NoSpeed,
    OutsideIntervalTable,
    ZeroInterval,
    IntervalNotComputed, // no finite interval from the hours and K given
    VolumeNotANumber,
    NeedExceedsLubricator,
};

struct PointProblem
{
    Problem kind;
    std::string column;
    std::string text;
    int low = 0;
    int high = 0;
};

} // namespace quenra::plan
