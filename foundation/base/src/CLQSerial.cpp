#include "CLQSerial.h"

#include <win32/Handle.h>
#include <win32/LastError.h>

#include <cstring>

CLQSerial::~CLQSerial() { CLQSerial::Close(); }

CLQSerial::EPort CLQSerial::CheckPort(LPCTSTR port)
{
    HANDLE h = CreateCommFileA(port, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING, 0);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return EPortAvailable;
    }
    switch (::GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
        return EPortNotAvailable;
    case ERROR_ACCESS_DENIED:
        return EPortInUse;
    default:
        return EPortUnknownError;
    }
}

LONG CLQSerial::Open(LPCTSTR port, DWORD inQueue, DWORD outQueue, bool overlapped)
{
    m_lLastError = ERROR_SUCCESS;
    if (m_hFile)
        return m_lLastError = ERROR_ALREADY_INITIALIZED;
    HANDLE h = CreateCommFileA(port, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING,
                               overlapped ? FILE_FLAG_OVERLAPPED : 0);
    if (h == INVALID_HANDLE_VALUE)
        return m_lLastError = static_cast<LONG>(::GetLastError());
    m_hFile = h;
    if (overlapped) {
        m_hevtOverlapped = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        if (!m_hevtOverlapped) {
            const LONG error = static_cast<LONG>(::GetLastError());
            CLQSerial::Close();
            return m_lLastError = error;
        }
    }
    if ((inQueue || outQueue) && !SetupComm(m_hFile, inQueue, outQueue)) {
        const LONG error = static_cast<LONG>(::GetLastError());
        CLQSerial::Close();
        return m_lLastError = error;
    }
    SetMask(EV_RXCHAR | EV_BREAK | EV_ERR);
    SetupReadTimeouts(EReadTimeoutNonblocking);
    COMMCONFIG config{};
    DWORD size = sizeof config;
    if (GetDefaultCommConfigA(port, &config, &size))
        SetCommConfig(m_hFile, &config, size);
    return m_lLastError = ERROR_SUCCESS;
}

LONG CLQSerial::Close()
{
    if (m_hevtOverlapped)
        CloseHandle(m_hevtOverlapped);
    if (m_hFile)
        CloseHandle(m_hFile);
    m_hevtOverlapped = nullptr;
    m_hFile = nullptr;
    return m_lLastError = ERROR_SUCCESS;
}

LONG CLQSerial::Setup(EBaudrate baudrate, EDataBits dataBits, EParity parity, EStopBits stopBits)
{
    m_lLastError = ERROR_SUCCESS;
    if (!m_hFile)
        return m_lLastError = ERROR_INVALID_HANDLE;
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(m_hFile, &dcb))
        return m_lLastError = static_cast<LONG>(::GetLastError());
    dcb.BaudRate = static_cast<DWORD>(baudrate);
    dcb.ByteSize = static_cast<BYTE>(dataBits);
    dcb.Parity = static_cast<BYTE>(parity);
    dcb.StopBits = static_cast<BYTE>(stopBits);
    dcb.fParity = parity != EParNone;
    if (!SetCommState(m_hFile, &dcb))
        return m_lLastError = static_cast<LONG>(::GetLastError());
    return m_lLastError;
}

LONG CLQSerial::SetEventChar(BYTE eventChar, bool adjustMask)
{
    m_lLastError = ERROR_SUCCESS;
    if (!m_hFile)
        return m_lLastError = ERROR_INVALID_HANDLE;
    if (adjustMask && SetMask(GetEventMask() | EV_RXFLAG) != ERROR_SUCCESS)
        return m_lLastError;
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(m_hFile, &dcb))
        return m_lLastError = static_cast<LONG>(::GetLastError());
    dcb.EvtChar = static_cast<char>(eventChar);
    if (!SetCommState(m_hFile, &dcb))
        return m_lLastError = static_cast<LONG>(::GetLastError());
    return m_lLastError;
}

LONG CLQSerial::SetMask(DWORD mask)
{
    m_lLastError = ERROR_SUCCESS;
    if (!m_hFile)
        return m_lLastError = ERROR_INVALID_HANDLE;
    if (!SetCommMask(m_hFile, mask))
        return m_lLastError = static_cast<LONG>(::GetLastError());
    m_dwEventMask = mask;
    return m_lLastError;
}

LONG CLQSerial::complete(BOOL started, LPOVERLAPPED given, OVERLAPPED& internal, DWORD* count, DWORD timeout)
{
    LPOVERLAPPED used = given ? given : (m_hevtOverlapped ? &internal : nullptr);
    if (started) {
        if (used && used->hEvent)
            SetEvent(used->hEvent);
        return m_lLastError = ERROR_SUCCESS;
    }
    const DWORD error = ::GetLastError();
    if (error != ERROR_IO_PENDING)
        return m_lLastError = static_cast<LONG>(error);
    if (given)
        return m_lLastError = ERROR_SUCCESS; // the caller completes it
    switch (WaitForSingleObject(internal.hEvent, timeout)) {
    case WAIT_OBJECT_0:
        if (!GetOverlappedResult(m_hFile, &internal, count, FALSE))
            return m_lLastError = static_cast<LONG>(::GetLastError());
        return m_lLastError = ERROR_SUCCESS;
    case WAIT_TIMEOUT: {
        CancelIo(m_hFile);
        // The internal structure lives on the caller's stack: the cancelled operation must be over.
        DWORD ignored = 0;
        GetOverlappedResult(m_hFile, &internal, count ? count : &ignored, TRUE);
        return m_lLastError = ERROR_TIMEOUT;
    }
    default:
        return m_lLastError = static_cast<LONG>(::GetLastError());
    }
}

