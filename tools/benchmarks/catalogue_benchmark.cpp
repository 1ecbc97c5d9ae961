// Times the start-up load of a full bearing catalogue and the lookups the General Bearing cycle
// runs, against simply reading the same file line by line.
//
// Usage: catalogue_benchmark [lines] [rounds]   (defaults 100000 and 15; the file is written to
// a temp folder)
//
// Each round reads the file plainly, loads both catalogues and builds the bearing index, in that
// order. The first round is printed on its own: it is what the program's start-up pays, with a
// fresh heap. The medians over the later rounds follow, so that a stray slow round (another
// process, a page fault storm) does not decide the figures.

#include "calculation/bearing_lookup.h"
#include "catalogues/catalogues.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The baseline: what reading the file costs with nothing done to its lines.
long plainRead(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    long count = 0;
    while (std::getline(in, line))
        ++count;
    return count;
}

} // namespace

int main(int argc, char **argv)
{
    const long lines = argc > 1 ? std::stol(argv[1]) : 100000;
    const int rounds = std::max(1, argc > 2 ? std::stoi(argv[2]) : 15);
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

    std::vector<double> plainMs, loadMs, indexMs, ratios;
    double firstPlain = 0, firstLoad = 0, firstIndex = 0;
    long count = 0;
    std::size_t stored = 0;
    for (int round = 0; round <= rounds; ++round) {
        auto start = Clock::now();
        count = plainRead(path);
        const double plain = msSince(start);

        start = Clock::now();
        const quenra::CatalogueLoad load = quenra::loadCatalogues(folder.string());
        const double loaded = msSince(start);

        start = Clock::now();
        const quenra::BearingIndex index(load.bearings.lines);
        const double indexed = msSince(start);

        stored = load.bearings.lines.size();
        if (round == 0) {
            firstPlain = plain;
            firstLoad = loaded;
            firstIndex = indexed;
            continue;
        }
        plainMs.push_back(plain);
        loadMs.push_back(loaded);
        indexMs.push_back(indexed);
        ratios.push_back((loaded + indexed) / plain);
    }

    const quenra::CatalogueLoad load = quenra::loadCatalogues(folder.string());
    const quenra::BearingIndex index(load.bearings.lines);
    const std::string last = "B" + std::to_string(lines);
    constexpr int kRepeats = 10000;
    auto start = Clock::now();
    int found = 0;
    for (int i = 0; i < kRepeats; ++i)
        found += quenra::lookupBearing(load.bearings.lines, index, last).found;
    const double lastUs = msSince(start) * 1000 / kRepeats;
    start = Clock::now();
    for (int i = 0; i < kRepeats; ++i)
        found += quenra::lookupBearing(load.bearings.lines, index, "MISSING").found;
    const double missingUs = msSince(start) * 1000 / kRepeats;

    const double plain = median(plainMs);
    const double loaded = median(loadMs);
    const double indexed = median(indexMs);
    std::printf("lines in file:               %ld (%zu stored)\n", count - 1, stored);
    std::printf("first round: plain read %.2f ms, load %.2f ms, index %.2f ms, ratio %.2f\n",
                firstPlain, firstLoad, firstIndex, (firstLoad + firstIndex) / firstPlain);
    std::printf("medians of %d further rounds:\n", rounds);
    std::printf("plain line-by-line read:     %.2f ms\n", plain);
    std::printf("catalogue load (both files): %.2f ms\n", loaded);
    std::printf("bearing index build:         %.2f ms\n", indexed);
    std::printf("(load + index) / plain read: %.2f (median of the rounds' ratios %.2f; "
                "target at most 3)\n",
                (loaded + indexed) / plain, median(ratios));
    std::printf("lookup of the last bearing:  %.2f us\n", lastUs);
    std::printf("lookup of a missing bearing: %.2f us\n", missingUs);
    std::filesystem::remove_all(folder);
    return found == kRepeats ? 0 : 1;
}
