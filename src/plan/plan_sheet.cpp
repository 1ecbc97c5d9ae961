/*
 * Lays out and draws the pages of the printed plan on an A4 landscape canvas measured in points.
 * The constructor fixes every column's left edge and width, and the vertical bands of a page:
 * title, two information lines, table header, rows and footer, all taken from the canvas's text
 * heights. Callers then use startPage, fits, areaHeading and row for the plan's pages, and
 * orderList at the end. Each drawing method returns early when m_drawing is false. Page numbers
 * and top positions still advance, so a measuring pass finds the page count that the drawing pass
 * prints in each footer as "page / pages".
 */
#include "plan/plan_sheet.h"

#include "plan/plan_dates.h"

#include <algorithm>

namespace quenra::plan {

namespace {

// Converts millimetres to PDF points, 72 to the inch of 25.4 mm; for example mm(12) = 12 * 72 /
// 25.4 ≈ 34.0 points.
constexpr double mm(double millimetres)
{
    return millimetres * 72 / 25.4;
}

constexpr double kMargin = mm(12);
constexpr double kPadX = mm(1.2);
constexpr double kPadY = mm(0.8);

// Widths in mm, in column order; they fill the 273 mm between the margins.
constexpr std::array<double, kSheetColumns> kWidths = {38, 22, 20, 18, 14, 20,
                                                       15, 20, 56, 12, 22, 16};
// Index of the status column, the only cell whose text colour follows the row's state in row().
constexpr std::size_t kStatus = 8;
constexpr std::size_t kDone = 9; // the first of the round's columns
// The figures stand right-aligned, so their decimals line up.
constexpr std::array<bool, kSheetColumns> kRightAligned = {
    false, false, false, true, true, true, true, false, false, false, false, false};

const TextStyle kTitle {15, true};
const TextStyle kInfo {9};
// The two information lines under the title are elided, because m_tableTop leaves room for only
// two lines of kInfo height.
const TextStyle kInfoElided {9, false, TextStyle::Left, true};
const TextStyle kCell {8.5};
const TextStyle kHeaderCell {8.5, true};
const TextStyle kAreaHeading {10.5, true, TextStyle::Left, true};
const TextStyle kOrderHeading {12, true};

// Colours are RGB fractions from 0 to 1. Each fill for errors and warnings has a matching darker
// text colour for the status cell.
const Colour kBlack {0, 0, 0};
const Colour kRule {0.6, 0.6, 0.6};
const Colour kHeaderFill {0.886, 0.910, 0.941};
const Colour kAreaFill {0.94, 0.94, 0.94};
const Colour kErrorFill {0.992, 0.886, 0.886};
const Colour kErrorText {0.63, 0, 0};
const Colour kWarningFill {1.0, 0.937, 0.78};
const Colour kWarningText {0.53, 0.33, 0};

// The order list's columns: lubricator, capacity, points, cartridges.
constexpr std::array<double, 4> kOrderWidths = {mm(70), mm(30), mm(25), mm(30)};
// The sum of kOrderWidths, 155 mm. It sets the width of the order list's header fill, its rules
// and its closing note.
constexpr double kOrderWidth = mm(70 + 30 + 25 + 30);

} // namespace

PlanSheet::PlanSheet(PdfCanvas &canvas, const PrintedPlanSettings &settings,
                     const std::string &summary)
    : m_canvas(canvas),
      m_settings(settings),
      m_words(printedWords(settings.language)),
      m_summary(summary)
{
    // Columns are placed left to right from the left margin, each starting where the previous one
    // ends.
    double x = kMargin;
    for (std::size_t c = 0; c < kSheetColumns; ++c) {
        m_left[c] = x;
        // Scales each width to the space between the margins. That space is 297 − 2 × 12 = 273 mm,
        // so the factor is 1 and column 0 comes out at mm(38) ≈ 107.7 points. The columns would
        // still fill the space if the margin changed.
        m_width[c] = mm(kWidths[c]) * (kSheetWidth - 2 * kMargin) / mm(273);
        x += m_width[c];
    }
    // An empty text measured at 1e4 points wide serves as the height of one line in that style.
    m_titleHeight = canvas.height("", 1e4, kTitle);
    m_lineHeight = canvas.height("", 1e4, kInfo);
    // Title, a 1 mm gap, two information lines and a 3 mm gap. These are the same offsets that
    // drawHeading uses to place those lines.
    m_tableTop = kMargin + m_titleHeight + mm(1) + 2 * m_lineHeight + mm(3);
    std::array<std::string, kSheetColumns> captions;
    for (std::size_t c = 0; c < kSheetColumns; ++c)
        captions[c] = m_words.columns[c];
    // The header's height comes from the wrapped captions, so a long caption in a narrow column
    // makes the header taller on every page.
    m_headerHeight = cellsHeight(captions.data(), kSheetColumns, kHeaderCell);
    m_rowsTop = m_tableTop + m_headerHeight;
    // The page number sits one kInfo line above the bottom margin. Rows must end 2 mm above it,
    // which is the bound that fits() checks.
    m_footerTop = kSheetHeight - kMargin - m_lineHeight;
    m_rowsBottom = m_footerTop - mm(2);
    m_areaHeight = canvas.height("", 1e4, kAreaHeading) + 2 * kPadY;
}

double PlanSheet::areaGap()
{
    return mm(2);
}

// Resets the page count so that each pass numbers its pages from 1. `pages` is the total printed
// in each footer and matters only while drawing.
void PlanSheet::setDrawing(bool drawing, int pages)
{
    m_drawing = drawing;
    m_pages = pages;
    m_page = 0;
}

// Measures the first kPrintedCells cells against m_width, so that count must not exceed
// kSheetColumns.
double PlanSheet::rowHeight(const PrintedRow &row)
{
    return cellsHeight(row.cells.data(), kPrintedCells, kCell);
}

double PlanSheet::startPage(bool table)
{
    // The page number rises before any drawing. Only pages after the first call newPage, and a
    // measuring pass returns the same tops, so both passes break pages at the same rows.
    ++m_page;
    if (!m_drawing)
        return table ? m_rowsTop : m_tableTop;
    if (m_page > 1)
        m_canvas.newPage();
    drawHeading();
    if (table)
        drawTableHeader();
    return table ? m_rowsTop : m_tableTop;
}

void PlanSheet::areaHeading(double top, const std::string &area, bool continued)
{
    if (!m_drawing)
        return;
    const double width = kSheetWidth - 2 * kMargin;
    m_canvas.fill(kMargin, top, width, m_areaHeight, kAreaFill);
    // The label, then labelEnd, then the area's name, or the noArea word when the name is empty.
    // The continued word gets a leading space only in English.
    std::string text = std::string(m_words.area) + std::string(m_words.labelEnd)
        + (area.empty() ? std::string(m_words.noArea) : area);
    if (continued)
        text +=
            (m_settings.language == Language::English ? " " : "") + std::string(m_words.continued);
    m_canvas.text(kMargin + kPadX, top + kPadY, width - 2 * kPadX, text, kAreaHeading);
    m_canvas.line(kMargin, top + m_areaHeight, kMargin + width, top + m_areaHeight, 0.4, kRule);
}

void PlanSheet::row(double top, double height, const PrintedRow &row)
{
    if (!m_drawing)
        return;
    const double width = kSheetWidth - 2 * kMargin;
    const bool error = row.state == PointState::Error;
    const bool warning = row.state == PointState::Warning;
    // The fill leaves the rule above it, which the row before drew, in sight.
    if (error || warning)
        m_canvas.fill(kMargin, top + 0.3, width, height - 0.3, error ? kErrorFill : kWarningFill);
    // Only the status column takes the state's colour; every other cell stays black.
    for (std::size_t c = 0; c < kPrintedCells; ++c) {
        const Colour colour = c != kStatus ? kBlack
            : error                        ? kErrorText
            : warning                      ? kWarningText
                                           : kBlack;
        cellText(c, top, row.cells[c], kCell, colour);
    }
    // A box to tick, on the first line.
    const double box = mm(3.2);
    // The tick box is centred in the done column. Its bottom lies 0.6 mm below the baseline of the
    // row's first text line.
    m_canvas.frame(m_left[kDone] + (m_width[kDone] - box) / 2,
                   top + kPadY + m_canvas.baseline(kCell) - box + mm(0.6), box, box, 0.6, kBlack);
    roundRules(top, height);
    // This bottom rule is the line that the next row's 0.3-point offset keeps visible.
    m_canvas.line(kMargin, top + height, kMargin + width, top + height, 0.4, kRule);
}

void PlanSheet::orderList(const OrderList &orders)
{
    // The order list starts its own page with the heading but without the plan's table header.
    double top = startPage(false);
    const Language language = m_settings.language;
    if (m_drawing) {
        m_canvas.text(kMargin, top, kSheetWidth - 2 * kMargin, std::string(m_words.orderList),
                      kOrderHeading);
        m_canvas.text(kMargin, top + m_canvas.height("", 1e4, kOrderHeading) + mm(1),
                      kSheetWidth - 2 * kMargin,
                      orderPeriodText(orders.from(), orders.to(), language), kInfo);
    }
    // The top advances by the heading, the period line and a 3 mm gap whether or not anything was
    // drawn. Measuring still needs the canvas.
    top += m_canvas.height("", 1e4, kOrderHeading) + mm(1) + m_lineHeight + mm(3);

    const std::vector<OrderLine> lines = orders.lines();
    long points = 0;
    long cartridges = 0;
    std::vector<std::array<std::string, 4>> table;
    for (const OrderLine &line : lines) {
        table.push_back({line.lubricator, line.capacity, std::to_string(line.points),
                         std::to_string(line.cartridges)});
        points += line.points;
        cartridges += line.cartridges;
    }
    // The last table row is the total, with an empty capacity cell, and the loop below prints it
    // in bold.
    table.push_back(
        {std::string(m_words.total), "", std::to_string(points), std::to_string(cartridges)});
    const std::array<std::string, 4> header = {
        std::string(m_words.orderColumns[0]), std::string(m_words.orderColumns[1]),
        std::string(m_words.orderColumns[2]), std::string(m_words.orderColumns[3])};
    const double headerHeight = orderRowHeight(header, kHeaderCell);
    orderRow(top, header, kHeaderCell, true);
    top += headerHeight;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const bool total = i + 1 == table.size();
        const TextStyle &style = total ? kHeaderCell : kCell;
        const double height = orderRowHeight(table[i], style);
        // A row that does not fit moves to a new page, and the column header is repeated above it
        // there.
        if (!fits(top, height)) {
            top = startPage(false);
            orderRow(top, header, kHeaderCell, true);
            top += headerHeight;
        }
        orderRow(top, table[i], style, false);
        top += height;
    }
    const std::string note = orderNoteText(orders.uncounted(), language);
    const double noteWidth = kOrderWidth;
    const double noteHeight = m_canvas.height(note, noteWidth, kInfo);
    // The 3 mm gap before the note is lost when the note is moved to a new page, because top is
    // then reset.
    top += mm(3);
    if (!fits(top, noteHeight))
        top = startPage(false);
    if (m_drawing)
        m_canvas.text(kMargin, top, noteWidth, note, kInfo);
}

