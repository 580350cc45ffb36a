#pragma once
// Array of colours (COLORREF 0x00BBGGRR, 32 bits) with value semantics (see CLQCopyableArray.h).

#include <lqdata/lqdata_export.h>

#include <lqdata/CLQCopyableArray.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class LQDATA_EXPORT CLQCOLORREFArray : public lq::CopyableArray<COLORREF, COLORREF>
{
public:
    CLQCOLORREFArray() = default;
    CLQCOLORREFArray(const CLQCOLORREFArray&) = default;
    CLQCOLORREFArray& operator=(const CLQCOLORREFArray&) = default;
    ~CLQCOLORREFArray() override;
};
