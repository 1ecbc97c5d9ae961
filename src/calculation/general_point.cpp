/*
 * Computes a General Bearing lube point in a fixed order. It chooses the lubricator, seeds the
 * bearing values from the input, optionally looks up the bearing number, lets typed values
 * override the result, caps the hours and reads K. GeneralReasons then checks the values in force,
 * first for the volume and then for the interval, and returns the first reason a figure is
 * unusable; a figure is computed only when no reason applies. The feed figures come last because
 * they depend on both the volume and the interval.
 */
#include "calculation/general_point.h"

#include "calculation/number_rules.h"
#include "calculation/point_steps.h"
#include "calculation/relub_interval.h"
#include "calculation/working_hours.h"

#include <cmath>
#include <limits>

namespace quenra {

using namespace point_steps;

namespace {

// The chart's keys run from 0.5 to 1000 mm and from 1 to 99999 rpm; the last key of each only
// closes the range.
constexpr double kSmallestBore = 0.5;
// The interval table's lookup fails from bore 1000 and speed 99999 on, since no bracket follows
// the last key.
constexpr double kBoreLimit = 1000;
constexpr double kSlowestSpeed = 1;
constexpr double kSpeedLimit = 99999;
// Lets the hours check impose only a lower bound.
constexpr double kUnlimited = std::numeric_limits<double>::infinity();

Reason reason(ReasonKind kind, PointField field, FieldNeed need, std::string read = {},
              std::string other = {})
{
    return Reason {kind, field, need, std::move(read), std::move(other)};
}

void applyLookup(const BearingLookupResult &found, GeneralPoint &point)
{
    // The dimensions are emptied first; a line's fields then apply in order until one fails.
    point.outsideDiameter.clear();
    point.bore.clear();
    point.width.clear();
    // When the lookup failed or gave no type, the dimensions stay empty, so the later reasons
    // point at the bearing number.
    if (!found.found || !found.typeIndex)
        return;
    // Type 0 selects no type at all.
    point.typeIndex = *found.typeIndex >= 0 ? std::optional<int>(*found.typeIndex) : std::nullopt;
    point.outsideDiameter = found.outsideDiameter.value_or("");
    point.bore = found.bore.value_or("");
    point.width = found.width.value_or("");
    // Only a line that states the duct position changes the option; otherwise the input's choice
    // stands.
    if (found.ductFromSide)
        point.ductFromSide = *found.ductFromSide;
}

// Each typed value replaces the current one only when it is present; absent values keep what the
// input or the lookup left.
void applyTypedOver(const TypedBearingValues &typed, GeneralPoint &point)
{
    if (typed.typeIndex)
        point.typeIndex = typed.typeIndex;
    point.outsideDiameter = typed.outsideDiameter.value_or(point.outsideDiameter);
    point.bore = typed.bore.value_or(point.bore);
    point.width = typed.width.value_or(point.width);
    point.ductFromSide = typed.ductFromSide.value_or(point.ductFromSide);
}

// Holds references to the input and the point, so it must not outlive them, and it reads the point
// as it stands after readK has set K.
class GeneralReasons
{
public:
    GeneralReasons(const GeneralPointInput &input, const GeneralPoint &point, bool noCatalogue)
        : m_input(input), m_point(point), m_noCatalogue(noCatalogue)
    {
    }

    // Why a dimension box cannot be used. An empty one is laid at the bearing number's door
    // when the number was not found, or when nothing at all describes the bearing yet; at the
    // catalogue's when none was read.
    std::optional<Reason> dimension(const std::string &text, PointField field) const
    {
        // The order decides which reason wins: a missing catalogue first, then an unknown number,
        // then a wholly undescribed bearing, and only then the empty box itself.
        if (isUnfilled(text)) {
            if (m_noCatalogue)
                return reason(ReasonKind::NoCatalogue, PointField::BearingNumber, FieldNeed::None);
            if (m_point.numberStatus == NumberStatus::NotFound)
                return reason(ReasonKind::NotInCatalogue, PointField::BearingNumber,
                              FieldNeed::Bearing, m_input.bearingNumber);
            if (nothingDescribesTheBearing())
                return reason(ReasonKind::Missing, PointField::BearingNumber, FieldNeed::Bearing);
            return reason(ReasonKind::Missing, field, FieldNeed::Length);
        }
        return std::nullopt;
    }

