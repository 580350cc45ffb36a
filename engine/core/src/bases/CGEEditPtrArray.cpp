/*
 * Holds edit objects and owns them: DeleteAll destroys them before the pointers are dropped.
 * Searching, collecting and archive work goes through the geowned templates, with lambdas
 * supplying the calls that belong to edit objects. Read and assignment from another array start by
 * deleting the old entries, so pointers obtained earlier must not be used afterwards.
 */
#include <gaugeengine/CGEEditPtrArray.h>

#include "GEOwnedArrays.h"

#include <gaugeengine/CGEEditBase.h>
#include <gaugeengine/CGEEditObjectManager.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectPtrArray.h>

#include <lqdata/CLQGUIDArray.h>

void CGEEditPtrArray::DeleteAll()
{
    for (CGEEditBase* edit : *this) {
        if (!edit)
            continue;
        edit->RemoveAll();
        delete edit;
    }
    RemoveAll();
}

int CGEEditPtrArray::Find(const CGEEditBase* edit) const { return geowned::ContainsEntry(*this, edit); }

int CGEEditPtrArray::Find(const CLQGraphicObjectBase* shape) const
{
    return geowned::ContainsShape(*this, shape);
}

CGEEditBase* CGEEditPtrArray::Find(const CLQGUID& id) const { return geowned::FindByShapeID(*this, id); }

int CGEEditPtrArray::GetObjectIDs(CLQGUIDArray& ids) const
{
    // Called for non-null entries only, since the lambda does not test its argument. An edit
    // object without a shape yields a default ID.
    return geowned::AppendEach(*this, ids, [](const CGEEditBase* e) { return e->GetID(); });
}

int CGEEditPtrArray::GetGraphicObjectPtrArray(CLQGraphicObjectPtrArray& shapes) const
{
    return geowned::AppendEach(*this, shapes, [](const CGEEditBase* e) { return e->GetGraphicObject(); });
}

CGEEditPtrArray& CGEEditPtrArray::operator=(const CGEEditPtrArray& other)
{
    if (this == &other)
        return *this;
    DeleteAll();
    geowned::AppendPartClones(
        *this, other, [](CLQGraphicObjectBase* shape) { return GetGEEditObjectManager().GetEdit(shape); });
    return *this;
}

int CGEEditPtrArray::Read(CLQArchiveElement* element)
{
    DeleteAll();
    // Here the manager makes a new edit object from the stored shape kind, whereas assignment
    // looks one up from a shape.
    return geowned::ReadChildrenByShape(
        element, *this, [](const CLQGUID& kind) { return GetGEEditObjectManager().CreateEdit(kind); });
}

int CGEEditPtrArray::Write(CLQArchiveElement* element) { return geowned::WriteChildren(element, *this); }
