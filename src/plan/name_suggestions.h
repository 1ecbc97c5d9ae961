#pragma once

// Names as people type them: a key that leaves out case, blanks and hyphens, and the nearest
// catalogue names to a name the catalogue lacks.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quenra::plan {

// The name with ASCII letters in lower case and blanks and hyphens (ASCII, full-width and the
// Unicode dashes) left out: "QL 120", "ql-120" and "QL120" give the same key.
std::u32string looseKey(std::string_view name);

// The edit distance (insertions, deletions, substitutions of one character) between a and b
// when it is at most `limit`; limit + 1 for anything farther.
std::size_t editDistance(std::u32string_view a, std::u32string_view b, std::size_t limit);

inline constexpr std::size_t kSuggestionDistance = 2;
inline constexpr std::size_t kMostSuggestions = 3;

// The catalogue names nearest to a name, compared by their loose keys: at most three, each at
// an edit distance of at most two, the nearest first and, at the same distance, in catalogue
// order. A name asked for again is answered from memory, so a long list that repeats one
// unknown name costs one search of the catalogue.
class NameSuggester
{
public:
    explicit NameSuggester(std::vector<std::string> names);

    std::vector<std::string> nearest(std::string_view name);

private:
    struct Entry
    {
        std::u32string key;
        std::size_t name; // index into m_names
    };

    std::vector<std::string> m_names;
    std::vector<Entry> m_entries; // by key length, then catalogue order
    std::unordered_map<std::string, std::vector<std::string>> m_asked;
};

} // namespace quenra::plan
