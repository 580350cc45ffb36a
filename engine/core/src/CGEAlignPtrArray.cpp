/*
 * Keeps alignment objects in a pointer array that owns them. DeleteAll destroys the objects and
 * then drops the pointers; Read and assignment from another array run it first, so pointers to
 * earlier entries are dangling afterwards. The searches return 1 or 0 for an entry or shape, and
 * the entry itself for an ID.
 */
#include <gaugeengine/CGEAlignPtrArray.h>

#include "GEOwnedArrays.h"

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEAlignObjectManager.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectPtrArray.h>

#include <lqdata/CLQGUIDArray.h>

void CGEAlignPtrArray::DeleteAll()
{
    for (CGEAlignBase* align : *this) {
        if (!align)
            continue;
        align->RemoveAll();
        delete align;
    }
    RemoveAll();
}

int CGEAlignPtrArray::Find(const CGEAlignBase* align) const
{
    for (const CGEAlignBase* a : *this)
        if (a == align)
            return 1;
    return 0;
}

// Null entries are skipped, but a null shape still matches an alignment whose graphic object is
// null.
int CGEAlignPtrArray::Find(const CLQGraphicObjectBase* shape) const
{
    for (const CGEAlignBase* a : *this)
        if (a && a->GetGraphicObject() == shape)
            return 1;
    return 0;
}

CGEAlignBase* CGEAlignPtrArray::Find(const CLQGUID& id) const { return geowned::FindByShapeID(*this, id); }

// Appends without clearing ids first, so several arrays can be gathered into one list. The result
// tells whether the array has entries, not whether an ID was added.
int CGEAlignPtrArray::GetObjectIDs(CLQGUIDArray& ids) const
{
    if (IsEmpty())
        return 0;
    for (const CGEAlignBase* a : *this)
        if (a)
            ids.Add(a->GetID());
    return 1;
}

int CGEAlignPtrArray::GetGraphicObjectPtrArray(CLQGraphicObjectPtrArray& shapes) const
{
    if (IsEmpty())
        return 0;
    for (const CGEAlignBase* a : *this)
        if (a)
            shapes.Add(a->GetGraphicObject());
    return 1;
}

CGEAlignPtrArray& CGEAlignPtrArray::operator=(const CGEAlignPtrArray& other)
{
    // Without this test DeleteAll would destroy the very entries that are about to be cloned.
    if (this == &other)
        return *this;
    DeleteAll();
    geowned::AppendPartClones(
        *this, other, [](CLQGraphicObjectBase* shape) { return GetGEAlignObjectManager().GetAlign(shape); });
    return *this;
}

int CGEAlignPtrArray::Read(CLQArchiveElement* element)
{
    DeleteAll();
    return geowned::ReadChildrenByShape(
        element, *this, [](const CLQGUID& kind) { return GetGEAlignObjectManager().CreateAlign(kind); });
}

int CGEAlignPtrArray::Write(CLQArchiveElement* element) { return geowned::WriteChildren(element, *this); }
