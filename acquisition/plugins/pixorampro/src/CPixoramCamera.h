#pragma once
// The plug-in's one camera object: the client's handles, the grabber with its listener and sink, the
// 32-bit frame buffer the listener fills, and the settings last applied (every change is found against
// them).

#include "CLQAcquisitionPixoramProperty.h"
#include "CPixoramFrameListener.h"
#include "CUIGhostVideoDlg.h"

#include <lqacquisitionmanager/CLQAcqFrameBuffer.h>
#include <lqacquisitionmanager/LQAcquisitionPlugin.h>

#include <lqgrabberlib/DShowLib.h>

#include <memory>

class CLQImage;

class CPixoramCamera
{
public:
    static CPixoramCamera& Instance();
    ~CPixoramCamera();

    int Open(HINSTANCE instance, HWND window, CCriticalSection* grabLock);
    int Close();
    int ApplySettings(CLQAcquisitionPixoramProperty& settings);
    // The camera's current state into a settings object; nothing without a grabber.
    void ReadCamera(CLQAcquisitionPixoramProperty& settings);
    void StoreFrame(DShowLib::MemBuffer& buffer);
    int AcquireFast(BITMAPINFOHEADER* dib);
    int AcquireStill(CLQImage* image);
    int AllocImage(CLQImage* image);
    int WhiteBalance();
    int AutoExposure();

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetMode() const { return m_mode; }
    // Bytes per pixel.
    int GetDepth() const { return 4; }

    LQAcqCallback m_notify = nullptr;
    LQAcqCallback m_extTrigger = nullptr;
    LQAcqUpdatePropertyCallback m_updateProperty = nullptr;

private:
    CPixoramCamera() = default;
    bool StartStream();
    void StopStream();
    DShowLib::tIVCDPropertyItemPtr FindItem(const GUID& id) const;
    bool SetRange(const GUID& item, const GUID& element, long value);
    bool SetAuto(const GUID& item, bool on);

    HINSTANCE m_instance = nullptr;
    HWND m_window = nullptr;
    CCriticalSection* m_grabLock = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_mode = 0;
    int m_open = 0;
    CString m_device;
    CLQAcquisitionPixoramProperty m_applied;
    CLQAcqFrameBuffer m_frame;
    std::unique_ptr<DShowLib::Grabber> m_grabber;
    DShowLib::tFrameHandlerSinkPtr m_sink;
    std::unique_ptr<CPixoramFrameListener> m_listener;
    std::unique_ptr<CUIGhostVideoDlg> m_videoWindow;
    bool m_libraryStarted = false;
};
