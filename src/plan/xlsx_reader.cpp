/*
 * Reads the rows of a workbook's first worksheet from the file's bytes. It turns compound files
 * away first, then opens the bytes as a zip package and follows relationships from the package
 * root to the workbook part, and from the workbook's sheet list to the first entry that is a
 * worksheet. It also reads the shared strings and styles that the worksheet's cells refer to. Each
 * part is streamed through its XML handler by parsePart, which folds the package's and the
 * parser's outcomes into one ListFileProblem. Shared strings and style kinds are read before the
 * sheet because SheetHandler holds references to them while it reads.
 */
#include "plan/xlsx_reader.h"

#include "plan/xlsx_parts.h"
#include "plan/xlsx_sheet.h"
#include "plan/zip_package.h"

namespace quenra::plan {

namespace {

// Far beyond any list of lube points; they keep a broken or hostile file from taking the
// machine's memory.
constexpr std::size_t kPartLimit = std::size_t(256) << 20;
// Passed to SheetHandler as the number of cells kept across the whole sheet, empty ones before a
// filled one included.
constexpr std::size_t kFieldLimit = 10'000'000;

// The leading bytes that mark a compound file, matched by looksLikeCompoundFile.
constexpr std::string_view kCompoundFileMagic = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

// The name of the stream an encrypted workbook keeps its contents in, as the compound file's
// directory writes it (UTF-16LE).
constexpr std::string_view kEncryptedPackageName =
    std::string_view("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);

// A problem ends the reading; `missing` says only that the part is not in the package, which each
// caller judges for itself; both are empty when the part was read and parsed whole.
struct PartReading
{
    std::optional<ListFileProblem> problem;
    bool missing = false;
};

// A handler that stops the document leaves its reason in the problem's detail; the caller
// knows whether that is the size or damage.
PartReading parsePart(const ZipPackage &zip, const std::string &name, XmlHandler &handler)
{
    // The part reaches the parser in pieces, each fed as not yet the last, and kPartLimit caps how
    // much of it is read.
    XmlStream xml(handler);
    std::string error;
    const ZipPackage::ReadResult result = zip.read(
        name, kPartLimit, [&xml](std::string_view piece) { return xml.feed(piece, false); }, error);
    switch (result) {
    case ZipPackage::ReadResult::Read:
        // Only this final empty feed lets the parser report a document cut short, such as an
        // element never closed; without it a truncated part would pass as read.
        if (xml.feed({}, true))
            return {};
        return {ListFileProblem {ListFileProblem::Damaged, name + ", " + xml.error()}};
    case ZipPackage::ReadResult::Missing:
        // Not a problem here: an absent relationships part just leaves its handler empty, and
        // callers that need the part check `missing` themselves.
        return {std::nullopt, true};
    case ZipPackage::ReadResult::Encrypted:
        return {ListFileProblem {ListFileProblem::PasswordProtected, {}}};
    case ZipPackage::ReadResult::Damaged:
        return {ListFileProblem {ListFileProblem::Damaged, error}};
    case ZipPackage::ReadResult::TooLarge:
        return {
            ListFileProblem {ListFileProblem::TooLarge,
                             name + " is larger than " + std::to_string(kPartLimit >> 20) + " MB"}};
    case ZipPackage::ReadResult::Stopped:
        return {ListFileProblem {ListFileProblem::Damaged, name + ", " + xml.error()}};
    }
    return {};
}

// Both overloads leave the rows empty, so a reading with a problem never carries partial rows.
WorksheetReading failed(ListFileProblem::Kind kind, std::string detail = {})
{
    WorksheetReading reading;
    reading.problem = ListFileProblem {kind, std::move(detail)};
    return reading;
}

WorksheetReading failed(ListFileProblem problem)
{
    WorksheetReading reading;
    reading.problem = std::move(problem);
    return reading;
}

} // namespace

bool looksLikeZip(std::string_view bytes)
{
    // The local file header signature, or the end-of-central-directory signature that an archive
    // with no entries starts with.
    return bytes.starts_with("PK\x03\x04") || bytes.starts_with("PK\x05\x06");
}

bool looksLikeCompoundFile(std::string_view bytes)
{
    return bytes.starts_with(kCompoundFileMagic);
}

WorksheetReading readFirstWorksheet(std::string_view bytes)
{
    // Checked before the zip test, since such a file is no zip. The encrypted-package stream name
    // found anywhere in its bytes separates a password-protected workbook from an old binary one.
    if (looksLikeCompoundFile(bytes)) {
        return failed(bytes.find(kEncryptedPackageName) != std::string_view::npos
                          ? ListFileProblem::PasswordProtected
                          : ListFileProblem::OldWorkbook);
    }
    const ZipPackage zip(bytes);
    if (!zip.ok())
        return failed(ListFileProblem::Damaged, "not a zip archive: " + zip.error());

    // The package says where its workbook is; spreadsheet programs put it here.
    std::string workbookPart = "xl/workbook.xml";
    RelationshipsHandler root;
    // With no root relationships, or none of kind officeDocument, the default workbook path stays.
    if (const PartReading read = parsePart(zip, "_rels/.rels", root); read.problem)
        return failed(*read.problem);
    if (const Relationship *office = root.firstOfKind("officeDocument"))
        workbookPart = resolvePartName("", office->target);

    WorkbookHandler workbook;
    if (const PartReading read = parsePart(zip, workbookPart, workbook); read.problem)
        return failed(*read.problem);
    else if (read.missing)
        return failed(ListFileProblem::NotAWorkbook);
    RelationshipsHandler parts;
    // These relationships map the workbook's sheet ids to part names; when they are missing,
    // `parts` stays empty and the search below ends in NoWorksheet.
    if (const PartReading read = parsePart(zip, relationshipsPartOf(workbookPart), parts);
        read.problem)
        return failed(*read.problem);

    std::string sheetPart;
    // Sheets are tried in workbook order, and the first whose id has a relationship of worksheet
    // type is taken. When the first sheet is a chartsheet, for example, the second sheet is read.
    for (const std::string &id : workbook.sheetIds()) {
        const Relationship *sheet = parts.withId(id);
        if (sheet && sheet->type.ends_with("/worksheet")) {
            sheetPart = resolvePartName(workbookPart, sheet->target);
            break;
        }
    }
    if (sheetPart.empty())
        return failed(ListFileProblem::NoWorksheet);

    std::vector<std::string> sharedStrings;
    if (const Relationship *strings = parts.firstOfKind("sharedStrings")) {
        SharedStringsHandler handler(kPartLimit);
        const PartReading read =
            parsePart(zip, resolvePartName(workbookPart, strings->target), handler);
        if (read.problem) {
            ListFileProblem problem = *read.problem;
            // A failure the handler set itself is taken as size here, turning parsePart's Damaged
            // into TooLarge. An XML error leaves the handler's failure empty and the problem
            // Damaged.
            if (!handler.failure().empty())
                problem.kind = ListFileProblem::TooLarge;
            return failed(problem);
        }
        sharedStrings = handler.take();
    }
    std::vector<NumberKind> styleKinds;
    if (const Relationship *styles = parts.firstOfKind("styles")) {
        StylesHandler handler;
        const PartReading read =
            parsePart(zip, resolvePartName(workbookPart, styles->target), handler);
        if (read.problem)
            return failed(*read.problem);
        styleKinds = handler.styleKinds();
    }

    // The workbook's date1904 flag picks the epoch that date-formatted numbers are counted from.
    SheetHandler sheet(sharedStrings, styleKinds, workbook.date1904(), kFieldLimit);
    const PartReading read = parsePart(zip, sheetPart, sheet);
    if (read.missing)
        return failed(ListFileProblem::Damaged, sheetPart + " is missing");
    if (read.problem) {
        ListFileProblem problem = *read.problem;
        // Only the handler's size failures (a cell over 64 MB, too many cells) become TooLarge.
        // Other handler failures, such as rows out of order, stay Damaged.
        if (sheet.tooLarge())
            problem.kind = ListFileProblem::TooLarge;
        return failed(problem);
    }
    WorksheetReading reading;
    reading.rows = sheet.take();
    return reading;
}

} // namespace quenra::plan
