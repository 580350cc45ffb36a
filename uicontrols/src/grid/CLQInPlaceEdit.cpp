/*
 * Edits a cell's text in a line edit that widens as the user types. The key that opened the editor
 * decides the starting selection, whether that key is also typed, and whether arrows leave the
 * editor. Leaving keys go through LeaveWith, which records the key and gives the parent the focus;
 * that, or any other loss of focus, leads to EndEdit. EndEdit notifies the parent and then
 * destroys the window at once, with a flag shared by all these editors blocking nested endings.
 */
#include <lquiex/CLQInPlaceEdit.h>

#include "InPlaceSupport.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

IMPLEMENT_DYNAMIC(CLQInPlaceEdit, CEdit)

namespace {

constexpr UINT WM_IME_CHAR = 0x0286;
constexpr UINT WM_SYSCHAR = 0x0106;

// While one in-place edit ends, no other starts ending: closing and the focus change it causes would
// otherwise end it again.
bool s_bAlreadyEnding = false;

} // namespace

CLQInPlaceEdit::CLQInPlaceEdit(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column,
                               CString initialText, UINT firstChar)
    : m_nRow(row), m_nColumn(column), m_sInitText(initialText), m_bExitOnArrows(firstChar != VK_LBUTTON),
      m_Rect(rect)
{
    if (!Create(style | WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, parent, id))
        return;
    lqinplace::UseParentFont(parent, GetLineEdit());
    SetWindowText(initialText);
    SetFocus();
    switch (firstChar) {
    case VK_LBUTTON:
    case VK_RETURN:
        SetSel(initialText.GetLength(), -1);
        return;
    // Backspace puts the caret at the end and is then posted as a character, so "abc" opens as
    // "ab".
    case VK_BACK:
        SetSel(initialText.GetLength(), -1);
        break;
    case VK_TAB:
    case VK_SPACE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        SetSel(0, -1);
        return;
    default:
        // With everything selected, the posted character replaces the old text: typing 5 over "12"
        // leaves "5".
        SetSel(0, -1);
        break;
    }
    // The character that started the edit replaces the selection once the edit runs.
    PostMessage(firstChar < 128 ? WM_CHAR : WM_IME_CHAR, firstChar, 1);
}

CLQInPlaceEdit::~CLQInPlaceEdit() { m_bDestroying = true; }

void CLQInPlaceEdit::EndEdit()
{
    if (s_bAlreadyEnding || m_bDestroying || !GetSafeHwnd())
        return;
    s_bAlreadyEnding = true;
    // The notification may delete this object, so the window is destroyed only if the guard still
    // holds. The flag reset below is static and needs no live object.
    const QPointer<CLQInPlaceEdit> self(this);
    const CString text = GetWindowText();
    lqinplace::SendEndEdit(this, m_nRow, m_nColumn, text, m_nLastChar);
    if (self && GetSafeHwnd())
        DestroyWindow();
    s_bAlreadyEnding = false;
}

BOOL CLQInPlaceEdit::PreTranslateMessage(MSG* msg) { return msg && msg->message == WM_SYSCHAR; }

LRESULT CLQInPlaceEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE:
        return OnGetDlgCode();
    case WM_IME_CHAR:
        OnChar(static_cast<UINT>(wParam), 1, 0);
        return 0;
    case WM_SYSCHAR:
        return 0;
    default:
        return CEdit::WindowProc(message, wParam, lParam);
    }
}

void CLQInPlaceEdit::LeaveWith(UINT key)
{
    // Stored first, since the focus change below can already run EndEdit through OnKillFocus and
    // send the record.
    m_nLastChar = key;
    const QPointer<CLQInPlaceEdit> self(this);
    if (CWnd* parent = GetParent())
        parent->SetFocus();
    // Without an active window the focus change sends no kill-focus; the edit ends all the same.
    if (self)
        EndEdit();
}

void CLQInPlaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (lqinplace::IsLeavingKey(nChar) && (m_bExitOnArrows || lqinplace::ControlDown())) {
        LeaveWith(nChar);
        return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CLQInPlaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_TAB || nChar == VK_RETURN) {
        LeaveWith(nChar);
        return;
    }
    if (nChar == VK_ESCAPE) {
        // The opening text is put back before leaving, so EndEdit reports it as the result.
        SetWindowText(m_sInitText);
        LeaveWith(nChar);
        return;
    }
    // The ending keys were handled above, so a numeric editor can still be left; here 7 and
    // Backspace pass, while a minus sign is dropped.
    if ((GetStyle() & ES_NUMBER) && nChar != VK_BACK && (nChar < '0' || nChar > '9'))
        return;
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    GrowToText();
}

void CLQInPlaceEdit::GrowToText()
{
    QLineEdit* edit = GetLineEdit();
    CWnd* parent = GetParent();
    if (!edit || !parent)
        return;
    // Two spaces of slack are measured with the text. With left at 100, a needed width of 85 and a
    // client edge at 170, the right side becomes min(185, 170) = 170. Text that fits returns
    // early, so deleting characters does not narrow the box.
    const int width = QFontMetrics(edit->font()).horizontalAdvance(edit->text() + QStringLiteral("  "));
    if (width <= m_Rect.Width())
        return;
    CRect client;
    parent->GetClientRect(&client);
    m_Rect.right = std::min(m_Rect.left + width, client.right);
    MoveWindow(m_Rect.left, m_Rect.top, m_Rect.Width(), m_Rect.Height(), TRUE);
}

void CLQInPlaceEdit::OnKillFocus(CWnd* newWnd)
{
    CEdit::OnKillFocus(newWnd);
    EndEdit();
}

UINT CLQInPlaceEdit::OnGetDlgCode() { return static_cast<UINT>(DLGC_WANTALLKEYS); }

void CLQInPlaceEdit::PostNcDestroy()
{
    if (!m_bDestroying)
        deleteLater();
}

bool CLQInPlaceEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GetLineEdit() && event->type() == QEvent::KeyPress && GetSafeHwnd()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const UINT vk = lqinplace::KeyOf(key->key());
        if (vk == VK_TAB) {
            // Qt would use Tab to move the focus between widgets, so it is caught here and sent
            // through OnChar, which ends the edit.
            SendMessage(WM_CHAR, VK_TAB, 1);
            return true;
        }
        if (lqinplace::IsLeavingKey(vk)) {
            if (m_bExitOnArrows || (key->modifiers() & Qt::ControlModifier)) {
                LeaveWith(vk);
                return true;
            }
            // The line edit handles the arrow itself and moves its caret.
            return false;
        }
    }
    return CEdit::eventFilter(watched, event);
}
