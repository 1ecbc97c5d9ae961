/*
 * Turns each input's text into a Reason naming the field, what was read and what it needs, so a
 * front end can say why a result shows "-". Every reader checks isUnfilled first, so blanks and
 * "-" give Missing before any number rule applies. leadingInRange then uses the leading-number
 * rule with bounds, and strictPositive uses the whole-text rule. feedFigures and kReason pass on
 * reasons that came from earlier results before adding their own.
 */
#include "calculation/point_steps.h"

#include "calculation/feed_setting.h"
#include "calculation/lubricator_capacity.h"
#include "calculation/number_rules.h"

#include <cmath>

namespace quenra::point_steps {

namespace {

// read and other default to empty, so a Missing reason carries no text.
Reason reason(ReasonKind kind, PointField field, FieldNeed need, std::string read = {},
              std::string other = {})
{
    return Reason {kind, field, need, std::move(read), std::move(other)};
}

} // namespace

bool isUnfilled(std::string_view text)
{
    std::string compact(text);
    // Only spaces, tabs and newlines are dropped, so " - " counts as unfilled but a text holding a
    // carriage return does not.
    std::erase_if(compact, [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; });
    return compact.empty() || compact == kFailureText;
}

std::optional<Reason> leadingInRange(std::string_view text, PointField field, FieldNeed need,
                                     double low, double high, bool lowIncluded)
{
    if (isUnfilled(text))
        return reason(ReasonKind::Missing, field, need);
    const std::optional<double> value = leadingNumberIfAny(text);
    if (!value)
        return reason(ReasonKind::NotANumber, field, need, std::string(text));
    // lowIncluded picks between [low, high) and (low, high): with low 0.5 and lowIncluded true,
    // 0.5 passes, while 1000 against a high of 1000 fails.
    const bool aboveLow = lowIncluded ? *value >= low : *value > low;
    // With high set to infinity, a value read as infinity still fails, because infinity < infinity
    // is false.
    if (!aboveLow || !(*value < high)) {
        // A number beyond a double reads as infinity, which has no general form of its own.
        const std::string read = std::isfinite(*value) ? generalForm(*value) : std::string(text);
        return reason(ReasonKind::OutOfRange, field, need, read);
    }
    return std::nullopt;
}

std::optional<Reason> strictPositive(std::string_view text, PointField field, FieldNeed need)
{
    if (isUnfilled(text))
        return reason(ReasonKind::Missing, field, need);
    const std::optional<double> value = strictNumber(text);
    if (!value)
        return reason(ReasonKind::NotANumber, field, need, std::string(text));
    // Written as !(value > 0), so 0 and every negative give OutOfRange, and so would a NaN.
    if (!(*value > 0))
        return reason(ReasonKind::OutOfRange, field, need, generalForm(*value));
    return std::nullopt;
}

LubricatorInForce chooseLubricator(const CalculationData &data, const LubricatorInput &input)
{
    LubricatorInForce chosen;
    chosen.capacity = input.capacity;
    // A capacity the user typed stays in force unless the lubricator was chosen again just now.
    if (!input.chosenAnew)
        return chosen;
    chosen.capacityFromCatalogue = lubricatorCapacity(data.catalogues.lubricators, input.name);
    // When the catalogue gives no capacity for the name, the typed capacity stays.
    if (chosen.capacityFromCatalogue)
        chosen.capacity = *chosen.capacityFromCatalogue;
    return chosen;
}

FeedFigures feedFigures(const Figure &volume, const Figure &interval, std::string_view capacity)
{
    FeedFigures feed;
    // A result that is "-" stops the setting for the same reason; so does an interval of 0,
    // whose reason tells why it is 0.
    if (volume.text == kFailureText) {
        feed.reason = volume.reason;
        return feed;
    }
    // An interval shown as "0" stops here too, with the interval's own reason.
    if (interval.text == kFailureText || leadingNumber(interval.text) == 0) {
        feed.reason = interval.reason;
        return feed;
    }
    // The labels hand their figures on as they show them, so the setting reads the shown texts.
    if (leadingNumber(volume.text) == 0) {
        feed.reason =
            reason(ReasonKind::OutOfRange, PointField::Volume, FieldNeed::Length, volume.text);
        return feed;
    }
    if (const std::optional<Reason> unusable =
            strictPositive(capacity, PointField::Capacity, FieldNeed::Capacity)) {
        feed.reason = unusable;
        return feed;
    }
    const FeedSetting setting = feedSetting(volume.text, interval.text, capacity);
    if (setting.setting == kFailureText) {
        // The daily need is the volume divided by the interval in hours, times 24: a volume of 5
        // over 100 h needs 1.2 ml/day, shown with two decimals.
        const double need = (leadingNumber(volume.text) / leadingNumber(interval.text)) * 24;
        feed.reason = reason(ReasonKind::NeedExceedsLubricator, PointField::Capacity,
                             FieldNeed::Capacity, std::string(capacity), fixedForm(need, 2));
        return feed;
    }
    // The setting exists, but the daily or monthly feed overflowed a double.
    if (setting.perDay == kFailureText || setting.perMonth == kFailureText) {
        // A capacity near the largest double feeds more than a double holds.
        feed.reason = reason(ReasonKind::TooLarge, PointField::Capacity, FieldNeed::Capacity,
                             std::string(capacity));
        return feed;
    }
    feed.setting = setting.setting;
    feed.perDay = setting.perDay;
    feed.perMonth = setting.perMonth;
    return feed;
}

PointField kField(const KInput &k)
{
    return k.adjusted ? PointField::AdjustedFactor : PointField::ConditionFactor;
}

std::optional<Reason> kReason(double k, const KInput &input)
{
    // With no text, K was computed and only its value is checked below.
    if (input.text) {
        if (isUnfilled(*input.text))
            return reason(ReasonKind::Missing, kField(input), FieldNeed::Factor);
        if (!leadingNumberIfAny(*input.text))
            return reason(ReasonKind::NotANumber, kField(input), FieldNeed::Factor, *input.text);
    }
    // Rejects 0, negatives and infinities; a NaN fails the comparison as well.
    if (k > 0 && std::isfinite(k))
        return std::nullopt;
    // An infinite K has no general form, so the typed text is shown, or nothing when K was
    // computed.
    const std::string read = std::isfinite(k) ? generalForm(k) : input.text.value_or("");
    return reason(ReasonKind::OutOfRange, kField(input), FieldNeed::Factor, read);
}

} // namespace quenra::point_steps
