/*
 * Gives a stage device a serial line: the constructor sets line defaults and registers the
 * callback, SerialOpen opens the port, SendData writes commands, and incoming messages go to
 * OnMSGSerialDevice's receive path.
 */
#include <lqstagemanager/CLQSerialStageBase.h>

#include <lqdevicecommon/LQDeviceSerial.h>

#include <win32/LastError.h>
#include <win32/Thread.h>

#include <mutex>

namespace {

// One lock for every serial stage of the process: writes and reads of all their ports take turns.
std::mutex& serialLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

CLQSerialStageBase::CLQSerialStageBase() : m_line(serialLock())
{
    CLQStageConnect& connect = GetConnectInfo();
    connect.SetSerialLine(LQSCONNECT_SERIAL, CBR_38400, 8, 0, 0, 0);
    connect.m_nBinaryPackets = 0;
    GetSerialDevice().SetCallback(this, &CLQSerialStageBase::OnCBSerialDevice);
}

// Pollers are stopped first, so none can use the line once it is closed; the callback that points
// at this object is removed last.
CLQSerialStageBase::~CLQSerialStageBase()
{
    StopThread();
    m_line.Close();
    GetSerialDevice().SetCallback(nullptr, nullptr);
}

int CLQSerialStageBase::Initialize()
{
    CLQStageBase::Initialize();
    return 1;
}

int CLQSerialStageBase::Release()
{
    if (CheckInitialized())
        m_line.Close();
    return CLQStageBase::Release();
}

int CLQSerialStageBase::SerialOpen()
{
    return LQDeviceSerial::OpenDevice(*this, m_line, IDS_LQSTAGE_PORT_ERROR);
}

LONG CLQSerialStageBase::SendDataToDevice(const CString& text)
{
    // The terminator is added here, so callers pass the bare command text.
    return m_line.Write(text + m_strTerminator);
}

int CLQSerialStageBase::SendData(const CString& text, int wait, int retries)
{
    if (retries < 1)
        retries = 1;
    // With retries 3 and two failed writes, the third attempt still gives 1; a third failure gives
    // 0 at once, without another pause.
    for (int attempt = 1;; ++attempt) {
        if (SendDataToDevice(text) == ERROR_SUCCESS)
            break;
        if (attempt >= retries)
            return 0;
        // A negative interval counts as 0, because converted to the unsigned DWORD, -1 would
        // become 4294967295.
        if (wait)
            Sleep(static_cast<DWORD>(GetSendDataInterval() > 0 ? GetSendDataInterval() : 0));
    }
    if (wait)
        Sleep(static_cast<DWORD>(GetSendDataInterval() > 0 ? GetSendDataInterval() : 0));
    return 1;
}

LONG CLQSerialStageBase::OnMSGSerialDevice(UINT message, UINT wParam, LONG)
{
    return LQDeviceSerial::Receive(*this, m_line, message, wParam, GetConnectInfo().m_nBinaryPackets != 0);
}

LONG CALLBACK CLQSerialStageBase::OnCBSerialDevice(void* context, UINT message, UINT wParam, LONG lParam)
{
    return LQDeviceSerial::Forward<CLQSerialStageBase>(context, message, wParam, lParam);
}
