/*
 * Reads one CSV record into a PointReading: the point tag and mode, then the general or motor
 * bearing cells, speed, hours, condition choices, K, lubricator and capacity. All cell access goes
 * through RowCells, which records only the first problem. After a problem, every numeric read
 * returns no value, so the order of reads decides which problem is reported. Numeric cells are
 * checked as numbers but mostly kept as their text. A motor bearing comes either from the series
 * and size columns or from a designation matched against the series captions.
 */
#include "plan/point_input.h"

#include "calculation/motor_table.h"
#include "calculation/number_rules.h"
#include "catalogues/catalogues.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

namespace quenra::plan {

namespace {

// Accepts ASCII digits only, whatever the locale.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The cells of one row, and the first problem found among them: later cells are not looked at
// once a row has a problem.
class RowCells
{
public:
    RowCells(const CsvRecord &record, const ColumnMap &columns, PointReading &reading)
        : m_record(record), m_columns(columns), m_reading(reading)
    {
    }

    bool failed() const { return m_reading.problem.has_value(); }

    std::string_view cell(Column column) const { return m_columns.cell(m_record.fields, column); }

    // Keeps the first problem only; later calls change nothing. `low` and `high` carry the allowed
    // range for NotInRange.
    void fail(Problem kind, Column column, std::string_view text, int low = 0, int high = 0)
    {
        if (!failed())
            m_reading.problem = PointProblem {
                kind, std::string(columnName(column)), std::string(text), low, high, {}};
    }

    // A number as a whole, or no value (none written, or a problem noted).
    std::optional<double> number(Column column)
    {
        const std::string_view text = cell(column);
        // An empty cell is no value rather than a problem; the calculation decides whether it
        // needed one.
        if (failed() || text.empty())
            return std::nullopt;
        const std::optional<double> value = strictNumber(text);
        if (!value)
            fail(Problem::NotANumber, column, text);
        return value;
    }

    // A whole number from low to high.
    std::optional<int> whole(Column column, int low, int high)
    {
        const std::optional<double> value = number(column);
        if (!value)
            return std::nullopt;
        // With the range 1 to 5, a cell of "2.5" or "6" gives NotInRange with that text and 1 and
        // 5. Text that is not a number fails earlier, as NotANumber.
        if (*value != std::floor(*value) || *value < low || *value > high) {
            fail(Problem::NotInRange, column, cell(column), low, high);
            return std::nullopt;
        }
        return static_cast<int>(*value);
    }

    // A number as a whole, kept as written: the window reads the text itself, and the point's
    // calculation says what it needs of the number.
    std::optional<std::string> numberText(Column column)
    {
        if (!number(column))
            return std::nullopt;
        return std::string(cell(column));
    }

private:
    const CsvRecord &m_record;
    const ColumnMap &m_columns;
    PointReading &m_reading;
};

void readGeneralBearing(RowCells &cells, GeneralBearingInput &bearing)
{
    bearing.number = std::string(cells.cell(Column::Bearing));
    bearing.type = cells.whole(Column::Type, 1, 5);
    bearing.outsideDiameter = cells.numberText(Column::OutsideDiameter);
    bearing.bore = cells.numberText(Column::Bore);
    bearing.width = cells.numberText(Column::Width);
    const std::string_view duct = cells.cell(Column::Duct);
    // An empty duct cell leaves ductFromSide untouched. Otherwise the cell must read side or
    // groove, in any case.
    if (cells.failed() || duct.empty())
        return;
    if (sameIgnoringCase(duct, "side"))
        bearing.ductFromSide = true;
    else if (sameIgnoringCase(duct, "groove"))
        bearing.ductFromSide = false;
    else
        cells.fail(Problem::UnknownDuct, Column::Duct, duct);
}

// Puts the two-digit size code in place of the caption's "XX", zero-padded, so size 5 becomes
// "05". The caption must contain "XX".
std::string designationOf(std::size_t series, int sizeCode)
{
    std::string text(kMotorSeriesCaptions[series]);
    const std::string code = (sizeCode < 10 ? "0" : "") + std::to_string(sizeCode);
    return text.replace(text.find("XX"), 2, code);
}

void readMotorBearing(RowCells &cells, MotorBearingInput &bearing)
{
    const std::string_view seriesCell = cells.cell(Column::Series);
    const std::string_view sizeCell = cells.cell(Column::Size);
    const std::string_view designation = cells.cell(Column::Bearing);
    std::optional<std::size_t> series;
    std::optional<int> sizeCode;
    // The series and size columns win over the Bearing designation as soon as either is filled,
    // and then both are required.
    if (!seriesCell.empty() || !sizeCell.empty()) {
        if (seriesCell.empty())
            return cells.fail(Problem::MissingValue, Column::Series, {});
        series = motorSeriesOf(seriesCell);
        if (!series)
            return cells.fail(Problem::UnknownSeries, Column::Series, seriesCell);
        if (sizeCell.empty())
            return cells.fail(Problem::MissingValue, Column::Size, {});
        const std::optional<double> size = cells.number(Column::Size);
        if (!size)
            return;
        // The size must be a whole number from 0 to 99, so that it fits the two digits of a
        // designation.
        if (*size != std::floor(*size) || *size < 0 || *size > 99)
            return cells.fail(Problem::NoSizeRange, Column::Size, sizeCell);
        sizeCode = static_cast<int>(*size);
    } else if (!designation.empty()) {
        const std::optional<MotorDesignation> read = readMotorDesignation(designation);
        if (!read)
            return cells.fail(Problem::UnreadableDesignation, Column::Bearing, designation);
        series = read->series;
        sizeCode = read->sizeCode;
    } else {
        return cells.fail(Problem::NoMotorBearing, Column::Bearing, {});
    }
    // A size code that maps to no size option fails as NoSizeRange with the code as text; a
    // designation read as "05" reports "5".
    const std::optional<std::size_t> option = motorSizeOption(*sizeCode);
    if (!option)
        return cells.fail(Problem::NoSizeRange, Column::Size, std::to_string(*sizeCode));
    bearing.series = *series;
    bearing.sizeOption = *option;
    // A designation written in the list is kept as written; otherwise one is built from the series
    // and size.
    bearing.designation =
        designation.empty() ? designationOf(*series, *sizeCode) : std::string(designation);
}

} // namespace

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    // Compares byte by byte, folding case with std::tolower. The unsigned char cast keeps bytes of
    // multi-byte UTF-8 text valid input for tolower.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x))
                   == std::tolower(static_cast<unsigned char>(y));
           });
}

