#pragma once

// The words of a lube point's reasons and of the bearing number's notes, in either language:
// one sentence that names the input by its caption as the window shows it (without the
// colon), what was read there and what it needs.

#include "calculation/general_point.h"
#include "calculation/point_reasons.h"
#include "wording/language.h"

#include <optional>
#include <string>

namespace quenra {

// The caption of the input a reason names, without its colon: "Rotation speed", "操作轉速".
std::string fieldCaption(PointField field, Language language);

// "Rotation speed: read -1450; needs 1 to 99 998 rpm." / "操作轉速：讀作 -1450，須為 1 至
// 99 998 rpm。"
std::string reasonSentence(const Reason &reason, Language language);

// The notes on a bearing number found other than as typed, or not at all.
std::string foundAsNote(const std::string &catalogueNumber, Language language); // "Found as 6204"
std::string sealedNote(Language language); // greased for life
std::string notInCatalogueNote(Language language); // "Not in the bearing catalogue"

// What the bearing number's box says of how the number was found: "Found as 6204" (with the
// note on sealed bearings after it), "Not in the bearing catalogue", or nothing.
std::string bearingNumberNote(NumberStatus status, const std::string &foundAs, bool sealed,
                              Language language);

// The line below the panels: the first of the shown panel's reasons, in the order of its
// results (volume, interval, feed); when every result is a number, in the General Bearing
// panel, how the bearing number was found if not as typed, as a sentence; else nothing.
std::string reasonLine(const std::optional<Reason> &volume, const std::optional<Reason> &interval,
                       const std::optional<Reason> &feed, bool motorPanel, NumberStatus status,
                       const std::string &foundAs, bool sealed, Language language);

} // namespace quenra
