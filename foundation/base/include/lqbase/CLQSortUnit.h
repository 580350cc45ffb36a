#pragma once
// A sort key with an opaque payload (not owned). Each derived unit sets one key; all share the base's
// layout, so the sorter may copy them as CLQSortUnit.

#include <lqbase/lqbase_export.h>

#include <mfc/CObject.h>
#include <mfc/CString.h>
#include <win32/Types.h>

class LQBASE_EXPORT CLQSortUnit : public CObject
{
public:
    CLQSortUnit() = default;
    CLQSortUnit(const CLQSortUnit&) = default;
    CLQSortUnit& operator=(const CLQSortUnit&) = default;
    ~CLQSortUnit() override;

    void* m_pData = nullptr;
    float m_fKey = 0.0f;
    double m_dKey = 0.0;
    CString m_strKey;
    // The point of a point key; the sorter orders point keys by (x, y), the order the float key stands for.
    POINT m_ptKey = {0, 0};
};

class LQBASE_EXPORT CLQSUFloat : public CLQSortUnit
{
public:
    CLQSUFloat() = default;
    CLQSUFloat(float key, void* data);
};

class LQBASE_EXPORT CLQSUDouble : public CLQSortUnit
{
public:
    CLQSUDouble() = default;
    CLQSUDouble(double key, void* data);
};

class LQBASE_EXPORT CLQSUString : public CLQSortUnit
{
public:
    CLQSUString() = default;
    CLQSUString(const CString& key, void* data);
};

// Float key x * 10000 + y.
class LQBASE_EXPORT CLQSUPoint : public CLQSortUnit
{
public:
    CLQSUPoint() = default;
    CLQSUPoint(const POINT& key, void* data);
};
