#pragma once

// The options of quenra-plan, read GNU style: long options with "=value" or a separate value,
// -o with an attached or separate value, "--" before a file name that starts with "-".

#include "plan/plan_language.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quenra::plan {

// The order of the points within an area of the printed plan.
enum class PlanOrder { List, NextChange };

struct CommandLine
{
    std::string catalogueFolder = ".";
    Language language = Language::English;
    std::optional<std::chrono::year_month_day> start;
    std::string outputPath; // empty: standard output
    std::string pdfPath; // empty: no printed plan
    std::optional<std::string> title; // of the printed plan; none: the list's file name
    PlanOrder order = PlanOrder::List;
    std::string pointsPath;
    bool help = false;
    bool version = false;
};

struct CommandLineReading
{
    std::optional<CommandLine> line;
    std::string error; // what is wrong, when there is no line
};

// The arguments after the program name.
CommandLineReading readCommandLine(const std::vector<std::string> &arguments);

std::string usageText();
std::string versionText(const std::string &version);

} // namespace quenra::plan
