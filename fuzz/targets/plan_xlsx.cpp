// The workbook reader on raw bytes. The first byte chooses what the rest is: a whole file (a zip
// archive, a compound file or anything else), or one part of a workbook read on its own, the
// worksheet, the shared strings or the styles, so that the XML reading is reached without the
// archive around it. What is read must be what a list is made of, and read as a list it must
// write out and read back the same.

#include "../fuzz_target.h"
#include "plan/csv_reader.h"
#include "plan/point_list.h"
#include "plan/xlsx_parts.h"
#include "plan/xlsx_reader.h"
#include "plan/xlsx_sheet.h"

#include <algorithm>
#include <sstream>

using namespace quenra;
using quenra::fuzz::check;

namespace {

constexpr std::size_t kFieldLimit = 100000;

void checkRows(const std::vector<plan::CsvRecord> &rows)
{
    long last = 0;
    for (const plan::CsvRecord &row : rows) {
        check(row.line > last && row.line <= plan::kWorksheetRows,
              "rows come in order, within a worksheet");
        last = row.line;
        check(!row.fields.empty() && long(row.fields.size()) <= plan::kWorksheetColumns,
              "a row has cells, within a worksheet's columns");
        bool filled = false;
        for (const std::string &field : row.fields) {
            check(fuzz::isValidUtf8(field), "a cell is valid UTF-8", field);
            filled = filled || field.find_first_not_of(" \t\r\n") != std::string::npos;
        }
        check(filled, "a row without anything in it is left out");
    }
}

// The rows as a list: written as CSV and read again, the same points.
void checkAsList(const std::vector<plan::CsvRecord> &rows)
{
    plan::RecordsInMemory source(rows);
    const plan::ListReading reading = plan::readPointList(source);
    if (reading.problem) {
        check(reading.list.points.empty(), "a list without a header has no points");
        return;
    }
    for (const plan::ListPoint &point : reading.list.points)
        check(point.extra.size() == reading.list.extraHeaders.size(),
              "every point has a cell under each extra column");
    std::ostringstream out;
    plan::writeListCsv(out, reading.list, Language::English);
    std::istringstream in(out.str());
    plan::CsvReader reader(in, plan::InputEncoding::Utf8);
    const plan::ListReading again = plan::readPointList(reader);
    check(!again.problem, "a list written out has its header");
    // A point whose cells are all blank is no row of the CSV.
    std::vector<plan::ListPoint> kept;
    for (const plan::ListPoint &point : reading.list.points) {
        const bool blank = std::all_of(point.cells.begin(), point.cells.end(),
                                       [](const std::string &c) { return c.empty(); })
            && std::all_of(point.extra.begin(), point.extra.end(), [](const std::string &c) {
                               return c.find_first_not_of(" \t") == std::string::npos;
                           });
        if (!blank)
            kept.push_back(point);
    }
    check(again.list.points.size() == kept.size(), "a list written out has all its points");
}

template<class Handler> void parseAlone(Handler &handler, std::string_view xml)
{
    plan::XmlStream stream(handler);
    const std::size_t cut = xml.size() / 2;
    if (stream.feed(xml.substr(0, cut), false))
        stream.feed(xml.substr(cut), true);
}

} // namespace

QUENRA_FUZZ_TARGET(plan_xlsx)
{
    fuzz::Pieces pieces(input);
    const int mode = pieces.byte() % 4;
    const std::string_view rest = pieces.rest();
    if (mode == 0) {
        const plan::WorksheetReading sheet = plan::readFirstWorksheet(rest);
        if (sheet.problem) {
            check(sheet.rows.empty(), "a workbook refused gives no rows");
            for (const Language language : {Language::English, Language::Chinese})
                check(!plan::listFileProblemText(*sheet.problem, "f.xlsx", language).empty(),
                      "a refused workbook is told in both languages");
            return;
        }
        checkRows(sheet.rows);
        checkAsList(sheet.rows);
    } else if (mode == 1) {
        const std::vector<std::string> strings = {"point", "speed", "泵", ""};
        const std::vector<plan::NumberKind> kinds = {plan::NumberKind::Plain,
                                                     plan::NumberKind::Date, plan::NumberKind::Time,
                                                     plan::NumberKind::DateTime};
        plan::SheetHandler sheet(strings, kinds, rest.size() % 2 == 0, kFieldLimit);
        parseAlone(sheet, rest);
        if (sheet.failure().empty()) {
            const std::vector<plan::CsvRecord> rows = sheet.take();
            checkRows(rows);
            checkAsList(rows);
        }
    } else if (mode == 2) {
        plan::SharedStringsHandler strings(1 << 20);
        parseAlone(strings, rest);
        for (const std::string &text : strings.take())
            check(fuzz::isValidUtf8(text), "a shared string is valid UTF-8", text);
    } else {
        plan::StylesHandler styles;
        parseAlone(styles, rest);
        styles.styleKinds();
    }
}
