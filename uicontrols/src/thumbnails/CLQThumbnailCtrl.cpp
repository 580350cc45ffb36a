/*
 * Shows items as a scrolling grid of thumbnails with selection, label editing and drag and drop.
 * Adding or setting an item paints a placeholder into its bitmap and queues a job; one worker
 * thread scales the picture, and a queued call to InstallRender copies it into the bitmap if the
 * item still waits for that ticket. The item list belongs to the UI thread, and jobs carry what
 * they need with them. Layout yields empty results until ApplyInfo has run. Events go to a
 * CLQThumbnailWnd parent by direct calls, and to parent or owner as messages.
 */
#include <lquiex/CLQThumbnailCtrl.h>

#include <lquiex/CLQThumbnailCtrlInplaceEdit.h>
#include <lquiex/CLQThumbnailDropTarget.h>
#include <lquiex/CLQThumbnailWnd.h>
#include <lquiex/LQThumbnailMessages.h>

#include "ThumbnailSource.h"

#include <lqbase/CLQPathName.h>

#include <mfcwnd/CPaintDC.h>

#include <gdi/DeviceContext.h>
#include <gdi/GdiObject.h>
#include <gdi/Painting.h>
#include <gdi/SysColor.h>

#include <win32/Clipboard.h>
#include <win32/Resource.h>
#include <win32/StringCompare.h>
#include <win32/WindowInput.h>

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

IMPLEMENT_DYNAMIC(CLQThumbnailCtrl, CWnd)

namespace {

QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

QString toQString(const CString& s) { return QString::fromUtf8(s.GetString(), s.GetLength()); }

// Top and left in one colour, bottom and right in the other, inside r.
void draw3dRect(QPainter& p, const CRect& r, COLORREF topLeft, COLORREF bottomRight)
{
    // GetThumbPosition returns an empty rectangle when there is no room or no picture; no frame is
    // drawn then.
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    // The top stripe stops one pixel short, so the top right corner takes the other colour: in a
    // rectangle 10 wide it covers columns 0 to 8, and column 9 belongs to the right edge.
    p.fillRect(r.left, r.top, r.Width() - 1, 1, toQColor(topLeft));
    p.fillRect(r.left, r.top, 1, r.Height() - 1, toQColor(topLeft));
    p.fillRect(r.left + 1, r.bottom - 1, r.Width() - 1, 1, toQColor(bottomRight));
    p.fillRect(r.right - 1, r.top, 1, r.Height(), toQColor(bottomRight));
}

void drawPictureFrame(QImage& thumb, const CRect& position)
{
    QPainter p(&thumb);
    draw3dRect(p, position, RGB(10, 10, 10), RGB(255, 255, 255));
}

// The memory DC with a bitmap selected, and the bitmap's pixels as an image.
class SelectedBitmap
{
public:
    // Callers paint through View() to change the bitmap itself. A null view means that the pixels
    // could not be reached, so each caller checks for it.
    explicit SelectedBitmap(HBITMAP bitmap) : m_dc(::CreateCompatibleDC(nullptr))
    {
        m_old = ::SelectObject(m_dc, bitmap);
        m_view = GdiDCImage(m_dc);
    }
    ~SelectedBitmap()
    {
        // The view refers to pixels of the selected bitmap, so it is dropped before the bitmap is
        // deselected and the DC deleted.
        m_view = QImage();
        ::SelectObject(m_dc, m_old);
        ::DeleteDC(m_dc);
    }
    // A copy would delete the same DC a second time.
    SelectedBitmap(const SelectedBitmap&) = delete;
    SelectedBitmap& operator=(const SelectedBitmap&) = delete;
    QImage& View() { return m_view; }

private:
    HDC m_dc;
    HGDIOBJ m_old = nullptr;
    QImage m_view;
};

// Keeps two pictures, one for the sequence id and one shared by the other ids, so the first of
// those to load serves them all. A failed load leaves the image null, and the next call tries
// again.
const QImage& badge(UINT id)
{
    static QImage still, sequence;
    QImage& image = id == IDB_LQTHUMB_SEQUENCE ? sequence : still;
    if (image.isNull()) {
        HINSTANCE module = FindResourceModule(MAKEINTRESOURCE(id), MAKEINTRESOURCE(RT_BITMAP));
        if (HRSRC r = FindResourceA(module, MAKEINTRESOURCE(id), MAKEINTRESOURCE(RT_BITMAP)))
            image.loadFromData(static_cast<const uchar*>(LockResource(r)),
                               static_cast<int>(SizeofResource(module, r)));
    }
    return image;
}

bool isAbsoluteFilePath(const CString& path) { return path.GetLength() > 0 && path.GetString()[0] == '/'; }

} // namespace

// What the control keeps for an item. The record has its own allocation, so pointers to it handed
// out by the Add functions stay valid while entries shift or are sorted, until the item is
// removed.
struct CLQThumbnailCtrl::Entry
{
    std::unique_ptr<LQTHUMBITEM> record;
    // Given once and kept for the item's life. Code that must find an item again after a callback
    // or a delay compares this, since the index may have changed.
    quint64 serial = 0;
    // The render whose picture the item waits for; 0 when none.
    quint64 ticket = 0;
    bool selected = false;
};

struct CLQThumbnailCtrl::Source : ThumbnailSource
{
    Source() = default;
    // Left implicit, so the results of the ThumbnailSource factories can be passed straight to
    // AddEntry and SetEntry.
    Source(ThumbnailSource s) : ThumbnailSource(std::move(s)) {}
};

// One worker thread per control: jobs in order, each result handed to the UI thread as a queued call
// on the control, which drops results that are no longer wanted.
class CLQThumbnailCtrl::Renderer
{
public:
    using Work = std::function<QImage()>;

    explicit Renderer(CLQThumbnailCtrl* ctrl) : m_ctrl(ctrl) {}
    ~Renderer()
    {
        {
            // Waiting jobs are thrown away, but one already running is finished, because the join
            // waits for it. It still posts to the control, which therefore has to outlive this
            // object.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
            m_queue.clear();
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Submit(quint64 ticket, Work work)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.emplace_back(ticket, std::move(work));
            // The thread starts with the first job, so a control that renders nothing has none.
            // The check is made under the lock; the new thread waits for that lock before it looks
            // at the queue.
            if (!m_thread.joinable())
                m_thread = std::thread([this] { Run(); });
        }
        m_wake.notify_one();
    }
    // Takes back jobs that have not started. One already running still delivers its result, so the
    // caller must also clear the entry's ticket or drop the entry; InstallRender then finds no
    // match and ignores the picture.
    void Cancel(quint64 ticket)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(),
                                     [ticket](const auto& job) { return job.first == ticket; }),
                      m_queue.end());
    }
    // Blocks until no job is queued or running. The busy flag falls after the result has been
    // posted, so on return the results of finished jobs are already in the control's event queue;
    // FlushRenders depends on that.
    void WaitIdle()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    }
    int Pending() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<int>(m_queue.size()) + (m_busy ? 1 : 0);
    }

private:
    void Run()
    {
        for (;;) {
            std::pair<quint64, Work> job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
                // Stopping is tested before the queue, so shutdown does not start another job.
                if (m_stop)
                    return;
                job = std::move(m_queue.front());
                m_queue.pop_front();
                // Set under the same lock that takes the job out. Otherwise WaitIdle could see an
                // empty queue and an idle worker while a job is in hand.
                m_busy = true;
            }
            QImage thumb;
            // An exception that left the thread function would end the program. Here it becomes a
            // null picture, which InstallRender takes as finished without a result.
            try {
                thumb = job.second();
            } catch (...) {
                thumb = QImage(); // the item keeps its frame
            }
            job.second = nullptr; // the source copy goes now, not with the next job
            CLQThumbnailCtrl* ctrl = m_ctrl;
            const quint64 ticket = job.first;
            // The control is the context object, so Qt discards the call if the control is
            // destroyed before it is delivered. The picture is captured by value and does not
            // depend on this loop's variables.
            QMetaObject::invokeMethod(
                ctrl, [ctrl, ticket, thumb] { ctrl->InstallRender(ticket, thumb); }, Qt::QueuedConnection);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_busy = false;
            }
            m_idle.notify_all();
        }
    }

    CLQThumbnailCtrl* m_ctrl;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::pair<quint64, Work>> m_queue;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

