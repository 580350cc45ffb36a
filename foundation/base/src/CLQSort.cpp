#include <lqbase/CLQSort.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Strict weak order with NaN after every number, so the sort stays well defined on any key.
template <class T> bool less(T a, T b, bool descending)
{
    const bool aNan = std::isnan(a);
    const bool bNan = std::isnan(b);
    if (aNan || bNan)
        return !aNan && bNan;
    return descending ? b < a : a < b;
}

bool lessPoint(const POINT& a, const POINT& b, bool descending)
{
    const POINT& l = descending ? b : a;
    const POINT& r = descending ? a : b;
    return l.x != r.x ? l.x < r.x : l.y < r.y;
}

} // namespace

CLQSort::CLQSort(LQSortType type) : m_nType(type) {}

CLQSort::~CLQSort() { clear(); }

void CLQSort::clear()
{
    for (CObject* unit : m_arrUnits)
        delete unit;
    m_arrUnits.RemoveAll();
}

int CLQSort::Add(float key, void* data)
{
    if (m_nType != LQSORT_FLOAT)
        return 0;
    m_arrUnits.Add(new CLQSUFloat(key, data));
    return 1;
}

int CLQSort::Add(double key, void* data)
{
    if (m_nType != LQSORT_DOUBLE)
        return 0;
    m_arrUnits.Add(new CLQSUDouble(key, data));
    return 1;
}

int CLQSort::Add(const POINT& key, void* data, int /*unused*/)
{
    if (m_nType != LQSORT_POINT)
        return 0;
    auto unit = std::make_unique<CLQSortUnit>();
    unit->m_fKey = static_cast<float>(static_cast<double>(key.x) * 100000.0 + key.y);
    unit->m_ptKey = key;
    unit->m_pData = data;
    m_arrUnits.Add(unit.get());
    unit.release();
    return 1;
}

int CLQSort::Add(const CString& key, void* data)
{
    if (m_nType != LQSORT_STRING)
        return 0;
    m_arrUnits.Add(new CLQSUString(key, data));
    return 1;
}

CLQSortUnit* CLQSort::GetAt(int index) const { return static_cast<CLQSortUnit*>(m_arrUnits.GetAt(index)); }

int CLQSort::Sort(LQSortDirection direction)
{
    if (m_nType == LQSORT_NONE)
        return 0;
    std::vector<CLQSortUnit> copy;
    copy.reserve(static_cast<std::size_t>(m_arrUnits.GetSize()));
    for (CObject* unit : m_arrUnits)
        copy.push_back(*static_cast<CLQSortUnit*>(unit));

    const bool descending = direction == LQSORT_DESCENDING;
    auto byKey = [&](const CLQSortUnit& a, const CLQSortUnit& b) {
        switch (m_nType) {
        case LQSORT_FLOAT:
            return less(a.m_fKey, b.m_fKey, descending);
        case LQSORT_DOUBLE:
            return less(a.m_dKey, b.m_dKey, descending);
        case LQSORT_POINT:
            return lessPoint(a.m_ptKey, b.m_ptKey, descending);
        case LQSORT_STRING:
            return descending ? b.m_strKey.str() < a.m_strKey.str() : a.m_strKey.str() < b.m_strKey.str();
        default:
            return false; // other kinds keep their order
        }
    };
    std::stable_sort(copy.begin(), copy.end(), byKey);

    clear();
    for (const CLQSortUnit& unit : copy)
        m_arrUnits.Add(new CLQSortUnit(unit));
    return 1;
}
