#include <lqbase/CLQSerial.h>

#include <win32/Handle.h>
#include <win32/LastError.h>

#include <cstring>

namespace {

// Clears the last error; false (with ERROR_INVALID_HANDLE) when the port is not open.
bool isOpen(HANDLE h, LONG& lastError)
{
    lastError = h ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
    return h != nullptr;
}

LONG failWithLastError(LONG& lastError) { return lastError = static_cast<LONG>(::GetLastError()); }

bool readState(HANDLE h, LONG& lastError, DCB& dcb)
{
    if (!isOpen(h, lastError))
        return false;
    dcb = DCB{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(h, &dcb)) {
        failWithLastError(lastError);
        return false;
    }
    return true;
}

// Reads the port's state, lets `change` edit it (an error code other than ERROR_SUCCESS stops) and writes it.
template <class ChangeFn> LONG changeState(HANDLE h, LONG& lastError, ChangeFn change)
{
    DCB dcb;
    if (!readState(h, lastError, dcb))
        return lastError;
    if (const LONG r = change(dcb); r != ERROR_SUCCESS)
        return lastError = r;
    if (!SetCommState(h, &dcb))
        return failWithLastError(lastError);
    return lastError;
}

// Checks a transfer or event wait can start and sets up the OVERLAPPED it runs with.
LONG prepareIo(HANDLE h, HANDLE event, LPOVERLAPPED given, DWORD timeout, OVERLAPPED& internal,
               LPOVERLAPPED& used)
{
    if (!h)
        return ERROR_INVALID_HANDLE;
    if (!event && (given || timeout != INFINITE))
        return ERROR_INVALID_FUNCTION;
    internal = OVERLAPPED{};
    internal.hEvent = event;
    used = given ? given : (event ? &internal : nullptr);
    return ERROR_SUCCESS;
}

} // namespace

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
        return failWithLastError(m_lLastError);
    m_hFile = h;
    auto closeOnError = [this] {
        const LONG error = static_cast<LONG>(::GetLastError());
        CLQSerial::Close();
        return m_lLastError = error;
    };
    if (overlapped) {
        m_hevtOverlapped = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        if (!m_hevtOverlapped)
            return closeOnError();
    }
    if ((inQueue || outQueue) && !SetupComm(m_hFile, inQueue, outQueue))
        return closeOnError();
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
    return changeState(m_hFile, m_lLastError, [&](DCB& dcb) -> LONG {
        dcb.BaudRate = static_cast<DWORD>(baudrate);
        dcb.ByteSize = static_cast<BYTE>(dataBits);
        dcb.Parity = static_cast<BYTE>(parity);
        dcb.StopBits = static_cast<BYTE>(stopBits);
        dcb.fParity = parity != EParNone;
        return ERROR_SUCCESS;
    });
}

LONG CLQSerial::SetEventChar(BYTE eventChar, bool adjustMask)
{
    if (!isOpen(m_hFile, m_lLastError))
        return m_lLastError;
    if (adjustMask && SetMask(GetEventMask() | EV_RXFLAG) != ERROR_SUCCESS)
        return m_lLastError;
    return changeState(m_hFile, m_lLastError, [&](DCB& dcb) -> LONG {
        dcb.EvtChar = static_cast<char>(eventChar);
        return ERROR_SUCCESS;
    });
}

LONG CLQSerial::SetMask(DWORD mask)
{
    if (!isOpen(m_hFile, m_lLastError))
        return m_lLastError;
    if (!SetCommMask(m_hFile, mask))
        return failWithLastError(m_lLastError);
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
            return failWithLastError(m_lLastError);
        return m_lLastError = ERROR_SUCCESS;
    case WAIT_TIMEOUT: {
        CancelIo(m_hFile);
        // The internal structure lives on the caller's stack: the cancelled operation must be over.
        DWORD ignored = 0;
        GetOverlappedResult(m_hFile, &internal, count ? count : &ignored, TRUE);
        return m_lLastError = ERROR_TIMEOUT;
    }
    default:
        return failWithLastError(m_lLastError);
    }
}

LONG CLQSerial::WaitEvent(LPOVERLAPPED overlapped, DWORD timeout)
{
    OVERLAPPED internal;
    LPOVERLAPPED used = nullptr;
    if ((m_lLastError = prepareIo(m_hFile, m_hevtOverlapped, overlapped, timeout, internal, used)) !=
        ERROR_SUCCESS)
        return m_lLastError;
    const BOOL done = WaitCommEvent(m_hFile, &m_eEvent, used);
    return complete(done, overlapped, internal, nullptr, timeout);
}

