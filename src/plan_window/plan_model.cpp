/*
 * A table model for the plan window in which each row is one point of the list. The columns follow
 * kSlots, showing either list cells or computed results, and then the list's own extra columns.
 * Three vectors run parallel to m_list.points: the computed rows, stable ids and cached status
 * texts, and every edit keeps all of them the same length. An edit computes its one point again
 * through a cached ListComputer, and afterPointChange then raises the generation, recounts errors
 * and warnings, and may ask for a full recompute. replaceList and replaceRows take in the rows the
 * background jobs computed.
 */
#include "plan_window/plan_model.h"

#include "calculation/number_rules.h"
#include "plan/status_colours.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <array>

namespace quenra::planwindow {

// What a table column shows: a column of the list, a result, or a column the plan does not use.
struct Slot
{
    // kind says how index is read: as a plan::Column, as a ResultColumn, or as a position among
    // the point's extra cells.
    enum Kind { List, Result, Extra } kind;
    int index;
};

namespace {

using plan::Column;

// The columns in the order the table shows them: the point and where it is, what it needs and
// whether it can have it, then the list's cells it is computed from.
constexpr Slot list(Column column)
{
    return {Slot::List, int(column)};
}

constexpr Slot result(ResultColumn column)
{
    return {Slot::Result, int(column)};
}

// Sized to hold every list and result column once; columnOf searches it by kind and index.
constexpr std::array<Slot, plan::kColumnCount + kResultColumnCount> kSlots = {
    list(Column::Point),
    list(Column::Area),
    result(ResultColumn::Status),
    result(ResultColumn::Setting),
    result(ResultColumn::PerDay),
    result(ResultColumn::PerMonth),
    result(ResultColumn::Volume),
    result(ResultColumn::Interval),
    result(ResultColumn::K),
    result(ResultColumn::Need),
    result(ResultColumn::Supply),
    result(ResultColumn::NextChange),
    list(Column::Mode),
    list(Column::Bearing),
    list(Column::Type),
    list(Column::OutsideDiameter),
    list(Column::Bore),
    list(Column::Width),
    list(Column::Duct),
    list(Column::Series),
    list(Column::Size),
    list(Column::Speed),
    list(Column::Hours),
    list(Column::Temperature),
    list(Column::Contamination),
    list(Column::Moisture),
    list(Column::Vibration),
    list(Column::Shaft),
    list(Column::K),
    list(Column::Lubricator),
    list(Column::Capacity),
    list(Column::Fitted),
};
// Table columns at or past this count are the list's extra columns.
constexpr int kFixedColumns = int(kSlots.size());

QString toQt(const std::string &text)
{
    return QString::fromStdString(text);
}

QColor colour(std::uint32_t rgb)
{
    return QColor(QRgb(rgb));
}

} // namespace

// The slot of a table column: the fixed ones, then the list's extra columns.
Slot PlanModel::slotAt(int column) const
{
    // Example: with the 32 slots listed, column 33 maps to extra index 1.
    if (column < kFixedColumns)
        return kSlots[std::size_t(column)];
    return {Slot::Extra, column - kFixedColumns};
}

// m_rowsColumns starts as the written columns of the still empty list.
PlanModel::PlanModel(std::shared_ptr<const CalculationData> data, QObject *parent)
    : QAbstractTableModel(parent),
      m_data(std::move(data)),
      m_rowsColumns(plan::writtenColumns(m_list))
{
}

PlanModel::~PlanModel() = default;

void PlanModel::setLanguage(Language language)
{
    m_language = language;
    // The cached status texts are in the old language; clearing them makes resultText build each
    // one again on demand.
    std::fill(m_statusTexts.begin(), m_statusTexts.end(), QString());
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // The status column is repainted because its cached texts were cleared.
    if (rowCount() > 0)
        emit dataChanged(index(0, columnOf(ResultColumn::Status)),
                         index(rowCount() - 1, columnOf(ResultColumn::Status)));
}

void PlanModel::replaceList(plan::PointList list, std::vector<plan::PlanRow> rows, Start start)
{
    beginResetModel();
    m_list = std::move(list);
    m_rows = std::move(rows);
    // Rows short of the points are padded with default PlanRows, and surplus rows are dropped, so
    // every row index into m_rows stays valid.
    m_rows.resize(m_list.points.size());
    m_start = start;
    m_ids.resize(m_list.points.size());
    // Every point gets a fresh id from the running counter, so ids from the old list no longer
    // match any row.
    for (quint64 &id : m_ids)
        id = m_nextId++;
    m_statusTexts.assign(m_rows.size(), QString());
    // The cached computer was built for the old list and start, so it is dropped; compute() builds
    // a new one when next needed.
    m_computer.reset();
    m_rowsColumns = plan::writtenColumns(m_list);
    // m_generation rises on each replaced list and on each point edit.
    ++m_generation;
    endResetModel();
    recount();
}

void PlanModel::replaceRows(std::vector<plan::PlanRow> rows, Start start)
{
    // Rows of a different length cannot belong to the current points, so they are ignored.
    if (rows.size() != m_rows.size())
        return;
    m_rows = std::move(rows);
    m_start = start;
    m_statusTexts.assign(m_rows.size(), QString());
    m_computer.reset();
    m_rowsColumns = plan::writtenColumns(m_list);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    recount();
}

plan::PlanRow PlanModel::compute(std::size_t row)
{
    // The computer is rebuilt when there is none, or when the list's written columns differ from
    // those it was built with, as after a point fills a column no other point used.
    if (!m_computer || m_computer->columns() != plan::writtenColumns(m_list))
        m_computer = std::make_unique<plan::ListComputer>(*m_data, m_list, m_start);
    return m_computer->compute(m_list, row);
}

// The columns a list is written with follow what its points fill. When they are no longer
// those the other points were computed under, a point that lacks a column is told of the
// columns the plan does not use, which then may hold it: only a list with such columns needs
// all its points computed again.
void PlanModel::afterPointChange()
{
    ++m_generation;
    recount();
    emit listEdited();
    std::vector<plan::Column> columns = plan::writtenColumns(m_list);
    // Unchanged columns leave every other row as it was computed.
    if (columns == m_rowsColumns)
        return;
    // Only non-blank extra headers count; a list whose extra headers are all blank keeps its rows
    // and takes on the new columns.
    const bool unused =
        std::any_of(m_list.extraHeaders.begin(), m_list.extraHeaders.end(),
                    [](const std::string &name) { return !plan::trimmed(name).empty(); });
    // m_rowsColumns keeps the old value until replaceRows, so each later edit asks again until the
    // full recompute arrives.
    if (unused)
        emit recomputeWanted();
    else
        m_rowsColumns = std::move(columns);
}

int PlanModel::addPoint(plan::ListPoint point)
{
    const int row = rowCount();
    // Extra cells are sized to the list's extra headers, so data() and setData() can index them by
    // any extra column.
    point.extra.resize(m_list.extraHeaders.size());
    beginInsertRows(QModelIndex(), row, row);
    m_list.points.push_back(std::move(point));
    m_ids.push_back(m_nextId++);
    m_statusTexts.emplace_back();
    // The point must already be in m_list, because compute reads it by row.
    m_rows.push_back(compute(std::size_t(row)));
    endInsertRows();
    afterPointChange();
    return row;
}

void PlanModel::setPoint(int row, plan::ListPoint point)
{
    if (row < 0 || row >= rowCount())
        return;
    point.extra.resize(m_list.extraHeaders.size());
    m_list.points[std::size_t(row)] = std::move(point);
    m_rows[std::size_t(row)] = compute(std::size_t(row));
    // Clearing the cached text makes the status cell be built again from the new row.
    m_statusTexts[std::size_t(row)].clear();
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    afterPointChange();
}

void PlanModel::removePoints(QList<int> rows)
{
    // Rows are removed from the bottom up, so each index still names the point it named before;
    // sorting first also puts duplicates side by side for unique.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        if (row < 0 || row >= rowCount())
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_list.points.erase(m_list.points.begin() + row);
        m_rows.erase(m_rows.begin() + row);
        m_ids.erase(m_ids.begin() + row);
        m_statusTexts.erase(m_statusTexts.begin() + row);
        endRemoveRows();
    }
    // The points after a removed one move up a line in the written list.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].line != long(i) + 2) {
            m_rows[i].line = long(i) + 2;
            m_statusTexts[i].clear();
        }
    }
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    afterPointChange();
}

