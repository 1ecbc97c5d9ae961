// Whole lube points of both modes on fuzzed texts: one text per line of the input, in the order
// bearing number, D, d, B, speed, hours, K, capacity; then bytes for the lubricator, the duct,
// the motor series and size. No result is a number where its inputs cannot give one, and every
// "-" has a reason.

#include "../fuzz_target.h"
#include "calculation/general_point.h"
#include "calculation/motor_point.h"
#include "calculation/number_rules.h"

#include <cmath>

using namespace quenra;
using quenra::fuzz::check;

namespace {

// Builds one fixed set of catalogues and tables on the first call, allocated with new and never
// deleted, so it stays valid until the process ends. The rows include a 0 capacity (TINY), values
// near the largest double (BIG), and a negative field and a non-numeric field (ODD).
const CalculationData &data()
{
    static const CalculationData *built = [] {
        auto *loaded = new CalculationData;
        loaded->catalogues.lubricators =
            readCatalogueBytes("LUB-A,120\nLUB-B,250\nTINY,0\n", kLubricatorCapacity);
        loaded->catalogues.lubricatorEntries = {"LUB-A", "LUB-B", "TINY", "Other"};
        loaded->catalogues.bearings = BearingCatalogue(
            readCatalogueBytes("6204,1,47,20,14,1\nNU205,3,52,25,15,2\nBIG,5,1e308,2,1e308,1\n"
                               "ODD,0,-5,20,x,2\n",
                               kBearingSpecCapacity)
                .lines);
        loaded->intervalTable.build();
        loaded->motorTable.build();
        return loaded;
    }();
    return *built;
}

bool isFailure(const std::string &text)
{
    return text == kFailureText;
}

// The leading number of a text, or none when it starts with none.
std::optional<double> leading(std::string_view text)
{
    return leadingNumberIfAny(text);
}

// True when there is no value or the value is under the limit; a NaN also counts as below because
// the comparison is negated. Example: below(0.4, 0.5) and below(none, 1) hold, while below(1, 1)
// does not.
bool below(std::optional<double> value, double limit)
{
    return !value || !(*value >= limit);
}

// Works out from the inputs alone whether the setting has to fail. A failed setting must have no
// rates and a reason; a setting that works must be a dial setting with fixed-form rates and no
// reason.
void checkFeed(const Figure &volume, const Figure &interval, const FeedFigures &feed,
               const std::string &capacity)
{
    const std::optional<double> c = strictNumber(capacity);
    // A volume or interval whose leading number is 0 forces a failure just as the failure display
    // does; the capacity must parse strictly and be above 0, so a NaN capacity also forces one.
    const bool mustFail = isFailure(volume.text) || leadingNumber(volume.text) == 0
        || isFailure(interval.text) || leadingNumber(interval.text) == 0 || !c || !(*c > 0);
    check(!mustFail || isFailure(feed.setting),
          "no setting without a volume, an interval above "
          "0 and a capacity above 0",
          feed.setting);
    if (isFailure(feed.setting)) {
        check(isFailure(feed.perDay) && isFailure(feed.perMonth),
              "a setting that fails shows no feed rates");
        check(feed.reason.has_value(), "a setting that fails says why");
        return;
    }
    check(!feed.reason, "a setting has no reason");
    check(fuzz::isDialSetting(feed.setting), "the setting is one of the dial's", feed.setting);
    check(fuzz::isFixedForm(feed.perDay, 2), "ml a day has two decimals", feed.perDay);
    check(fuzz::isFixedForm(feed.perMonth, 1), "ml a month has one decimal", feed.perMonth);
}

// The reason is tied both ways: it is present for "-" or 0 and absent for every other number.
void checkInterval(const Figure &interval)
{
    check(isFailure(interval.text)
              || (fuzz::isWholeGeneralForm(interval.text) && !interval.text.starts_with('-')),
          "an interval is the failure display or a whole number of hours", interval.text);
    // An interval of 0 says why it is 0; any other number needs no reason.
    const bool explained = isFailure(interval.text) || leadingNumber(interval.text) == 0;
    check(interval.reason.has_value() == explained,
          "an interval has a reason just when it is - or 0", interval.text);
}

void checkGeneral(const GeneralPointInput &input)
{
    const GeneralPoint point = computeGeneralPoint(input, data());
    const std::optional<double> d = strictNumber(point.outsideDiameter);
    const std::optional<double> b = strictNumber(point.width);
    const std::optional<double> bore = strictNumber(point.bore);
    // Set only when both D and d parse, and D equal to d counts as not above; when either one is
    // missing it stays false and the other tests decide.
    const bool outsideNotAboveBore = d && bore && !(*d > *bore);

    check(isFailure(point.volume.text) == point.volume.reason.has_value(),
          "a volume has a reason just when it is -", point.volume.text);
    // With D or B missing or not above 0, or D not above d, the volume must be the failure
    // display; otherwise it may still fail, but any number must be in the general form.
    if (!d || !b || !(*d > 0) || !(*b > 0) || outsideNotAboveBore)
        check(isFailure(point.volume.text), "no volume without D and B above 0 and D above d",
              point.volume.text);
    else
        check(isFailure(point.volume.text) || fuzz::isGeneralForm(point.volume.text),
              "a volume is in the general form", point.volume.text);

    checkInterval(point.interval);
    const std::optional<double> boreRead = leading(point.bore);
    const std::optional<double> speed = leading(input.speed);
    const std::optional<double> hours = leading(point.hours);
    // Short-circuit evaluation guards the dereferences: *boreRead is read only after below has
    // returned false, which needs a value, and the same holds for speed. The span allowed is a
    // bore from 0.5 up to below 1000 and a speed from 1 up to below 99999.
    const bool mustFail = below(boreRead, 0.5) || !(*boreRead < 1000) || below(speed, 1)
        || !(*speed < 99999) || !hours || !(*hours > 0) || !(point.k > 0) || outsideNotAboveBore;
    if (mustFail)
        check(isFailure(point.interval.text),
              "no interval outside the chart, without hours and K above 0, or with D not above d",
              input.speed);

    checkFeed(point.volume, point.interval, point.feed, point.lubricator.capacity);
}

void checkMotor(const MotorPointInput &input)
{
    const MotorPoint point = computeMotorPoint(input, data());
    check(isFailure(point.volume.text) == point.volume.reason.has_value(),
          "a volume has a reason just when it is -", point.volume.text);
    checkInterval(point.interval);
    const std::optional<double> speed = leading(input.speed);
    const std::optional<double> hours = strictNumber(point.hours);
    // Motor mode reads hours strictly but speed by its leading number; an empty key also forces
    // the interval to fail.
    if (below(speed, 1) || !hours || !(*hours > 0) || !(point.k > 0) || point.key.empty())
        check(isFailure(point.interval.text),
              "no motor interval below 1 rpm, without hours and K above 0, or without a size",
              input.speed);
    checkFeed(point.volume, point.interval, point.feed, point.lubricator.capacity);
}

} // namespace