double PlanSheet::cellsHeight(const std::string *cells, std::size_t count, const TextStyle &style)
{
    // Starting from one line's height gives an all-empty row a single line. Empty cells are
    // skipped, and every other cell wraps in its column less the padding, e.g. two 10-point lines
    // give 20 + 2 × mm(0.8) ≈ 24.5 points.
    double height = m_canvas.height("", 1e4, style);
    for (std::size_t c = 0; c < count; ++c)
        if (!cells[c].empty())
            height = std::max(height,
                              m_canvas.height(cells[c], m_width[c] - 2 * kPadX, aligned(style, c)));
    return height + 2 * kPadY;
}

// Takes the style by value, so the caller's copy keeps its own alignment.
TextStyle PlanSheet::aligned(TextStyle style, std::size_t column)
{
    style.align = kRightAligned[column] ? TextStyle::Right : TextStyle::Left;
    return style;
}

void PlanSheet::cellText(std::size_t c, double top, const std::string &text, const TextStyle &style,
                         Colour colour)
{
    if (!text.empty())
        m_canvas.text(m_left[c] + kPadX, top + kPadY, m_width[c] - 2 * kPadX, text,
                      aligned(style, c), colour);
}

void PlanSheet::roundRules(double top, double height)
{
    // The loop runs one step past the last column to draw the right edge at the right margin.
    // Three round columns therefore get four rules.
    for (std::size_t c = kDone; c <= kSheetColumns; ++c) {
        const double x = c < kSheetColumns ? m_left[c] : kSheetWidth - kMargin;
        m_canvas.line(x, top, x, top + height, 0.4, kRule);
    }
}

