// Runs every stored corpus input through its fuzz target once, without fuzzing: a regression on
// a known input fails the ordinary test suite. The corpus folder holds one folder per target,
// named as the target.

#include "fuzz_target.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace quenra::fuzz {

static std::map<std::string, TargetFunction> &targets()
{
    static std::map<std::string, TargetFunction> registered;
    return registered;
}

bool registerTarget(const char *name, TargetFunction function)
{
    return targets().emplace(name, function).second;
}

} // namespace quenra::fuzz

namespace fs = std::filesystem;

static bool readFile(const fs::path &path, std::string &bytes)
{
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "Usage: %s CORPUS-FOLDER [TARGET...]\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    // Targets named after the folder: only those are replayed (a program built with a part of
    // the targets), and the other folders are not theirs to judge.
    const std::vector<std::string> only(argv + 2, argv + argc);
    for (const std::string &name : only) {
        if (!quenra::fuzz::targets().count(name)) {
            std::fprintf(stderr, "%s: no fuzz target of this name\n", name.c_str());
            return 2;
        }
    }
    std::erase_if(quenra::fuzz::targets(), [&](const auto &target) {
        return !only.empty() && std::find(only.begin(), only.end(), target.first) == only.end();
    });
    int failures = 0;
    // A folder without a target is a target renamed or removed and its corpus left behind.
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(root, error)) {
        if (only.empty() && entry.is_directory()
            && !quenra::fuzz::targets().count(entry.path().filename())) {
            std::fprintf(stderr, "%s: no fuzz target of this name\n", entry.path().c_str());
            ++failures;
        }
    }
    if (error) {
        std::fprintf(stderr, "%s: %s\n", root.c_str(), error.message().c_str());
        return 2;
    }
    for (const auto &[name, target] : quenra::fuzz::targets()) {
        std::vector<fs::path> inputs;
        for (const auto &entry : fs::directory_iterator(root / name, error))
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
        if (inputs.empty()) {
            std::fprintf(stderr, "%s: no corpus in %s\n", name.c_str(), (root / name).c_str());
            ++failures;
            continue;
        }
        std::sort(inputs.begin(), inputs.end());
        std::string bytes;
        for (const fs::path &input : inputs) {
            if (!readFile(input, bytes)) {
                std::fprintf(stderr, "%s: cannot be read\n", input.c_str());
                ++failures;
                continue;
            }
            quenra::fuzz::setCurrentInputName(input.string());
            target(bytes);
        }
        std::printf("%s: %zu inputs\n", name.c_str(), inputs.size());
    }
    return failures == 0 ? 0 : 1;
}
