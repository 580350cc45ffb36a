#pragma once
// A named node of an archive tree: ordered attributes and ordered child elements, both owned.
// Names need not be unique; lookups by name take the first match (exact, case-sensitive).

#include <lqdata/CLQArchiveAttribute.h>
#include <lqdata/LQNodeAllocator.h>
#include <lqdata/lqdata_export.h>

#include <mfc/CString.h>

#include <cstddef>
#include <cstdio>
#include <vector>

class CLQArchiveManager;
class LQStream;
class CLQArchiveElement;

using LQArchiveElementList = std::vector<CLQArchiveElement*, LQNodeAllocator<CLQArchiveElement*>>;

class LQDATA_EXPORT CLQArchiveElement
{
public:
    CLQArchiveElement();
    CLQArchiveElement(const CLQArchiveElement&) = delete;
    ~CLQArchiveElement();
    // Trees hold many nodes: they come from a pool, not one heap block each.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

    // Frees attributes and children, clears name, parent and manager links.
    void RemoveAll();
    void Initialize() { RemoveAll(); }
    void SetName(const CString& name) { m_name = name; }
    CString GetName() const { return m_name; }
    CLQArchiveElement* GetParent() const { return m_parent; }
    CLQArchiveManager* GetArchiveManager() const { return m_manager; }

    int GetAttributeCount() const { return static_cast<int>(m_attributes.size()); }
    int GetChildCount() const { return static_cast<int>(m_children.size()); }

    // Negative indexes throw CInvalidArgException; indexes past the end give null / the count.
    CLQArchiveAttribute* GetAttribute(const char* name) const;
    CLQArchiveAttribute* GetAttribute(int index) const;
    int AddAttribute(CLQArchiveAttribute* attribute); // takes ownership; returns the new count
    int AddAttribute(const CLQDataCell& value, const char* name);
    int RemoveAttribute(int index);
    int RemoveAttribute(const char* name);

    CLQArchiveElement* GetChild(int index) const;
    CLQArchiveElement* GetChild(const char* name) const;
    int AddChild(CLQArchiveElement* child); // takes ownership, sets the parent link; 1
    CLQArchiveElement* AddChild(const char* name);
    CLQArchiveElement* GetNeighbour() const;
    int AppendNeighbour(CLQArchiveElement* element);
    int RemoveChild(CLQArchiveElement* element);
    // Removes the sibling that follows this element; the argument is not used.
    int RemoveNeighbour(CLQArchiveElement* unused);

    // Deep copy; the target's manager link is cleared (as by RemoveAll).
    CLQArchiveElement& operator=(const CLQArchiveElement& other);

    // One element record, no file header. Path forms: 0 when the file cannot be opened (a write
    // replaces the file atomically). Stream forms: 0 when the record was cut short or damaged (the
    // part read stays), or a write failed.
    int Read(const char* path);
    int Read(LQProcFileCallback proc, void* user);
    int Read(HANDLE file);
    int Read(std::FILE* fp);
    int Write(const char* path) const;
    int Write(LQProcFileCallback proc, void* user) const;
    int Write(HANDLE file) const;
    int Write(std::FILE* fp) const;
    int ReadXML(const char*) { return 0; }
    int WrtieXML(const char*) const { return 0; }

    // Deepest nesting a read accepts below the element it starts at; the system writes far less.
    static constexpr int kMaxReadDepth = 1024;

    int ReadFrom(LQStream& in, int depth = 0);
    int WriteTo(LQStream& out) const;

private:
    friend class CLQArchiveManager;
    const LQArchiveElementList* SiblingList() const;
    LQArchiveElementList* SiblingList();
    CLQArchiveElement* MakeElement() const;

    CString m_name;
    CLQArchiveManager* m_manager = nullptr;
    std::vector<CLQArchiveAttribute*, LQNodeAllocator<CLQArchiveAttribute*>> m_attributes;
    LQArchiveElementList m_children;
    CLQArchiveElement* m_parent = nullptr;
};
