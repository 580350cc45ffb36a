#pragma once
// A one-row strip of square cells (as high as the control) between a left and a right scroll button
// 14 pixels wide. Each cell shows image i of the image list (mode 0) or its item's boxed name (other
// modes). A click selects the cell (Ctrl alone toggles it), scrolls a partly shown cell into view and
// tells the parent LQUXM_MEASURELIST_CHANGED. The control owns its items.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQDrawButton.h>
#include <lquiex/CLQListItem.h>
#include <lquiex/CLQSplitBitmap.h>

#include <mfcwnd/CToolTipCtrl.h>
#include <mfcwnd/CWnd.h>

#include <mfc/CArray.h>
#include <mfc/CImageList.h>

class CBitmap;

class LQUIEX_EXPORT CLQMeasureListCtrl : public CWnd, public CLQSplitBitmap
{
public:
    static constexpr UINT ID_SCROLL_LEFT = 1001;
    static constexpr UINT ID_SCROLL_RIGHT = 1002;
    static constexpr int SCROLL_WIDTH = 14;

    CLQMeasureListCtrl();
    ~CLQMeasureListCtrl() override;
    using CWnd::Create;

    // style 0: child, visible, clipping siblings and children. mode 0: image cells, else name cells.
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, int mode);

    // The new item count.
    int AddItem(const CString& name, const CString& tooltip, DWORD data, int selected);
    // Both texts from the string table of the current resource module.
    int AddItem(UINT nameId, UINT tooltipId, DWORD data, int selected);
    // Adds the bitmap (the mask colour transparent) and an unselected item; the image count.
    int AddImage(CBitmap* bitmap, COLORREF mask, const CString& name, const CString& tooltip);
    // The new count, or -1 past the end.
    int RemoveItem(int index);
    void ResetData();

    // Replaces the image list by a copy of the given one.
    void SetImageList(CImageList* imageList);
    CImageList* GetImageList() { return &m_imageList; }
    // Null past the end; a negative index raises the invalid-argument exception.
    CLQListItem* GetItem(int index) const;
    int GetItemCount() const { return static_cast<int>(m_items.GetSize()); }
    // Empty past the end.
    CString GetItemText(int index) const;
    CString GetItemTooltip(int index) const;

    // The first selected index, or -1.
    int GetCurSel() const;
    void SetCurSel(int index, BOOL clearOthers);
    void ToggleSelect(int index);
    void ClearSelect();
    // Appends every selected index; always 1.
    int GetSelectItemIndex(CUIntArray& indices) const;

    void EnsureVisable(int index);
    // The client rectangle less one pixel on the right and at the bottom.
    void GetWindowRect(RECT* rect) const;
    BOOL IsLeftScrollEnable() const;
    BOOL IsRightScrollEnable() const;

    int GetFirstVisible() const { return m_first; }
    int GetFocusItem() const { return m_focus; }
    int GetVisibleCount() const { return m_visibleCount; }
    int GetCellSize() const { return m_cellSize; }
    // The item under a client point, or -1.
    int HitTest(CPoint point) const;
    void SetTextColor(COLORREF colour) { m_textColor = colour; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;

    void OnScrollLeft();
    void OnScrollRight();
    void DrawCell(CDC* dc, int index, const CRect& cell);

private:
    void UpdateScrollButtons();
    void Redraw();
    CLQListItem* CheckedItem(int index) const;

    CArray<CLQListItem*, CLQListItem*> m_items;
    CImageList m_imageList;
    int m_first = 0;
    int m_focus = -1;
    int m_hot = -1;
    int m_cellSize = 0;
    int m_visibleCount = 0;
    int m_mode = 0;
    COLORREF m_textColor = RGB(0, 0, 0);
    CLQDrawButton m_scrollLeft;
    CLQDrawButton m_scrollRight;
    CToolTipCtrl m_tooltip;
};