CLQThumbnailCtrl::CLQThumbnailCtrl()
    : m_renderer(std::make_unique<Renderer>(this)),
      m_edit(std::make_unique<CLQThumbnailCtrlInplaceEdit>(this)),
      m_dropTarget(std::make_unique<CLQThumbnailDropTarget>())
{
    m_dropTarget->SetThumbnailCtrl(this);
    m_edit->hide();
}

CLQThumbnailCtrl::~CLQThumbnailCtrl()
{
    // The handlers of this class must see the window go, so it is destroyed here and not by the base.
    if (m_hWnd)
        DestroyWindow();
    // After DestroyWindow, because removing the items still cancels their jobs through the
    // renderer, and before the other members go, because a running job posts to this control.
    m_renderer.reset();
    // The drag label is a top-level widget without a parent, so no parent deletes it.
    delete m_dragImageWindow;
}

BOOL CLQThumbnailCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create(nullptr, "", style, rect, parent, id))
        return FALSE;
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    return TRUE;
}

CWnd* CLQThumbnailCtrl::GetOwner() const { return m_owner ? m_owner : GetParent(); }

CLQThumbnailWnd* CLQThumbnailCtrl::ParentThumbnailWnd() const
{
    // Null when the parent is of another class; callers then skip the direct call or, for
    // selection changes, send a message in its place.
    return dynamic_cast<CLQThumbnailWnd*>(GetParent());
}

LRESULT CLQThumbnailCtrl::NotifyParent(UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* parent = GetParent();
    return parent && parent->GetSafeHwnd() ? ::SendMessage(parent->GetSafeHwnd(), message, wParam, lParam)
                                           : 0;
}

// The call returns after the owner has handled the message, so items may have been added or
// removed by then. With no owner window the result is 0, which EndEditLabel reads as consent to a
// new name.
LRESULT CLQThumbnailCtrl::NotifyOwner(UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* owner = GetOwner();
    return owner && owner->GetSafeHwnd() ? ::SendMessage(owner->GetSafeHwnd(), message, wParam, lParam) : 0;
}

// ---- settings ---------------------------------------------------------------------------------------

void CLQThumbnailCtrl::SetOption(const CLQThumbnailOption& option)
{
    m_typeColors = option.m_typeColors;
    m_iconSide = option.m_iconSide;
    m_thumbSize = CSize(option.m_thumbWidth, option.m_thumbHeight);
    m_borderSize = CSize(option.m_borderWidth, option.m_borderHeight);
    // Leaves m_iconSide pixels free on both sides of a cell, which is four wider than the
    // thumbnail: with a width of 100 and a side of 1 the title is 102 wide and runs from 1 to 103
    // in a cell of 104.
    m_titleWidth = m_thumbSize.cx + (2 - m_iconSide) * 2;
    m_iconBackColor = option.m_iconBackColor;
    m_iconSelectedColor = option.m_iconSelectedColor;
    m_iconKillFocusColor = option.m_iconKillFocusColor;
    m_textDefaultColor = option.m_textDefaultColor;
    m_textSelectedColor = option.m_textSelectedColor;
    m_thumbBackColor = option.m_thumbBackColor;
    // The client background follows the icon background and not m_thumbBackColor; MakeDragImage
    // relies on the match to make an item's margins transparent.
    m_bkColor = m_iconBackColor;
    m_displayImageInfo = option.m_displayImageInfo;
    m_displayThumbType = option.m_displayThumbType;
    m_useSystemColor = option.m_useSystemColor;
}

// Affects items added from now on. Existing bitmaps keep their size, and the grid keeps its
// spacing until ApplyInfo is called.
void CLQThumbnailCtrl::SetThumbSize(CSize size)
{
    m_thumbSize = size;
    m_titleWidth = m_thumbSize.cx + (2 - m_iconSide) * 2;
}

void CLQThumbnailCtrl::SetTypeColorList(const LQThumbColorList* colors)
{
    m_typeColors.clear();
    if (colors)
        m_typeColors = *colors;
}

void CLQThumbnailCtrl::SetThumbBackColor(COLORREF c)
{
    m_thumbBackColor = c;
    m_bkColor = m_iconBackColor;
}

int CLQThumbnailCtrl::LabelHeight() const { return QFontMetrics(font()).height() + 2; }

void CLQThumbnailCtrl::ApplyInfo()
{
    // The cell holds the thumbnail with 4 extra pixels each way, the label, and 4 pixels between
    // rows: a 100 by 80 thumbnail with a label height of 18 gives 104 by 106.
    m_spacing = CSize(m_thumbSize.cx + 4, m_thumbSize.cy + LabelHeight() + 8);
    // Opens the layout functions; until then GetItemRect returns an empty rectangle, HitTest
    // returns -1 and OnPaint draws just the background.
    m_applied = 1;
    Arrange(3, 0);
}

// ---- layout -----------------------------------------------------------------------------------------

int CLQThumbnailCtrl::Columns() const
{
    CRect client;
    GetClientRect(&client);
    // At least one column, so callers can divide by the result even when the client is narrower
    // than a cell. A client 500 wide with cells of 104 holds 4.
    return m_spacing.cx > 0 ? std::max(1, client.Width() / m_spacing.cx) : 1;
}

CRect CLQThumbnailCtrl::GetItemRect(int index, int code) const
{
    // A bad index or a grid not yet applied gives an empty rectangle, which callers can invalidate
    // or test without checks of their own.
    if (index < 0 || index >= GetItemCount() || !m_applied)
        return CRect(0, 0, 0, 0);
    const int columns = Columns();
    // Items run left to right, then down, in client coordinates. With 4 columns, cells of 104 by
    // 106 and a scroll position of 50, item 5 is in column 1 of row 1 and starts at 104, 56. Items
    // scrolled off the top get a negative y.
    const int x = (index % columns) * m_spacing.cx;
    const int y = (index / columns) * m_spacing.cy - m_scrollY;
    const CRect icon(x, y, x + m_spacing.cx, y + m_thumbSize.cy + 4);
    const CRect label(x, icon.bottom, x + m_spacing.cx, icon.bottom + LabelHeight());
    if (code == LVIR_ICON)
        return icon;
    if (code == LVIR_LABEL)
        return label;
    return CRect(x, y, x + m_spacing.cx, label.bottom);
}

int CLQThumbnailCtrl::HitTest(CPoint point) const
{
    if (!m_applied || m_spacing.cx <= 0 || m_spacing.cy <= 0 || point.x < 0 || point.y < 0)
        return -1;
    const int columns = Columns();
    const int column = point.x / m_spacing.cx;
    // Without this, a point in the strip right of the last column would count as the first item of
    // the next row.
    if (column >= columns)
        return -1;
    const int index = ((point.y + m_scrollY) / m_spacing.cy) * columns + column;
    // The division also maps the gap below a label to the item above it; the rectangle test
    // rejects such points, and the count test those behind the last item.
    if (index >= GetItemCount() || !GetItemRect(index, LVIR_BOUNDS).PtInRect(point))
        return -1;
    return index;
}

