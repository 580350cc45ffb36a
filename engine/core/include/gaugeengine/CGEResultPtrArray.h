#pragma once
// The owned results of a measure, in order; copies are clones. Archive form: one child per result named
// by its position ("0", "1", ...).

#include <gaugeengine/gaugeengine_export.h>

#include <mfc/CArray.h>

class CGEResultBase;
class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEResultPtrArray : public CArray<CGEResultBase*, CGEResultBase*>
{
public:
    CGEResultPtrArray() = default;
    CGEResultPtrArray(const CGEResultPtrArray&) = delete;
    virtual ~CGEResultPtrArray() { DeleteAll(); }

    void DeleteAll();
    // DeleteAll, then a clone of each of the other's results.
    CGEResultPtrArray& operator=(const CGEResultPtrArray& other);
    // DeleteAll, then one result per child, made by its stored type; a child of an unknown type is
    // skipped. The caller sets the results' measure. 1, or 0 for a null element.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
};
