#include <lqdisplay/CLQGraphicObjectPtrArray.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

CLQGraphicObjectBase* CLQGraphicObjectPtrArray::Find(const CLQGUID& id) const
{
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        CLQGraphicObjectBase* object = GetAt(i);
        if (object && object->GetID() == id)
            return object;
    }
    return nullptr;
}
