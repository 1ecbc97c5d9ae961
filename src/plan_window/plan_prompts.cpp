/*
 * Builds the PlanPrompts the window uses by default, filling each function with a modal Qt dialog:
 * file choices through QFileDialog, the new point's name and area through PointNameDialog::ask,
 * and questions and problems through QMessageBox boxes that have no title.
 */
#include "plan_window/plan_prompts.h"

#include "plan_window/point_name_dialog.h"

#include <QFileDialog>
#include <QMessageBox>

namespace quenra::planwindow {

PlanPrompts dialogPrompts()
{
    PlanPrompts prompts;
    prompts.openPath = [](QWidget *parent, const QString &title, const QString &filter) {
        // An empty starting directory leaves the dialog to choose where it opens.
        return QFileDialog::getOpenFileName(parent, title, QString(), filter);
    };
    prompts.savePath = [](QWidget *parent, const QString &title, const QString &suggested,
                          const QString &filter, QString *selectedFilter) {
        return QFileDialog::getSaveFileName(parent, title, suggested, filter, selectedFilter);
    };
    prompts.pointNaming = [](QWidget *parent, Language language, const QStringList &areas,
                             const PointNaming &start) {
        return PointNameDialog::ask(parent, language, areas, start);
    };
    prompts.unsaved = [](QWidget *parent, const QString &question) {
        // Save is the default button, so pressing Enter saves.
        const auto answer = QMessageBox::warning(
            parent, QString(), question,
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        // Any answer other than Save or Discard, such as Cancel or closing the box, counts as
        // Cancel.
        return answer == QMessageBox::Save   ? UnsavedAnswer::Save
            : answer == QMessageBox::Discard ? UnsavedAnswer::Discard
                                             : UnsavedAnswer::Cancel;
    };
    prompts.confirm = [](QWidget *parent, const QString &question) {
        // No is the default button, so a confirmation needs an explicit Yes.
        return QMessageBox::question(parent, QString(), question,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    };
    prompts.problem = [](QWidget *parent, const QString &text) {
        QMessageBox::critical(parent, QString(), text);
    };
    return prompts;
}

} // namespace quenra::planwindow
