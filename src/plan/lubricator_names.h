#pragma once

// A lubricator named as people type it: "QL120" or "ql 120" for the catalogue's QL-120.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quenra::plan {

class LubricatorNames
{
public:
    // `entries` are the lubricator list's: the catalogue's names and "Other".
    explicit LubricatorNames(const std::vector<std::string> &entries);

    // The catalogue's spelling of a typed name: the entry equal to it; else, when none is, the
    // first entry equal to it regardless of case, blanks and hyphens. No value when neither is
    // found.
    std::optional<std::string> find(std::string_view typed) const;

private:
    const std::vector<std::string> &m_entries;
    std::unordered_map<std::u32string, std::size_t> m_byKey; // the first entry of each key
};

} // namespace quenra::plan
