#pragma once
// Array of floats with value semantics (see CLQCopyableArray.h).

#include <lqdata/lqdata_export.h>

#include <lqdata/CLQCopyableArray.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class LQDATA_EXPORT CLQFloatArray : public lq::CopyableArray<float, float>
{
public:
    CLQFloatArray() = default;
    CLQFloatArray(const CLQFloatArray&) = default;
    CLQFloatArray& operator=(const CLQFloatArray&) = default;
    ~CLQFloatArray() override;
};
