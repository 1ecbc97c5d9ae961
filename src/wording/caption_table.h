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

// The entries by what they caption. A group of entries is named by its first; the others
// follow it in the order the window shows them.
namespace captions {
inline constexpr std::size_t kBearingSpecificationFrame = 0;
inline constexpr std::size_t kBearingNumber = 1;
inline constexpr std::size_t kBearingType = 2;
inline constexpr std::size_t kFirstBearingTypeName = 3; // the five types of the list
inline constexpr std::size_t kOutsideDiameter = 8; // then mm, d, mm, B, mm
inline constexpr std::size_t kBore = 10;
inline constexpr std::size_t kWidth = 12;
inline constexpr std::size_t kLubricationDuct = 14; // then the two duct options
inline constexpr std::size_t kWorkingTerm = 17;
inline constexpr std::size_t kRotationSpeed = 18; // then rpm, working time, hrs
inline constexpr std::size_t kWorkingTime = 20;
inline constexpr std::size_t kQuantityFrame = 22;
inline constexpr std::size_t kReplenishingVolume = 23; // then ml, interval, hrs
inline constexpr std::size_t kLubricatorSettingFrame = 27;
inline constexpr std::size_t kLubricator = 28; // then ml, setting, M, feed rate, ml/day, ml/mth
inline constexpr std::size_t kWorkingConditions = 35;
// Each condition group's title, followed by its options.
inline constexpr std::size_t kTemperature = 36;
inline constexpr std::size_t kContamination = 41;
inline constexpr std::size_t kMoisture = 46;
inline constexpr std::size_t kVibration = 51;
inline constexpr std::size_t kShaftOrientation = 55;
inline constexpr std::size_t kParameterAdjustment = 59;
inline constexpr std::size_t kAdjustedK = 60;
inline constexpr std::size_t kBearingSpecification = 61; // the motor panel's frame
inline constexpr std::size_t kFirstMotorOption = 62; // 8 series, then 15 sizes
} // namespace captions

} // namespace quenra