    // D must be larger than d when both are numbers as a whole.
    std::optional<Reason> outsideAboveBore() const
    {
        const std::optional<double> outside = strictNumber(m_point.outsideDiameter);
        const std::optional<double> bore = strictNumber(m_point.bore);
        // Example: D 30 with d 30 fails, since equal does not count as larger; a non-number on
        // either side skips this check.
        if (outside && bore && !(*outside > *bore))
            return reason(ReasonKind::NotLargerThanBore, PointField::OutsideDiameter,
                          FieldNeed::Length, generalForm(*outside), generalForm(*bore));
        return std::nullopt;
    }

    std::optional<Reason> volume() const
    {
        // D is checked fully before B, so a problem with D is reported even when B is also bad; d
        // matters here only through the comparison.
        for (const auto &[text, field] :
             {std::pair {&m_point.outsideDiameter, PointField::OutsideDiameter},
              std::pair {&m_point.width, PointField::Width}}) {
            if (auto unusable = dimension(*text, field))
                return unusable;
            if (auto unusable = strictPositive(*text, field, FieldNeed::Length))
                return unusable;
        }
        return outsideAboveBore();
    }

    // Checks bore, D above d, speed and hours in that order, and only when all pass returns K's
    // own reason, so a dimension problem outranks a bad K.
    std::optional<Reason> interval(const std::optional<Reason> &kUnusable) const
    {
        if (auto unusable = dimension(m_point.bore, PointField::Bore))
            return unusable;
        if (auto unusable = leadingInRange(m_point.bore, PointField::Bore, FieldNeed::Bore,
                                           kSmallestBore, kBoreLimit))
            return unusable;
        if (auto unusable = outsideAboveBore())
            return unusable;
        if (auto unusable = leadingInRange(m_input.speed, PointField::Speed,
                                           FieldNeed::GeneralSpeed, kSlowestSpeed, kSpeedLimit))
            return unusable;
        if (auto unusable = leadingInRange(m_point.hours, PointField::Hours, FieldNeed::Hours, 0,
                                           kUnlimited, false))
            return unusable;
        return kUnusable;
    }

private:
    // True only when no number was typed and all three dimension boxes are empty.
    bool nothingDescribesTheBearing() const
    {
        return m_point.numberStatus == NumberStatus::Unfilled && isUnfilled(m_point.outsideDiameter)
            && isUnfilled(m_point.bore) && isUnfilled(m_point.width);
    }

