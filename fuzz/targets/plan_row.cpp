// A point list end to end against the sample catalogue: every row read, computed and checked
// for figures of the window's forms.

#include "../fuzz_target.h"
#include "calculation/calculation_data.h"
#include "plan/plan_run.h"

#include <algorithm>
#include <sstream>

using namespace quenra;
using quenra::fuzz::check;

namespace {

// Loads the sample catalogue on the first call and keeps it for the rest of the process, so each
// input is run against the same data. A catalogue that fails to load fails the check before any
// input is used.
const CalculationData &planData()
{
    static const CalculationData *data = [] {
        auto *loaded = new CalculationData;
        *loaded = loadCalculationData(QUENRA_FUZZ_CATALOGUE_DIR);
        check(loaded->catalogues.ok(), "the sample catalogue loads",
              loaded->catalogues.failureMessage.value_or(""));
        return loaded;
    }();
    return *data;
}

// Checks only the shape: ten characters with dashes at positions 4 and 7. "2026-12-13" passes, and
// "2026-1-13" fails on its length. Month and day ranges are not checked.
bool isIsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
}

} // namespace

QUENRA_FUZZ_TARGET(plan_row)
{
    const CalculationData &data = planData();
    std::istringstream in {std::string(input)};
    // The survey reads the stream. Clearing its end-of-file state and seeking back to the start
    // lets the run read from the first byte again.
    const plan::InputSurvey survey = plan::surveyInput(in);
    in.clear();
    in.seekg(0);
    using namespace std::chrono;
    // A fixed date keeps the next-change dates the same for an input from one run to the next.
    plan::PlanRun run(in, survey.encoding, data,
                      year_month_day {year {2026}, month {12}, day {13}});
    if (!run.readHeader()) {
        check(!run.failure().empty(), "a list that cannot be read says why");
        return;
    }
    plan::PlanRow row;
    // Each row's figures must be in the form the window shows: empty, the failure display, or a
    // number of the expected shape.
    while (run.next(row)) {
        check(row.line >= 1, "a row knows its line");
        check(row.interval.empty() || row.interval == "-" || fuzz::isWholeGeneralForm(row.interval),
              "an interval is empty, the failure display or a whole number", row.interval);
        check(row.volume.empty() || row.volume == "-" || fuzz::isGeneralForm(row.volume),
              "a volume is empty, the failure display or a number", row.volume);
        check(row.k.empty() || row.k == "-" || fuzz::isGeneralForm(row.k),
              "K is empty, the failure display or a number", row.k);
        // The feed-rate checks depend on whether the setting is one of the dial's positions.
        const bool set = fuzz::isDialSetting(row.setting);
        check(set || row.setting.empty() || row.setting == "-", "a setting is one of the dial's",
              row.setting);
        if (set) {
            check(row.perDay == "-" || fuzz::isFixedForm(row.perDay, 2),
                  "ml a day has two decimals", row.perDay);
            check(row.perMonth == "-" || fuzz::isFixedForm(row.perMonth, 1),
                  "ml a month has one decimal", row.perMonth);
        } else {
            // Without a dial setting, both feed rates must repeat the setting's own text, either
            // empty or "-".
            check(row.perDay == row.setting && row.perMonth == row.setting,
                  "without a setting there are no feed rates", row.perDay);
        }
        check(row.need.empty() || row.need == "-" || fuzz::isFixedForm(row.need, 2),
              "the need has two decimals", row.need);
        check(row.nextChange.empty() || isIsoDate(row.nextChange), "the next change is a date",
              row.nextChange);
        // A row flagged with a problem may lack figures, but any other row must have both K and
        // the interval filled in.
        check(row.problem || (!row.k.empty() && !row.interval.empty()),
              "a point without a problem has its figures");
    }
}
