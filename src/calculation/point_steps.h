#pragma once

// The steps both modes' lube points share: reading an input with the reason it cannot be
// used, the lubricator's capacity and the setting with its reason.

#include "calculation/calculation_data.h"
#include "calculation/lube_point.h"
#include "calculation/point_reasons.h"

#include <optional>
#include <string>
#include <string_view>

namespace quenra::point_steps {

// Whether the text gives nothing yet: empty, blanks, or the failure display "-".
bool isUnfilled(std::string_view text);

// A number read by the leading-number rule that must lie in [low, high); a reason when it
// does not, or when the text starts with no number. `high` may be infinity.
std::optional<Reason> leadingInRange(std::string_view text, PointField field, FieldNeed need,
                                     double low, double high, bool lowIncluded = true);

// A number by the strict rule that must be above 0.
std::optional<Reason> strictPositive(std::string_view text, PointField field, FieldNeed need);

// The capacity in force once the lubricator is chosen.
LubricatorInForce chooseLubricator(const CalculationData &data, const LubricatorInput &input);

// The setting from the volume and interval as their labels show them and the capacity text.
// The volume and interval pass through their shown texts, as the window's labels hand them on.
FeedFigures feedFigures(const Figure &volume, const Figure &interval, std::string_view capacity);

// The field K is read from: the adjusted K when the user typed it, else the computed K.
PointField kField(const KInput &k);

// Why K, as read from `input`, cannot scale an interval: nothing typed, no number, or not
// above 0. None when it can.
std::optional<Reason> kReason(double k, const KInput &input);

} // namespace quenra::point_steps
