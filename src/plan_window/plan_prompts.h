#pragma once

// What the plan window asks the user and tells them: file choices, the name of a new point,
// whether to save changes, and problems. Each is a function the window calls with its texts in
// its language; tests put in their own answers instead of the dialogs.

#include "wording/language.h"
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace quenra::planwindow {

struct PointNaming
{
    QString point;
    QString area;
};

enum class UnsavedAnswer { Save, Discard, Cancel };

struct PlanPrompts
{
    // A file to open, or an empty text.
    std::function<QString(QWidget *parent, const QString &title, const QString &filter)> openPath;
    // A file to write, or an empty text; `selectedFilter` starts as the one to show and ends
    // as the one chosen.
    std::function<QString(QWidget *parent, const QString &title, const QString &suggested,
                          const QString &filter, QString *selectedFilter)>
        savePath;
    // The new point's name and area, or nothing when the user cancels.
    std::function<std::optional<PointNaming>(QWidget *parent, Language language,
                                             const QStringList &areas, const PointNaming &start)>
        pointNaming;
    std::function<UnsavedAnswer(QWidget *parent, const QString &question)> unsaved;
    // Yes or no.
    std::function<bool(QWidget *parent, const QString &question)> confirm;
    std::function<void(QWidget *parent, const QString &text)> problem;
};

// The dialogs of the desktop.
PlanPrompts dialogPrompts();

} // namespace quenra::planwindow