LONG CLQSerial::WaitEvent(LPOVERLAPPED overlapped, DWORD timeout)
{
    m_lLastError = ERROR_SUCCESS;
    if (!m_hFile)
        return m_lLastError = ERROR_INVALID_HANDLE;
    if (!m_hevtOverlapped && (overlapped || timeout != INFINITE))
        return m_lLastError = ERROR_INVALID_FUNCTION;
    OVERLAPPED internal{};
    internal.hEvent = m_hevtOverlapped;
    LPOVERLAPPED used = overlapped ? overlapped : (m_hevtOverlapped ? &internal : nullptr);
    const BOOL done = WaitCommEvent(m_hFile, &m_eEvent, used);
    return complete(done, overlapped, internal, nullptr, timeout);
}

LONG CLQSerial::SetupHandshaking(EHandshake handshake)
{
    m_lLastError = ERROR_SUCCESS;
    if (!m_hFile)
        return m_lLastError = ERROR_INVALID_HANDLE;
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(m_hFile, &dcb))
        return m_lLastError = static_cast<LONG>(::GetLastError());
    switch (handshake) {
    case EHandshakeOff:
    case EHandshakeSoftware:
        dcb.fOutxCtsFlow = 0;
        dcb.fOutxDsrFlow = 0;
        dcb.fDtrControl = DTR_CONTROL_DISABLE;
        dcb.fRtsControl = RTS_CONTROL_DISABLE;
        dcb.fOutX = dcb.fInX = handshake == EHandshakeSoftware ? 1 : 0;
        break;
    case EHandshakeHardware:
        dcb.fOutxCtsFlow = 1;
        dcb.fOutxDsrFlow = 1;
        dcb.fDtrControl = DTR_CONTROL_HANDSHAKE;
        dcb.fRtsControl = RTS_CONTROL_HANDSHAKE;
        dcb.fOutX = dcb.fInX = 0;
        break;
    default:
        return m_lLastError = E_INVALIDARG;
    }
    if (!SetCommState(m_hFile, &dcb))
        return m_lLastError = static_cast<LONG>(::GetLastError());
    return m_lLastError;
}

LONG CLQSerial::SetupReadTimeouts(EReadTimeout readTimeout)
{
    m_lLastError = ERROR_SUCCESS;
    if (!m_hFile)
        return m_lLastError = ERROR_INVALID_HANDLE;
    COMMTIMEOUTS t{};
    if (!GetCommTimeouts(m_hFile, &t))
        return m_lLastError = static_cast<LONG>(::GetLastError());
    switch (readTimeout) {
    case EReadTimeoutNonblocking:
        t.ReadIntervalTimeout = MAXDWORD;
        break;
    case EReadTimeoutBlocking:
        t.ReadIntervalTimeout = 0;
        break;
    default:
        return m_lLastError = E_INVALIDARG;
    }
    t.ReadTotalTimeoutMultiplier = 0;
    t.ReadTotalTimeoutConstant = 0;
    if (!SetCommTimeouts(m_hFile, &t))
        return m_lLastError = static_cast<LONG>(::GetLastError());
    return m_lLastError;
}

namespace {

bool readState(HANDLE h, LONG& lastError, DCB& dcb)
{
    lastError = ERROR_SUCCESS;
    if (!h) {
        lastError = ERROR_INVALID_HANDLE;
        return false;
    }
    dcb = DCB{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(h, &dcb)) {
        lastError = static_cast<LONG>(::GetLastError());
        return false;
    }
    return true;
}

} // namespace

CLQSerial::EBaudrate CLQSerial::GetBaudrate()
{
    DCB dcb;
    return readState(m_hFile, m_lLastError, dcb) ? static_cast<EBaudrate>(dcb.BaudRate) : EBaudUnknown;
}

CLQSerial::EDataBits CLQSerial::GetDataBits()
{
    DCB dcb;
    return readState(m_hFile, m_lLastError, dcb) ? static_cast<EDataBits>(dcb.ByteSize) : EDataUnknown;
}

CLQSerial::EParity CLQSerial::GetParity()
{
    DCB dcb;
    if (!readState(m_hFile, m_lLastError, dcb))
        return EParUnknown;
    return dcb.fParity ? static_cast<EParity>(dcb.Parity) : EParNone;
}

CLQSerial::EStopBits CLQSerial::GetStopBits()
{
    DCB dcb;
    return readState(m_hFile, m_lLastError, dcb) ? static_cast<EStopBits>(dcb.StopBits) : EStopUnknown;
}

