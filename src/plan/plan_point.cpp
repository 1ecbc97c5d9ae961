#include "plan/plan_point.h"

#include "calculation/feed_setting.h"
#include "calculation/number_rules.h"
#include "calculation/relub_interval.h"
#include "calculation/working_hours.h"
#include "plan/plan_dates.h"

#include <algorithm>
#include <cmath>

namespace quenra::plan {

namespace {

constexpr double kHoursPerDay = 24;
constexpr double kDaysPerMonth = 30;

void fail(PlanRow &row, Problem kind, Column column = Column::Point, std::string text = {})
{
    row.problem = PointProblem {kind, std::string(columnName(column)), std::move(text)};
}

bool isFailure(const std::string &text)
{
    return text == kFailureText;
}

// The lubricator list's choice and the capacity box after it: a catalogue lubricator puts its
// capacity into the box; "Other", or none named, leaves the capacity typed into it.
bool chooseLubricator(const PointInput &input, const PlanData &data, PlanRow &row)
{
    row.lubricator = input.lubricator.empty() ? std::string(kOtherLubricator) : input.lubricator;
    if (const std::optional<std::string> capacity =
            lubricatorCapacity(data.catalogues.lubricators, row.lubricator)) {
        row.capacity = *capacity;
        return true;
    }
    const std::vector<std::string> &entries = data.catalogues.lubricatorEntries;
    if (std::find(entries.begin(), entries.end(), row.lubricator) == entries.end()) {
        fail(row, Problem::UnknownLubricator, Column::Lubricator, row.lubricator);
        return false;
    }
    if (!input.capacity) {
        fail(row, Problem::NoLubricatorOrCapacity, Column::Capacity);
        return false;
    }
    row.capacity = *input.capacity;
    return true;
}

// The hours box after the cycle's cap.
std::string cappedHours(const PointInput &input)
{
    return cappedHoursText(input.hours).value_or(input.hours);
}

void computeFeed(PlanRow &row)
{
    const FeedSetting feed = feedSetting(row.volume, row.interval, row.capacity);
    row.setting = feed.setting;
    row.perDay = feed.perDay;
    row.perMonth = feed.perMonth;
}

void computeGeneral(const PointInput &input, const PlanData &data, PlanRow &row)
{
    const GeneralBearingInput &given = input.general;
    std::optional<int> type = given.type;
    std::optional<std::string> outside = given.outsideDiameter;
    std::optional<std::string> bore = given.bore;
    std::optional<std::string> width = given.width;
    std::optional<bool> fromSide = given.ductFromSide;
    bool known = false;
    row.bearing = given.number;
    if (!given.number.empty()) {
        // What the lookup fills in, unless the row gives it itself.
        const BearingLookupResult found =
            lookupBearing(data.catalogues.bearings.lines, data.bearingIndex, given.number);
        known = found.found;
        if (!type && found.typeIndex && *found.typeIndex >= 0)
            type = *found.typeIndex + 1;
        outside = outside ? outside : found.outsideDiameter;
        bore = bore ? bore : found.bore;
        width = width ? width : found.width;
        fromSide = fromSide ? fromSide : found.ductFromSide;
    }
    // The type only enters K, so an adjusted K does without it.
    const std::pair<Column, bool> needed[] = {
        {Column::Type, type || input.adjustedK},
        {Column::OutsideDiameter, outside.has_value()},
        {Column::Bore, bore.has_value()},
        {Column::Width, width.has_value()},
    };
    for (const auto &[column, present] : needed) {
        if (present)
            continue;
        if (!given.number.empty() && !known)
            fail(row, Problem::UnknownBearing, Column::Bearing, given.number);
        else
            fail(row, Problem::MissingValue, column);
        return;
    }
    // The duct option the window starts with is the side.
    const bool side = fromSide.value_or(true);
    row.type = type ? std::to_string(*type) : std::string();
    row.outsideDiameter = *outside;
    row.bore = *bore;
    row.width = *width;
    row.duct = side ? "side" : "groove";
    if (!chooseLubricator(input, data, row))
        return;

    row.volume = replenishmentVolume(side, *outside, *width);
    const double k =
        kFromText(input.adjustedK ? *input.adjustedK : *generalKText(*type - 1, input.conditions));
    row.k = generalForm(k);
    row.interval = relubInterval(data.intervalTable, *bore, input.speed, k, cappedHours(input));
    computeFeed(row);

    const double speed = leadingNumber(input.speed);
    const double boreValue = leadingNumber(*bore);
    // The table's keys run from 0.5 to 1000 mm and from 1 to 99999 rpm; the last key of each
    // only closes the range.
    const bool inTable = boreValue >= 0.5 && boreValue < 1000 && speed >= 1 && speed < 99999;
    if (isFailure(row.volume))
        fail(row, Problem::VolumeNotANumber, Column::OutsideDiameter);
    else if (speed == 0)
        fail(row, Problem::NoSpeed, Column::Speed);
    else if (!inTable)
        fail(row, Problem::OutsideIntervalTable, Column::Bore);
    else if (isFailure(row.interval))
        fail(row, Problem::IntervalNotComputed, Column::Hours);
    else if (leadingNumber(row.interval) == 0)
        fail(row, Problem::ZeroInterval, Column::Speed);
    else if (isFailure(row.setting))
        fail(row, Problem::NeedExceedsLubricator, Column::Lubricator);
}

void computeMotor(const PointInput &input, const PlanData &data, PlanRow &row)
{
    const MotorBearingInput &given = input.motor;
    row.bearing = given.designation;
    if (!chooseLubricator(input, data, row))
        return;
    const std::string key =
        motorBearingKey(kMotorSeriesCaptions[given.series], kMotorSizeCaptions[given.sizeOption]);
    const double k = kFromText(input.adjustedK ? *input.adjustedK : *motorKText(input.conditions));
    row.k = generalForm(k);
    const std::string hours = cappedHours(input);
    row.volume = LookupMotorGrease(data.motorTable, key);
    row.interval = LookupMotorInterval(data.motorTable, key, input.speed, k, hours);
    computeFeed(row);

    if (!data.motorTable.findRow(key))
        fail(row, Problem::NoMotorRow, Column::Bearing, key);
    else if (leadingNumber(input.speed) == 0)
        fail(row, Problem::NoSpeed, Column::Speed);
    else if (isFailure(row.interval))
        fail(row, Problem::IntervalNotComputed, Column::Hours);
    else if (leadingNumber(row.interval) == 0)
        fail(row, Problem::ZeroInterval, Column::Speed);
    else if (isFailure(row.setting))
        fail(row, Problem::NeedExceedsLubricator, Column::Lubricator);
}

std::string signedPercent(double percent)
{
    const double whole = std::round(percent);
    if (whole == 0)
        return "0";
    return (whole > 0 ? "+" : "") + generalForm(whole);
}

void addPlanning(PlanRow &row, std::optional<std::chrono::year_month_day> start)
{
    if (row.volume.empty() || isFailure(row.volume) || isFailure(row.interval))
        return;
    const double need = (leadingNumber(row.volume) / leadingNumber(row.interval)) * kHoursPerDay;
    if (!std::isfinite(need))
        return;
    row.need = fixedForm(need, 2);
    if (isFailure(row.setting))
        return;
    const double months = leadingNumber(row.setting);
    const std::optional<double> capacity = strictNumber(row.capacity);
    if (capacity && need > 0)
        row.supply = signedPercent((((*capacity / months) / kDaysPerMonth) / need - 1) * 100);
    // A point with a problem gets no date a technician could take for a plan.
    if (start && !row.problem)
        if (const auto change = changeDate(*start, months))
            row.nextChange = isoDate(*change);
}

} // namespace

PlanRow planPoint(const PointReading &reading, const PlanData &data,
                  std::optional<std::chrono::year_month_day> start)
{
    const PointInput &input = reading.input;
    PlanRow row;
    row.line = input.line;
    row.point = input.point;
    row.mode = input.mode == PointMode::Motor ? "motor" : "general";
    if (reading.problem) {
        if (reading.problem->kind == Problem::UnknownMode)
            row.mode = reading.modeCell;
        row.bearing = reading.bearingCell;
        row.problem = reading.problem;
        return row;
    }
    if (input.mode == PointMode::General)
        computeGeneral(input, data, row);
    else
        computeMotor(input, data, row);
    addPlanning(row, start);
    return row;
}

} // namespace quenra::plan
