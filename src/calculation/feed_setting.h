#pragma once

// The lubricator setting: the longest run time, 12 months down to half a month, at which a
// lubricator of the given capacity still feeds what the bearing needs, and what it then feeds.

#include <string>
#include <string_view>

namespace quenra {

struct FeedSetting
{
    std::string setting; // M in months: 12 ... 1 or 0.5, in the general number form
    std::string perDay; // (C / M) / 30 ml with two decimals
    std::string perMonth; // C / M ml with one decimal
};

// From the volume and interval captions (read by the leading-number rule, "-" reading as 0)
// and the capacity text (which must be a number as a whole). All three texts are "-" when
// the interval gives no finite need, the capacity is not a number, or even half a month
// cannot feed the need.
FeedSetting feedSetting(std::string_view volumeCaption, std::string_view intervalCaption,
                        std::string_view capacityText);

} // namespace quenra
