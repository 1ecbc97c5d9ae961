// The motor table's lookups on fuzzed texts: one per line of the input, in the order key, speed,
// K, hours, motor bearing designation, then a bore code as a byte.

#include "../fuzz_target.h"
#include "calculation/condition_factor.h"
#include "calculation/motor_table.h"
#include "calculation/number_rules.h"
#include "catalogues/text_fields.h"
#include "plan/point_input.h"

using namespace quenra;
using quenra::fuzz::check;

QUENRA_FUZZ_TARGET(motor_lookup)
{
    const MotorDialTable &table = fuzz::builtTable<MotorDialTable>();
    fuzz::Pieces pieces(input);
    const std::string_view key = pieces.line();
    const std::string_view speed = pieces.line();
    const std::string_view kCaption = pieces.line();
    const std::string_view hours = pieces.line();
    const std::string_view designation = pieces.line();

    // The row the panel's lookups read: the first that holds the key anywhere, as the table
    // was always searched.
    std::optional<std::string_view> first;
    for (int i = 1; i <= MotorDialTable::kRowCount && !first; ++i) {
        const std::string_view row = *table.row(i);
        if (row.find(key) != std::string_view::npos)
            first = row;
    }
    check(table.findRow(key) == first, "findRow gives the first row that holds the key", key);

    const std::string grease = LookupMotorGrease(table, key);
    if (first)
        check(fieldAt(*first, 1).value_or("-") == grease, "the grease is field 1 of the key's row",
              grease);
    else
        check(grease == "-", "a key without a row has no grease", grease);

    const std::string interval = LookupMotorInterval(table, key, speed, kFromText(kCaption), hours);
    // Negative hours or K give a negative whole number: the motor panel shows what its steps
    // compute, unlike the general panel.
    check(interval == "-" || fuzz::isWholeGeneralForm(interval),
          "a motor interval is the failure display or a whole number of hours", interval);
    check(first || interval == "-", "a key without a row has no interval", interval);

    const int boreCode = pieces.byte();
    if (const std::optional<std::size_t> option = motorSizeOption(boreCode)) {
        check(*option < kMotorSizeCaptions.size(), "a size option is one of the panel's");
        const std::string_view caption = kMotorSizeCaptions[*option];
        const double low = leadingNumber(caption.substr(0, caption.find('~')));
        const double high = leadingNumber(caption.substr(caption.find('~') + 1));
        check(low <= boreCode && boreCode <= high, "the size option's range holds the code",
              caption);
    }

    if (const auto read = plan::readMotorDesignation(designation)) {
        check(read->series < kMotorSeriesCaptions.size(), "a series is one of the panel's",
              designation);
        check(read->sizeCode >= 0 && read->sizeCode <= 99, "a size code has two digits",
              designation);
        const std::string code = (read->sizeCode < 10 ? "0" : "") + std::to_string(read->sizeCode);
        check(designation.find(code) != std::string_view::npos,
              "the size code is written in the designation", designation);
    }
}
