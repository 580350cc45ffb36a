#pragma once
// The serial line of a device driver: the port opened from stored line settings, bounded writes of
// command lines and reads framed into text lines or packets (CLQLineFramer). The lock given at
// construction is shared by every device of one library: their writes and reads take turns.

#include <lqbase/CLQLineFramer.h>
#include <lqbase/CLQSerialDevice.h>
#include <lqbase/lqbase_export.h>

#include <mfc/CString.h>

#include <atomic>
#include <functional>
#include <mutex>

class LQBASE_EXPORT CLQSerialLine
{
public:
    explicit CLQSerialLine(std::mutex& libraryLock) : m_libraryLock(libraryLock) {}
    CLQSerialLine(const CLQSerialLine&) = delete;
    CLQSerialLine& operator=(const CLQSerialLine&) = delete;

    CLQSerialDevice& GetDevice() { return m_serial; }
    // Opens the port with these settings (in the serial port's encoding), reopening one that is open;
    // 0 (ERROR_SUCCESS) or the error.
    LONG Open(const CString& port, DWORD bps, DWORD dataBits, DWORD parity, DWORD stopBits, DWORD flowCtrl);
    // Closes the port; the listener ends even while a peer keeps sending.
    void Close();
    // Writes the bytes under the library lock within the write time-out; 0 or the error (a short write
    // is ERROR_WRITE_FAULT).
    LONG Write(const CString& bytes);
    // Reads what waits, 100 bytes at a time under the library lock, and hands each framed line or packet
    // to `sink` without the lock held.
    void Receive(bool binary, const std::function<void(const CString&)>& sink);
    // Longest wait of one write (ms); a port that takes longer fails the write.
    void SetWriteTimeout(DWORD ms) { m_dwWriteTimeout = ms; }
    DWORD GetWriteTimeout() const { return m_dwWriteTimeout; }

private:
    std::mutex& m_libraryLock;
    CLQSerialDevice m_serial;
    CLQLineFramer m_framer;
    DWORD m_dwWriteTimeout = 2000;
    // Set while the port closes: a peer that never stops sending cannot hold the listener.
    std::atomic<bool> m_closing{false};
};
