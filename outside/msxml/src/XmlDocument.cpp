/*
 * Parses XML from a file or memory into a libxml2 tree and reads it through light node handles.
 * LoadFile checks the file and hands its bytes to LoadMemory, which does the parsing; both drop
 * the previous tree first, so a failed load leaves the document empty with a reason in m_error.
 * The handles point into the tree the document owns, so they must not be used after the next load
 * or after the document is gone. A null handle answers with empty strings and further null
 * handles, which lets lookups be chained without checks.
 */
#include <lqxml/XmlDocument.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace lqxml {
namespace {

xmlNode* Node(void* node) { return static_cast<xmlNode*>(node); }

// Returns the node itself if it is an element, otherwise the next element after it, so text,
// comments and instructions between elements are passed over. Null in gives null out.
xmlNode* NextElement(xmlNode* node)
{
    while (node && node->type != XML_ELEMENT_NODE)
        node = node->next;
    return node;
}

// Collects text in document order, descending into child elements. Entity references are neither
// text nor element nodes, so they add nothing.
void AppendText(const xmlNode* node, std::string& out, int depth)
{
    // Deeper nesting than any report file uses is cut off rather than recursed into.
    if (depth > 256)
        return;
    for (const xmlNode* child = node->children; child; child = child->next) {
        if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content)
            out += reinterpret_cast<const char*>(child->content);
        else if (child->type == XML_ELEMENT_NODE)
            AppendText(child, out, depth + 1);
    }
}

// Parser messages go to the document's error text, not to stderr.
void SilentErrors(void*, const char*, ...) {}

} // namespace

std::string XmlNode::Name() const
{
    if (!m_node || !Node(m_node)->name)
        return {};
    return reinterpret_cast<const char*>(Node(m_node)->name);
}

XmlNode XmlNode::FirstChild() const
{
    return XmlNode(m_node ? NextElement(Node(m_node)->children) : nullptr);
}

XmlNode XmlNode::NextSibling() const { return XmlNode(m_node ? NextElement(Node(m_node)->next) : nullptr); }

// The first match wins when several children share the name. The comparison is by exact bytes, so
// case matters, and name must not be null.
XmlNode XmlNode::Child(const char* name) const
{
    for (XmlNode child = FirstChild(); child; child = child.NextSibling()) {
        if (child.Name() == name)
            return child;
    }
    return {};
}

// A missing attribute and an empty one both come back as an empty string.
std::string XmlNode::Attribute(const char* name) const
{
    if (!m_node)
        return {};
    xmlChar* value = xmlGetNoNsProp(Node(m_node), reinterpret_cast<const xmlChar*>(name));
    if (!value)
        return {};
    std::string text = reinterpret_cast<const char*>(value);
    // xmlGetNoNsProp returns a copy that the caller owns, so it is freed once the string has taken
    // the text.
    xmlFree(value);
    return text;
}

std::string XmlNode::Text() const
{
    std::string text;
    if (m_node)
        AppendText(Node(m_node), text, 0);
    return text;
}

std::string XmlNode::ChildText(const char* name) const { return Child(name).Text(); }

XmlDocument::XmlDocument() = default;

XmlDocument::~XmlDocument() { Clear(); }

// Resetting the pointer lets this run twice in a row, as it does when LoadFile goes on to
// LoadMemory.
void XmlDocument::Clear()
{
    if (m_doc)
        xmlFreeDoc(static_cast<xmlDoc*>(m_doc));
    m_doc = nullptr;
}

bool XmlDocument::LoadFile(const std::string& path)
{
    Clear();
    m_error.clear();
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        m_error = "not a readable file: " + path;
        return false;
    }
    if (static_cast<unsigned long long>(st.st_size) > kMaxBytes) {
        m_error = "file too large: " + path;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        m_error = "cannot open " + path;
        return false;
    }
    // Read up to one byte past the limit, so a file grown since stat is still refused.
    std::vector<char> data(static_cast<std::size_t>(st.st_size) + 1);
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    // The count decides, not the stream state: asking for one byte more than the file holds
    // normally ends at end of file. A 10 byte file gets an 11 byte buffer and got is 10.
    const std::size_t got = static_cast<std::size_t>(in.gcount());
    if (got > kMaxBytes) {
        m_error = "file too large: " + path;
        return false;
    }
    return LoadMemory(data.data(), got);
}

bool XmlDocument::LoadMemory(const char* data, std::size_t size)
{
    Clear();
    m_error.clear();
    // The limit also keeps the size within the int that xmlCtxtReadMemory takes.
    if (size > kMaxBytes) {
        m_error = "document too large";
        return false;
    }
    xmlSetGenericErrorFunc(nullptr, SilentErrors);
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        m_error = "out of memory";
        return false;
    }
    // No XML_PARSE_NOENT (entities stay unexpanded), no XML_PARSE_DTDLOAD, no XML_PARSE_HUGE.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
    xmlDoc* doc = xmlCtxtReadMemory(ctxt, data, static_cast<int>(size), nullptr, nullptr, options);
    if (!doc || !ctxt->wellFormed) {
        // The error belongs to the parser context, so its message is copied before the context is
        // freed.
        const xmlError* error = xmlCtxtGetLastError(ctxt);
        m_error = error && error->message ? error->message : "not well formed";
        // libxml2 ends its messages with a line break, which is cut off here.
        while (!m_error.empty() && (m_error.back() == '\n' || m_error.back() == '\r'))
            m_error.pop_back();
        if (doc)
            xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        return false;
    }
    xmlFreeParserCtxt(ctxt);
    m_doc = doc;
    return true;
}

XmlNode XmlDocument::DocumentElement() const
{
    return XmlNode(m_doc ? xmlDocGetRootElement(static_cast<xmlDoc*>(m_doc)) : nullptr);
}

} // namespace lqxml
