#pragma once

// The parts of a spreadsheet workbook besides its worksheets, each read by an XML handler:
// the relationships that say where the parts are, the workbook's list of sheets and epoch, the
// number formats of the cell styles, and the shared strings.

#include "plan/spreadsheet_numbers.h"
#include "plan/xml_stream.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quenra::plan {

// The relationships part of `part`: "xl/workbook.xml" has "xl/_rels/workbook.xml.rels".
std::string relationshipsPartOf(std::string_view part);
// A relationship's target as a part name: relative to the folder of `source`, or from the
// package's root when it starts with "/".
std::string resolvePartName(std::string_view source, std::string_view target);

// Text as a spreadsheet escapes characters XML cannot hold: _x000D_ is a carriage return.
std::string unescapedCellText(std::string text);

struct Relationship
{
    std::string id;
    std::string type; // the type URI; its last segment names the kind ("worksheet")
    std::string target;
};

class RelationshipsHandler : public XmlHandler
{
public:
    void start(std::string_view name, const XmlAttributes &attributes) override;
    void end(std::string_view) override { }
    void text(std::string_view) override { }
    const std::string &failure() const override { return m_failure; }

    const std::vector<Relationship> &relationships() const { return m_relationships; }
    // The first relationship whose type ends in "/" + kind.
    const Relationship *firstOfKind(std::string_view kind) const;
    const Relationship *withId(std::string_view id) const;

private:
    std::vector<Relationship> m_relationships;
    std::string m_failure;
};

class WorkbookHandler : public XmlHandler
{
public:
    void start(std::string_view name, const XmlAttributes &attributes) override;
    void end(std::string_view) override { }
    void text(std::string_view) override { }
    const std::string &failure() const override { return m_failure; }

    bool date1904() const { return m_date1904; }
    // The relationship ids of the sheets, in the workbook's order.
    const std::vector<std::string> &sheetIds() const { return m_sheetIds; }

private:
    bool m_date1904 = false;
    std::vector<std::string> m_sheetIds;
    std::string m_failure;
};

// The number kind of every cell style, by its index (a cell's s attribute).
class StylesHandler : public XmlHandler
{
public:
    void start(std::string_view name, const XmlAttributes &attributes) override;
    void end(std::string_view name) override;
    void text(std::string_view) override { }
    const std::string &failure() const override { return m_failure; }

    std::vector<NumberKind> styleKinds() const;

private:
    std::unordered_map<int, std::string> m_formatCodes;
    std::vector<int> m_styleFormats; // number format id of each cell style
    bool m_inCellStyles = false;
    std::string m_failure;
};

class SharedStringsHandler : public XmlHandler
{
public:
    // At most `limit` characters in all.
    explicit SharedStringsHandler(std::size_t limit) : m_limit(limit) { }
    void start(std::string_view name, const XmlAttributes &attributes) override;
    void end(std::string_view name) override;
    void text(std::string_view piece) override;
    const std::string &failure() const override { return m_failure; }

    std::vector<std::string> take() { return std::move(m_strings); }

private:
    std::vector<std::string> m_strings;
    std::string m_current;
    bool m_inItem = false;
    bool m_inText = false;
    int m_phoneticDepth = 0; // inside a reading aid (rPh), whose text is not the cell's
    std::size_t m_limit;
    std::size_t m_total = 0;
    std::string m_failure;
};

// A whole number written in decimal digits only, up to `limit`; -1 for anything else.
long decimalNumber(std::string_view text, long limit);

} // namespace quenra::plan
