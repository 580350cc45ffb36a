/*
 * A report column that owns an array of doubles, freeing it on replacement or destruction.
 */
#include <lquiex/CLQStatisticReportColumn.h>

#include <new>

IMPLEMENT_DYNAMIC(CLQStatisticReportColumn, CLQReportColumn)

CLQStatisticReportColumn::CLQStatisticReportColumn(int itemIndex, const CString& caption, int width,
                                                   BOOL autoSize, UINT iconID, BOOL sortable, BOOL visible,
                                                   BOOL, BOOL)
    : CLQReportColumn(itemIndex, caption, width, autoSize, iconID, sortable, visible, TRUE, TRUE),
      m_pValues(new (std::nothrow) CLQDoubleArray)
{
}

CLQStatisticReportColumn::~CLQStatisticReportColumn() { delete m_pValues; }

// Takes ownership, so the array must come from new; passing the current one again must not delete
// it.
void CLQStatisticReportColumn::SetItemData(CLQDoubleArray* values)
{
    if (values == m_pValues)
        return;
    delete m_pValues;
    m_pValues = values;
}
