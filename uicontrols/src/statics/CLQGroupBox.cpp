/*
 * Group box with a button for a title, whose check state enables or disables the widgets that
 * overlap the box. Those widgets are siblings under the same parent, not children, and are found
 * by geometry on every pass. A title click arrives as WM_COMMAND and goes to OnTitleClicked, where
 * the derived boxes call CheckControls and NotifyParent. Changes of the box's own enabled state
 * come through changeEvent as WM_ENABLE and end in CheckControls too.
 */
#include <lquiex/CLQGroupBox.h>

#include <mfcwnd/CEdit.h>
#include <mfcwnd/WindowFunctions.h>

#include <gdi/SysColor.h>

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>

#include <vector>

IMPLEMENT_DYNAMIC(CLQGroupBox, CLQResizeGroupBox)

BOOL CLQGroupBox::Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CLQResizeGroupBox::Create(caption, (style & ~BS_TYPEMASK) | BS_GROUPBOX, rect, parent, id))
        return FALSE;
    // The box passes the mouse on; its title has to take it.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    const CString text = caption ? caption : "";
    const int n = TitleSize();
    const int width = MoveTitle(n);
    if (!m_title.Create(text, WS_CHILD | TitleStyle(), RECT{12, 0, 12 + width + n, n}, this, ID_TITLE))
        return FALSE;
    // Boxes of one group exclude each other by their own rule, so a title can always be unchecked.
    if (QAbstractButton* button = m_title.GetButtonWidget())
        button->setAutoExclusive(false);
    m_title.setFont(font());
    m_title.ShowWindow(SW_SHOW);
    m_title.SetCheck(BST_UNCHECKED);
    CheckControls();
    return TRUE;
}

// Replaces the box's title with blanks that hold open a gap for the title control, which carries
// the caption from then on. A caption of 40 pixels with n = 14 needs blanks at least 60 wide and
// returns 45, so Create makes the control 45 + 14 = 59 wide.
int CLQGroupBox::MoveTitle(int n)
{
    const QFontMetrics metrics(font());
    const int caption = metrics.horizontalAdvance(windowTitle());
    QString blanks;
    while (metrics.horizontalAdvance(blanks) < caption + n + 6)
        blanks += ' ';
    setWindowTitle(blanks);
    return caption + 5;
}

int CLQGroupBox::GetCheck() const { return m_title.GetSafeHwnd() ? m_title.GetCheck() : -1; }

void CLQGroupBox::SetCheck(int check)
{
    if (!m_title.GetSafeHwnd())
        return;
    m_title.SetCheck(check);
    CheckControls();
}

void CLQGroupBox::SetBKColor(COLORREF colour)
{
    CLQResizeGroupBox::SetBKColor(colour);
    // The brush is only remade if one exists already; 0xFFFFFFFF selects the system button face
    // colour.
    if (m_brush.GetSafeHandle()) {
        m_brush.DeleteObject();
        m_brush.CreateSolidBrush(colour == 0xFFFFFFFF ? GetSysColor(COLOR_BTNFACE) : colour);
    }
}

// Setting the unchanged state again runs CheckControls for a nested box.
void CLQGroupBox::Reapply() { SetCheck(GetCheck()); }

void CLQGroupBox::CheckControls()
{
    QWidget* parent = parentWidget();
    if (!m_title.GetSafeHwnd() || !parent)
        return;
    const bool enable = GetCheck() == BST_CHECKED && m_title.isEnabled();
    const QRect box = geometry();
    std::vector<CLQGroupBox*> nested;
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w == this || w->isWindow())
            continue;
        const QRect overlap = box.intersected(w->geometry());
        // A window that encloses the box is none of its contents.
        if (overlap.isEmpty() || overlap == box)
            continue;
        w->setEnabled(enable);
        if (auto* group = dynamic_cast<CLQGroupBox*>(w))
            nested.push_back(group);
    }
    // Nested boxes go last, so their own state has the final say: with the outer box checked and
    // an inner one unchecked, the loop enables the inner controls and this pass disables them
    // again.
    for (CLQGroupBox* group : nested)
        group->Reapply();
}

void CLQGroupBox::NotifyParent()
{
    if (m_hWnd)
        ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND,
                       MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), BN_CLICKED),
                       reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CLQGroupBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case BM_GETCHECK:
        return GetCheck();
    case BM_SETCHECK:
        SetCheck(static_cast<int>(wParam));
        return 0;
    case WM_SETFOCUS:
        if (m_title.GetSafeHwnd())
            m_title.SetFocus();
        return 0;
    case WM_ENABLE:
        if (m_title.GetSafeHwnd())
            m_title.setEnabled(wParam != 0);
        // Runs after the title's state is set, because CheckControls reads it.
        CheckControls();
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == ID_TITLE && HIWORD(wParam) == BN_CLICKED) {
            OnTitleClicked();
            return 0;
        }
        break;
    default:
        break;
    }
    return CLQResizeGroupBox::WindowProc(message, wParam, lParam);
}

void CLQGroupBox::changeEvent(QEvent* e)
{
    CLQResizeGroupBox::changeEvent(e);
    if (e->type() == QEvent::EnabledChange && m_hWnd)
        SendMessage(WM_ENABLE, isEnabled(), 0);
}
