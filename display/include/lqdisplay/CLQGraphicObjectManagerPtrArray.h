#pragma once
// A pointer array of graphic object managers; it never deletes them.

#include <lqdisplay/lqdisplay_export.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

class CLQGraphicObjectManager;

class LQDISPLAY_EXPORT CLQGraphicObjectManagerPtrArray
    : public CArray<CLQGraphicObjectManager*, CLQGraphicObjectManager*>
{
public:
    // DXF output of all managers comes with the overlay files; 0 until then.
    int WriteDXF(CString) { return 0; }
};
