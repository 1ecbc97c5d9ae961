#pragma once

// The two catalogue files the program reads at start-up: the lubricator catalogue and the
// bearing catalogue (Bearingspec.db), held as their raw data lines in file order.

#include "catalogues/bearing_catalogue.h"
#include "catalogues/text_lines.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenra {

inline constexpr const char *kLubricatorFileName = "Lubricator.db";
inline constexpr const char *kBearingSpecFileName = "Bearingspec.db";
inline constexpr const char *kOtherLubricator = "Other";
inline constexpr std::size_t kLubricatorCapacity = 1000;
inline constexpr std::size_t kBearingSpecCapacity = 100000;

// The data lines of one catalogue file, in file order: the n-th data line is lines[n - 1].
// Every stored line is non-empty. Lines are UTF-8, views into the one text they were read from,
// which the store holds.
struct LineStore
{
    TextLines lines;
    // Data lines the file held beyond the store's capacity, which were not stored.
    std::size_t surplusLines = 0;
};

// What reading one catalogue file gave.
struct CatalogueFile
{
    LineStore store;
    bool readFailed = false; // missing, unopenable or unreadable; `store` holds what was read
};

// The data lines of a catalogue file's bytes: lines end in CR LF, a lone CR or a lone LF; empty
// lines and lines starting with "#" are skipped; every other line, blanks included, is a data
// line. The bytes are read as UTF-8, or as Latin-1 when they are not valid UTF-8. At most
// `capacity` lines are stored; the rest are counted in `surplusLines`.
LineStore readCatalogueBytes(std::string bytes, std::size_t capacity);

// Reads a catalogue file as readCatalogueBytes does.
CatalogueFile readCatalogueFile(const std::string &path, std::size_t capacity);

// The whole start-up load of both catalogues from one folder.
struct CatalogueLoad
{
    LineStore lubricators;
    BearingCatalogue bearings;
    // Entries of both lubricator lists in order: field 0 of each lubricator line and, when the
    // lubricator file was read completely, the last entry "Other".
    std::vector<std::string> lubricatorEntries;
    bool lubricatorListComplete = false; // "Other" added and the first entry to be selected
    // The message to show the user, in English whatever the language, or none. A missing or
    // unreadable file ends the load; the rest of the start-up then does not run.
    std::optional<std::string> failureMessage;
    // The files that are missing or could not be read, in load order. A failed Lubricator.db
    // ends the load, yet Bearingspec.db is still tried (and not stored), so that the user is
    // told of both at once.
    std::vector<std::string> unreadFiles;
    // Lines beyond a store's capacity: the load goes on, and the user is told in these words.
    std::vector<std::string> warnings;

    bool ok() const { return !failureMessage.has_value(); }
};

// Reads Lubricator.db and then Bearingspec.db from `folder` (the bearing file only when the
// lubricator file was read). Paths use the platform's separator.
CatalogueLoad loadCatalogues(const std::string &folder);

// The same load from the bytes of the two files, read by whatever front end holds them (a
// browser's storage); no value stands for a file that could not be read, with the messages of
// the file load. Missing lubricator bytes end the load; missing bearing bytes are then named
// beside them.
CatalogueLoad loadCatalogueBytes(std::optional<std::string> lubricatorBytes,
                                 std::optional<std::string> bearingBytes);

// Field 0 (the name) of a lubricator line.
std::string lubricatorName(std::string_view line);

// Field 1 (the capacity, as written) of the first lubricator line whose name equals `name`
// exactly; no value when no line matches or the matching line has no capacity field.
std::optional<std::string_view> lubricatorCapacityField(const LineStore &lubricators,
                                                        std::string_view name);

} // namespace quenra
