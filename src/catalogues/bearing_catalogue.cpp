#include "catalogues/bearing_catalogue.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <string>
#include <unordered_map>

namespace quenra {

namespace {

// The bearing line store never holds more than this; the exact index searches as far.
constexpr std::size_t kSearchedLines = 100000;
// A leading part shorter than this is a series, not a bearing ("62" of 6204).
constexpr std::size_t kShortestLeadingPart = 3;

// The seal and shield codes bearings carry after their number.
constexpr std::array<std::string_view, 13> kSealCodes = {
    "RS", "2RS", "2RS1", "RSH", "2RSH", "RZ", "2RZ", "Z", "2Z", "ZZ", "DDU", "LLU", "VV"};

bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

bool isAsciiLetterOrDigit(char ch)
{
    return isDigit(ch) || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

// ASCII letters in upper case; other bytes, UTF-8 included, stay as they are.
std::string upperCase(std::string_view text)
{
    std::string result(text);
    for (char &ch : result) {
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    }
    return result;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string withoutBlanks(std::string_view text)
{
    std::string result(text);
    std::erase_if(result, isBlank);
    return result;
}

// Whether a word of the text after the number (words are split at anything but letters and
// digits: 6204-2RS/C3 has 2RS and C3) is a seal or shield code.
bool namesSeal(std::string_view rest)
{
    std::size_t at = 0;
    while (at < rest.size()) {
        while (at < rest.size() && !isAsciiLetterOrDigit(rest[at]))
            ++at;
        std::size_t end = at;
        while (end < rest.size() && isAsciiLetterOrDigit(rest[end]))
            ++end;
        if (end > at) {
            const std::string word = upperCase(rest.substr(at, end - at));
            if (std::find(kSealCodes.begin(), kSealCodes.end(), word) != kSealCodes.end())
                return true;
        }
        at = end;
    }
    return false;
}

std::string_view numberIn(std::string_view line)
{
    return line.substr(0, line.find(','));
}

} // namespace

struct BearingCatalogue::FoldedIndex
{
    std::once_flag built;
    // Each number in upper case and the first line that has it.
    std::unordered_map<std::string, std::size_t> firstLine;
};

BearingCatalogue::BearingCatalogue(TextLines lines, std::size_t surplusLines)
    : m_lines(std::move(lines)),
      m_surplusLines(surplusLines),
      m_index(m_lines),
      m_folded(std::make_shared<FoldedIndex>())
{
}

std::optional<std::size_t> BearingCatalogue::findExact(std::string_view number) const
{
    return m_index.find(number);
}

const BearingCatalogue::FoldedIndex &BearingCatalogue::folded() const
{
    std::call_once(m_folded->built, [this] {
        const std::size_t searched = std::min(m_lines.size(), kSearchedLines);
        m_folded->firstLine.reserve(searched);
        // The first empty line ends the filled store, as for the exact index.
        for (std::size_t i = 0; i < searched && !m_lines[i].empty(); ++i)
            m_folded->firstLine.emplace(upperCase(numberIn(m_lines[i])), i);
    });
    return *m_folded;
}

// The whole text, else its longest leading part followed by a non-digit, case aside.
std::optional<BearingMatch> BearingCatalogue::findFolded(std::string_view text) const
{
    const auto &firstLine = folded().firstLine;
    const std::string key = upperCase(text);
    for (std::size_t length = key.size(); length > 0; --length) {
        // The whole text may be short; a part of it must be long enough to be a bearing.
        if (length < key.size() && (length < kShortestLeadingPart || isDigit(key[length])))
            continue;
        const auto found = firstLine.find(key.substr(0, length));
        if (found == firstLine.end())
            continue;
        BearingMatch match;
        match.line = found->second;
        match.number = numberIn(m_lines[match.line]);
        match.sealed = namesSeal(text.substr(length));
        return match;
    }
    return std::nullopt;
}

std::optional<BearingMatch> BearingCatalogue::find(std::string_view text) const
{
    if (const std::optional<std::size_t> line = findExact(text)) {
        BearingMatch match;
        match.line = *line;
        match.number = numberIn(m_lines[*line]);
        match.exact = true;
        return match;
    }
    if (m_lines.empty())
        return std::nullopt;
    const std::string_view typed = trimmed(text);
    if (typed.empty())
        return std::nullopt;
    if (std::optional<BearingMatch> match = findFolded(typed))
        return match;
    const std::string compact = withoutBlanks(typed);
    if (compact.size() != typed.size())
        return findFolded(compact);
    return std::nullopt;
}

} // namespace quenra
