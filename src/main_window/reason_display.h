#pragma once

// Shows why results are "-": each result label that shows "-" carries its reason as tooltip
// and accessible description, the input a reason names gets the mark of a partly read box,
// the bearing number says how it was found, and the line at the bottom of the window says, in
// one sentence, what stops the shown panel's results.
//
// Rewritten whenever the cycles' reasons change, the language switches or the panel changes;
// between those nothing runs.

#include "wording/language.h"

#include <QObject>

#include <functional>

namespace quenra {

struct MainWindowControls;
class NumberBoxMarks;
class ResultReasons;
struct PanelReasons;

class ReasonDisplay : public QObject
{
public:
    using LanguageSource = std::function<Language()>;

    ReasonDisplay(const MainWindowControls &controls, const ResultReasons &reasons,
                  NumberBoxMarks &marks, LanguageSource language, QObject *parent);

    void refresh();

private:
    void showPanel(const PanelReasons &reasons, bool general, Language language);
    QString reasonLine(Language language) const;

    const MainWindowControls &m_c;
    const ResultReasons &m_reasons;
    NumberBoxMarks &m_marks;
    LanguageSource m_language;
};

} // namespace quenra