CLQSerial::EHandshake CLQSerial::GetHandshaking()
{
    DCB dcb;
    if (!readState(m_hFile, m_lLastError, dcb))
        return EHandshakeUnknown;
    if (dcb.fDtrControl == DTR_CONTROL_HANDSHAKE && dcb.fRtsControl == RTS_CONTROL_HANDSHAKE)
        return EHandshakeHardware;
    if (dcb.fOutX && dcb.fInX)
        return EHandshakeSoftware;
    return EHandshakeOff;
}

DWORD CLQSerial::GetEventMask()
{
    m_lLastError = m_hFile ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
    return m_hFile ? m_dwEventMask : 0;
}

BYTE CLQSerial::GetEventChar()
{
    DCB dcb;
    return readState(m_hFile, m_lLastError, dcb) ? static_cast<BYTE>(dcb.EvtChar) : 0;
}

LONG CLQSerial::Write(LPCSTR text, DWORD* written, LPOVERLAPPED overlapped, DWORD timeout)
{
    return Write(text, text ? static_cast<DWORD>(std::strlen(text)) : 0, written, overlapped, timeout);
}

LONG CLQSerial::Write(const void* buffer, DWORD size, DWORD* written, LPOVERLAPPED overlapped, DWORD timeout)
{
    DWORD local = 0;
    if (!written)
        written = &local;
    *written = 0;
    m_lLastError = ERROR_SUCCESS;
    if (!m_hFile)
        return m_lLastError = ERROR_INVALID_HANDLE;
    if (!m_hevtOverlapped && (overlapped || timeout != INFINITE))
        return m_lLastError = ERROR_INVALID_FUNCTION;
    OVERLAPPED internal{};
    internal.hEvent = m_hevtOverlapped;
    LPOVERLAPPED used = overlapped ? overlapped : (m_hevtOverlapped ? &internal : nullptr);
    const BOOL done = WriteCommFile(m_hFile, buffer, size, written, used);
    return complete(done, overlapped, internal, written, timeout);
}

LONG CLQSerial::Read(void* buffer, DWORD size, DWORD* read, LPOVERLAPPED overlapped, DWORD timeout)
{
    DWORD local = 0;
    if (!read)
        read = &local;
    *read = 0;
    m_lLastError = ERROR_SUCCESS;
    if (!m_hFile)
        return m_lLastError = ERROR_INVALID_HANDLE;
    if (!m_hevtOverlapped && (overlapped || timeout != INFINITE))
        return m_lLastError = ERROR_INVALID_FUNCTION;
    OVERLAPPED internal{};
    internal.hEvent = m_hevtOverlapped;
    LPOVERLAPPED used = overlapped ? overlapped : (m_hevtOverlapped ? &internal : nullptr);
    const BOOL done = ReadCommFile(m_hFile, buffer, size, read, used);
    return complete(done, overlapped, internal, read, timeout);
}

LONG CLQSerial::Purge()
{
    m_lLastError = ERROR_SUCCESS;
    if (!m_hFile)
        return m_lLastError = ERROR_INVALID_HANDLE;
    if (!PurgeComm(m_hFile, PURGE_RXCLEAR | PURGE_TXCLEAR))
        m_lLastError = static_cast<LONG>(::GetLastError());
    return m_lLastError;
}

LONG CLQSerial::Break()
{
    m_lLastError = ERROR_SUCCESS;
    if (!m_hFile)
        return m_lLastError = ERROR_INVALID_HANDLE;
    if (!SetCommBreak(m_hFile))
        return m_lLastError = static_cast<LONG>(::GetLastError());
    Sleep(100);
    if (!ClearCommBreak(m_hFile))
        m_lLastError = static_cast<LONG>(::GetLastError());
    return m_lLastError;
}

CLQSerial::EEvent CLQSerial::GetEventType()
{
    const auto events = static_cast<EEvent>(m_eEvent & m_dwEventMask);
    m_eEvent = 0;
    return events;
}

CLQSerial::EError CLQSerial::GetError()
{
    m_lLastError = ERROR_SUCCESS;
    if (!m_hFile) {
        m_lLastError = ERROR_INVALID_HANDLE;
        return EErrorNone;
    }
    DWORD errors = 0;
    if (!ClearCommError(m_hFile, &errors, nullptr)) {
        m_lLastError = static_cast<LONG>(::GetLastError());
        return EErrorNone;
    }
    return static_cast<EError>(errors);
}

bool CLQSerial::modemBit(DWORD bit)
{
    m_lLastError = ERROR_SUCCESS;
    if (!m_hFile) {
        m_lLastError = ERROR_INVALID_HANDLE;
        return false;
    }
    DWORD status = 0;
    if (!GetCommModemStatus(m_hFile, &status)) {
        m_lLastError = static_cast<LONG>(::GetLastError());
        return false;
    }
    return (status & bit) != 0;
}

bool CLQSerial::GetCTS() { return modemBit(MS_CTS_ON); }
bool CLQSerial::GetDSR() { return modemBit(MS_DSR_ON); }
bool CLQSerial::GetRing() { return modemBit(MS_RING_ON); }
bool CLQSerial::GetRLSD() { return modemBit(MS_RLSD_ON); }
