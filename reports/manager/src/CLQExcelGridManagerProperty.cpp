/*
 * Loads, stores, copies and clears the layout of an Excel grid: one array of grid items and three
 * arrays of results, each under its own named child of an archive element. The property object
 * clears all four arrays and then hands each child to its array. The grid item array holds heap
 * objects and owns them, so clearing and copying it must go through DeleteAll and its own
 * assignment. Position in an array is meaningful and survives a save and a load, even where an
 * entry is missing.
 */
#include <lqreportmanager/CLQExcelGridManagerProperty.h>

#include "LQReportArchive.h"

#include <lqdata/LQArchiveFields.h>

int CLQExcelGridItemData::Read(const CLQArchiveElement* element)
{
    if (!element)
        return 0;
    LQArchiveFields::Read(element, "Name", m_strName);
    LQArchiveFields::Read(element, "Cell Pos", m_strCellPos);
    LQArchiveFields::Read(element, "Data Type", m_nDataType);
    LQArchiveFields::Read(element, "ID", m_ID);
    LQArchiveFields::Read(element, "INDEX", m_nIndex);
    return 1;
}

int CLQExcelGridItemData::Write(CLQArchiveElement* element) const
{
    if (!element)
        return 0;
    LQArchiveFields::Write(element, "Name", m_strName);
    LQArchiveFields::Write(element, "Cell Pos", m_strCellPos);
    LQArchiveFields::Write(element, "Data Type", m_nDataType);
    LQArchiveFields::Write(element, "ID", m_ID);
    LQArchiveFields::Write(element, "INDEX", m_nIndex);
    return 1;
}

int CLQExcelGridItemArray::Read(const CLQArchiveElement* element)
{
    if (!element)
        return 0;
    DeleteAll();
    for (const CLQArchiveElement* child : LQReportArchive::ChildrenByIndex(element)) {
        // A null child still gets a default item, so later items keep their index: children 0,
        // null, 2 give three items with a default one in the middle.
        auto* item = new CLQExcelGridItemData;
        if (child)
            item->Read(child);
        Add(item);
    }
    return 1;
}

int CLQExcelGridItemArray::Write(CLQArchiveElement* element) const
{
    if (!element)
        return 0;
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        // The child is added before the item is tested. A null item leaves a child without fields,
        // and Read turns that back into a default item at the same index.
        CLQArchiveElement* child = element->AddChild(LQReportArchive::IndexName(static_cast<int>(i)).c_str());
        if (const CLQExcelGridItemData* item = GetAt(i))
            item->Write(child);
    }
    return 1;
}

// Frees the items before dropping the pointers, since RemoveAll alone would leak them. Pointers
// obtained earlier through GetAt are dangling afterwards.
void CLQExcelGridItemArray::DeleteAll()
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        delete GetAt(i);
    RemoveAll();
}

// Copies deeply, so each array can delete its own items. A null entry in the source becomes a
// default item here.
CLQExcelGridItemArray& CLQExcelGridItemArray::operator=(const CLQExcelGridItemArray& other)
{
    // Without this test DeleteAll would destroy the source before it is copied.
    if (this == &other)
        return *this;
    DeleteAll();
    for (INT_PTR i = 0; i < other.GetSize(); ++i) {
        auto* item = new CLQExcelGridItemData;
        if (other.GetAt(i))
            *item = *other.GetAt(i);
        Add(item);
    }
    return *this;
}

namespace {

constexpr const char* kGridItems = "Grid Item Array";
constexpr const char* kBasicResults = "Basic Result Array";
constexpr const char* kStatisticResults = "Statistic Result Array";
constexpr const char* kImageResults = "Image Result Array";

} // namespace

int CLQExcelGridManagerProperty::Read(const CLQArchiveElement* parent)
{
    if (!parent)
        return 0;
    // Must come first: the grid array's Read returns 0 on a null child without clearing itself, so
    // old items would otherwise stay.
    DeleteAll();
    m_arrGridItems.Read(parent->GetChild(kGridItems));
    m_arrBasicResults.Read(parent->GetChild(kBasicResults));
    m_arrStatisticResults.Read(parent->GetChild(kStatisticResults));
    m_arrImageResults.Read(parent->GetChild(kImageResults));
    return 1;
}

int CLQExcelGridManagerProperty::Write(CLQArchiveElement* parent) const
{
    if (!parent)
        return 0;
    m_arrGridItems.Write(parent->AddChild(kGridItems));
    m_arrBasicResults.Write(parent->AddChild(kBasicResults));
    m_arrStatisticResults.Write(parent->AddChild(kStatisticResults));
    m_arrImageResults.Write(parent->AddChild(kImageResults));
    return 1;
}

void CLQExcelGridManagerProperty::DeleteAll()
{
    // Grid items are heap objects and need deleting, while the other three arrays are just
    // emptied.
    m_arrGridItems.DeleteAll();
    m_arrBasicResults.RemoveAll();
    m_arrStatisticResults.RemoveAll();
    m_arrImageResults.RemoveAll();
}

CLQExcelGridManagerProperty& CLQExcelGridManagerProperty::operator=(const CLQExcelGridManagerProperty& other)
{
    if (this == &other)
        return *this;
    m_arrGridItems = other.m_arrGridItems;
    m_arrBasicResults = other.m_arrBasicResults;
    m_arrStatisticResults = other.m_arrStatisticResults;
    m_arrImageResults = other.m_arrImageResults;
    return *this;
}
