/*
 * Stores result window entries and their column count in an archive. Each entry becomes a child
 * named by its position, and reading uses those names to restore the order, wherever the children
 * stand in the file. A null element makes the read and write methods return 0.
 */
#include <lqreportmanager/CLQResultWindowArray.h>

#include "LQReportArchive.h"

#include <lqdata/LQArchiveFields.h>

int CLQResultWindowItem::Read(const CLQArchiveElement* element)
{
    if (!element)
        return 0;
    LQArchiveFields::Read(element, "Item Id", m_ID);
    LQArchiveFields::Read(element, "Item Name", m_strName);
    LQArchiveFields::Read(element, "Item Index", m_nIndex);
    LQArchiveFields::Read(element, "Is Send", m_bSend);
    LQArchiveFields::Read(element, "Cell Pos", m_strCellPos);
    return 1;
}

int CLQResultWindowItem::Write(CLQArchiveElement* element) const
{
    if (!element)
        return 0;
    LQArchiveFields::Write(element, "Item Id", m_ID);
    LQArchiveFields::Write(element, "Item Name", m_strName);
    LQArchiveFields::Write(element, "Item Index", m_nIndex);
    LQArchiveFields::Write(element, "Is Send", m_bSend);
    LQArchiveFields::Write(element, "Cell Pos", m_strCellPos);
    return 1;
}

int CLQResultWindowArray::Read(const CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // Reading replaces the present entries, but only once the element is known to exist.
    RemoveAll();
    for (const CLQArchiveElement* child : LQReportArchive::ChildrenByIndex(element)) {
        CLQResultWindowItem item;
        // A position without a matching child still gets a default item, so later entries keep
        // their places. With children "0", "2" and "x", entry 1 is a default one.
        if (child)
            item.Read(child);
        Add(item);
    }
    LQArchiveFields::Read(element, "Column Count", m_nColumnCount);
    return 1;
}

int CLQResultWindowArray::Write(CLQArchiveElement* element) const
{
    if (!element)
        return 0;
    // The names must be plain decimals from 0 upward, since ChildrenByIndex ignores others.
    for (INT_PTR i = 0; i < GetSize(); ++i)
        GetAt(i).Write(element->AddChild(LQReportArchive::IndexName(static_cast<int>(i)).c_str()));
    LQArchiveFields::Write(element, "Column Count", m_nColumnCount);
    return 1;
}

CLQResultWindowArray& CLQResultWindowArray::operator=(const CLQResultWindowArray& other)
{
    if (this == &other)
        return *this;
    m_nColumnCount = other.m_nColumnCount;
    Append(other);
    return *this;
}
