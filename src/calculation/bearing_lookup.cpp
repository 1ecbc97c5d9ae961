#include "calculation/bearing_lookup.h"

#include "calculation/number_rules.h"
#include "calculation/text_fields.h"

#include <cmath>

namespace quenra {

namespace {

// The bearing line store never holds more than this.
constexpr std::size_t kSearchedLines = 100000;

constexpr int kLargestType = 5;

} // namespace

BearingIndex::BearingIndex(const std::vector<std::string> &lines)
{
    m_firstLine.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size() && i < kSearchedLines; ++i) {
        if (lines[i].empty())
            break;
        const std::string_view number = *fieldAt(lines[i], 0);
        // emplace keeps an existing entry, so the upper line stays.
        m_firstLine.emplace(std::string(number), i);
    }
}

std::optional<std::size_t> BearingIndex::find(std::string_view number) const
{
    const auto it = m_firstLine.find(number);
    if (it == m_firstLine.end())
        return std::nullopt;
    return it->second;
}

BearingLookupResult lookupBearing(const std::vector<std::string> &lines, const BearingIndex &index,
                                  std::string_view number)
{
    BearingLookupResult result;
    const std::optional<std::size_t> at = index.find(number);
    if (!at || *at >= lines.size())
        return result;
    result.found = true;
    const std::vector<std::string_view> fields = splitFields(lines[*at]);
    const auto field = [&fields](std::size_t k) {
        return k < fields.size() ? std::optional<std::string_view>(fields[k]) : std::nullopt;
    };

    // Each step below ends the fill-in when its field is missing or unusable.
    const auto type = field(1) ? strictNumber(*field(1)) : std::nullopt;
    if (!type || *type < 0 || *type > kLargestType || *type != std::floor(*type))
        return result;
    result.typeIndex = static_cast<int>(*type) - 1;

    std::optional<std::string> *dimensions[] = {&result.outsideDiameter, &result.bore,
                                                &result.width};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto text = field(2 + k);
        if (!text)
            return result;
        *dimensions[k] = std::string(*text);
    }

    const auto duct = field(5) ? strictNumber(*field(5)) : std::nullopt;
    if (!duct)
        return result;
    result.ductFromSide = *duct == 1;
    return result;
}

std::string replenishmentVolume(bool fromSide, std::string_view dText, std::string_view bText)
{
    const double factor = fromSide ? 0.005 : 0.002;
    const std::optional<double> d = strictNumber(dText);
    const std::optional<double> b = strictNumber(bText);
    if (!d || !b)
        return std::string(kFailureText);
    // generalForm writes "-" for an overflow.
    return generalForm((*d * *b) * factor);
}

} // namespace quenra
