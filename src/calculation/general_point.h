#pragma once

// One lube point of the General Bearing panel, computed whole: the bearing looked up, the
// volume, K, the hours cap, the interval and the lubricator's setting, each result with the
// reason it is "-". The window's cycle and the plan both compute a point only through here.

#include "calculation/bearing_lookup.h"
#include "calculation/calculation_data.h"
#include "calculation/lube_point.h"
#include "calculation/point_reasons.h"

#include <optional>
#include <string>

namespace quenra {

// Values typed over the ones a lookup fills in; each given one wins.
struct TypedBearingValues
{
    std::optional<int> typeIndex;
    std::optional<std::string> outsideDiameter, bore, width;
    std::optional<bool> ductFromSide;
};

struct GeneralPointInput
{
    std::string bearingNumber; // as typed
    // Look the number up and fill in what its line gives, as the window does when the number
    // is typed anew; the texts below are then those before the lookup.
    bool lookUpNumber = false;
    std::optional<int> typeIndex; // 0 to 4 in the bearing type list, or none selected
    std::string outsideDiameter, bore, width; // D, d, B as the boxes hold them
    bool ductFromSide = false; // the side option is on (otherwise the annular groove)
    TypedBearingValues typedOver; // typed after the lookup
    std::string speed = "-"; // rpm, as the box starts
    std::string hours = "24"; // working hours a day
    KInput k;
    LubricatorInput lubricator;
};

// How the bearing number was found in the catalogue.
enum class NumberStatus { Unfilled, Exact, FoundAs, NotFound };

struct GeneralPoint : PointFigures
{
    NumberStatus numberStatus = NumberStatus::Unfilled;
    std::string foundAs; // the catalogue's number, for FoundAs
    bool sealed = false; // the number as printed names a seal or shield
    // What the lookup filled in, when the number was looked up.
    std::optional<BearingLookupResult> lookup;

    // The values in force once the lookup and the typed values are applied.
    std::optional<int> typeIndex;
    std::string outsideDiameter, bore, width;
    bool ductFromSide = false;
};

GeneralPoint computeGeneralPoint(const GeneralPointInput &input, const CalculationData &data);

} // namespace quenra
