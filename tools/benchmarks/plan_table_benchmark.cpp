// The window/plan comparison table (tests/plan/window_plan_table.h) through the engine: every
// point read as the plan reads it and computed by the same engine function the window calls.
// Built twice, natively and to WebAssembly (run under Node), so that the two can be timed on the
// very same work and their figures held against each other.
//
// Usage: plan_table_benchmark [--figures] [--repeat N] [--catalogue DIR] [--point COLUMNS CELLS]
//   --figures    prints the catalogues and every point's figures as JSON, and nothing else
//   --repeat N   computes the table N times (default 20000) and prints the time it took
//   --catalogue  the catalogue files of DIR in place of the table's own
//   --point      this one point (as a plan's header and row) in place of the table's

#include "calculation/calculation_data.h"
#include "calculation/motor_table.h"
#include "plan/plan_run.h"
#include "plan/point_input.h"
#include "plan/window_plan_table.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace quenra;
using namespace quenra::plan;
using test::ComparedPoint;
using test::kComparedPoints;

namespace {

// The figures of one point of the table, as the plan computes them.
PlanRow computePoint(const ComparedPoint &point, const CalculationData &data)
{
    std::istringstream in(std::string("point,") + point.columns + "\nP," + point.cells + "\n");
    PlanRun run(in, InputEncoding::Utf8, data, std::nullopt);
    PlanRow row;
    if (run.readHeader())
        run.next(row);
    return row;
}

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::vector<std::string> split(const char *text)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        parts.push_back(part);
    return parts;
}

// The motor panel's series and size options a motor point is entered with: its series and
// size cells, or its bearing designation, as the plan reads them. Empty for a general point.
std::string motorOptions(const ComparedPoint &point)
{
    const std::vector<std::string> columns = split(point.columns);
    const std::vector<std::string> cells = split(point.cells);
    const auto cell = [&](std::string_view column) -> std::string {
        const auto at = std::find(columns.begin(), columns.end(), column);
        return at == columns.end() ? std::string() : cells[std::size_t(at - columns.begin())];
    };
    if (cell("mode") != "motor")
        return {};
    std::optional<std::size_t> series;
    std::optional<std::size_t> size;
    if (const std::string caption = cell("series"); !caption.empty()) {
        for (std::size_t s = 0; s < kMotorSeriesCaptions.size(); ++s) {
            std::string upper = caption;
            std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
            if (upper == kMotorSeriesCaptions[s])
                series = s;
        }
        size = motorSizeOption(std::atoi(cell("size").c_str()));
    } else if (const auto read = readMotorDesignation(cell("bearing"))) {
        series = read->series;
        size = motorSizeOption(read->sizeCode);
    }
    if (!series || !size)
        return {};
    return ", \"series\": " + std::to_string(*series)
        + ", \"sizeOption\": " + std::to_string(*size);
}

// The table's own catalogues go with the figures, so that another build can load the same.
void printFigures(const CalculationData &data, const std::vector<ComparedPoint> &points,
                  bool ownCatalogue)
{
    std::string json = "{\n";
    if (ownCatalogue)
        json += "  \"lubricators\": " + quoted(test::kPlanLubricators)
            + ",\n  \"bearings\": " + quoted(test::kPlanBearings) + ",\n";
    json += "  \"points\": [\n";
    bool first = true;
    for (const ComparedPoint &point : points) {
        const PlanRow row = computePoint(point, data);
        json += std::string(first ? "" : ",\n") + "    {\"name\": " + quoted(point.name)
            + ", \"columns\": " + quoted(point.columns) + ", \"cells\": " + quoted(point.cells)
            + ", \"ok\": " + (point.ok ? "true" : "false")
            + ", \"usable\": " + (row.problem ? "false" : "true") + motorOptions(point)
            + ",\n     \"figures\": {\"k\": " + quoted(row.k)
            + ", \"volume\": " + quoted(row.volume) + ", \"interval\": " + quoted(row.interval)
            + ", \"setting\": " + quoted(row.setting) + ", \"perDay\": " + quoted(row.perDay)
            + ", \"perMonth\": " + quoted(row.perMonth) + ", \"capacity\": " + quoted(row.capacity)
            + "}}";
        first = false;
    }
    json += "\n  ]\n}\n";
    std::fputs(json.c_str(), stdout);
}

} // namespace

int main(int argc, char **argv)
{
    bool figures = false;
    long repeat = 20000;
    const char *catalogue = nullptr;
    std::vector<ComparedPoint> points(std::begin(kComparedPoints), std::end(kComparedPoints));
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--figures") == 0) {
            figures = true;
        } else if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) {
            repeat = std::atol(argv[++i]);
        } else if (std::strcmp(argv[i], "--catalogue") == 0 && i + 1 < argc) {
            catalogue = argv[++i];
        } else if (std::strcmp(argv[i], "--point") == 0 && i + 2 < argc) {
            points = {{"point", argv[i + 1], argv[i + 2], true}};
            i += 2;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--figures] [--repeat N] [--catalogue DIR] "
                         "[--point COLUMNS CELLS]\n",
                         argv[0]);
            return 2;
        }
    }
    const CalculationData data = catalogue
        ? loadCalculationData(catalogue)
        : loadCalculationDataFromBytes(std::string(test::kPlanLubricators),
                                       std::string(test::kPlanBearings));
    if (!data.catalogues.ok()) {
        std::fprintf(stderr, "%s\n", data.catalogues.failureMessage->c_str());
        return 2;
    }
    if (figures) {
        printFigures(data, points, catalogue == nullptr);
        return 0;
    }

    // A checksum of every text computed, so that no work can be left out unnoticed.
    std::size_t checksum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long r = 0; r < repeat; ++r) {
        for (const ComparedPoint &point : points) {
            const PlanRow row = computePoint(point, data);
            checksum += row.volume.size() + row.interval.size() + row.perMonth.size();
        }
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const long computed = repeat * static_cast<long>(points.size());
    std::printf("%ld points in %.1f ms: %.2f us a point (checksum %zu)\n", computed, ms,
                ms * 1000 / static_cast<double>(computed), checksum);
    return 0;
}
