/*
 * Searches and empties the record array: Find returns the first non-null match, and DeleteAll
 * destroys the records, invalidating pointers Find returned earlier.
 */
#include <lqdisplay/CLQChartDataPtrArray.h>

CLQChartBaseData* CLQChartDataPtrArray::Find(LQChartType type) const
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (CLQChartBaseData* record = GetAt(i); record && record->GetChartType() == type)
            return record;
    return nullptr;
}

void CLQChartDataPtrArray::DeleteAll()
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        delete GetAt(i);
    RemoveAll();
    FreeExtra();
}
