/*
 * Holds the fixed wording of the printed plan, one table per language, and builds the two
 * order-list sentences that carry values: the period covered and the counting note. printedWords
 * returns a reference to a table that lasts for the whole program, so callers may keep its views.
 */
#include "plan/printed_words.h"

#include "plan/plan_dates.h"

namespace quenra::plan {

namespace {

// The words fill PrintedWords by position, so their order must follow the struct's fields,
// including the twelve plan columns and the four order columns.
const PrintedWords kEnglish = {
    "Lubrication plan",
    "Plant file",
    "Catalogue folder",
    "Printed",
    ": ",
    {"Point", "Bearing", "Lubricator", "Setting (M)", "ml/day", "Need ml/day", "Supply %",
     "Next change", "Status", "Done", "Date", "Initials"},
    "Area",
    "No area",
    "(continued)",
    "Order list",
    {"Lubricator", "Capacity (ml)", "Points", "Cartridges"},
    "Total",
};

const PrintedWords kChinese = {
    "潤滑計畫",
    "測點清單",
    "目錄資料夾",
    "列印日期",
    "：",
    {"測點", "軸承", "注油器", "設定 (M)", "每日 ml", "每日需求 ml", "供給 %", "下次更換", "狀態",
     "完成", "日期", "簽名"},
    "區域",
    "未分區",
    "（續）",
    "訂購清單",
    {"注油器", "容量 (ml)", "測點數", "替換罐數"},
    "合計",
};

} // namespace

const PrintedWords &printedWords(Language language)
{
    // Any language other than English gets the Chinese table.
    return language == Language::English ? kEnglish : kChinese;
}

std::string orderPeriodText(std::chrono::year_month_day from, std::chrono::year_month_day to,
                            Language language)
{
    if (language == Language::Chinese)
        return "各測點自 " + isoDate(from) + " 至 " + isoDate(to) + " 需要的替換罐";
    return "Cartridges the points use up from " + isoDate(from) + " to " + isoDate(to);
}

std::string orderNoteText(long uncounted, Language language)
{
    const std::string count = std::to_string(uncounted);
    if (language == Language::Chinese) {
        std::string note = "每個測點自其安裝日期（無則自起始日）起，每隔一個設定週期更換一次；"
                           "已到期的更換計於起始日。";
        // The sentence on uncounted points is added only when there are some; with 0 the note is
        // the counting rule alone.
        if (uncounted > 0)
            note += "未計入：" + count + " 個沒有可用設定的測點。";
        return note;
    }
    std::string note = "Each point is changed a setting after its fitted date (else the start "
                       "day), and every setting after that; a change already due counts on the "
                       "first day.";
    if (uncounted > 0)
        note += " Not counted: " + count + (uncounted == 1 ? " point" : " points")
            + " without a usable setting.";
    return note;
}

} // namespace quenra::plan
