#pragma once

// The bilingual caption table of the main window: each entry is the English text, "@", the
// Traditional Chinese text. Plain data, so that every front end words its inputs as the
// window does.

#include "wording/language.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quenra {

inline constexpr std::size_t kCaptionCount = 85;

// The entries, in order.
const std::array<std::string_view, kCaptionCount> &captionTable();

// One entry's text in a language: the part before "@" in English, after it in Chinese; an
// entry without "@" reads the same in both.
std::string_view captionOf(std::string_view entry, Language language);

// Entry `index` of the table in a language.
std::string_view caption(std::size_t index, Language language);

// Entries other code names.
namespace captions {
inline constexpr std::size_t kBearingNumber = 1;
inline constexpr std::size_t kBearingType = 2;
inline constexpr std::size_t kOutsideDiameter = 8;
inline constexpr std::size_t kBore = 10;
inline constexpr std::size_t kWidth = 12;
inline constexpr std::size_t kRotationSpeed = 18;
inline constexpr std::size_t kWorkingTime = 20;
inline constexpr std::size_t kReplenishingVolume = 23;
inline constexpr std::size_t kAdjustedK = 60;
inline constexpr std::size_t kBearingSpecification = 61;
} // namespace captions

} // namespace quenra
