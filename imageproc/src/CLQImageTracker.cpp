#include <lqip/CLQImageTracker.h>

#include <lqip/CLQIPColorConversion.h>

#include <lqbase/CLQDIBHelper.h>
#include <lqdata/CLQImage.h>
#include <win32/Thread.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

CCriticalSection& frameLock()
{
    static CCriticalSection lock;
    return lock;
}

constexpr DWORD kIdlePauseMs = 5;

int dibHeight(const BITMAPINFOHEADER* dib) { return std::abs(static_cast<int>(dib->biHeight)); }

// The whole row is tested (no early exit), so that the test runs on vector registers.
bool allMarked(const BYTE* row, std::size_t width)
{
    BYTE all = 255;
    for (std::size_t i = 0; i < width; ++i)
        all &= row[i];
    return all == 255;
}

bool hasCompanions(const CLQImage& image)
{
    return image.GetAlphaBuffer() || image.GetImageCodecInfo() || image.GetImageCalibrationInfo() ||
           image.GetAOIRegion();
}

// What `dst = src` makes of a destination of the source's layout, written into the block dst already
// has: a fresh 5 MB block for every refresh costs more than the copy (page faults). False, with nothing
// changed, when the layouts differ or either image carries more than pixels and a palette.
bool copyIntoBlock(CLQImage& dst, const CLQImage& src)
{
    if (&dst == &src || !dst.IsCreated() || !src.IsCreated() || !src.GetData() || !dst.GetData() ||
        dst.GetColorModel() != src.GetColorModel() || dst.GetDataFormat() != src.GetDataFormat() ||
        dst.Width() != src.Width() || dst.Height() != src.Height() || dst.GetStride() != src.GetStride() ||
        hasCompanions(dst) || hasCompanions(src))
        return false;
    std::memcpy(dst.GetData(), src.GetData(), src.GetDataSize());
    dst.SetPalette(src.GetPalette());
    dst.SetContext(src.GetContext());
    return true;
}

class FrameLock
{
public:
    FrameLock() { frameLock().Lock(); }
    ~FrameLock() { frameLock().Unlock(); }
    FrameLock(const FrameLock&) = delete;
    FrameLock& operator=(const FrameLock&) = delete;
};

} // namespace

// Made on first use, not when the library loads: it owns a worker thread.
CLQImageTracker& LQF_GetImageTracker()
{
    // The lock is made first, so it outlives the tracker, whose thread may still take it.
    frameLock();
    static CLQImageTracker tracker;
    return tracker;
}

CCriticalSection& LQF_GetImageTrackerLock() { return frameLock(); }

CLQImageTrackerThread::~CLQImageTrackerThread() { Stop(); }

DWORD CLQImageTrackerThread::DoWork(void* context)
{
    auto* tracker = static_cast<CLQImageTracker*>(context);
    while (!IsStop()) {
        if (tracker && tracker->CheckInitialized()) {
            tracker->UpdateTracker(nullptr, LQITAT_DEFAULT);
            Sleep(tracker->GetUpdateInterval());
        } else {
            // A short pause instead of spinning while the owner has not initialised the tracker.
            Sleep(kIdlePauseMs);
        }
    }
    return 0;
}

CLQImageTracker::CLQImageTracker() = default;

CLQImageTracker::~CLQImageTracker()
{
    m_thread.Stop();
    Clean();
}

int CLQImageTracker::Initialize(LQITrackerSrcMode mode, DWORD intervalMs)
{
    m_srcMode = mode;
    m_interval = intervalMs;
    m_initialized = 1;
    return 1;
}

int CLQImageTracker::Release()
{
    m_initialized = 0;
    return 1;
}

int CLQImageTracker::Suspend()
{
    if (!m_initialized)
        return 0;
    m_thread.Suspend();
    return 1;
}

int CLQImageTracker::Resume()
{
    if (!m_initialized)
        return 0;
    m_thread.Resume();
    return 1;
}

