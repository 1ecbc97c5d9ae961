/*
 * Holds the built-in motor bearing rows and answers the motor panel's two lookups from them.
 * build() copies the rows and indexes each by its first field; both lookups go through findRow, so
 * before build() each gives "-". LookupMotorGrease returns field 1 as stored, while
 * LookupMotorInterval picks a base interval with bandInterval, which reads each band field through
 * readBand, and then scales it by hours and k. motorSizeOption and motorBearingKey turn a bore
 * code and the panel's captions into the key findRow expects.
 */
#include "calculation/motor_table.h"

#include "calculation/number_rules.h"
#include "catalogues/text_encoding.h"
#include "catalogues/text_fields.h"

#include <array>
#include <cmath>

namespace quenra {

namespace {

// Series and size code, grease ml, then up to five speed bands "start rpm-base hours".
constexpr std::array<std::string_view, MotorDialTable::kRowCount> kMotorRows = {
    "62XX10,40,1-72000,1901-48000,3001-24000,3601-12000,",
    "62XX13,50,1-72000,1901-48000,3001-24000,3601-12000,",
    "62XX15,60,1-72000,1301-48000,1901-36000,3001-17280,3601-7200",
    "62XX17,80,1-72000,1301-48000,1901-24000,3001-12000,3601-7200",
    "62XX19,100,1-72000,1301-48000,1901-24000,3001-12000,3601-7200",
    "62XX21,120,1-72000,1001-48000,1301-36000,1901-17280,2601-7200",
    "62XX25,160,1-72000,1001-48000,1301-24000,1901-12000,2401-7200",
    "62XX29,180,1-72000,1001-36000,1301-17280,1601-7200,",
    "62XX31,200,1-72000,1001-36000,1301-17280,1601-7200,",
    "62XX33,250,1-72000,1001-36000,1301-17280,1601-7200,",
    "62XX35,300,1-72000,801-48000,1001-24000,1301-12000,1501-7200",
    "62XX37,350,1-72000,801-48000,1001-24000,1301-12000,1501-7200",
    "72XX10,40,1-72000,1901-48000,3001-24000,3601-12000,",
    "72XX13,50,1-72000,1901-48000,3001-24000,3601-12000,",
    "72XX15,60,1-72000,1301-48000,1901-36000,3001-17280,3601-7200",
    "72XX17,80,1-72000,1301-48000,1901-24000,3001-12000,3601-7200",
    "72XX19,100,1-72000,1301-48000,1901-24000,3001-12000,3601-7200",
    "72XX21,120,1-72000,1001-48000,1301-36000,1901-17280,2601-7200",
    "72XX25,160,1-72000,1001-48000,1301-24000,1901-12000,2401-7200",
    "72XX29,180,1-72000,1001-36000,1301-17280,1601-7200,",
    "72XX31,200,1-72000,1001-36000,1301-17280,1601-7200,",
    "72XX33,250,1-72000,1001-36000,1301-17280,1601-7200,",
    "72XX35,300,1-72000,801-48000,1101-24000,1301-12000,1501-7200",
    "72XX37,350,1-72000,801-48000,1001-24000,1301-12000,1501-7200",
    "NU2XX10,40,1-72000,1301-48000,1901-36000,3001-24000,3601-12000",
    "NU2XX13,50,1-72000,1301-48000,1901-36000,3001-24000,3601-12000",
    "NU2XX15,60,1-72000,1301-48000,1901-24000,3001-12000,3601-7200",
    "NU2XX17,80,1-72000,1001-48000,1301-36000,1901-17280,3001-7200",
    "NU2XX19,100,1-72000,1101-48000,1301-24000,1901-12000,3001-7200",
    "NU2XX21,120,1-72000,1001-48000,1301-24000,1901-12000,3001-7200",
    "NU2XX25,160,1-72000,1001-36000,1301-17280,1801-7200,",
    "NU2XX29,180,1-72000,1001-36000,1301-17280,1801-7200,",
    "NU2XX31,200,1-72000,801-48000,1001-24000,1301-12000,1801-7200",
    "NU2XX33,250,1-72000,801-48000,1001-24000,1301-12000,1801-7200",
    "NU2XX35,300,1-48000,1001-24000,1301-12000,1501-7200,",
    "NU2XX37,350,1-48000,801-24000,1001-12000,1201-7200,",
    "NU2XX39,400,1-48000,801-24000,1001-12000,1201-7200,",
    "NU2XX41,450,1-24000,801-12000,901-7200,,",
    "NU2XX45,500,1-24000,801-12000,901-7200,,",
    "222XX10,40,1-72000,1301-48000,1901-36000,3001-24000,3601-12000",
    "222XX13,50,1-72000,1301-48000,1901-36000,3001-24000,3601-12000",
    "222XX15,60,1-60000,1301-43200,1901-31200,3001-19200,",
    "222XX17,80,1-48000,1001-36000,1301-24000,1801-12000,",
    "222XX19,100,1-24000,1001-12000,1301-7200,,",
    "222XX21,120,1-24000,1001-12000,1301-7200,,",
    "222XX25,160,1-24000,801-12000,1001-7200,,",
    "222XX29,180,1-24000,801-12000,1001-7200,,",
    "222XX31,200,1-24000,801-12000,1001-7200,,",
    "222XX33,250,1-12000,801-7200,,,",
    "222XX35,300,1-12000,801-7200,,,",
    "222XX37,350,1-12000,801-7200,,,",
    "222XX39,400,1-12000,801-7200,,,",
    "222XX41,450,1-7200,,,,",
    "222XX45,500,1-7200,,,,",
    "63XX10,50,1-72000,1901-48000,3001-24000,3601-12000,",
    "63XX13,80,1-72000,1901-48000,3001-24000,3601-12000,",
    "63XX15,100,1-72000,1301-48000,2001-36000,3001-17280,3601-7200",
    "63XX17,120,1-72000,1301-48000,1901-24000,3001-12000,3601-7200",
    "63XX19,160,1-72000,1301-48000,1901-24000,3001-12000,3601-7200",
    "63XX21,240,1-72000,1001-48000,1301-36000,1901-17280,2601-7200",
    "63XX25,360,1-72000,1001-48000,1301-24000,1901-12000,2401-7200",
    "63XX29,450,1-72000,1001-36000,1301-17280,1601-7200,",
    "63XX31,500,1-72000,1001-36000,1301-17280,1601-7200,",
    "63XX33,600,1-72000,1001-36000,1301-17280,1601-7200,",
    "63XX35,700,1-72000,801-48000,1001-24000,1301-12000,1501-7200",
    "63XX37,800,1-72000,801-48000,1001-24000,1301-12000,1501-7200",
    "73XX10,50,1-72000,1901-48000,3001-24000,3601-12000,",
    "73XX13,80,1-72000,2001-48000,3001-24000,3601-12000,",
    "73XX15,100,1-72000,1301-48000,1901-36000,3001-17280,3601-7200",
    "73XX17,120,1-72000,1301-48000,1901-24000,3001-12000,3601-7200",
    "73XX19,160,1-72000,1301-48000,1901-24000,3001-12000,3601-7200",
    "73XX21,240,1-72000,1001-48000,1301-36000,1901-17280,2601-7200",
    "73XX25,360,1-72000,1001-48000,1301-24000,1901-12000,2401-7200",
    "73XX29,450,1-72000,1001-36000,1301-17280,1601-7200,",
    "73XX31,500,1-72000,1001-36000,1301-17280,1601-7200,",
    "73XX33,600,1-72000,1001-36000,1301-17280,1601-7200,",
    "73XX35,700,1-72000,801-48000,1001-24000,1301-12000,1501-7200",
    "73XX37,800,1-72000,801-48000,1001-24000,1301-12000,1501-7200",
    "NU3XX10,50,1-72000,1301-48000,1901-36000,3001-24000,3601-12000",
    "NU3XX13,80,1-72000,1301-48000,1901-36000,3001-24000,3601-12000",
    "NU3XX15,100,1-72000,1301-48000,1901-24000,3001-12000,3601-7200",
    "NU3XX17,120,1-72000,1001-48000,1301-36000,1901-17280,3001-7200",
    "NU3XX19,160,1-72000,1001-48000,1301-24000,1901-12000,3001-7200",
    "NU3XX21,240,1-72000,1001-48000,1301-24000,1901-12000,3001-7200",
    "NU3XX25,360,1-72000,1001-36000,1301-17280,1801-7200,",
    "NU3XX29,450,1-72000,1001-36000,1301-17280,1801-7200,",
    "NU3XX31,500,1-72000,801-48000,1001-24000,1301-12000,1801-7200",
    "NU3XX33,600,1-72000,801-48000,1001-24000,1401-12000,1801-7200",
    "NU3XX35,700,1-48000,1001-24000,1301-12000,1501-7200,",
    "NU3XX37,800,1-48000,801-24000,1001-12000,1201-7200,",
    "NU3XX39,900,1-48000,801-24000,1001-12000,1201-7200,",
    "NU3XX41,950,1-24000,801-12000,901-7200,,",
    "NU3XX45,1000,1-24000,801-12000,901-7200,,",
    "232XX10,50,1-72000,1301-48000,1901-36000,3001-24000,3601-12000",
    "232XX13,80,1-72000,1301-48000,1901-36000,3001-24000,3601-12000",
    "232XX15,100,1-60000,1301-43200,1901-31200,3001-19200,",
    "232XX17,120,1-48000,1001-36000,1301-24000,1801-12000,",
    "232XX19,160,1-24000,1001-12000,1301-7200,,",
    "232XX21,240,1-24000,1001-12000,1301-7200,,",
    "232XX25,360,1-24000,801-12000,1001-7200,,",
    "232XX29,450,1-24000,801-12000,1001-7200,,",
    "232XX31,500,1-24000,801-12000,1001-7200,,",
    "232XX33,600,1-12000,801-7200,,,",
    "232XX35,700,1-12000,801-7200,,,",
    "232XX37,800,1-12000,801-7200,,,",
    "232XX39,900,1-12000,801-7200,,,",
    "232XX41,950,1-7200,,,,",
    "232XX45,1000,1-7200,,,,",
};

// Fields 0 and 1 are the key and the grease quantity, so the speed bands occupy fields 2 to 6.
constexpr std::size_t kFirstBandField = 2;
constexpr std::size_t kLastBandField = 6;

struct SpeedBand
{
    bool present = false;
    double start = 0;
    double hours = 0;
};

// A band field "start-hours"; an empty field is no band. No value for a field without "-".
std::optional<SpeedBand> readBand(std::string_view field)
{
    // An empty field gives a band that is not present rather than a failure, so rows with fewer
    // than five bands still read.
    if (field.empty())
        return SpeedBand {};
    const std::size_t dash = field.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    // Start is the text before the first dash and hours the text after it up to any second dash,
    // both read by the leading-number rule: "1901-48000" gives start 1901 and hours 48000.
    const std::string_view rest = field.substr(dash + 1);
    return SpeedBand {true, leadingNumber(field.substr(0, dash)),
                      leadingNumber(rest.substr(0, rest.find('-')))};
}

// The base interval of the last band starting at or below `speed`; 0 below the first band.
std::optional<double> bandInterval(std::string_view row, double speed)
{
    const std::vector<std::string_view> fields = splitFields(row);
    // Indexed by field position, so slots 0 and 1 stay unused and bands past the end of the row
    // stay not present.
    std::array<SpeedBand, kLastBandField + 1> bands {};
    double base = 0;
    // The first pass rejects the whole row if any band field lacks a dash, and leaves base at the
    // hours of the last present band, which is the answer when no band starts above the speed.
    for (std::size_t j = kFirstBandField; j <= kLastBandField; ++j) {
        if (j >= fields.size())
            break;
        const std::optional<SpeedBand> band = readBand(fields[j]);
        if (!band)
            return std::nullopt;
        bands[j] = *band;
        if (band->present)
            base = band->hours;
    }
    // The second pass stops at the first present band starting above the speed and takes the band
    // before it. For 62XX10 (bands at 1, 1901, 3001, 3601), speed 2000 stops at 3001 and gives
    // 48000; speed 5000 never stops and keeps 12000; speed 0.5 stops at the first band and gives
    // 0.
    for (std::size_t j = kFirstBandField; j <= kLastBandField; ++j) {
        if (bands[j].present && bands[j].start > speed) {
            base = j == kFirstBandField ? 0.0 : bands[j - 1].hours;
            break;
        }
    }
    return base;
}

} // namespace

void MotorDialTable::build()
{
    // Returning early keeps a second call from appending the rows again.
    if (isBuilt())
        return;
    // The views point into string literals, which last for the whole program, so the stored rows
    // and map keys never outlive their text.
    m_rows.assign(kMotorRows.begin(), kMotorRows.end());
    // Field 0 is the key, as "62XX10"; emplace leaves an existing key untouched, so with a
    // repeated key the earlier row would stay indexed.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rowOfKey.emplace(*fieldAt(m_rows[i], 0), i);
}

std::optional<std::string_view> MotorDialTable::row(int index) const
{
    // Indices are 1-based; 0, negatives and anything past the row count, which is 0 before
    // build(), give no value.
    if (index < 1 || static_cast<std::size_t>(index) > m_rows.size())
        return std::nullopt;
    return m_rows[static_cast<std::size_t>(index - 1)];
}

std::optional<std::string_view> MotorDialTable::findRow(std::string_view key) const
{
    // Searched by containment, as the rows always were; for every key the panel forms it
    // finds the row that starts with that key, which the key index finds at once.
    if (const auto it = m_rowOfKey.find(key); it != m_rowOfKey.end())
        return m_rows[it->second];
    // Containment also matches part of a key: "2XX10" is found in the 62XX10 row. An empty key is
    // contained in every row and returns the first one; bearingReason rejects an empty key before
    // calling this.
    for (std::string_view candidate : m_rows)
        if (candidate.find(key) != std::string_view::npos)
            return candidate;
    return std::nullopt;
}

std::optional<std::size_t> motorSizeOption(int boreCode)
{
    for (std::size_t i = 0; i < kMotorSizeCaptions.size(); ++i) {
        // The caption "first ~ last" is the range itself.
        const std::string_view caption = kMotorSizeCaptions[i];
        // Each side of the tilde is read by the leading-number rule, which skips the blanks: "15 ~
        // 16" gives 15 and 16, so bore code 16 yields option 2. Codes below 10 or above 48 fall
        // outside every caption.
        const double first = leadingNumber(caption.substr(0, caption.find('~')));
        const double last = leadingNumber(caption.substr(caption.find('~') + 1));
        if (boreCode >= first && boreCode <= last)
            return i;
    }
    return std::nullopt;
}

std::string motorBearingKey(std::string_view seriesCaption, std::string_view sizeCaption)
{
    // The series caption "NU3XX" with the size caption "41 ~ 44" gives "NU3XX41", which is field 0
    // of a table row.
    return std::string(seriesCaption) + std::string(leadingCharacters(sizeCaption, 2));
}

std::string LookupMotorGrease(const MotorDialTable &table, std::string_view key)
{
    const std::optional<std::string_view> row = table.findRow(key);
    if (!row)
        return std::string(kFailureText);
    // Field 1 is returned as text, not reformatted; a row without that field also gives "-".
    const std::optional<std::string_view> quantity = fieldAt(*row, 1);
    return quantity ? std::string(*quantity) : std::string(kFailureText);
}

std::string LookupMotorInterval(const MotorDialTable &table, std::string_view key,
                                std::string_view speedText, double k, std::string_view hoursText)
{
    const std::string failure(kFailureText);
    // The leading-number rule lets "1450 rpm" read as 1450, while "-", the box's starting text,
    // reads as 0 and fails here.
    const double speed = leadingNumber(speedText);
    if (speed == 0)
        return failure;
    const std::optional<std::string_view> row = table.findRow(key);
    if (!row)
        return failure;
    // No value only when a band field lacks its dash; a speed below the first band gives a base of
    // 0 instead.
    const std::optional<double> base = bandInterval(*row, speed);
    if (!base)
        return failure;
    // Unlike the speed, the hours must be a number as a whole, so "24h" fails; strictNumber
    // already rejects infinite values, and 0 is refused here to keep 10 / hours finite.
    const std::optional<double> hours = strictNumber(hoursText);
    if (!hours || *hours == 0)
        return failure;

    // 10 / hours and k / 10 are rounded separately, so an exact decimal product may land just
    // below a whole number (72000 x 1 x 0.06999999999999999 gives 5039): keep this order.
    const double q = 10.0 / *hours;
    // Worked through: row 62XX10, speed 1450, hours 24 and k 10 give base 72000, q 0.41666..., x
    // 30000, r 1 and the text "30000". A base of 0 gives "0".
    double x = *base * q;
    const double r = k / 10.0;
    x = x * r;
    // generalForm shows a result that is not finite as "-".
    return generalForm(std::floor(x));
}

} // namespace quenra
