#pragma once

// The built-in table of electric-motor bearings: grease quantity and speed bands of base
// intervals per series and size code, and the two lookups of the motor panel.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quenra {

class MotorDialTable
{
public:
    static constexpr int kRowCount = 108;

    // Fills the 108 rows; until then every lookup fails. Building again
    // changes nothing.
    void build();
    bool isBuilt() const { return !m_rows.empty(); }

    // Row `index` (1 to 108) as stored: key, grease ml, then five speed bands "start-hours" or
    // empty fields. No value outside that range or before build().
    std::optional<std::string_view> row(int index) const;

    // The first row, in index order, that contains `key` anywhere in its text.
    std::optional<std::string_view> findRow(std::string_view key) const;

private:
    std::vector<std::string_view> m_rows;
    // Each row by its key (field 0). No key is contained in a row before its own, so the row a
    // key names is also the first that contains it.
    std::unordered_map<std::string_view, std::size_t> m_rowOfKey;
};

// Captions of the motor panel's series options, in option order, and of its size options,
// each size caption naming the range of bore codes "first ~ last" the option stands for.
inline constexpr std::array<std::string_view, 8> kMotorSeriesCaptions = {
    "62XX", "72XX", "NU2XX", "222XX", "63XX", "73XX", "NU3XX", "232XX"};
inline constexpr std::array<std::string_view, 15> kMotorSizeCaptions = {
    "10 ~ 12", "13 ~ 14", "15 ~ 16", "17 ~ 18", "19 ~ 20", "21 ~ 24", "25 ~ 28", "29 ~ 30",
    "31 ~ 32", "33 ~ 34", "35 ~ 36", "37 ~ 38", "39 ~ 40", "41 ~ 44", "45 ~ 48"};

// The size option (index into kMotorSizeCaptions) whose range holds a two-digit bore code, as
// 16 of bearing 6216 lies in "15 ~ 16"; no value outside every range.
std::optional<std::size_t> motorSizeOption(int boreCode);

// The key of a motor bearing row: the series caption ("62XX") followed by the first two
// characters of the size caption ("10 ~ 12"), giving "62XX10".
std::string motorBearingKey(std::string_view seriesCaption, std::string_view sizeCaption);

// The grease quantity text of the key's row, unchanged ("40"); "-" when no row has the key.
std::string LookupMotorGrease(const MotorDialTable &table, std::string_view key);

// The relubricating interval in hours: the base interval of the last speed band whose start is
// at or below the speed (0 below the first band), times 10 / hours, times k / 10, rounded
// down, in the general number form. The speed is read by the leading-number rule, the hours
// must be a number as a whole. "-" for a speed of 0, a key without a row, hours that are not
// a number or 0, and a result that is not finite.
std::string LookupMotorInterval(const MotorDialTable &table, std::string_view key,
                                std::string_view speedText, double k, std::string_view hoursText);

} // namespace quenra
