#pragma once
// Array of doubles with value semantics (see CLQCopyableArray.h).

#include <lqdata/lqdata_export.h>

#include <lqdata/CLQCopyableArray.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class LQDATA_EXPORT CLQDoubleArray : public lq::CopyableArray<double, double>
{
public:
    CLQDoubleArray() = default;
    CLQDoubleArray(const CLQDoubleArray&) = default;
    CLQDoubleArray& operator=(const CLQDoubleArray&) = default;
    ~CLQDoubleArray() override;
};
