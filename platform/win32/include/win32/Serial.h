#pragma once
// Serial ports over termios and poll, with the Win32 calls, structures and error codes.
//
// Port names: "COMn" (also "\\.\COMn") maps to the device set with win32::setCommPortPath or the
// LQ_COMM_PORTS environment variable ("COM1=/dev/ttyUSB0;COM2=/dev/ttyACM0"), else to /dev/ttyS<n-1>;
// a path under /dev/ is taken as it is. Only terminal devices open. Opening without sharing is exclusive
// within the process and against other programs that lock the device (flock, TIOCEXCL).
//
// Overlapped ports complete transfers and event waits on a monitor thread of the port. CancelIo cancels
// every pending operation of the port, whichever thread started it. Events: EV_RXCHAR (new bytes in the
// input queue), EV_TXEMPTY, the modem-line events and EV_BREAK/EV_ERR where the driver reports line
// counters; EV_RXFLAG is not detected. Line settings that termios cannot express (DSR flow, DTR handshake)
// are kept and read back, but not applied.

#include <win32/win32layer_export.h>

#include <win32/Types.h>

#ifndef GENERIC_READ
#define GENERIC_READ 0x80000000u
#endif
#ifndef GENERIC_WRITE
#define GENERIC_WRITE 0x40000000u
#endif
#ifndef OPEN_EXISTING
#define OPEN_EXISTING 3u
#endif
#ifndef FILE_ATTRIBUTE_NORMAL
#define FILE_ATTRIBUTE_NORMAL 0x80u
#endif
#ifndef FILE_FLAG_OVERLAPPED
#define FILE_FLAG_OVERLAPPED 0x40000000u
#endif
#ifndef MAXDWORD
#define MAXDWORD 0xFFFFFFFFu
#endif

#ifndef LQ_WIN32_OVERLAPPED
#define LQ_WIN32_OVERLAPPED
// Internal holds the result (a Win32 error code, STATUS_PENDING while running), InternalHigh the bytes moved.
struct OVERLAPPED
{
    ULONG_PTR Internal;
    ULONG_PTR InternalHigh;
    DWORD Offset;
    DWORD OffsetHigh;
    HANDLE hEvent;
};
using LPOVERLAPPED = OVERLAPPED*;
constexpr ULONG_PTR STATUS_PENDING = 0x103;
#endif

constexpr DWORD CBR_110 = 110, CBR_300 = 300, CBR_600 = 600, CBR_1200 = 1200, CBR_2400 = 2400,
                CBR_4800 = 4800, CBR_9600 = 9600, CBR_14400 = 14400, CBR_19200 = 19200, CBR_38400 = 38400,
                CBR_56000 = 56000, CBR_57600 = 57600, CBR_115200 = 115200, CBR_128000 = 128000,
                CBR_256000 = 256000;

constexpr BYTE NOPARITY = 0, ODDPARITY = 1, EVENPARITY = 2, MARKPARITY = 3, SPACEPARITY = 4;
constexpr BYTE ONESTOPBIT = 0, ONE5STOPBITS = 1, TWOSTOPBITS = 2;
constexpr DWORD DTR_CONTROL_DISABLE = 0, DTR_CONTROL_ENABLE = 1, DTR_CONTROL_HANDSHAKE = 2;
constexpr DWORD RTS_CONTROL_DISABLE = 0, RTS_CONTROL_ENABLE = 1, RTS_CONTROL_HANDSHAKE = 2,
                RTS_CONTROL_TOGGLE = 3;

constexpr DWORD EV_RXCHAR = 0x0001, EV_RXFLAG = 0x0002, EV_TXEMPTY = 0x0004, EV_CTS = 0x0008, EV_DSR = 0x0010,
                EV_RLSD = 0x0020, EV_BREAK = 0x0040, EV_ERR = 0x0080, EV_RING = 0x0100;
constexpr DWORD CE_RXOVER = 0x0001, CE_OVERRUN = 0x0002, CE_RXPARITY = 0x0004, CE_FRAME = 0x0008,
                CE_BREAK = 0x0010;
constexpr DWORD MS_CTS_ON = 0x0010, MS_DSR_ON = 0x0020, MS_RING_ON = 0x0040, MS_RLSD_ON = 0x0080;
constexpr DWORD PURGE_TXABORT = 0x0001, PURGE_RXABORT = 0x0002, PURGE_TXCLEAR = 0x0004,
                PURGE_RXCLEAR = 0x0008;

