#pragma once
// A two-row table: a header row and an item row of equally wide columns after a title column; one
// column is selected and can be moved left and right. A click on another item selects it and tells the
// parent LQUXM_SINGLELIST_SELCHANGE. The list owns its cells.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQSingleListItem.h>

#include <mfcwnd/CWnd.h>

#include <mfc/CArray.h>
#include <mfc/CFont.h>

class CDC;

class LQUIEX_EXPORT CLQSingleList : public CWnd
{
    DECLARE_DYNAMIC(CLQSingleList)

public:
    CLQSingleList();
    ~CLQSingleList() override;
    using CWnd::Create;

    // A visible child with an empty rectangle.
    BOOL Create(CWnd* parent, UINT id);
    // Takes both cells.
    void AddItem(CLQSingleListItem* header, CLQSingleListItem* item, BOOL recalc = TRUE);
    void SetHeaderTitle(const CString& title, BOOL recalc = TRUE);
    void SetItemTitle(const CString& title, BOOL recalc = TRUE);
    void Calculate();
    // The item-row cell, null out of range.
    CLQSingleListItem* GetItem(int index) const;
    CLQSingleListItem* GetHeader(int index) const;
    int GetItemCount() const { return static_cast<int>(m_items.GetSize()); }
    int GetSelectedItemIndex() const { return m_selected; }
    BOOL QueryCanMoveLeft() const { return m_selected != 0; }
    BOOL QueryCanMoveRight() const { return m_selected != GetItemCount() - 1; }
    // Exchange the selected item's title and data with its neighbour's and follow it.
    void MoveLeft();
    void MoveRight();
    // The title cells of the header and item rows.
    const CRect& GetHeaderTitleRect() const { return m_headerTitle.m_rect; }
    const CRect& GetItemTitleRect() const { return m_itemTitle.m_rect; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    // The width of a title in the list's font.
    virtual int GetTitleWidth(const CString& title);

private:
    void RefreshColors();
    void Swap(int a, int b);
    void DrawTitle(CDC* dc, const CRect& cell, const CString& title);

    CLQSingleListItem m_headerTitle;
    CLQSingleListItem m_itemTitle;
    CArray<CLQSingleListItem*, CLQSingleListItem*> m_headers;
    CArray<CLQSingleListItem*, CLQSingleListItem*> m_items;
    CRect m_headerRow;
    CRect m_itemRow;
    int m_selected = 0;
    CFont m_font;
    COLORREF m_face = 0, m_faceText = 0, m_light = 0, m_shadow = 0, m_window = 0, m_window2 = 0;
    COLORREF m_windowText = 0, m_highlight = 0, m_highlightText = 0, m_separator = 0;
    COLORREF m_mix[3] = {};
};