// Sets a half-open range: last is one past the final item to paint. Both are 0 when there is no
// layout.
void CLQThumbnailCtrl::GetVisibleRange(int& first, int& last) const
{
    first = last = 0;
    if (!m_applied || m_spacing.cx <= 0 || m_spacing.cy <= 0)
        return;
    CRect client;
    GetClientRect(&client);
    const int columns = Columns();
    first = std::min(columns * (m_scrollY / m_spacing.cy), GetItemCount());
    // Twice the number of cells that fit, so partly visible rows are covered. A client of 416 by
    // 318 with cells of 104 by 106 gives 2 * 4 * 3 = 24, which beats the 20 of the row count
    // below; at a width of 50 the row count wins with 5 against 3.
    const double cells = 2.0 * (static_cast<double>(client.Width()) / m_spacing.cx) *
                         (static_cast<double>(client.Height()) / m_spacing.cy);
    // A client narrower than one cell still shows its column.
    const int shown = std::max(static_cast<int>(first + cells + 0.5) - first,
                               columns * (client.Height() / m_spacing.cy + 2));
    last = std::min(first + shown, GetItemCount());
}

void CLQThumbnailCtrl::UpdateScrollBar()
{
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    // Rounded up so that a partly filled row counts: 10 items in 4 columns make 3 rows, and with
    // cells 106 high the range ends at 317.
    const int rows = m_spacing.cy > 0 ? (GetItemCount() + Columns() - 1) / Columns() : 0;
    SCROLLINFO info{sizeof(SCROLLINFO),
                    SIF_RANGE | SIF_PAGE | SIF_POS,
                    0,
                    std::max(0, rows * m_spacing.cy - 1),
                    static_cast<UINT>(std::max(0, client.Height())),
                    m_scrollY,
                    0};
    SetScrollInfo(SB_VERT, &info, TRUE);
    // The scroll bar limits the position to its range less the page, so it is read back. This is
    // what pulls the view up when items vanish or the window grows.
    m_scrollY = std::max(0, GetScrollPos(SB_VERT));
}

// The first argument is not used. Callers that removed or reordered items pass a nonzero second
// one, so that each record's nIndex matches its place again.
int CLQThumbnailCtrl::Arrange(UINT, int renumber)
{
    if (renumber)
        Renumber();
    UpdateScrollBar();
    if (GetSafeHwnd())
        Invalidate(FALSE);
    return 1;
}

void CLQThumbnailCtrl::Renumber()
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        m_entries[i]->record->nIndex = static_cast<int>(i);
}

CRect CLQThumbnailCtrl::GetThumbPosition(CSize image) const
{
    const int tw = m_thumbSize.cx;
    const int bx = m_borderSize.cx;
    const int by = m_borderSize.cy;
    // Room at the bottom for the info line, which PaintItem draws over the thumbnail.
    const int reserved = m_displayImageInfo ? 20 : 0;
    const int th = m_thumbSize.cy - reserved;
    const int aw = tw - bx;
    const int ah = th - by;
    const float w = static_cast<float>(image.cx);
    const float h = static_cast<float>(image.cy);
    if (aw <= 0 || ah <= 0 || image.cx <= 0 || image.cy <= 0)
        return CRect(0, 0, 0, 0);
    const float rx = w / static_cast<float>(aw);
    const float ry = h / static_cast<float>(ah);
    // A picture smaller than the area both ways is placed at its own size and not enlarged. With a
    // 100 by 80 thumbnail, borders of 4 and no info line, a 40 by 30 picture lands at 32, 27 to
    // 72, 57.
    if (rx < 1 && ry < 1) {
        const int left = static_cast<int>((aw - w + 1) * 0.5f + bx);
        const int top = static_cast<int>((ah - h + 1) * 0.5f + by);
        return CRect(left, top, left + image.cx, top + image.cy);
    }
    // The side that overshoots more sets the scale. With the same thumbnail, 192 by 96 has ratios
    // of 2 and about 1.26, so the height becomes 48 and the rectangle 4, 18 to 96, 66. Equal
    // ratios take the branch below.
    if (rx > ry) {
        const float sh = h / rx;
        const int top = static_cast<int>((ah - sh + 1) * 0.5f + by);
        return CRect(bx, top, tw - bx, static_cast<int>(top + sh + 0.5f));
    }
    const float sw = w / ry;
    const int left = static_cast<int>((aw - sw + 1) * 0.5f + bx);
    return CRect(left, by, static_cast<int>(left + sw + 0.5f), th - by);
}

CString CLQThumbnailCtrl::GetDefaultTooltip(int frames, int width, int height, int bits)
{
    CString text;
    if (frames > 1)
        text.Format("%d@%dx%dx", frames, width, height);
    else
        text.Format("%dx%dx", width, height);
    // Above 8 bits the depth is rounded up to a multiple of 4 and marked with b: 24 stays 24b, 15
    // becomes 16b. Up to 8 bits the number of colours is shown, so a single 32 by 32 picture at 8
    // bits reads 32x32x256.
    if (bits > 8)
        text.AppendFormat("%db", ((bits * 8 + 31) & ~31) / 8);
    else
        text.AppendFormat("%d", static_cast<int>(std::pow(2.0, bits)));
    return text;
}

int CLQThumbnailCtrl::StringCompare(const CString& a, const CString& b)
{
    return lstrcmpA(a.GetString(), b.GetString());
}

int CLQThumbnailCtrl::NumberCompare(const int& a, const int& b) { return a < b ? -1 : a > b ? 1 : 0; }

int CLQThumbnailCtrl::IsLegalItemName(const CString& name)
{
    const char* s = name.GetString();
    const int n = name.GetLength();
    // Refuses empty names, the two directory names and names with a space at either end. The
    // length test comes first because s[n - 1] needs a character.
    if (n == 0 || std::strcmp(s, ".") == 0 || std::strcmp(s, "..") == 0 || s[0] == ' ' || s[n - 1] == ' ')
        return 0;
    for (int i = 0; i < n; ++i) {
        // Unsigned, because a signed char would make the bytes of UTF-8 letters negative and the
        // control character test would refuse them.
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F || std::strchr("\\/:*?<>|\"", c))
            return 0;
    }
    return 1;
}

// ---- items ------------------------------------------------------------------------------------------

void CLQThumbnailCtrl::FillPlaceholder(LQTHUMBITEM& record, const CRect& position) const
{
    // Until a render arrives the item shows the plain background with the frame where the picture
    // will be; items without a source or with a failed render stay like this.
    SelectedBitmap selected(record.bmpThumb);
    QImage& view = selected.View();
    if (view.isNull())
        return;
    view.fill(toQColor(m_iconBackColor));
    drawPictureFrame(view, position);
}

// The caller must have dealt with an earlier ticket. With no source or no thumbnail area the
// ticket is left alone and nothing is queued.
void CLQThumbnailCtrl::StartRender(Entry& entry, Source source)
{
    if (source.kind == ThumbnailSource::None || m_thumbSize.cx <= 0 || m_thumbSize.cy <= 0)
        return;
    entry.ticket = ++m_nextTicket;
    // Size, position, colour and scaler are copied here on the UI thread, so later changes to the
    // settings neither disturb the job nor need a lock.
    const QSize thumbSize(m_thumbSize.cx, m_thumbSize.cy);
    const CRect position = GetThumbPosition(CSize(source.width, source.height));
    const COLORREF back = m_iconBackColor;
    Scaler scaler = m_scaler;
    // std::function needs a callable that can be copied; with a shared pointer the copies of the
    // job refer to one source.
    auto shared = std::make_shared<Source>(std::move(source));
    m_renderer->Submit(entry.ticket, [shared, thumbSize, position, back, scaler]() {
        QImage thumb(thumbSize, QImage::Format_RGB32);
        thumb.fill(toQColor(back));
        QImage hold;
        const LQThumbPixels pixels = shared->View(hold);
        const QRect target(position.left, position.top, position.Width(), position.Height());
        // A scaler set by SetScaler replaces both built-in ones and is told through the last
        // argument which of them would have been used. It runs on the worker thread and must not
        // touch the control's state.
        if (scaler)
            scaler(pixels, thumb, target, shared->area);
        else if (shared->area)
            LQF_ThumbScaleArea(pixels, thumb, target);
        else
            LQF_ThumbScaleNearest(pixels, thumb, target);
        // After scaling, so that the frame lies over the picture's edge.
        drawPictureFrame(thumb, position);
        return thumb;
    });
}

