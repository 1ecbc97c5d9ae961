/*
 * Turns the element events of a worksheet part into records. start, end and text track which row,
 * cell, value or inline text the parser is in, and only text inside a cell's value or inline text
 * element is gathered. startRow and startCell fix each row's number and each cell's column.
 * endCell converts the gathered value into shown text through cellText and places it in the row by
 * column. The first failure is kept and makes every later event do nothing, and the stream then
 * stops the document. A row is kept only when one of its fields has a character that is not
 * whitespace.
 */
#include "plan/xlsx_sheet.h"

#include "plan/xlsx_parts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quenra::plan {

namespace {

// The four whitespace characters of XML.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Only the v element's text is trimmed, for indices, booleans and numbers; str and inline text
// keep their spaces.
std::string_view trimmedValue(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool hasSomething(const std::vector<std::string> &fields)
{
    // A row whose fields hold only spaces or line breaks counts as empty and is dropped.
    return std::any_of(fields.begin(), fields.end(), [](const std::string &field) {
        return std::any_of(field.begin(), field.end(), [](char c) { return !isBlank(c); });
    });
}

// A date cell of the strict format, 2025-03-31T00:00:00: the date alone when it has no time.
std::string isoDateCell(std::string_view text)
{
    // "2025-03-31T00:00:00.000" becomes "2025-03-31", while "2025-03-31T08:30:00" is kept whole.
    for (std::string_view midnight : {"T00:00:00Z", "T00:00:00.000", "T00:00:00"}) {
        if (text.ends_with(midnight))
            return std::string(text.substr(0, text.size() - midnight.size()));
    }
    return std::string(text);
}

} // namespace

// Letters count in bijective base 26, upper or lower case: for "AB12", A gives 1 and B gives
// 1*26+2 = 28, and the digits end the loop, so the result is 27. "XFD" is 16384, the last column,
// and gives 16383; "XFE" is 16385 and gives -1, as do four letters or a leading digit.
long referenceColumn(std::string_view reference)
{
    long column = 0;
    std::size_t letters = 0;
    for (char c : reference) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z')
            break;
        if (++letters > 3)
            return -1;
        column = column * 26 + (c - 'A' + 1);
    }
    if (letters == 0 || column > kWorksheetColumns)
        return -1;
    return column - 1;
}

SheetHandler::SheetHandler(const std::vector<std::string> &sharedStrings,
                           const std::vector<NumberKind> &styleKinds, bool date1904,
                           std::size_t fieldLimit)
    : m_sharedStrings(sharedStrings),
      m_styleKinds(styleKinds),
      m_date1904(date1904),
      m_fieldLimit(fieldLimit)
{
}

void SheetHandler::fail(std::string reason, bool tooLarge)
{
    // The first failure wins, and a later one changes neither the reason nor the size flag.
    if (!m_failure.empty())
        return;
    m_failure = std::move(reason);
    m_tooLarge = tooLarge;
}

// Once failed, nothing more is taken: the reader stops the document, yet an element already
// read may still end.
void SheetHandler::start(std::string_view name, const XmlAttributes &attributes)
{
    if (!m_failure.empty())
        return;
    // A row may start anywhere and a cell only inside a row; v, is, rPh and t count only inside a
    // cell, and every other element is ignored.
    if (name == "row") {
        startRow(attributes);
    } else if (name == "c" && m_inRow) {
        startCell(attributes);
    } else if (!m_inCell) {
        return;
    } else if (name == "v") {
        m_inValue = true;
    } else if (name == "is") {
        m_inInline = true;
    } else if (name == "rPh") {
        ++m_phoneticDepth;
    } else if (name == "t" && m_inInline && m_phoneticDepth == 0) {
        m_inInlineText = true;
    }
}

void SheetHandler::end(std::string_view name)
{
    if (!m_failure.empty())
        return;
    // The row is reset whether or not it was kept, so a dropped row leaves nothing behind.
    if (name == "row" && m_inRow) {
        m_inRow = false;
        if (hasSomething(m_row.fields))
            m_rows.push_back(std::move(m_row));
        m_row = CsvRecord();
    } else if (name == "c" && m_inCell) {
        endCell();
    } else if (name == "v") {
        m_inValue = false;
    } else if (name == "is") {
        m_inInline = false;
    } else if (name == "rPh") {
        // The depth never goes below zero, even for an rPh end without its start.
        m_phoneticDepth = m_phoneticDepth > 0 ? m_phoneticDepth - 1 : 0;
    } else if (name == "t") {
        m_inInlineText = false;
    }
}

