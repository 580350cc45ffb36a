#pragma once
// An ordered list of angles, stored back to back, 16 bytes each.

#include <lqdata/lqdata_export.h>

#include <lqdata/CLQDMS.h>

#include <mfc/CArray.h>

class LQDATA_EXPORT CLQDMSArray : public CArray<CLQDMS, const CLQDMS&>
{
public:
    CLQDMSArray() = default;
    CLQDMSArray(const CLQDMSArray& other) : CArray() { *this = other; }
    ~CLQDMSArray() override;

    int GetCount() const { return static_cast<int>(GetSize()); }
    CLQDMSArray& operator=(const CLQDMSArray& other);
    // Same count and equal totals index by index.
    int operator==(const CLQDMSArray& other) const;
    int operator!=(const CLQDMSArray& other) const { return !(*this == other); }
};
