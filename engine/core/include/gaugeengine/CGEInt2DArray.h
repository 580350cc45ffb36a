#pragma once
// Rows of integers (rows may differ in length). Archive form: one integer-array attribute per row named
// by the row index ("0", "1", ...). A read takes the attributes in stored order, whatever their names,
// and appends their rows after the rows already held; an attribute that holds no integer array adds none.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/CLQIntArray.h>

#include <mfc/CArray.h>

class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEInt2DArray : public CArray<CLQIntArray, const CLQIntArray&>
{
public:
    CGEInt2DArray() = default;
    CGEInt2DArray(const CGEInt2DArray& other) : CArray() { *this = other; }
    ~CGEInt2DArray() override;

    void RemoveAll();
    CGEInt2DArray& operator=(const CGEInt2DArray& other);

    // 1, or 0 for a null element.
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element);
};
