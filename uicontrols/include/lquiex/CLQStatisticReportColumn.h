#pragma once
// A result column that owns an array of double values (the statistic values of the column). The item
// data is the array's address; setting another address frees the array held before.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQReportColumn.h>

#include <mfc/CArray.h>

using CLQDoubleArray = CArray<double, double>;

class LQUIEX_EXPORT CLQStatisticReportColumn : public CLQReportColumn
{
    DECLARE_DYNAMIC(CLQStatisticReportColumn)

public:
    // Reordering and removal are always allowed; the last two values have no effect.
    CLQStatisticReportColumn(int itemIndex, const CString& caption, int width, BOOL autoSize = TRUE,
                             UINT iconID = static_cast<UINT>(-1), BOOL sortable = TRUE, BOOL visible = TRUE,
                             BOOL allowReorder = TRUE, BOOL allowRemove = TRUE);
    ~CLQStatisticReportColumn() override;

    // The array's address (null when its allocation failed).
    CLQDoubleArray* GetItemData() const { return m_pValues; }
    // Takes ownership of the array; the one held before is freed (the same address changes nothing).
    void SetItemData(CLQDoubleArray* values);

private:
    CLQDoubleArray* m_pValues = nullptr;
};
