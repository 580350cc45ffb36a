#pragma once
// The drop-down check list laid over a combo cell while it is edited: the options in order, dropped
// down at once. It ends on Tab, Enter, Escape (which puts the initial text back), Ctrl with an arrow or
// page key, or the loss of the focus, and sends the owner (else the parent) one GVN_ENDLABELEDIT record
// with its text and the key that ended it. It frees itself after its window is destroyed.

#include <lquiex/CLQCheckComboBox.h>
#include <lquiex/lquiex_export.h>

#include <mfc/CArray.h>
#include <mfc/CRect.h>
#include <mfc/CString.h>

#include <vector>

class LQUIEX_EXPORT CLQInPlaceList : public CLQCheckComboBox
{
    DECLARE_DYNAMIC(CLQInPlaceList)

public:
    // checkList: the box becomes the current check-list combo box, so its list toggles check marks.
    CLQInPlaceList(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column, COLORREF crFore,
                   COLORREF crBack, CStringArray& items, CString initialText, UINT firstChar,
                   BOOL checkList = FALSE);
    ~CLQInPlaceList() override;

    void EndEdit();
    // The widest option plus a scroll bar and a "0", at most 200 pixels; 0 without options.
    int GetCorrectDropWidth();
    // The width the list drops down with.
    int GetDroppedWidth() const { return m_nDroppedWidth; }

    int GetRow() const { return m_nRow; }
    int GetColumn() const { return m_nColumn; }
    UINT GetLastChar() const { return m_nLastChar; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* newWnd) override;
    UINT OnGetDlgCode();
    BOOL OnReflectedNotify(UINT code) override;
    void PostNcDestroy() override;
    // Keys of the box and of its open list, and the focus leaving the box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetDroppedWidth(int width);
    void LeaveWith(UINT key);

    int m_nNumLines = 4;
    CString m_sInitText;
    int m_nRow;
    int m_nColumn;
    UINT m_nLastChar = 0;
    BOOL m_bExitOnArrows = FALSE;
    [[maybe_unused]] COLORREF m_crForeClr; // the cell's colours; the Qt editor draws in the style's
    [[maybe_unused]] COLORREF m_crBackClr;
    int m_nDroppedWidth = 0;
    // The check marks at the start, which Escape puts back.
    std::vector<int> m_initialChecks;
    bool m_bEnded = false;
    bool m_bDestroying = false;
};