quint64 PlanModel::idOf(int row) const
{
    // An out-of-range row gives 0.
    return row >= 0 && row < rowCount() ? m_ids[std::size_t(row)] : 0;
}

int PlanModel::rowOf(quint64 id) const
{
    // A linear search that gives -1 once the id's point has been removed or its list replaced.
    const auto found = std::find(m_ids.begin(), m_ids.end(), id);
    return found == m_ids.end() ? -1 : int(found - m_ids.begin());
}

void PlanModel::setEditable(bool editable)
{
    // No signal is emitted, so views see the change at their next flags() query.
    m_editable = editable;
}

void PlanModel::recount()
{
    // Counts over all rows each time, and emits countsChanged even when the numbers stay the same.
    int errors = 0;
    int warnings = 0;
    for (const plan::PlanRow &row : m_rows) {
        const plan::PointState state = plan::pointState(row);
        errors += state == plan::PointState::Error;
        warnings += state == plan::PointState::Warning;
    }
    m_errors = errors;
    m_warnings = warnings;
    emit countsChanged();
}

std::optional<plan::Column> PlanModel::listColumnAt(int column) const
{
    const Slot slot = slotAt(column);
    if (slot.kind == Slot::List)
        return Column(slot.index);
    return std::nullopt;
}

int PlanModel::columnOf(plan::Column column) const
{
    // Searches only the fixed slots; a column with no slot gives -1.
    for (int c = 0; c < kFixedColumns; ++c)
        if (kSlots[std::size_t(c)].kind == Slot::List
            && kSlots[std::size_t(c)].index == int(column))
            return c;
    return -1;
}

