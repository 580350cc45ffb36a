#pragma once
// The owned rows of a result, in their fixed order. Archive form: one child per row named by its position.

#include <gaugeengine/gaugeengine_export.h>

#include <mfc/CArray.h>

class CGEResultElement;
class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEResultElementPtrArray : public CArray<CGEResultElement*, CGEResultElement*>
{
public:
    CGEResultElementPtrArray() = default;
    CGEResultElementPtrArray(const CGEResultElementPtrArray&) = delete;
    virtual ~CGEResultElementPtrArray() { DeleteAll(); }

    void DeleteAll();
    // DeleteAll, then clones of the other's rows.
    CGEResultElementPtrArray& operator=(const CGEResultElementPtrArray& other);
    // DeleteAll, then one row per child, in order (a row whose nominal cannot be read keeps none). 1, or 0
    // for a null element.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
};