// The cell must match a whole caption as listed, ignoring case. The result is the caption's index.
std::optional<std::size_t> motorSeriesOf(std::string_view caption)
{
    for (std::size_t i = 0; i < kMotorSeriesCaptions.size(); ++i)
        if (sameIgnoringCase(caption, kMotorSeriesCaptions[i]))
            return i;
    return std::nullopt;
}

std::optional<MotorDesignation> readMotorDesignation(std::string_view designation)
{
    // The longest series prefix first, so that 222 is not read as a shorter one.
    std::optional<MotorDesignation> best;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < kMotorSeriesCaptions.size(); ++i) {
        const std::string_view caption = kMotorSeriesCaptions[i];
        // The prefix is the caption up to "XX", or the whole caption if it has none.
        const std::string_view prefix = caption.substr(0, caption.find("XX"));
        // A prefix no longer than the best so far is skipped. On ties the earlier caption wins,
        // and a caption with nothing before "XX" can never match.
        if (designation.size() < prefix.size() + 2
            || !sameIgnoringCase(designation.substr(0, prefix.size()), prefix)
            || prefix.size() <= bestLength)
            continue;
        const std::string_view code = designation.substr(prefix.size(), 2);
        if (!isDigit(code[0]) || !isDigit(code[1]))
            continue;
        // A third digit would make it another bearing (a larger bore or another series).
        if (designation.size() > prefix.size() + 2 && isDigit(designation[prefix.size() + 2]))
            continue;
        // With a hypothetical caption 62XX, "6205" gives size code 5, "6205-2Z" also gives 5, and
        // "62051" is rejected by the third-digit check.
        best = MotorDesignation {i, (code[0] - '0') * 10 + (code[1] - '0')};
        bestLength = prefix.size();
    }
    return best;
}

PointReading readPoint(const CsvRecord &record, const ColumnMap &columns)
{
    PointReading reading;
    PointInput &input = reading.input;
    // The record's line is kept so that problems and rows can point back into the file.
    input.line = record.line;
    RowCells cells(record, columns, reading);
    reading.modeCell = std::string(cells.cell(Column::Mode));
    reading.bearingCell = std::string(cells.cell(Column::Bearing));
    input.point = std::string(cells.cell(Column::Point));
    if (input.point.empty())
        cells.fail(Problem::NoPointTag, Column::Point, {});

    const std::string_view mode = cells.cell(Column::Mode);
    // An empty mode cell means a general point.
    if (mode.empty() || sameIgnoringCase(mode, "general"))
        input.mode = PointMode::General;
    else if (sameIgnoringCase(mode, "motor"))
        input.mode = PointMode::Motor;
    else
        cells.fail(Problem::UnknownMode, Column::Mode, mode);
    // A missing tag or an unknown mode stops reading here, before the bearing cells.
    if (cells.failed())
        return reading;

    if (input.mode == PointMode::General)
        readGeneralBearing(cells, input.general);
    else
        readMotorBearing(cells, input.motor);

    if (const auto speed = cells.numberText(Column::Speed))
        input.speed = *speed;
    if (const auto hours = cells.numberText(Column::Hours))
        input.hours = *hours;

    for (const ConditionColumn &condition : kConditionColumns) {
        const int options = static_cast<int>(ConditionFactorTable::factors(condition.group).size());
        // Each condition is a whole number from 1 to the number of factors in its group. It is
        // stored through the member pointer into input.conditions.
        if (const std::optional<int> chosen = cells.whole(condition.column, 1, options))
            input.conditions.*condition.position = *chosen;
    }

    input.adjustedK = cells.numberText(Column::K);
    input.lubricator = std::string(cells.cell(Column::Lubricator));
    if (input.lubricator == "其他") // the list's last entry, as a Chinese window shows it
        input.lubricator = kOtherLubricator;
    input.capacity = cells.numberText(Column::Capacity);
    return reading;
}

} // namespace quenra::plan
