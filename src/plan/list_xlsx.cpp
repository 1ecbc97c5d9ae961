/*
 * Writes a point list as a one-sheet workbook. The columns come from writtenColumns, each headed
 * in the chosen language and typed by listCellKind, and the list's extra headers follow as text
 * columns. Each point becomes one row: its cells for those columns in the same order, then its
 * extra cells. The file is complete only when finish reports success.
 */
#include "plan/list_xlsx.h"

#include "plan/xlsx_writer.h"

namespace quenra::plan {

namespace {

CellKind listCellKind(Column column)
{
    // Columns not named in this switch fall to the default and are written as text.
    switch (column) {
    case Column::Type:
    case Column::OutsideDiameter:
    case Column::Bore:
    case Column::Width:
    case Column::Size:
    case Column::Speed:
    case Column::Hours:
    case Column::Temperature:
    case Column::Contamination:
    case Column::Moisture:
    case Column::Vibration:
    case Column::Shaft:
    case Column::K:
    case Column::Capacity:
        return CellKind::Number;
    case Column::Fitted:
        return CellKind::Date;
    default:
        return CellKind::Text;
    }
}

} // namespace

bool writeListXlsx(const std::string &path, const PointList &list, Language language,
                   std::string &error)
{
    const std::vector<Column> columns = writtenColumns(list);
    std::vector<SheetColumn> sheetColumns;
    for (const Column column : columns)
        sheetColumns.push_back({listHeaderName(column, language), listCellKind(column)});
    for (const std::string &name : list.extraHeaders)
        sheetColumns.push_back({name, CellKind::Text});
    // The sheet's name follows the language: "points" for English, the Chinese name for any other
    // language.
    XlsxSheetWriter sheet(path, language == Language::English ? "points" : "測點", sheetColumns);
    std::vector<std::string_view> cells;
    for (std::size_t i = 0; i < list.points.size(); ++i) {
        const ListPoint &point = list.points[i];
        // One vector is cleared and refilled for each row instead of being built anew, so the row
        // order matches sheetColumns: list columns first, then extras.
        cells.clear();
        for (const Column column : columns)
            cells.push_back(point[column]);
        for (const std::string &extra : point.extra)
            cells.push_back(extra);
        sheet.addRow(cells);
    }
    return sheet.finish(error);
}

} // namespace quenra::plan
