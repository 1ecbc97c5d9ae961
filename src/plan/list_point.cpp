/*
 * Moves a point between a list row and the input panel. panelInputsOf reads the row's cells into
 * PanelInputs; motor series and size come from their own cells, or else from the bearing
 * designation. putPanelInputs writes the inputs back and clears the cells of the other mode. It
 * leaves a cell empty when the bearing lookup would give the same value, so a row keeps only what
 * differs from the catalogue.
 */
#include "plan/list_point.h"

#include "calculation/bearing_lookup.h"
#include "calculation/lubricator_capacity.h"
#include "calculation/motor_table.h"
#include "calculation/number_rules.h"
#include "plan/lubricator_names.h"
#include "plan/point_input.h"

#include <cmath>
#include <tuple>

namespace quenra::plan {

namespace {

std::optional<int> wholeIn(std::string_view text, int low, int high)
{
    const std::optional<double> value = strictNumber(text);
    // Rejects a fraction and anything outside low to high: with 1 to 5, "3" gives 3, while "3.5"
    // and "0" give no value.
    if (!value || *value != std::floor(*value) || *value < low || *value > high)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<std::string> given(const std::string &cell)
{
    return cell.empty() ? std::nullopt : std::optional<std::string>(cell);
}

// The series and size options a point's motor cells name: series and size, else the bearing.
std::optional<std::pair<std::size_t, std::size_t>> motorOptionsOf(const ListPoint &point)
{
    std::optional<std::size_t> series;
    std::optional<int> code;
    // When either motor cell is filled, both are used. A size without a series then gives no
    // options rather than falling back to the bearing.
    if (!point[Column::Series].empty() || !point[Column::Size].empty()) {
        series = motorSeriesOf(point[Column::Series]);
        code = wholeIn(point[Column::Size], 0, 99);
    } else if (const auto read = readMotorDesignation(point[Column::Bearing])) {
        series = read->series;
        code = read->sizeCode;
    }
    if (!series || !code)
        return std::nullopt;
    // The size code must fall in one of the size options' ranges, else the point has no options.
    const std::optional<std::size_t> size = motorSizeOption(*code);
    if (!size)
        return std::nullopt;
    return std::pair {*series, *size};
}

// The first bore code of a size option's range: "15 ~ 16" gives 15.
int firstCode(std::size_t sizeOption)
{
    // Reads the caption's first two characters as digits, so every caption must start with a
    // two-digit code.
    const std::string_view caption = kMotorSizeCaptions[sizeOption];
    return (caption[0] - '0') * 10 + (caption[1] - '0');
}

// The cell of a value the lookup may give: left empty when it was and the lookup gives the
// same, else the value.
void putLooked(std::string &cell, const std::string &value, bool lookupGivesIt)
{
    // An empty cell stays empty only when the lookup gives the same value. A value the lookup
    // would not give is written out.
    if (cell.empty() && lookupGivesIt)
        return;
    cell = value;
}

void putGeneral(ListPoint &point, const PanelInputs &in, const CalculationData &data)
{
    BearingLookupResult found;
    if (!in.bearingNumber.empty())
        found = lookupBearing(data.catalogues.bearings, in.bearingNumber);
    point[Column::Bearing] = in.bearingNumber;
    // Type indices are held from zero and written from one: index 2 writes "3", which
    // panelInputsOf reads back as 2.
    const bool typeLooked =
        found.found && found.typeIndex && *found.typeIndex >= 0 && found.typeIndex == in.typeIndex;
    putLooked(point[Column::Type], in.typeIndex ? std::to_string(*in.typeIndex + 1) : "",
              typeLooked);
    const std::tuple<Column, const std::optional<std::string> *, const std::optional<std::string> *>
        sizes[] = {{Column::OutsideDiameter, &in.outsideDiameter, &found.outsideDiameter},
                   {Column::Bore, &in.bore, &found.bore},
                   {Column::Width, &in.width, &found.width}};
    // A size is left to the lookup only when the bearing was found and the lookup's text equals
    // the panel's.
    for (const auto &[column, value, looked] : sizes)
        putLooked(point[column], value->value_or(""), found.found && *value && *looked == *value);
    // No duct choice writes an empty cell, true writes "side" and false writes "groove", the words
    // panelInputsOf reads.
    const std::string duct = !in.ductFromSide ? "" : *in.ductFromSide ? "side" : "groove";
    putLooked(point[Column::Duct], duct,
              found.found && in.ductFromSide && found.ductFromSide == in.ductFromSide);
    // General mode keeps no motor cells.
    point[Column::Series].clear();
    point[Column::Size].clear();
}

void putMotor(ListPoint &point, const PanelInputs &in)
{
    // Motor mode keeps none of the general bearing cells.
    for (const Column column :
         {Column::Type, Column::OutsideDiameter, Column::Bore, Column::Width, Column::Duct})
        point[column].clear();
    // Without a series and size inside their caption tables, the point names no motor at all.
    if (!in.series || !in.sizeOption || *in.series >= kMotorSeriesCaptions.size()
        || *in.sizeOption >= kMotorSizeCaptions.size()) {
        point[Column::Bearing].clear();
        point[Column::Series].clear();
        point[Column::Size].clear();
        return;
    }
    const auto options = motorOptionsOf(point);
    // When the cells already name this series and size, in either form, they are left alone, so a
    // bearing designation the planner typed stays.
    if (options && options->first == *in.series && options->second == *in.sizeOption)
        return;
    point[Column::Bearing].clear();
    point[Column::Series] = std::string(kMotorSeriesCaptions[*in.series]);
    // The size option is written as its first bore code: the option "15 ~ 16" is written as 15.
    point[Column::Size] = std::to_string(firstCode(*in.sizeOption));
}

} // namespace

PanelInputs panelInputsOf(const ListPoint &point, const CalculationData &data)
{
    PanelInputs in;
    // Any mode cell but "motor" in any case, an empty one included, reads as general.
    in.mode =
        sameIgnoringCase(point[Column::Mode], "motor") ? PanelMode::Motor : PanelMode::General;
    if (in.mode == PanelMode::General) {
        in.bearingNumber = point[Column::Bearing];
        if (const auto type = wholeIn(point[Column::Type], 1, 5))
            in.typeIndex = *type - 1;
        in.outsideDiameter = given(point[Column::OutsideDiameter]);
        in.bore = given(point[Column::Bore]);
        in.width = given(point[Column::Width]);
        if (sameIgnoringCase(point[Column::Duct], "side"))
            in.ductFromSide = true;
        else if (sameIgnoringCase(point[Column::Duct], "groove"))
            in.ductFromSide = false;
    } else if (const auto options = motorOptionsOf(point)) {
        in.series = options->first;
        in.sizeOption = options->second;
    }
    if (!point[Column::Speed].empty())
        in.speed = point[Column::Speed];
    if (!point[Column::Hours].empty())
        in.hours = point[Column::Hours];
    for (const ConditionColumn &cell : kConditionColumns) {
        const int options = static_cast<int>(ConditionFactorTable::factors(cell.group).size());
        // A condition cell that is empty, not whole, or outside 1 to the group's option count
        // reads as option 1.
        in.conditions.*cell.position = wholeIn(point[cell.column], 1, options).value_or(1);
    }
    in.adjustedK = given(point[Column::K]);
    const std::string &lubricator = point[Column::Lubricator];
    // An empty cell or 其他 selects the other lubricator. A name the catalogue names do not match is
    // kept as typed.
    if (lubricator.empty() || lubricator == "其他") {
        in.lubricator = kOtherLubricator;
    } else {
        const LubricatorNames names(data.catalogues.lubricatorEntries);
        in.lubricator = names.find(lubricator).value_or(lubricator);
    }
    in.capacity = point[Column::Capacity];
    return in;
}

void putPanelInputs(ListPoint &point, const PanelInputs &in, const CalculationData &data)
{
    point[Column::Mode] = in.mode == PanelMode::Motor ? "motor" : "general";
    if (in.mode == PanelMode::General)
        putGeneral(point, in, data);
    else
        putMotor(point, in);
    // The box starts with "-", which is no speed: the list leaves it empty, as the plan reads it.
    point[Column::Speed] = in.speed == kFailureText ? std::string() : in.speed;
    point[Column::Hours] = in.hours;
    for (const ConditionColumn &cell : kConditionColumns)
        point[cell.column] = std::to_string(in.conditions.*cell.position);
    point[Column::K] = in.adjustedK.value_or("");
    point[Column::Lubricator] = in.lubricator;
    // A catalogue lubricator brings its capacity; only another one needs its own.
    const bool fromCatalogue =
        lubricatorCapacity(data.catalogues.lubricators, in.lubricator).has_value();
    // Capacity is written only for a lubricator that lubricatorCapacity does not know.
    point[Column::Capacity] = fromCatalogue ? std::string() : in.capacity;
}

} // namespace quenra::plan
