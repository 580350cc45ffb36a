/*
 * Draws a slider from bitmaps and turns mouse and key input into an integer position. Pos2Pixel
 * and Pixel2Pos convert between the position and the thumb's centre, using the cached client
 * rectangle, margins, thumb width and range. Input handlers go through SetPos, which clamps and
 * repaints, and then post a message with the new position. Enabling arrives both from Enable and
 * from Qt's state change, and either way m_enabled decides whether input is taken. A channel
 * picture also sets the window's size.
 */
#include <lquiex/CLQBitmapSlider.h>

#include <mfcwnd/CEdit.h>
#include <mfcwnd/WindowFunctions.h>

#include <mfc/CBitmap.h>

#include <lqbase/CLQString.h>

#include <gdi/BitmapFile.h>
#include <gdi/SysColor.h>

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

CLQBitmapSlider::~CLQBitmapSlider() = default;

BOOL CLQBitmapSlider::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    m_notify = parent;
    if (!CStatic::Create("", style, rect, parent, id))
        return FALSE;
    // Unlike a plain static, the slider takes the mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    return TRUE;
}

int CLQBitmapSlider::OnCreate(CREATESTRUCT* createStruct)
{
    if (CStatic::OnCreate(createStruct) == -1)
        return -1;
    setFocusPolicy(Qt::StrongFocus);
    CaptureClient();
    CreateTips();
    return 0;
}

void CLQBitmapSlider::CreateTips()
{
    // Creates just the tips that have no window yet, so OnLButtonDown can call this again.
    if (!m_minTip.GetSafeHwnd())
        m_minTip.Create(this);
    if (!m_maxTip.GetSafeHwnd())
        m_maxTip.Create(this);
}

void CLQBitmapSlider::CaptureClient()
{
    // Stays empty when there is no window yet; OnCreate calls this again once there is one.
    RECT client{0, 0, 0, 0};
    if (m_hWnd)
        GetClientRect(&client);
    m_client = client;
}

bool CLQBitmapSlider::Load(UINT id, QImage& image)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(id & 0xFFFF))
        return false;
    image = ImageFromBitmap(bitmap);
    return !image.isNull();
}

// Marks the pixels of the key colour with 1 in the mask and blackens them in the bitmap.
void CLQBitmapSlider::PrepareMask(QImage& bitmap, QImage& mask, COLORREF colour, int x, int y)
{
    mask = QImage(bitmap.size(), QImage::Format_Mono);
    mask.fill(0);
    QRgb key = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    // This colour value asks for the key to be read from the bitmap at (x, y); a point outside the
    // picture leaves the key black.
    if (colour == 0xFF000000 && bitmap.valid(x, y))
        key = bitmap.pixel(x, y);
    for (int row = 0; row < bitmap.height(); ++row)
        for (int col = 0; col < bitmap.width(); ++col)
            if ((bitmap.pixel(col, row) & 0xFFFFFF) == (key & 0xFFFFFF)) {
                mask.setPixel(col, row, 1);
                bitmap.setPixel(col, row, qRgb(0, 0, 0));
            }
}

// The group lists four slots in the order bitmap, mask, active bitmap, active mask. The active
// picture is optional: activeId 0 succeeds with activePresent FALSE.
bool CLQBitmapSlider::LoadPair(const Slot group[4], UINT id, UINT activeId, BOOL transparent, COLORREF colour,
                               int x, int y, BOOL& activePresent)
{
    QImage& bitmap = m_bitmaps[group[0]];
    QImage& mask = m_bitmaps[group[1]];
    QImage& active = m_bitmaps[group[2]];
    QImage& activeMask = m_bitmaps[group[3]];
    bitmap = QImage();
    if (!Load(id, bitmap))
        return false;
    if (transparent)
        PrepareMask(bitmap, mask, colour, x, y);
    activePresent = FALSE;
    if (!activeId)
        return true;
    active = QImage();
    if (!Load(activeId, active)) {
        // A pair loads as a whole: without its active picture the normal one is dropped too.
        bitmap = QImage();
        if (transparent)
            mask = QImage();
        return false;
    }
    if (transparent)
        PrepareMask(active, activeMask, colour, x, y);
    activePresent = TRUE;
    return true;
}

