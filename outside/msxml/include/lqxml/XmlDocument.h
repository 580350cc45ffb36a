#pragma once
// A read-only XML document object model: elements, their children, siblings, attributes and texts.
// Documents are parsed without network access, without loading external DTDs and without substituting
// entities (an entity reference contributes nothing to a text). Texts come out in UTF-8 whatever the
// file declares (UTF-8, "euc-kr", ...).

#include <lqxml/lqxmllayer_export.h>

#include <cstddef>
#include <memory>
#include <string>

namespace lqxml {

// An element of a loaded document; a null node when there is none. Valid while its document lives.
class LQXMLLAYER_EXPORT XmlNode
{
public:
    XmlNode() = default;
    explicit XmlNode(void* node) : m_node(node) {}

    bool IsNull() const { return m_node == nullptr; }
    explicit operator bool() const { return m_node != nullptr; }
    std::string Name() const;
    // Element children and siblings only; text, comments and processing instructions are passed over.
    XmlNode FirstChild() const;
    XmlNode NextSibling() const;
    // The first child element named exactly `name`.
    XmlNode Child(const char* name) const;
    bool HasChildren() const { return !FirstChild().IsNull(); }
    // Empty when the attribute is missing.
    std::string Attribute(const char* name) const;
    // The text and CDATA content of the element and its descendants, in document order.
    std::string Text() const;
    // Text() of Child(name); empty when there is no such child.
    std::string ChildText(const char* name) const;

private:
    void* m_node = nullptr;
};

class LQXMLLAYER_EXPORT XmlDocument
{
public:
    // Larger files are refused unread.
    static constexpr std::size_t kMaxBytes = std::size_t(64) << 20;

    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // false, with the reason in Error(), for a file that cannot be read, is too large or is not well
    // formed. A new load replaces the document held.
    bool LoadFile(const std::string& path);
    bool LoadMemory(const char* data, std::size_t size);
    void Clear();

    // Null without a document.
    XmlNode DocumentElement() const;
    const std::string& Error() const { return m_error; }

private:
    void* m_doc = nullptr;
    std::string m_error;
};

} // namespace lqxml
