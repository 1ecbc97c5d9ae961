/*
 * Reads the two catalogue files from disk, or takes their bytes from a front end, and turns them
 * into the start-up load: each file is split into data lines by readCatalogueBytes, the lubricator
 * store and its list entries are built first, then the bearing catalogue. Both files are read
 * before either is parsed, so a missing lubricator file can name a missing bearing file too, yet
 * the bearing bytes are never parsed then. Lines past a store's capacity give a warning, not a
 * failure.
 */
#include "catalogues/catalogues.h"

#include "catalogues/text_fields.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace quenra {

namespace {

// Reads the whole file; no value when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string &path)
{
    // The deleter closes the file on every return below.
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path.c_str(), "rb"),
                                                          &std::fclose);
    if (!file)
        return std::nullopt;
    // One read of the size the file has now; reading on in blocks then catches a file that grew
    // meanwhile or one that tells no size.
    std::error_code error;
    const std::uintmax_t expected = std::filesystem::file_size(path, error);
    std::string content;
    if (!error && expected > 0) {
        content.resize(expected);
        // Shrinks to what fread gave, so a file that shrank meanwhile ends shorter than expected
        // and skips the block loop.
        content.resize(std::fread(content.data(), 1, content.size(), file.get()));
    }
    // Reads on when the first read filled the expected size, or when no size was known. A zero
    // size also lands here, since the empty content equals it.
    if (content.size() == expected || error) {
        char buffer[1 << 16];
        for (;;) {
            const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
            content.append(buffer, n);
            if (n < sizeof buffer)
                break;
        }
    }
    // A read error throws away everything read so far, even a partial content.
    if (std::ferror(file.get()))
        return std::nullopt;
    return content;
}

std::string surplusWarning(const char *fileName, std::size_t capacity, std::size_t surplus,
                           const char *what)
{
    // With capacity 1000 and 5 surplus lines this reads "... holds 1005 lubricator lines, more
    // than the 1000 the program can use ... the last 5 were not read."
    return std::string(fileName) + " holds " + std::to_string(capacity + surplus) + " " + what
        + " lines, more than the " + std::to_string(capacity) + " the program can use. The first "
        + std::to_string(capacity) + " are in use; the last " + std::to_string(surplus)
        + " were not read.";
}

} // namespace

CatalogueFile readCatalogueFile(const std::string &path, std::size_t capacity)
{
    CatalogueFile result;
    std::optional<std::string> raw = readWholeFile(path);
    if (!raw) {
        result.readFailed = true;
        return result;
    }
    result.store = readCatalogueBytes(std::move(*raw), capacity);
    return result;
}

CatalogueLoad loadCatalogues(const std::string &folder)
{
    const std::filesystem::path base(folder);
    std::optional<std::string> lubricators = readWholeFile((base / kLubricatorFileName).string());
    // The bearing file is read also when the lubricator file is missing, so that a message can
    // name both when both are.
    std::optional<std::string> bearings = readWholeFile((base / kBearingSpecFileName).string());
    return loadCatalogueBytes(std::move(lubricators), std::move(bearings));
}

CatalogueLoad loadCatalogueBytes(std::optional<std::string> lubricatorBytes,
                                 std::optional<std::string> bearingBytes)
{
    CatalogueLoad load;
    if (lubricatorBytes)
        load.lubricators = readCatalogueBytes(std::move(*lubricatorBytes), kLubricatorCapacity);
    // Runs also when the lubricator bytes are missing; the store is then empty and adds no
    // entries.
    for (std::string_view line : load.lubricators.lines)
        load.lubricatorEntries.push_back(lubricatorName(line));
    if (!lubricatorBytes) {
        load.failureMessage = std::string(kLubricatorFileName) + " not exist!";
        load.unreadFiles.emplace_back(kLubricatorFileName);
        if (!bearingBytes)
            load.unreadFiles.emplace_back(kBearingSpecFileName);
        return load;
    }
    // Other is added only after a complete read and always last, after the file's entries.
    load.lubricatorEntries.emplace_back(kOtherLubricator);
    load.lubricatorListComplete = true;
    if (load.lubricators.surplusLines > 0)
        load.warnings.push_back(surplusWarning(kLubricatorFileName, kLubricatorCapacity,
                                               load.lubricators.surplusLines, "lubricator"));

    if (!bearingBytes) {
        load.failureMessage = std::string(kBearingSpecFileName) + " not exist!";
        load.unreadFiles.emplace_back(kBearingSpecFileName);
        return load;
    }
    // The bearing bytes are parsed, and the exact index built, only once the lubricator file has
    // loaded.
    LineStore bearings = readCatalogueBytes(std::move(*bearingBytes), kBearingSpecCapacity);
    load.bearings = BearingCatalogue(std::move(bearings.lines), bearings.surplusLines);
    if (load.bearings.surplusLines() > 0)
        load.warnings.push_back(surplusWarning(kBearingSpecFileName, kBearingSpecCapacity,
                                               load.bearings.surplusLines(), "bearing"));
    return load;
}

std::string lubricatorName(std::string_view line)
{
    return std::string(*fieldAt(line, 0));
}

std::optional<std::string_view> lubricatorCapacityField(const LineStore &lubricators,
                                                        std::string_view name)
{
    // Scans in file order, so a duplicated name gives the capacity of its first line. The view
    // stays valid only while the store's text does.
    for (std::string_view line : lubricators.lines) {
        if (*fieldAt(line, 0) == name)
            return fieldAt(line, 1);
    }
    return std::nullopt;
}

} // namespace quenra