void CLQImageTracker::SetCallback(void* user, Callback callback)
{
    m_user = user;
    m_callback = callback;
}

LRESULT CLQImageTracker::SendMessageA(UINT code, UINT wParam, LPARAM lParam)
{
    return m_callback ? m_callback(m_user, code, wParam, lParam) : 0;
}

LQITrackerAction CLQImageTracker::SetAction(LQITrackerAction action)
{
    const LQITrackerAction previous = m_action;
    m_action = action;
    return previous;
}

int CLQImageTracker::SetImage(BITMAPINFOHEADER* dib) { return SetImage(dib, LQITDR_BY_HEIGHT); }

int CLQImageTracker::SetImage(BITMAPINFOHEADER* dib, LQITrackerDibRows rows)
{
    m_dib = dib;
    m_dibRows = rows;
    UpdateAOI();
    UpdateAction();
    return 1;
}

int CLQImageTracker::SetImage(CLQImage* image)
{
    Clean();
    m_image = image;
    UpdateAOI();
    UpdateAction();
    return 1;
}

int CLQImageTracker::CheckSrc() const
{
    switch (m_srcMode) {
    case LQITSM_DIB:
        return m_dib ? 1 : 0;
    case LQITSM_IMAGE:
        return m_image ? 1 : 0;
    }
    return 0;
}

int CLQImageTracker::UpdateAOI()
{
    if (!CheckSrc())
        return 0;
    int width = 0;
    int height = 0;
    if (m_srcMode == LQITSM_IMAGE) {
        width = m_image->Width();
        height = m_image->Height();
    } else {
        // A top-down frame has a negative height; the mask is sized by the picture it shows.
        width = m_dib->biWidth;
        height = dibHeight(m_dib);
    }
    if (m_mask.IsCreated() && m_mask.Width() == width && m_mask.Height() == height)
        return 1;
    if (!m_mask.Create(width, height, 1))
        return 0;
    m_rect = CRect(0, 0, width, height);
    return 1;
}

int CLQImageTracker::SetAOI(const CRect& rect, LQITrackerAOIType)
{
    if (m_mask.IsCreated()) {
        if (!UpdateAOI())
            return 0;
    } else {
        if (!m_image || !m_mask.Create(m_image->Width(), m_image->Height(), 1))
            return 0;
    }
    m_rect = rect;
    m_rect.left = std::clamp(static_cast<int>(m_rect.left), 0, m_mask.Width());
    m_rect.right = std::clamp(static_cast<int>(m_rect.right), 0, m_mask.Width());
    m_rect.top = std::clamp(static_cast<int>(m_rect.top), 0, m_mask.Height());
    m_rect.bottom = std::clamp(static_cast<int>(m_rect.bottom), 0, m_mask.Height());
    if (m_rect.right > m_rect.left) {
        const auto width = static_cast<std::size_t>(m_rect.Width());
        // Every refresh marks the whole frame again: a row already marked is only read, not written.
        for (int y = m_rect.top; y < m_rect.bottom; ++y) {
            BYTE* row = m_mask.GetLine(y) + m_rect.left;
            if (!allMarked(row, width))
                std::memset(row, 255, width);
        }
    }
    return 1;
}

int CLQImageTracker::CreateImage(int bitCount, int width, int height)
{
    Clean();
    m_image = new CLQImage;
    m_ownsImage = 1;
    int model = 0;
    switch (bitCount) {
    case 8:
        model = LQCM_GRAY8;
        break;
    case 24:
        model = LQCM_RGB8;
        break;
    case 32:
        model = LQCM_RGBA8;
        break;
    default:
        return 0;
    }
    return m_image->Create(model, width, height, 1);
}

void CLQImageTracker::Clean()
{
    if (m_ownsImage) {
        delete m_image;
        m_image = nullptr;
    }
    m_ownsImage = 0;
}

