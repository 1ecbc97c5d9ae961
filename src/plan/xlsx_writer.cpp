/*
 * Writes one worksheet row by row through libxlsxwriter in constant-memory mode. The constructor
 * writes the bold, filled header in row 0, and addRow writes each further row cell by cell through
 * writeCell. finish sets the column widths, freezes the header, adds the filter and closes the
 * workbook. writeCell tries the column's kind (number, signed number or date) and falls back to a
 * text cell whenever the value would not read back as the same text. Formats are made once for
 * each combination of shape, decimals, state and status cell and kept in m_formats. Each column's
 * width is widened by every cell written to it.
 */
#include "plan/xlsx_writer.h"

#include "calculation/number_rules.h"
#include "plan/plan_dates.h"
#include "plan/status_colours.h"
#include "plan/utf8_text.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>

namespace quenra::plan {

namespace {

// Column widths in characters: each starts at the minimum and is capped at the maximum when set;
// the padding is added to each measured line.
constexpr double kMinimumWidth = 6;
constexpr double kMaximumWidth = 60;
constexpr double kPadding = 2;
// Beyond nine decimals shownDecimals gives up, and the cell stays text.
constexpr int kMostDecimals = 9;
// The fill from statusColours that means no background is set.
constexpr unsigned kNoFill = 0xFFFFFF;

// The decimals a number's text shows as the fixed-decimal form writes it ("0.50": 2), when it
// is written that way; -1 when it is the general form; no value otherwise.
std::optional<int> shownDecimals(std::string_view text, double value)
{
    // "0.50" for 0.5 is not the general form "0.5". The point is at 1, so decimals is 2, and
    // fixedForm(0.5, 2) gives "0.50", which matches, so the result is 2.
    if (generalForm(value) == text)
        return -1;
    const std::size_t point = text.find('.');
    const int decimals = point == std::string_view::npos ? 0 : int(text.size() - point - 1);
    if (decimals > kMostDecimals || fixedForm(value, decimals) != text)
        return std::nullopt;
    return decimals;
}

std::string decimalsFormat(int decimals)
{
    // decimalsFormat(2) gives "0.00"; zero decimals give "0".
    return decimals > 0 ? "0." + std::string(std::size_t(decimals), '0') : "0";
}

} // namespace

double displayWidth(std::string_view text)
{
    double width = 0;
    // Every code point from U+1100 up counts two, and each one below counts one: "Öl 中" is 1+1+1+2
    // = 5.
    for (const char32_t c : codePoints(text))
        width += c >= 0x1100 ? 2 : 1;
    return width;
}

XlsxSheetWriter::XlsxSheetWriter(const std::string &path, const std::string &sheetName,
                                 std::vector<SheetColumn> columns)
    : m_columns(std::move(columns)), m_widths(m_columns.size(), kMinimumWidth)
{
    // Rows go to a temporary file as they come, so a long plan does not stay in memory.
    lxw_workbook_options options {};
    // The library's constant-memory mode.
    options.constant_memory = LXW_TRUE;
    m_workbook = workbook_new_opt(path.c_str(), &options);
    if (!m_workbook) {
        m_error = "cannot start the workbook";
        return;
    }
    // An empty name passes null, which leaves the library's default sheet name.
    m_sheet = workbook_add_worksheet(m_workbook, sheetName.empty() ? nullptr : sheetName.c_str());
    if (!m_sheet) {
        m_error = "cannot add the worksheet";
        return;
    }
    lxw_format *header = workbook_add_format(m_workbook);
    format_set_bold(header);
    format_set_pattern(header, LXW_PATTERN_SOLID);
    format_set_bg_color(header, kHeaderFill);
    format_set_bottom(header, LXW_BORDER_THIN);
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        worksheet_write_string(m_sheet, 0, static_cast<lxw_col_t>(c), m_columns[c].header.c_str(),
                               header);
        // Headers seed the widths, so a column is at least as wide as its header plus padding.
        noteWidth(c, m_columns[c].header);
    }
    // Data rows start right under the header.
    m_row = 1;
}

XlsxSheetWriter::~XlsxSheetWriter()
{
    // Never finished: what was written so far is dropped, and the caller removes the file.
    if (m_workbook)
        lxw_workbook_free(m_workbook);
}

lxw_format *XlsxSheetWriter::format(Shape shape, int decimals, Look look)
{
    // A format is added to the workbook once per key and reused for every later cell with the same
    // look.
    const int state = look.state ? int(*look.state) : -1;
    const auto key = std::make_tuple(int(shape), decimals, state, look.status);
    if (const auto found = m_formats.find(key); found != m_formats.end())
        return found->second;
    lxw_format *f = workbook_add_format(m_workbook);
    // Dates show as yyyy-mm-dd. The signed format shows a plus on positives, a minus on negatives
    // and a bare 0. Decimals of -1 and text cells get no number format, so they show in the
    // general form.
    if (shape == Shape::Date)
        format_set_num_format(f, "yyyy-mm-dd");
    else if (shape == Shape::Signed)
        format_set_num_format(f, "+0;-0;0");
    else if (shape == Shape::Number && decimals >= 0)
        format_set_num_format(f, decimalsFormat(decimals).c_str());
    if (look.state) {
        const StatusColours colours = statusColours(*look.state);
        // A state with no fill leaves the background untouched.
        if (colours.fill != kNoFill) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, colours.fill);
        }
        // Only the status cell takes the state's text colour.
        if (look.status)
            format_set_font_color(f, colours.text);
    }
    m_formats.emplace(key, f);
    return f;
}

