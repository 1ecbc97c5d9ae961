#pragma once

// The points the plan table shows: those of one area, or all, and those of one status, or all;
// in the order of the column the user sorts by, numbers by their value.

#include "plan/point_status.h"

#include <QSortFilterProxyModel>

#include <optional>

namespace quenra::planwindow {

enum class StatusChoice { All, Errors, Warnings, ErrorsAndWarnings, Ok };

class PlanFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit PlanFilter(QObject *parent = nullptr);

    // An area's name; an empty text for the points without one; no value for all.
    void setArea(std::optional<QString> area);
    void setStatus(StatusChoice status);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    std::optional<QString> m_area;
    StatusChoice m_status = StatusChoice::All;
};

} // namespace quenra::planwindow
