// Times the start-up load of a full bearing catalogue and the lookups the General Bearing cycle
// runs, against simply reading the same file line by line.
//
// Usage: catalogue_benchmark [lines] [rounds]   (defaults 100000 and 15; the file is written to
// a temp folder)
//
// Each round reads the file plainly and loads both catalogues, which indexes the bearings, in
// that order; the index is then built once more on its own, to show its part. The first round is
// shown on its own: it is what the program's start-up pays, with a fresh heap. The medians over the
// later rounds follow, so that a stray slow round (another process, a page fault storm) does not
// decide the figures. Every step is timed by the wall clock and by the processor time the process
// used; on a busy machine the second is the steadier of the two.

#include "calculation/bearing_lookup.h"
#include "catalogues/bearing_catalogue.h"
#include "catalogues/catalogues.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Wall and processor milliseconds of one step.
struct Time
{
    double wall = 0;
    double cpu = 0;
};

class Stopwatch
{
public:
    Stopwatch() : m_wall(Clock::now()), m_cpu(std::clock()) { }
    Time elapsed() const
    {
        return {std::chrono::duration<double, std::milli>(Clock::now() - m_wall).count(),
                double(std::clock() - m_cpu) * 1000 / CLOCKS_PER_SEC};
    }

private:
    Clock::time_point m_wall;
    std::clock_t m_cpu;
};

struct Round
{
    Time plain, load, index;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

Time median(const std::vector<Round> &rounds, Time Round::*step)
{
    std::vector<double> wall, cpu;
    for (const Round &round : rounds) {
        wall.push_back((round.*step).wall);
        cpu.push_back((round.*step).cpu);
    }
    return {median(wall), median(cpu)};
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

void printRow(const char *what, Time first, Time median)
{
    std::printf("%-28s %8.2f %8.2f    %8.2f %8.2f\n", what, first.wall, first.cpu, median.wall,
                median.cpu);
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

    std::vector<Round> measured;
    Round first;
    long count = 0;
    std::size_t stored = 0;
    for (int round = 0; round <= rounds; ++round) {
        Round times;
        Stopwatch watch;
        count = plainRead(path);
        times.plain = watch.elapsed();

        watch = Stopwatch();
        const quenra::CatalogueLoad load = quenra::loadCatalogues(folder.string());
        times.load = watch.elapsed();

        // The load indexes the bearings itself; this times that part once more on its own.
        watch = Stopwatch();
        const quenra::BearingCatalogue indexed(load.bearings.lines());
        times.index = watch.elapsed();

        stored = load.bearings.lines().size();
        if (round == 0)
            first = times;
        else
            measured.push_back(times);
    }

    const quenra::CatalogueLoad load = quenra::loadCatalogues(folder.string());
    const std::string last = "B" + std::to_string(lines);
    constexpr int kRepeats = 10000;
    Stopwatch watch;
    int found = 0;
    for (int i = 0; i < kRepeats; ++i)
        found += quenra::lookupBearing(load.bearings, last).found;
    const double lastUs = watch.elapsed().wall * 1000 / kRepeats;
    watch = Stopwatch();
    for (int i = 0; i < kRepeats; ++i)
        found += quenra::lookupBearing(load.bearings, "MISSING").found;
    const double missingUs = watch.elapsed().wall * 1000 / kRepeats;

    const Time plain = median(measured, &Round::plain);
    const Time loaded = median(measured, &Round::load);
    const Time indexed = median(measured, &Round::index);
    const auto ratio = [](Time plain, Time load) {
        return Time {load.wall / plain.wall, load.cpu / plain.cpu};
    };
    std::printf("bearing catalogue: %ld lines, %zu stored; the first round, then the medians of "
                "%d more\n\n",
                count - 1, stored, rounds);
    std::printf("%-28s %8s %8s    %8s %8s\n", "", "first", "", "median", "");
    std::printf("%-28s %8s %8s    %8s %8s\n", "milliseconds", "wall", "cpu", "wall", "cpu");
    printRow("plain line-by-line read", first.plain, plain);
    printRow("load of both files, indexed", first.load, loaded);
    printRow("  of which the bearing index", first.index, indexed);
    printRow("(load + index) / plain read", ratio(first.plain, first.load), ratio(plain, loaded));
    std::printf("\ntarget: (load + index) / plain read at most 3\n");
    std::printf("lookup of the last bearing:  %.2f us\n", lastUs);
    std::printf("lookup of a missing bearing: %.2f us\n", missingUs);
    std::filesystem::remove_all(folder);
    return found == kRepeats ? 0 : 1;
}
