/*
 * Plays an animation clip, from a resource or a file, in a child window. Both Open methods end in
 * OpenData, which keeps the bytes, a buffer over them and a QMovie that reads the buffer. The
 * movie's frameChanged signal drives OnFrame, which repaints, counts the passes and jumps back to
 * the start of the range; paintEvent draws the current picture.
 */
#include <mfcwnd/CAnimateCtrl.h>

#include <mfcwnd/AfxModuleState.h>

#include <win32/Resource.h>

#include <QBuffer>
#include <QFile>
#include <QMovie>
#include <QPainter>

IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)

CAnimateCtrl::CAnimateCtrl() = default;

CAnimateCtrl::~CAnimateCtrl()
{
    // The movie's signals reach this window: stop them before the window goes.
    m_movie.reset();
}

BOOL CAnimateCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create("SysAnimate32", nullptr, style | WS_CHILD, rect, parent, id))
        return FALSE;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    return TRUE;
}

BOOL CAnimateCtrl::Open(UINT resourceId, HINSTANCE module)
{
    const LPCSTR name = MAKEINTRESOURCE(resourceId);
    const LPCSTR type = MAKEINTRESOURCE(RT_ANIMATION);
    // The module found here is kept in the parameter because SizeofResource below needs the same
    // one.
    if (!module)
        module = AfxFindResourceHandle(name, type);
    HRSRC resource = FindResourceA(module, name, type);
    const void* bytes = LockResource(resource);
    if (!bytes) {
        Close();
        return FALSE;
    }
    return OpenData(QByteArray(static_cast<const char*>(bytes),
                               static_cast<qsizetype>(SizeofResource(module, resource))));
}

BOOL CAnimateCtrl::Open(LPCSTR fileName)
{
    QFile file(QString::fromUtf8(fileName ? fileName : ""));
    if (!file.open(QIODevice::ReadOnly)) {
        Close();
        return FALSE;
    }
    return OpenData(file.readAll());
}

BOOL CAnimateCtrl::OpenData(QByteArray data)
{
    // Close clears m_data, so it has to run before the new bytes are moved in. The buffer points
    // at the m_data member and the movie at the buffer, so neither may be replaced while the movie
    // exists.
    Close();
    m_data = std::move(data);
    m_buffer = std::make_unique<QBuffer>(&m_data);
    m_buffer->open(QIODevice::ReadOnly);
    m_movie = std::make_unique<QMovie>(m_buffer.get());
    // QMovie reports 0 frames when it cannot tell the count. Such clips are refused, since Play
    // and OnFrame need the number of the last frame.
    if (!m_movie->isValid() || m_movie->frameCount() == 0) {
        Close();
        return FALSE;
    }
    // Repeats are counted here, whatever the clip itself asks for.
    connect(m_movie.get(), &QMovie::frameChanged, this, [this](int frame) { OnFrame(frame); });
    m_movie->jumpToFrame(0);
    update();
    if (GetStyle() & ACS_AUTOPLAY)
        Play(0, 0xFFFF, static_cast<UINT>(-1));
    return TRUE;
}

// The range is cut to the clip, and 0xFFFF as the end means the last frame: with 10 frames,
// Play(2, 0xFFFF, 3) runs frames 2 to 9 three times. A repeat of -1 stays negative and loops
// without end.
BOOL CAnimateCtrl::Play(UINT from, UINT to, UINT repeat)
{
    if (!m_movie)
        return FALSE;
    const int last = m_movie->frameCount() - 1;
    m_from = std::min<int>(static_cast<int>(from), last);
    m_to = to == 0xFFFF ? last : std::min<int>(static_cast<int>(to), last);
    m_repeatsLeft = static_cast<int>(repeat);
    m_movie->stop();
    m_movie->jumpToFrame(m_from);
    m_movie->start();
    return TRUE;
}

void CAnimateCtrl::OnFrame(int frame)
{
    update();
    if (frame < m_to && frame != m_movie->frameCount() - 1)
        return;
    // With 3 repeats the end of the range is reached with 3, 2 and then 1 left, and the last of
    // these pauses on the end frame. A repeat of 0 also gives one pass.
    if (m_repeatsLeft == 0 || m_repeatsLeft == 1) {
        m_movie->setPaused(true);
        m_repeatsLeft = 0;
        return;
    }
    if (m_repeatsLeft > 1)
        --m_repeatsLeft;
    // Back to the first frame of the range once the last one has had its time.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_movie || m_repeatsLeft == 0)
                return;
            if (m_movie->state() != QMovie::Running)
                m_movie->start();
            m_movie->jumpToFrame(m_from);
        },
        Qt::QueuedConnection);
}

BOOL CAnimateCtrl::Seek(UINT frame)
{
    if (!m_movie)
        return FALSE;
    m_movie->setPaused(true);
    return m_movie->jumpToFrame(static_cast<int>(frame));
}

BOOL CAnimateCtrl::Stop()
{
    if (!m_movie)
        return FALSE;
    m_movie->setPaused(true);
    // Makes a jump that is already queued by OnFrame do nothing.
    m_repeatsLeft = 0;
    return TRUE;
}

// Releases in reverse order of use: the movie, then the buffer it reads, then the bytes.
BOOL CAnimateCtrl::Close()
{
    m_movie.reset();
    m_buffer.reset();
    m_data.clear();
    m_repeatsLeft = 0;
    update();
    return TRUE;
}

BOOL CAnimateCtrl::IsPlaying() const { return m_movie && m_movie->state() == QMovie::Running; }

int CAnimateCtrl::GetCurrentFrame() const { return m_movie ? m_movie->currentFrameNumber() : -1; }

int CAnimateCtrl::GetFrameCount() const { return m_movie ? m_movie->frameCount() : 0; }

void CAnimateCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!(GetStyle() & ACS_TRANSPARENT))
        painter.fillRect(rect(), palette().window());
    if (!m_movie)
        return;
    const QPixmap frame = m_movie->currentPixmap();
    QPoint at(0, 0);
    // The frame is drawn at its own size. In a window 100 wide, a frame of 60 starts at 20 and one
    // of 120 at -10, cropped on both sides.
    if (GetStyle() & ACS_CENTER)
        at = QPoint((width() - frame.width()) / 2, (height() - frame.height()) / 2);
    painter.drawPixmap(at, frame);
}
