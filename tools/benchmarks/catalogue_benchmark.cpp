// Times the start-up load of a full bearing catalogue and the lookups the General Bearing cycle
// runs, against simply reading the same file line by line.
//
// Usage: catalogue_benchmark [lines]   (default 100000; the file is written to a temp folder)

#include "calculation/bearing_lookup.h"
#include "catalogues/catalogues.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

using Clock = std::chrono::steady_clock;

static double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int main(int argc, char **argv)
{
    const long lines = argc > 1 ? std::stol(argv[1]) : 100000;
    const auto folder = std::filesystem::temp_directory_path() / "quenra_catalogue_benchmark";
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(folder / quenra::kLubricatorFileName, std::ios::binary);
        out << "QL-120,120\r\n";
        std::ofstream bearings(folder / quenra::kBearingSpecFileName, std::ios::binary);
        bearings << "# generated bearing catalogue\r\n";
        for (long i = 1; i <= lines; ++i)
            bearings << "B" << i << ",1," << 40 + i % 500 << "," << 10 + i % 400 << ","
                     << 8 + i % 60 << ",1\r\n";
    }
    const std::string path = (folder / quenra::kBearingSpecFileName).string();

    auto start = Clock::now();
    std::ifstream in(path, std::ios::binary);
    std::string line;
    long count = 0;
    while (std::getline(in, line))
        ++count;
    const double plainRead = msSince(start);

    start = Clock::now();
    const quenra::CatalogueLoad load = quenra::loadCatalogues(folder.string());
    const double loadMs = msSince(start);

    start = Clock::now();
    const quenra::BearingIndex index(load.bearings.lines);
    const double indexMs = msSince(start);

    const std::string last = "B" + std::to_string(lines);
    constexpr int kRepeats = 10000;
    start = Clock::now();
    int found = 0;
    for (int i = 0; i < kRepeats; ++i)
        found += quenra::lookupBearing(load.bearings.lines, index, last).found;
    const double lastUs = msSince(start) * 1000 / kRepeats;
    start = Clock::now();
    for (int i = 0; i < kRepeats; ++i)
        found += quenra::lookupBearing(load.bearings.lines, index, "MISSING").found;
    const double missingUs = msSince(start) * 1000 / kRepeats;

    std::printf("lines in file:               %ld (%zu stored)\n", count - 1,
                load.bearings.lines.size());
    std::printf("plain line-by-line read:     %.1f ms\n", plainRead);
    std::printf("catalogue load (both files): %.1f ms\n", loadMs);
    std::printf("bearing index build:         %.1f ms\n", indexMs);
    std::printf("lookup of the last bearing:  %.2f us\n", lastUs);
    std::printf("lookup of a missing bearing: %.2f us\n", missingUs);
    std::filesystem::remove_all(folder);
    return found == kRepeats ? 0 : 1;
}
