#pragma once

// The plan's words in its two output languages: the column headers, the reasons of the status
// column and the captions of the printed plan. Cell values that are keywords of the input
// (general, motor, side, groove, Other) stay as they are in both, so an output can be read
// back by a spreadsheet filter in either language.

#include "plan/point_problem.h"

#include <array>
#include <string>
#include <string_view>

namespace quenra::plan {

enum class Language { English, Chinese };

// The header of the output CSV, in column order.
inline constexpr std::size_t kOutputColumnCount = 20;
const std::array<std::string_view, kOutputColumnCount> &outputHeader(Language language);

// The status of a point with that problem, naming the input line it came from.
std::string describeProblem(const PointProblem &problem, long line, Language language);

inline constexpr std::string_view kStatusOk = "ok";
// The status of a point computed without a problem: "ok", "正常".
std::string_view statusOk(Language language);

// Captions of the printed plan.
struct PrintedCaptions
{
    std::string_view title;
    std::string_view plantFile;
    std::string_view catalogueFolder;
    std::string_view printed;
    std::string_view labelEnd; // between a label and its value
    std::array<std::string_view, 7> columns; // point, bearing, lubricator, setting, ml/day,
                                             // next change, status
};
const PrintedCaptions &printedCaptions(Language language);

// "12 points, 1 with an error" in the language.
std::string pointCountText(long points, long withProblems, Language language);

// What the terminal is told when some points have problems: the count and where to look.
std::string problemSummary(long points, long withProblems, Language language);

} // namespace quenra::plan
