/*
 * Sets up an interface card's scan memory and distributes its frames. SetMemoryMode prepares the
 * buffers and starts the thread, which waits for the library's image event and calls HandleFrame
 * for each wake-up. HandleFrame picks the camera from the frame header and lets that camera fetch
 * the bitmap itself. The lock covers only the current-camera pointer; the cameras belong to the
 * list passed to the constructor.
 */
#include "CBxInterface.h"

#include "BxFrames.h"
#include "CBxCamera.h"
#include "CCameraLibrary.h"

#include <mfc/CSingleLock.h>
#include <win32/Handle.h>
#include <win32/Thread.h>

#include <algorithm>
#include <cstring>

CBxInterface::CBxInterface(CCameraLibrary& library, int number,
                           const std::vector<std::unique_ptr<CCameraBase>>& cameras, int cardCameras)
    : m_library(library), m_number(number), m_cameras(cameras), m_cardCameras(cardCameras), m_thread(*this)
{
}

CBxInterface::~CBxInterface()
{
    // The thread goes first, since it uses the library, the camera list and the current camera,
    // and its end handler still calls the library.
    m_thread.Stop();
    FreeBuffers();
    m_library.Call<BxStopScanModeFn>("BX_StopScanMode", LONG{m_number});
}

// Null is allowed and means no camera: the thread then looks again every 20 ms.
void CBxInterface::SetCurrentCamera(CBxCamera* camera)
{
    CSingleLock lock(&m_lock, TRUE);
    m_current = camera;
}

CBxCamera* CBxInterface::GetCurrentCamera()
{
    CSingleLock lock(&m_lock, TRUE);
    return m_current;
}

// The table holds the addresses of these blocks, so both are dropped together. GlobalUnlock pairs
// with the GlobalLock made at allocation. A second call finds an empty list and does nothing.
void CBxInterface::FreeBuffers()
{
    for (HGLOBAL buffer : m_buffers) {
        GlobalUnlock(buffer);
        GlobalFree(buffer);
    }
    m_buffers.clear();
    m_table.reset();
}

// Three ways to supply memory: for VIRTMEM and VLOOPMEM the buffers are allocated here, for
// SLOOPMEM the library gets a block with count and size, and other modes pass a small block from
// the stack. The two tables are members because they must outlive the call.
int CBxInterface::SetMemoryMode(DWORD mode, DWORD count, DWORD size)
{
    int result = 0;
    DWORD buffers = 0;
    if (mode == BX_MODE_VIRTMEM || mode == BX_MODE_VLOOPMEM) {
        FreeBuffers();
        m_library.Call<BxStopScanModeFn>("BX_StopScanMode", LONG{m_number});
        buffers = std::min(count, kMaxBuffers);
        // VLOOPMEM ignores the requested size. For VIRTMEM a request of 600 buffers of 100000000
        // bytes is cut to 512 of 67108864.
        const DWORD bytes = mode == BX_MODE_VLOOPMEM ? kLoopBufferBytes : std::min(size, kMaxBufferBytes);
        m_table = std::make_unique<BxBufferTable>();
        std::memset(m_table.get(), 0, sizeof(BxBufferTable));
        for (DWORD i = 0; i < buffers; ++i) {
            HGLOBAL block = GlobalAlloc(GHND, bytes);
            auto* address = static_cast<BYTE*>(GlobalLock(block));
            // Running out of memory is not an error here: the loop ends and the library gets the
            // buffers obtained so far. If 4 are wanted and the third fails, the count is 2.
            if (!address) {
                GlobalFree(block);
                break;
            }
            // GHND delivers zeroed memory; the loop mode replaces that with the value 128 in each
            // byte.
            if (mode == BX_MODE_VLOOPMEM)
                std::memset(address, 128, bytes);
            m_buffers.push_back(block);
            m_table->entries[m_table->count++] = {address, bytes, 0};
        }
        // From here on the count is what was really allocated, not what was asked for.
        buffers = m_table->count;
        result = m_library.Call<BxSetScanModeFn>("BX_SetScanMode", LONG{m_number}, mode,
                                                 static_cast<void*>(m_table.get()));
        if (mode == BX_MODE_VLOOPMEM && result == 1)
            for (DWORD i = 0; i < std::min<DWORD>(m_table->count, 256); ++i)
                if (m_table->entries[i].state == BX_LOOP_READY)
                    m_library.Call<BxLoopControlFn>("BX_LoopControl", LONG{m_number},
                                                    static_cast<void*>(m_table.get()), i);
    } else if (mode == BX_MODE_SLOOPMEM) {
        m_loop = std::make_unique<BxScanBlock113>();
        std::memset(m_loop.get(), 0, sizeof(BxScanBlock113));
        m_loop->count = std::min(count, kMaxBuffers);
        m_loop->size = size;
        result = m_library.Call<BxSetScanModeFn>("BX_SetScanMode", LONG{m_number}, mode,
                                                 static_cast<void*>(m_loop.get()));
        if (result > 0)
            for (DWORD i = 0; i < kMaxBuffers; ++i)
                if (m_loop->entries[i].state == BX_LOOP_READY)
                    m_library.Call<BxLoopControlFn>("BX_LoopControlSMem", LONG{m_number},
                                                    static_cast<void*>(m_loop.get()), i);
    } else {
        BxScanBlock4 block{count, size};
        result = m_library.Call<BxSetScanModeFn>("BX_SetScanMode", LONG{m_number}, mode,
                                                 static_cast<void*>(&block));
    }
    // For the two modes with buffers allocated here, a positive result only means success and the
    // count is our own: 4 buffers and result 1 give 4. In the other modes the result itself is the
    // count, so 8 gives 8.
    if (result > 0)
        m_frameBuffers =
            mode == BX_MODE_VIRTMEM || mode == BX_MODE_VLOOPMEM ? static_cast<int>(buffers) : result;
    else
        m_frameBuffers = 0;
    m_mode = mode;
    const int body = mode == BX_MODE_VLOOPMEM ? 1 : mode == BX_MODE_SLOOPMEM ? 2 : 0;
    m_thread.Start(body);
    return result;
}

