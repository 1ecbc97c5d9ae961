#include "plan/plan_xlsx.h"

#include <array>

namespace quenra::plan {

namespace {

// The kinds of the output columns, in the order of the CSV header.
constexpr std::array<CellKind, kOutputColumnCount> kKinds = {
    CellKind::Text, // point
    CellKind::Text, // mode
    CellKind::Text, // bearing
    CellKind::Number, // type
    CellKind::Number, // D
    CellKind::Number, // d
    CellKind::Number, // B
    CellKind::Text, // duct
    CellKind::DecimalNumber, // K
    CellKind::DecimalNumber, // volume
    CellKind::DecimalNumber, // interval
    CellKind::Text, // lubricator
    CellKind::DecimalNumber, // capacity
    CellKind::DecimalNumber, // setting
    CellKind::DecimalNumber, // ml a day
    CellKind::DecimalNumber, // ml a month
    CellKind::DecimalNumber, // need
    CellKind::SignedNumber, // supply
    CellKind::Date, // next change
    CellKind::Text, // status
};
constexpr std::size_t kNextChange = kOutputColumnCount - 2;

// The optional columns go after the point and before the next change, as in the CSV.
template<class Cell, class Area, class Fitted>
std::vector<Cell> arranged(const std::array<Cell, kOutputColumnCount> &cells,
                           OptionalColumns optional, Area area, Fitted fitted)
{
    std::vector<Cell> out;
    for (std::size_t i = 0; i < kOutputColumnCount; ++i) {
        if (i == kNextChange && optional.fitted)
            out.push_back(fitted);
        out.push_back(cells[i]);
        if (i == 0 && optional.area)
            out.push_back(area);
    }
    return out;
}

std::vector<SheetColumn> columns(Language language, OptionalColumns optional)
{
    const auto &header = outputHeader(language);
    std::array<SheetColumn, kOutputColumnCount> named;
    for (std::size_t i = 0; i < kOutputColumnCount; ++i)
        named[i] = {std::string(header[i]), kKinds[i]};
    const bool english = language == Language::English;
    return arranged(named, optional, SheetColumn {english ? "area" : "區域", CellKind::Text},
                    SheetColumn {english ? "fitted" : "安裝日期", CellKind::Date});
}

} // namespace

PlanXlsxWriter::PlanXlsxWriter(const std::string &path, Language language, OptionalColumns optional)
    : m_language(language),
      m_optional(optional),
      m_sheet(std::make_unique<XlsxSheetWriter>(
          path, language == Language::English ? "plan" : "潤滑計畫", columns(language, optional)))
{
}

void PlanXlsxWriter::writeRow(const PlanRow &row)
{
    const std::string status = statusText(row, m_language);
    const std::array<std::string_view, kOutputColumnCount> cells = {
        row.point,    row.mode,       row.bearing,  row.type,       row.outsideDiameter,
        row.bore,     row.width,      row.duct,     row.k,          row.volume,
        row.interval, row.lubricator, row.capacity, row.setting,    row.perDay,
        row.perMonth, row.need,       row.supply,   row.nextChange, status};
    m_sheet->addRow(arranged(cells, m_optional, std::string_view(row.notes.area),
                             std::string_view(row.notes.fitted)),
                    pointState(row));
}

bool PlanXlsxWriter::finish(std::string &error)
{
    return m_sheet->finish(error);
}

} // namespace quenra::plan
