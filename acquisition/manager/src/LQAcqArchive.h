#pragma once
// Attribute and child steps shared by the camera settings classes. Reads keep the field when the
// attribute is absent or of another kind; every list read is bounded.

#include <lqdata/CLQArchiveAttribute.h>
#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/LQArchiveValues.h>
#include <lqdata/LQTypedAttribute.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

#include <string>
#include <type_traits>

namespace LQAcqArchive {

// More entries than any camera has; a list beyond it in a file is cut there.
constexpr int kMaxListEntries = 4096;

inline void ReadInt(const CLQArchiveElement* e, const char* name, int& value)
{
    LQArchiveValues::ReadInt(e, name, value);
}
inline void ReadFloat(const CLQArchiveElement* e, const char* name, float& value)
{
    LQArchiveValues::ReadFloat(e, name, value);
}
inline void ReadText(const CLQArchiveElement* e, const char* name, CString& value)
{
    LQArchiveValues::ReadText(e, name, value);
}
inline void WriteInt(CLQArchiveElement* e, const char* name, int value)
{
    if (e)
        LQArchiveValues::WriteInt(e, name, value);
}
inline void WriteFloat(CLQArchiveElement* e, const char* name, float value)
{
    if (e)
        LQArchiveValues::WriteFloat(e, name, value);
}
inline void WriteText(CLQArchiveElement* e, const char* name, const CString& value)
{
    if (e)
        e->AddAttribute(CLQDataCell(value), name);
}

// Names as text attributes of child `name`, in stored order whatever the attributes are called.
inline void ReadNames(const CLQArchiveElement* e, const char* name, CStringArray& names)
{
    const CLQArchiveElement* list = e ? e->GetChild(name) : nullptr;
    if (!list)
        return;
    names.RemoveAll();
    for (int i = 0; i < list->GetAttributeCount() && names.GetSize() < kMaxListEntries; ++i) {
        CString text;
        if (list->GetAttribute(i)->GetData().GetDataType() == LQDT_TEXT &&
            list->GetAttribute(i)->GetData().GetData(text))
            names.Add(text);
    }
}
inline void WriteNames(CLQArchiveElement* e, const char* name, const CStringArray& names)
{
    CLQArchiveElement* list = e ? e->AddChild(name) : nullptr;
    for (INT_PTR i = 0; list && i < names.GetSize(); ++i)
        list->AddAttribute(CLQDataCell(names[i]), std::to_string(i).c_str());
}

// Entries as the children of child `name`, in stored order, named "0", "1", ...
template <class List> void ReadEntries(const CLQArchiveElement* e, const char* name, List& entries)
{
    const CLQArchiveElement* list = e ? e->GetChild(name) : nullptr;
    if (!list)
        return;
    entries.RemoveAll();
    for (int i = 0; i < list->GetChildCount() && entries.GetSize() < kMaxListEntries; ++i) {
        typename std::remove_reference_t<decltype(entries[0])> entry;
        entry.Read(list->GetChild(i));
        entries.Add(entry);
    }
}
template <class List> void WriteEntries(CLQArchiveElement* e, const char* name, const List& entries)
{
    CLQArchiveElement* list = e ? e->AddChild(name) : nullptr;
    for (INT_PTR i = 0; list && i < entries.GetSize(); ++i)
        entries[i].Write(list->AddChild(std::to_string(i).c_str()));
}

} // namespace LQAcqArchive
