#pragma once
// Device points by value, in order, handing out all points or only the included ones. Archive form: one
// child per point named by its index ("0", "1", ...) holding the point's attributes; a read takes the
// children in stored order whatever their names.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEDevicePoint.h>

#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQPoint3FArray.h>

#include <mfc/CArray.h>

class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEDevicePointRefArray : public CArray<CGEDevicePoint, const CGEDevicePoint&>
{
public:
    CGEDevicePointRefArray() = default;
    CGEDevicePointRefArray(const CGEDevicePointRefArray& other) : CArray() { *this = other; }
    ~CGEDevicePointRefArray() override;

    // Empties out, then appends the points (included only when includedOnly is nonzero); out's count.
    int GetDevicePointArray(LQPoint3DArray& out, int includedOnly) const;
    int GetDevicePointArray(LQPoint3FArray& out, int includedOnly) const;

    CGEDevicePointRefArray& operator=(const CGEDevicePointRefArray& other);

    // 1, or 0 for a null element. A read replaces the points.
    int Write(CLQArchiveElement* element);
    int Read(CLQArchiveElement* element);
};
