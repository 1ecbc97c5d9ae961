// Times quenra-plan's work on a plant-sized list: a 100000-point plan (both modes, some points
// with errors) against a 100000-line bearing catalogue, written to a temporary folder. In one
// run it times reading and splitting the list alone, then reading, computing and writing the
// whole plan CSV, and reports both, their ratio and the peak memory.
//
// Usage: plan_benchmark [points] [catalogue lines]   (default 100000 and 100000)

#include "calculation/calculation_data.h"
#include "plan/csv_reader.h"
#include "plan/csv_writer.h"
#include "plan/plan_run.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

using Clock = std::chrono::steady_clock;
using namespace quenra::plan;
using quenra::CalculationData;
using quenra::loadCalculationData;

namespace {

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time of this process, which other work on the machine does not stretch.
double cpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

long peakKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

const char *const kLubricators[] = {"QL-60", "QL-120", "QL-125", "QL-250", "QL-500"};
const char *const kMotorBearings[] = {"6210", "6316", "NU316", "22218",
                                      "7310", "63XX", "NU2XX", "232XX"};

void writeCatalogues(const std::filesystem::path &folder, long lines)
{
    std::ofstream lubricators(folder / quenra::kLubricatorFileName, std::ios::binary);
    lubricators << "# generated lubricators\r\n";
    for (const char *name : kLubricators)
        lubricators << name << "," << std::string(name).substr(3) << "\r\n";
    std::ofstream bearings(folder / quenra::kBearingSpecFileName, std::ios::binary);
    bearings << "# generated bearing catalogue\r\n";
    for (long i = 1; i <= lines; ++i) {
        const long bore = 10 + i % 150;
        bearings << "B" << i << "," << 1 + i % 5 << "," << bore * 2 + 10 << "," << bore << ","
                 << bore / 3 + 6 << "," << 1 + i % 2 << "\r\n";
    }
}

// A plant's list: two points in three in the General Bearing mode (most by catalogue number,
// some by dimensions), the rest motors; a point in a hundred has a cell that is not a number.
void writePoints(const std::filesystem::path &path, long points, long catalogueLines)
{
    std::mt19937 random(12);
    std::ofstream out(path, std::ios::binary);
    out << "\xEF\xBB\xBFpoint,mode,bearing,type,D,d,B,duct,speed,hours,temperature,"
           "contamination,moisture,vibration,shaft,k,lubricator,capacity\r\n";
    for (long i = 1; i <= points; ++i) {
        const int kind = static_cast<int>(random() % 3);
        const long speed = 300 + static_cast<long>(random() % 1500);
        // Most points run in plain conditions; a few are hot, dusty, wet or shaking.
        const auto condition = [&random](int options) {
            return random() % 5 ? 1 : 1 + static_cast<int>(random() % options);
        };
        out << "\"P-" << i << (i % 7 == 0 ? " 主泵, 驅動端" : " pump") << "\",";
        if (kind < 2 && i % 5 != 0) {
            out << "general,B" << 1 + static_cast<long>(random()) % catalogueLines << ",,,,,,";
        } else if (kind < 2) {
            out << "general,," << 1 + random() % 5 << "," << 60 + random() % 200 << ","
                << 20 + random() % 60 << "," << 10 + random() % 30 << ","
                << (random() % 2 ? "side" : "groove") << ",";
        } else {
            const std::string bearing = kMotorBearings[random() % 8];
            out << "motor,"
                << (bearing.find("XX") == std::string::npos ? bearing
                                                            : bearing.substr(0, bearing.size() - 2)
                            + std::to_string(10 + random() % 30))
                << ",,,,,,";
        }
        out << (i % 100 == 0 ? std::string("\"1,450\"") : std::to_string(speed)) << ","
            << 8 + random() % 20 << "," << condition(4) << "," << condition(4) << ","
            << condition(4) << "," << condition(3) << "," << condition(3) << ","
            << (i % 13 == 0 ? "0.5" : "") << "," << kLubricators[random() % 5] << ",\r\n";
    }
}

} // namespace

int main(int argc, char **argv)
{
    const long points = argc > 1 ? std::stol(argv[1]) : 100000;
    const long catalogueLines = argc > 2 ? std::stol(argv[2]) : 100000;
    const auto folder = std::filesystem::temp_directory_path() / "quenra_plan_benchmark";
    std::filesystem::create_directories(folder);
    writeCatalogues(folder, catalogueLines);
    const auto pointsPath = folder / "points.csv";
    writePoints(pointsPath, points, catalogueLines);
    const auto planPath = folder / "plan.csv";

    auto start = Clock::now();
    CalculationData data;
    data = loadCalculationData(folder.string());
    const double loadMs = msSince(start);
    if (!data.catalogues.ok()) {
        std::fprintf(stderr, "%s\n", data.catalogues.failureMessage->c_str());
        return 1;
    }
    const long afterCatalogues = peakKilobytes();

    // Reading and splitting alone: the character set survey and every record.
    start = Clock::now();
    double cpuStart = cpuMs();
    long records = 0;
    {
        std::ifstream in(pointsPath, std::ios::binary);
        const InputSurvey survey = surveyInput(in);
        in.clear();
        in.seekg(0);
        CsvReader reader(in, survey.encoding);
        CsvRecord record;
        while (reader.next(record))
            ++records;
    }
    const double readMs = msSince(start);
    const double readCpuMs = cpuMs() - cpuStart;

    // The whole plan: the same reading, every point computed and its CSV row written.
    start = Clock::now();
    cpuStart = cpuMs();
    long computed = 0;
    long withProblems = 0;
    {
        std::ifstream in(pointsPath, std::ios::binary);
        const InputSurvey survey = surveyInput(in);
        in.clear();
        in.seekg(0);
        std::ofstream out(planPath, std::ios::binary);
        PlanRun run(in, survey.encoding, data, std::chrono::year {2025} / 1 / 31);
        if (!run.readHeader())
            return 1;
        PlanCsvWriter csv(out, Language::English);
        csv.writeHeader();
        PlanRow row;
        while (run.next(row)) {
            csv.writeRow(row);
            ++computed;
            withProblems += row.problem ? 1 : 0;
        }
    }
    const double planMs = msSince(start);
    const double planCpuMs = cpuMs() - cpuStart;

    std::printf("points in the list:            %ld (%ld with errors), %.1f MB\n", computed,
                withProblems, std::filesystem::file_size(pointsPath) / 1e6);
    std::printf("bearing catalogue lines:       %zu\n", data.catalogues.bearings.lines().size());
    std::printf("catalogue load and tables:     %.1f ms\n", loadMs);
    std::printf("read and split only:           %.1f ms (%.1f ms processor; %ld records)\n", readMs,
                readCpuMs, records);
    std::printf("read, compute and write CSV:   %.1f ms (%.1f ms processor; %.1f MB written)\n",
                planMs, planCpuMs, std::filesystem::file_size(planPath) / 1e6);
    std::printf("ratio plan / read and split:   %.1f (processor %.1f)\n", planMs / readMs,
                planCpuMs / readCpuMs);
    std::printf("peak memory after catalogues:  %.1f MB\n", afterCatalogues / 1024.0);
    std::printf("peak memory after the plan:    %.1f MB\n", peakKilobytes() / 1024.0);
    if (!std::getenv("QUENRA_KEEP_BENCHMARK"))
        std::filesystem::remove_all(folder);
    return computed == points ? 0 : 1;
}