// Runs on the UI thread as a queued call. If no entry holds the ticket, the item was removed or
// given another picture meanwhile, and the result is dropped.
void CLQThumbnailCtrl::InstallRender(quint64 ticket, const QImage& thumb)
{
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& entry = *m_entries[i];
        if (entry.ticket != ticket)
            continue;
        // Cleared before the null test, so a failed render no longer counts as pending.
        entry.ticket = 0;
        if (thumb.isNull())
            return;
        SelectedBitmap selected(entry.record->bmpThumb);
        // SetEntry reuses the item's bitmap, so after SetThumbSize a render can have another size
        // than the bitmap it is meant for; such a picture is not copied.
        if (!selected.View().isNull() && selected.View().size() == thumb.size()) {
            QPainter p(&selected.View());
            p.drawImage(0, 0, thumb);
        }
        if (GetSafeHwnd())
            InvalidateRect(GetItemRect(static_cast<int>(i), LVIR_BOUNDS), FALSE);
        return;
    }
}

LQTHUMBITEM* CLQThumbnailCtrl::AddEntry(const CString& path, Source source, const CString& name, int bits,
                                        int typeIndex, int frames, CSize size, LQThumbnailType kind,
                                        int emptyInfoForZeroBits)
{
    auto entry = std::make_unique<Entry>();
    static quint64 serials = 0;
    entry->serial = ++serials;
    entry->record = std::make_unique<LQTHUMBITEM>();
    LQTHUMBITEM& r = *entry->record;
    // A bitmap compatible with the screen gets the screen's colour format; one made for a fresh
    // memory DC would be monochrome.
    HDC screen = ::GetDC(nullptr);
    r.bmpThumb.Attach(::CreateCompatibleBitmap(screen, std::max<LONG>(1, m_thumbSize.cx),
                                               std::max<LONG>(1, m_thumbSize.cy)));
    ::ReleaseDC(nullptr, screen);
    const CRect position = GetThumbPosition(CSize(source.width, source.height));
    FillPlaceholder(r, position);
    // Taken before the entry is appended, so the count equals its future index.
    r.nIndex = GetItemCount();
    r.strName = name;
    r.strPath = path;
    // A size of 0 by 0 means that the source's own size is the one to report. Callers pass another
    // when the source is a reduced copy of a larger picture.
    r.nImageWidth = size.cx == 0 && size.cy == 0 ? source.width : size.cx;
    r.nImageHeight = size.cx == 0 && size.cy == 0 ? source.height : size.cy;
    r.nDrawWidth = position.Width();
    r.nDrawHeight = position.Height();
    r.nFrames = frames;
    r.nTypeIndex = typeIndex;
    r.nKind = kind;
    r.bPresent = 1;
    r.nReserved = 0;
    if (!(emptyInfoForZeroBits && bits == 0))
        r.strInfo = GetDefaultTooltip(frames, r.nImageWidth, r.nImageHeight, bits);
    StartRender(*entry, std::move(source));
    // Appending after the job was submitted is in order: the result comes as a queued call on this
    // thread and cannot be handled before this function returns.
    m_entries.push_back(std::move(entry));
    UpdateScrollBar();
    if (GetSafeHwnd())
        InvalidateRect(GetItemRect(r.nIndex, LVIR_BOUNDS), FALSE);
    return &r;
}

// Gives an existing item another picture. Bitmap, name, path and type stay, so pointers to the
// record remain valid; an index out of range returns null.
LQTHUMBITEM* CLQThumbnailCtrl::SetEntry(int index, Source source, int bits, int frames, CSize size)
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    Entry& entry = *m_entries[index];
    LQTHUMBITEM& r = *entry.record;
    if (entry.ticket)
        m_renderer->Cancel(entry.ticket);
    // Cancel cannot recall a job that is already running. With the ticket at 0 its late result
    // matches nothing and cannot overwrite the new picture.
    entry.ticket = 0;
    const CRect position = GetThumbPosition(CSize(source.width, source.height));
    FillPlaceholder(r, position);
    r.nImageWidth = size.cx == 0 && size.cy == 0 ? source.width : size.cx;
    r.nImageHeight = size.cx == 0 && size.cy == 0 ? source.height : size.cy;
    r.nDrawWidth = position.Width();
    r.nDrawHeight = position.Height();
    r.nFrames = frames;
    r.bPresent = 1;
    r.strInfo = GetDefaultTooltip(frames, r.nImageWidth, r.nImageHeight, bits);
    StartRender(entry, std::move(source));
    if (GetSafeHwnd())
        Invalidate(FALSE);
    return &r;
}

LQTHUMBITEM* CLQThumbnailCtrl::AddItemThumb(const CString& path, const BITMAPINFOHEADER* dib,
                                            const CString& name, int bits, int typeIndex, int frames,
                                            CSize size, LQThumbnailType kind)
{
    return AddEntry(path, ThumbnailSource::FromDib(dib, true), name, bits, typeIndex, frames, size, kind, 0);
}

LQTHUMBITEM* CLQThumbnailCtrl::AddItemThumb(const CString& path, const CLQImage& image, const CString& name,
                                            int bits, int typeIndex, int frames, CSize size,
                                            LQThumbnailType kind)
{
    return AddEntry(path, ThumbnailSource::FromImage(image, true), name, bits, typeIndex, frames, size, kind,
                    0);
}

LQTHUMBITEM* CLQThumbnailCtrl::AddItemThumb(const CString& path, std::shared_ptr<const CLQImage> image,
                                            const CString& name, int bits, int typeIndex, int frames,
                                            CSize size, LQThumbnailType kind)
{
    return AddEntry(path, ThumbnailSource::FromImage(std::move(image), true), name, bits, typeIndex, frames,
                    size, kind, 0);
}

LQTHUMBITEM* CLQThumbnailCtrl::AddItemThumb(const CString& path, CBitmap& bitmap, const CString& name,
                                            int bits, int typeIndex, int frames, CSize size,
                                            LQThumbnailType kind)
{
    return AddEntry(path, ThumbnailSource::FromBitmap(bitmap, false), name, bits, typeIndex, frames, size,
                    kind, 0);
}

LQTHUMBITEM* CLQThumbnailCtrl::AddDefaultItemThumb(const CString& path, CBitmap& bitmap, const CString& name,
                                                   int bits, int typeIndex, int frames, CSize size,
                                                   LQThumbnailType kind)
{
    // The final 1 leaves the info text empty when bits is 0, where AddItemThumb would write one.
    return AddEntry(path, ThumbnailSource::FromBitmap(bitmap, false), name, bits, typeIndex, frames, size,
                    kind, 1);
}

LQTHUMBITEM* CLQThumbnailCtrl::AddItemThumbPixels(const CString& path, const QImage& picture,
                                                  const CString& name, int bits, int typeIndex, int frames,
                                                  CSize size, LQThumbnailType kind, int defaultInfo)
{
    return AddEntry(path, ThumbnailSource::FromPixels(picture, false), name, bits, typeIndex, frames, size,
                    kind, defaultInfo);
}

LQTHUMBITEM* CLQThumbnailCtrl::SetItemThumb(int index, const BITMAPINFOHEADER* dib, int bits, int frames,
                                            CSize size)
{
    return SetEntry(index, ThumbnailSource::FromDib(dib, false), bits, frames, size);
}

LQTHUMBITEM* CLQThumbnailCtrl::SetItemThumb(int index, CBitmap& bitmap, int bits, int frames, CSize size)
{
    return SetEntry(index, ThumbnailSource::FromBitmap(bitmap, false), bits, frames, size);
}

