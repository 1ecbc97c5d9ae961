#include "plan/name_suggestions.h"

#include "plan/utf8_text.h"

#include <algorithm>
#include <numeric>

namespace quenra::plan {

namespace {

bool isLeftOut(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'-' || c == 0x3000 || c == 0xFF0D
        || (c >= 0x2010 && c <= 0x2015) || c == 0x2212;
}

// Answers kept for names asked before; dropped when there are this many, so a list of
// countless different unknown names does not keep them all.
constexpr std::size_t kRemembered = 10000;

} // namespace

std::u32string looseKey(std::string_view name)
{
    std::u32string key;
    for (char32_t c : codePoints(name)) {
        if (isLeftOut(c))
            continue;
        key.push_back(c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c);
    }
    return key;
}

std::size_t editDistance(std::u32string_view a, std::u32string_view b, std::size_t limit)
{
    const std::size_t farther = limit + 1;
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > limit)
        return farther;
    // One row of the table at a time; a row whose every cell is beyond the limit ends it.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t {0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        std::size_t best = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] =
                std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
            best = std::min(best, row[j]);
        }
        if (best > limit)
            return farther;
    }
    return std::min(row[b.size()], farther);
}

NameSuggester::NameSuggester(std::vector<std::string> names) : m_names(std::move(names))
{
    m_entries.reserve(m_names.size());
    for (std::size_t i = 0; i < m_names.size(); ++i)
        m_entries.push_back({looseKey(m_names[i]), i});
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry &a, const Entry &b) { return a.key.size() < b.key.size(); });
}

std::vector<std::string> NameSuggester::nearest(std::string_view name)
{
    const std::string asked(name);
    if (const auto known = m_asked.find(asked); known != m_asked.end())
        return known->second;

    const std::u32string key = looseKey(name);
    // Only keys within two characters of the name's length can be near enough.
    const std::size_t shortest =
        key.size() > kSuggestionDistance ? key.size() - kSuggestionDistance : 0;
    auto entry =
        std::lower_bound(m_entries.begin(), m_entries.end(), shortest,
                         [](const Entry &e, std::size_t length) { return e.key.size() < length; });
    struct Near
    {
        std::size_t distance;
        std::size_t name;
    };
    std::vector<Near> near;
    for (; entry != m_entries.end() && entry->key.size() <= key.size() + kSuggestionDistance;
         ++entry) {
        const std::size_t distance = editDistance(key, entry->key, kSuggestionDistance);
        if (distance <= kSuggestionDistance)
            near.push_back({distance, entry->name});
    }
    std::sort(near.begin(), near.end(), [](const Near &a, const Near &b) {
        return a.distance != b.distance ? a.distance < b.distance : a.name < b.name;
    });
    std::vector<std::string> answer;
    for (const Near &n : near) {
        if (answer.size() == kMostSuggestions)
            break;
        // A name the catalogue holds twice is suggested once.
        if (std::find(answer.begin(), answer.end(), m_names[n.name]) == answer.end())
            answer.push_back(m_names[n.name]);
    }
    if (m_asked.size() >= kRemembered)
        m_asked.clear();
    m_asked.emplace(asked, answer);
    return answer;
}

} // namespace quenra::plan