int PlanModel::columnOf(ResultColumn column) const
{
    for (int c = 0; c < kFixedColumns; ++c)
        if (kSlots[std::size_t(c)].kind == Slot::Result
            && kSlots[std::size_t(c)].index == int(column))
            return c;
    return -1;
}

int PlanModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_list.points.size());
}

int PlanModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kFixedColumns + extraCount();
}

QString PlanModel::resultText(std::size_t row, ResultColumn column) const
{
    const plan::PlanRow &r = m_rows[row];
    switch (column) {
    case ResultColumn::K:
        return toQt(r.k);
    case ResultColumn::Volume:
        return toQt(r.volume);
    case ResultColumn::Interval:
        return toQt(r.interval);
    case ResultColumn::Setting:
        return toQt(r.setting);
    case ResultColumn::PerDay:
        return toQt(r.perDay);
    case ResultColumn::PerMonth:
        return toQt(r.perMonth);
    case ResultColumn::Need:
        return toQt(r.need);
    case ResultColumn::Supply:
        return toQt(r.supply);
    case ResultColumn::NextChange:
        return toQt(r.nextChange);
    case ResultColumn::Status:
        // Status text is built lazily and cached per row; m_statusTexts must be mutable for this
        // const method to fill it.
        if (m_statusTexts[row].isEmpty())
            m_statusTexts[row] = toQt(plan::statusText(r, m_language));
        return m_statusTexts[row];
    }
    return QString();
}