LQTHUMBITEM* CLQThumbnailCtrl::SetItemThumbPixels(int index, const QImage& picture, int bits, int frames,
                                                  CSize size)
{
    return SetEntry(index, ThumbnailSource::FromPixels(picture, false), bits, frames, size);
}

// The index must be valid, and the caller must call Arrange afterwards, since nIndex and the
// scroll range are stale on return.
void CLQThumbnailCtrl::FreeEntry(int index, bool deleteCustom, bool notifyRemove)
{
    // An edit of the removed item is cancelled; one further down follows its item, so removing
    // item 3 while item 5 is edited moves the edit to 4.
    if (m_editingIndex == index)
        EndEditLabel(1);
    else if (m_editingIndex > index)
        --m_editingIndex;
    // Taken out of the list before the parent is told: its handlers see a list without the item,
    // while the record they receive lives until this function ends.
    std::unique_ptr<Entry> entry = std::move(m_entries[index]);
    m_entries.erase(m_entries.begin() + index);
    if (entry->ticket)
        m_renderer->Cancel(entry->ticket);
    if (m_anchor >= GetItemCount())
        m_anchor = -1;
    if (CLQThumbnailWnd* wnd = ParentThumbnailWnd()) {
        if (deleteCustom)
            wnd->DeleteCustomItem(entry->record.get());
        if (notifyRemove)
            wnd->OnRemoveItem(entry->record.get());
    }
}

void CLQThumbnailCtrl::RemoveItemThumb(int index)
{
    if (index < 0 || index >= GetItemCount())
        return;
    FreeEntry(index, true, true);
    Arrange(LVA_DEFAULT, 1);
}

void CLQThumbnailCtrl::RemoveItemThumb(const CString& path)
{
    // The first item with this path goes. Unlike removal by index, this does not call
    // DeleteCustomItem.
    const int index = FindItemThumb(path);
    if (index >= 0)
        FreeEntry(index, false, true);
    Arrange(LVA_DEFAULT, 1);
}

void CLQThumbnailCtrl::MarkItemThumb(int index)
{
    if (index >= 0 && index < GetItemCount()) {
        // An item that names a file is removed. Others stay with bPresent at 0, and DrawMarked
        // hatches them over. An index of -1 from a failed path lookup changes no item.
        if (isAbsoluteFilePath(m_entries[index]->record->strPath))
            FreeEntry(index, false, true);
        else
            m_entries[index]->record->bPresent = 0;
    }
    Arrange(LVA_DEFAULT, 1);
}

void CLQThumbnailCtrl::MarkItemThumb(const CString& path) { MarkItemThumb(FindItemThumb(path)); }

void CLQThumbnailCtrl::ReplaceItemThumb(const CString& oldPath, const CString& newPath)
{
    // Replacing a path with itself must not remove the item it names.
    if (oldPath.Compare(newPath.GetString()) != 0)
        RemoveItemThumb(newPath);
    // Looked up after the removal above, which may have shifted the index. That removal also takes
    // away an item already holding the new path, so the rename does not create a second one.
    const int index = FindItemThumb(oldPath);
    if (index >= 0) {
        LQTHUMBITEM& r = *m_entries[index]->record;
        r.strPath = newPath;
        r.bPresent = 1;
        r.strName = CLQPathName::GetName(newPath.GetString());
    }
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CLQThumbnailCtrl::RemoveAllItemThumb()
{
    EndEditLabel(1);
    std::vector<std::unique_ptr<Entry>> entries;
    // The list is emptied before the first message, so a handler that asks the control finds no
    // items. Each record stays alive for its own message and is freed right after it.
    entries.swap(m_entries);
    for (auto& entry : entries) {
        if (entry->ticket)
            m_renderer->Cancel(entry->ticket);
        NotifyParent(LQUXM_THUMBNAIL_REMOVING, reinterpret_cast<WPARAM>(entry->record.get()), 0);
        entry.reset();
    }
    m_anchor = -1;
    m_scrollY = 0;
    Arrange(LVA_DEFAULT, 0);
}

LQTHUMBITEM* CLQThumbnailCtrl::GetItemThumb(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_entries[index]->record.get() : nullptr;
}

LQTHUMBITEM* CLQThumbnailCtrl::GetCurrentItemThumb() const { return GetItemThumb(GetNextSelected(-1)); }

int CLQThumbnailCtrl::FindItemThumb(const CString& path) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i]->record->strPath.Compare(path.GetString()) == 0)
            return static_cast<int>(i);
    return -1;
}

void CLQThumbnailCtrl::SetVisible(int index)
{
    if (index < 0 || index >= GetItemCount() || !m_applied)
        return;
    CRect client;
    GetClientRect(&client);
    const CRect bounds = GetItemRect(index, LVIR_BOUNDS);
    int y = m_scrollY;
    // Scrolls no further than needed: in a client 200 high at position 0, an item from 212 to 314
    // moves the view to 114. The top test comes second, so an item taller than the client shows
    // its upper end.
    if (bounds.bottom > client.bottom)
        y += bounds.bottom - client.bottom;
    if (bounds.top - (y - m_scrollY) < 0)
        y = m_scrollY + bounds.top;
    if (y != m_scrollY) {
        m_scrollY = std::max(0, y);
        UpdateScrollBar();
        Invalidate(FALSE);
    }
}

void CLQThumbnailCtrl::SetVisible(const CString& path) { SetVisible(FindItemThumb(path)); }

void CLQThumbnailCtrl::SortThumbnail(int)
{
    // The edit position is an index and would point at another item after the sort.
    EndEditLabel(1);
    // Items of equal name keep their order. Arrange then renumbers the records to match.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const auto& a, const auto& b) {
        return StringCompare(a->record->strName, b->record->strName) < 0;
    });
    Arrange(LVA_DEFAULT, 1);
}

void CLQThumbnailCtrl::OLEAddFile(LQThumbDropList* dropList, int move)
{
    // Passing the address of a parameter works because SendMessage returns only after the handler
    // has run. A value the handler writes there is not passed back to the caller.
    NotifyParent(LQUXM_THUMBNAIL_DROPFILES, reinterpret_cast<WPARAM>(dropList),
                 reinterpret_cast<LPARAM>(&move));
}

// ---- selection --------------------------------------------------------------------------------------

int CLQThumbnailCtrl::GetSelectedCount() const
{
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return e->selected; }));
}

int CLQThumbnailCtrl::GetNextSelected(int after) const
{
    // Pass -1 to get the first selected item, then each result to get the next, until -1 comes
    // back.
    for (int i = std::max(0, after + 1); i < GetItemCount(); ++i)
        if (m_entries[i]->selected)
            return i;
    return -1;
}

int CLQThumbnailCtrl::IsSelected(int index) const
{
    return index >= 0 && index < GetItemCount() && m_entries[index]->selected;
}

// The other selection functions go through here. Calls that change nothing end at once, so the
// parent hears of each real change once.
void CLQThumbnailCtrl::ChangeSelection(int index, bool selected)
{
    if (index < 0 || index >= GetItemCount() || m_entries[index]->selected == selected)
        return;
    m_entries[index]->selected = selected;
    LQTHUMBITEM* record = m_entries[index]->record.get();
    if (GetSafeHwnd())
        InvalidateRect(GetItemRect(index, LVIR_BOUNDS), FALSE);
    if (CLQThumbnailWnd* wnd = ParentThumbnailWnd()) {
        if (selected)
            wnd->ActivateItem(record);
        else
            wnd->InactivateItem(record);
    } else {
        NotifyParent(selected ? LQUXM_THUMBNAIL_ACTIVATE : LQUXM_THUMBNAIL_INACTIVATE,
                     reinterpret_cast<WPARAM>(record), 0);
    }
}

void CLQThumbnailCtrl::SetSelected(int index, int selected) { ChangeSelection(index, selected != 0); }

