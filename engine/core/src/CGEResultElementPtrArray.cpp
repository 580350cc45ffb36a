/*
 * Keeps result rows in a pointer array that owns them. DeleteAll frees the rows before the
 * pointers are dropped; Read and assignment from another array start with it, so the new content
 * replaces the old instead of joining it.
 */
#include <gaugeengine/CGEResultElementPtrArray.h>

#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/GEArchive.h>

#include <lqbase/CLQString.h>

#include <lqdata/CLQArchiveElement.h>

void CGEResultElementPtrArray::DeleteAll()
{
    for (CGEResultElement* row : *this)
        delete row;
    RemoveAll();
}

CGEResultElementPtrArray& CGEResultElementPtrArray::operator=(const CGEResultElementPtrArray& other)
{
    if (this == &other)
        return *this;
    DeleteAll();
    // Null rows are not copied, so later rows can move to a lower index.
    for (CGEResultElement* row : other)
        if (row)
            Add(row->GetClone());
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
    if (!element)
        return 0;
    // The child name is the array index, so a null row leaves its number unused.
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (GetAt(i))
            WriteArchiveChild(element, CLQString::IntToString(static_cast<int>(i)), *GetAt(i));
    return 1;
}
