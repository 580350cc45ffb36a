/*
 * Edits a cell by ticking options in a drop-down check list. The constructor fills the list, ticks
 * the options named in the cell's text, remembers those checks and opens the list. Keys reach it
 * as window messages or through an event filter on both the combo and its view; ending keys go
 * through LeaveWith, which on Escape puts the remembered checks back, and a loss of focus goes to
 * EndEdit. EndEdit takes effect once, notifies the parent with the box's text and posts the close
 * message that destroys the window.
 */
#include <lquiex/CLQInPlaceList.h>

#include "InPlaceSupport.h"

#include <mfcwnd/CEdit.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>

IMPLEMENT_DYNAMIC(CLQInPlaceList, CLQCheckComboBox)

namespace {

constexpr DWORD WS_VSCROLL_STYLE = 0x00200000;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
constexpr UINT WM_CLOSE_MESSAGE = 0x0010;
constexpr int MAX_DROP_WIDTH = 200;

} // namespace

CLQInPlaceList::CLQInPlaceList(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column,
                               COLORREF crFore, COLORREF crBack, CStringArray& items, CString initialText,
                               UINT, BOOL checkList)
    : m_sInitText(initialText), m_nRow(row), m_nColumn(column), m_crForeClr(crFore), m_crBackClr(crBack)
{
    // The drop-down part is the list's own window here, so the box takes only the cell's height.
    const int height = rect.Height();
    if (!Create(style | WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL_STYLE | CBS_AUTOHSCROLL, rect, parent,
                id))
        return;
    if (checkList)
        SetMe();
    for (int i = 0; i < items.GetSize(); ++i)
        AddString(items[i]);
    lqinplace::UseParentFont(parent, GetComboWidget());
    // Index -1 addresses the selection field rather than the list items, so the closed box takes
    // the cell's height, at least 1.
    SetItemHeight(-1, static_cast<UINT>(std::max(height, 1)));
    if (QComboBox* combo = GetComboWidget()) {
        combo->setMaxVisibleItems(std::max(m_nNumLines, 1));
        combo->installEventFilter(this);
        // With the list open the key presses go to its view, so filtering the combo alone would
        // miss them.
        combo->view()->installEventFilter(this);
    }
    SetDroppedWidth(GetCorrectDropWidth());
    // The options named in the text (joined by the list separator) start checked.
    for (int i = 0; i < GetCount(); ++i) {
        CString option;
        GetLBText(i, option);
        int start = 0;
        // The added separator closes the last part, so the loop needs no extra step after it. "A,
        // B" becomes "A, B;" and gives "A" at the comma and "B", trimmed, at the semicolon. An
        // option is ticked only when it equals a whole part, and empty parts are skipped.
        const CString text = initialText + ";";
        for (int at = 0; at < text.GetLength(); ++at) {
            if (text[at] != ';' && text[at] != ',')
                continue;
            CString part = text.Mid(start, at - start);
            part.Trim();
            start = at + 1;
            if (!part.IsEmpty() && part == option) {
                SetCheck(i, TRUE);
                break;
            }
        }
        // Recorded after the ticking above, one entry for each option in list order; LeaveWith
        // relies on the matching indexes.
        m_initialChecks.push_back(GetCheck(i));
    }
    ShowDropDown(TRUE);
    SetFocus();
}

CLQInPlaceList::~CLQInPlaceList()
{
    m_bEnded = true;
    m_bDestroying = true;
}

// Measures the widest option and adds room for a scroll bar and one digit, up to MAX_DROP_WIDTH.
// If these extras take 25, a text of 120 gives 145 and one of 190 gives 200 instead of 215.
// Without options the result is 0, which SetDroppedWidth turns into the width of the box.
int CLQInPlaceList::GetCorrectDropWidth()
{
    QComboBox* combo = GetComboWidget();
    const int count = GetCount();
    if (!combo || count == 0)
        return 0;
    const QFontMetrics metrics(combo->font());
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        CString option;
        GetLBText(i, option);
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(option.GetString())));
    }
    const int width = widest + CWnd::SCROLLBAR_EXTENT + metrics.horizontalAdvance(QStringLiteral("0"));
    return std::min(width, MAX_DROP_WIDTH);
}

void CLQInPlaceList::SetDroppedWidth(int width)
{
    // Kept even while the list is closed, because WindowProc applies it again when the list asks
    // for its colours.
    m_nDroppedWidth = width;
    QComboBox* combo = GetComboWidget();
    if (!combo || !combo->view()->isVisible())
        return;
    // As the platform's list: never narrower than the box.
    QWidget* popup = combo->view()->window();
    // For a box 80 wide, a requested 145 is used as it is, while 60 becomes 80.
    popup->resize(std::max(width, combo->width()), popup->height());
}

