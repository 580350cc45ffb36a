/*
 * Makes the array the owner of its results: assignment clones them, and a read deletes them and
 * rebuilds each one from the archive as the class its stored type calls for.
 */
#include <gaugeengine/CGEResultPtrArray.h>

#include "bases/GEOwnedArrays.h"

#include <gaugeengine/CGEResultBase.h>

void CGEResultPtrArray::DeleteAll() { geowned::DeleteAll(*this); }

CGEResultPtrArray& CGEResultPtrArray::operator=(const CGEResultPtrArray& other)
{
    if (this == &other)
        return *this;
    DeleteAll();
    geowned::AppendClones(*this, other);
    return *this;
}

int CGEResultPtrArray::Read(CLQArchiveElement* element)
{
    DeleteAll();
    if (!element)
        return 0;
    for (int i = 0; i < element->GetChildCount(); ++i) {
        CLQArchiveElement* child = element->GetChild(i);
        // Each child is read twice: the probe only finds the type, then the object created for
        // that type reads the full data.
        CGEResultBase probe;
        probe.Read(child);
        // A child of a type no kind has is skipped.
        if (CGEResultBase* result = CGEResultBase::CreateResult(probe.GetResultType())) {
            result->Read(child);
            Add(result);
        }
    }
    return 1;
}

int CGEResultPtrArray::Write(CLQArchiveElement* element) { return geowned::WriteChildren(element, *this); }
