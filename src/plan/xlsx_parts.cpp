/*
 * Reads the workbook parts other than worksheets through XML handlers that collect as elements
 * arrive and are queried once their part is parsed, plus the path and number helpers they use.
 * Relationships give targets by id or kind, and resolvePartName turns those into package paths;
 * the workbook handler keeps the sheets' ids in order and the epoch; the styles handler maps each
 * cell style index to a number kind; the shared strings handler gathers each item's text. The
 * handlers' lists only grow, so each part needs a fresh handler.
 */
#include "plan/xlsx_parts.h"

#include <vector>

namespace quenra::plan {

namespace {

bool endsWithKind(std::string_view type, std::string_view kind)
{
    // The character before the kind must be a slash, so kind "sheet" does not match a type ending
    // in "/worksheet".
    return type.size() > kind.size() && type.ends_with(kind)
        && type[type.size() - kind.size() - 1] == '/';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

long decimalNumber(std::string_view text, long limit)
{
    // Empty text, more than 18 characters, a sign, a space or any other non-digit gives -1, as
    // does a value above limit; 0 is a valid result.
    if (text.empty() || text.size() > 18)
        return -1;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value <= limit ? value : -1;
}

std::string relationshipsPartOf(std::string_view part)
{
    const std::size_t slash = part.rfind('/');
    const std::string_view folder =
        slash == std::string_view::npos ? std::string_view() : part.substr(0, slash + 1);
    // With no slash the folder is empty: "book.xml" gives "_rels/book.xml.rels".
    const std::string_view name = slash == std::string_view::npos ? part : part.substr(slash + 1);
    return std::string(folder) + "_rels/" + std::string(name) + ".rels";
}

std::string resolvePartName(std::string_view source, std::string_view target)
{
    std::string path;
    if (target.starts_with('/')) {
        path = std::string(target.substr(1));
    } else {
        const std::size_t slash = source.rfind('/');
        path = (slash == std::string_view::npos ? std::string()
                                                : std::string(source.substr(0, slash + 1)))
            + std::string(target);
    }
    // Empty and "." segments vanish and ".." drops the segment before it, or nothing at the root:
    // source "xl/worksheets/sheet1.xml" with target "../media/a.png" gives "xl/media/a.png".
    std::vector<std::string> segments;
    std::size_t begin = 0;
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos)
            end = path.size();
        const std::string segment = path.substr(begin, end - begin);
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        begin = end + 1;
    }
    std::string resolved;
    for (const std::string &segment : segments)
        resolved += (resolved.empty() ? "" : "/") + segment;
    return resolved;
}

std::string unescapedCellText(std::string text)
{
    if (text.find("_x") == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape is exactly _x, four hex digits and _; anything else is copied byte by byte.
        // Example: "a_x0041_b" gives "aAb".
        if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_') {
            int value = 0;
            bool hex = true;
            for (std::size_t k = i + 2; k < i + 6 && hex; ++k) {
                const int digit = hexValue(text[k]);
                hex = digit >= 0;
                value = value * 16 + digit;
            }
            // NUL and surrogates are no characters of a cell; they stay as written.
            if (hex && value != 0 && (value < 0xD800 || value > 0xDFFF)) {
                appendUtf8(out, static_cast<char32_t>(value));
                // Skips the rest of the seven-byte escape; the loop's increment passes its last
                // underscore.
                i += 6;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

void RelationshipsHandler::start(std::string_view name, const XmlAttributes &attributes)
{
    if (name != "Relationship")
        return;
    // A link out of the package names no part.
    if (attributes.value("TargetMode").value_or("") == "External")
        return;
    m_relationships.push_back({std::string(attributes.value("Id").value_or("")),
                               std::string(attributes.value("Type").value_or("")),
                               std::string(attributes.value("Target").value_or(""))});
}

const Relationship *RelationshipsHandler::firstOfKind(std::string_view kind) const
{
    for (const Relationship &relationship : m_relationships)
        if (endsWithKind(relationship.type, kind))
            return &relationship;
    return nullptr;
}

const Relationship *RelationshipsHandler::withId(std::string_view id) const
{
    for (const Relationship &relationship : m_relationships)
        if (relationship.id == id)
            return &relationship;
    return nullptr;
}

void WorkbookHandler::start(std::string_view name, const XmlAttributes &attributes)
{
    if (name == "workbookPr") {
        // Only "1" or "true" choose the 1904 epoch; no attribute or any other value keeps 1900.
        const std::string_view epoch = attributes.value("date1904").value_or("0");
        m_date1904 = epoch == "1" || epoch == "true";
    } else if (name == "sheet") {
        // A sheet without the attribute still takes its place in the order, with an empty id.
        m_sheetIds.emplace_back(attributes.value("id").value_or(""));
    }
}

void StylesHandler::start(std::string_view name, const XmlAttributes &attributes)
{
    if (name == "numFmt") {
        const long id = decimalNumber(attributes.value("numFmtId").value_or(""), 1 << 20);
        if (id >= 0)
            m_formatCodes[static_cast<int>(id)] = attributes.value("formatCode").value_or("");
    } else if (name == "cellXfs") {
        m_inCellStyles = true;
    } else if (name == "xf" && m_inCellStyles) {
        const long id = decimalNumber(attributes.value("numFmtId").value_or("0"), 1 << 20);
        // A missing or unreadable id falls back to 0, which builtInFormatKind reads as plain.
        m_styleFormats.push_back(static_cast<int>(id < 0 ? 0 : id));
    }
}

void StylesHandler::end(std::string_view name)
{
    if (name == "cellXfs")
        m_inCellStyles = false;
}

std::vector<NumberKind> StylesHandler::styleKinds() const
{
    std::vector<NumberKind> kinds;
    kinds.reserve(m_styleFormats.size());
    for (const int id : m_styleFormats) {
        const auto code = m_formatCodes.find(id);
        // A custom code wins over the built-in meaning of the same id.
        kinds.push_back(code != m_formatCodes.end() ? formatCodeKind(code->second)
                                                    : builtInFormatKind(id));
    }
    return kinds;
}

void SharedStringsHandler::start(std::string_view name, const XmlAttributes &)
{
    if (name == "si") {
        m_inItem = true;
        // Each t of a rich-text item appends to the same string, so its runs are joined.
        m_current.clear();
    } else if (name == "rPh") {
        // A depth rather than a flag, so text stays excluded until the outermost rPh closes.
        ++m_phoneticDepth;
    } else if (name == "t" && m_inItem && m_phoneticDepth == 0) {
        m_inText = true;
    }
}

void SharedStringsHandler::end(std::string_view name)
{
    if (name == "si") {
        // Unescaping the joined item lets an escape that spans two pieces or runs still decode.
        m_strings.push_back(unescapedCellText(std::move(m_current)));
        m_current.clear();
        m_inItem = false;
    } else if (name == "rPh") {
        m_phoneticDepth = m_phoneticDepth > 0 ? m_phoneticDepth - 1 : 0;
    } else if (name == "t") {
        m_inText = false;
    }
}

void SharedStringsHandler::text(std::string_view piece)
{
    if (!m_inText)
        return;
    // The limit counts bytes of all items together; once passed, the failure is set and this and
    // every later piece are dropped.
    m_total += piece.size();
    if (m_total > m_limit) {
        m_failure = "the shared strings are too long";
        return;
    }
    m_current.append(piece);
}

} // namespace quenra::plan
