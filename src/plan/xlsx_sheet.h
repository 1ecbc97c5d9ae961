#pragma once

// A worksheet's rows as records: each row that holds a cell with something in it, its cells
// placed by their column, what each shows in the plan's terms: text as written, a number in
// the general form, a date as 2025-03-31, TRUE or FALSE.

#include "plan/record_source.h"
#include "plan/spreadsheet_numbers.h"
#include "plan/xml_stream.h"

#include <string>
#include <vector>

namespace quenra::plan {

// The largest worksheet a spreadsheet program makes.
inline constexpr long kWorksheetRows = 1048576;
inline constexpr long kWorksheetColumns = 16384;

class SheetHandler : public XmlHandler
{
public:
    // The shared strings and style kinds must outlive the handler. At most `fieldLimit` cells
    // (empty ones before a filled one included) are kept in all.
    SheetHandler(const std::vector<std::string> &sharedStrings,
                 const std::vector<NumberKind> &styleKinds, bool date1904, std::size_t fieldLimit);

    void start(std::string_view name, const XmlAttributes &attributes) override;
    void end(std::string_view name) override;
    void text(std::string_view piece) override;
    const std::string &failure() const override { return m_failure; }
    // The failure is the worksheet's size, not damage.
    bool tooLarge() const { return m_tooLarge; }

    std::vector<CsvRecord> take() { return std::move(m_rows); }

private:
    void startRow(const XmlAttributes &attributes);
    void startCell(const XmlAttributes &attributes);
    void endCell();
    void fail(std::string reason, bool tooLarge = false);
    std::string cellText();

    const std::vector<std::string> &m_sharedStrings;
    const std::vector<NumberKind> &m_styleKinds;
    bool m_date1904;
    std::size_t m_fieldLimit;
    std::size_t m_fields = 0;

    std::vector<CsvRecord> m_rows;
    CsvRecord m_row;
    bool m_inRow = false;
    long m_lastRow = 0;
    long m_nextColumn = 0; // from 0

    bool m_inCell = false;
    long m_column = 0;
    std::string m_type;
    long m_style = -1;
    std::string m_value; // the v element
    std::string m_inline; // the text of an is element
    bool m_inValue = false;
    bool m_inInline = false;
    bool m_inInlineText = false;
    int m_phoneticDepth = 0;

    std::string m_failure;
    bool m_tooLarge = false;
};

// The column of a cell reference such as "AB12", from 0; -1 when it names no column a
// worksheet has.
long referenceColumn(std::string_view reference);

} // namespace quenra::plan
