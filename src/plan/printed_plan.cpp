#include "plan/printed_plan.h"

#include "plan/csv_writer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <vector>

namespace quenra::plan {

namespace {

constexpr int kColumns = 7;
// Shares of the table's width, in column order: point, bearing, lubricator, setting, ml/day,
// next change, status.
constexpr std::array<double, kColumns> kShares = {0.21, 0.10, 0.11, 0.075, 0.075, 0.09, 0.34};
// The figures stand right-aligned, so their decimals line up.
constexpr std::array<bool, kColumns> kRightAligned = {false, false, false, true,
                                                      true,  false, false};

constexpr int kResolution = 300; // dots per inch of the page's coordinates
constexpr double kMarginMm = 12;

const QColor kProblemFill(253, 226, 226);
const QColor kProblemText(160, 0, 0);
const QColor kHeaderFill(226, 232, 240);
const QColor kRule(150, 150, 150);

struct PrintedRow
{
    std::array<QString, kColumns> cells;
    bool problem = false;
};

QDataStream &operator<<(QDataStream &out, const PrintedRow &row)
{
    for (const QString &cell : row.cells)
        out << cell;
    return out << row.problem;
}

QDataStream &operator>>(QDataStream &in, PrintedRow &row)
{
    for (QString &cell : row.cells)
        in >> cell;
    return in >> row.problem;
}

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Latin letters in Carlito, Chinese in Noto Sans CJK TC: the families are tried in order for
// every character.
QFont planFont(double points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Carlito"), QStringLiteral("Noto Sans CJK TC")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

bool hasChinese(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
}

double mm(double millimetres)
{
    return millimetres * kResolution / 25.4;
}

// Where everything goes on a page, in the writer's coordinates (the printable area).
class PageLayout
{
public:
    PageLayout(QPainter &painter, const QRectF &area, const PrintedCaptions &captions)
        : m_painter(painter), m_area(area), m_captions(captions)
    {
        double x = area.left();
        for (int c = 0; c < kColumns; ++c) {
            const double width = area.width() * kShares[c];
            m_columns[c] = {x, width};
            x += width;
        }
        m_painter.setFont(planFont(15, true));
        m_titleHeight = m_painter.fontMetrics().height();
        m_painter.setFont(planFont(9));
        // A line holding Chinese is taller than one in Latin letters only; every row gets the
        // taller height, so that rows of one line all look alike.
        m_lineHeight =
            m_painter.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, QStringLiteral("Ag測")).height();
        QFont chinese = planFont(9);
        chinese.setFamilies({QStringLiteral("Noto Sans CJK TC")});
        m_ascentGap = std::max(0,
                               QFontMetrics(chinese, m_painter.device()).ascent()
                                   - m_painter.fontMetrics().ascent());
        m_headerTop = area.top() + m_titleHeight + m_lineHeight * 2 + mm(3);
        std::array<QString, kColumns> captionCells;
        for (int c = 0; c < kColumns; ++c)
            captionCells[c] = fromUtf8(captions.columns[c]);
        m_painter.setFont(planFont(9, true));
        m_headerHeight = rowHeight(captionCells);
        m_footerTop = area.bottom() - m_lineHeight - mm(1);
    }

    double rowsTop() const { return m_headerTop + m_headerHeight; }
    double rowsBottom() const { return m_footerTop - mm(2); }

    // Height of a row whose cells wrap within their columns, in the painter's current font.
    double rowHeight(const std::array<QString, kColumns> &cells) const
    {
        double height = m_lineHeight;
        for (int c = 0; c < kColumns; ++c) {
            const QRectF box = m_painter.boundingRect(textBox(c, 0, 1e6), flags(c), cells[c]);
            height = std::max(height, box.height() + (hasChinese(cells[c]) ? 0 : m_ascentGap));
        }
        return height + 2 * kPadY;
    }

    void drawHeading(const PrintedPlan::Heading &heading, const QString &summary, int page,
                     int pages) const
    {
        const QRectF area = m_area;
        m_painter.setPen(Qt::black);
        m_painter.setFont(planFont(15, true));
        m_painter.drawText(QRectF(area.left(), area.top(), area.width(), m_titleHeight),
                           Qt::AlignLeft | Qt::AlignVCenter, fromUtf8(m_captions.title));
        m_painter.setFont(planFont(9));
        m_painter.drawText(QRectF(area.left(), area.top(), area.width(), m_titleHeight),
                           Qt::AlignRight | Qt::AlignVCenter,
                           fromUtf8(m_captions.printed) + fromUtf8(m_captions.labelEnd)
                               + heading.printed.toString(Qt::ISODate));
        const double line1 = area.top() + m_titleHeight + mm(1);
        const QString plant = fromUtf8(m_captions.plantFile) + fromUtf8(m_captions.labelEnd)
            + heading.plantFile + QStringLiteral("    ") + summary;
        m_painter.drawText(
            QRectF(area.left(), line1, area.width(), m_lineHeight),
            Qt::AlignLeft | Qt::AlignVCenter,
            m_painter.fontMetrics().elidedText(plant, Qt::ElideMiddle, int(area.width())));
        const QString folder = fromUtf8(m_captions.catalogueFolder) + fromUtf8(m_captions.labelEnd)
            + heading.catalogueFolder;
        m_painter.drawText(
            QRectF(area.left(), line1 + m_lineHeight, area.width(), m_lineHeight),
            Qt::AlignLeft | Qt::AlignVCenter,
            m_painter.fontMetrics().elidedText(folder, Qt::ElideMiddle, int(area.width())));
        m_painter.drawText(QRectF(area.left(), m_footerTop, area.width(), m_lineHeight),
                           Qt::AlignHCenter | Qt::AlignVCenter,
                           QStringLiteral("%1 / %2").arg(page).arg(pages));

        m_painter.setFont(planFont(9, true));
        const QRectF header(area.left(), m_headerTop, area.width(), m_headerHeight);
        m_painter.fillRect(header, kHeaderFill);
        for (int c = 0; c < kColumns; ++c)
            m_painter.drawText(textBox(c, m_headerTop, m_headerHeight), flags(c),
                               fromUtf8(m_captions.columns[c]));
        rule(m_headerTop + m_headerHeight);
        m_painter.setFont(planFont(9));
    }

    void drawRow(const PrintedRow &row, double top, double height) const
    {
        // The fill leaves the rule above it, which the row before drew, in sight.
        if (row.problem)
            m_painter.fillRect(
                QRectF(m_area.left(), top + mm(0.1), m_area.width(), height - mm(0.1)),
                kProblemFill);
        for (int c = 0; c < kColumns; ++c) {
            const bool reason = row.problem && c == kColumns - 1;
            m_painter.setPen(reason ? kProblemText : QColor(Qt::black));
            QRectF box = textBox(c, top, height);
            // Lines with Chinese sit lower (the CJK font's ascent is larger); a cell in Latin
            // letters alone is moved down to the same baseline.
            if (!hasChinese(row.cells[c]))
                box.translate(0, m_ascentGap);
            // A word longer than its column is cut at the column's edge.
            m_painter.setClipRect(box.adjusted(0, 0, kPadX / 2, 0));
            m_painter.drawText(box, flags(c), row.cells[c]);
            m_painter.setClipping(false);
        }
        rule(top + height);
    }

private:
    static constexpr double kPadX = 14; // about 1.2 mm at 300 dpi
    static constexpr double kPadY = 9;

    QRectF textBox(int column, double top, double height) const
    {
        const auto [x, width] = m_columns[column];
        return QRectF(x + kPadX, top + kPadY, width - 2 * kPadX, height - 2 * kPadY);
    }

    static int flags(int column)
    {
        return Qt::TextWordWrap | Qt::AlignTop
            | (kRightAligned[column] ? Qt::AlignRight : Qt::AlignLeft);
    }

    void rule(double y) const
    {
        m_painter.save();
        m_painter.setPen(QPen(kRule, mm(0.15)));
        m_painter.drawLine(QPointF(m_area.left(), y), QPointF(m_area.right(), y));
        m_painter.restore();
    }

    QPainter &m_painter;
    QRectF m_area;
    const PrintedCaptions &m_captions;
    std::array<std::pair<double, double>, kColumns> m_columns; // left, width
    double m_titleHeight = 0;
    double m_lineHeight = 0;
    double m_headerTop = 0;
    double m_headerHeight = 0;
    double m_footerTop = 0;
    double m_ascentGap = 0;
};

} // namespace

PrintedPlan::PrintedPlan(Heading heading) : m_heading(std::move(heading))
{
    if (m_spool.open())
        m_rows.setDevice(&m_spool);
}

void PrintedPlan::addRow(const PlanRow &row)
{
    if (!m_rows.device())
        return;
    PrintedRow printed;
    // A bearing given by its dimensions alone is known on the round by them.
    QString bearing = fromUtf8(row.bearing);
    if (bearing.isEmpty() && !row.outsideDiameter.empty())
        bearing = fromUtf8(row.outsideDiameter) + QStringLiteral(" × ") + fromUtf8(row.bore)
            + QStringLiteral(" × ") + fromUtf8(row.width);
    printed.cells = {fromUtf8(row.point),
                     bearing,
                     fromUtf8(row.lubricator),
                     fromUtf8(row.setting),
                     fromUtf8(row.perDay),
                     fromUtf8(row.nextChange),
                     fromUtf8(statusText(row, m_heading.language))};
    printed.problem = row.problem.has_value();
    m_rows << printed;
    ++m_rowCount;
}

bool PrintedPlan::finish(const QString &path, long points, long withProblems)
{
    if (!m_rows.device() || m_rows.status() != QDataStream::Ok) {
        m_error = QStringLiteral("cannot keep the rows aside for printing");
        return false;
    }
    QPdfWriter writer(path);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    const PrintedCaptions &captions = printedCaptions(m_heading.language);
    writer.setTitle(fromUtf8(captions.title) + QStringLiteral(" - ") + m_heading.plantFile);
    writer.setCreator(QStringLiteral("quenra-plan"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        m_error = QStringLiteral("cannot write ") + path;
        return false;
    }
    const PageLayout layout(painter, QRectF(0, 0, writer.width(), writer.height()), captions);
    const QString summary = fromUtf8(pointCountText(points, withProblems, m_heading.language));

    // First pass: the height of every row, and where each page starts.
    painter.setFont(planFont(9));
    std::vector<float> heights;
    heights.reserve(static_cast<std::size_t>(m_rowCount));
    std::vector<qint64> pageStarts {0};
    double y = layout.rowsTop();
    m_rows.device()->seek(0);
    PrintedRow row;
    for (qint64 i = 0; i < m_rowCount; ++i) {
        m_rows >> row;
        const double height = layout.rowHeight(row.cells);
        heights.push_back(static_cast<float>(height));
        if (y + height > layout.rowsBottom() && y > layout.rowsTop()) {
            pageStarts.push_back(i);
            y = layout.rowsTop();
        }
        y += height;
    }

    // Second pass: the pages.
    const int pages = static_cast<int>(pageStarts.size());
    m_rows.device()->seek(0);
    qint64 i = 0;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        layout.drawHeading(m_heading, summary, page + 1, pages);
        const qint64 end = page + 1 < pages ? pageStarts[page + 1] : m_rowCount;
        y = layout.rowsTop();
        for (; i < end; ++i) {
            m_rows >> row;
            layout.drawRow(row, y, heights[static_cast<std::size_t>(i)]);
            y += heights[static_cast<std::size_t>(i)];
        }
    }
    if (!painter.end()) {
        m_error = QStringLiteral("cannot write ") + path;
        return false;
    }
    return true;
}

} // namespace quenra::plan
