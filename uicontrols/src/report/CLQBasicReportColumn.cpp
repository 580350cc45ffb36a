#include <lquiex/CLQBasicReportColumn.h>

IMPLEMENT_DYNAMIC(CLQBasicReportColumn, CLQReportColumn)

CLQBasicReportColumn::CLQBasicReportColumn(int itemIndex, const CString& caption, int width,
                                           const CLQGUID& id, BOOL autoSize, UINT iconID, BOOL sortable,
                                           BOOL visible, BOOL allowReorder, BOOL allowRemove)
    : CLQReportColumn(itemIndex, caption, width, autoSize, iconID, sortable, visible, allowReorder,
                      allowRemove),
      m_basicID(id)
{
}
