#pragma once

// The catalogues and built-in tables every lube point is computed from: filled once, at the
// window's start-up or before a plan, and only read afterwards.

#include "calculation/interval_table.h"
#include "calculation/motor_table.h"
#include "catalogues/catalogues.h"

#include <optional>
#include <string>

namespace quenra {

struct CalculationData
{
    // The lubricator and bearing catalogues, with the lubricator list entries and the load's
    // messages.
    CatalogueLoad catalogues;
    RelubIntervalTable intervalTable; // every lookup fails until built
    MotorDialTable motorTable; // every lookup fails until built
};

// Reads Lubricator.db and Bearingspec.db from `folder` and, when both were read, builds the
// tables. When a file cannot be read, `catalogues.failureMessage` says so and the tables stay
// unbuilt, so every lookup in them fails.
CalculationData loadCalculationData(const std::string &folder);

// The same from the two files' bytes (loadCatalogueBytes): a front end that holds the files
// itself, such as the browser edition.
CalculationData loadCalculationDataFromBytes(std::optional<std::string> lubricatorBytes,
                                             std::optional<std::string> bearingBytes);

} // namespace quenra
