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
    // One DXF drawing of every manager, the one at position i on layer "Layer<i>" (positions without a
    // manager still get their layer); replaces the file only when all of it was written. 1, or 0.
    int WriteDXF(CString path);
};
