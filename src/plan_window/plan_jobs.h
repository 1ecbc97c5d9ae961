#pragma once

// The plan window's long work, off the interface thread so the window stays responsive: opening
// a list and computing its points, computing a whole list again, and writing the plan out. Each
// reports its progress (0 to kProgressSteps) and stops early when cancelled.

#include "calculation/calculation_data.h"
#include "plan/csv_writer.h"
#include "plan/list_file.h"
#include "plan/plan_point.h"
#include "plan/point_list.h"
#include "plan/printed_plan.h"

#include <QFuture>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace quenra::planwindow {

inline constexpr int kProgressSteps = 1000;
using Start = std::optional<std::chrono::year_month_day>;

struct LoadedList
{
    plan::ListReading reading; // the list, or the problem that left it unread
    std::vector<plan::PlanRow> rows; // one a point
    plan::ListFormat format = plan::ListFormat::Csv;
};

QFuture<LoadedList> startLoading(const QString &path, std::shared_ptr<const CalculationData> data,
                                 Start start);

// A copy of the list is computed, so that the window may show the list meanwhile.
QFuture<std::vector<plan::PlanRow>> startComputing(std::shared_ptr<const CalculationData> data,
                                                   plan::PointList list, Start start);

enum class ExportKind { Csv, Workbook, Pdf };

struct ExportJob
{
    ExportKind kind = ExportKind::Csv;
    QString path;
    std::vector<plan::PlanRow> rows;
    plan::OptionalColumns optional;
    Language language = Language::English;
    plan::PrintedPlanSettings printed; // for the PDF
};

// Writes the plan; the result is the reason it could not be written, or an empty text.
QFuture<QString> startExport(ExportJob job);

} // namespace quenra::planwindow
