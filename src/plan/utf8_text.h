#pragma once

// UTF-8 text as code points and back, for comparing names character by character.

#include <string>
#include <string_view>

namespace quenra::plan {

// The code points of UTF-8 text; a byte that starts no valid character gives U+FFFD.
std::u32string codePoints(std::string_view text);

std::string utf8(std::u32string_view text);

} // namespace quenra::plan
