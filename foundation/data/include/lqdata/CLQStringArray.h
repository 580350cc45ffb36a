/*
 * Binds the shared array template to CString and adds no state of its own.
 */
#pragma once
// Array of texts with value semantics (see CLQCopyableArray.h).

#include <lqdata/lqdata_export.h>

#include <lqdata/CLQCopyableArray.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class LQDATA_EXPORT CLQStringArray : public lq::CopyableArray<CString, const CString&>
{
public:
    CLQStringArray() = default;
    // The declared copies and destructor suppress implicit moves, so an rvalue array is copied.
    CLQStringArray(const CLQStringArray&) = default;
    CLQStringArray& operator=(const CLQStringArray&) = default;
    ~CLQStringArray() override;
};
