#include "catalogues/catalogues.h"

#include "calculation/number_rules.h"
#include "calculation/text_fields.h"
#include "catalogues/text_encoding.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace quenra {

namespace {

// Reads the whole file; no value when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string &path)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path.c_str(), "rb"),
                                                          &std::fclose);
    if (!file)
        return std::nullopt;
    std::string content;
    char buffer[1 << 16];
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        content.append(buffer, n);
        if (n < sizeof buffer)
            break;
    }
    if (std::ferror(file.get()))
        return std::nullopt;
    return content;
}

bool isDataLine(std::string_view line)
{
    return !line.empty() && line.front() != '#';
}

std::string surplusWarning(const char *fileName, std::size_t capacity, std::size_t surplus,
                           const char *what)
{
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
    const std::string text = toUtf8(std::move(*raw));
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string_view line = rest.substr(0, end);
        if (end == std::string_view::npos)
            rest = {};
        else if (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n')
            rest.remove_prefix(end + 2);
        else
            rest.remove_prefix(end + 1);
        if (!isDataLine(line))
            continue;
        if (result.store.lines.size() < capacity)
            result.store.lines.emplace_back(line);
        else
            ++result.store.surplusLines;
    }
    return result;
}

CatalogueLoad loadCatalogues(const std::string &folder)
{
    CatalogueLoad load;
    const std::filesystem::path base(folder);

    CatalogueFile lubricators =
        readCatalogueFile((base / kLubricatorFileName).string(), kLubricatorCapacity);
    load.lubricators = std::move(lubricators.store);
    for (const std::string &line : load.lubricators.lines)
        load.lubricatorEntries.push_back(lubricatorName(line));
    if (lubricators.readFailed) {
        load.failureMessage = std::string(kLubricatorFileName) + " not exist!";
        return load;
    }
    load.lubricatorEntries.emplace_back(kOtherLubricator);
    load.lubricatorListComplete = true;
    if (load.lubricators.surplusLines > 0)
        load.warnings.push_back(surplusWarning(kLubricatorFileName, kLubricatorCapacity,
                                               load.lubricators.surplusLines, "lubricator"));

    CatalogueFile bearings =
        readCatalogueFile((base / kBearingSpecFileName).string(), kBearingSpecCapacity);
    load.bearings = std::move(bearings.store);
    if (bearings.readFailed) {
        load.failureMessage = std::string(kBearingSpecFileName) + " not exist!";
        return load;
    }
    if (load.bearings.surplusLines > 0)
        load.warnings.push_back(surplusWarning(kBearingSpecFileName, kBearingSpecCapacity,
                                               load.bearings.surplusLines, "bearing"));
    return load;
}

std::string lubricatorName(const std::string &line)
{
    return std::string(*fieldAt(line, 0));
}

std::optional<std::string> lubricatorCapacity(const LineStore &lubricators, const std::string &name)
{
    for (const std::string &line : lubricators.lines) {
        if (*fieldAt(line, 0) != name)
            continue;
        const std::optional<std::string_view> capacity = fieldAt(line, 1);
        if (!capacity)
            return std::nullopt;
        return generalForm(leadingNumber(*capacity));
    }
    return std::nullopt;
}

} // namespace quenra