void CLQThumbnailCtrl::SelectOnly(int index)
{
    // The others are deselected first, so the parent sees them go inactive before the new one
    // becomes active. An index of -1 clears the selection.
    for (int i = 0; i < GetItemCount(); ++i)
        if (i != index)
            ChangeSelection(i, false);
    ChangeSelection(index, true);
}

// ---- drawing ----------------------------------------------------------------------------------------

void CLQThumbnailCtrl::DrawSelected(QPainter& painter, CPoint origin, CSize image, COLORREF color) const
{
    // Colours what surrounds the picture, not the picture. With it at 4, 18 to 96, 66 in a 100 by
    // 80 thumbnail, the bands are 18 high above, 14 below and 4 wide on each side.
    const CRect p = GetThumbPosition(image);
    const QColor c = toQColor(color);
    const int tw = m_thumbSize.cx;
    const int th = m_thumbSize.cy;
    painter.fillRect(origin.x, origin.y, tw, p.top, c);
    painter.fillRect(origin.x, origin.y, p.left, th, c);
    painter.fillRect(origin.x, origin.y + p.bottom, tw, th - p.bottom, c);
    painter.fillRect(origin.x + p.right, origin.y, tw - p.right, th, c);
}

void CLQThumbnailCtrl::DrawMarked(QPainter& painter, int index) const
{
    const LQTHUMBITEM* record = GetItemThumb(index);
    if (!record || record->bPresent)
        return;
    const CRect bounds = GetItemRect(index, LVIR_BOUNDS);
    // Pen, brush and background mode are put back, since the same painter goes on to draw the
    // badge and further items.
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QBrush(QColor(150, 150, 150), Qt::DiagCrossPattern));
    painter.drawRect(bounds.left, bounds.top, bounds.Width() - 1, bounds.Height() - 1);
    painter.restore();
}

void CLQThumbnailCtrl::DrawImageTitle(QPainter& painter, const CString& text, const CRect& r,
                                      COLORREF textColor, COLORREF backColor) const
{
    const QRect rect(r.left, r.top, r.Width(), r.Height());
    painter.fillRect(rect, toQColor(backColor));
    painter.setPen(toQColor(textColor));
    const QString elided =
        QFontMetrics(painter.font()).elidedText(toQString(text), Qt::ElideRight, rect.width());
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, elided);
}

void CLQThumbnailCtrl::DrawImageInfo(QPainter& painter, const CString& text, const CRect& r,
                                     COLORREF textColor, COLORREF backColor) const
{
    if (!m_displayImageInfo)
        return;
    const QRect rect(r.left, r.top, r.Width(), r.Height());
    const QFontMetrics metrics(painter.font());
    const QString elided = metrics.elidedText(toQString(text), Qt::ElideRight, rect.width());
    // The background colour fills the glyph cells only.
    const QRect cells = metrics.boundingRect(rect, Qt::AlignHCenter | Qt::AlignTop, elided);
    painter.fillRect(cells.intersected(rect), toQColor(backColor));
    painter.setPen(toQColor(textColor));
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop, elided);
}

void CLQThumbnailCtrl::PaintItem(QPainter& painter, int index, const CRect& icon, const CRect& label,
                                 bool forDrag) const
{
    const Entry& entry = *m_entries[index];
    const LQTHUMBITEM& r = *entry.record;
    // A drag picture shows the item unselected and without the hatching.
    const bool selected = entry.selected && !forDrag;
    const bool editing = index == m_editingIndex;
    const CRect title(icon.left + m_iconSide, label.top, icon.left + m_iconSide + m_titleWidth, label.bottom);
    const int labelHeight = label.Height();
    const CRect info(icon.left, icon.bottom - labelHeight - 5, icon.right, icon.bottom);
    const int tw = m_thumbSize.cx;
    const int th = m_thumbSize.cy;
    // Centres the picture in the cell, then steps back to the thumbnail's corner. With a cell 104
    // wide, a thumbnail of 100 and a picture of 92 this is 6 - 4 = 2, the margin left by the 4
    // extra pixels.
    const int x = static_cast<int>((icon.right - r.nDrawWidth - icon.left + 1) * 0.5 + icon.left) +
                  static_cast<int>(-0.5 - (tw - r.nDrawWidth) * 0.5);
    const int y = static_cast<int>((icon.bottom - r.nDrawHeight - icon.top + 1) * 0.5 + icon.top) +
                  static_cast<int>(-0.5 - (th - r.nDrawHeight) * 0.5);
    {
        SelectedBitmap thumb(r.bmpThumb);
        if (!thumb.View().isNull())
            painter.drawImage(x, y, thumb.View(), 0, 0, tw, th);
    }
    CRect frame = icon;
    frame.DeflateRect(1, 1);
    draw3dRect(painter, frame, RGB(255, 255, 255), RGB(50, 50, 50));
    if (selected) {
        DrawSelected(painter, CPoint(x, y), CSize(r.nImageWidth, r.nImageHeight), m_iconSelectedColor);
        if (!editing)
            DrawImageTitle(painter, r.strName, title, m_textSelectedColor, m_iconSelectedColor);
        DrawImageInfo(painter, r.strInfo, info, m_textSelectedColor, m_iconSelectedColor);
    } else if (r.nTypeIndex >= 0 && r.nTypeIndex < static_cast<int>(m_typeColors.size())) {
        DrawImageTitle(painter, r.strName, title, m_textDefaultColor, m_typeColors[r.nTypeIndex]);
        DrawImageInfo(painter, r.strInfo, info, m_textDefaultColor, GetSysColor(COLOR_BTNFACE));
    }
    // While a name is edited the edit control lies over the label, so title and band are left out.
    if (!editing) {
        CRect band = title;
        band.InflateRect(0, 1);
        draw3dRect(painter, band, RGB(100, 100, 100), RGB(255, 255, 255));
    }
    if (!forDrag)
        DrawMarked(painter, index);
    if (m_displayThumbType) {
        const QImage& b = badge(GetTypeIconID(r.nKind));
        if (!b.isNull())
            painter.drawImage(icon.right - 13, icon.top + 2, b, 0, 0, 11, 11);
    }
}

void CLQThumbnailCtrl::OnPaint()
{
    // Made before the size test, because it validates the window; leaving without it would bring
    // the paint message back again and again.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    // The whole client is composed here and copied in one go, so no half-painted state appears.
    QImage buffer(client.Width(), client.Height(), QImage::Format_RGB32);
    buffer.fill(toQColor(m_bkColor));
    if (m_applied) {
        QPainter painter(&buffer);
        painter.setFont(font());
        int first = 0, last = 0;
        GetVisibleRange(first, last);
        for (int i = first; i < last; ++i)
            PaintItem(painter, i, GetItemRect(i, LVIR_ICON), GetItemRect(i, LVIR_LABEL), false);
    }
    QImage target = GdiDCImage(dc);
    if (!target.isNull()) {
        QPainter out(&target);
        out.drawImage(0, 0, buffer);
    }
}

// OnPaint covers every pixel, so erasing first would just cause flicker.
BOOL CLQThumbnailCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CLQThumbnailCtrl::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // A new width can change the number of columns, and with it each item's place and the scroll
    // range.
    Arrange(LVA_DEFAULT, 0);
    UpdateWindow();
}

void CLQThumbnailCtrl::OnDestroy()
{
    // While the window still exists, so that the parent can be told of each item before it is
    // freed.
    RemoveAllItemThumb();
    m_dragImage = QImage();
    CWnd::OnDestroy();
}

