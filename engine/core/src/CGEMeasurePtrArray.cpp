/*
 * Keeps measurement objects in a pointer array that owns them, and collects their options, IDs and
 * shapes into lists supplied by the caller. A measurement is copied and re-created through its
 * graphic object: assignment clones the shape and asks the object manager for its measurement
 * part, while Read asks the manager for a new measurement of the stored shape kind. Both empty the
 * array first.
 */
#include <gaugeengine/CGEMeasurePtrArray.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/GEArchive.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectPtrArray.h>

#include <lqbase/CLQString.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQGUIDArray.h>

void CGEMeasurePtrArray::DeleteAll()
{
    for (CGEMeasureBase* measure : *this) {
        if (!measure)
            continue;
        measure->RemoveAll();
        delete measure;
    }
    RemoveAll();
}

int CGEMeasurePtrArray::Find(const CLQGraphicObjectBase* shape) const
{
    for (const CGEMeasureBase* m : *this)
        if (m && m->GetGraphicObject() == shape)
            return 1;
    return 0;
}

// Compares addresses only, so the pointer may be stale; a null argument matches a null entry.
int CGEMeasurePtrArray::Find(const CGEMeasureBase* measure) const
{
    for (const CGEMeasureBase* m : *this)
        if (m == measure)
            return 1;
    return 0;
}

CGEMeasureBase* CGEMeasurePtrArray::Find(const CLQGUID& id) const
{
    for (CGEMeasureBase* m : *this)
        if (m && m->GetGraphicObject() && m->GetGraphicObject()->GetID() == id)
            return m;
    return nullptr;
}

// The list is emptied first and then filled with what GetClone returns, not with the measurements'
// own option objects. Measurements without options add nothing, and 0 means the list stayed empty.
int CGEMeasurePtrArray::GetOptionDatas(CGEOptionDataPtrArray& options) const
{
    options.RemoveAll();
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
    for (const CGEMeasureBase* m : *this)
        if (m)
            shapes.Add(m->GetGraphicObject());
    return shapes.IsEmpty() ? 0 : 1;
}

CGEMeasurePtrArray& CGEMeasurePtrArray::operator=(const CGEMeasurePtrArray& other)
{
    if (this == &other)
        return *this;
    DeleteAll();
    for (CGEMeasureBase* m : other) {
        // GetClone yields a shape, while the array holds measurements, so the manager has to
        // supply the measurement that goes with it. If it has none, nothing else holds the clone
        // and it is deleted here.
        CLQGraphicObjectBase* clone = m ? m->GetClone() : nullptr;
        if (CGEMeasureBase* measure = GetGEMeasureObjectManager().GetMeasure(clone))
            Add(measure);
        else
            delete clone;
    }
    return *this;
}

int CGEMeasurePtrArray::Read(CLQArchiveElement* element)
{
    DeleteAll();
    if (!element || element->GetChildCount() == 0)
        return 0;
    for (int i = 0; i < element->GetChildCount(); ++i) {
        CLQArchiveElement* child = element->GetChild(i);
        // A plain base shape reads the child first, just to learn which kind was stored; the
        // object made for that kind then reads the same child again in full.
        CLQGraphicObjectBase shape;
        shape.Read(child);
        CGEMeasureBase* measure = GetGEMeasureObjectManager().CreateMeasure(shape.GetShape());
        // A kind the manager cannot make is skipped; the others still read.
        if (!measure)
            continue;
        measure->Read(child);
        Add(measure);
    }
    return 1;
}

int CGEMeasurePtrArray::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // Children are named by array position and null entries are left out: with a null at 1, three
    // entries give "0" and "2". Read goes by child order, so such a gap closes on loading.
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (GetAt(i))
            WriteArchiveChild(element, CLQString::IntToString(static_cast<int>(i)), *GetAt(i));
    return 1;
}
