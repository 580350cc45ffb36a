/*
 * Owns the name entries of one result kind, finds them by id and stores them in an archive
 * together with the kind. Assignment clones entries, while deletion, reading and destruction free
 * them, so a pointer from FindResult lasts only until the list is next cleared.
 */
#include <gaugeengine/CGEResultStringPtrArray.h>

#include <gaugeengine/GEArchive.h>

#include <lqbase/CLQString.h>

CGEResultStringPtrArray::~CGEResultStringPtrArray() { DeleteAll(); }

CGEResultStringPtrArray& CGEResultStringPtrArray::operator=(const CGEResultStringPtrArray& other)
{
    // Clearing the list first would leave nothing to clone.
    if (this == &other)
        return *this;
    DeleteAll();
    m_kind = other.m_kind;
    for (INT_PTR i = 0; i < other.GetSize(); ++i)
        Add(other.GetData()[i]->GetClone());
    return *this;
}

CGEResultString* CGEResultStringPtrArray::FindResult(const CLQGUID& id) const
{
    // The first match wins; a later entry with the same id is never returned.
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (GetData()[i]->GetID() == id)
            return GetData()[i];
    return nullptr;
}

int CGEResultStringPtrArray::GetResultName(const CLQGUID& id, CString& name) const
{
    const CGEResultString* entry = FindResult(id);
    // On failure the caller's name keeps its value.
    if (!entry)
        return 0;
    name = entry->GetName();
    return 1;
}

void CGEResultStringPtrArray::DeleteAll()
{
    // The base array holds bare pointers, so the entries are deleted before RemoveAll drops them.
    for (INT_PTR i = 0; i < GetSize(); ++i)
        delete GetData()[i];
    RemoveAll();
}

int CGEResultStringPtrArray::Read(CLQArchiveElement* element)
{
    // Tested before the clearing: a null element leaves the present entries alone.
    if (!element)
        return 0;
    DeleteAll();
    // Starts from the present kind, which stays if the attribute cannot be read.
    int kind = m_kind;
    if (ReadArchiveAttribute(element, "Result String", kind))
        m_kind = static_cast<GEResultString>(kind);
    CLQArchiveElement* list = element->GetChild("Result String Array");
    // The old entries are already gone here, so 0 means an empty list.
    if (!list)
        return 0;
    for (int i = 0; i < list->GetChildCount(); ++i) {
        auto* entry = new CGEResultString;
        entry->Read(list->GetChild(i));
        Add(entry);
    }
    return 1;
}

int CGEResultStringPtrArray::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "Result String", static_cast<int>(m_kind));
    CLQArchiveElement* list = element->AddChild("Result String Array");
    if (!list)
        return 0;
    // Children are named by index, 0, 1 and so on; Read goes by position and ignores these names.
    for (INT_PTR i = 0; i < GetSize(); ++i)
        WriteArchiveChild(list, CLQString::IntToString(static_cast<int>(i)), *GetData()[i]);
    return 1;
}