void PlanSheet::drawHeading()
{
    const double width = kSheetWidth - 2 * kMargin;
    const std::string printed =
        std::string(m_words.printed) + std::string(m_words.labelEnd) + isoDate(m_settings.printed);
    TextStyle right = kInfo;
    right.align = TextStyle::Right;
    // The printed date is right-aligned and lowered by the difference between the title and info
    // line heights, so it shares the title's bottom.
    m_canvas.text(kMargin, kMargin + (m_titleHeight - m_lineHeight), width, printed, right);
    TextStyle title = kTitle;
    title.elide = true;
    // The title is elided to three quarters of the width so it stops short of the printed date.
    m_canvas.text(kMargin, kMargin, width * 0.75, m_settings.title, title);

    const double line1 = kMargin + m_titleHeight + mm(1);
    const std::string plant = std::string(m_words.plan) + "  ·  " + std::string(m_words.plantFile)
        + std::string(m_words.labelEnd) + m_settings.plantFile + "  ·  " + m_summary;
    m_canvas.text(kMargin, line1, width, plant, kInfoElided);
    m_canvas.text(kMargin, line1 + m_lineHeight, width,
                  std::string(m_words.catalogueFolder) + std::string(m_words.labelEnd)
                      + m_settings.catalogueFolder,
                  kInfoElided);
    TextStyle centred = kInfo;
    centred.align = TextStyle::Centre;
    m_canvas.text(kMargin, m_footerTop, width,
                  std::to_string(m_page) + " / " + std::to_string(m_pages), centred);
}

