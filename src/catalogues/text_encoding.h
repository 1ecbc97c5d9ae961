#pragma once

// The one place that reads text as UTF-8, Latin-1 or with a byte-order mark: catalogue files
// and point lists are written by hand or by spreadsheets in any editor; UTF-8 is expected, but
// an 8-bit file from an older system must still load.

#include <cstddef>
#include <string>
#include <string_view>

namespace quenra {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isValidUtf8(std::string_view bytes);

// Each byte read as a Latin-1 character, written as UTF-8.
std::string latin1ToUtf8(std::string_view bytes);
// The same, appended to `out`.
void appendLatin1AsUtf8(std::string_view bytes, std::string &out);

// Where the last UTF-8 sequence of `bytes` starts when the bytes cut it short (a chunk of a
// stream); bytes.size() when they end on a whole character.
std::size_t utf8CutPoint(std::string_view bytes);

// The first `count` characters of a UTF-8 text (fewer when it has fewer).
std::string_view leadingCharacters(std::string_view text, std::size_t count);

} // namespace quenra
