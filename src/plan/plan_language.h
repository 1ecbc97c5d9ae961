#pragma once

// The plan's words in its two output languages: the column headers and the reasons of the
// status column. Cell values that are keywords of the input
// (general, motor, side, groove, Other) stay as they are in both, so an output can be read
// back by a spreadsheet filter in either language.

#include "plan/point_problem.h"
#include "wording/language.h"

#include <array>
#include <string>
#include <string_view>

namespace quenra::plan {

using quenra::Language;

// The header of the output CSV, in column order.
inline constexpr std::size_t kOutputColumnCount = 20;
const std::array<std::string_view, kOutputColumnCount> &outputHeader(Language language);

// The status of a point with that problem, naming the input line it came from.
std::string describeProblem(const PointProblem &problem, long line, Language language);

inline constexpr std::string_view kStatusOk = "ok";
// The status of a point computed without a problem: "ok", "正常".
std::string_view statusOk(Language language);

// "12 points, 1 with an error, 3 with warnings" in the language; the warnings only when there
// are any.
std::string pointCountText(long points, long withProblems, Language language,
                           long withWarnings = 0);

// What the terminal is told when some points have problems or warnings: the count and where to
// look.
std::string problemSummary(long points, long withProblems, Language language,
                           long withWarnings = 0);

} // namespace quenra::plan
