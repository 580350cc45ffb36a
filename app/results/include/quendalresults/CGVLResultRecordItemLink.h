#pragma once
// What every result cell adds to the kit's record item: its own text colour (the background is the kit
// item's; both drawn through its row's item metrics, LQUI_REPORT_COLOR_NONE keeps the row's) and the result
// kind of the element it shows, kept beside the plain item-data pointer so that the row can bind the cell
// again after the engine has recomputed (or dropped) the element.

#include <lqdata/CLQGUID.h>

#include <lqui/LQUiReportRecordItem.h>

class CGEMeasureBase;
class CGEProgramBase;
class CGEResultElement;

class CGVLResultRecordItemLink
{
public:
    CGVLResultRecordItemLink() = default;
    CGVLResultRecordItemLink(const CGVLResultRecordItemLink&) = delete;
    CGVLResultRecordItemLink& operator=(const CGVLResultRecordItemLink&) = delete;
    virtual ~CGVLResultRecordItemLink() = default;

    void SetTextColor(COLORREF color) { m_clrText = color; }
    COLORREF GetTextColor() const { return m_clrText; }

    // The result kind this cell shows; nil for cells of a measure or program.
    void SetResultID(const CLQGUID& id) { m_resultId = id; }
    const CLQGUID& GetResultID() const { return m_resultId; }
    // Whether the row binds the cell to the element of its result id (the element cells).
    virtual bool IsElementCell() const { return false; }
    // Whether the cell shows the row's program (which outlives the measure).
    virtual bool IsProgramCell() const { return false; }

    // The result cell behind a kit item, null for other items.
    static CGVLResultRecordItemLink* From(LQUiReportRecordItem* item);

private:
    COLORREF m_clrText = LQUI_REPORT_COLOR_NONE;
    CLQGUID m_resultId;
};

// The engine object in a cell's item data (null when the cell has none).
inline CGEResultElement* GVLItemElement(const LQUiReportRecordItem* item)
{
    return item ? reinterpret_cast<CGEResultElement*>(item->GetItemData()) : nullptr;
}
inline CGEMeasureBase* GVLItemMeasure(const LQUiReportRecordItem* item)
{
    return item ? reinterpret_cast<CGEMeasureBase*>(item->GetItemData()) : nullptr;
}
inline CGEProgramBase* GVLItemProgram(const LQUiReportRecordItem* item)
{
    return item ? reinterpret_cast<CGEProgramBase*>(item->GetItemData()) : nullptr;
}