void PlanSheet::drawTableHeader()
{
    const double width = kSheetWidth - 2 * kMargin;
    // The header band: fill, captions, the round columns' rules, and a 0.6-point rule under it,
    // heavier than the rows' 0.4.
    m_canvas.fill(kMargin, m_tableTop, width, m_headerHeight, kHeaderFill);
    for (std::size_t c = 0; c < kSheetColumns; ++c)
        cellText(c, m_tableTop, std::string(m_words.columns[c]), kHeaderCell, kBlack);
    roundRules(m_tableTop, m_headerHeight);
    m_canvas.line(kMargin, m_rowsTop, kMargin + width, m_rowsTop, 0.6, kRule);
}

double PlanSheet::orderRowHeight(const std::array<std::string, 4> &cells, const TextStyle &style)
{
    // Unlike cellsHeight, every one of the four cells is measured, including empty ones, each in
    // its fixed order-list width.
    double height = m_canvas.height("", 1e4, style);
    for (std::size_t c = 0; c < 4; ++c)
        height = std::max(height, m_canvas.height(cells[c], kOrderWidths[c] - 2 * kPadX, style));
    return height + 2 * kPadY;
}

void PlanSheet::orderRow(double top, const std::array<std::string, 4> &cells,
                         const TextStyle &style, bool header)
{
    if (!m_drawing)
        return;
    // Recomputes the height that orderList advanced by, so the fill and the bottom rule match the
    // row's space.
    const double height = orderRowHeight(cells, style);
    if (header)
        m_canvas.fill(kMargin, top, kOrderWidth, height, kHeaderFill);
    double x = kMargin;
    for (std::size_t c = 0; c < 4; ++c) {
        TextStyle cellStyle = style;
        // The first column holds the lubricator's name; the numeric columns are right-aligned.
        cellStyle.align = c == 0 ? TextStyle::Left : TextStyle::Right;
        m_canvas.text(x + kPadX, top + kPadY, kOrderWidths[c] - 2 * kPadX, cells[c], cellStyle);
        x += kOrderWidths[c];
    }
    m_canvas.line(kMargin, top + height, kMargin + kOrderWidth, top + height, header ? 0.6 : 0.4,
                  kRule);
}

} // namespace quenra::plan