QVariant PlanModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const auto row = std::size_t(index.row());
    const int column = index.column();
    // The state drives the colours and the filtering of every column in the row.
    const plan::PointState state = plan::pointState(m_rows[row]);
    switch (role) {
    case StateRole:
        return int(state);
    case AreaRole:
        return toQt(m_list.points[row][Column::Area]);
    case Qt::BackgroundRole: {
        const std::uint32_t fill = plan::statusColours(state).fill;
        // A white fill gives no brush, so the view's own background shows.
        return fill == 0xFFFFFF ? QVariant() : QVariant(QBrush(colour(fill)));
    }
    case Qt::ForegroundRole:
        // The status column always takes the state's own text colour.
        if (column == columnOf(ResultColumn::Status))
            return QBrush(colour(plan::statusColours(state).text));
        // Dark text on the light fills, whatever the desktop's colours.
        return state == plan::PointState::Ok ? QVariant() : QVariant(QBrush(Qt::black));
    case Qt::TextAlignmentRole:
        // Result columns other than status are right-aligned, like numbers.
        if (slotAt(column).kind == Slot::Result && column != columnOf(ResultColumn::Status))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    default:
        break;
    }
    // Only these roles carry cell text; every other role gets no value.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole
        && role != SortRole)
        return QVariant();
    const Slot slot = slotAt(column);
    QString text;
    if (slot.kind == Slot::List)
        text = toQt(m_list.points[row][Column(slot.index)]);
    else if (slot.kind == Slot::Extra)
        text = toQt(m_list.points[row].extra[std::size_t(slot.index)]);
    else
        text = resultText(row, ResultColumn(slot.index));
    if (role == SortRole) {
        // Cells that strictNumber accepts sort as doubles, which PlanFilter::lessThan orders by
        // value and ahead of texts.
        if (const std::optional<double> number = strictNumber(text.toStdString()))
            return *number;
        return text;
    }
    if (role == Qt::ToolTipRole && slot.kind == Slot::List) {
        // The tooltip of a list cell adds the option's caption when optionCaption has one for the
        // value.
        const QString option = optionCaption(Column(slot.index), text, m_language);
        if (!option.isEmpty())
            return text + QStringLiteral(" – ") + option;
    }
    // An empty tooltip gives no value, so no tooltip appears.
    if (role == Qt::ToolTipRole && text.isEmpty())
        return QVariant();
    return text;
}

QVariant PlanModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // A point's line in the saved list, as a spreadsheet numbers its rows under the header.
    if (orientation == Qt::Vertical)
        return section + 2;
    const Slot slot = slotAt(section);
    if (slot.kind == Slot::List)
        return columnCaption(Column(slot.index), m_language);
    if (slot.kind == Slot::Extra)
        return toQt(m_list.extraHeaders[std::size_t(slot.index)]);
    return resultCaption(ResultColumn(slot.index), m_language);
}

Qt::ItemFlags PlanModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Result columns are computed, so they are never editable.
    if (m_editable && index.isValid() && slotAt(index.column()).kind != Slot::Result)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool PlanModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // flags() already checks that editing is on, that the index is valid and that the column is
    // not a result.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int row = index.row();
    // A copy is edited, so setPoint computes the point from the whole new version.
    plan::ListPoint point = m_list.points[std::size_t(row)];
    const std::string text = value.toString().toStdString();
    const Slot slot = slotAt(index.column());
    if (slot.kind == Slot::List) {
        std::string &cell = point[Column(slot.index)];
        // List cells are stored trimmed, extra cells as typed; an edit that leaves the stored text
        // the same returns false without computing anything.
        const std::string trimmed(plan::trimmed(text));
        if (cell == trimmed)
            return false;
        cell = trimmed;
    } else {
        std::string &cell = point.extra[std::size_t(slot.index)];
        if (cell == text)
            return false;
        cell = text;
    }
    // setPoint emits dataChanged for the whole row and then runs afterPointChange.
    setPoint(row, std::move(point));
    return true;
}

} // namespace quenra::planwindow
