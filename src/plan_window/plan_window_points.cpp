// The plan window's points and the main window's panel: adding the panel's point, loading a
// point into the panel, writing the panel back into it, and deleting points.

#include "plan/list_point.h"
#include "plan_window/plan_model.h"
#include "plan_window/plan_texts.h"
#include "plan_window/plan_window.h"

#include <QTableView>

#include <set>

namespace quenra::planwindow {

namespace {

QString textOf(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

bool PlanWindow::addPointFromPanel()
{
    if (isBusy() || !m_links.panelInputs || !m_prompts.pointNaming)
        return false;
    show();
    raise();
    activateWindow();
    const PanelInputs inputs = m_links.panelInputs();
    QStringList areas;
    std::set<std::string> seen;
    for (const plan::ListPoint &point : m_model->list().points) {
        const std::string &area = point[plan::Column::Area];
        if (!area.empty() && seen.insert(area).second)
            areas.append(textOf(area));
    }
    // The area of the point added last is the likeliest for the next one.
    PointNaming start;
    if (!m_model->list().points.empty())
        start.area = textOf(m_model->list().points.back()[plan::Column::Area]);
    const std::optional<PointNaming> naming = m_prompts.pointNaming(this, m_language, areas, start);
    if (!naming || naming->point.trimmed().isEmpty())
        return false;
    plan::ListPoint point;
    point[plan::Column::Point] = naming->point.trimmed().toStdString();
    point[plan::Column::Area] = naming->area.trimmed().toStdString();
    plan::putPanelInputs(point, inputs, *m_data);
    const int row = m_model->addPoint(std::move(point));
    // The panel now shows this point: Update point writes later changes into it.
    m_loadedId = m_model->idOf(row);
    const QModelIndex shown = m_filter->mapFromSource(m_model->index(row, 0));
    if (shown.isValid()) {
        m_table->setCurrentIndex(shown);
        m_table->scrollTo(shown);
    }
    updateActions();
    return true;
}

bool PlanWindow::loadPoint(int modelRow)
{
    if (isBusy() || modelRow < 0 || modelRow >= m_model->rowCount() || !m_links.showInPanel)
        return false;
    const plan::ListPoint &point = m_model->list().points[std::size_t(modelRow)];
    const PanelInputs inputs = plan::panelInputsOf(point, *m_data);
    const QString name = textOf(point[plan::Column::Point]);
    m_loadedId = m_model->idOf(modelRow);
    // The main window's cycles let waiting events run: nothing of the list is held meanwhile.
    m_links.showInPanel(inputs);
    note(planText(PlanText::PointInPanel, m_language).arg(name));
    updateActions();
    return true;
}

bool PlanWindow::updatePoint()
{
    const int row = m_model->rowOf(m_loadedId);
    if (isBusy() || !m_links.panelInputs)
        return false;
    if (row < 0) {
        note(planText(PlanText::NoPointInPanel, m_language));
        return false;
    }
    plan::ListPoint point = m_model->list().points[std::size_t(row)];
    plan::putPanelInputs(point, m_links.panelInputs(), *m_data);
    if (point == m_model->list().points[std::size_t(row)])
        return true;
    m_model->setPoint(row, std::move(point));
    return true;
}

void PlanWindow::deletePoints(const QList<int> &modelRows)
{
    if (isBusy() || modelRows.isEmpty())
        return;
    m_model->removePoints(modelRows);
    updateActions();
}

} // namespace quenra::planwindow
