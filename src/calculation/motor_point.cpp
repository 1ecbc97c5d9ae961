/*
 * Computes one motor lube point from the panel's inputs and the shared calculation data, filling
 * the volume, interval and feed figures of a MotorPoint. The bearing key comes from the series and
 * size options, the hours pass through the cap, and K is rounded through its general-form text
 * before use. A missing catalogue, key or row fails volume and interval alike; otherwise the
 * grease is looked up and speed, hours and K are checked in that order before the interval lookup.
 * Feed figures are derived last from whatever volume and interval then hold.
 */
#include "calculation/motor_point.h"

#include "calculation/motor_table.h"
#include "calculation/number_rules.h"
#include "calculation/point_steps.h"
#include "calculation/working_hours.h"

#include <limits>

namespace quenra {

using namespace point_steps;

namespace {

constexpr double kSlowestSpeed = 1;
constexpr double kUnlimited = std::numeric_limits<double>::infinity();

Reason reason(ReasonKind kind, PointField field, FieldNeed need, std::string read = {},
              std::string other = {})
{
    return Reason {kind, field, need, std::move(read), std::move(other)};
}

Figure failed(Reason why)
{
    return {std::string(kFailureText), std::move(why)};
}

// Why the bearing gives no row: none chosen, or a size its series lacks.
std::optional<Reason> bearingReason(const MotorPointInput &input, const CalculationData &data,
                                    const std::string &key)
{
    // The catalogue check comes first, and the empty-key check comes before findRow, which would
    // match an empty key to the first row. The NoMotorRow reason dereferences both options, which
    // holds because a key is formed only when both indices are in range.
    if (!data.motorTable.isBuilt())
        return reason(ReasonKind::NoCatalogue, PointField::MotorBearing, FieldNeed::None);
    if (key.empty())
        return reason(ReasonKind::NoMotorSize, PointField::MotorBearing, FieldNeed::MotorSize);
    if (!data.motorTable.findRow(key))
        return reason(ReasonKind::NoMotorRow, PointField::MotorBearing, FieldNeed::MotorSize,
                      std::string(kMotorSeriesCaptions[*input.series]),
                      std::string(kMotorSizeCaptions[*input.sizeOption]));
    return std::nullopt;
}

// Hours are read by the strict rule here, and must be above 0.
std::optional<Reason> hoursReason(const std::string &hours)
{
    return strictPositive(hours, PointField::Hours, FieldNeed::Hours);
}

} // namespace

MotorPoint computeMotorPoint(const MotorPointInput &input, const CalculationData &data)
{
    MotorPoint point;
    point.lubricator = chooseLubricator(data, input.lubricator);
    // Out-of-range indices count as unchosen and leave the key empty; series 0 with size 0 gives
    // "62XX10".
    const bool chosen = input.series && *input.series < kMotorSeriesCaptions.size()
        && input.sizeOption && *input.sizeOption < kMotorSizeCaptions.size();
    if (chosen)
        point.key = motorBearingKey(kMotorSeriesCaptions[*input.series],
                                    kMotorSizeCaptions[*input.sizeOption]);

    // Only a capped text replaces the typed hours, and hoursCapped records that this replacement
    // happened.
    const std::optional<std::string> capped = cappedHoursText(input.hours);
    point.hours = capped.value_or(input.hours);
    point.hoursCapped = capped.has_value();
    // The K label shows the product in the general form, and the cycle reads it back from
    // there: K enters rounded to 15 significant digits.
    const std::optional<std::string> kText =
        input.k.text ? input.k.text : motorKText(input.k.conditions);
    point.k = kFromText(kText.value_or(""));
    point.kText = generalForm(point.k);

    if (const std::optional<Reason> noRow = bearingReason(input, data, point.key)) {
        point.volume = failed(*noRow);
        point.interval = failed(*noRow);
    } else {
        point.volume.text = LookupMotorGrease(data.motorTable, point.key);
        // The first failing check supplies the reason, so a bad speed is reported even when hours
        // and K are also bad.
        std::optional<Reason> unusable = leadingInRange(
            input.speed, PointField::Speed, FieldNeed::MotorSpeed, kSlowestSpeed, kUnlimited);
        if (!unusable)
            unusable = hoursReason(point.hours);
        if (!unusable)
            unusable = kReason(point.k, input.k);
        if (unusable) {
            point.interval = failed(*unusable);
        } else {
            // A floored interval of 0, as from a speed below the first band, is reported as under
            // an hour against K's field.
            point.interval.text =
                LookupMotorInterval(data.motorTable, point.key, input.speed, point.k, point.hours);
            if (point.interval.text == kFailureText) {
                // Only a result beyond a double is left: tiny hours or a huge K.
                const bool fewHours = strictNumber(point.hours).value_or(0) < 1;
                point.interval.reason = fewHours
                    ? reason(ReasonKind::TooLarge, PointField::Hours, FieldNeed::Hours, point.hours)
                    : reason(ReasonKind::TooLarge, kField(input.k), FieldNeed::Factor, point.kText);
            } else if (leadingNumber(point.interval.text) == 0)
                point.interval.reason = reason(ReasonKind::UnderAnHour, kField(input.k),
                                               FieldNeed::Factor, point.kText);
        }
    }
    point.feed = feedFigures(point.volume, point.interval, point.lubricator.capacity);
    return point;
}

} // namespace quenra
