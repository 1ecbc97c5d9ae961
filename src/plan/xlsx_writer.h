#pragma once

// One worksheet written as a spreadsheet workbook (.xlsx) with libxlsxwriter: a header row that
// stays in sight while scrolling (frozen, with filter buttons), columns as wide as their texts,
// numbers written as numbers and dates as dates, so the spreadsheet can sum, sort and filter
// them, and each row coloured by the status it is given.

#include "plan/point_status.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace quenra::plan {

// How a column's cells are written.
enum class CellKind {
    Text, // as written
    // A number when the text is one in the general form, which is how a spreadsheet shows it
    // and how the list reader reads it back; any other text ("-", "1,450", "3000.0") stays
    // text, so a list written and read back is the same list.
    Number,
    // A number shown as the text shows it: in the general form, or with as many decimals
    // (0.50 is 0.5 shown with two).
    DecimalNumber,
    SignedNumber, // a whole number shown with its sign: +12, 0, -7
    Date, // a date when the text is one written 2025-03-31; else text
};

struct SheetColumn
{
    std::string header;
    CellKind kind = CellKind::Text;
};

class XlsxSheetWriter
{
public:
    // Starts the workbook at `path`, which nothing else may be writing.
    XlsxSheetWriter(const std::string &path, const std::string &sheetName,
                    std::vector<SheetColumn> columns);
    ~XlsxSheetWriter();
    XlsxSheetWriter(const XlsxSheetWriter &) = delete;
    XlsxSheetWriter &operator=(const XlsxSheetWriter &) = delete;

    // One row of cells in column order; `state`, when given, colours it, and its last cell is
    // taken for the status.
    void addRow(const std::vector<std::string_view> &cells,
                std::optional<PointState> state = std::nullopt);

    // Sets the widths, writes the file and closes it. False, with the reason in `error`, when
    // it cannot be written.
    bool finish(std::string &error);

private:
    enum class Shape { Text, Number, Signed, Date };
    struct Look
    {
        std::optional<PointState> state;
        bool status = false;
    };
    lxw_format *format(Shape shape, int decimals, Look look);
    void writeCell(std::size_t column, std::string_view text, Look look);
    bool writeNumber(std::size_t column, std::string_view text, CellKind kind, Look look);
    void noteWidth(std::size_t column, std::string_view text);

    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    std::vector<SheetColumn> m_columns;
    std::vector<double> m_widths; // in characters
    // Formats by shape, decimals (-1: the general form), state (-1: none) and status cell.
    std::map<std::tuple<int, int, int, bool>, lxw_format *> m_formats;
    unsigned m_row = 0; // the next row, from 0; the header is row 0
    std::string m_error;
};

// The columns of a text as a spreadsheet measures them: wide characters (Chinese) count two.
double displayWidth(std::string_view text);

} // namespace quenra::plan
