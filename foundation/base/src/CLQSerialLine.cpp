#include <lqbase/CLQSerialLine.h>

#include <win32/LastError.h>

namespace {

constexpr DWORD kReadChunk = 100;

} // namespace

LONG CLQSerialLine::Open(const CString& port, DWORD bps, DWORD dataBits, DWORD parity, DWORD stopBits,
                         DWORD flowCtrl)
{
    m_serial.m_strPort = port;
    m_serial.m_eBaudrate = static_cast<CLQSerial::EBaudrate>(bps);
    m_serial.m_eDataBits = static_cast<CLQSerial::EDataBits>(dataBits);
    m_serial.m_eParity = static_cast<CLQSerial::EParity>(parity);
    m_serial.m_eStopBits = static_cast<CLQSerial::EStopBits>(stopBits);
    m_serial.m_eHandshake = static_cast<CLQSerial::EHandshake>(flowCtrl);
    m_framer.Reset();
    LONG result = m_serial.Open();
    if (result == static_cast<LONG>(ERROR_ALREADY_INITIALIZED)) {
        Close();
        m_framer.Reset();
        result = m_serial.Open();
    }
    if (result == ERROR_SUCCESS) {
        result = m_serial.SetupHandshaking(m_serial.m_eHandshake);
        if (result != ERROR_SUCCESS)
            Close();
    }
    return result;
}

void CLQSerialLine::Close()
{
    m_closing = true;
    m_serial.Close();
    m_closing = false;
}

LONG CLQSerialLine::Write(const CString& bytes)
{
    std::lock_guard lock(m_libraryLock);
    DWORD written = 0;
    // Bounded: a port that does not take the bytes fails this write and frees the lock.
    const LONG result = m_serial.Write(bytes.GetString(), static_cast<DWORD>(bytes.GetLength()), &written,
                                       nullptr, m_dwWriteTimeout);
    if (result == ERROR_SUCCESS && written != static_cast<DWORD>(bytes.GetLength()))
        return ERROR_WRITE_FAULT;
    return result;
}

void CLQSerialLine::Receive(bool binary, const std::function<void(const CString&)>& sink)
{
    unsigned char buffer[kReadChunk];
    DWORD got = 0;
    do {
        got = 0;
        {
            std::lock_guard lock(m_libraryLock);
            if (m_serial.Read(buffer, kReadChunk, &got) != ERROR_SUCCESS)
                got = 0;
        }
        // Handed on without the lock: the driver may send the next command.
        m_framer.Feed(buffer, got, binary, sink);
    } while (got == kReadChunk && !m_closing.load());
}
