#pragma once
// Inputs handed between managers, programs and dialogs. The list owns its inputs only as far as DeleteAll,
// Read and operator= go. Archive form: one child per input named by its position, written by the input's
// own Write.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CArray.h>

class CGEInputBase;
class CLQArchiveElement;
class CLQGraphicObjectBase;
class CLQGraphicObjectPtrArray;
class CLQGUIDArray;

class GAUGEENGINE_EXPORT CGEInputPtrArray : public CArray<CGEInputBase*, CGEInputBase*>
{
public:
    CGEInputPtrArray() = default;
    CGEInputPtrArray(const CGEInputPtrArray&) = delete;
    virtual ~CGEInputPtrArray() = default;

    // RemoveAll and delete each input, then empty the list.
    void DeleteAll();
    int Find(const CGEInputBase* input) const;
    // 1 when an input's display shape is the shape.
    int Find(const CLQGraphicObjectBase* shape) const;
    // The first input whose display shape has the id, or null.
    CGEInputBase* Find(const CLQGUID& id) const;
    // Append without emptying the output; 0 for an empty list.
    int GetObjectIDs(CLQGUIDArray& ids) const;
    int GetGraphicObjectPtrArray(CLQGraphicObjectPtrArray& shapes) const;
    // DeleteAll, then the input part of a full clone of each of the other's inputs.
    CGEInputPtrArray& operator=(const CGEInputPtrArray& other);
    // DeleteAll, then one input per child, made by the input object manager from the shape kind stored in
    // the child; a kind it cannot make is skipped. 1 when the element had a child, else 0.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
};
