#pragma once
// A pointer array of overlay objects; it never deletes them. Indexes outside the array throw
// CInvalidArgException.

#include <lqdisplay/lqdisplay_export.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CArray.h>

class CLQGraphicObjectBase;

class LQDISPLAY_EXPORT CLQGraphicObjectPtrArray : public CArray<CLQGraphicObjectBase*, CLQGraphicObjectBase*>
{
public:
    // The first non-null object with the ID, or null.
    CLQGraphicObjectBase* Find(const CLQGUID& id) const;
};
