#pragma once

// Why a result of a lube point is "-" (or an interval of 0): the input that stops it, what
// was read there and what it needs. Codes only; each front end words them in its language.

#include <optional>
#include <string>

namespace quenra {

// The inputs (and the one result) a reason can name, as the window's boxes and lists.
enum class PointField {
    BearingNumber,
    BearingType,
    OutsideDiameter,
    Bore,
    Width,
    Speed,
    Hours,
    ConditionFactor, // the computed K
    AdjustedFactor, // the K typed in place of the computed one
    Capacity, // the lubricator's capacity
    MotorBearing, // the motor panel's series and size
    Volume, // the replenishing volume, when it is 0
};

enum class ReasonKind {
    Missing, // nothing given yet: empty, or "-"
    NotANumber, // a text that must be a number as a whole and is not
    OutOfRange, // a number outside what the field needs
    NotInCatalogue, // a bearing number that no catalogue line has
    NotLargerThanBore, // D at or below d; `other` holds d
    BeyondChart, // the chart gives 0 at this speed and bore; `other` holds the bore
    UnderAnHour, // the interval rounds down to 0 h at this K and these hours
    TooLarge, // the result does not fit in a double
    NeedExceedsLubricator, // even half a month feeds less; `other` holds the need in ml/day
    NoMotorRow, // the motor table has no row for this series and size; `other` holds the size
    NoMotorSize, // no size chosen yet
    NoCatalogue, // the catalogues were not read, so the charts were never built
};

// What a field needs, for the words "needs ...".
enum class FieldNeed {
    None,
    Bore, // 0.5 to below 1000 mm
    GeneralSpeed, // 1 to below 99 999 rpm
    MotorSpeed, // 1 rpm or more
    Hours, // above 0, at most 24
    Length, // above 0 mm
    Factor, // above 0
    Capacity, // above 0 ml
    Type, // one of the bearing types
    Bearing, // a catalogue number, or the type and D, d, B
    MotorSize, // one of the sizes of the chosen series
};

struct Reason
{
    ReasonKind kind = ReasonKind::Missing;
    PointField field = PointField::BearingNumber;
    FieldNeed need = FieldNeed::None;
    std::string read; // what was read: the number in the general form, or the text itself
    std::string other; // the second figure some kinds name

    bool operator==(const Reason &) const = default;
};

// One result as its label shows it, and why it is "-" (or 0) when it is.
struct Figure
{
    std::string text = "-";
    std::optional<Reason> reason;

    bool operator==(const Figure &) const = default;
};

// The lubricator's setting and what it then feeds.
struct FeedFigures
{
    std::string setting = "-"; // M in months
    std::string perDay = "-"; // ml/day, two decimals
    std::string perMonth = "-"; // ml/mth, one decimal
    std::optional<Reason> reason; // when the three are "-"

    bool operator==(const FeedFigures &) const = default;
};

} // namespace quenra
