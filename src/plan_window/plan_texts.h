#pragma once

// The plan window's words in both languages, each entry "English@Chinese" as the main window
// keeps its own; the window takes them in the language it shows (1 English, 2 Traditional
// Chinese) and nothing else branches on a language.

#include "plan/plan_columns.h"
#include "wording/language.h"

#include <QString>

namespace quenra::planwindow {

enum class PlanText {
    WindowTitle,
    Untitled,
    FileMenu,
    PointMenu,
    New,
    Open,
    Save,
    SaveAs,
    ExportCsv,
    ExportXlsx,
    ExportPdf,
    Close,
    AddPoint,
    LoadPoint,
    UpdatePoint,
    DeletePoints,
    Cancel,
    AreaFilter,
    AllAreas,
    NoArea,
    StatusFilter,
    AllStatuses,
    Errors,
    Warnings,
    ErrorsAndWarnings,
    Ok,
    StartGiven,
    TableName,
    ProgressName,
    Opening,
    Computing,
    Writing,
    Shown, // %1 of the points shown
    PointInPanel, // %1: the point's name
    NoPointInPanel,
    PointNameTitle,
    PointNameLabel,
    PointAreaLabel,
    ListFilter, // file dialog filter of lists to open
    SaveFilter, // file dialog filter of lists to save
    CsvFilter,
    XlsxFilter,
    PdfFilter,
    UnsavedQuestion, // %1: the list's name
    FileGone, // %1: the file
    FileChanged, // %1: the file
    CannotWrite, // %1: the file, %2: why
    Saved, // %1: the file
    Exported, // %1: the file
    SkippedAbove, // %1: the header's line
    UnclosedQuote, // %1: the line
    ExportTitle,
    OpenTitle,
    SaveTitle,
};

QString planText(PlanText text, Language language);

// A caption as screen readers name the control it stands for: without its keyboard mark
// ("&Area:", "區域(&R)：") and its colon.
QString accessibleNameOf(const QString &caption);

// The header of a list column in the table, with its unit: "Speed (rpm)", "轉速 (rpm)".
QString columnCaption(plan::Column column, Language language);

// What a number in the type or a working-condition column chooses, as the main window words
// that option ("Deep groove ball bearings", "80°C ~ 90°C"); empty for any other cell.
QString optionCaption(plan::Column column, const QString &cell, Language language);

// The header of a result column, in the order of ResultColumn.
enum class ResultColumn {
    K,
    Volume,
    Interval,
    Setting,
    PerDay,
    PerMonth,
    Need,
    Supply,
    NextChange,
    Status
};
inline constexpr int kResultColumnCount = 10;
QString resultCaption(ResultColumn column, Language language);

} // namespace quenra::planwindow
