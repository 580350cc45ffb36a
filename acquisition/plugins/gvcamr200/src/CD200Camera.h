#pragma once
// The plug-in's one camera object on the 1394 camera control: the client's handles, the hidden event
// window with the control inside, the 32-bit frame buffer filled from the control's frame event on the UI
// thread, and the settings last applied.

#include "CEventReceiveWnd.h"
#include "CLQAcquisitionR200Property.h"
#include "CProntoCam.h"

#include <lqacquisitionmanager/CLQAcqFrameBuffer.h>
#include <lqacquisitionmanager/LQAcquisitionPlugin.h>

#include <memory>

class CLQImage;

class CD200Camera
{
public:
    static CD200Camera& Instance();
    ~CD200Camera();

    // Every call into the control may raise the dispatch exception; these catch it and answer 0.
    int Open(HINSTANCE instance, HWND window, CCriticalSection* grabLock);
    int Close();
    int ApplySettings(CLQAcquisitionR200Property& settings);
    void ReadCamera(CLQAcquisitionR200Property& settings);
    void OnFrame();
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
    CD200Camera() = default;
    bool HasControl() const { return m_control && m_control->GetSafeHwnd(); }
    int OpenControl();
    int ApplyToControl(CLQAcquisitionR200Property& settings);
    void ReadFrameSize();
    void ReadControl(CLQAcquisitionR200Property& settings);

    HINSTANCE m_instance = nullptr;
    HWND m_window = nullptr;
    CCriticalSection* m_grabLock = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_mode = 0;
    int m_open = 0;
    CLQAcquisitionR200Property m_applied;
    CLQAcqFrameBuffer m_frame;
    std::unique_ptr<CEventReceiveWnd> m_eventWindow;
    std::unique_ptr<CProntoCam> m_control;
};
