#pragma once

// The mark of a number box whose text the calculations read only in part or not at all:
// "1,450" as a speed is read as 1, a capacity of "250ml" is no number.

#include "wording/language.h"

#include <string>
#include <string_view>

namespace quenra {

// How the calculations read a box.
enum class NumberReading {
    LeadingNumber, // blanks anywhere set aside, the leading number counts
    StrictNumber, // blanks around set aside, the whole text must be a number
    Text, // not read as a number at all
};

// What the box's mark says: "Read as 1", "Not a number"; empty when the box's reading takes the
// text as the one number it shows, or when the text is empty or "-" (no number given yet, or
// the failure display).
std::string partlyReadNote(std::string_view text, NumberReading reading, Language language);

} // namespace quenra
