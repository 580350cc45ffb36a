/*
 * Implements a progress bar whose state changes through PBM_ messages: the setters only send them,
 * and WindowProc updates the fields and asks for a repaint. Range and position changes pass
 * through Clamp, so the position stays inside the range. paintEvent records the filled width it
 * drew, and position changes compare against that record to skip repaints that would show nothing
 * new.
 */
#include <mfcwnd/CProgressCtrl.h>

#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>

#include <algorithm>

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

namespace {

QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

} // namespace

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create("msctls_progress32", nullptr, style | WS_CHILD, rect, parent, id))
        return FALSE;
    // The bar paints its whole face: what lies under it is not painted again.
    setAttribute(Qt::WA_OpaquePaintEvent);
    return TRUE;
}

void CProgressCtrl::SetRange32(int lower, int upper) { SendMessage(PBM_SETRANGE32, lower, upper); }

void CProgressCtrl::GetRange(int& lower, int& upper) const
{
    lower = m_lower;
    upper = m_upper;
}

int CProgressCtrl::SetPos(int pos) { return static_cast<int>(SendMessage(PBM_SETPOS, pos)); }
int CProgressCtrl::OffsetPos(int delta) { return static_cast<int>(SendMessage(PBM_DELTAPOS, delta)); }
int CProgressCtrl::SetStep(int step) { return static_cast<int>(SendMessage(PBM_SETSTEP, step)); }
int CProgressCtrl::StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }

COLORREF CProgressCtrl::SetBarColor(COLORREF colour)
{
    return static_cast<COLORREF>(SendMessage(PBM_SETBARCOLOR, 0, colour));
}

COLORREF CProgressCtrl::SetBkColor(COLORREF colour)
{
    return static_cast<COLORREF>(SendMessage(PBM_SETBKCOLOR, 0, colour));
}

// std::clamp is undefined when its low bound exceeds the high one, so a reversed range collapses
// to the lower bound: with 10..0 every position becomes 10.
int CProgressCtrl::Clamp(int pos) const { return std::clamp(pos, m_lower, std::max(m_lower, m_upper)); }

int CProgressCtrl::FilledWidth() const
{
    const long long span = static_cast<long long>(m_upper) - m_lower;
    // Worked in 64 bits because the span and the product can exceed an int. Width 200, range 0..50
    // and position 20 give 200 * 20 / 50 = 80 pixels. An empty or reversed range fills nothing.
    return span > 0 ? static_cast<int>(width() * (static_cast<long long>(m_pos) - m_lower) / span) : 0;
}

BOOL CProgressCtrl::RepaintIfMoved()
{
    if (!m_hWnd || !isVisible() || FilledWidth() == m_paintedFill)
        return FALSE;
    // Paints at once, without waiting for the event loop as update() does; the result tells the
    // caller whether anything was drawn.
    repaint();
    return TRUE;
}

void CProgressCtrl::Repaint()
{
    // Used for range and colour changes, which can alter the picture even when the filled width
    // stays the same.
    if (m_hWnd)
        update();
}

void CProgressCtrl::RepaintMoved()
{
    // A step too small to show a pixel more paints nothing: long operations step many times.
    if (m_hWnd && FilledWidth() != m_paintedFill)
        update();
}

LRESULT CProgressCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Taken before the switch because the position messages answer with the position held before
    // the change.
    const int previous = m_pos;
    switch (message) {
    case PBM_SETRANGE: {
        // The reply has 16 bits for each bound, lower in the low word: an old range of 0..100
        // comes back as 100 * 65536 = 6553600. Wider bounds lose their high bits here.
        const LRESULT old = MAKELONG(static_cast<WORD>(m_lower), static_cast<WORD>(m_upper));
        // The cast to short restores the sign, so a low word of 0xFFF6 is read as -10 and not
        // 65526.
        m_lower = static_cast<short>(LOWORD(lParam));
        m_upper = static_cast<short>(HIWORD(lParam));
        m_pos = Clamp(m_pos);
        Repaint();
        return old;
    }
    case PBM_SETRANGE32: {
        const LRESULT old = MAKELONG(static_cast<WORD>(m_lower), static_cast<WORD>(m_upper));
        m_lower = static_cast<int>(wParam);
        m_upper = static_cast<int>(lParam);
        // Has to follow the new bounds, since Clamp reads them.
        m_pos = Clamp(m_pos);
        Repaint();
        return old;
    }
    case PBM_GETRANGE:
        return wParam ? m_lower : m_upper;
    case PBM_GETPOS:
        return m_pos;
    case PBM_SETPOS:
        m_pos = Clamp(static_cast<int>(wParam));
        RepaintMoved();
        return previous;
    case PBM_DELTAPOS:
        m_pos = Clamp(static_cast<int>(static_cast<long long>(m_pos) + static_cast<int>(wParam)));
        RepaintMoved();
        return previous;
    case PBM_SETSTEP: {
        const int old = m_step;
        m_step = static_cast<int>(wParam);
        return old;
    }
    case PBM_STEPIT: {
        long long next = static_cast<long long>(m_pos) + m_step;
        const long long span = static_cast<long long>(m_upper) - m_lower;
        // Stepping past an end wraps round and keeps the excess. In 0..100 with step 10, position
        // 95 gives 105 and lands on 5; with step -10, position 5 gives -5 and lands on 95. Landing
        // exactly on a bound does not wrap.
        if (span > 0 && next > m_upper)
            next = m_lower + (next - m_upper) % span;
        else if (span > 0 && next < m_lower)
            next = m_upper - (m_lower - next) % span;
        m_pos = Clamp(static_cast<int>(next));
        RepaintMoved();
        return previous;
    }
    case PBM_SETBARCOLOR: {
        const COLORREF old = m_bar;
        m_bar = static_cast<COLORREF>(lParam);
        Repaint();
        return old;
    }
    case PBM_SETBKCOLOR: {
        const COLORREF old = m_background;
        m_background = static_cast<COLORREF>(lParam);
        Repaint();
        return old;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

BOOL CProgressCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CProgressCtrl::paintEvent(QPaintEvent*)
{
    // A FALSE from OnEraseBkgnd cancels the whole paint, and the recorded fill is left as it was.
    if (!m_hWnd || !OnEraseBkgnd(nullptr))
        return;
    // Every paint renews the record that RepaintIfMoved and RepaintMoved compare with; if it went
    // stale, they would skip needed repaints.
    m_paintedFill = FilledWidth();
    QPainter painter(this);
    QStyleOptionProgressBar option;
    option.initFrom(this);
    option.minimum = m_lower;
    option.maximum = std::max(m_lower, m_upper);
    option.progress = m_pos;
    option.textVisible = false;
    // CLR_DEFAULT means no colour was chosen, so the palette's own colour remains.
    if (m_bar != CLR_DEFAULT)
        option.palette.setColor(QPalette::Highlight, toQColor(m_bar));
    if (m_background != CLR_DEFAULT)
        option.palette.setColor(QPalette::Base, toQColor(m_background));
    style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
}
