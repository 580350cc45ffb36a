/*
 * Keeps results of differing kinds in a pointer array that owns them. Copies go through GetClone,
 * and Read builds each result from its stored type number, so the array itself needs no knowledge
 * of the kinds. Read and assignment from another array delete the old results first.
 */
#include <gaugeengine/CGEResultPtrArray.h>

#include <gaugeengine/CGEResultBase.h>
#include <gaugeengine/GEArchive.h>

#include <lqbase/CLQString.h>

#include <lqdata/CLQArchiveElement.h>

void CGEResultPtrArray::DeleteAll()
{
    for (CGEResultBase* result : *this)
        delete result;
    RemoveAll();
}

CGEResultPtrArray& CGEResultPtrArray::operator=(const CGEResultPtrArray& other)
{
    if (this == &other)
        return *this;
    DeleteAll();
    for (CGEResultBase* result : other)
        if (CGEResultBase* clone = result ? result->GetClone() : nullptr)
            Add(clone);
    return *this;
}

int CGEResultPtrArray::Read(CLQArchiveElement* element)
{
    DeleteAll();
    if (!element)
        return 0;
    for (int i = 0; i < element->GetChildCount(); ++i) {
        CLQArchiveElement* child = element->GetChild(i);
        // The base class reads the child just for its type number. CreateResult then makes the
        // matching object, which reads the same child again; a type it returns null for is
        // skipped.
        CGEResultBase probe;
        probe.Read(child);
        CGEResultBase* result = CGEResultBase::CreateResult(probe.GetResultType());
        if (!result)
            continue;
        result->Read(child);
        Add(result);
    }
    return 1;
}

int CGEResultPtrArray::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (GetAt(i))
            WriteArchiveChild(element, CLQString::IntToString(static_cast<int>(i)), *GetAt(i));
    return 1;
}
