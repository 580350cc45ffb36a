/*
 * Owns a list of option records and moves it to and from an archive, building each record as the
 * class its stored option type calls for.
 */
#include <gaugeengine/CGEOptionDataPtrArray.h>

#include "bases/GEOwnedArrays.h"

#include <gaugeengine/CGEOptionDataBase.h>

#include <lqdata/CLQArchiveElement.h>

void CGEOptionDataPtrArray::DeleteAll() { geowned::DeleteAll(*this); }

int CGEOptionDataPtrArray::Read(CLQArchiveElement* element)
{
    DeleteAll();
    if (!element || element->GetChildCount() == 0)
        return 0;
    for (int i = 0; i < element->GetChildCount(); ++i) {
        CLQArchiveElement* child = element->GetChild(i);
        // The concrete class is not known yet, so a base record reads the child first to learn the
        // option type; the record made from that type then reads the same child in full.
        CGEOptionDataBase probe;
        probe.Read(child);
        CGEOptionDataBase* record = CGEOptionDataBase::CreateOptionData(probe.GetOptionType());
        if (!record)
            continue;
        record->Read(child);
        Add(record);
    }
    return 1;
}

int CGEOptionDataPtrArray::Write(CLQArchiveElement* element)
{
    return geowned::WriteChildren(element, *this);
}

CGEOptionDataPtrArray& CGEOptionDataPtrArray::operator=(const CGEOptionDataPtrArray& other)
{
    // Without this check, DeleteAll would destroy the very records about to be cloned.
    if (this == &other)
        return *this;
    DeleteAll();
    geowned::AppendClones(*this, other);
    return *this;
}
