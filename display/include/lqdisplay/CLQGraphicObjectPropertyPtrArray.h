#pragma once
// A pointer array of style properties; it frees nothing.

#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

#include <mfc/CArray.h>

class CLQGraphicObjectPropertyPtrArray
    : public CArray<CLQGraphicObjectBaseProperty*, CLQGraphicObjectBaseProperty*>
{
public:
    // The first non-null property whose ID is the GUID, or null.
    CLQGraphicObjectBaseProperty* Find(const CLQGUID& id) const
    {
        for (INT_PTR i = 0; i < GetSize(); ++i)
            if (CLQGraphicObjectBaseProperty* p = GetAt(i); p && p->GetID() == id)
                return p;
        return nullptr;
    }
};
