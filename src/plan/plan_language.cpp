#include "plan/plan_language.h"

namespace quenra::plan {

namespace {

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

const PrintedCaptions kEnglishCaptions = {
    "Lubrication plan",
    "Plant file",
    "Catalogue folder",
    "Printed",
    ": ",
    {"Point", "Bearing", "Lubricator", "Setting (M)", "ml/day", "Next change", "Status"},
};

const PrintedCaptions kChineseCaptions = {
    "潤滑計畫", "測點清單", "目錄資料夾",
    "列印日期", "：",       {"測點", "軸承", "注油器", "設定 (M)", "每日 ml", "下次更換", "狀態"},
};

std::string quoted(const std::string &text, Language language)
{
    return language == Language::English ? "\"" + text + "\"" : "「" + text + "」";
}

std::string englishReason(const PointProblem &p)
{
    const std::string text = quoted(p.text, Language::English);
    switch (p.kind) {
    case Problem::NoPointTag:
        return "the point has no tag";
    case Problem::UnknownMode:
        return "mode must be general or motor, not " + text;
    case Problem::NotANumber:
        return "not a number in column " + p.column + ": " + text;
    case Problem::NotInRange:
        return "column " + p.column + " must be a whole number from " + std::to_string(p.low)
            + " to " + std::to_string(p.high) + ", not " + text;
    case Problem::MustBePositive:
        return "column " + p.column + " must be above 0, not " + text;
    case Problem::MustNotBeNegative:
        return "column " + p.column + " must not be negative, not " + text;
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
    case Problem::UnknownBearing:
        return "unknown bearing " + text
            + ": not in Bearingspec.db, and the row does not give"
              " type, D, d and B";
    case Problem::MissingValue:
        return "no " + p.column + ": neither the row nor the catalogue gives it";
    case Problem::NoMotorRow:
        return "the motor table has no row for " + p.text;
    case Problem::UnknownLubricator:
        return "unknown lubricator " + text + ": not in Lubricator.db";
    case Problem::NoLubricatorOrCapacity:
        return "no lubricator or capacity";
    case Problem::NoSpeed:
        return "no speed: the interval needs the rpm";
    case Problem::OutsideIntervalTable:
        return "outside the interval table (bore 0.5 to below 1000 mm, speed 1 to below "
               "99999 rpm)";
    case Problem::ZeroInterval:
        return "the interval is 0 h: the speed is too high for this bearing, or K is 0";
    case Problem::IntervalNotComputed:
        return "the interval cannot be computed from these hours and K";
    case Problem::VolumeNotANumber:
        return "the volume cannot be computed: D or B is not a number";
    case Problem::NeedExceedsLubricator:
        return "the need exceeds the lubricator even at half a month";
    }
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
    case Problem::MustBePositive:
        return p.column + " 欄須大於 0，而非" + text;
    case Problem::MustNotBeNegative:
        return p.column + " 欄不可為負數，而非" + text;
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
    case Problem::UnknownBearing:
        return "未知的軸承" + text + "：Bearingspec.db 中沒有，本列也未提供型式、D、d 與 B";
    case Problem::MissingValue:
        return "缺少 " + p.column + "：本列與軸承目錄皆未提供";
    case Problem::NoMotorRow:
        return "馬達軸承表中沒有 " + p.text;
    case Problem::UnknownLubricator:
        return "未知的注油器" + text + "：Lubricator.db 中沒有";
    case Problem::NoLubricatorOrCapacity:
        return "未指定注油器或容量";
    case Problem::NoSpeed:
        return "未填轉速，無法計算補充間隔";
    case Problem::OutsideIntervalTable:
        return "超出補充間隔表的範圍（內徑 0.5 至未滿 1000 mm，轉速 1 至未滿 99999 rpm）";
    case Problem::ZeroInterval:
        return "補充間隔為 0 小時：此軸承的轉速過高，或 K 為 0";
    case Problem::IntervalNotComputed:
        return "無法以此工作時數與 K 計算補充間隔";
    case Problem::VolumeNotANumber:
        return "無法計算補充量：D 或 B 不是數字";
    case Problem::NeedExceedsLubricator:
        return "即使設定為半個月，注油器的供給仍不足";
    }
    return {};
}

} // namespace

const std::array<std::string_view, kOutputColumnCount> &outputHeader(Language language)
{
    return language == Language::English ? kEnglishHeader : kChineseHeader;
}

std::string describeProblem(const PointProblem &problem, long line, Language language)
{
    if (language == Language::English)
        return "line " + std::to_string(line) + ": " + englishReason(problem);
    return "第 " + std::to_string(line) + " 行：" + chineseReason(problem);
}

const PrintedCaptions &printedCaptions(Language language)
{
    return language == Language::English ? kEnglishCaptions : kChineseCaptions;
}

std::string_view statusOk(Language language)
{
    return language == Language::Chinese ? std::string_view("正常") : kStatusOk;
}

std::string problemSummary(long points, long withProblems, Language language)
{
    if (language == Language::Chinese)
        return pointCountText(points, withProblems, language) + "；原因請見狀態欄";
    return pointCountText(points, withProblems, language) + "; the status column says why";
}

std::string pointCountText(long points, long withProblems, Language language)
{
    if (language == Language::Chinese)
        return "共 " + std::to_string(points) + " 個測點，" + std::to_string(withProblems)
            + " 個有錯誤";
    return std::to_string(points) + (points == 1 ? " point, " : " points, ")
        + std::to_string(withProblems) + " with " + (withProblems == 1 ? "an error" : "errors");
}

} // namespace quenra::plan
