/*
 * Asks for a new point's name and its area in a modal dialog: a line edit for the name, an
 * editable combo box offering the list's areas, and OK and Cancel buttons. OK stays disabled while
 * the name is blank after trimming. ask() runs the dialog and returns the trimmed name and area,
 * or nothing when it is cancelled.
 */
#include "plan_window/point_name_dialog.h"

#include "plan_window/plan_texts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quenra::planwindow {

PointNameDialog::PointNameDialog(QWidget *parent, Language language, const QStringList &areas,
                                 const PointNaming &start)
    : QDialog(parent),
      m_point(new QLineEdit(start.point, this)),
      m_area(new QComboBox(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("point_name_dialog"));
    setWindowTitle(planText(PlanText::PointNameTitle, language));
    m_point->setObjectName(QStringLiteral("point_name"));
    m_area->setObjectName(QStringLiteral("point_area"));
    // With NoInsert, an area typed anew is returned but not added to the offered areas. The edit
    // text is set after the items so the starting area shows, even one not among them.
    m_area->setEditable(true);
    m_area->addItems(areas);
    m_area->setEditText(start.area);
    m_area->setInsertPolicy(QComboBox::NoInsert);

    auto *form = new QFormLayout(this);
    auto *pointLabel = new QLabel(planText(PlanText::PointNameLabel, language), this);
    auto *areaLabel = new QLabel(planText(PlanText::PointAreaLabel, language), this);
    pointLabel->setBuddy(m_point);
    areaLabel->setBuddy(m_area);
    m_point->setAccessibleName(accessibleNameOf(pointLabel->text()));
    m_area->setAccessibleName(accessibleNameOf(areaLabel->text()));
    form->addRow(pointLabel, m_point);
    form->addRow(areaLabel, m_area);
    form->addRow(m_buttons);
    m_point->setMinimumWidth(320);

    // A point needs a name: it is how the round finds it.
    QPushButton *ok = m_buttons->button(QDialogButtonBox::Ok);
    const auto named = [this, ok] { ok->setEnabled(!m_point->text().trimmed().isEmpty()); };
    connect(m_point, &QLineEdit::textChanged, this, named);
    // Run once at the start, so an empty starting name leaves OK disabled from the first moment.
    named();
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

PointNaming PointNameDialog::naming() const
{
    // Both are trimmed, so an area of only spaces comes back empty.
    return {m_point->text().trimmed(), m_area->currentText().trimmed()};
}

std::optional<PointNaming> PointNameDialog::ask(QWidget *parent, Language language,
                                                const QStringList &areas, const PointNaming &start)
{
    PointNameDialog dialog(parent, language, areas, start);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.naming();
}

} // namespace quenra::planwindow
