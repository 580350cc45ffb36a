/*
 * Answers the base column's GetID from an id stored in the object, so a new column needs no
 * subclass just to have its own id.
 */
#pragma once
// A column whose id is given at construction.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQReportColumn.h>

class LQUIEX_EXPORT CLQBasicReportColumn : public CLQReportColumn
{
    DECLARE_DYNAMIC(CLQBasicReportColumn)

public:
    CLQBasicReportColumn(int itemIndex, const CString& caption, int width, const CLQGUID& id,
                         BOOL autoSize = TRUE, UINT iconID = static_cast<UINT>(-1), BOOL sortable = TRUE,
                         BOOL visible = TRUE, BOOL allowReorder = TRUE, BOOL allowRemove = TRUE);

    CLQGUID GetID() const override { return m_basicID; }

private:
    // No method declared here changes it, and GetID hands out a copy.
    CLQGUID m_basicID;
};
