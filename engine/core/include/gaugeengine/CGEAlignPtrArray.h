#pragma once
// A list of coordinate systems (their align parts). DeleteAll, Read and operator= delete the systems.
// Archive form: one child per system named by its position, written by the system's own Write.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CArray.h>

class CGEAlignBase;
class CLQArchiveElement;
class CLQGraphicObjectBase;
class CLQGraphicObjectPtrArray;
class CLQGUIDArray;

class GAUGEENGINE_EXPORT CGEAlignPtrArray : public CArray<CGEAlignBase*, CGEAlignBase*>
{
public:
    CGEAlignPtrArray() = default;
    CGEAlignPtrArray(const CGEAlignPtrArray&) = delete;
    virtual ~CGEAlignPtrArray() = default;

    // Deletes each system's tool copy and the system, then empties the list.
    void DeleteAll();
    int Find(const CGEAlignBase* align) const;
    // 1 when a system's display shape is the shape.
    int Find(const CLQGraphicObjectBase* shape) const;
    // The first system whose display shape has the id, or null.
    CGEAlignBase* Find(const CLQGUID& id) const;
    // Append without emptying the output; 0 for an empty list.
    int GetObjectIDs(CLQGUIDArray& ids) const;
    int GetGraphicObjectPtrArray(CLQGraphicObjectPtrArray& shapes) const;
    // DeleteAll, then the align part of a full clone of each of the other's systems.
    CGEAlignPtrArray& operator=(const CGEAlignPtrArray& other);
    // DeleteAll, then one system per child, made by the align object manager from the shape kind stored
    // in the child; a kind it cannot make is skipped. 1 when the element had a child, else 0.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
};
