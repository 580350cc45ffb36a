#include <gaugeengine/CGEAlignPtrArray.h>

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEAlignObjectManager.h>
#include <gaugeengine/GEArchive.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectPtrArray.h>

#include <lqbase/CLQString.h>

#include <lqdata/CLQArchiveElement.h>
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

int CGEAlignPtrArray::Find(const CLQGraphicObjectBase* shape) const
{
    for (const CGEAlignBase* a : *this)
        if (a && a->GetGraphicObject() == shape)
            return 1;
    return 0;
}

CGEAlignBase* CGEAlignPtrArray::Find(const CLQGUID& id) const
{
    for (CGEAlignBase* a : *this)
        if (a && a->GetGraphicObject() && a->GetGraphicObject()->GetID() == id)
            return a;
    return nullptr;
}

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
    if (this == &other)
        return *this;
    DeleteAll();
    for (CGEAlignBase* a : other) {
        CLQGraphicObjectBase* clone = a ? a->GetClone() : nullptr;
        if (CGEAlignBase* align = GetGEAlignObjectManager().GetAlign(clone))
            Add(align);
        else
            delete clone;
    }
    return *this;
}

int CGEAlignPtrArray::Read(CLQArchiveElement* element)
{
    DeleteAll();
    if (!element || element->GetChildCount() == 0)
        return 0;
    for (int i = 0; i < element->GetChildCount(); ++i) {
        CLQArchiveElement* child = element->GetChild(i);
        CLQGraphicObjectBase shape;
        shape.Read(child);
        CGEAlignBase* align = GetGEAlignObjectManager().CreateAlign(shape.GetShape());
        if (!align)
            continue;
        align->Read(child);
        Add(align);
    }
    return 1;
}

int CGEAlignPtrArray::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (GetAt(i))
            WriteArchiveChild(element, CLQString::IntToString(static_cast<int>(i)), *GetAt(i));
    return 1;
}
