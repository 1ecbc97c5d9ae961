#pragma once

// One lube point of the Electric Motor panel, computed whole: grease and interval from the
// motor table, K, the hours cap and the lubricator's setting, each result with the reason it
// is "-". The window's cycle and the plan both compute a point only through here.

#include "calculation/calculation_data.h"
#include "calculation/lube_point.h"
#include "calculation/point_reasons.h"

#include <cstddef>
#include <optional>
#include <string>

namespace quenra {

struct MotorPointInput
{
    // The series option (index into kMotorSeriesCaptions) and the size option (index into
    // kMotorSizeCaptions) selected; none before the user chooses.
    std::optional<std::size_t> series;
    std::optional<std::size_t> sizeOption;
    std::string speed = "-"; // rpm, as the box starts
    std::string hours = "24"; // working hours a day
    KInput k;
    LubricatorInput lubricator;
};

struct MotorPoint : PointFigures
{
    std::string key; // the motor table key, as 62XX10; empty without series and size
};

MotorPoint computeMotorPoint(const MotorPointInput &input, const CalculationData &data);

} // namespace quenra
