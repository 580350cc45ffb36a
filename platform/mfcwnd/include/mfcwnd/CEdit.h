#pragma once
// An edit control: single-line on a QLineEdit, ES_MULTILINE on a QPlainTextEdit (wrapping at the box
// unless ES_AUTOHSCROLL or WS_HSCROLL asks for long lines). Every typed character (Backspace, Enter and
// Escape included) first reaches OnChar as WM_CHAR; CEdit::OnChar applies it to the text, so a derived
// class filters keys by not passing them on. Editing keys without a character (arrows, Delete, Home,
// End) and the clipboard menu are the text widget's own; the paste shortcut inserts like typing (a
// single-line edit takes the first line). The window text is the edit's text. WS_BORDER gives the
// frame.
//
// The parent hears WM_COMMAND (id, EN_) with the edit's handle: EN_UPDATE and then EN_CHANGE whenever
// the text changes (typed or set), EN_SETFOCUS and EN_KILLFOCUS (not for the edit's own context
// menu), EN_MAXTEXT when typed or pasted text is cut at the limit (EM_LIMITTEXT) or, in a
// single-line edit without ES_AUTOHSCROLL, at the box's width.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/DialogMessages.h>

#include <mfc/CString.h>

class QLineEdit;
class QPlainTextEdit;

constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_UPPERCASE = 0x0008;
constexpr DWORD ES_LOWERCASE = 0x0010;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_WANTRETURN = 0x1000;
constexpr DWORD ES_NUMBER = 0x2000;

constexpr UINT EN_SETFOCUS = 0x0100;
constexpr UINT EN_KILLFOCUS = 0x0200;
constexpr UINT EN_CHANGE = 0x0300;
constexpr UINT EN_UPDATE = 0x0400;
constexpr UINT EN_MAXTEXT = 0x0501;
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_SETLIMITTEXT = EM_LIMITTEXT;
constexpr UINT EM_GETLIMITTEXT = 0x00D5;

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
    // The most characters the user can type or paste (32767 at first; 0: no limit). Text set by
    // SetWindowText is not cut.
    void LimitText(int maxChars = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(maxChars)); }
    void SetLimitText(UINT maxChars) { SendMessage(EM_SETLIMITTEXT, maxChars); }
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    BOOL IsReadOnly() const;
    // The formatting rectangle in client coordinates: the text keeps inside it.
    void SetRect(LPCRECT rect);
    // The single-line widget, or null for a multi-line edit (GetTextEdit).
    QLineEdit* GetLineEdit() const { return m_edit; }
    QPlainTextEdit* GetTextEdit() const { return m_text; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Creates the window of the given class with the text widget the style asks for (multi-line
    // forced for rich edits).
    BOOL CreateEdit(LPCSTR className, DWORD style, const RECT& rect, CWnd* parent, UINT id, bool multiLine);
    // Applies the character: Backspace deletes, Return starts a line in an ES_WANTRETURN multi-line
    // edit, other control characters do nothing, anything else replaces the selection (ES_NUMBER takes
    // digits only, ES_UPPERCASE/ES_LOWERCASE change the case). Nothing in a read-only edit.
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // Lets the line edit's own menu open; a handler that does not call it swallows the press.
    void OnRButtonDown(UINT nFlags, CPoint point) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* Field() const;
    bool IsFieldReadOnly() const;
    // Inserts what fits of `text` at the selection; EN_MAXTEXT when some did not fit.
    void InsertText(QString text);
    // The width text may take in a single-line edit without ES_AUTOHSCROLL; -1 where it may grow.
    int TextRoom() const;
    void Notify(UINT code);

    QLineEdit* m_edit = nullptr;
    QPlainTextEdit* m_text = nullptr;
    RECT m_format{0, 0, 0, 0};
    bool m_hasFormat = false;
    bool m_passRButton = false;
    UINT m_limit = 32767;
};
