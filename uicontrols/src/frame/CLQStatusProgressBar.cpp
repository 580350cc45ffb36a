#include <lquiex/CLQStatusProgressBar.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CFrameWnd.h>
#include <mfcwnd/CStatusBar.h>
#include <mfcwnd/WindowFunctions.h>

#include <QFontMetrics>

#include <algorithm>

IMPLEMENT_DYNAMIC(CLQStatusProgressBar, CProgressCtrl)

CLQStatusProgressBar::CLQStatusProgressBar(const char* label, int size, int maximum, BOOL smooth, int pane)
{
    Create(label, size, maximum, smooth, pane);
}

CLQStatusProgressBar::~CLQStatusProgressBar() { Clear(); }

CStatusBar* CLQStatusProgressBar::GetStatusBar() const
{
    CWnd* main = AfxGetMainWnd();
    if (!main || !main->m_hWnd)
        return nullptr;
    CWnd* bar = nullptr;
    if (auto* frame = dynamic_cast<CFrameWnd*>(main))
        bar = frame->GetMessageBar();
    else
        bar = CWnd::FromHandle(::GetDlgItem(main->m_hWnd, static_cast<int>(AFX_IDW_STATUS_BAR)));
    return dynamic_cast<CStatusBar*>(bar);
}

int CLQStatusProgressBar::Create(const char* label, int size, int maximum, BOOL smooth, int pane)
{
    CStatusBar* bar = GetStatusBar();
    if (!bar)
        return 0;
    RECT rect;
    bar->GetItemRect(pane, &rect);
    if (!CProgressCtrl::Create(WS_CHILD | WS_VISIBLE | (smooth ? PBS_SMOOTH : 0), rect, bar, 1))
        return 0;
    CProgressCtrl::SetRange32(0, maximum);
    CProgressCtrl::SetStep(1);
    m_strLabel = label ? label : "";
    m_nSize = size;
    m_nPane = pane;
    m_strPrevText = bar->GetPaneText(pane);
    Resize();
    return 1;
}

int CLQStatusProgressBar::SetRange(int lower, int upper, int step)
{
    if (!m_hWnd)
        return 0;
    CProgressCtrl::SetRange32(lower, upper);
    CProgressCtrl::SetStep(step);
    return 1;
}

int CLQStatusProgressBar::SetPos(int pos)
{
    if (!m_hWnd)
        return 0;
    ShowWindow(SW_SHOWNORMAL);
    return CProgressCtrl::SetPos(pos);
}

int CLQStatusProgressBar::OffsetPos(int delta)
{
    if (!m_hWnd)
        return 0;
    ShowWindow(SW_SHOWNORMAL);
    return CProgressCtrl::OffsetPos(delta);
}

int CLQStatusProgressBar::SetStep(int step)
{
    if (!m_hWnd)
        return 0;
    ShowWindow(SW_SHOWNORMAL);
    return CProgressCtrl::SetStep(step);
}

int CLQStatusProgressBar::StepIt()
{
    if (!m_hWnd)
        return 0;
    ShowWindow(SW_SHOWNORMAL);
    return CProgressCtrl::StepIt();
}

void CLQStatusProgressBar::IncreaseRange(int n)
{
    if (!m_hWnd)
        return;
    int lower = 0, upper = 0;
    GetRange(lower, upper);
    CProgressCtrl::SetRange32(lower, upper + n);
    CProgressCtrl::SetStep(1);
}

COLORREF CLQStatusProgressBar::SetBarColour(COLORREF colour)
{
    return m_hWnd ? SetBarColor(colour) : CLR_DEFAULT;
}

COLORREF CLQStatusProgressBar::SetBkColour(COLORREF colour)
{
    return m_hWnd ? SetBkColor(colour) : CLR_DEFAULT;
}

BOOL CLQStatusProgressBar::SetText(const char* label)
{
    m_strLabel = label ? label : "";
    return Resize();
}

BOOL CLQStatusProgressBar::SetSize(int percent)
{
    m_nSize = percent;
    return Resize();
}

BOOL CLQStatusProgressBar::Resize()
{
    CStatusBar* bar = m_hWnd ? GetStatusBar() : nullptr;
    if (!bar)
        return FALSE;
    // Only a changed text is written: the bar repaints its panes, and this runs on every paint.
    if (IsWindowVisible() && bar->GetPaneText(m_nPane) != m_strLabel) {
        bar->SetPaneText(m_nPane, m_strLabel);
        bar->update();
    }
    const QFontMetrics metrics(bar->font());
    const int labelWidth = metrics.horizontalAdvance(QString::fromUtf8(m_strLabel.GetString()));
    const int blanks = metrics.horizontalAdvance(QStringLiteral("  "));
    CRect rect;
    bar->GetItemRect(m_nPane, &rect);
    if (!m_strLabel.IsEmpty())
        rect.left += labelWidth + 2 * blanks;
    const int size = std::clamp(m_nSize, 0, 100);
    rect.right = std::max(rect.left, rect.right - (100 - size) * (rect.right - rect.left) / 100);
    const int margin = (rect.bottom - rect.top) / 10;
    rect.top += margin;
    rect.bottom -= margin;
    if (rect != m_rectLast) {
        m_rectLast = rect;
        MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), FALSE);
    }
    return TRUE;
}

BOOL CLQStatusProgressBar::OnEraseBkgnd(CDC* dc)
{
    Resize();
    return CProgressCtrl::OnEraseBkgnd(dc);
}

void CLQStatusProgressBar::Clear()
{
    if (!m_hWnd)
        return;
    ShowWindow(SW_HIDE);
    if (CStatusBar* bar = GetStatusBar()) {
        bar->SetPaneText(m_nPane, m_nPane == 0 ? AfxLoadIdleMessage() : m_strPrevText);
        bar->update();
    }
}
