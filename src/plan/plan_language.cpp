/*
 * Gives the plan's fixed words in English or Chinese: the two output headers, the status text of
 * each problem kind, and the point counts told to the terminal. describeProblem puts the input
 * line in front of a reason chosen by the problem's kind. The offending cell text is quoted with
 * straight quotes in English and with corner brackets in Chinese. A calculation problem takes the
 * window's own sentence, cut to a clause so the status can go on after it.
 */
#include "plan/plan_language.h"

#include "wording/reason_words.h"

namespace quenra::plan {

namespace {

// Both headers hold the same 20 columns in the same order, so an index names the same cell in
// either language.
constexpr std::array<std::string_view, kOutputColumnCount> kEnglishHeader = {
    "point",
    "mode",
    "bearing",
    "type",
    "D",
    "d",
    "B",
    "duct",
    "K",
    "volume_ml",
    "interval_h",
    "lubricator",
    "capacity_ml",
    "setting_M",
    "ml_per_day",
    "ml_per_month",
    "need_ml_per_day",
    "supply_pct",
    "next_change",
    "status",
};

constexpr std::array<std::string_view, kOutputColumnCount> kChineseHeader = {
    "測點",     "模式",    "軸承",        "型式",       "D",        "d",       "B",
    "注油方式", "K",       "補充量_ml",   "補充間隔_h", "注油器",   "容量_ml", "設定_M",
    "每日_ml",  "每月_ml", "每日需求_ml", "供給差_%",   "下次更換", "狀態",
};

std::string quoted(const std::string &text, Language language)
{
    return language == Language::English ? "\"" + text + "\"" : "「" + text + "」";
}

// The window's sentence as a clause of the status, which goes on after it with "; ".
std::string clause(std::string sentence)
{
    // Both stops are tried, so a sentence in either language loses its final full stop; a sentence
    // ending in neither comes back whole.
    for (std::string_view stop : {".", "。"}) {
        if (sentence.ends_with(stop))
            sentence.resize(sentence.size() - stop.size());
    }
    return sentence;
}

std::string englishReason(const PointProblem &p)
{
    // The cell text is quoted once, up front. Kinds that do not name the cell ignore it, and
    // NoSizeRange shows p.text unquoted.
    const std::string text = quoted(p.text, Language::English);
    switch (p.kind) {
    case Problem::NoPointTag:
        return "the point has no tag";
    case Problem::UnknownMode:
        return "mode must be general or motor, not " + text;
    case Problem::NotANumber:
        return "not a number in column " + p.column + ": " + text;
    case Problem::NotInRange:
        // Take low 1, high 5, text 7 and column type: this gives "column type must be a whole
        // number from 1 to 5, not "7"".
        return "column " + p.column + " must be a whole number from " + std::to_string(p.low)
            + " to " + std::to_string(p.high) + ", not " + text;
    case Problem::UnknownDuct:
        return "duct must be side or groove, not " + text;
    case Problem::UnknownSeries:
        return "unknown motor series " + text
            + " (62XX, 63XX, 72XX, 73XX, NU2XX, NU3XX, 222XX, 232XX)";
    case Problem::NoMotorBearing:
        return "no motor bearing: give series and size, or bearing";
    case Problem::UnreadableDesignation:
        return "no motor series and size can be read from bearing " + text;
    case Problem::NoSizeRange:
        return "no motor size range holds size " + p.text;
    case Problem::NotADate:
        return "not a date in column " + p.column + ": " + text
            + " (write 2025-03-31, 2025/3/31 or 31.03.2025)";
    case Problem::MissingValue:
        return "no " + p.column + ": neither the row nor the catalogue gives it";
    case Problem::UnknownLubricator:
        return "unknown lubricator " + text + ": not in Lubricator.db";
    case Problem::NoLubricatorOrCapacity:
        return "no lubricator or capacity";
    case Problem::Calculation:
        // A calculation problem without a reason gives empty text, so the status holds only the
        // line prefix.
        return p.reason ? clause(reasonSentence(*p.reason, Language::English)) : std::string();
    }
    // This is reached only for a kind the switch does not list, and gives empty text.
    return {};
}

std::string chineseReason(const PointProblem &p)
{
    const std::string text = quoted(p.text, Language::Chinese);
    switch (p.kind) {
    case Problem::NoPointTag:
        return "測點未填名稱";
    case Problem::UnknownMode:
        return "模式須為 general 或 motor，而非" + text;
    case Problem::NotANumber:
        return p.column + " 欄不是數字：" + text;
    case Problem::NotInRange:
        return p.column + " 欄須為 " + std::to_string(p.low) + " 至 " + std::to_string(p.high)
            + " 的整數，而非" + text;
    case Problem::UnknownDuct:
        return "注油方式（duct）須為 side 或 groove，而非" + text;
    case Problem::UnknownSeries:
        return "未知的馬達軸承系列" + text
            + "（62XX、63XX、72XX、73XX、NU2XX、NU3XX、222XX、232XX）";
    case Problem::NoMotorBearing:
        return "未指定馬達軸承：請填 series 與 size，或 bearing";
    case Problem::UnreadableDesignation:
        return "無法從軸承" + text + "讀出馬達系列與尺寸";
    case Problem::NoSizeRange:
        return "尺寸 " + p.text + " 不在任何馬達尺寸範圍內";
    case Problem::NotADate:
        return p.column + " 欄不是日期：" + text + "（請寫成 2025-03-31、2025/3/31 或 31.03.2025）";
    case Problem::MissingValue:
        return "缺少 " + p.column + "：本列與軸承目錄皆未提供";
    case Problem::UnknownLubricator:
        return "未知的注油器" + text + "：Lubricator.db 中沒有";
    case Problem::NoLubricatorOrCapacity:
        return "未指定注油器或容量";
    case Problem::Calculation:
        return p.reason ? clause(reasonSentence(*p.reason, Language::Chinese)) : std::string();
    }
    return {};
}

} // namespace

const std::array<std::string_view, kOutputColumnCount> &outputHeader(Language language)
{
    // Any language other than English gets the Chinese header.
    return language == Language::English ? kEnglishHeader : kChineseHeader;
}

std::string describeProblem(const PointProblem &problem, long line, Language language)
{
    if (language == Language::English)
        return "line " + std::to_string(line) + ": " + englishReason(problem);
    return "第 " + std::to_string(line) + " 行：" + chineseReason(problem);
}

std::string_view statusOk(Language language)
{
    // The test here is for Chinese, so any other language gets kStatusOk.
    return language == Language::Chinese ? std::string_view("正常") : kStatusOk;
}

std::string problemSummary(long points, long withProblems, Language language, long withWarnings)
{
    // The count comes from pointCountText, so this summary and its other callers word the count
    // alike.
    const std::string counted = pointCountText(points, withProblems, language, withWarnings);
    if (language == Language::Chinese)
        return counted + "；原因請見狀態欄";
    return counted + "; the status column says why";
}

std::string pointCountText(long points, long withProblems, Language language, long withWarnings)
{
    if (language == Language::Chinese)
        return "共 " + std::to_string(points) + " 個測點，" + std::to_string(withProblems)
            + " 個有錯誤"
            + (withWarnings > 0 ? "，" + std::to_string(withWarnings) + " 個有警告" : "");
    // English picks singular or plural: "1 point, 0 with errors" but "12 points, 1 with an error,
    // 3 with warnings". The Chinese text has no plural forms.
    return std::to_string(points) + (points == 1 ? " point, " : " points, ")
        + std::to_string(withProblems) + " with " + (withProblems == 1 ? "an error" : "errors")
        + (withWarnings > 0 ? ", " + std::to_string(withWarnings) + " with "
                   + (withWarnings == 1 ? "a warning" : "warnings")
                            : "");
}

} // namespace quenra::plan
