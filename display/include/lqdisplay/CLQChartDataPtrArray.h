#pragma once
// The data records of a reticle style. The array frees nothing by itself; its owner calls DeleteAll.

#include <lqdisplay/lqdisplay_export.h>

#include <lqdisplay/CLQChartBaseData.h>

#include <mfc/CArray.h>

class LQDISPLAY_EXPORT CLQChartDataPtrArray : public CArray<CLQChartBaseData*, CLQChartBaseData*>
{
public:
    // The first non-null record of the type, or null.
    CLQChartBaseData* Find(LQChartType type) const;
    // Deletes every record and empties the array.
    void DeleteAll();
};