void CLQImageTracker::CleanImage() { Clean(); }

int CLQImageTracker::UpdateImage()
{
    if (m_srcMode == LQITSM_IMAGE)
        return m_image ? 1 : 0;
    if (m_srcMode != LQITSM_DIB || !m_dib)
        return 0;
    // The header must describe a frame that can be addressed at all before any row is touched.
    if (!CLQDIBHelper::PackedDibBytes(m_dib))
        return 0;
    const int bits = m_dib->biBitCount;
    if (bits != 8 && bits != 24 && bits != 32)
        return 0;
    const int width = m_dib->biWidth;
    const int height = dibHeight(m_dib);
    if (!m_image || !m_image->IsCreated() || m_image->GetBitCount() != bits || m_image->Width() != width ||
        m_image->Height() != height) {
        if (!CreateImage(bits, width, height))
            return 0;
    }

    const int left = std::clamp(static_cast<int>(m_rect.left), 0, width);
    const int right = std::clamp(static_cast<int>(m_rect.right), 0, width);
    const int top = std::clamp(static_cast<int>(m_rect.top), 0, height);
    const int bottom = std::clamp(static_cast<int>(m_rect.bottom), 0, height);
    if (right <= left || bottom <= top)
        return 1;
    const int bpp = m_image->GetByteCount();
    const std::ptrdiff_t stride = CLQDIBHelper::DibWidthBytes(m_dib);
    const bool bottomUp = m_dibRows == LQITDR_BY_HEIGHT && m_dib->biHeight > 0;
    const std::size_t bytes = static_cast<std::size_t>(right - left) * bpp;

    FrameLock lock;
    const BYTE* pixels = CLQDIBHelper::DibPtr(m_dib);
    for (int y = top; y < bottom; ++y) {
        // Picture row y is stored row height-1-y of a bottom-up frame and stored row y of a top-down one.
        const int stored = bottomUp ? height - 1 - y : y;
        std::memcpy(m_image->GetAt(left, y),
                    pixels + stored * stride + static_cast<std::ptrdiff_t>(left) * bpp, bytes);
    }
    return 1;
}

int CLQImageTracker::UpdateGrayImage()
{
    if (!m_image || !m_image->IsCreated())
        return 0;
    // The conversion of a gray frame is its copy.
    if (m_image->GetColorModel() == LQCM_GRAY8 && copyIntoBlock(m_gray, *m_image))
        return 1;
    if (!m_gray.IsCreated() || m_gray.Width() != m_image->Width() || m_gray.Height() != m_image->Height())
        m_gray.Create(m_image->Width(), m_image->Height(), 1);
    CLQIPColorConversion conversion;
    if (!conversion.SetImage(&m_gray, m_image, &m_mask, &m_rect))
        return 0;
    return conversion.CONVERTtoGRAY8();
}

int CLQImageTracker::UpdateAction()
{
    if (m_action != LQITA_FOCUS)
        return 1;
    UpdateImage();
    UpdateGrayImage();
    m_focusManager.Prepare(m_gray, &m_mask, &m_rect);
    (void)m_focusManager.GetFocusValue();
    return 1;
}

int CLQImageTracker::UpdateTracker(CRect* rect, LQITrackerAOIType type)
{
    SendMessageA(LQIT_MSG_UPDATE, 0, 0);
    if (rect) {
        SetAOI(*rect, type);
    } else {
        if (!m_mask.IsCreated())
            return 0;
        SetAOI(CRect(0, 0, m_mask.Width(), m_mask.Height()), LQITAT_DEFAULT);
    }
    if (!UpdateImage())
        return 0;
    UpdateGrayImage();
    switch (m_action) {
    case LQITA_EDGE:
        m_edgeManager.SetImage(&m_gray, &m_mask, &m_rect);
        return 1;
    case LQITA_PROFILE:
        m_profileManager.SetImage(&m_gray);
        return 1;
    default:
        return 0;
    }
}
