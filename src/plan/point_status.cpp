/*
 * Gives a plan row its state and its status text. pointState puts a problem before over-supply and
 * over-supply before ok. statusText starts with the problem's description, the over-supply factor
 * or the ok word, then adds, each after the part separator, every found-as name with its sealed
 * note, the suggestions and the ignored columns. The words come from one of two StatusWords
 * tables, chosen by language.
 */
#include "plan/point_status.h"

#include "calculation/number_rules.h"
#include "wording/reason_words.h"

namespace quenra::plan {

namespace {

struct StatusWords
{
    std::string_view overSupply;
    std::string_view lubricatorFound; // then the typed name, foundAs, the catalogue's
    std::string_view bearingFound;
    std::string_view foundAs;
    std::string_view nearest;
    std::string_view ignored;
    std::string_view listSeparator;
    std::string_view partSeparator;
    std::string_view open, close; // quotes
};

// The words are given by position, in StatusWords' field order, so reordering a field shifts every
// word after it.
const StatusWords kEnglish = {
    "over-supply ×",     "lubricator ", "bearing ", " found as ", "nearest in the catalogue: ",
    "columns ignored: ", ", ",          "; ",       "\"",         "\"",
};

const StatusWords kChinese = {
    "供給過量 ×",     "注油器", "軸承", "視為目錄中的", "目錄中最接近的名稱：",
    "未採用的欄位：", "、",     "；",   "「",           "」",
};

// The separator goes between items, none before the first.
std::string joined(const std::vector<std::string> &items, std::string_view separator)
{
    std::string text;
    for (const std::string &item : items)
        text += (text.empty() ? "" : std::string(separator)) + item;
    return text;
}

} // namespace

PointState pointState(const PlanRow &row)
{
    if (row.problem)
        return PointState::Error;
    return row.notes.overSupply ? PointState::Warning : PointState::Ok;
}

std::string statusText(const PlanRow &row, Language language)
{
    // Any language other than English gets the Chinese words.
    const StatusWords &w = language == Language::English ? kEnglish : kChinese;
    const PointNotes &notes = row.notes;
    std::string text;
    if (row.problem)
        text = describeProblem(*row.problem, row.line, language);
    else if (notes.overSupply)
        text = std::string(w.overSupply) + fixedForm(*notes.overSupply, 1);
    else
        text = std::string(statusOk(language));
    const auto add = [&](const std::string &part) { text += std::string(w.partSeparator) + part; };
    // With the English words, a lubricator typed abc and found as ABC adds: lubricator "abc" found
    // as "ABC".
    for (const FoundAs &found : notes.foundAs) {
        add(std::string(found.what == FoundAs::Lubricator ? w.lubricatorFound : w.bearingFound)
            + std::string(w.open) + found.typed + std::string(w.close) + std::string(w.foundAs)
            + std::string(w.open) + found.found + std::string(w.close));
        if (found.sealed)
            add(sealedNote(language));
    }
    if (!notes.suggestions.empty())
        add(std::string(w.nearest) + joined(notes.suggestions, w.listSeparator));
    if (!notes.ignoredColumns.empty())
        add(std::string(w.ignored) + joined(notes.ignoredColumns, w.listSeparator));
    return text;
}

} // namespace quenra::plan
