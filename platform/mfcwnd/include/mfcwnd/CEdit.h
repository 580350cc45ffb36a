#pragma once
// A single-line edit control on a QLineEdit. Every typed character (Backspace, Enter and Escape
// included) first reaches OnChar as WM_CHAR; CEdit::OnChar applies it to the text, so a derived class
// filters keys by not passing them on. Editing keys without a character (arrows, Delete, Home, End)
// and clipboard shortcuts are the line edit's own. The window text is the edit's text.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/DialogMessages.h>

#include <mfc/CString.h>

class QLineEdit;

constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_READONLY = 0x0800;

constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;

class MFCWNDLAYER_EXPORT CEdit : public CWnd
{
    DECLARE_DYNAMIC(CEdit)

public:
    CEdit();
    ~CEdit() override;
    using CWnd::Create;

    // style: WS_, ES_ bits; WS_CHILD is implied.
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetWindowText(LPCSTR text);
    CString GetWindowText() const;
    void GetWindowText(CString& text) const { text = GetWindowText(); }
    int GetWindowTextLength() const { return GetWindowText().GetLength(); }

    // Character positions; without a selection both are the caret. SetSel(0, -1) selects all,
    // SetSel(-1, ...) removes the selection.
    void GetSel(int& start, int& end) const;
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    // Replaces the selection (or inserts at the caret).
    void ReplaceSel(LPCSTR text, BOOL canUndo = FALSE);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    BOOL IsReadOnly() const;
    // The formatting rectangle in client coordinates: the text keeps inside it.
    void SetRect(LPCRECT rect);
    QLineEdit* GetLineEdit() const { return m_edit; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Applies the character: Backspace deletes, other control characters do nothing, anything else
    // replaces the selection. Nothing in a read-only edit.
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // Lets the line edit's own menu open; a handler that does not call it swallows the press.
    void OnRButtonDown(UINT nFlags, CPoint point) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QLineEdit* m_edit = nullptr;
    RECT m_format{0, 0, 0, 0};
    bool m_hasFormat = false;
    bool m_passRButton = false;
};
