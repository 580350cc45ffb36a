#include <lqbase/CLQSortUnit.h>

CLQSortUnit::~CLQSortUnit() = default;

CLQSUFloat::CLQSUFloat(float key, void* data)
{
    m_fKey = key;
    m_pData = data;
}

CLQSUDouble::CLQSUDouble(double key, void* data)
{
    m_dKey = key;
    m_pData = data;
}

CLQSUString::CLQSUString(const CString& key, void* data)
{
    m_strKey = key;
    m_pData = data;
}

CLQSUPoint::CLQSUPoint(const POINT& key, void* data)
{
    m_fKey = static_cast<float>(static_cast<double>(key.x) * 10000.0 + key.y);
    m_ptKey = key;
    m_pData = data;
}
