/*
 * Makes the plant plan window on first demand and ties it to the main window. The host is a child
 * of the main window and keeps the plan in a unique_ptr. The plan is shown on planRequested and
 * made on addPointRequested, and it follows languageChanged once it exists. An event filter on the
 * main window stops its close while the plan refuses to close.
 */
#include "app/plan_window_host.h"

#include "main_window/main_window.h"
#include "plan_window/plan_window.h"

#include <QCloseEvent>

namespace quenra::app {

PlanWindowHost::PlanWindowHost(MainWindow &window) : QObject(&window), m_main(window)
{
    setObjectName(QStringLiteral("plan_window_host"));
    // The main window is the context of each connection: none outlives it.
    connect(&window, &MainWindow::planRequested, this, &PlanWindowHost::showPlan);
    connect(&window, &MainWindow::addPointRequested, this,
            [this] { planWindow().addPointFromPanel(); });
    connect(&window, &MainWindow::languageChanged, this, [this](Language language) {
        if (m_plan)
            m_plan->setLanguage(language);
    });
    // The filter lets eventFilter see the main window's close event before the window handles it.
    window.installEventFilter(this);
}

PlanWindowHost::~PlanWindowHost() = default;

planwindow::PlanWindow &PlanWindowHost::planWindow()
{
    if (!m_plan) {
        MainWindow &main = m_main;
        planwindow::PlanWindowLinks links;
        // The links hold the main window by reference; the plan belongs to this host, which the
        // main window deletes as its child.
        links.panelInputs = [&main] { return main.panelInputs(); };
        links.showInPanel = [&main](const PanelInputs &inputs) {
            main.setPanelInputs(inputs);
            main.raise();
            main.activateWindow();
        };
        m_plan = std::make_unique<planwindow::PlanWindow>(main.calculationData(), std::move(links),
                                                          main.language());
    }
    return *m_plan;
}

void PlanWindowHost::showPlan()
{
    planwindow::PlanWindow &plan = planWindow();
    plan.show();
    plan.raise();
    plan.activateWindow();
}

// Before the main window takes the program down, the plan may keep a list with changes.
bool PlanWindowHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_main && event->type() == QEvent::Close && m_plan
        && (m_plan->isVisible() || m_plan->hasUnsavedChanges()) && !m_plan->close()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

PlanWindowHost &planWindowHost(MainWindow &window)
{
    // A direct child already there is reused, so repeated calls share one host; otherwise the new
    // host takes the window as its parent.
    if (auto *host = window.findChild<PlanWindowHost *>(QString(), Qt::FindDirectChildrenOnly))
        return *host;
    return *new PlanWindowHost(window);
}

} // namespace quenra::app
