#pragma once
// One titled row of named cells: a title strip on top (min(height / 2, 22) pixels) and a measure list
// in name mode below it. The row passes its list's LQUXM_MEASURELIST_CHANGED on to its own parent.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQMeasureListCtrl.h>

#include <mfcwnd/CWnd.h>

#include <mfc/CFont.h>
#include <mfc/CString.h>

class CDC;

class LQUIEX_EXPORT CLQHorizontalList : public CWnd
{
    DECLARE_DYNAMIC(CLQHorizontalList)

public:
    static constexpr int STRIP_HEIGHT = 22;

    CLQHorizontalList();
    ~CLQHorizontalList() override;
    using CWnd::Create;

    // A child with an empty rectangle (the owner places it) holding its list control.
    BOOL Create(CWnd* parent, UINT id, const CString& title);

    // The new item count.
    int AddItem(const CString& name, const CString& tooltip, DWORD data);
    int GetItemCount() const;
    // -1 clears the selection.
    void SetCurSel(int index);
    CLQMeasureListCtrl* GetListCtrl() const { return m_list; }
    void SetBKColor(COLORREF colour);
    COLORREF GetBKColor() const { return m_background; }
    void RefreshMetrics();
    CFont* GetFont() { return &m_font; }
    // Colour number 1 to 12 of the table RefreshMetrics builds.
    COLORREF GetMetricColor(int number) const { return m_colors[number - 1]; }
    int GetStripHeight() const { return m_stripHeight; }

    void DrawHeaders(CDC* dc, CRect rect);
    void DrawHeader(CDC* dc, CRect rect, const CString& text);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    CLQMeasureListCtrl* m_list = nullptr;
    COLORREF m_background;
    COLORREF m_colors[12] = {};
    CString m_title;
    int m_stripHeight = STRIP_HEIGHT;
    CSize m_lastSize{0, 0};
    CFont m_font;
};