void XlsxSheetWriter::noteWidth(std::size_t column, std::string_view text)
{
    // A cell of several lines is as wide as its widest line.
    std::size_t begin = 0;
    // `<=` measures the last line even when it is empty. For "ab\ncdef", the widths are 2+2 and
    // 4+2, so the column is at least 6.
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        m_widths[column] =
            std::max(m_widths[column], displayWidth(text.substr(begin, end - begin)) + kPadding);
        begin = end + 1;
    }
}

bool XlsxSheetWriter::writeNumber(std::size_t column, std::string_view text, CellKind kind,
                                  Look look)
{
    const std::optional<double> value = strictNumber(text);
    // Text that is not a strict number is written as text.
    if (!value)
        return false;
    const auto row = static_cast<lxw_row_t>(m_row);
    const auto col = static_cast<lxw_col_t>(column);
    if (kind == CellKind::SignedNumber) {
        // The sign format shows whole numbers as the plan writes them: +12, 0, -7.
        const std::string shown = *value == 0 ? "0" : (*value > 0 ? "+" : "") + generalForm(*value);
        if (*value != std::floor(*value) || shown != text)
            return false;
        worksheet_write_number(m_sheet, row, col, *value, format(Shape::Signed, 0, look));
        return true;
    }
    const std::optional<int> decimals = shownDecimals(text, *value);
    // Number accepts only the general form, while DecimalNumber also accepts fixed decimals:
    // "0.50" is text in a Number column but 0.5 with format "0.00" in a DecimalNumber column.
    if (!decimals || (kind == CellKind::Number && *decimals >= 0))
        return false;
    worksheet_write_number(m_sheet, row, col, *value, format(Shape::Number, *decimals, look));
    return true;
}

void XlsxSheetWriter::writeCell(std::size_t column, std::string_view text, Look look)
{
    const auto row = static_cast<lxw_row_t>(m_row);
    const auto col = static_cast<lxw_col_t>(column);
    // Every cell's text widens its column, whether it ends up written as a number, a date or text.
    noteWidth(column, text);
    if (text.empty()) {
        // A coloured row is coloured across; a blank cell without a format is left out.
        worksheet_write_blank(m_sheet, row, col,
                              look.state ? format(Shape::Text, -1, look) : nullptr);
        return;
    }
    switch (m_columns[column].kind) {
    case CellKind::Number:
    case CellKind::DecimalNumber:
    case CellKind::SignedNumber:
        if (writeNumber(column, text, m_columns[column].kind, look))
            return;
        break;
    case CellKind::Date:
        // Spreadsheets count days from 1900 on.
        if (const auto date = parseIsoDate(text); date && int(date->year()) >= 1900) {
            lxw_datetime when {int(date->year()),
                               int(unsigned(date->month())),
                               int(unsigned(date->day())),
                               0,
                               0,
                               0};
            worksheet_write_datetime(m_sheet, row, col, &when, format(Shape::Date, -1, look));
            return;
        }
        break;
    case CellKind::Text:
        break;
    }
    // The copy supplies the terminating NUL that c_str needs and a string_view may lack.
    const std::string copy(text);
    worksheet_write_string(m_sheet, row, col, copy.c_str(), format(Shape::Text, -1, look));
}

void XlsxSheetWriter::addRow(const std::vector<std::string_view> &cells,
                             std::optional<PointState> state)
{
    // After a failed construction, rows are dropped and finish reports the reason.
    if (!m_sheet)
        return;
    // Cells past the last column are ignored, and missing ones are left unwritten. The status cell
    // is the sheet's last column, not the last cell given.
    for (std::size_t c = 0; c < cells.size() && c < m_columns.size(); ++c)
        writeCell(c, cells[c], {state, state && c + 1 == m_columns.size()});
    ++m_row;
}

bool XlsxSheetWriter::finish(std::string &error)
{
    if (!m_workbook || !m_sheet) {
        error = m_error;
        return false;
    }
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        worksheet_set_column(m_sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             std::min(m_widths[c], kMaximumWidth), nullptr);
    worksheet_freeze_panes(m_sheet, 1, 0);
    // The filter spans the header to the last written row, and reaches row 1 even when there is no
    // data. With three data rows, m_row is 4 and the last row is 3.
    if (!m_columns.empty())
        worksheet_autofilter(m_sheet, 0, 0, static_cast<lxw_row_t>(m_row > 1 ? m_row - 1 : 1),
                             static_cast<lxw_col_t>(m_columns.size() - 1));
    const lxw_error result = workbook_close(m_workbook);
    m_workbook = nullptr; // closing frees it, written or not
    if (result != LXW_NO_ERROR) {
        error = lxw_strerror(result);
        return false;
    }
    return true;
}

} // namespace quenra::plan
