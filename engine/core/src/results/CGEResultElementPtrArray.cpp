/*
 * Makes the array the owner of its element rows: assignment deletes the old rows and clones the
 * other array's, and a read replaces them with one new row per archive child.
 */
#include <gaugeengine/CGEResultElementPtrArray.h>

#include "bases/GEOwnedArrays.h"

#include <gaugeengine/CGEResultElement.h>

void CGEResultElementPtrArray::DeleteAll() { geowned::DeleteAll(*this); }

CGEResultElementPtrArray& CGEResultElementPtrArray::operator=(const CGEResultElementPtrArray& other)
{
    // Without this test DeleteAll would destroy the very rows that are to be cloned.
    if (this == &other)
        return *this;
    DeleteAll();
    geowned::AppendClones(*this, other);
    return *this;
}

int CGEResultElementPtrArray::Read(CLQArchiveElement* element)
{
    DeleteAll();
    if (!element)
        return 0;
    for (int i = 0; i < element->GetChildCount(); ++i) {
        auto* row = new CGEResultElement;
        row->Read(element->GetChild(i));
        Add(row);
    }
    return 1;
}

int CGEResultElementPtrArray::Write(CLQArchiveElement* element)
{
    return geowned::WriteChildren(element, *this);
}
