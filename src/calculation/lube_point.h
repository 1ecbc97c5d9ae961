#pragma once

// What both modes' lube points are given besides their bearing, the condition factor K and the
// lubricator, and what they give beside it.

#include "calculation/condition_factor.h"
#include "calculation/point_reasons.h"

#include <optional>
#include <string>

namespace quenra {

struct KInput
{
    // The text K is read from by the leading-number rule, as the window reads its K label or
    // its adjusted-K box. Without one, K is computed from the bearing type and `conditions`
    // and, as the window's K label does, written in the general form and read back.
    std::optional<std::string> text;
    bool adjusted = false; // the text is the user's own K, not the computed one
    ConditionPositions conditions;
};

struct LubricatorInput
{
    std::string name; // the lubricator list's text
    // The lubricator was chosen anew: its catalogue capacity replaces the box's text. "Other",
    // or a name no catalogue line has, leaves the typed capacity in force.
    bool chosenAnew = false;
    std::string capacity; // the capacity box's text
};

struct LubricatorInForce
{
    // What the capacity box shows once the lubricator was chosen, when the catalogue gives it.
    std::optional<std::string> capacityFromCatalogue;
    std::string capacity; // the text the setting is computed with
};

// What both modes' points give beside their bearing: the inputs in force once the lubricator is
// chosen and the hours capped, K, and the results.
struct PointFigures
{
    std::string hours; // after the cap of 24
    bool hoursCapped = false;
    LubricatorInForce lubricator;
    double k = 0;
    std::string kText; // K as the read-out shows it

    Figure volume; // ml
    Figure interval; // hours
    FeedFigures feed;
};

} // namespace quenra
