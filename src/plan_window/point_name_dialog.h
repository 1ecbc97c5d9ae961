#pragma once

// The small dialog "Add this point" opens: the new point's name, which it needs, and its area,
// chosen among the list's areas or typed anew.

#include "plan_window/plan_prompts.h"
#include "wording/language.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;

namespace quenra::planwindow {

class PointNameDialog : public QDialog
{
    Q_OBJECT

public:
    PointNameDialog(QWidget *parent, Language language, const QStringList &areas,
                    const PointNaming &start);

    PointNaming naming() const;

    static std::optional<PointNaming> ask(QWidget *parent, Language language,
                                          const QStringList &areas, const PointNaming &start);

private:
    QLineEdit *m_point;
    QComboBox *m_area;
    QDialogButtonBox *m_buttons;
};

} // namespace quenra::planwindow