BOOL CLQBitmapSlider::SetBitmapChannel(UINT id, UINT activeId, BOOL transparent, COLORREF colour, int x,
                                       int y)
{
    static const Slot group[4] = {CHANNEL, CHANNEL_MASK, CHANNEL_ACTIVE, CHANNEL_ACTIVE_MASK};
    if (id == 0) {
        m_channelSet = FALSE;
        for (Slot s : group)
            m_bitmaps[s] = QImage();
        return TRUE;
    }
    if (!LoadPair(group, id, activeId, transparent, colour, x, y, m_channelActive))
        return FALSE;
    m_channelWidth = m_bitmaps[CHANNEL].width();
    m_channelHeight = m_bitmaps[CHANNEL].height();
    // The window takes the picture's size; SWP_NOMOVE makes the two zeros irrelevant.
    // CaptureClient must follow, since the mapping uses the new width.
    if (m_hWnd)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_channelWidth, m_channelHeight, SWP_NOMOVE | SWP_NOZORDER);
    CaptureClient();
    m_channelTransparent = transparent;
    m_channelSet = TRUE;
    return TRUE;
}

BOOL CLQBitmapSlider::SetBitmapThumb(UINT id, UINT activeId, BOOL transparent, COLORREF colour, int x, int y)
{
    static const Slot group[4] = {THUMB, THUMB_MASK, THUMB_ACTIVE, THUMB_ACTIVE_MASK};
    if (id == 0) {
        m_thumbSet = FALSE;
        for (Slot s : group)
            m_bitmaps[s] = QImage();
        return TRUE;
    }
    if (!LoadPair(group, id, activeId, transparent, colour, x, y, m_thumbActive))
        return FALSE;
    m_thumbWidth = m_bitmaps[THUMB].width();
    m_thumbHeight = m_bitmaps[THUMB].height();
    if (!m_channelSet) {
        CaptureClient();
        m_channelWidth = m_client.Width();
        m_channelHeight = m_client.Height();
    }
    m_thumbTransparent = transparent;
    m_thumbSet = TRUE;
    return TRUE;
}

BOOL CLQBitmapSlider::SetBitmapDisable(UINT channelId, UINT thumbId)
{
    if (channelId && thumbId) {
        // Loaded into locals first, so a failure leaves the earlier pair in use.
        QImage channel, thumb;
        if (!Load(channelId, channel) || !Load(thumbId, thumb))
            return FALSE;
        m_bitmaps[CHANNEL_DISABLED] = channel;
        m_bitmaps[THUMB_DISABLED] = thumb;
        m_disabledSet = TRUE;
        return TRUE;
    }
    m_disabledSet = FALSE;
    m_bitmaps[CHANNEL_DISABLED] = QImage();
    m_bitmaps[THUMB_DISABLED] = QImage();
    return TRUE;
}

void CLQBitmapSlider::SetRangeMin(int minimum, BOOL redraw)
{
    // m_pos is not clamped to the new limit here; the next SetPos does that.
    m_minimum = minimum;
    if (redraw)
        update();
    m_minTip.SetText(CLQString::IntToString(minimum));
}

void CLQBitmapSlider::SetRangeMax(int maximum, BOOL redraw)
{
    m_maximum = maximum;
    if (redraw)
        update();
    m_maxTip.SetText(CLQString::IntToString(maximum));
}

void CLQBitmapSlider::SetRange(int minimum, int maximum, BOOL redraw)
{
    SetRangeMin(minimum, FALSE);
    SetRangeMax(maximum, redraw);
}

void CLQBitmapSlider::GetRange(int& minimum, int& maximum) const
{
    minimum = m_minimum;
    maximum = m_maximum;
}

void CLQBitmapSlider::SetPos(int pos)
{
    // The lower limit is tested last and wins if the range is reversed. No message is posted, so a
    // call from the program does not notify the owner.
    m_pos = pos;
    if (m_pos > m_maximum)
        m_pos = m_maximum;
    if (m_pos < m_minimum)
        m_pos = m_minimum;
    if (m_output && m_output->GetSafeHwnd())
        ::SetWindowTextA(m_output->m_hWnd, CLQString::IntToString(m_pos));
    update();
}

int CLQBitmapSlider::SetPageSize(int size)
{
    const int previous = m_page;
    m_page = size;
    return previous;
}

void CLQBitmapSlider::SetMargin(int left, int top, int right, int bottom)
{
    m_marginLeft = left;
    m_marginTop = top;
    m_marginRight = right;
    m_marginBottom = bottom;
}