struct DCB
{
    DWORD DCBlength;
    DWORD BaudRate;
    DWORD fBinary : 1;
    DWORD fParity : 1;
    DWORD fOutxCtsFlow : 1;
    DWORD fOutxDsrFlow : 1;
    DWORD fDtrControl : 2;
    DWORD fDsrSensitivity : 1;
    DWORD fTXContinueOnXoff : 1;
    DWORD fOutX : 1;
    DWORD fInX : 1;
    DWORD fErrorChar : 1;
    DWORD fNull : 1;
    DWORD fRtsControl : 2;
    DWORD fAbortOnError : 1;
    DWORD fDummy2 : 17;
    WORD wReserved;
    WORD XonLim;
    WORD XoffLim;
    BYTE ByteSize;
    BYTE Parity;
    BYTE StopBits;
    char XonChar;
    char XoffChar;
    char ErrorChar;
    char EofChar;
    char EvtChar;
    WORD wReserved1;
};
static_assert(sizeof(DCB) == 28);
using LPDCB = DCB*;

struct COMMTIMEOUTS
{
    DWORD ReadIntervalTimeout;
    DWORD ReadTotalTimeoutMultiplier;
    DWORD ReadTotalTimeoutConstant;
    DWORD WriteTotalTimeoutMultiplier;
    DWORD WriteTotalTimeoutConstant;
};
using LPCOMMTIMEOUTS = COMMTIMEOUTS*;

struct COMSTAT
{
    DWORD fCtsHold : 1;
    DWORD fDsrHold : 1;
    DWORD fRlsdHold : 1;
    DWORD fXoffHold : 1;
    DWORD fXoffSent : 1;
    DWORD fEof : 1;
    DWORD fTxim : 1;
    DWORD fReserved : 25;
    DWORD cbInQue;
    DWORD cbOutQue;
};
using LPCOMSTAT = COMSTAT*;

struct COMMCONFIG
{
    DWORD dwSize;
    WORD wVersion;
    WORD wReserved;
    DCB dcb;
    DWORD dwProviderSubType;
    DWORD dwProviderOffset;
    DWORD dwProviderSize;
    WCHAR wcProviderData[1];
};
static_assert(sizeof(COMMCONFIG) == 52);
using LPCOMMCONFIG = COMMCONFIG*;

// INVALID_HANDLE_VALUE on failure: ERROR_FILE_NOT_FOUND (no such port), ERROR_ACCESS_DENIED (in use).
WIN32LAYER_EXPORT HANDLE CreateCommFileA(LPCSTR portName, DWORD access, DWORD shareMode, DWORD disposition,
                                         DWORD flags);
WIN32LAYER_EXPORT BOOL ReadCommFile(HANDLE port, LPVOID buffer, DWORD size, LPDWORD read, LPOVERLAPPED ov);
WIN32LAYER_EXPORT BOOL WriteCommFile(HANDLE port, LPCVOID buffer, DWORD size, LPDWORD written,
                                     LPOVERLAPPED ov);
WIN32LAYER_EXPORT BOOL GetOverlappedResult(HANDLE port, LPOVERLAPPED ov, LPDWORD transferred, BOOL wait);
WIN32LAYER_EXPORT BOOL CancelIo(HANDLE port);

WIN32LAYER_EXPORT BOOL SetupComm(HANDLE port, DWORD inQueue, DWORD outQueue);
WIN32LAYER_EXPORT BOOL GetCommState(HANDLE port, LPDCB dcb);
WIN32LAYER_EXPORT BOOL SetCommState(HANDLE port, const DCB* dcb);
WIN32LAYER_EXPORT BOOL GetCommTimeouts(HANDLE port, LPCOMMTIMEOUTS timeouts);
WIN32LAYER_EXPORT BOOL SetCommTimeouts(HANDLE port, const COMMTIMEOUTS* timeouts);
// Setting the mask completes a pending WaitCommEvent with no event bits.
WIN32LAYER_EXPORT BOOL SetCommMask(HANDLE port, DWORD mask);
WIN32LAYER_EXPORT BOOL GetCommMask(HANDLE port, LPDWORD mask);
WIN32LAYER_EXPORT BOOL WaitCommEvent(HANDLE port, LPDWORD events, LPOVERLAPPED ov);
WIN32LAYER_EXPORT BOOL PurgeComm(HANDLE port, DWORD flags);
WIN32LAYER_EXPORT BOOL SetCommBreak(HANDLE port);
WIN32LAYER_EXPORT BOOL ClearCommBreak(HANDLE port);
WIN32LAYER_EXPORT BOOL ClearCommError(HANDLE port, LPDWORD errors, LPCOMSTAT stat);
WIN32LAYER_EXPORT BOOL GetCommModemStatus(HANDLE port, LPDWORD status);
// The default is 9600 bits/s, 8 data bits, no parity, one stop bit, no flow control.
WIN32LAYER_EXPORT BOOL GetDefaultCommConfigA(LPCSTR portName, LPCOMMCONFIG config, LPDWORD size);
WIN32LAYER_EXPORT BOOL SetCommConfig(HANDLE port, const COMMCONFIG* config, DWORD size);

namespace win32 {
// Maps "COMn" to a device path for this process (a null or empty path removes the mapping).
WIN32LAYER_EXPORT void setCommPortPath(LPCSTR portName, LPCSTR devicePath);
} // namespace win32
