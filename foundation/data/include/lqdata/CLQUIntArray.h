#pragma once
// Array of unsigned 32-bit integers with value semantics (see CLQCopyableArray.h).

#include <lqdata/lqdata_export.h>

#include <lqdata/CLQCopyableArray.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class LQDATA_EXPORT CLQUIntArray : public lq::CopyableArray<UINT, UINT>
{
public:
    CLQUIntArray() = default;
    CLQUIntArray(const CLQUIntArray&) = default;
    CLQUIntArray& operator=(const CLQUIntArray&) = default;
    ~CLQUIntArray() override;
};