int CLQThumbnailCtrl::MakeDragImage()
{
    m_dragImage = QImage();
    // The picture shows the first selected item, however many are dragged.
    const int index = GetNextSelected(-1);
    if (index < 0 || m_spacing.cx <= 0 || m_spacing.cy <= 0)
        return 0;
    m_dragImage = QImage(m_spacing.cx, m_spacing.cy, QImage::Format_ARGB32);
    m_dragImage.fill(toQColor(m_bkColor));
    CRect icon = GetItemRect(index, LVIR_ICON);
    CRect label = GetItemRect(index, LVIR_LABEL);
    // Moves the cell to the origin of the picture, wherever the item stands in the scrolled view.
    const CPoint shift(-icon.left, -icon.top);
    icon.OffsetRect(shift);
    label.OffsetRect(shift);
    {
        QPainter painter(&m_dragImage);
        painter.setFont(font());
        PaintItem(painter, index, icon, label, true);
    }
    // The background colour is the mask: transparent around the item.
    const QRgb key = toQColor(m_bkColor).rgb();
    // Pixels inside the item that happen to have the background colour turn transparent as well.
    for (int y = 0; y < m_dragImage.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_dragImage.scanLine(y));
        for (int x = 0; x < m_dragImage.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    return 1;
}

// ---- label editing ----------------------------------------------------------------------------------

CLQThumbnailCtrlInplaceEdit* CLQThumbnailCtrl::GetEditControl() const
{
    // The edit widget exists from construction on; null here means that no label is being edited.
    return m_editingIndex >= 0 ? m_edit.get() : nullptr;
}

int CLQThumbnailCtrl::EditLabel(int index)
{
    LQTHUMBITEM* record = GetItemThumb(index);
    if (!record)
        return 0;
    // Ends another edit without asking the owner. Cancelling sends the owner no message.
    EndEditLabel(1);
    // Must come before the label rectangle is read, because scrolling moves it.
    SetVisible(index);
    m_editingIndex = index;
    const CRect label = GetItemRect(index, LVIR_LABEL);
    m_edit->setParent(this);
    m_edit->setFont(font());
    m_edit->Begin(label, record->strName, CLQThumbnailCtrlInplaceEdit::TextLimit(record->strPath));
    Invalidate(FALSE);
    return 1;
}

void CLQThumbnailCtrl::EndEditLabel(int cancel)
{
    if (m_editingIndex < 0)
        return;
    const int index = m_editingIndex;
    // Cleared first, so that a second call caused by hiding the edit control returns at once. The
    // text is still read before the control is hidden.
    m_editingIndex = -1;
    const CString name = m_edit->GetText();
    m_edit->SetEnding(true);
    m_edit->hide();
    m_edit->SetEnding(false);
    if (GetSafeHwnd())
        Invalidate(FALSE);
    LQTHUMBITEM* record = GetItemThumb(index);
    if (!record || cancel)
        return;
    const quint64 serial = m_entries[index]->serial;
    bool restart = false;
    if (!IsLegalItemName(name)) {
        NotifyOwner(LQUXM_THUMBNAIL_BADNAME, 0, 0);
        restart = true;
    } else {
        // A result of 0 accepts the name, -1 opens the editor again, and any other value leaves
        // the record as it is.
        const LRESULT result = NotifyOwner(LQUXM_THUMBNAIL_RENAME, reinterpret_cast<WPARAM>(record),
                                           reinterpret_cast<LPARAM>(name.GetString()));
        // The owner may have removed items meanwhile: find the record again.
        record = nullptr;
        for (const auto& entry : m_entries)
            if (entry->serial == serial)
                record = entry->record.get();
        if (result == 0 && record)
            record->strName = name;
        restart = result == -1;
    }
    if (restart) {
        // Waits until the current event is done before editing starts again. The item is looked up
        // by serial, as its index may differ by then; if it has gone nothing happens, and Qt drops
        // the call if the control goes first.
        QTimer::singleShot(0, this, [this, serial] {
            for (int i = 0; i < GetItemCount(); ++i)
                if (m_entries[i]->serial == serial)
                    EditLabel(i);
        });
    }
}

// ---- rendering --------------------------------------------------------------------------------------

void CLQThumbnailCtrl::SetScaler(Scaler scaler) { m_scaler = std::move(scaler); }

void CLQThumbnailCtrl::FlushRenders()
{
    // Call on the UI thread. Waiting here cannot lock up, because the worker posts its results
    // without waiting for them to be handled; the next line then delivers them at once.
    m_renderer->WaitIdle();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

// Counts items that still wait for a picture, including those whose result is finished but not yet
// installed, which the renderer no longer counts.
int CLQThumbnailCtrl::GetPendingRenders() const
{
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return e->ticket != 0; }));
}

// ---- input ------------------------------------------------------------------------------------------

void CLQThumbnailCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    Default();
    SetFocus();
    const int index = HitTest(point);
    // Noted before the selection changes: a click that has just selected an item must not start an
    // edit as well.
    const bool wasOnlySelection = index >= 0 && IsSelected(index) && GetSelectedCount() == 1;
    // Ctrl toggles one item and moves the anchor. Shift selects from the anchor, which stays put:
    // with anchor 2, a click on 5 selects 2 to 5, and then one on 0 selects 0 to 2. A plain press
    // on a selected item changes nothing, so a group can be dragged.
    if (index >= 0 && (flags & MK_CONTROL)) {
        ChangeSelection(index, !IsSelected(index));
        m_anchor = index;
    } else if (index >= 0 && (flags & MK_SHIFT) && m_anchor >= 0) {
        const int from = std::min(m_anchor, index);
        const int to = std::max(m_anchor, index);
        for (int i = 0; i < GetItemCount(); ++i)
            ChangeSelection(i, i >= from && i <= to);
    } else if (index < 0 || !IsSelected(index)) {
        SelectOnly(index);
        m_anchor = index;
    }
    // 1 stands for left, 2 for right and 0 for a press that cannot start a drag; OnMouseMove and
    // StartDrag go by it.
    m_pressButton = index >= 0 ? 1 : 0;
    m_pressPoint = point;
    // A click on the label of the item that alone was selected edits its name (on release).
    m_editOnRelease = wasOnlySelection && GetItemRect(index, LVIR_LABEL).PtInRect(point) &&
                      !(flags & (MK_CONTROL | MK_SHIFT));
    // Sent after the selection is updated, so the owner sees the new state.
    NotifyOwner(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
    if (CLQThumbnailWnd* wnd = ParentThumbnailWnd())
        wnd->OnCtrlClick();
}

void CLQThumbnailCtrl::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_dragging) {
        FinishImageDrag(point, true);
    } else if (m_editOnRelease && m_pressButton == 1) {
        const int index = HitTest(point);
        // The release must also fall on a label; letting go elsewhere leaves the name alone.
        if (index >= 0 && GetItemRect(index, LVIR_LABEL).PtInRect(point))
            EditLabel(index);
    }
    m_pressButton = 0;
    m_editOnRelease = false;
    CWnd::OnLButtonUp(flags, point);
}

void CLQThumbnailCtrl::OnLButtonDblClk(UINT flags, CPoint point)
{
    Default();
    // Keeps the release that ends the double click from opening the label editor.
    m_editOnRelease = false;
    NotifyOwner(WM_LBUTTONDBLCLK, flags, MAKELPARAM(point.x, point.y));
    if (CLQThumbnailWnd* wnd = ParentThumbnailWnd())
        wnd->OnCtrlDblClk();
}

