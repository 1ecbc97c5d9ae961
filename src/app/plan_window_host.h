#pragma once

// The plant plan window beside the main window, made when first asked for and kept while the
// main window lives: opened by its picture button (or at start with --plan), in the main
// window's language and following its switches; it adds the main window's point (Ctrl+D
// there too) and loads its points into the main window. Closing the main window closes the
// plan first, which asks about changes not saved; keeping them keeps both windows open.

#include <QObject>

#include <memory>

namespace quenra {
class MainWindow;
}

namespace quenra::planwindow {
class PlanWindow;
}

namespace quenra::app {

class PlanWindowHost : public QObject
{
    Q_OBJECT

public:
    // A child of the main window, wired to it.
    explicit PlanWindowHost(MainWindow &window);
    ~PlanWindowHost() override;

    // The plan window, made now if it was not yet.
    planwindow::PlanWindow &planWindow();
    // Shows the plan window and brings it to the front.
    void showPlan();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MainWindow &m_main;
    std::unique_ptr<planwindow::PlanWindow> m_plan;
};

// The host of a main window, made and wired the first time it is asked for.
PlanWindowHost &planWindowHost(MainWindow &window);

} // namespace quenra::app
