#pragma once
// Array of signed 32-bit integers with value semantics (see CLQCopyableArray.h).

#include <lqdata/lqdata_export.h>

#include <lqdata/CLQCopyableArray.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class LQDATA_EXPORT CLQIntArray : public lq::CopyableArray<int, int>
{
public:
    CLQIntArray() = default;
    CLQIntArray(const CLQIntArray&) = default;
    CLQIntArray& operator=(const CLQIntArray&) = default;
    ~CLQIntArray() override;
};
