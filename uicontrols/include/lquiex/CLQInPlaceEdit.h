#pragma once
// The text editor laid over a grid cell while it is edited. It takes the key that started the edit,
// ends on Tab, Enter, Escape, a leaving arrow or page key, or the loss of the focus, and then sends the
// owner (else the parent) one GVN_ENDLABELEDIT record (GV_DISPINFO: row, column, the text, and as lParam
// the key that ended it, 0 for a plain loss of focus). It frees itself after its window is destroyed.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CEdit.h>
#include <mfcwnd/DialogMessages.h>

#include <mfc/CRect.h>
#include <mfc/CString.h>

// Accepts digits only (the numeric cell's editor).

class LQUIEX_EXPORT CLQInPlaceEdit : public CEdit
{
    DECLARE_DYNAMIC(CLQInPlaceEdit)

public:
    // firstChar VK_LBUTTON (a mouse click) puts the caret after the text and lets the arrows move it;
    // any other start selects the text, and a typed character replaces it.
    CLQInPlaceEdit(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column, CString initialText,
                   UINT firstChar);
    ~CLQInPlaceEdit() override;

    // Sends the end-of-edit record and closes the window; nothing while an end of edit runs.
    void EndEdit();
    // Swallows system characters (Alt combinations).
    BOOL PreTranslateMessage(MSG* msg);

    int GetRow() const { return m_nRow; }
    int GetColumn() const { return m_nColumn; }
    UINT GetLastChar() const { return m_nLastChar; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* newWnd) override;
    UINT OnGetDlgCode();
    void PostNcDestroy() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Widens the window to the text plus two blanks, up to the parent's client edge; never shrinks.
    void GrowToText();
    void LeaveWith(UINT key);

    int m_nRow;
    int m_nColumn;
    CString m_sInitText;
    UINT m_nLastChar = 0;
    BOOL m_bExitOnArrows;
    CRect m_Rect;
    bool m_bDestroying = false;
};
