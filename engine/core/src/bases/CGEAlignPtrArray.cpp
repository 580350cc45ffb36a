/*
 * Holds alignment objects and owns them, leaving most searching, collecting and archive work to
 * the geowned templates. What is particular to alignments enters through small lambdas, which
 * fetch an ID or a shape or ask the alignment manager for an object. Read and assignment from
 * another array delete the current entries first.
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

int CGEAlignPtrArray::Find(const CGEAlignBase* align) const { return geowned::ContainsEntry(*this, align); }

int CGEAlignPtrArray::Find(const CLQGraphicObjectBase* shape) const
{
    return geowned::ContainsShape(*this, shape);
}

CGEAlignBase* CGEAlignPtrArray::Find(const CLQGUID& id) const { return geowned::FindByShapeID(*this, id); }

int CGEAlignPtrArray::GetObjectIDs(CLQGUIDArray& ids) const
{
    // The lambda uses its entry without a test, so it may be called for non-null entries only.
    return geowned::AppendEach(*this, ids, [](const CGEAlignBase* e) { return e->GetID(); });
}

int CGEAlignPtrArray::GetGraphicObjectPtrArray(CLQGraphicObjectPtrArray& shapes) const
{
    return geowned::AppendEach(*this, shapes, [](const CGEAlignBase* e) { return e->GetGraphicObject(); });
}

CGEAlignPtrArray& CGEAlignPtrArray::operator=(const CGEAlignPtrArray& other)
{
    // Self-assignment has to stop here, as DeleteAll would empty the source too.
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
    // The stored shape kind selects the class: the manager turns it into a new alignment.
    return geowned::ReadChildrenByShape(
        element, *this, [](const CLQGUID& kind) { return GetGEAlignObjectManager().CreateAlign(kind); });
}

int CGEAlignPtrArray::Write(CLQArchiveElement* element) { return geowned::WriteChildren(element, *this); }
