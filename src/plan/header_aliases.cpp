/*
 * Matches a header cell to a column by reducing the cell and every alias in kTable to a key with
 * headerKey. The cell's key is then looked up in a map built once from the table. Cells and
 * aliases give equal keys only because both pass through headerKey, so changing that function
 * changes which headers match. The same table, unreduced, gives the --help listing, which wraps
 * the aliases by terminal width.
 */
#include "plan/header_aliases.h"

#include "plan/utf8_text.h"

#include <algorithm>
#include <unordered_map>

namespace quenra::plan {

namespace {

// The window's captions, the words of plant lists and the headers quenra-plan writes
// (capacity_ml, 容量_ml, 注油方式, ...) in both languages.
const std::vector<HeaderAliases> kTable = {
    {Column::Point,
     {"point", "tag", "point tag", "tag no.", "lube point", "lubrication point", "測點", "測點名稱",
      "潤滑點", "點位"}},
    {Column::Mode, {"mode", "模式"}},
    {Column::Bearing,
     {"bearing", "bearing no.", "bearing number", "bearing designation", "軸承", "軸承號碼",
      "軸承型號", "軸承編號"}},
    {Column::Type, {"type", "bearing type", "型式", "軸承類型", "軸承型式"}},
    {Column::OutsideDiameter,
     {"D", "outside diameter", "outer diameter", "OD", "外徑", "軸承外徑"}},
    {Column::Bore, {"d", "bore", "bore diameter", "inner diameter", "內徑", "軸承內徑"}},
    {Column::Width, {"B", "width", "bearing width", "寬度", "軸承寬度"}},
    {Column::Duct, {"duct", "lubrication duct", "注油方式", "注脂方式"}},
    {Column::Series, {"series", "motor series", "系列"}},
    {Column::Size, {"size", "size code", "尺寸"}},
    {Column::Speed, {"speed", "rpm", "speed rpm", "rotation speed", "轉速", "操作轉速"}},
    {Column::Hours,
     {"hours", "hours/day", "hours per day", "h/day", "working time", "working hours",
      "operating hours", "每日運轉時數", "運轉時數", "每日工作小時", "工作時數"}},
    {Column::Temperature, {"temperature", "temp", "溫度", "操作溫度"}},
    {Column::Contamination, {"contamination", "dust", "污染", "汙染", "粉塵汙染"}},
    {Column::Moisture, {"moisture", "humidity", "濕度", "水氣濕度"}},
    {Column::Vibration, {"vibration", "振動", "震動", "震動狀況"}},
    {Column::Shaft, {"shaft", "shaft orientation", "轉軸方向", "軸向"}},
    {Column::K, {"k", "adjusted K", "K值", "調整K值"}},
    {Column::Lubricator, {"lubricator", "lubricator model", "注油器", "潤滑器", "潤滑器型號"}},
    {Column::Capacity, {"capacity", "capacity_ml", "capacity ml", "容量", "容量_ml"}},
    {Column::Area, {"area", "route", "區域", "路線"}},
    {Column::Fitted, {"fitted", "fitted on", "date fitted", "installed", "安裝日期"}},
};

bool isOpening(char32_t c)
{
    return c == U'(' || c == U'[' || c == U'{' || c == U'【' || c == U'〔';
}

bool isClosing(char32_t c)
{
    return c == U')' || c == U']' || c == U'}' || c == U'】' || c == U'〕';
}

// Full-width forms of ASCII (U+FF01 to U+FF5E) and the ideographic space as ASCII.
char32_t halfWidth(char32_t c)
{
    // 0xFF01 maps to '!' and the rest keep their order, so full-width U+FF24 becomes 'D'. This
    // runs before the bracket and ignore checks, so full-width brackets count as brackets.
    if (c >= 0xFF01 && c <= 0xFF5E)
        return c - 0xFF01 + U'!';
    return c == 0x3000 ? U' ' : c;
}

// Blanks and punctuation that do not tell one header from another.
bool isIgnored(char32_t c)
{
    // Every ASCII character but a letter or digit is dropped, so "Hours/day" reduces to "hoursday"
    // and "hours per day" to "hoursperday".
    if (c < 0x80)
        return !((c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'));
    return c == 0xA0 || c == 0xB7 || (c >= 0x2000 && c <= 0x206F) // spaces, dashes, quotes
        || (c >= 0x3000 && c <= 0x303F) // CJK punctuation: 、。「」
        || c == 0x30FB || c == 0xFEFF;
}

const std::unordered_map<std::string, Column> &keyTable()
{
    // The map is built on first use. emplace keeps the first column when two aliases reduce to the
    // same key, so the order of kTable decides.
    static const std::unordered_map<std::string, Column> table = [] {
        std::unordered_map<std::string, Column> keys;
        for (const HeaderAliases &entry : kTable)
            for (const std::string_view name : entry.names)
                keys.emplace(headerKey(name), entry.column);
        return keys;
    }();
    return table;
}

} // namespace

const std::vector<HeaderAliases> &headerAliasTable()
{
    return kTable;
}

std::string headerKey(std::string_view header)
{
    std::u32string key;
    // Text between brackets is dropped at any depth. An unmatched closing bracket leaves the depth
    // at zero rather than negative, so the text after it is still kept.
    int depth = 0;
    for (char32_t c : codePoints(header)) {
        c = halfWidth(c);
        if (isOpening(c)) {
            ++depth;
            continue;
        }
        if (isClosing(c)) {
            depth = std::max(0, depth - 1);
            continue;
        }
        if (depth > 0 || isIgnored(c))
            continue;
        key.push_back(c);
    }
    // Only a key that is exactly one D keeps its case: "D (mm)" reduces to "D" and finds the
    // outside diameter, while "OD" is lower-cased to "od".
    if (key == U"D" || key == U"d")
        return utf8(key);
    for (char32_t &c : key)
        if (c >= U'A' && c <= U'Z')
            c = c - U'A' + U'a';
    return utf8(key);
}

std::optional<Column> columnForHeader(std::string_view header)
{
    const std::string key = headerKey(header);
    // A header that is all blanks, punctuation or bracketed text reduces to nothing and names no
    // column.
    if (key.empty())
        return std::nullopt;
    const auto &keys = keyTable();
    const auto found = keys.find(key);
    if (found == keys.end())
        return std::nullopt;
    return found->second;
}

std::string headerAliasHelp()
{
    // Lines wrap before 80 columns of a terminal, where a Chinese character takes two.
    constexpr std::size_t kIndent = 17;
    constexpr std::size_t kWidth = 79;
    // Counts each code point from U+1100 up, the Chinese names included, as two terminal columns
    // and each one below as one.
    const auto columns = [](std::string_view text) {
        std::size_t width = 0;
        for (const char32_t c : codePoints(text))
            width += c >= 0x1100 ? 2 : 1;
        return width;
    };
    std::string text;
    for (const HeaderAliases &entry : kTable) {
        std::string line = "  " + std::string(entry.names.front());
        // The column's own name is padded so the aliases start at column 17. A name that is longer
        // keeps at least one blank after it.
        line.resize(std::max(line.size() + 1, kIndent), ' ');
        std::size_t width = columns(line);
        // The first alias always follows the name on its line. Each later alias is set off by a
        // blank, or starts a new line indented to 17 when it would pass column 79. Every alias but
        // the last carries a comma.
        for (std::size_t i = 1; i < entry.names.size(); ++i) {
            const std::string name =
                std::string(entry.names[i]) + (i + 1 < entry.names.size() ? "," : "");
            if (i > 1 && width + 1 + columns(name) > kWidth) {
                text += line + "\n";
                line = std::string(kIndent, ' ');
                width = kIndent;
            } else if (i > 1) {
                line += ' ';
                ++width;
            }
            line += name;
            width += columns(name);
        }
        text += line + "\n";
    }
    return text;
}

} // namespace quenra::plan
