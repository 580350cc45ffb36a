#pragma once
// The plug-in's one camera system: the client's handles, the two camera libraries, the cameras (interface-
// card cameras first, then FireWire cameras), the interfaces, the current frame format and a copy of the
// settings last applied, which every export works on.

#include "CCameraLibrary.h"
#include "CLQAcquisition1394Property.h"
#include "TdiFiles.h"

#include <lqacquisitionmanager/LQAcquisitionPlugin.h>

#include <mfc/CCriticalSection.h>

#include <memory>
#include <vector>

class CBxInterface;
class CCameraBase;
class CFxCamera;
class CLQImage;

class CCameraSystem
{
public:
    // A live or still read waits at most this long for the image event, and two frame periods at most.
    static constexpr int kMaxFrameWaitMs = 1000;
    // A still gives up when no frame could be read within this time.
    static constexpr int kStillReadMs = 1000;

    static CCameraSystem& Instance();
    ~CCameraSystem();

    // ACQ_Initial: the handles, then the cameras found and opened; 1, or 0 with a message shown.
    int Initial(HINSTANCE instance, HWND window, CCriticalSection* grabLock);
    // ACQ_Release: the library's notifications off, the cameras released, handles and mode cleared.
    int Release();
    // Everything an opening made: interfaces, cameras, records, libraries. The current camera becomes -1.
    void ReleaseCameras();

    int ApplySettings(CLQAcquisition1394Property& settings, int index);
    // The settings of capture mode 0 (preview) or 1 (snapshot) from the applied copy.
    void ApplyCaptureMode(int mode);
    int AcquireFast(BITMAPINFOHEADER* dib);
    int AcquireStill(CLQImage* image);
    int AllocImage(CLQImage* image);
    int WhiteBalance(int left, int top, int right, int bottom);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetDepth() const { return m_depth; }
    int GetMode() const { return m_mode; }
    int GetCurrentCamera() const { return m_current; }
    int GetCameraCount() const { return static_cast<int>(m_cameras.size()); }
    CCameraBase* GetCamera(int index) const;
    CLQAcquisition1394Property& GetApplied() { return m_applied; }

    LQAcqCallback m_notify = nullptr;
    LQAcqCallback m_extTrigger = nullptr;
    LQAcqUpdatePropertyCallback m_updateProperty = nullptr;

private:
    CCameraSystem() = default;
    int Open();
    void Notify();
    // Runs a camera change inside the grab lock, unless the still flag is set.
    template <class F> void Send(F&& change);
    // The frame format of a binning (with the S-Q) or of a capture centre, then the image code.
    void SetFrameFormat(int binning, int speedQuality);
    void SetFrameFormatByCenter(int center);
    void SelectFormat(CFxCamera& camera, DWORD format, DWORD width, DWORD height);
    void SetImageCode(int gray);
    void SetFormatOfMode(int mode);
    void SendWhiteBalance(float red, float green, float blue);
    CFxCamera* CurrentFx() const;
    // Waits for the camera's image event, bounded by the frame period; then reads the newest frame into the
    // frame buffer. 1 when a frame of the current size was read.
    int ReadFrame(CFxCamera& camera, DWORD extraFlags);
    void ResizeFrameBuffer();

    HINSTANCE m_instance = nullptr;
    HWND m_window = nullptr;
    CCriticalSection* m_grabLock = nullptr;
    int m_mode = 0;
    int m_width = 0, m_height = 0, m_depth = 0;
    int m_still = 0;
    int m_current = -1;
    CLQAcquisition1394Property m_applied;

    CCameraLibrary m_fx;
    CCameraLibrary m_bx;
    std::vector<std::unique_ptr<CCameraBase>> m_cameras;
    std::vector<CCameraIniRecord> m_records;
    std::vector<std::unique_ptr<CBxInterface>> m_interfaces;
    int m_cardCameras = 0;
    int m_fireWireCameras = 0;

    // The frame buffer of live and still reads (24-bit rows), kept between frames.
    CCriticalSection m_frameLock;
    std::vector<BYTE> m_frame;
    double m_framePeriodMs = 1000.0 / 30;
    long long m_lastFrameUs = 0;
};
