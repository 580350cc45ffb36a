#pragma once
// Edit objects handed between managers and dialogs. The list owns its objects only as far as DeleteAll,
// Read and operator= go. Archive form: one child per object named by its position, written by the
// object's own Write.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CArray.h>

class CGEEditBase;
class CLQArchiveElement;
class CLQGraphicObjectBase;
class CLQGraphicObjectPtrArray;
class CLQGUIDArray;

class GAUGEENGINE_EXPORT CGEEditPtrArray : public CArray<CGEEditBase*, CGEEditBase*>
{
public:
    CGEEditPtrArray() = default;
    CGEEditPtrArray(const CGEEditPtrArray&) = delete;
    virtual ~CGEEditPtrArray() = default;

    // RemoveAll and delete each object (its points, pens, brush and best-fit info first), then empty the
    // list.
    void DeleteAll();
    int Find(const CGEEditBase* edit) const;
    // 1 when an edit object's display shape is the shape.
    int Find(const CLQGraphicObjectBase* shape) const;
    // The first edit object whose display shape has the id, or null.
    CGEEditBase* Find(const CLQGUID& id) const;
    // Append without emptying the output; 0 for an empty list.
    int GetObjectIDs(CLQGUIDArray& ids) const;
    int GetGraphicObjectPtrArray(CLQGraphicObjectPtrArray& shapes) const;
    // DeleteAll, then the edit part of a full clone of each of the other's edit objects.
    CGEEditPtrArray& operator=(const CGEEditPtrArray& other);
    // DeleteAll, then one edit object per child, made by the edit object manager from the shape kind stored
    // in the child; a kind it cannot make is skipped. 1 when the element had a child, else 0.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
};