void CLQInPlaceList::EndEdit()
{
    if (m_bEnded || !GetSafeHwnd())
        return;
    // Set before the popup is hidden, since hiding it and notifying the parent can both move the
    // focus and call EndEdit again.
    m_bEnded = true;
    if (QComboBox* combo = GetComboWidget())
        combo->hidePopup();
    const CString text = GetWindowText();
    // The parent's handler may delete this object, so the close message is posted only if the
    // guard still holds.
    const QPointer<CLQInPlaceList> self(this);
    lqinplace::SendEndEdit(this, m_nRow, m_nColumn, text, m_nLastChar);
    if (self && GetSafeHwnd())
        PostMessage(WM_CLOSE_MESSAGE);
}

void CLQInPlaceList::LeaveWith(UINT key)
{
    m_nLastChar = key;
    // The checks go back before the focus moves, because the focus change can already end the edit
    // and read the text. Both bounds are tested, so the loop stays within the list if its count
    // has changed.
    if (key == VK_ESCAPE)
        for (int i = 0; i < static_cast<int>(m_initialChecks.size()) && i < GetCount(); ++i)
            SetCheck(i, m_initialChecks[static_cast<std::size_t>(i)]);
    const QPointer<CLQInPlaceList> self(this);
    if (CWnd* parent = GetParent())
        parent->SetFocus();
    if (self)
        EndEdit();
}

LRESULT CLQInPlaceList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE:
        return OnGetDlgCode();
    case WM_CLOSE_MESSAGE:
        DestroyWindow();
        return 0;
    case WM_CTLCOLORLISTBOX: {
        // Sent once the list is open: its width is the one asked for.
        const LRESULT result = CLQCheckComboBox::WindowProc(message, wParam, lParam);
        SetDroppedWidth(m_nDroppedWidth);
        return result;
    }
    default:
        return CLQCheckComboBox::WindowProc(message, wParam, lParam);
    }
}

void CLQInPlaceList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (lqinplace::IsLeavingKey(nChar) && (m_bExitOnArrows || lqinplace::ControlDown())) {
        LeaveWith(nChar);
        return;
    }
    CLQCheckComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CLQInPlaceList::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // If the key press has already ended the edit, its release sends no second record, because
    // m_bEnded is set.
    if (nChar == VK_ESCAPE || nChar == VK_TAB || nChar == VK_RETURN) {
        LeaveWith(nChar);
        return;
    }
    CLQCheckComboBox::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CLQInPlaceList::OnKillFocus(CWnd* newWnd)
{
    CLQCheckComboBox::OnKillFocus(newWnd);
    if (newWnd != this)
        EndEdit();
}

UINT CLQInPlaceList::OnGetDlgCode() { return static_cast<UINT>(DLGC_WANTALLKEYS); }

BOOL CLQInPlaceList::OnReflectedNotify(UINT code)
{
    // Opening the list makes this box the current one (its list acts on itself, never on another box).
    const BOOL result = CLQCheckComboBox::OnReflectedNotify(code);
    if (code == CBN_DROPDOWN)
        SetDroppedWidth(GetCorrectDropWidth());
    return result;
}

void CLQInPlaceList::PostNcDestroy()
{
    // The window owns the object's lifetime: its end queues the deletion, except when the
    // destructor is already running.
    if (!m_bDestroying)
        deleteLater();
}

bool CLQInPlaceList::eventFilter(QObject* watched, QEvent* event)
{
    QComboBox* combo = GetComboWidget();
    if (!combo || !GetSafeHwnd() || (watched != combo && watched != combo->view()))
        return CLQCheckComboBox::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const UINT vk = lqinplace::KeyOf(key->key());
        if (vk == VK_ESCAPE || vk == VK_TAB || vk == VK_RETURN) {
            LeaveWith(vk);
            return true;
        }
        // Without Control, the arrows and page keys stay with the list and move through its
        // options.
        if (lqinplace::IsLeavingKey(vk) && (key->modifiers() & Qt::ControlModifier)) {
            LeaveWith(vk);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && watched == combo) {
        // Opening the list moves the focus into it; only a focus outside the box ends the edit.
        auto* focus = static_cast<QFocusEvent*>(event);
        QWidget* next = QApplication::focusWidget();
        if (focus->reason() != Qt::PopupFocusReason && !QApplication::activePopupWidget() &&
            !(next && (next == this || isAncestorOf(next))))
            EndEdit();
    }
    return CLQCheckComboBox::eventFilter(watched, event);
}
