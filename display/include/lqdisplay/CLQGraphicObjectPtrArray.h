#pragma once
// A pointer array of overlay objects; it never deletes them.

#include <mfc/CArray.h>

class CLQGraphicObjectBase;

class CLQGraphicObjectPtrArray : public CArray<CLQGraphicObjectBase*, CLQGraphicObjectBase*>
{
};
