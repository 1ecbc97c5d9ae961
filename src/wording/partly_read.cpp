#include "wording/partly_read.h"

#include "calculation/number_rules.h"
#include "calculation/point_steps.h"
#include "wording/window_texts.h"

#include <algorithm>
#include <cmath>

namespace quenra {

std::string partlyReadNote(std::string_view text, NumberReading reading, Language language)
{
    if (reading == NumberReading::Text || point_steps::isUnfilled(text))
        return {};
    // The blanks, tabs and line feeds the leading-number rule passes over wherever they stand.
    std::string compact(text);
    std::erase_if(compact, [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; });

    if (reading == NumberReading::StrictNumber) {
        if (strictNumber(text))
            return {};
        return std::string(windowWords(WindowText::NotANumber, language));
    }

    if (strictNumber(compact))
        return {};
    const std::optional<double> read = leadingNumberIfAny(text);
    // A number too large for a double is read as no number by every calculation.
    if (!read || !std::isfinite(*read))
        return std::string(windowWords(WindowText::NotANumber, language));
    return withArgument(windowWords(WindowText::ReadAs, language), generalForm(*read));
}

} // namespace quenra
