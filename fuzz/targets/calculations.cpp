// The interval, the working-hours cap, K and the feed setting on fuzzed texts: one text per line
// of the input, in the order bore, speed, K, hours, volume, capacity, then the positions of the
// working conditions as bytes.

#include "../fuzz_target.h"
#include "calculation/condition_factor.h"
#include "calculation/feed_setting.h"
#include "calculation/interval_table.h"
#include "calculation/number_rules.h"
#include "calculation/relub_interval.h"
#include "calculation/working_hours.h"

using namespace quenra;
using quenra::fuzz::check;

namespace {

// Whole in the general form and without a sign, so "0", "3600" and "1.5E+20" pass, while "-17" and
// "12.5" do not.
bool isNonNegativeWhole(std::string_view text)
{
    return fuzz::isWholeGeneralForm(text) && !text.starts_with('-');
}

// Runs feedSetting once: a failed setting must show no rates, and a setting that works must be a
// dial setting with rates in fixed form.
void checkFeed(std::string_view volume, std::string_view interval, std::string_view capacity)
{
    const FeedSetting feed = feedSetting(volume, interval, capacity);
    if (feed.setting == "-") {
        check(feed.perDay == "-" && feed.perMonth == "-",
              "a setting that fails shows no feed rates", feed.perDay + " " + feed.perMonth);
        return;
    }
    check(fuzz::isDialSetting(feed.setting), "the setting is one of the dial's", feed.setting);
    // A rate beyond the largest double (a capacity near 1e308) shows the failure display.
    check(feed.perDay == "-" || fuzz::isFixedForm(feed.perDay, 2), "ml a day has two decimals",
          feed.perDay);
    check(feed.perMonth == "-" || fuzz::isFixedForm(feed.perMonth, 1), "ml a month has one decimal",
          feed.perMonth);
}

} // namespace

QUENRA_FUZZ_TARGET(calculations)
{
    fuzz::Pieces pieces(input);
    const std::string_view bore = pieces.line();
    const std::string_view speed = pieces.line();
    const std::string_view kCaption = pieces.line();
    const std::string_view hours = pieces.line();
    const std::string_view volume = pieces.line();
    const std::string_view capacity = pieces.line();

    // K read from its caption must equal leadingNumber of the same text, so the interval below
    // uses the same reading of K as the caption's number.
    const double k = kFromText(kCaption);
    check(k == leadingNumber(kCaption), "K is read by the leading-number rule", kCaption);
    // builtTable builds the interval table on its first use and reuses it for every later input.
    const std::string interval =
        relubInterval(fuzz::builtTable<RelubIntervalTable>(), bore, speed, k, hours);
    check(interval == "-" || isNonNegativeWhole(interval),
          "an interval is the failure display or a whole number of hours", interval);

    const std::optional<std::string> capped = cappedHoursText(hours);
    check(!capped || (*capped == "24" && strictNumber(hours) && *strictNumber(hours) > 24),
          "only hours above 24 are capped, to 24", hours);

    checkFeed(volume, interval, capacity);
    // The raw hours text is also passed as the interval, so the feed setting meets interval texts
    // that relubInterval would not produce.
    checkFeed(volume, hours, capacity);

    ConditionPositions positions;
    int *const groups[] = {&positions.temperature, &positions.contamination, &positions.moisture,
                           &positions.vibration, &positions.shaftOrientation};
    for (int *position : groups)
        *position = static_cast<std::int8_t>(pieces.byte());
    // The type index is read the same signed way, so negative indexes are tried as well.
    const int typeIndex = static_cast<std::int8_t>(pieces.byte());
    const std::optional<std::string> general = generalKText(typeIndex, positions);
    const std::optional<std::string> motor = motorKText(positions);
    check(!general || (fuzz::isGeneralForm(*general) && strictNumber(*general) > 0),
          "K is a positive number in the general form");
    check(!motor || (fuzz::isGeneralForm(*motor) && *strictNumber(*motor) <= 1),
          "the motor K is a positive number no larger than 1");
    // A K worked out from the type and conditions is only allowed with a type index of 0 or above.
    check(!general || typeIndex >= 0, "no K without a bearing type");
}
