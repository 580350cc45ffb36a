#pragma once
// Synchronous or overlapped access to one COM port. Every operation returns a Win32 error code (0 success)
// and keeps it as the last error; getters return -1 on failure. Codes of the class itself: 6 port not open,
// 1 an overlapped structure or finite time-out on a port opened without overlapped I/O, 1460 time-out,
// 1247 opening an open port, E_INVALIDARG an unknown handshaking or time-out kind.

#include <lqbase/lqbase_export.h>

#include <win32/LastError.h>
#include <win32/Serial.h>
#include <win32/Thread.h>
#include <win32/Types.h>

class LQBASE_EXPORT CLQSerial
{
public:
    enum EBaudrate
    {
        EBaudUnknown = -1,
        EBaud110 = CBR_110,
        EBaud300 = CBR_300,
        EBaud600 = CBR_600,
        EBaud1200 = CBR_1200,
        EBaud2400 = CBR_2400,
        EBaud4800 = CBR_4800,
        EBaud9600 = CBR_9600,
        EBaud14400 = CBR_14400,
        EBaud19200 = CBR_19200,
        EBaud38400 = CBR_38400,
        EBaud56000 = CBR_56000,
        EBaud57600 = CBR_57600,
        EBaud115200 = CBR_115200,
        EBaud128000 = CBR_128000,
        EBaud256000 = CBR_256000,
    };
    enum EDataBits
    {
        EDataUnknown = -1,
        EData5 = 5,
        EData6 = 6,
        EData7 = 7,
        EData8 = 8
    };
    enum EParity
    {
        EParUnknown = -1,
        EParNone = 0,
        EParOdd = 1,
        EParEven = 2,
        EParMark = 3,
        EParSpace = 4
    };
    enum EStopBits
    {
        EStopUnknown = -1,
        EStop1 = 0,
        EStop1_5 = 1,
        EStop2 = 2
    };
    enum EHandshake
    {
        EHandshakeUnknown = -1,
        EHandshakeOff = 0,
        EHandshakeHardware = 1,
        EHandshakeSoftware = 2
    };
    enum EReadTimeout
    {
        EReadTimeoutUnknown = -1,
        EReadTimeoutNonblocking = 0,
        EReadTimeoutBlocking = 1
    };
    enum EEvent
    {
        EEventNone = 0,
        EEventRecv = EV_RXCHAR,
        EEventRcvEv = EV_RXFLAG,
        EEventSend = EV_TXEMPTY,
        EEventCTS = EV_CTS,
        EEventDSR = EV_DSR,
        EEventRLSD = EV_RLSD,
        EEventBreak = EV_BREAK,
        EEventError = EV_ERR,
        EEventRing = EV_RING,
    };
    enum EError
    {
        EErrorNone = 0,
        EErrorRxOver = CE_RXOVER,
        EErrorOverrun = CE_OVERRUN,
        EErrorParity = CE_RXPARITY,
        EErrorFrame = CE_FRAME,
        EErrorBreak = CE_BREAK,
    };
    enum EPort
    {
        EPortUnknownError = -1,
        EPortAvailable = 0,
        EPortNotAvailable = 1,
        EPortInUse = 2
    };

    CLQSerial() = default;
    // One object owns its port: copies would close it twice.
    CLQSerial(const CLQSerial&) = delete;
    CLQSerial& operator=(const CLQSerial&) = delete;
    virtual ~CLQSerial();

    // Opens exclusively; event mask EV_RXCHAR | EV_BREAK | EV_ERR, non-blocking reads, default settings.
    virtual LONG Open(LPCTSTR port, DWORD inQueue = 0, DWORD outQueue = 0, bool overlapped = false);
    virtual LONG Close();
    virtual LONG Setup(EBaudrate baudrate = EBaud9600, EDataBits dataBits = EData8, EParity parity = EParNone,
                       EStopBits stopBits = EStop1);
    virtual LONG SetEventChar(BYTE eventChar, bool adjustMask = true);
    virtual LONG SetMask(DWORD mask);
    // Waits for one of the masked events; the bits are then taken with GetEventType.
    virtual LONG WaitEvent(LPOVERLAPPED overlapped = nullptr, DWORD timeout = INFINITE);
    virtual LONG SetupHandshaking(EHandshake handshake);
    virtual LONG SetupReadTimeouts(EReadTimeout readTimeout);
    virtual EBaudrate GetBaudrate();
    virtual EDataBits GetDataBits();
    // EParNone whenever parity checking is off.
    virtual EParity GetParity();
    virtual EStopBits GetStopBits();
    virtual EHandshake GetHandshaking();
    virtual DWORD GetEventMask();
    virtual BYTE GetEventChar();
    // The text's bytes without the terminating zero.
    virtual LONG Write(LPCSTR text, DWORD* written = nullptr, LPOVERLAPPED overlapped = nullptr,
                       DWORD timeout = INFINITE);
    virtual LONG Write(const void* buffer, DWORD size, DWORD* written = nullptr,
                       LPOVERLAPPED overlapped = nullptr, DWORD timeout = INFINITE);
    virtual LONG Read(void* buffer, DWORD size, DWORD* read = nullptr, LPOVERLAPPED overlapped = nullptr,
                      DWORD timeout = INFINITE);

    bool IsOpen() const { return m_hFile != nullptr; }
    HANDLE GetCommHandle() const { return m_hFile; }
    LONG GetLastError() const { return m_lLastError; }
    LONG Purge();
    // Holds the break state for 100 ms.
    LONG Break();
    // The last event bits within the mask; clears them.
    EEvent GetEventType();
    // The port's error bits (cleared by reading); 0 on failure.
    EError GetError();
    bool GetCTS();
    bool GetDSR();
    bool GetRing();
    bool GetRLSD();

    static EPort CheckPort(LPCTSTR port);

protected:
    // Starts a transfer or event wait and completes it as the port's mode asks (see the class comment).
    LONG complete(BOOL started, LPOVERLAPPED given, OVERLAPPED& internal, DWORD* count, DWORD timeout);
    bool modemBit(DWORD bit);

    LONG m_lLastError = ERROR_SUCCESS;
    HANDLE m_hFile = nullptr;
    DWORD m_eEvent = 0;
    DWORD m_dwEventMask = 0;
    HANDLE m_hevtOverlapped = nullptr;
};
