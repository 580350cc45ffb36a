#include <lqhardnessmanager/CLQSerialHardnessBase.h>

#include <lqdevicecommon/LQDeviceSerial.h>

#include <lqbase/LQWait.h>

#include <win32/LastError.h>
#include <win32/Thread.h>

#include <string>

namespace {

// One lock for every serial hardness tester of the process: writes and reads of all their ports take turns.
std::mutex& serialLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

CLQSerialHardnessBase::CLQSerialHardnessBase() : m_line(serialLock())
{
    GetConnectInfo().SetSerialLine(LQHCONNECT_SERIAL, CBR_9600, 8, 0, 2, 0);
    GetSerialDevice().SetCallback(this, &CLQSerialHardnessBase::OnCBSerialDevice);
}

CLQSerialHardnessBase::~CLQSerialHardnessBase()
{
    Shutdown();
    GetSerialDevice().SetCallback(nullptr, nullptr);
}

void CLQSerialHardnessBase::Shutdown()
{
    CancelCommands();
    StopThread();
    m_line.Close();
}

int CLQSerialHardnessBase::Initialize()
{
    CLQHardnessBase::Initialize();
    return 1;
}

int CLQSerialHardnessBase::Release()
{
    if (CheckInitialized()) {
        CancelCommands();
        m_line.Close();
    }
    return CLQHardnessBase::Release();
}

int CLQSerialHardnessBase::OpenForCommands()
{
    if (!SerialOpen())
        return 0;
    CancelCommands();
    SetLink(1);
    return 1;
}

int CLQSerialHardnessBase::ReleaseWithLocalMode()
{
    // A command still waiting (for the reply to "#START", say) gives up first.
    CancelCommands();
    if (CheckInitialized() && CheckLink()) {
        // Every poller joined: none sends after local mode.
        StopThread();
        if (CheckLink()) {
            Command(LQHCMD_LOCAL);
            LQWait::SleepHandlingEvents(static_cast<DWORD>(m_nReleasePause > 0 ? m_nReleasePause : 0));
        }
    }
    CancelCommands();
    StopThread();
    return CLQSerialHardnessBase::Release();
}

int CLQSerialHardnessBase::SerialOpen()
{
    return LQDeviceSerial::OpenDevice(*this, m_line, IDS_LQHARDNESS_PORT_ERROR);
}

LONG CLQSerialHardnessBase::SendDataToDevice(const CString& text)
{
    return m_line.Write(text + m_strTerminator);
}

int CLQSerialHardnessBase::SendData(const CString& text, int wait, int retries)
{
    if (retries < 1)
        retries = 1;
    const DWORD pause = static_cast<DWORD>(GetSendDataInterval() > 0 ? GetSendDataInterval() : 0);
    for (int attempt = 1;; ++attempt) {
        if (wait)
            Sleep(pause);
        if (SendDataToDevice(text) == ERROR_SUCCESS)
            return 1;
        if (attempt >= retries)
            return 0;
    }
}

LONG CLQSerialHardnessBase::OnMSGSerialDevice(UINT message, UINT wParam, LONG)
{
    return LQDeviceSerial::Receive(*this, m_line, message, wParam, false);
}

LONG CALLBACK CLQSerialHardnessBase::OnCBSerialDevice(void* context, UINT message, UINT wParam, LONG lParam)
{
    return LQDeviceSerial::Forward<CLQSerialHardnessBase>(context, message, wParam, lParam);
}

LQStatus CLQSerialHardnessBase::SendCommand(const CString& text, int replyWait, Reply reply)
{
    UINT box = 0;
    const LQStatus status = sendLocked(text, replyWait, reply, box);
    // Shown without the command lock: from a poller the box waits for the user interface thread, which
    // may itself be waiting for that lock.
    if (box)
        LQDeviceSerial::ShowMessageBox(box);
    return status;
}

LQStatus CLQSerialHardnessBase::sendLocked(const CString& text, int replyWait, Reply reply, UINT& box)
{
    // A user interface thread waiting for its turn keeps taking what the listener sends to it.
    while (!m_commandLock.try_lock())
        LQWait::SleepHandlingEvents(1);
    std::lock_guard command(m_commandLock, std::adopt_lock);
    bool timedOut = false;
    {
        std::unique_lock lock(m_replyLock);
        const std::uint64_t generation = m_nGeneration;
        while (m_bOutstanding) {
            if (std::chrono::steady_clock::now() >= m_deadline) {
                timedOut = true;
                m_bOutstanding = false;
                break;
            }
            // The listener may be sending to this thread's windows while it reports the reply, and the
            // user interface thread keeps its timers running.
            lock.unlock();
            LQWait::SleepHandlingEvents(1);
            lock.lock();
            if (generation != m_nGeneration)
                return LQHARDNESS_NO_REPLY; // cancelled
        }
        if (timedOut) {
            if (!m_bNoReplyShown)
                box = IDS_LQHARDNESS_NO_REPLY;
            m_bNoReplyShown = true;
        }
    }
    if (timedOut) {
        OnNoReply();
        return LQHARDNESS_NO_REPLY;
    }
    if (text.IsEmpty())
        return LQHARDNESS_NO_REPLY; // nothing to send: not supported
    if (!SendData(text, 0, 1)) {
        if (!m_bPortErrorShown)
            box = IDS_LQHARDNESS_PORT_ERROR;
        m_bPortErrorShown = true;
        return LQHARDNESS_NO_REPLY;
    }
    m_bPortErrorShown = false;
    std::lock_guard lock(m_replyLock);
    m_bOutstanding = true;
    m_expected = reply;
    m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(replyWait > 0 ? replyWait : 0);
    return LQHARDNESS_SENT;
}

LQStatus CLQSerialHardnessBase::RunCommand(int code, const CString& text, int replyWait, Reply reply)
{
    if (code == LQHCMD_RESUME || code == LQHCMD_SUSPEND) {
        while (!m_commandLock.try_lock())
            LQWait::SleepHandlingEvents(1);
        std::lock_guard command(m_commandLock, std::adopt_lock);
        if (code == LQHCMD_RESUME)
            ResumeThread();
        else
            SuspendThread();
        return LQHARDNESS_SENT;
    }
    return SendCommand(text, replyWait, reply);
}

LQStatus CLQSerialHardnessBase::runCommandSet(const CommandText* set, std::size_t count, int code,
                                              WPARAM wParam)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (set[i].code != code)
            continue;
        std::string text = set[i].text;
        if (const std::size_t at = text.find("%d"); at != std::string::npos)
            text.replace(at, 2, std::to_string(static_cast<int>(wParam)));
        int wait = m_nReplyTimeout;
        if (set[i].wait == Wait::Turret)
            wait = m_nTurretTimeout;
        if (set[i].wait == Wait::Start) {
            // The indentation takes the dwell; the reply comes after it.
            const std::int64_t ms =
                std::int64_t(GetTestForceTime() > 0 ? GetTestForceTime() : 0) * 1000 + m_nStartMargin;
            wait = static_cast<int>(ms > 24 * 3600 * 1000 ? 24 * 3600 * 1000 : ms);
        }
        return RunCommand(code, CString(text.c_str()), wait, set[i].reply);
    }
    return RunCommand(code, CString(), m_nReplyTimeout, Reply::Any);
}

void CLQSerialHardnessBase::OnReply(Reply kind)
{
    std::lock_guard lock(m_replyLock);
    if (!m_bOutstanding || (m_expected != Reply::Any && m_expected != kind))
        return;
    m_bOutstanding = false;
    m_bNoReplyShown = false;
}

void CLQSerialHardnessBase::CancelCommands()
{
    std::lock_guard lock(m_replyLock);
    ++m_nGeneration;
    m_bOutstanding = false;
}
