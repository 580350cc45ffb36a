/*
 * Hosts the measure guide in a child dialog and turns clicks on the picture into requests to go
 * back to a step. OnPaint lets the guide draw into a memory bitmap, and drawing a rectangle or
 * slot leaves the shape that HitTestStep later measures clicks against. Hit testing therefore
 * depends on the picture having been painted. A click is sent to the parent window as
 * WM_GUIDE_STEP, and the parent decides what to do with it.
 */
#include <quendalpanes/CGVLObserverGuideDlg.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>

#include <gdi/Bitmap.h>

#include <mfc/CDC.h>
#include <mfcwnd/CPaintDC.h>

#include <cmath>

namespace {

// Half the height or width, in pixels, of the strip along a side that accepts a click.
constexpr int kBand = 3;

// Left and top edges belong to the area, right and bottom do not.
bool inside(int x, int y, int l, int t, int r, int b) { return x >= l && x < r && y >= t && y < b; }

} // namespace

void CGVLObserverGuideDlg::Guide::SetMultiMode(BOOL multi)
{
    // The flag changes which markers the slot shows, so the owner is repainted as soon as it has a
    // window.
    CGVLMeasureGuide::SetMultiMode(multi);
    if (m_owner.GetSafeHwnd())
        m_owner.Invalidate(TRUE);
}

CGVLObserverGuideDlg::CGVLObserverGuideDlg(CWnd* parent) : CDialog(IDD, parent), m_guide(*this) {}

CGVLObserverGuideDlg::~CGVLObserverGuideDlg()
{
    // Destroyed here, while this class is still whole; in a base destructor its overrides would no
    // longer be reached.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CGVLObserverGuideDlg::CreateGuide(CWnd* parent, const RECT& rect)
{
    // Fails if the window already exists, so the dialog is created once at a time.
    if (GetSafeHwnd() || !Create(IDD, parent))
        return FALSE;
    MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    ShowWindow(SW_SHOW);
    return TRUE;
}

int CGVLObserverGuideDlg::SetGuideKind(int kind)
{
    const int previous = m_nGuideKind;
    m_nGuideKind = kind;
    if (GetSafeHwnd())
        Invalidate(TRUE);
    return previous;
}

int CGVLObserverGuideDlg::HitTestStep(int x, int y)
{
    // With a shape from 20 to 80 each way, (79, 79) lies in the bottom and the right band and
    // yields 0, the bottom side.
    const RECT s = m_guide.GetShapeRect();
    const int l = s.left, t = s.top, r = s.right, b = s.bottom;
    if (m_nGuideKind == GEOBJECT_RECTANGLE) {
        // In the order of the steps, so a corner in two bands gives the earlier side.
        const RECT bands[] = {{l, b - kBand, r, b + kBand},
                              {r - kBand, t, r + kBand, b},
                              {l, t - kBand, r, t + kBand},
                              {l - kBand, t, l + kBand, b}};
        for (int i = 0; i < 4; ++i)
            if (inside(x, y, bands[i].left, bands[i].top, bands[i].right, bands[i].bottom))
                return i;
        return -1;
    }
    if (m_nGuideKind == GEOBJECT_SLOT) {
        if (inside(x, y, l, b - kBand, r, b + kBand))
            return 0;
        if (inside(x, y, l, t - kBand, r, t + kBand))
            return 2;
        // Half the height is the radius of the arcs, whose centres lie halfway up the shape's left
        // and right edges. For a shape from (100, 50) to (200, 150), a click at (251, 100) is 51
        // from the right centre and hits; at (254, 100) it is 4 pixels off the arc and misses.
        const int h = (b - t) / 2;
        auto nearArc = [&](int cx) { return std::abs(std::hypot(x - cx, y - (t + h)) - h) < 3.0; };
        if (x > r && nearArc(r))
            return 1;
        // The left arc is the slot's fourth step.
        if (x < l && nearArc(l))
            return 3;
    }
    return -1;
}

BOOL CGVLObserverGuideDlg::OnEraseBkgnd(CDC*)
{
    // The whole client area is painted from a memory bitmap.
    return FALSE;
}

void CGVLObserverGuideDlg::OnPaint()
{
    // Constructed before the early returns, since it is what validates the update region; without
    // it WM_PAINT would keep coming.
    CPaintDC dc(this);
    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    const int w = client.right - client.left;
    const int h = client.bottom - client.top;
    if (w <= 0 || h <= 0)
        return;
    BITMAPINFO info{};
    // The negative height makes the bitmap top-down.
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return;
    CDC memory;
    if (memory.CreateCompatibleDC(&dc)) {
        HGDIOBJ old = memory.SelectObject(bitmap);
        if (CGVLMeasureGuide::HasPicture(m_nGuideKind))
            m_guide.DrawKind(&memory, m_nGuideKind, client.left, client.top, client.right, client.bottom);
        dc.BitBlt(0, 0, w, h, &memory, 0, 0, SRCCOPY);
        // A bitmap cannot be deleted while it is selected into a device context, so the old one
        // goes back first. The deletion stands outside this block to cover a failed
        // CreateCompatibleDC as well.
        memory.SelectObject(old);
    }
    ::DeleteObject(bitmap);
}

void CGVLObserverGuideDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_nGuideKind == GEOBJECT_RECTANGLE || m_nGuideKind == GEOBJECT_SLOT) {
        const int step = HitTestStep(point.x, point.y);
        // Only an earlier step can be taken again; without a measure there is no step to compare with.
        const CGEMeasureBase* measure = GetGEProgramLogicManager().GetCurrentMeasure();
        if (measure && measure->GetCurrentStep() > step)
            if (CWnd* parent = GetParent())
                parent->SendMessage(WM_GUIDE_STEP, static_cast<WPARAM>(step), 0);
    }
    CDialog::OnLButtonDown(nFlags, point);
}
