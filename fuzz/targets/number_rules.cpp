// The number rules on any text, and the two number forms on any double.

#include "calculation/number_rules.h"
#include "../fuzz_target.h"

#include <cmath>
#include <cstring>

using namespace quenra;
using quenra::fuzz::check;

namespace {

// Equality that also counts two NaNs as the same value, because a NaN never compares equal to
// itself.
bool sameValue(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Seventeen significant digits are enough to tell any two doubles apart in a failure message, and
// the 40 bytes hold the longest such text, a 24-character value like -1.7976931348623157e+308.
std::string shown(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The few values next to the largest double that round, at 15 significant digits, beyond it:
// what the forms write for them reads back as too large.
bool roundsBeyondLargest(double value)
{
    return std::fabs(value) > 1.797693134862315e308;
}

// Runs every form check on one value: a value that is not finite must give the failure display,
// and a finite one must be well formed, read back as a number, and stay within the rounding its
// form allows.
void checkForms(double value)
{
    const std::string general = generalForm(value);
    if (!std::isfinite(value)) {
        check(general == "-", "a value that is not finite has the failure display", general);
    } else {
        check(fuzz::isGeneralForm(general), "the general form writes a number in its form",
              general + " for " + shown(value));
        const std::optional<double> back = strictNumber(general);
        check(back || roundsBeyondLargest(value),
              "what the general form wrote is a number as a whole", general);
        // Reading back is skipped only for the few values that round past the largest double.
        if (back) {
            check(generalForm(*back) == general,
                  "reading back what the general form wrote gives the same value", general);
            // Writing again from the value read back must give the same text, so the general form
            // is stable under a round trip.
            check(leadingNumber(general) == *back, "both rules read a written number alike",
                  general);
            // 15 significant digits, plus the spacing of the smallest doubles.
            check(std::fabs(*back - value) <= std::fabs(value) * 1e-14 + 1e-320,
                  "the general form is the value to 15 significant digits",
                  general + " for " + shown(value));
        }
    }
    // Each count of decimals from zero to two is checked on the same value.
    for (int decimals = 0; decimals <= 2; ++decimals) {
        const std::string fixed = fixedForm(value, decimals);
        if (!std::isfinite(value)) {
            check(fixed == "-", "a value that is not finite has the failure display", fixed);
            continue;
        }
        check(fuzz::isFixedForm(fixed, decimals), "the fixed form writes its number of decimals",
              fixed + " for " + shown(value));
        const std::optional<double> back = strictNumber(fixed);
        check(back || roundsBeyondLargest(value),
              "what the fixed form wrote is a number as a whole", fixed);
        // The error may reach half a unit in the last decimal, plus a small slack. For 2.345 at
        // two decimals the bound is 0.005 × (1 + 1e-9) + 2.345e-14, so either 2.34 or 2.35 passes.
        check(!back
                  || std::fabs(*back - value)
                      <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + std::fabs(value) * 1e-14,
              "the fixed form rounds to its decimals", fixed + " for " + shown(value));
    }
}

} // namespace

// Reads the whole input by each number rule, checks how the rules agree, and then checks the forms
// on every value found.
QUENRA_FUZZ_TARGET(number_rules)
{
    const double leading = leadingNumber(input);
    const std::optional<double> ifAny = leadingNumberIfAny(input);
    // When leadingNumberIfAny finds nothing, leadingNumber must give 0. When it finds something,
    // both must give the same value.
    check(ifAny ? sameValue(*ifAny, leading) : leading == 0,
          "leadingNumberIfAny tells apart only what leadingNumber reads as 0", input);
    check(!std::isnan(leading), "the leading-number rule never reads NaN", input);

    const std::optional<double> strict = strictNumber(input);
    if (strict) {
        check(std::isfinite(*strict), "a number as a whole is finite", input);
        // Text that is a number as a whole must begin with that number, so the two rules agree on
        // it.
        check(*strict == leading, "a number as a whole reads the same by the leading rule", input);
    }

    checkForms(leading);
    if (strict)
        checkForms(*strict);
    // The last eight bytes as a double: NaN, infinities, the smallest and largest values.
    if (input.size() >= sizeof(double)) {
        double raw;
        // memcpy copies the bytes without needing the alignment a double pointer would require.
        std::memcpy(&raw, input.data() + input.size() - sizeof raw, sizeof raw);
        checkForms(raw);
    }
}
