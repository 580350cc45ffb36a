#pragma once
// Measures handed between managers, tools, programs and dialogs. The list owns its measures only as far as
// DeleteAll, Read and operator= go. Archive form: one child per measure named by its position, written by
// the measure's own Write.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CArray.h>

class CGEMeasureBase;
class CGEOptionDataPtrArray;
class CLQArchiveElement;
class CLQGraphicObjectBase;
class CLQGraphicObjectPtrArray;
class CLQGUIDArray;

class GAUGEENGINE_EXPORT CGEMeasurePtrArray : public CArray<CGEMeasureBase*, CGEMeasureBase*>
{
public:
    CGEMeasurePtrArray() = default;
    CGEMeasurePtrArray(const CGEMeasurePtrArray&) = delete;
    virtual ~CGEMeasurePtrArray() = default;

    // RemoveAll and delete each measure, then empty the list.
    void DeleteAll();
    // 1 when a measure's display shape is the shape.
    int Find(const CLQGraphicObjectBase* shape) const;
    int Find(const CGEMeasureBase* measure) const;
    // The first measure whose display shape has the id, or null.
    CGEMeasureBase* Find(const CLQGUID& id) const;
    // Empty the output first (without deleting), then append in order; 1 when the output is not empty.
    int GetOptionDatas(CGEOptionDataPtrArray& options) const;
    int GetObjectIDs(CLQGUIDArray& ids) const;
    int GetGraphicObjectPtrArray(CLQGraphicObjectPtrArray& shapes) const;
    // DeleteAll, then the measure part of a full clone of each of the other's measures.
    CGEMeasurePtrArray& operator=(const CGEMeasurePtrArray& other);
    // DeleteAll, then one measure per child, made by the measure object manager from the shape kind stored
    // in the child; a kind it cannot make is skipped. 1 when the element had a child, else 0.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
};
