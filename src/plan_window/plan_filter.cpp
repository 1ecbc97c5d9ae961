/*
 * A proxy over PlanModel that hides rows by area and status, and sorts on PlanModel's SortRole,
 * where number cells arrive as doubles and all other cells as text. Each setter stores its choice
 * and calls invalidateFilter, so the view runs filterAcceptsRow again for every row.
 */
#include "plan_window/plan_filter.h"

#include "plan_window/plan_model.h"

namespace quenra::planwindow {

PlanFilter::PlanFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(PlanModel::SortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void PlanFilter::setArea(std::optional<QString> area)
{
    m_area = std::move(area);
    invalidateFilter();
}

void PlanFilter::setStatus(StatusChoice status)
{
    m_status = status;
    invalidateFilter();
}

bool PlanFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    // An area that is set but empty matches only points whose area text is empty.
    if (m_area && index.data(PlanModel::AreaRole).toString() != *m_area)
        return false;
    const auto state = plan::PointState(index.data(PlanModel::StateRole).toInt());
    switch (m_status) {
    case StatusChoice::All:
        return true;
    case StatusChoice::Errors:
        return state == plan::PointState::Error;
    case StatusChoice::Warnings:
        return state == plan::PointState::Warning;
    case StatusChoice::ErrorsAndWarnings:
        // Passes every state other than Ok.
        return state != plan::PointState::Ok;
    case StatusChoice::Ok:
        return state == plan::PointState::Ok;
    }
    // Reached only for a value outside the StatusChoice enumerators.
    return true;
}

// Numbers before texts, numbers by value, texts as people sort words; empty cells last.
bool PlanFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    const bool aNumber = a.typeId() == QMetaType::Double;
    const bool bNumber = b.typeId() == QMetaType::Double;
    if (aNumber && bNumber)
        return a.toDouble() < b.toDouble();
    // Exactly one of the two is a number, and it sorts first.
    if (aNumber != bNumber)
        return aNumber;
    const QString aText = a.toString();
    const QString bText = b.toString();
    // Exactly one is empty: the other one is less, so empty cells come last in ascending order.
    if (aText.isEmpty() != bText.isEmpty())
        return bText.isEmpty();
    // Folding case before the locale compare keeps case from deciding the order.
    return QString::localeAwareCompare(aText.toCaseFolded(), bText.toCaseFolded()) < 0;
}

} // namespace quenra::planwindow
