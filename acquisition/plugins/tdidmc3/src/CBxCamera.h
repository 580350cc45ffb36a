#pragma once
// A camera behind a frame-grabber interface card, on BxLib. Its interface's thread grabs its frames into
// three buffers passed through a free and a ready queue (at most one ready frame, the newest); its camera
// thread writes the log. Its frames are not handed to the plug-in's client.

#include "CCameraBase.h"
#include "CCameraLog.h"
#include "CCameraThread.h"
#include "CDib.h"
#include "CFrameQueue.h"

#include <lqcardgrabber/BxLib.h>

class CBxCamera;
class CBxInterface;

class CBxCameraThread : public CCameraThread
{
public:
    explicit CBxCameraThread(CBxCamera& camera) : m_camera(camera) {}
    ~CBxCameraThread() override { Stop(); }
    void Body0() override;

private:
    CBxCamera& m_camera;
};

class CBxCamera : public CCameraBase
{
public:
    static constexpr int kBuffers = 3;

    CBxCamera(CCameraLibrary& library, int systemIndex, const BxCamSysRecord& record, CBxInterface* ifc,
              const CCameraIniRecord& startValues, const CString& logFolder);
    ~CBxCamera() override;

    int Open(int deviceIndex, CString& message, int systemIndex) override;
    int GetKind() const override { return LQCAMERA_INTERFACE_CARD; }
    int GrabFrame() override;
    CDib* TakeFreeBuffer() override;
    void GiveBackBuffer(CDib* dib) override;
    // Pushes onto the ready queue; an older ready frame goes back to the free queue.
    void PostReadyBuffer(CDib* dib) override;
    void FrameHeaderReceived(const BYTE* header) override;
    BYTE* TakeFrameHeader() override;
    int IsColor() const override { return m_info.colour != 0 && !m_gray; }
    int SetExposure(int time) override;
    int SetGain(double gain) override;
    int SetOffset(int offset) override;
    int WhiteBalance(int left, int top, int right, int bottom) override;
    void SendColorCorrection() override;
    int RefreshCameraInfo() override;
    CString GetName() const override;

    CFrameQueue& FreeQueue() { return m_free; }
    CFrameQueue& ReadyQueue() { return m_ready; }
    CFrameQueue& HeaderQueue() { return m_headers; }
    HANDLE GetFrameEvent() const { return m_frameEvent; }
    void SignalFrame();
    CCameraLog& GetLog() { return m_log; }
    CBxCameraThread& GetThread() { return m_thread; }
    DWORD GetModel() const { return m_model; }

protected:
    CString DefaultColorFile() const override;
    int SendGammaTables() override;

private:
    friend class CBxCameraThread;

    CBxInterface* m_interface;
    DWORD m_model;
    CString m_systemName;
    CCameraIniRecord m_start;
    CString m_logFolder;
    int m_triggerFlag = 1;
    int m_offset = 0;
    bool m_gray = false;
    BxCameraInfo m_info{};
    BxDmaFormat m_format{};
    CDib m_dibs[kBuffers];
    CFrameQueue m_free;
    CFrameQueue m_ready;
    CFrameQueue m_headers;
    HANDLE m_frameEvent;
    CCameraLog m_log;
    CBxCameraThread m_thread;
};
