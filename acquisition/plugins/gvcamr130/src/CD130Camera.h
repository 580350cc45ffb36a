#pragma once
// The plug-in's one camera object on the camera API: the client's handles, the camera handle and its frame
// format, the 32-bit frame buffer the preview callback fills, and the settings last applied.

#include "CLQAcquisitionR130Property.h"

#include <lqacquisitionmanager/CLQAcqFrameBuffer.h>
#include <lqacquisitionmanager/LQAcquisitionPlugin.h>

#include <lqcameraapi/CameraApi.h>

#include <mfc/CEvent.h>

class CLQImage;

class CD130Camera
{
public:
    static CD130Camera& Instance();
    ~CD130Camera();

    int Connect(HINSTANCE instance, HWND window, CCriticalSection* grabLock);
    int Disconnect();
    int ApplySettings(CLQAcquisitionR130Property& settings);
    void ReadCamera(CLQAcquisitionR130Property& settings);
    int AcquireFast(BITMAPINFOHEADER* dib);
    int AcquireStill(CLQImage* image);
    int AllocImage(CLQImage* image);
    int WhiteBalance(int left, int top, int right, int bottom);

    // The frame size after subsampling (a subsampling of 0 counts as 1).
    int GetWidth() const;
    int GetHeight() const;
    int GetDepth() const { return m_callbackPixelFormat == LUCAM_PF_32 ? 32 : 24; }
    int GetMode() const { return 0; }

    LQAcqCallback m_notify = nullptr;
    LQAcqCallback m_extTrigger = nullptr;
    LQAcqUpdatePropertyCallback m_updateProperty = nullptr;

    // Sensor windows of the scan indices 0 to 5 (index 3 is 640 x 480 subsampled from 1280 x 960).
    static constexpr int kScanCount = 6;

private:
    CD130Camera() = default;
    static void OnFrame(void* context, BYTE* data, ULONG length, ULONG unused);
    // False, its message shown, when the stream could not be stopped or the format not set.
    bool Reconfigure(int scanIndex);
    bool ReadVersion(CString* firmware);
    bool SetConverted(ULONG property, double value);
    float Property(ULONG property) const;
    DWORD FrameWaitMs() const;
    void PutSnapshot(bool snapshot);

    HINSTANCE m_instance = nullptr;
    HWND m_window = nullptr;
    CCriticalSection* m_grabLock = nullptr;
    int m_connected = 0;
    bool m_still = false;
    HANDLE m_camera = nullptr;
    LUCAM_FRAME_FORMAT m_format{};
    FLOAT m_frameRate = 0;
    LONG m_callbackId = -1;
    ULONG m_callbackPixelFormat = 0;
    CLQAcquisitionR130Property m_applied;
    CLQAcqFrameBuffer m_frame;
    CEvent m_ready{TRUE, TRUE};
};
