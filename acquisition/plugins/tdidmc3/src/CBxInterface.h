#pragma once
// An interface card of BxLib: its memory (scan) mode with the buffers the library fills, its current
// camera (set and read under its lock) and its thread, which hands each frame to the camera it belongs to.

#include "CCameraThread.h"

#include <lqcardgrabber/BxLib.h>

#include <mfc/CCriticalSection.h>
#include <mfc/CObject.h>
#include <win32/GlobalMemory.h>

#include <memory>
#include <vector>

class CBxCamera;
class CCameraBase;
class CCameraLibrary;
class CBxInterface;

class CBxInterfaceThread : public CCameraThread
{
public:
    explicit CBxInterfaceThread(CBxInterface& ifc) : m_interface(ifc) {}
    ~CBxInterfaceThread() override { Stop(); }
    void OnThreadStart() override { m_setupDue = true; }
    void OnThreadEnd() override;
    void Body0() override;

private:
    CBxInterface& m_interface;
    bool m_setupDue = false;
    HANDLE m_imageEvent = nullptr;
};

class CBxInterface : public CObject
{
public:
    static constexpr DWORD kMaxBuffers = 512;
    static constexpr DWORD kMaxBufferBytes = 67108864;
    static constexpr DWORD kLoopBufferBytes = 4190208;

    // `cameras` is the camera system's list; interface-card cameras come first, so a header's camera index
    // is an index into it.
    CBxInterface(CCameraLibrary& library, int number,
                 const std::vector<std::unique_ptr<CCameraBase>>& cameras, int cardCameras);
    ~CBxInterface() override;

    int GetNumber() const { return m_number; }
    void SetCurrentCamera(CBxCamera* camera);
    CBxCamera* GetCurrentCamera();
    // Sets the mode up (n buffers of z bytes), starts the thread; the library's result.
    int SetMemoryMode(DWORD mode, DWORD count, DWORD size);
    int GetFrameBufferCount() const { return m_frameBuffers; }
    DWORD GetMode() const { return m_mode; }
    CBxInterfaceThread& GetThread() { return m_thread; }

    // The memory-mode record: mode code and parameter.
    DWORD m_recordMode = 4;
    DWORD m_recordParameter = 0;

private:
    friend class CBxInterfaceThread;
    void FreeBuffers();
    // One frame of the thread: the header's camera (or the current one) takes it.
    void HandleFrame(CBxCamera* current);

    CCameraLibrary& m_library;
    int m_number;
    const std::vector<std::unique_ptr<CCameraBase>>& m_cameras;
    int m_cardCameras;
    CCriticalSection m_lock;
    CBxCamera* m_current = nullptr;
    std::vector<HGLOBAL> m_buffers;
    std::unique_ptr<BxBufferTable> m_table;
    std::unique_ptr<BxScanBlock113> m_loop;
    int m_frameBuffers = 0;
    DWORD m_mode = 0;
    CBxInterfaceThread m_thread;
};
