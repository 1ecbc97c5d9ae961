#pragma once

// An XML document read as it streams in, with expat: elements by their local name (whatever
// namespace prefix the writer chose), their attributes, and their text. Documents with a
// document type declaration are refused: the parts of a spreadsheet never have one, and
// refusing it leaves no room for entity tricks.

#include <optional>
#include <string>
#include <string_view>

struct XML_ParserStruct;

namespace quenra::plan {

// The attributes of one element, as expat hands them over; valid during start() only.
class XmlAttributes
{
public:
    explicit XmlAttributes(const char **pairs) : m_pairs(pairs) { }
    // The value of the attribute with that local name, in any namespace.
    std::optional<std::string_view> value(std::string_view localName) const;

private:
    const char **m_pairs;
};

class XmlHandler
{
public:
    virtual ~XmlHandler() = default;
    virtual void start(std::string_view name, const XmlAttributes &attributes) = 0;
    virtual void end(std::string_view name) = 0;
    // Text between tags, in pieces as they come; entities and character references resolved.
    virtual void text(std::string_view piece) = 0;
    // What makes the handler stop the document (too many cells, a cell out of order); empty
    // while it goes on.
    virtual const std::string &failure() const = 0;
};

class XmlStream
{
public:
    explicit XmlStream(XmlHandler &handler);
    ~XmlStream();
    XmlStream(const XmlStream &) = delete;
    XmlStream &operator=(const XmlStream &) = delete;

    // Parses the next piece of the document; `last` ends it. False once the document is found
    // wrong (error() says where and why) or the handler stopped it.
    bool feed(std::string_view piece, bool last);
    // "line 3: mismatched tag", or the handler's failure.
    const std::string &error() const { return m_error; }

private:
    friend struct XmlCallbacks;
    void stop(std::string reason);

    XmlHandler &m_handler;
    XML_ParserStruct *m_parser;
    std::string m_error;
};

} // namespace quenra::plan