LONG CLQSerial::SetupHandshaking(EHandshake handshake)
{
    return changeState(m_hFile, m_lLastError, [&](DCB& dcb) -> LONG {
        switch (handshake) {
        case EHandshakeOff:
        case EHandshakeSoftware:
            dcb.fOutxCtsFlow = 0;
            dcb.fOutxDsrFlow = 0;
            dcb.fDtrControl = DTR_CONTROL_DISABLE;
            dcb.fRtsControl = RTS_CONTROL_DISABLE;
            dcb.fOutX = dcb.fInX = handshake == EHandshakeSoftware ? 1 : 0;
            return ERROR_SUCCESS;
        case EHandshakeHardware:
            dcb.fOutxCtsFlow = 1;
            dcb.fOutxDsrFlow = 1;
            dcb.fDtrControl = DTR_CONTROL_HANDSHAKE;
            dcb.fRtsControl = RTS_CONTROL_HANDSHAKE;
            dcb.fOutX = dcb.fInX = 0;
            return ERROR_SUCCESS;
        default:
            return E_INVALIDARG;
        }
    });
}

LONG CLQSerial::SetupReadTimeouts(EReadTimeout readTimeout)
{
    if (!isOpen(m_hFile, m_lLastError))
        return m_lLastError;
    COMMTIMEOUTS t{};
    if (!GetCommTimeouts(m_hFile, &t))
        return failWithLastError(m_lLastError);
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
        return failWithLastError(m_lLastError);
    return m_lLastError;
}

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

DWORD CLQSerial::GetEventMask() { return isOpen(m_hFile, m_lLastError) ? m_dwEventMask : 0; }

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
    OVERLAPPED internal;
    LPOVERLAPPED used = nullptr;
    if ((m_lLastError = prepareIo(m_hFile, m_hevtOverlapped, overlapped, timeout, internal, used)) !=
        ERROR_SUCCESS)
        return m_lLastError;
    const BOOL done = WriteCommFile(m_hFile, buffer, size, written, used);
    return complete(done, overlapped, internal, written, timeout);
}

LONG CLQSerial::Read(void* buffer, DWORD size, DWORD* read, LPOVERLAPPED overlapped, DWORD timeout)
{
    DWORD local = 0;
    if (!read)
        read = &local;
    *read = 0;
    OVERLAPPED internal;
    LPOVERLAPPED used = nullptr;
    if ((m_lLastError = prepareIo(m_hFile, m_hevtOverlapped, overlapped, timeout, internal, used)) !=
        ERROR_SUCCESS)
        return m_lLastError;
    const BOOL done = ReadCommFile(m_hFile, buffer, size, read, used);
    return complete(done, overlapped, internal, read, timeout);
}

LONG CLQSerial::Purge()
{
    if (!isOpen(m_hFile, m_lLastError))
        return m_lLastError;
    if (!PurgeComm(m_hFile, PURGE_RXCLEAR | PURGE_TXCLEAR))
        failWithLastError(m_lLastError);
    return m_lLastError;
}

LONG CLQSerial::Break()
{
    if (!isOpen(m_hFile, m_lLastError))
        return m_lLastError;
    if (!SetCommBreak(m_hFile))
        return failWithLastError(m_lLastError);
    Sleep(100);
    if (!ClearCommBreak(m_hFile))
        failWithLastError(m_lLastError);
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
    if (!isOpen(m_hFile, m_lLastError))
        return EErrorNone;
    DWORD errors = 0;
    if (!ClearCommError(m_hFile, &errors, nullptr)) {
        failWithLastError(m_lLastError);
        return EErrorNone;
    }
    return static_cast<EError>(errors);
}

bool CLQSerial::modemBit(DWORD bit)
{
    if (!isOpen(m_hFile, m_lLastError))
        return false;
    DWORD status = 0;
    if (!GetCommModemStatus(m_hFile, &status)) {
        failWithLastError(m_lLastError);
        return false;
    }
    return (status & bit) != 0;
}

bool CLQSerial::GetCTS() { return modemBit(MS_CTS_ON); }
bool CLQSerial::GetDSR() { return modemBit(MS_DSR_ON); }
bool CLQSerial::GetRing() { return modemBit(MS_RING_ON); }
bool CLQSerial::GetRLSD() { return modemBit(MS_RLSD_ON); }
