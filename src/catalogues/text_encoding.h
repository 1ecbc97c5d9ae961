#pragma once

// Catalogue files are written by hand in any editor: UTF-8 is expected, but an 8-bit file
// from an older system must still load.

#include <string>
#include <string_view>

namespace quenra {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isValidUtf8(std::string_view bytes);

// Each byte read as a Latin-1 character, written as UTF-8.
std::string latin1ToUtf8(std::string_view bytes);

// The text as UTF-8: unchanged when it is valid UTF-8 (a leading byte-order mark removed),
// otherwise each byte read as a Latin-1 character.
std::string toUtf8(std::string bytes);

} // namespace quenra