void CLQThumbnailCtrl::OnRButtonDown(UINT flags, CPoint point)
{
    Default();
    SetFocus();
    const int index = HitTest(point);
    // A press on a selected item keeps the whole selection, so it applies to the group. Unlike the
    // left button, a press on empty space also keeps it.
    if (index >= 0 && !IsSelected(index)) {
        SelectOnly(index);
        m_anchor = index;
    }
    m_pressButton = index >= 0 ? 2 : 0;
    m_pressPoint = point;
    NotifyOwner(WM_RBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

void CLQThumbnailCtrl::OnRButtonUp(UINT flags, CPoint point)
{
    m_pressButton = 0;
    CWnd::OnRButtonUp(flags, point);
}

void CLQThumbnailCtrl::OnMouseMove(UINT flags, CPoint point)
{
    if (m_dragging) {
        QPoint global = mapToGlobal(QPoint(point.x, point.y));
        if (m_dragImageWindow)
            m_dragImageWindow->move(global - QPoint(m_spacing.cx / 2, m_spacing.cy / 2));
        if (CLQThumbnailWnd* wnd = ParentThumbnailWnd()) {
            QWidget* under = QApplication::widgetAt(global);
            // The widget under the pointer may be a plain Qt child, so the search climbs to the
            // nearest CWnd; if there is none, null is passed on.
            while (under && !dynamic_cast<CWnd*>(under))
                under = under->parentWidget();
            wnd->IsValidDropTarget(dynamic_cast<CWnd*>(under));
        }
    } else if (m_pressButton) {
        const QPoint moved(point.x - m_pressPoint.x, point.y - m_pressPoint.y);
        // Horizontal and vertical movement are added up: with a start distance of 10, moving 6
        // right and 4 down is enough.
        if (moved.manhattanLength() >= QApplication::startDragDistance()) {
            const bool right = m_pressButton == 2;
            // Cleared before the drag begins, so further movement does not start another one and
            // the release does not open the editor.
            m_pressButton = 0;
            m_editOnRelease = false;
            StartDrag(right);
        }
    }
    CWnd::OnMouseMove(flags, point);
}

void CLQThumbnailCtrl::StartDrag(bool right)
{
    CLQThumbnailWnd* wnd = ParentThumbnailWnd();
    // Dragging needs a CLQThumbnailWnd parent, and the mode with a drag picture exists for the
    // left button alone.
    if (!m_dragStyle || !wnd || (right && m_useDragImage))
        return;
    CStringArray paths;
    UINT format = 0;
    if (!(right ? wnd->BeginRDrag(paths, format) : wnd->BeginDrag(paths, format)))
        return;
    // In this mode the control follows the mouse itself: the label moves with the pointer, and
    // OnMouseMove and OnLButtonUp do the rest. If no picture can be made, the Qt drag below is
    // used.
    if (!right && m_useDragImage && MakeDragImage()) {
        m_dragging = 1;
        auto* label =
            new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setPixmap(QPixmap::fromImage(m_dragImage));
        label->resize(m_dragImage.size());
        label->move(QCursor::pos() - QPoint(m_spacing.cx / 2, m_spacing.cy / 2));
        label->show();
        delete m_dragImageWindow;
        m_dragImageWindow = label;
        SetCapture();
        return;
    }
    // Qt deletes the drag object itself. The exec call returns once the drag has ended; a right
    // drag offers moving as well as copying.
    auto* drag = new QDrag(this);
    drag->setMimeData(CLQThumbnailDropTarget::CreateDragData(paths, format));
    drag->exec(right ? Qt::CopyAction | Qt::MoveAction : Qt::CopyAction);
}

void CLQThumbnailCtrl::FinishImageDrag(CPoint point, bool drop)
{
    // Capture, flag and label are cleared up before the parent is called, so its handler runs with
    // no drag in progress.
    ReleaseCapture();
    m_dragging = 0;
    delete m_dragImageWindow;
    m_dragImageWindow = nullptr;
    CLQThumbnailWnd* wnd = ParentThumbnailWnd();
    if (!drop || !wnd)
        return;
    QWidget* under = QApplication::widgetAt(mapToGlobal(QPoint(point.x, point.y)));
    while (under && !dynamic_cast<CWnd*>(under))
        under = under->parentWidget();
    CWnd* target = dynamic_cast<CWnd*>(under);
    // The target is checked again at the point of release, because the result of the check during
    // movement was not kept.
    if (wnd->IsValidDropTarget(target))
        wnd->DropTarget(target);
}

BOOL CLQThumbnailCtrl::OnMouseWheel(UINT, short delta, CPoint)
{
    // One notch of 120 scrolls half a row: with a spacing of 106, 120 * 106 / 240 gives 53 pixels.
    // The lower bound is kept here, the upper one by UpdateScrollBar.
    m_scrollY = std::max(0, m_scrollY - delta * std::max(1, m_spacing.cy) / 240);
    UpdateScrollBar();
    Invalidate(FALSE);
    return TRUE;
}

void CLQThumbnailCtrl::OnVScroll(UINT code, UINT pos, CWnd*)
{
    CRect client;
    GetClientRect(&client);
    const int line = std::max(1, m_spacing.cy / 4);
    int y = m_scrollY;
    switch (code) {
    case SB_LINEUP:
        y -= line;
        break;
    case SB_LINEDOWN:
        y += line;
        break;
    case SB_PAGEUP:
        y -= client.Height();
        break;
    case SB_PAGEDOWN:
        y += client.Height();
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        y = static_cast<int>(pos);
        break;
    default:
        // Other codes, such as the end of scrolling, leave the view as it is.
        return;
    }
    m_scrollY = std::clamp(y, 0, std::max(0, GetScrollLimit(SB_VERT)));
    UpdateScrollBar();
    Invalidate(FALSE);
}

void CLQThumbnailCtrl::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Delete && m_deleteStyle) {
        // Deleting items never touches the clipboard.
        if (CLQThumbnailWnd* wnd = ParentThumbnailWnd()) {
            // Shift is passed on as 1. The parent does the removal, and the message follows when
            // it is done.
            wnd->RemoveItem((event->modifiers() & Qt::ShiftModifier) ? 1 : 0);
            NotifyParent(LQUXM_THUMBNAIL_DELETED, 0, 0);
        }
        event->accept();
        return;
    }
    // Unlike Delete and F2, Enter goes on to the base class after the parent has been told.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        NotifyParent(LQUXM_THUMBNAIL_ENTER, 0, 0);
    if (key == Qt::Key_F2) {
        // Edits the first selected item; with none the index is -1 and EditLabel does nothing.
        EditLabel(GetNextSelected(-1));
        event->accept();
        return;
    }
    CWnd::keyPressEvent(event);
}

// ---- dropping ---------------------------------------------------------------------------------------

namespace {

DWORD keyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // Reports the right button and Shift alone; the left button and Ctrl are not passed on.
    DWORD state = 0;
    if (buttons & Qt::RightButton)
        state |= MK_RBUTTON;
    if (modifiers & Qt::ShiftModifier)
        state |= MK_SHIFT;
    return state;
}

template <class Event> void answerDrag(Event* event, DWORD effect)
{
    if (effect == DROPEFFECT_NONE) {
        event->ignore();
        return;
    }
    // Any effect other than none or move is answered as a copy. Plain accept keeps the action set
    // here, where accepting the proposed action would replace it.
    event->setDropAction(effect == DROPEFFECT_MOVE ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

} // namespace

void CLQThumbnailCtrl::dragEnterEvent(QDragEnterEvent* event)
{
    answerDrag(event, m_dropTarget->OnDragEnter(event->mimeData(),
                                                keyStateOf(event->buttons(), event->modifiers())));
}

void CLQThumbnailCtrl::dragMoveEvent(QDragMoveEvent* event)
{
    answerDrag(event,
               m_dropTarget->OnDragOver(event->mimeData(), keyStateOf(event->buttons(), event->modifiers())));
}

void CLQThumbnailCtrl::dragLeaveEvent(QDragLeaveEvent*) { m_dropTarget->OnDragLeave(); }

void CLQThumbnailCtrl::dropEvent(QDropEvent* event)
{
    const DWORD effect = event->dropAction() == Qt::MoveAction ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
    // The drop target is given screen coordinates, while Qt reports the position relative to this
    // control.
    const QPoint global = mapToGlobal(event->position().toPoint());
    if (m_dropTarget->OnDrop(event->mimeData(), effect, CPoint(global.x(), global.y())))
        event->acceptProposedAction();
    else
        event->ignore();
}
