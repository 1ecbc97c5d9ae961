/*
 * Wraps expat as a push parser with namespaces. feed takes a document in pieces, and each element
 * start, element end and text run goes to an XmlHandler under its local name, with the namespace
 * cut off. After every callback the handler's failure is checked and the parser stopped. The first
 * reason, whether from the handler, a document type declaration or the parser itself, becomes the
 * stream's error, and every later feed returns false at once.
 */
#include "plan/xml_stream.h"

#include <expat.h>

#include <climits>
#include <cstring>

namespace quenra::plan {

namespace {

// Between a namespace and the local name in the names expat hands over; no XML name or
// namespace name can hold it.
constexpr char kNamespaceSeparator = '\x01';

// Expat hands a namespaced name as the namespace, the separator and the local name; everything
// after the last separator is kept, and a name without one is returned whole.
std::string_view localName(const char *name)
{
    const std::string_view whole(name);
    const std::size_t at = whole.rfind(kNamespaceSeparator);
    return at == std::string_view::npos ? whole : whole.substr(at + 1);
}

} // namespace

std::optional<std::string_view> XmlAttributes::value(std::string_view wanted) const
{
    // Expat's attributes are name and value pairs ended by a null name; the first whose local name
    // matches wins, so a prefixed r:id answers to "id". Null pairs give no value.
    for (const char **pair = m_pairs; pair && pair[0]; pair += 2) {
        if (localName(pair[0]) == wanted)
            return std::string_view(pair[1]);
    }
    return std::nullopt;
}

struct XmlCallbacks
{
    static XmlStream &stream(void *data) { return *static_cast<XmlStream *>(data); }

    static void start(void *data, const XML_Char *name, const XML_Char **attributes)
    {
        XmlStream &s = stream(data);
        s.m_handler.start(localName(name), XmlAttributes(attributes));
        if (!s.m_handler.failure().empty())
            s.stop(s.m_handler.failure());
    }

    static void end(void *data, const XML_Char *name)
    {
        XmlStream &s = stream(data);
        s.m_handler.end(localName(name));
        if (!s.m_handler.failure().empty())
            s.stop(s.m_handler.failure());
    }

    static void text(void *data, const XML_Char *piece, int length)
    {
        XmlStream &s = stream(data);
        s.m_handler.text(std::string_view(piece, static_cast<std::size_t>(length)));
        if (!s.m_handler.failure().empty())
            s.stop(s.m_handler.failure());
    }

    static void doctype(void *data, const XML_Char *, const XML_Char *, const XML_Char *, int)
    {
        // Any document type declaration ends the document with this reason.
        stream(data).stop("a document type declaration, which spreadsheet files never hold");
    }
};

XmlStream::XmlStream(XmlHandler &handler)
    : m_handler(handler), m_parser(XML_ParserCreateNS(nullptr, kNamespaceSeparator))
{
    // With no parser the error is set, so every feed returns false before touching it.
    if (!m_parser) {
        m_error = "no memory for the XML reader";
        return;
    }
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, &XmlCallbacks::start, &XmlCallbacks::end);
    XML_SetCharacterDataHandler(m_parser, &XmlCallbacks::text);
    XML_SetStartDoctypeDeclHandler(m_parser, &XmlCallbacks::doctype);
}

XmlStream::~XmlStream()
{
    if (m_parser)
        XML_ParserFree(m_parser);
}

void XmlStream::stop(std::string reason)
{
    // The first reason is kept. Stopping without resume makes the current parse call fail, and
    // feed reports this reason rather than the parser's own.
    if (m_error.empty())
        m_error = std::move(reason);
    XML_StopParser(m_parser, XML_FALSE);
}

bool XmlStream::feed(std::string_view piece, bool last)
{
    if (!m_error.empty())
        return false;
    // expat takes an int length: a larger piece goes in parts.
    do {
        // Each call passes at most INT_MAX / 2 bytes, and only the last chunk of a last piece is
        // final. An empty final piece still runs once to end the document.
        const std::size_t size = std::min<std::size_t>(piece.size(), INT_MAX / 2);
        const bool final = last && size == piece.size();
        const XML_Status status =
            XML_Parse(m_parser, piece.data(), static_cast<int>(size), final ? XML_TRUE : XML_FALSE);
        // Checked before the status, so a stop from a callback reports its own reason.
        if (!m_error.empty())
            return false;
        if (status != XML_STATUS_OK) {
            // The message is "line N: " followed by expat's text for the error.
            m_error = "line " + std::to_string(XML_GetCurrentLineNumber(m_parser)) + ": "
                + XML_ErrorString(XML_GetErrorCode(m_parser));
            return false;
        }
        piece.remove_prefix(size);
    } while (!piece.empty());
    return true;
}

} // namespace quenra::plan
