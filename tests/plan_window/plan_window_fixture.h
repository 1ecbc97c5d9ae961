#pragma once

// The real main window wired as the program wires it, with its plant plan window: the plan's
// questions answered by the test instead of dialogs, and helpers to wait for its background
// work and to read its table.

#include "support/main_window_driver.h"

#include "app/plan_window_host.h"
#include "plan_window/plan_model.h"
#include "plan_window/plan_window.h"

#include <QSignalSpy>
#include <QTableView>

#include <deque>

namespace quenra::test {

namespace pw = quenra::planwindow;

// Background work of the plan window ends within this, also under the sanitizers.
inline constexpr int JobTimeoutMs = 60000;

class PlanWindowFixture : public ProgramWindowFixture
{
public:
    PlanWindowFixture()
    {
        plan = &app::planWindowHost(*window).planWindow();
        pw::PlanPrompts prompts;
        prompts.openPath = [this](QWidget *, const QString &, const QString &) {
            return take(openPaths);
        };
        prompts.savePath = [this](QWidget *, const QString &, const QString &, const QString &,
                                  QString *) {
            ++saveAsked;
            return take(savePaths);
        };
        prompts.pointNaming = [this](QWidget *, Language, const QStringList &,
                                     const pw::PointNaming &) -> std::optional<pw::PointNaming> {
            if (namings.empty())
                return std::nullopt;
            pw::PointNaming naming = namings.front();
            namings.pop_front();
            return naming;
        };
        prompts.unsaved = [this](QWidget *, const QString &question) {
            questions.append(question);
            const pw::UnsavedAnswer answer =
                unsavedAnswers.empty() ? pw::UnsavedAnswer::Cancel : unsavedAnswers.front();
            if (!unsavedAnswers.empty())
                unsavedAnswers.pop_front();
            return answer;
        };
        prompts.confirm = [this](QWidget *, const QString &question) {
            questions.append(question);
            return confirmAnswer;
        };
        prompts.problem = [this](QWidget *, const QString &text) { problems.append(text); };
        plan->setPrompts(prompts);
    }

    ~PlanWindowFixture()
    {
        // Nothing asks when the test's windows go.
        if (plan)
            plan->setPrompts({});
    }

    // Runs the event loop until the plan window's background work has ended.
    bool waitForJob() const
    {
        if (!plan->isBusy())
            return true;
        QSignalSpy finished(plan, &pw::PlanWindow::jobFinished);
        return finished.wait(JobTimeoutMs) || !plan->isBusy();
    }

    pw::PlanModel &model() const { return plan->model(); }

    // A cell of the model as the table shows it.
    QString cell(int row, int column) const { return model().index(row, column).data().toString(); }
    QString listCell(int row, plan::Column column) const
    {
        return cell(row, model().columnOf(column));
    }
    QString result(int row, pw::ResultColumn column) const
    {
        return cell(row, model().columnOf(column));
    }

    pw::PlanWindow *plan = nullptr;
    std::deque<QString> openPaths;
    std::deque<QString> savePaths;
    std::deque<pw::PointNaming> namings;
    std::deque<pw::UnsavedAnswer> unsavedAnswers;
    bool confirmAnswer = false;
    int saveAsked = 0;
    QStringList questions;
    QStringList problems;

private:
    static QString take(std::deque<QString> &queue)
    {
        if (queue.empty())
            return QString();
        QString first = queue.front();
        queue.pop_front();
        return first;
    }
};

} // namespace quenra::test
