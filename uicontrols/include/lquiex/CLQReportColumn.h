#pragma once
// A record-list column with a GUID id, a word of column data, switches that forbid dragging it to
// another place or out of the header, and an optional header check box that shows and sets the check
// state of the column's items in all records (0 off, 1 on, 2 mixed).

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQReportColumnCheckBox.h>

#include <lqui/LQUiReportColumn.h>

#include <lqdata/CLQGUID.h>

#include <memory>

class CLQReportColumnTip;

class LQUIEX_EXPORT CLQReportColumn : public LQUiReportColumn
{
    DECLARE_DYNAMIC(CLQReportColumn)

public:
    CLQReportColumn(int itemIndex, const CString& caption, int width, BOOL autoSize = TRUE,
                    UINT iconID = static_cast<UINT>(-1), BOOL sortable = TRUE, BOOL visible = TRUE,
                    BOOL allowReorder = TRUE, BOOL allowRemove = TRUE);
    CLQReportColumn(DWORD columnData, int itemIndex, const CString& caption, int width, BOOL autoSize = TRUE,
                    UINT iconID = static_cast<UINT>(-1), BOOL sortable = TRUE, BOOL visible = TRUE,
                    BOOL allowReorder = TRUE, BOOL allowRemove = TRUE);
    ~CLQReportColumn() override;

    // Also shows or hides the header check box.
    void SetVisible(BOOL visible) override;

    void SetID(const CLQGUID& id) { m_id = id; }
    virtual CLQGUID GetID() const { return m_id; }
    void SetItemIndex(int index) { m_nItemIndex = index; }
    void SetColumnData(DWORD data) { m_dwColumnData = data; }
    DWORD GetColumnData() const { return m_dwColumnData; }
    void AllowColumnReorder(BOOL allow) { m_bAllowReorder = allow; }
    BOOL IsAllowColumnReorder() const { return m_bAllowReorder; }
    void AllowColumnRemove(BOOL allow) { m_bAllowRemove = allow; }
    BOOL IsAllowColumnRemove() const { return m_bAllowRemove; }

    // TRUE makes the check box window once (state set without notification); FALSE clears the switch.
    void AllowCheckBox(BOOL allow);
    BOOL IsAllowCheckBox() const { return m_bAllowCheckBox; }
    int IsChecked() const { return m_nChecked; }
    // A layout keeps the check state of a column with a header check box.
    int GetStateCheck() const override { return m_bAllowCheckBox ? m_nChecked : -1; }
    void SetStateCheck(int state) override
    {
        if (m_bAllowCheckBox)
            SetChecked(state, FALSE);
    }
    // Sets the state and the box; with notify the owner is told as for a click.
    void SetChecked(int state, BOOL notify);
    // The state from the items of all records (children before their record): 2 when both checked and
    // unchecked items were seen, 1 only checked, 0 only unchecked or none; set without notification.
    void SetHeaderChecked();
    // Places and shows the check box in the header rectangle; the x where the caption starts (the left
    // edge without a box, left + 18 at ratio 1).
    int DrawCheckBox(CRect rcHeader, double fontRatio);
    // Shows the whole caption in the tip when the header cuts it.
    void ShowToolTip(CPoint point, CLQReportColumnTip* tip);
    // The rectangle the caption is drawn in (client coordinates), as the paint manager lays it out.
    CRect GetCaptionTextRect();

    CLQReportColumnCheckBox* GetCheckBox() { return &m_checkBox; }

protected:
    friend class CLQReportColumnCheckBox;
    CLQGUID m_id;
    DWORD m_dwColumnData = 0;
    BOOL m_bAllowReorder;
    BOOL m_bAllowRemove;
    BOOL m_bAllowCheckBox = FALSE;
    int m_nChecked = 1;
    CLQReportColumnCheckBox m_checkBox;
};
