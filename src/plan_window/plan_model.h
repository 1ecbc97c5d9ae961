#pragma once

// The plan window's list as a table: each point's cells, which the user edits, then the figures
// the plan computes for it (the window's own, through the same engine function) and its status.
// An edited point is computed again at once; a change to the list's columns, which can change
// every point's notes, asks for the whole list to be computed again (in the background).

#include "calculation/calculation_data.h"
#include "plan/list_computer.h"
#include "plan/plan_point.h"
#include "plan/point_list.h"
#include "plan/point_status.h"
#include "plan_window/plan_texts.h"

#include <QAbstractTableModel>
#include <QList>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace quenra::planwindow {

struct Slot;
using Start = std::optional<std::chrono::year_month_day>;

class PlanModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        SortRole = Qt::UserRole + 1, // a number where the text is one, else the text
        StateRole, // the point's plan::PointState, as an int
        AreaRole, // the point's area
    };

    explicit PlanModel(std::shared_ptr<const CalculationData> data, QObject *parent = nullptr);
    ~PlanModel() override;

    void setLanguage(Language language);

    const plan::PointList &list() const { return m_list; }
    const std::vector<plan::PlanRow> &rows() const { return m_rows; }
    Start start() const { return m_start; }
    // Grows with every change of the list, so that rows computed for an older list are not
    // taken.
    quint64 generation() const { return m_generation; }

    // A whole list with its rows, computed elsewhere for `start`, one row a point.
    void replaceList(plan::PointList list, std::vector<plan::PlanRow> rows, Start start);
    // Rows computed elsewhere for the list as it is now, for `start`.
    void replaceRows(std::vector<plan::PlanRow> rows, Start start);

    // Computes the point and adds it at the end; returns its row.
    int addPoint(plan::ListPoint point);
    // Replaces a point's cells and computes it.
    void setPoint(int row, plan::ListPoint point);
    void removePoints(QList<int> rows);

    // A point's identity, which stays while other points come and go.
    quint64 idOf(int row) const;
    int rowOf(quint64 id) const; // -1 when the point is gone

    // While the whole list is being computed, nothing may change it.
    void setEditable(bool editable);

    int errorCount() const { return m_errors; }
    int warningCount() const { return m_warnings; }

    // The list column or result column a table column shows.
    std::optional<plan::Column> listColumnAt(int column) const;
    int columnOf(plan::Column column) const;
    int columnOf(ResultColumn column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    // The error and warning counts may have changed.
    void countsChanged();
    // The user changed the list.
    void listEdited();
    // The list's columns changed: every point must be computed again.
    void recomputeWanted();

private:
    Slot slotAt(int column) const;
    plan::PlanRow compute(std::size_t index);
    void recount();
    void afterPointChange();
    QString resultText(std::size_t row, ResultColumn column) const;
    int extraCount() const { return int(m_list.extraHeaders.size()); }

    std::shared_ptr<const CalculationData> m_data;
    plan::PointList m_list;
    std::vector<plan::PlanRow> m_rows;
    std::vector<quint64> m_ids;
    mutable std::vector<QString> m_statusTexts; // in the language; empty until shown
    std::unique_ptr<plan::ListComputer> m_computer; // for the list's columns, made when needed
    std::vector<plan::Column> m_rowsColumns; // the columns the whole list was computed under
    Start m_start;
    Language m_language = Language::English;
    bool m_editable = true;
    quint64 m_nextId = 1;
    quint64 m_generation = 0;
    int m_errors = 0;
    int m_warnings = 0;
};

} // namespace quenra::planwindow
