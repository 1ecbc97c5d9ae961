// Times the plan window on a plant-sized list: 10000 points (both modes, a point in a hundred
// with an error) opened and computed through the real window, offscreen, against reading and
// splitting the same file alone; for the list as CSV and as a workbook. While the window works,
// a timer on its event loop measures the longest the window went without answering.
//
// Usage: QT_QPA_PLATFORM=offscreen plan_window_benchmark [points] [catalogue folder]
//        (default 10000 and the sample catalogue)

#include "calculation/calculation_data.h"
#include "plan/list_file.h"
#include "plan/list_xlsx.h"
#include "plan/point_list.h"
#include "plan_window/plan_model.h"
#include "plan_window/plan_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <random>

using namespace quenra;

namespace {

// Builds `count` points from a generator with the fixed seed 12, so each run writes the same list
// and the CSV and workbook timings share their input. Each third point (i % 3 == 2, e.g. i = 2, 5,
// 8) is a motor point given by series and size; the rest name a bearing from the five listed.
plan::PointList plantList(long count)
{
    static const char *const bearings[] = {"6204", "6310", "22216", "NU205", "7310"};
    static const char *const lubricators[] = {"QL-60", "QL-120", "QL-125", "QL-250", "QL-500"};
    std::mt19937 random(12);
    plan::PointList list;
    for (long i = 0; i < count; ++i) {
        plan::ListPoint &p = list.points.emplace_back();
        // Names run from "P-1"; each seventh point (i = 0, 7, 14 ...) carries a non-ASCII suffix
        // in place of " pump", so both files hold text beyond ASCII.
        p[plan::Column::Point] = "P-" + std::to_string(i + 1) + (i % 7 ? " pump" : " 主泵");
        p[plan::Column::Area] = "Area " + std::to_string(i % 12);
        if (i % 3 == 2) {
            p[plan::Column::Mode] = "motor";
            p[plan::Column::Series] = "63XX";
            // random() % 20 gives sizes 10 to 29.
            p[plan::Column::Size] = std::to_string(10 + random() % 20);
        } else {
            p[plan::Column::Bearing] = bearings[random() % 5];
        }
        // Points 0, 100, 200 ... get the speed "1,450" with a grouping comma; every other point
        // gets a plain integer from 300 to 2799.
        p[plan::Column::Speed] = i % 100 == 0 ? "1,450" : std::to_string(300 + random() % 2500);
        // Hours span 8 to 24 and the temperature cell 1 to 4.
        p[plan::Column::Hours] = std::to_string(8 + random() % 17);
        p[plan::Column::Temperature] = std::to_string(1 + random() % 4);
        p[plan::Column::Lubricator] = lubricators[random() % 5];
    }
    return list;
}

// Reading and splitting the file alone, as the window's opening starts.
double readOnlyMs(const std::string &path, long &records)
{
    // The clock starts before opening, so the figure covers opening as well as splitting every
    // record. If opening yields no source, the loop never runs and records stays 0.
    QElapsedTimer clock;
    clock.start();
    plan::OpenedList opened = plan::openListFile(path);
    plan::CsvRecord record;
    records = 0;
    while (opened.source && opened.source->next(record))
        ++records;
    return clock.nsecsElapsed() / 1e6;
}

// The outcome of one open: wall time until the window reports its job finished, the longest
// stretch between ticker firings, and the model's row and error counts after the job.
struct WindowRun
{
    double ms = 0;
    double longestGapMs = 0;
    int rows = 0;
    int errors = 0;
};

WindowRun openInWindow(planwindow::PlanWindow &window, const QString &path)
{
    WindowRun run;
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    // A 5 ms timer can only fire when the event loop is free, so the time between two firings
    // shows how long the window kept the loop busy. Example: firings at 0, 5 and 47 ms give a gap
    // of 42 ms.
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        run.longestGapMs = std::max(run.longestGapMs, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    QEventLoop loop;
    QObject::connect(&window, &planwindow::PlanWindow::jobFinished, &loop, &QEventLoop::quit);
    clock.start();
    sinceTick.start();
    ticker.start();
    window.openList(path);
    // Runs until jobFinished quits the loop; the window's work and the ticker both run inside it.
    loop.exec();
    run.ms = clock.nsecsElapsed() / 1e6;
    // The stretch from the last tick to the job's end counts too, so a block at the very end is
    // not missed.
    run.longestGapMs = std::max(run.longestGapMs, sinceTick.nsecsElapsed() / 1e6);
    run.rows = window.model().rowCount();
    run.errors = window.model().errorCount();
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const long points = argc > 1 ? std::stol(argv[1]) : 10000;
    const std::string catalogue = argc > 2 ? argv[2] : QUENRA_SAMPLE_CATALOGUE;
    const CalculationData data = loadCalculationData(catalogue);
    if (!data.catalogues.ok()) {
        std::fprintf(stderr, "%s\n", data.catalogues.failureMessage->c_str());
        return 1;
    }
    QTemporaryDir folder;
    const plan::PointList list = plantList(points);
    const std::string csv = folder.filePath("plant.csv").toStdString();
    const std::string xlsx = folder.filePath("plant.xlsx").toStdString();
    {
        std::ofstream out(csv, std::ios::binary);
        plan::writeListCsv(out, list, Language::English);
    }
    std::string error;
    if (!plan::writeListXlsx(xlsx, list, Language::English, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    planwindow::PlanWindow window(data, {}, 1);
    window.show();
    std::printf("%ld points, catalogue %s (%zu bearings)\n", points, catalogue.c_str(),
                data.catalogues.bearings.lines().size());
    int status = 0;
    // Each file is first read alone, then opened in the same window, so both figures come from the
    // same file one after the other.
    for (const std::string &path : {csv, xlsx}) {
        long records = 0;
        const double readMs = readOnlyMs(path, records);
        const WindowRun run = openInWindow(window, QString::fromStdString(path));
        // Prints only the file name: rfind finds the last '/'; without one it returns npos, and
        // npos + 1 wraps to 0, giving the whole path.
        std::printf("%s:\n", path.substr(path.rfind('/') + 1).c_str());
        std::printf("  read and split only:              %8.1f ms (%ld records)\n", readMs,
                    records);
        std::printf("  opened and computed in the window: %7.1f ms (%d points, %d with errors)\n",
                    run.ms, run.rows, run.errors);
        std::printf("  ratio window / read:              %8.1f\n", run.ms / readMs);
        std::printf("  longest the window did not answer: %7.1f ms\n", run.longestGapMs);
        // The exit status is 1 when either file yields a row count other than the requested number
        // of points, 0 otherwise.
        status |= run.rows == points ? 0 : 1;
    }
    return status;
}