// Runs on the interface's thread. When the library has no data nothing is grabbed, yet the frame
// event is still set so that a waiting thread wakes.
void CBxInterface::HandleFrame(CBxCamera* current)
{
    m_library.Call<BxGetCurrentImNumberFn>("BX_GetCurrentImNumber", DWORD{0}, LONG{m_number});
    m_library.Call<BxGetDataPtrFn>("BX_GetDataPtr", LONG{m_number});
    const BYTE* data = m_library.Call<BxGetDataPtrFn>("BX_GetDataPtr", LONG{m_number});
    if (!data) {
        if (CDib* dib = current->TakeFreeBuffer())
            current->PostReadyBuffer(dib);
        current->SignalFrame();
        return;
    }
    // Working on a copy means the index that was checked is the one used, even if the library
    // refills its buffer meanwhile.
    BYTE header[BX_HEADER_BYTES];
    std::memcpy(header, data, sizeof(header));
    int index = -1;
    CBxCamera* owner = current;
    // With two card cameras, indices 0 and 1 pick from the list; an index of 2, an invalid header
    // or a camera of another kind leaves the frame with the current camera.
    if (LQF_BxHeaderValid(header, sizeof(header), m_cardCameras, index))
        if (auto* camera = dynamic_cast<CBxCamera*>(m_cameras[static_cast<std::size_t>(index)].get()))
            owner = camera;
    owner->FrameHeaderReceived(header);
    if (owner->GrabFrame())
        owner->SignalFrame();
}

// Setup waits until the current camera is open and then runs once per thread start, as
// OnThreadStart raises m_setupDue. The wait also watches the stop event, so a card that delivers
// no images can still be stopped.
void CBxInterfaceThread::Body0()
{
    while (!StopRequested()) {
        CBxCamera* current = m_interface.GetCurrentCamera();
        if (!current || !current->IsOpen()) {
            SleepUnlessStopped(20);
            continue;
        }
        CCameraLibrary& library = m_interface.m_library;
        const LONG number = m_interface.m_number;
        if (m_setupDue) {
            m_setupDue = false;
            m_imageEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
            library.Call<BxDefineImageNotificationEventFn>("BX_DefineImageNotificationEvent", DWORD{0},
                                                           number, m_imageEvent);
            library.Call<BxGetCurrentImNumberFn>("BX_GetCurrentImNumber", DWORD{0}, number);
        }
        const DWORD woke = WaitForEither(m_imageEvent, GetStopEvent(), INFINITE);
        if (woke == WAIT_FAILED)
            SleepUnlessStopped(20);
        if (woke != WAIT_OBJECT_0)
            continue;
        m_interface.HandleFrame(current);
    }
}

void CBxInterfaceThread::OnThreadEnd()
{
    // A thread that ended before its setup has no event and nothing to undo.
    if (!m_imageEvent)
        return;
    // The library must forget the event before the handle is closed, or it could signal a closed
    // handle.
    m_interface.m_library.Call<BxDefineImageNotificationEventFn>("BX_DefineImageNotificationEvent", DWORD{0},
                                                                 LONG{m_interface.m_number}, HANDLE{nullptr});
    CloseHandle(m_imageEvent);
    m_imageEvent = nullptr;
}
