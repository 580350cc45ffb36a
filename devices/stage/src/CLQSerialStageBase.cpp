#include <lqstagemanager/CLQSerialStageBase.h>

#include <lqbase/CLQMSGReceiver.h>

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
    connect.m_nConnectType = LQSCONNECT_SERIAL;
    connect.SetCOMPort("COM1");
    connect.m_dwBPS = CBR_38400;
    connect.m_dwDataBits = 8;
    connect.m_dwParity = 0;
    connect.m_dwStopBits = 0;
    connect.m_dwFlowCtrl = 0;
    connect.m_nBinaryPackets = 0;
    GetSerialDevice().SetCallback(this, &CLQSerialStageBase::OnCBSerialDevice);
}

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
    const CLQStageConnect& c = GetConnectInfo();
    if (m_line.Open(c.m_strCOMPort, c.m_dwBPS, c.m_dwDataBits, c.m_dwParity, c.m_dwStopBits,
                    c.m_dwFlowCtrl) != ERROR_SUCCESS) {
        SetInitialized(0);
        LQF_GetMSGReceiver().SendMessage(LQLIB_MESSAGEBOX, LQMSG_SHOW_MESSAGEBOX, IDS_LQSTAGE_PORT_ERROR, 0);
        return 0;
    }
    SetInitialized(1);
    return 1;
}

LONG CLQSerialStageBase::SendDataToDevice(const CString& text)
{
    return m_line.Write(text + m_strTerminator);
}

int CLQSerialStageBase::SendData(const CString& text, int wait, int retries)
{
    if (retries < 1)
        retries = 1;
    for (int attempt = 1;; ++attempt) {
        if (SendDataToDevice(text) == ERROR_SUCCESS)
            break;
        if (attempt >= retries)
            return 0;
        if (wait)
            Sleep(static_cast<DWORD>(GetSendDataInterval() > 0 ? GetSendDataInterval() : 0));
    }
    if (wait)
        Sleep(static_cast<DWORD>(GetSendDataInterval() > 0 ? GetSendDataInterval() : 0));
    return 1;
}

LONG CLQSerialStageBase::OnMSGSerialDevice(UINT message, UINT wParam, LONG)
{
    if (message != LQMSG_SERIAL_EVENT || !(LOWORD(wParam) & EV_RXCHAR))
        return 0;
    m_line.Receive(GetConnectInfo().m_nBinaryPackets != 0,
                   [this](const CString& line) { ProcessLine(line); });
    return 0;
}

LONG CALLBACK CLQSerialStageBase::OnCBSerialDevice(void* context, UINT message, UINT wParam, LONG lParam)
{
    auto* self = static_cast<CLQSerialStageBase*>(context);
    try {
        return self ? self->OnMSGSerialDevice(message, wParam, lParam) : 0;
    } catch (...) {
        return 0; // a driver's exception never leaves the listener thread
    }
}