    const GeneralPointInput &m_input;
    const GeneralPoint &m_point;
    bool m_noCatalogue;
};

void lookUpNumber(const GeneralPointInput &input, const CalculationData &data, GeneralPoint &point)
{
    // With no lookup requested and no number typed there is nothing to do, so the status stays
    // Unfilled.
    if (!input.lookUpNumber && isUnfilled(input.bearingNumber))
        return;
    BearingLookupResult found = lookupBearing(data.catalogues.bearings, input.bearingNumber);
    // The status and seal flag are recorded only for a typed number; a lookup of an empty number
    // still applies its result to the dimensions.
    if (!isUnfilled(input.bearingNumber)) {
        point.numberStatus = !found.found ? NumberStatus::NotFound
            : found.foundAs               ? NumberStatus::FoundAs
                                          : NumberStatus::Exact;
        point.foundAs = found.foundAs.value_or("");
        point.sealed = found.sealed;
    }
    // Only a requested lookup overwrites the dimensions; the result is moved into the point after
    // applyLookup has read it.
    if (input.lookUpNumber) {
        applyLookup(found, point);
        point.lookup = std::move(found);
    }
}

// K as the interval takes it, with the reason it cannot.
std::optional<Reason> readK(const GeneralPointInput &input, GeneralPoint &point)
{
    // Without a K text or a type there is nothing to compute K from, so the type field is blamed
    // and point.k stays 0.
    if (!input.k.text && !point.typeIndex)
        return reason(ReasonKind::Missing, PointField::BearingType, FieldNeed::Type);
    // The window's K label shows the product in the general form, and the cycle reads it back
    // from there: K enters rounded to 15 significant digits.
    const std::optional<std::string> text =
        input.k.text ? input.k.text : generalKText(*point.typeIndex, input.k.conditions);
    // An out-of-range type yields no caption, and the empty text reads as K = 0, which kReason
    // then judges.
    point.k = kFromText(text.value_or(""));
    // The caption is rewritten from the parsed number, so a typed text shows only its leading
    // number.
    point.kText = generalForm(point.k);
    return kReason(point.k, input.k);
}

Figure interval(const GeneralPointInput &input, const CalculationData &data,
                const GeneralPoint &point, const std::optional<Reason> &unusable)
{
    // An unbuilt table means the catalogues did not load, which outranks any reason from the
    // inputs.
    if (!data.intervalTable.isBuilt())
        return {std::string(kFailureText),
                reason(ReasonKind::NoCatalogue, PointField::BearingNumber, FieldNeed::None)};
    if (unusable)
        return {std::string(kFailureText), unusable};
    const RelubInterval computed =
        computeRelubInterval(data.intervalTable, point.bore, input.speed, point.k, point.hours);
    if (computed.text == kFailureText) {
        // Only a result beyond a double is left: tiny hours or a huge K.
        const bool fewHours = leadingNumber(point.hours) < 1;
        return {computed.text,
                reason(ReasonKind::TooLarge, fewHours ? PointField::Hours : kField(input.k),
                       fewHours ? FieldNeed::Hours : FieldNeed::Factor,
                       fewHours ? point.hours : point.kText)};
    }
    if (leadingNumber(computed.text) > 0)
        return {computed.text, std::nullopt};
    // A zero base means the bore and speed fell where the chart's value is 0, so the speed is
    // blamed and both values are shown.
    if (computed.base == 0)
        return {computed.text,
                reason(ReasonKind::BeyondChart, PointField::Speed, FieldNeed::GeneralSpeed,
                       generalForm(leadingNumber(input.speed)),
                       generalForm(leadingNumber(point.bore)))};
    // Here the base was not zero but the interval still came out at 0 or less, so K is blamed for
    // taking it under an hour.
    return {computed.text,
            reason(ReasonKind::UnderAnHour, kField(input.k), FieldNeed::Factor, point.kText)};
}

} // namespace

GeneralPoint computeGeneralPoint(const GeneralPointInput &input, const CalculationData &data)
{
    GeneralPoint point;
    point.lubricator = chooseLubricator(data, input.lubricator);
    point.typeIndex = input.typeIndex;
    point.outsideDiameter = input.outsideDiameter;
    point.bore = input.bore;
    point.width = input.width;
    point.ductFromSide = input.ductFromSide;
    // The lookup runs before the typed values so that anything typed after the lookup wins.
    lookUpNumber(input, data, point);
    applyTypedOver(input.typedOver, point);

    // When no cap applies the typed hours stand unchanged, and hoursCapped records which case
    // happened.
    const std::optional<std::string> capped = cappedHoursText(input.hours);
    point.hours = capped.value_or(input.hours);
    point.hoursCapped = capped.has_value();
    // K is read before the reasons are built because interval() passes K's reason on as its last
    // check.
    const std::optional<Reason> kUnusable = readK(input, point);

    // Whether the interval table is built stands for whether the catalogues loaded.
    const GeneralReasons reasons(input, point, !data.intervalTable.isBuilt());
    if (const std::optional<Reason> unusable = reasons.volume()) {
        point.volume.reason = unusable;
    } else {
        point.volume.text =
            replenishmentVolume(point.ductFromSide, point.outsideDiameter, point.width);
        // A failure text after all checks passed is reported as a too-large D.
        if (point.volume.text == kFailureText)
            point.volume.reason = reason(ReasonKind::TooLarge, PointField::OutsideDiameter,
                                         FieldNeed::Length, point.outsideDiameter);
    }
    // The interval is checked on its own, so an unusable volume does not stop the interval from
    // being computed.
    point.interval = interval(input, data, point, reasons.interval(kUnusable));
    // The feed figures depend on both results and on the lubricator capacity, so they come last.
    point.feed = feedFigures(point.volume, point.interval, point.lubricator.capacity);
    return point;
}

} // namespace quenra
