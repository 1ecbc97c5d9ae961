/*
 * Turns one read point into a plan row. The point's texts go into the same input structs the
 * window fills, the general or motor engine computes them, and the row copies the resulting texts.
 * The lubricator choice is checked first and its failure becomes row.problem; otherwise the first
 * reason the engine gives becomes it. addPlanning then derives need, supply and next change from
 * the row's texts. A reading that already carries a problem skips all of this and keeps its raw
 * mode and bearing cells.
 */
#include "plan/plan_point.h"

#include "calculation/general_point.h"
#include "calculation/lubricator_capacity.h"
#include "calculation/motor_point.h"
#include "calculation/number_rules.h"
#include "plan/plan_dates.h"

#include <algorithm>
#include <cmath>

namespace quenra::plan {

namespace {

constexpr double kHoursPerDay = 24;
// A month counts as 30 days for supply, while the change date follows the calendar.
constexpr double kDaysPerMonth = 30;

void fail(PlanRow &row, Problem kind, Column column = Column::Point, std::string text = {})
{
    // low and high stay 0, since no kind raised through fail() uses them.
    row.problem = PointProblem {kind, std::string(columnName(column)), std::move(text), 0, 0, {}};
}

bool isFailure(const std::string &text)
{
    return text == kFailureText;
}

// The lubricator list's choice: a catalogue lubricator, or "Other" (also when none is named)
// with the capacity the row types into the box.
bool chooseLubricator(const PointInput &input, const CalculationData &data, PlanRow &row,
                      LubricatorInput &chosen)
{
    row.lubricator = input.lubricator.empty() ? std::string(kOtherLubricator) : input.lubricator;
    const std::vector<std::string> &entries = data.catalogues.lubricatorEntries;
    // An empty lubricator cell is checked as Other, so it must also be among the entries.
    if (std::find(entries.begin(), entries.end(), row.lubricator) == entries.end()) {
        fail(row, Problem::UnknownLubricator, Column::Lubricator, row.lubricator);
        return false;
    }
    // Other is recognised as a listed name without a catalogue capacity; only then must the row
    // give its own capacity.
    const bool other = !lubricatorCapacity(data.catalogues.lubricators, row.lubricator);
    if (other && !input.capacity) {
        fail(row, Problem::NoLubricatorOrCapacity, Column::Capacity);
        return false;
    }
    chosen = {row.lubricator, true, input.capacity.value_or("")};
    return true;
}

KInput kInput(const PointInput &input)
{
    KInput k;
    k.text = input.adjustedK;
    k.adjusted = input.adjustedK.has_value();
    k.conditions = input.conditions;
    return k;
}

// The first reason a result is "-" (or the interval 0), in the order of the results.
void takeProblem(const Figure &volume, const Figure &interval, const FeedFigures &feed,
                 PlanRow &row)
{
    // Volume is checked before interval, and interval before feed, so a row shows only one reason
    // even when several figures are "-".
    for (const std::optional<Reason> &reason : {volume.reason, interval.reason, feed.reason}) {
        if (reason) {
            row.problem = PointProblem {Problem::Calculation, {}, {}, 0, 0, reason};
            return;
        }
    }
}

void takeFigures(const std::string &k, const Figure &volume, const Figure &interval,
                 const FeedFigures &feed, PlanRow &row)
{
    row.k = k;
    row.volume = volume.text;
    row.interval = interval.text;
    row.setting = feed.setting;
    row.perDay = feed.perDay;
    row.perMonth = feed.perMonth;
    takeProblem(volume, interval, feed, row);
}

void computeGeneral(const PointInput &input, const CalculationData &data, PlanRow &row)
{
    const GeneralBearingInput &given = input.general;
    row.bearing = given.number;
    GeneralPointInput point;
    // Without a lubricator the bearing is still looked up and shown, but nothing is computed.
    const bool lubricatorChosen = chooseLubricator(input, data, row, point.lubricator);
    // The window as it starts, the number typed and looked up, then the row's own values typed
    // over what the lookup filled in. The plan assumes no bearing type of its own.
    point.bearingNumber = given.number;
    point.lookUpNumber = true;
    point.ductFromSide = true;
    // The row's type runs from 1 to 5 and the engine's index from 0 to 4, so type 3 becomes index
    // 2; row.type converts it back.
    point.typedOver.typeIndex = given.type ? std::optional<int>(*given.type - 1) : std::nullopt;
    point.typedOver.outsideDiameter = given.outsideDiameter;
    point.typedOver.bore = given.bore;
    point.typedOver.width = given.width;
    point.typedOver.ductFromSide = given.ductFromSide;
    point.speed = input.speed;
    point.hours = input.hours;
    point.k = kInput(input);
    const GeneralPoint computed = computeGeneralPoint(point, data);

    if (computed.numberStatus == NumberStatus::FoundAs) {
        row.notes.foundAs.push_back(
            {FoundAs::Bearing, given.number, computed.foundAs, computed.sealed});
    }
    row.type = computed.typeIndex ? std::to_string(*computed.typeIndex + 1) : std::string();
    row.outsideDiameter = computed.outsideDiameter;
    row.bore = computed.bore;
    row.width = computed.width;
    row.duct = computed.ductFromSide ? "side" : "groove";
    // Dimensions and duct are kept without a lubricator; capacity and figures are not.
    if (!lubricatorChosen)
        return;
    row.capacity = computed.lubricator.capacity;
    // Without a typed K or a known type, the K text stays empty instead of taking the engine's.
    const bool hasK = input.adjustedK || computed.typeIndex;
    takeFigures(hasK ? computed.kText : std::string(), computed.volume, computed.interval,
                computed.feed, row);
}

void computeMotor(const PointInput &input, const CalculationData &data, PlanRow &row)
{
    const MotorBearingInput &given = input.motor;
    row.bearing = given.designation;
    MotorPointInput point;
    // Unlike general mode, a motor point without a usable lubricator gets nothing computed.
    if (!chooseLubricator(input, data, row, point.lubricator))
        return;
    point.series = given.series;
    point.sizeOption = given.sizeOption;
    point.speed = input.speed;
    point.hours = input.hours;
    point.k = kInput(input);
    const MotorPoint computed = computeMotorPoint(point, data);
    row.capacity = computed.lubricator.capacity;
    takeFigures(computed.kText, computed.volume, computed.interval, computed.feed, row);
}

std::string signedPercent(double percent)
{
    const double whole = std::round(percent);
    if (whole == 0)
        return "0";
    // The value is rounded first, so -0.4 gives "0" with no sign and 12.6 gives "+13".
    return (whole > 0 ? "+" : "") + generalForm(whole);
}

void addPlanning(PlanRow &row, std::optional<std::chrono::year_month_day> start)
{
    // An empty or failed volume, a failed interval or a zero interval leaves need, supply and date
    // empty; the zero check also keeps the division below finite.
    if (row.volume.empty() || isFailure(row.volume) || isFailure(row.interval)
        || leadingNumber(row.interval) == 0)
        return;
    // For example, 5 ml every 240 h needs 5 / 240 x 24 = 0.5 ml a day.
    const double need = (leadingNumber(row.volume) / leadingNumber(row.interval)) * kHoursPerDay;
    if (!std::isfinite(need))
        return;
    row.need = fixedForm(need, 2);
    if (isFailure(row.setting))
        return;
    // months feeds both supply and the change date; a setting that is neither whole months nor
    // half a month gets no date.
    const double months = leadingNumber(row.setting);
    const std::optional<double> capacity = strictNumber(row.capacity);
    // The setting's daily ml is capacity / months / 30: 125 ml over 6 months is about 0.694 ml a
    // day, which against a need of 0.5 gives +39.
    if (capacity && need > 0)
        row.supply = signedPercent((((*capacity / months) / kDaysPerMonth) / need - 1) * 100);
    // A point with a problem gets no date a technician could take for a plan.
    if (start && !row.problem)
        if (const auto change = changeDate(*start, months))
            row.nextChange = isoDate(*change);
}

} // namespace

PlanRow planPoint(const PointReading &reading, const CalculationData &data,
                  std::optional<std::chrono::year_month_day> start)
{
    const PointInput &input = reading.input;
    PlanRow row;
    row.line = input.line;
    row.point = input.point;
    row.mode = input.mode == PointMode::Motor ? "motor" : "general";
    // For an unknown mode, the raw cell replaces the default "general" the row was given above.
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
    // Planning runs after either computation and works on the texts it left in the row.
    addPlanning(row, start);
    return row;
}

} // namespace quenra::plan