void CLQBitmapSlider::EndDrag()
{
    if (!m_dragging)
        return;
    m_dragging = FALSE;
    // Capture may already belong to another window, which must keep it.
    if (GetCapture() == this)
        ReleaseCapture();
}

void CLQBitmapSlider::Enable(BOOL enable)
{
    m_enabled = enable;
    // OnLButtonUp skips EndDrag while the slider is disabled, so the drag and its capture must end
    // here.
    if (!enable)
        EndDrag();
    update();
}

void CLQBitmapSlider::DrawFocusRect(BOOL wanted, BOOL redraw)
{
    m_focusRect = wanted;
    if (redraw)
        update();
}

void CLQBitmapSlider::SetOutputWnd(CWnd* wnd)
{
    // Null or a dead window leaves the current output window in place.
    if (wnd && ::IsWindow(wnd->GetSafeHwnd()))
        m_output = wnd;
}

// Maps a position to the x of the thumb's centre. With a client 200 wide, no margins, a 20 wide
// thumb and range 0 to 100, start is 10 and travel 180, so position 50 gives 50 * 180 / 100 + 10 =
// 100.
int CLQBitmapSlider::Pos2Pixel(int pos) const
{
    const int start = m_thumbWidth / 2 + m_marginLeft + m_client.left;
    // 64 bits, because the difference of two int limits can overflow int.
    const long long range = static_cast<long long>(m_maximum) - m_minimum;
    const int travel = m_client.Width() - m_marginRight - m_marginLeft - m_thumbWidth;
    if (range <= 0 || travel <= 0)
        return start;
    return static_cast<int>(
        std::trunc(double(static_cast<long long>(pos) - m_minimum) * travel / double(range) + start));
}

int CLQBitmapSlider::Pixel2Pos(int x) const
{
    const long long range = static_cast<long long>(m_maximum) - m_minimum;
    const int travel = m_client.Width() - m_marginRight - m_marginLeft - m_thumbWidth;
    if (range <= 0 || travel <= 0)
        return m_minimum;
    const int start = m_thumbWidth / 2 + m_marginLeft + m_client.left;
    // In the same example x = 101 gives floor(91 * 100 / 180) = 50. Position 50 is drawn at 100
    // and 51 at 101, so 51 is chosen; floor alone would make the thumb lag behind the cursor.
    const long long low = std::clamp<long long>(
        static_cast<long long>(std::floor(double(x - start) * double(range) / travel)), 0, range);
    // Of the two positions around x, the one whose thumb lies nearer (the lower on a tie).
    long long best = low;
    if (low + 1 <= range) {
        const int atLow = Pos2Pixel(static_cast<int>(m_minimum + low));
        const int atHigh = Pos2Pixel(static_cast<int>(m_minimum + low + 1));
        if (std::abs(atHigh - x) < std::abs(atLow - x))
            best = low + 1;
    }
    return static_cast<int>(m_minimum + best);
}

void CLQBitmapSlider::Post(UINT message)
{
    CWnd* target = m_notify ? m_notify : GetParent();
    // Posted, not sent: the owner handles it later, with the position as it was at this moment.
    if (target && target->GetSafeHwnd())
        ::PostMessageA(target->m_hWnd, message, GetDlgCtrlID(), m_pos);
}

void CLQBitmapSlider::OnSize(UINT type, int cx, int cy)
{
    CStatic::OnSize(type, cx, cy);
    m_client.right = m_client.left + cx;
    m_client.bottom = m_client.top + cy;
}

void CLQBitmapSlider::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_enabled) {
        SetCapture();
        SetFocus();
        m_dragging = TRUE;
        const int centre = Pos2Pixel(m_pos);
        // Grabbing the thumb off centre must not make it jump: with the centre at 100, a press at
        // 106 stores 6 and OnMouseMove aims for 100 again. A press elsewhere stores 0, so the
        // thumb moves under the cursor.
        m_dragOffset = std::abs(point.x - centre) <= m_thumbWidth / 2 ? point.x - centre : 0;
        CreateTips();
        m_minTip.Show(CPoint(m_client.left, -15));
        m_maxTip.Show(CPoint(m_client.right, -15));
        // Runs after the drag state is set, so a press beside the thumb moves it at once.
        OnMouseMove(nFlags, point);
        update();
    }
    CStatic::OnLButtonDown(nFlags, point);
}