QUENRA_FUZZ_TARGET(lube_points)
{
    fuzz::Pieces pieces(input);
    GeneralPointInput general;
    general.bearingNumber = std::string(pieces.line());
    general.outsideDiameter = std::string(pieces.line());
    general.bore = std::string(pieces.line());
    general.width = std::string(pieces.line());
    general.speed = std::string(pieces.line());
    general.hours = std::string(pieces.line());
    const std::string k(pieces.line());
    const std::string capacity(pieces.line());
    const char *const lubricators[] = {"LUB-A", "LUB-B", "TINY", "Other"};
    // One byte drives six choices. Bits 0-1 pick the lubricator, bit 2 sets the lubricator's
    // second field, bit 3 the number lookup, bit 4 the duct from the side, bit 5 an adjusted K,
    // and bit 6 makes a type byte follow. Example: 0x4D picks LUB-B, sets bit 2, looks up the
    // number and reads a type.
    const std::uint8_t choices = pieces.byte();
    general.lubricator = {lubricators[choices % 4], (choices & 4) != 0, capacity};
    general.lookUpNumber = (choices & 8) != 0;
    general.ductFromSide = (choices & 16) != 0;
    general.k.text = k;
    general.k.adjusted = (choices & 32) != 0;
    if (choices & 64)
        general.typeIndex = pieces.byte() % 6; // 5: out of the list
    checkGeneral(general);
    // K computed from the type and the working conditions instead.
    general.k.text.reset();
    // The same input is checked twice, first with K given as text and then without it, so one run
    // covers both ways of getting K.
    checkGeneral(general);

    MotorPointInput motor;
    motor.speed = general.speed;
    motor.hours = general.hours;
    motor.k.text = k;
    motor.lubricator = general.lubricator;
    const std::uint8_t series = pieces.byte();
    const std::uint8_t size = pieces.byte();
    // Bytes of 200 and above leave the series at its default, so besides the indexes 0 to 8 the
    // unchosen case is reached too; the size byte below works the same way over 0 to 15.
    if (series < 200)
        motor.series = series % 9; // 8: none such
    if (size < 200)
        motor.sizeOption = size % 16; // 15: none such
    checkMotor(motor);
}
