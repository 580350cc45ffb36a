#pragma once
// The date-time picker laid over a date-time cell while it is edited. It ends on Tab, Enter, Escape,
// Ctrl with an arrow or page key, or the loss of the focus; then it writes the picked time into the
// cell's time (Escape keeps the old time) and sends the owner (else the parent) one GVN_ENDLABELEDIT
// record with the picker's text and the key that ended it. It frees itself after its window is
// destroyed.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CDateTimeCtrl.h>
#include <mfcwnd/CWnd.h>
#include <mfcwnd/DialogMessages.h>

#include <mfc/CRect.h>
#include <mfc/CString.h>
#include <mfc/CTime.h>

class QDateTimeEdit;

class LQUIEX_EXPORT CLQInPlaceDateTime : public CWnd
{
    DECLARE_DYNAMIC(CLQInPlaceDateTime)

public:
    // time: the cell's time, read at once and written when the edit ends; not owned.
    CLQInPlaceDateTime(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column, COLORREF crFore,
                       COLORREF crBack, CTime* time, UINT firstChar);
    ~CLQInPlaceDateTime() override;

    void EndEdit();
    // The picker's text: the date "yyyy/MM/dd", with DTS_TIMEFORMAT the time "HH:mm:ss".
    CString GetWindowText() const;
    QDateTimeEdit* GetPicker() const { return m_picker; }
    // The cell goes away before its editor: the time is no longer written.
    void DetachTime();

    int GetRow() const { return m_nRow; }
    int GetColumn() const { return m_nColumn; }
    UINT GetLastChar() const { return m_nLastChar; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* newWnd) override;
    UINT OnGetDlgCode();
    void PostNcDestroy() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LeaveWith(UINT key);

    CTime* m_pTime;
    CTime m_initialTime;
    int m_nRow;
    int m_nColumn;
    UINT m_nLastChar = 0;
    BOOL m_bExitOnArrows = FALSE;
    [[maybe_unused]] COLORREF m_crForeClr; // the cell's colours; the Qt editor draws in the style's
    [[maybe_unused]] COLORREF m_crBackClr;
    QDateTimeEdit* m_picker = nullptr;
    bool m_bEnded = false;
    bool m_bDestroying = false;
};
