#pragma once
// Sorts keys of one kind, each carrying a payload pointer, so callers can order objects by a computed value.

#include <lqbase/lqbase_export.h>

#include <lqbase/CLQSortUnit.h>

#include <mfc/CArray.h>

enum LQSortType
{
    LQSORT_FLOAT = 0,
    LQSORT_DOUBLE = 1,
    LQSORT_POINT = 2,  // stored as a float key, ordered by (x, y)
    LQSORT_STRING = 4, // byte-wise, case-sensitive
    LQSORT_NONE = 5,   // refuses to sort
};

enum LQSortDirection
{
    LQSORT_ASCENDING = 0,
    LQSORT_DESCENDING = 1, // largest key first; any other value sorts ascending
};

class LQBASE_EXPORT CLQSort
{
public:
    explicit CLQSort(LQSortType type);
    CLQSort(const CLQSort&) = delete;
    CLQSort& operator=(const CLQSort&) = delete;
    ~CLQSort();

    // Each returns 1, or 0 and adds nothing when the key is not of the sorter's kind.
    int Add(float key, void* data);
    int Add(double key, void* data);
    // Float key x * 100000 + y; the third argument is not used.
    int Add(const POINT& key, void* data, int unused);
    int Add(const CString& key, void* data);

    int GetCount() const { return static_cast<int>(m_arrUnits.GetSize()); }
    // Throws CInvalidArgException outside 0 .. count - 1.
    CLQSortUnit* GetAt(int index) const;

    // Stable sort by the sorter's key; 0 for LQSORT_NONE, else 1. Units are replaced by copies, so pointers
    // from GetAt are invalid afterwards (the payloads are carried over). NaN keys go last.
    int Sort(LQSortDirection direction);

private:
    void clear();

    LQSortType m_nType;
    CObArray m_arrUnits;
};