void CLQBitmapSlider::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_dragging && m_enabled) {
        const int x = point.x - m_dragOffset;
        // Compared in pixels, so with few positions the owner can get MOVING again with an
        // unchanged position.
        if (x != Pos2Pixel(m_pos)) {
            SetPos(Pixel2Pos(x));
            Post(LQUXM_SLIDER_MOVING);
        }
    }
    CStatic::OnMouseMove(nFlags, point);
}

void CLQBitmapSlider::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_enabled) {
        EndDrag();
        if (m_minTip.GetSafeHwnd())
            m_minTip.Close();
        if (m_maxTip.GetSafeHwnd())
            m_maxTip.Close();
        update();
        Post(LQUXM_SLIDER_CHANGED);
    }
    CStatic::OnLButtonUp(nFlags, point);
}

void CLQBitmapSlider::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!m_enabled)
        return;
    int pos = m_pos;
    switch (nChar) {
    case VK_PRIOR:
        // May leave the range; SetPos clamps it. From 5 with a page of 10 and a minimum of 0 the
        // result is 0.
        pos = m_pos - m_page;
        break;
    case VK_NEXT:
        pos = m_pos + m_page;
        break;
    case VK_END:
        pos = m_maximum;
        break;
    case VK_HOME:
        pos = m_minimum;
        break;
    case VK_LEFT:
    case VK_UP:
        pos = m_pos - 1;
        break;
    case VK_RIGHT:
    case VK_DOWN:
        pos = m_pos + 1;
        break;
    default:
        CStatic::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    SetPos(pos);
    Post(LQUXM_SLIDER_CHANGED);
    CStatic::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CLQBitmapSlider::OnSetFocus(CWnd* oldWnd)
{
    CStatic::OnSetFocus(oldWnd);
    m_focused = TRUE;
    update();
}

void CLQBitmapSlider::OnKillFocus(CWnd* newWnd)
{
    CStatic::OnKillFocus(newWnd);
    m_focused = FALSE;
    update();
}

LRESULT CLQBitmapSlider::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE:
        // Asks for all keys, so that a dialog leaves the arrow keys to the slider.
        return DLGC_WANTALLKEYS;
    case WM_ENABLE:
        m_enabled = wParam != 0;
        if (!m_enabled)
            EndDrag();
        update();
        return 0;
    case WM_DESTROY:
        for (Slot s : {CHANNEL, CHANNEL_MASK, CHANNEL_ACTIVE, CHANNEL_ACTIVE_MASK, THUMB, THUMB_MASK,
                       THUMB_ACTIVE, THUMB_ACTIVE_MASK})
            m_bitmaps[s] = QImage();
        break;
    default:
        break;
    }
    return CStatic::WindowProc(message, wParam, lParam);
}

void CLQBitmapSlider::changeEvent(QEvent* e)
{
    CStatic::changeEvent(e);
    // Turns Qt's enabled change into WM_ENABLE, so the handler in WindowProc updates m_enabled for
    // it.
    if (e->type() == QEvent::EnabledChange && m_hWnd)
        SendMessage(WM_ENABLE, isEnabled(), 0);
}

void CLQBitmapSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client(m_client.left, m_client.top, m_client.Width(), m_client.Height());
    if (!m_channelSet) {
        // Nothing to draw from yet: the face colour.
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        painter.fillRect(rect(), QColor(GetRValue(face), GetGValue(face), GetBValue(face)));
    } else {
        painter.drawImage(client, m_bitmaps[CHANNEL]);
    }
    const int t = Pos2Pixel(m_pos);
    const bool disabled = m_disabledSet && !m_enabled;
    const QImage& left = disabled ? m_bitmaps[CHANNEL_DISABLED] : m_bitmaps[CHANNEL_ACTIVE];
    // The picture is scaled to the width t, from the left edge to the thumb's centre.
    if (!left.isNull() && t > 0)
        painter.drawImage(QRect(client.left(), client.top(), t, client.height()), left);
    if (m_thumbSet) {
        const QImage& thumb = disabled                        ? m_bitmaps[THUMB_DISABLED]
                              : (m_thumbActive && m_dragging) ? m_bitmaps[THUMB_ACTIVE]
                                                              : m_bitmaps[THUMB];
        // t is the centre, so the thumb starts half its width to the left. Pressed and disabled
        // pictures are cut to the normal thumb's size.
        painter.drawImage(QPoint(t - m_thumbWidth / 2, client.top() + (client.height() - m_thumbHeight) / 2),
                          thumb, QRect(0, 0, m_thumbWidth, m_thumbHeight));
    }
}