void SheetHandler::text(std::string_view piece)
{
    if (!m_failure.empty())
        return;
    // When both flags are set, the value element takes the text.
    if (m_inValue)
        m_value.append(piece);
    else if (m_inInlineText)
        m_inline.append(piece);
    // A cell is never longer than the shared strings may be in all.
    if (m_value.size() + m_inline.size() > (std::size_t(1) << 26))
        fail("a cell of more than 64 MB", true);
}

void SheetHandler::startRow(const XmlAttributes &attributes)
{
    // A row without r is numbered one past the last, so after row 5 an unnumbered row is row 6.
    long row = m_lastRow + 1;
    if (const auto number = attributes.value("r")) {
        row = decimalNumber(*number, kWorksheetRows);
        // Any result below 1 is reported as out of range.
        if (row < 1)
            return fail("row number \"" + std::string(*number) + "\" out of range");
    }
    // Row numbers must strictly ascend, so a repeated or backward row fails instead of merging or
    // reordering rows.
    if (row <= m_lastRow)
        return fail("row " + std::to_string(row) + " after row " + std::to_string(m_lastRow));
    // Reached when an unnumbered row follows row 1048576.
    if (row > kWorksheetRows)
        return fail("more rows than a worksheet holds");
    m_lastRow = row;
    m_inRow = true;
    m_row = CsvRecord();
    m_row.line = row;
    // Unreferenced cells count from column 0 again in each row.
    m_nextColumn = 0;
}

void SheetHandler::startCell(const XmlAttributes &attributes)
{
    // An unreferenced cell follows the previous one: after "C3", it goes to column 3, which is D.
    m_column = m_nextColumn;
    if (const auto reference = attributes.value("r")) {
        m_column = referenceColumn(*reference);
        if (m_column < 0)
            return fail("cell reference \"" + std::string(*reference) + "\" out of range");
    }
    // Catches unreferenced cells past the last column; referenceColumn already bounds the
    // referenced ones.
    if (m_column >= kWorksheetColumns)
        return fail("more columns than a worksheet holds");
    m_inCell = true;
    // With no t attribute the type is empty, and cellText reads the value as a number.
    m_type = std::string(attributes.value("t").value_or(""));
    m_style = -1;
    if (const auto style = attributes.value("s"))
        m_style = decimalNumber(*style, 1 << 20);
    m_value.clear();
    m_inline.clear();
}

void SheetHandler::endCell()
{
    m_inCell = false;
    // The inner state is reset here as well, so the next cell starts clean whatever its inner
    // elements did.
    m_inValue = m_inInline = m_inInlineText = false;
    m_phoneticDepth = 0;
    std::string text = cellText();
    // Set before the empty check, so an empty cell still moves the position on.
    m_nextColumn = m_column + 1;
    if (text.empty())
        return;
    const auto column = static_cast<std::size_t>(m_column);
    // Growing the row counts every field added, blanks before the cell included, against the
    // sheet-wide limit. A row's first cell in column E adds 5.
    if (column >= m_row.fields.size()) {
        m_fields += column + 1 - m_row.fields.size();
        if (m_fields > m_fieldLimit)
            return fail("more than " + std::to_string(m_fieldLimit) + " cells", true);
        m_row.fields.resize(column + 1);
    }
    m_row.fields[column] = std::move(text);
}

std::string SheetHandler::cellText()
{
    const std::string_view value = trimmedValue(m_value);
    if (m_type == "s") {
        // The bound is the last index, so an index past the end of the shared strings fails as
        // missing.
        const long index = decimalNumber(value, static_cast<long>(m_sharedStrings.size()) - 1);
        if (index < 0) {
            fail("shared string \"" + std::string(value) + "\" missing");
            return {};
        }
        return m_sharedStrings[static_cast<std::size_t>(index)];
    }
    if (m_type == "inlineStr")
        return unescapedCellText(m_inline.empty() ? m_value : m_inline);
    if (m_type == "str")
        return unescapedCellText(m_value);
    if (m_type == "b")
        return value == "1" ? "TRUE" : value == "0" ? "FALSE" : std::string(value);
    if (m_type == "e")
        return std::string(value);
    if (m_type == "d")
        return isoDateCell(value);
    // Any other type is read as a number, and an empty value gives an empty cell.
    if (value.empty())
        return {};
    double number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Text that is not wholly a finite number is kept as written, for example "12abc".
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number))
        return std::string(value);
    NumberKind kind = NumberKind::Plain;
    if (m_style >= 0 && static_cast<std::size_t>(m_style) < m_styleKinds.size())
        kind = m_styleKinds[static_cast<std::size_t>(m_style)];
    return storedNumberText(number, kind, m_date1904);
}

} // namespace quenra::plan
