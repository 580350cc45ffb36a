#include <lqstagemanager/CLQSerialStageBase.h>

#include "CLQStageLineFramer.h"

#include <lqbase/CLQMSGReceiver.h>

#include <win32/LastError.h>
#include <win32/Thread.h>

#include <atomic>
#include <mutex>

namespace {

// One lock for every serial stage of the process: writes and reads of all their ports take turns.
std::mutex& serialLock()
{
    static std::mutex lock;
    return lock;
}

constexpr int kReadChunk = 100;

} // namespace

CLQSerialStageBase::CLQSerialStageBase() : m_framer(std::make_unique<CLQStageLineFramer>())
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
    m_serial.SetCallback(this, &CLQSerialStageBase::OnCBSerialDevice);
}

CLQSerialStageBase::~CLQSerialStageBase()
{
    StopThread();
    m_closing = true;
    m_serial.Close();
    m_serial.SetCallback(nullptr, nullptr);
}

int CLQSerialStageBase::Initialize()
{
    CLQStageBase::Initialize();
    return 1;
}

int CLQSerialStageBase::Release()
{
    if (CheckInitialized()) {
        m_closing = true;
        m_serial.Close();
        m_closing = false;
    }
    return CLQStageBase::Release();
}

int CLQSerialStageBase::SerialOpen()
{
    const CLQStageConnect& connect = GetConnectInfo();
    m_serial.m_strPort = connect.m_strCOMPort;
    m_serial.m_eBaudrate = static_cast<CLQSerial::EBaudrate>(connect.m_dwBPS);
    m_serial.m_eDataBits = static_cast<CLQSerial::EDataBits>(connect.m_dwDataBits);
    m_serial.m_eParity = static_cast<CLQSerial::EParity>(connect.m_dwParity);
    m_serial.m_eStopBits = static_cast<CLQSerial::EStopBits>(connect.m_dwStopBits);
    m_serial.m_eHandshake = static_cast<CLQSerial::EHandshake>(connect.m_dwFlowCtrl);
    m_framer->Reset();
    LONG result = m_serial.Open();
    if (result == ERROR_ALREADY_INITIALIZED) {
        m_closing = true;
        m_serial.Close();
        m_closing = false;
        m_framer->Reset();
        result = m_serial.Open();
    }
    if (result == ERROR_SUCCESS) {
        result = m_serial.SetupHandshaking(m_serial.m_eHandshake);
        if (result != ERROR_SUCCESS)
            m_serial.Close();
    }
    if (result != ERROR_SUCCESS) {
        SetInitialized(0);
        LQF_GetMSGReceiver().SendMessage(LQLIB_MESSAGEBOX, LQMSG_SHOW_MESSAGEBOX, IDS_LQSTAGE_PORT_ERROR, 0);
        return 0;
    }
    SetInitialized(1);
    return 1;
}

LONG CLQSerialStageBase::SendDataToDevice(const CString& text)
{
    const CString line = text + m_strTerminator;
    std::lock_guard lock(serialLock());
    DWORD written = 0;
    // Bounded: a port that does not take the bytes fails this write and frees the lock.
    const LONG result = m_serial.Write(line.GetString(), static_cast<DWORD>(line.GetLength()), &written,
                                       nullptr, m_dwWriteTimeout);
    if (result == ERROR_SUCCESS && written != static_cast<DWORD>(line.GetLength()))
        return ERROR_WRITE_FAULT;
    return result;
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
    const bool binary = GetConnectInfo().m_nBinaryPackets != 0;
    unsigned char buffer[kReadChunk];
    DWORD got = 0;
    do {
        got = 0;
        {
            std::lock_guard lock(serialLock());
            if (m_serial.Read(buffer, kReadChunk, &got) != ERROR_SUCCESS)
                got = 0;
        }
        // Handed on without the lock: ProcessLine may send the next command.
        m_framer->Feed(buffer, got, binary, [this](const CString& line) { ProcessLine(line); });
    } while (got == kReadChunk && !m_closing.load());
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
