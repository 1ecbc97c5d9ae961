#pragma once

// Where everything goes on a page of the printed plan, and how each part is drawn: the heading
// of every page, the table's header, an area's heading, a point's row, the order list. Every
// call either draws or, on a measuring pass, only moves on, so that both passes break the pages
// alike.

#include "plan/order_list.h"
#include "plan/pdf_canvas.h"
#include "plan/printed_plan.h"
#include "plan/printed_rows.h"
#include "plan/printed_words.h"

#include <array>
#include <string>

namespace quenra::plan {

// Point, bearing, lubricator, setting, ml/day, need ml/day, supply %, next change, status, and
// the round's done, date and initials.
inline constexpr std::size_t kSheetColumns = 12;
// A4 landscape, in points.
inline constexpr double kSheetWidth = 297 * 72 / 25.4;
inline constexpr double kSheetHeight = 210 * 72 / 25.4;

class PlanSheet
{
public:
    PlanSheet(PdfCanvas &canvas, const PrintedPlanSettings &settings, const std::string &summary);

    void setDrawing(bool drawing, int pages);
    int page() const { return m_page; }

    double rowHeight(const PrintedRow &row);

    // A new page with the heading and, for the plan's pages, the table's header; the top of
    // what comes next.
    double startPage(bool table);

    bool fits(double top, double height) const { return top + height <= m_rowsBottom; }
    double rowsTop() const { return m_rowsTop; }
    double areaHeight() const { return m_areaHeight; }
    // Between the last row of an area and the heading of the next.
    static double areaGap();

    void areaHeading(double top, const std::string &area, bool continued);

    void row(double top, double height, const PrintedRow &row);

    // The order list on pages of its own; continued on further pages when it is longer than
    // one.
    void orderList(const OrderList &orders);

private:
    double cellsHeight(const std::string *cells, std::size_t count, const TextStyle &style);

    static TextStyle aligned(TextStyle style, std::size_t column);

    void cellText(std::size_t c, double top, const std::string &text, const TextStyle &style,
                  Colour colour);

    // The round's columns are boxes to write in.
    void roundRules(double top, double height);

    void drawHeading();

    void drawTableHeader();

    double orderRowHeight(const std::array<std::string, 4> &cells, const TextStyle &style);

    void orderRow(double top, const std::array<std::string, 4> &cells, const TextStyle &style,
                  bool header);

    PdfCanvas &m_canvas;
    const PrintedPlanSettings &m_settings;
    const PrintedWords &m_words;
    const std::string &m_summary;
    std::array<double, kSheetColumns> m_left {};
    std::array<double, kSheetColumns> m_width {};
    double m_titleHeight = 0;
    double m_lineHeight = 0;
    double m_tableTop = 0;
    double m_headerHeight = 0;
    double m_rowsTop = 0;
    double m_rowsBottom = 0;
    double m_footerTop = 0;
    double m_areaHeight = 0;
    bool m_drawing = false;
    int m_page = 0;
    int m_pages = 0;
};

} // namespace quenra::plan
