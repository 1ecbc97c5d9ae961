/*
 * Builds the user-facing sentences for a lube point's reasons and the bearing number's notes, in
 * English or Chinese. Field names come from the caption table with the trailing colon and blanks
 * stripped. Need phrases come from a switch on FieldNeed. sentence assembles the caption, a
 * separator, the read value and the need for each ReasonKind. reasonLine takes the first reason
 * among volume, interval and feed, and otherwise falls back to the bearing number's note.
 */
#include "wording/reason_words.h"

#include "wording/caption_table.h"

#include <array>

namespace quenra {

namespace {

// English and Chinese of one text.
struct Words
{
    std::string_view english;
    std::string_view chinese;

    std::string_view in(Language language) const
    {
        return language == Language::Chinese ? chinese : english;
    }
};

// Strips one ASCII colon, then one full-width colon, then trailing blanks. "Rotation speed:" gives
// "Rotation speed", and "軸承號碼:" gives "軸承號碼". A blank standing before the colon is removed as
// well.
std::string withoutColon(std::string_view caption)
{
    std::string text(caption);
    for (std::string_view colon : {":", "："}) {
        if (text.size() >= colon.size() && text.ends_with(colon))
            text.resize(text.size() - colon.size());
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// What each field needs, after "needs" / "須為". The Chinese ones that start with a figure
// bring the blank that sets it off from the characters before.
Words needWords(FieldNeed need)
{
    // The return after the switch covers a FieldNeed value outside the listed enumerators.
    switch (need) {
    case FieldNeed::None:
        return {"", ""};
    case FieldNeed::Bore:
        return {"0.5 to less than 1000 mm", " 0.5 至未滿 1000 mm"};
    case FieldNeed::GeneralSpeed:
        return {"1 to 99 998 rpm", " 1 至 99 998 rpm"};
    case FieldNeed::MotorSpeed:
        return {"1 rpm or more", " 1 rpm 以上"};
    case FieldNeed::Hours:
        return {"more than 0 and at most 24 hrs", "大於 0 且不超過 24 hrs"};
    case FieldNeed::Length:
        return {"a number larger than 0 mm", "大於 0 mm 的數字"};
    case FieldNeed::Factor:
        return {"a number larger than 0", "大於 0 的數字"};
    case FieldNeed::Capacity:
        return {"a number larger than 0 ml", "大於 0 ml 的數字"};
    case FieldNeed::Type:
        return {"one of the bearing types", "軸承類型之一"};
    case FieldNeed::Bearing:
        return {"a number from the bearing catalogue, or the type and D, d, B",
                "軸承資料中的號碼，或軸承類型與 D、d、B"};
    case FieldNeed::MotorSize:
        return {"a size of the chosen series", "所選系列的尺寸"};
    }
    return {"", ""};
}

std::string sentence(const Reason &r, Language language)
{
    // Every sentence except NoCatalogue starts with head: the caption followed by a colon. English
    // uses an ASCII colon and a blank, Chinese a full-width colon, e.g. "Rotation speed: " or
    // "操作轉速：".
    const bool en = language == Language::English;
    const std::string field = fieldCaption(r.field, language);
    const std::string head = field + (en ? ": " : "：");
    // Only Missing, NotANumber and OutOfRange insert need. The other kinds word their requirement
    // themselves.
    const std::string need(needWords(r.need).in(language));
    switch (r.kind) {
    case ReasonKind::Missing:
        return head + (en ? "needs " + need + "." : "須為" + need + "。");
    case ReasonKind::NotANumber:
        // The text read is quoted, in curly double quotes in English and corner brackets in
        // Chinese.
        return head
            + (en ? "\u201c" + r.read + "\u201d is not a number; needs " + need + "."
                  : "「" + r.read + "」不是數字，須為" + need + "。");
    case ReasonKind::OutOfRange:
        return head
            + (en ? "read " + r.read + "; needs " + need + "."
                  : "讀作 " + r.read + "，須為" + need + "。");
    case ReasonKind::NotInCatalogue:
        return head
            + (en ? r.read + " is not in the bearing catalogue." : r.read + " 不在軸承資料中。");
    case ReasonKind::NotLargerThanBore:
        // other carries the bore d as already formatted text. It is inserted as it stands,
        // followed by the unit.
        return head
            + (en ? "read " + r.read + "; needs to be larger than d (" + r.other + " mm)."
                  : "讀作 " + r.read + "，須大於 d（" + r.other + " mm）。");
    case ReasonKind::BeyondChart:
        return head
            + (en ? r.read + " rpm is beyond the chart's limit for grease at a bore of " + r.other
                       + " mm, so the interval is 0."
                  : r.read + " rpm 超過內徑 " + r.other
                       + " mm 以油脂潤滑的圖表上限，注脂間隔為 0。");
    case ReasonKind::UnderAnHour:
        return head
            + (en ? "read " + r.read + "; the interval comes to less than 1 hour."
                  : "讀作 " + r.read + "，注脂間隔不足 1 小時。");
    case ReasonKind::TooLarge:
        return head
            + (en ? "read " + r.read + "; the result is too large to compute."
                  : "讀作 " + r.read + "，結果過大，無法計算。");
    case ReasonKind::NeedExceedsLubricator:
        // read holds the capacity and other the daily need. With read "60" and other "5", the
        // English part reads "60 ml cannot feed the 5 ml/day needed, even at half a month; choose
        // a larger lubricator."
        return head
            + (en ? r.read + " ml cannot feed the " + r.other
                       + " ml/day needed, even at half a month; choose a larger lubricator."
                  : r.read + " ml 即使設定為半個月，也無法供給每日所需的 " + r.other
                       + " ml，請選擇較大的潤滑器。");
    case ReasonKind::NoMotorRow:
        return head
            + (en ? "the motor table has no " + r.read + " bearing of size " + r.other + "."
                  : "馬達軸承表中沒有 " + r.read + " 尺寸 " + r.other + " 的軸承。");
    case ReasonKind::NoMotorSize:
        return head + (en ? "choose a size." : "請選擇尺寸。");
    case ReasonKind::NoCatalogue:
        // NoCatalogue drops head: it names no field, only the two catalogue files the results
        // need.
        return en ? "No catalogue was read: the results need Lubricator.db and Bearingspec.db."
                  : "未讀入目錄：計算需要 Lubricator.db 與 Bearingspec.db。";
    }
    // Reached only for a ReasonKind outside the listed cases; the caption alone is returned.
    return head;
}

} // namespace

std::string fieldCaption(PointField field, Language language)
{
    switch (field) {
    case PointField::BearingNumber:
        return withoutColon(caption(captions::kBearingNumber, language));
    case PointField::BearingType:
        return withoutColon(caption(captions::kBearingType, language));
    case PointField::OutsideDiameter:
        return withoutColon(caption(captions::kOutsideDiameter, language));
    case PointField::Bore:
        return withoutColon(caption(captions::kBore, language));
    case PointField::Width:
        return withoutColon(caption(captions::kWidth, language));
    case PointField::Speed:
        return withoutColon(caption(captions::kRotationSpeed, language));
    case PointField::Hours:
        return withoutColon(caption(captions::kWorkingTime, language));
    case PointField::ConditionFactor:
        return "K";
    case PointField::AdjustedFactor:
        return withoutColon(caption(captions::kAdjustedK, language));
    case PointField::Capacity:
        // Capacity has no caption-table entry, so its words are kept here. They match
        // WindowText::LubricatorCapacity's entry.
        return std::string(Words {"Lubricator capacity", "潤滑器容量"}.in(language));
    case PointField::MotorBearing:
        // MotorBearing uses entry 61, the motor panel's frame, not entry 0, although both read
        // "Bearing specification".
        return withoutColon(caption(captions::kBearingSpecification, language));
    case PointField::Volume:
        return withoutColon(caption(captions::kReplenishingVolume, language));
    }
    return {};
}

std::string reasonSentence(const Reason &reason, Language language)
{
    return sentence(reason, language);
}

std::string foundAsNote(const std::string &catalogueNumber, Language language)
{
    return language == Language::Chinese ? "以 " + catalogueNumber + " 查得"
                                         : "Found as " + catalogueNumber;
}

std::string sealedNote(Language language)
{
    return std::string(Words {"Sealed and shielded bearings are normally greased for life and "
                              "relubricated only when they are open.",
                              "密封或防塵蓋軸承通常為終身潤滑，僅開放式軸承才需補充油脂。"}
                           .in(language));
}

std::string notInCatalogueNote(Language language)
{
    return std::string(Words {"Not in the bearing catalogue", "軸承資料中沒有此號碼"}.in(language));
}

std::string bearingNumberNote(NumberStatus status, const std::string &foundAs, bool sealed,
                              Language language)
{
    switch (status) {
    case NumberStatus::FoundAs: {
        std::string text = foundAsNote(foundAs, language);
        // Chinese joins the two sentences with a full stop alone, English with a stop and a blank:
        // "Found as 6204. Sealed and shielded ...".
        if (sealed)
            text += (language == Language::Chinese ? "。" : ". ") + sealedNote(language);
        return text;
    }
    case NumberStatus::NotFound:
        return notInCatalogueNote(language);
    // Unfilled, Exact and any value outside the enumerators give an empty note.
    case NumberStatus::Unfilled:
    case NumberStatus::Exact:
        break;
    }
    return {};
}

std::string reasonLine(const std::optional<Reason> &volume, const std::optional<Reason> &interval,
                       const std::optional<Reason> &feed, bool motorPanel, NumberStatus status,
                       const std::string &foundAs, bool sealed, Language language)
{
    // The order matters. Volume comes before interval, and interval before feed, so a panel
    // failing in several results shows only the first.
    for (const std::optional<Reason> *reason : {&volume, &interval, &feed}) {
        if (*reason)
            return reasonSentence(**reason, language);
    }
    // Only the General Bearing panel with a number found under another catalogue number reaches
    // the note. NotFound gives no line here, even though bearingNumberNote would word it.
    if (motorPanel || status != NumberStatus::FoundAs)
        return {};
    // The note on a sealed bearing ends its own sentence.
    const std::string note = bearingNumberNote(status, foundAs, sealed, language);
    // Otherwise the stop is added here: "Found as 6204" becomes "Found as 6204." and "以 6204 查得"
    // becomes "以 6204 查得。".
    if (sealed)
        return note;
    return note + (language == Language::Chinese ? "。" : ".");
}

} // namespace quenra
