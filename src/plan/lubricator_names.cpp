/*
 * Finds the catalogue's spelling of a typed lubricator name, first by exact match and then through
 * a table keyed by looseKey.
 */
#include "plan/lubricator_names.h"

#include "plan/name_suggestions.h"

#include <algorithm>

namespace quenra::plan {

LubricatorNames::LubricatorNames(const std::vector<std::string> &entries) : m_entries(entries)
{
    // emplace leaves an existing key alone, so when two entries share a loose key the earlier
    // index is kept.
    for (std::size_t i = 0; i < entries.size(); ++i)
        m_byKey.emplace(looseKey(entries[i]), i);
}

std::optional<std::string> LubricatorNames::find(std::string_view typed) const
{
    if (std::find(m_entries.begin(), m_entries.end(), typed) != m_entries.end())
        return std::string(typed);
    const std::u32string key = looseKey(typed);
    // A name that is empty or only blanks and hyphens never matches, even an entry whose own key
    // is empty.
    if (key.empty())
        return std::nullopt;
    const auto found = m_byKey.find(key);
    if (found == m_byKey.end())
        return std::nullopt;
    return m_entries[found->second];
}

} // namespace quenra::plan
