/*
 * Collects plan rows and lays them out as a PDF. addRow keeps each row aside in PrintedRows and
 * adds it to the order list. finish orders the kept rows, then runs the same layout twice over a
 * PlanSheet: first to measure the row heights and count the pages, then to draw them with the page
 * count known. Area headings are laid out only when the list names an area, and a heading is kept
 * on the same page as its first row.
 */
#include "plan/printed_plan.h"

#include "plan/pdf_canvas.h"
#include "plan/plan_sheet.h"

namespace quenra::plan {

namespace {

// Without --start, the order list's year starts on the day of printing.
std::chrono::year_month_day orderYearStart(const PrintedPlanSettings &settings)
{
    return settings.start.value_or(settings.printed);
}

} // namespace

PrintedPlan::PrintedPlan(PrintedPlanSettings settings)
    : m_settings(std::move(settings)),
      m_orders(orderYearStart(m_settings), m_settings.start, m_settings.lubricatorEntries)
{
}

void PrintedPlan::addRow(const PlanRow &row)
{
    m_rows.add(row, m_settings.language);
    m_orders.add(row);
}

bool PrintedPlan::finish(const std::string &path, const std::string &summary)
{
    if (!m_rows.ok()) {
        m_error = "cannot keep the rows aside for printing";
        return false;
    }
    PdfCanvas canvas(path, kSheetWidth, kSheetHeight);
    if (!canvas.ok()) {
        m_error = canvas.error();
        return false;
    }
    canvas.setTitle(m_settings.title);
    PlanSheet sheet(canvas, m_settings, summary);
    const std::vector<PrintedRows::Place> places = m_rows.ordered(m_settings.order);
    // Headings only when the list names areas.
    const bool headings =
        m_rows.areas().size() > 1 || (m_rows.areas().size() == 1 && !m_rows.areas()[0].empty());
    std::vector<float> heights(places.size());

    // Twice the same way: first measuring (the rows' heights, the number of pages), then
    // drawing.
    int pages = 0;
    // The first pass stores the heights and the page count; the second pass reuses the heights and
    // gets the count, so the pages can read "1 / 3".
    for (const bool drawing : {false, true}) {
        sheet.setDrawing(drawing, pages);
        double top = sheet.startPage(true);
        bool pageHasRows = false;
        PrintedRow row;
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (!m_rows.read(places[i], row)) {
                m_error = "cannot read back the rows kept aside for printing";
                return false;
            }
            if (!drawing)
                heights[i] = static_cast<float>(sheet.rowHeight(row));
            const double height = heights[i];
            const bool areaStarts = headings && (i == 0 || places[i].area != places[i - 1].area);
            const std::string &area = m_rows.areas()[places[i].area];
            if (areaStarts) {
                // A heading never stands alone at the foot of a page.
                if (pageHasRows)
                    top += sheet.areaGap();
                // The heading must fit together with its first row, or both start a new page. A
                // page's first row is placed even when it does not fit, so an oversized row cannot
                // call for new pages without end.
                if (pageHasRows && !sheet.fits(top, sheet.areaHeight() + height)) {
                    top = sheet.startPage(true);
                    pageHasRows = false;
                }
                sheet.areaHeading(top, area, false);
                top += sheet.areaHeight();
            } else if (pageHasRows && !sheet.fits(top, height)) {
                top = sheet.startPage(true);
                pageHasRows = false;
                // An area that runs onto a new page gets its heading again there, drawn as a
                // continuation.
                if (headings) {
                    sheet.areaHeading(top, area, true);
                    top += sheet.areaHeight();
                }
            }
            sheet.row(top, height, row);
            top += height;
            pageHasRows = true;
        }
        // The order list follows the rows, so it falls on the last page.
        sheet.orderList(m_orders);
        pages = sheet.page();
    }
    if (!canvas.finish()) {
        m_error = canvas.error();
        return false;
    }
    return true;
}

} // namespace quenra::plan
