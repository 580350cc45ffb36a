/*
 * Manages a list of measures: searching it, gathering their options, IDs and shapes, copying it
 * and storing it in an archive. The list owns its measures, so assignment and Read delete the
 * current ones before adding new ones. New measures come from the measure object manager, either
 * through a cloned shape or by shape kind.
 */
#include <gaugeengine/CGEMeasurePtrArray.h>

#include "GEOwnedArrays.h"

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectPtrArray.h>

#include <lqdata/CLQGUIDArray.h>

void CGEMeasurePtrArray::DeleteAll()
{
    for (CGEMeasureBase* measure : *this) {
        if (!measure)
            continue;
        measure->RemoveAll();
        delete measure;
    }
    // Until this call the list still holds the pointers just deleted, so nothing may walk it in
    // between.
    RemoveAll();
}

int CGEMeasurePtrArray::Find(const CLQGraphicObjectBase* shape) const
{
    for (const CGEMeasureBase* m : *this)
        if (m && m->GetGraphicObject() == shape)
            return 1;
    return 0;
}

int CGEMeasurePtrArray::Find(const CGEMeasureBase* measure) const
{
    // Compares addresses only, so a null argument matches a null entry and gives 1.
    for (const CGEMeasureBase* m : *this)
        if (m == measure)
            return 1;
    return 0;
}

CGEMeasureBase* CGEMeasurePtrArray::Find(const CLQGUID& id) const
{
    return geowned::FindByShapeID(*this, id);
}

int CGEMeasurePtrArray::GetOptionDatas(CGEOptionDataPtrArray& options) const
{
    options.RemoveAll();
    // The caller's list gets clones, so changing them leaves the measures' own options alone.
    for (CGEMeasureBase* m : *this)
        if (CGEOptionDataBase* option = m ? m->GetOptionData() : nullptr)
            options.Add(option->GetClone());
    return options.IsEmpty() ? 0 : 1;
}

int CGEMeasurePtrArray::GetObjectIDs(CLQGUIDArray& ids) const
{
    ids.RemoveAll();
    for (const CGEMeasureBase* m : *this)
        if (m)
            ids.Add(m->GetID());
    return ids.IsEmpty() ? 0 : 1;
}

int CGEMeasurePtrArray::GetGraphicObjectPtrArray(CLQGraphicObjectPtrArray& shapes) const
{
    shapes.RemoveAll();
    // A measure without a shape adds a null entry, so callers must check each one.
    for (const CGEMeasureBase* m : *this)
        if (m)
            shapes.Add(m->GetGraphicObject());
    return shapes.IsEmpty() ? 0 : 1;
}

CGEMeasurePtrArray& CGEMeasurePtrArray::operator=(const CGEMeasurePtrArray& other)
{
    // Without this check DeleteAll would destroy the very measures about to be cloned.
    if (this == &other)
        return *this;
    DeleteAll();
    geowned::AppendPartClones(*this, other, [](CLQGraphicObjectBase* shape) {
        return GetGEMeasureObjectManager().GetMeasure(shape);
    });
    return *this;
}

int CGEMeasurePtrArray::Read(CLQArchiveElement* element)
{
    DeleteAll();
    // A kind the manager cannot make is skipped; the others still read.
    return geowned::ReadChildrenByShape(
        element, *this, [](const CLQGUID& kind) { return GetGEMeasureObjectManager().CreateMeasure(kind); });
}

int CGEMeasurePtrArray::Write(CLQArchiveElement* element) { return geowned::WriteChildren(element, *this); }
