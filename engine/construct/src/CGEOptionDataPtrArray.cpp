/*
 * Owns a list of option data records held by pointer: it deletes them, stores them as numbered
 * child elements and deep-copies them through GetClone.
 */
#include <gaugeengine/CGEOptionDataPtrArray.h>

#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/GEArchive.h>

#include <lqdata/CLQArchiveElement.h>

#include <mfc/CString.h>

void CGEOptionDataPtrArray::DeleteAll()
{
    for (CGEOptionDataBase* record : *this)
        delete record;
    RemoveAll();
}

int CGEOptionDataPtrArray::Read(CLQArchiveElement* element)
{
    // The old records go first, so a null or empty element returns 0 and leaves the array empty.
    DeleteAll();
    if (!element || element->GetChildCount() == 0)
        return 0;
    for (int i = 0; i < element->GetChildCount(); ++i) {
        CLQArchiveElement* child = element->GetChild(i);
        // The type must be known before the right class can be created, so each child is read
        // twice: by a probe, then by the record.
        CGEOptionDataBase probe;
        probe.Read(child);
        CGEOptionDataBase* record = CGEOptionDataBase::CreateOptionData(probe.GetOptionType());
        // An unknown type is skipped and the result is still 1.
        if (!record)
            continue;
        record->Read(child);
        Add(record);
    }
    return 1;
}

int CGEOptionDataPtrArray::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        CString name;
        name.Format("%d", static_cast<int>(i));
        // A null entry leaves a gap in the names: with entry 1 null, "0" and "2" are written.
        if (GetAt(i))
            WriteArchiveChild(element, name, *GetAt(i));
    }
    return 1;
}

CGEOptionDataPtrArray& CGEOptionDataPtrArray::operator=(const CGEOptionDataPtrArray& other)
{
    // Without this test DeleteAll would destroy the source.
    if (this == &other)
        return *this;
    DeleteAll();
    for (CGEOptionDataBase* record : other)
        if (record)
            Add(record->GetClone());
    return *this;
}
