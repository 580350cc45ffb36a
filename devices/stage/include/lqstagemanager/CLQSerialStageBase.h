#pragma once
// The base of stage drivers that talk to their controller over a serial line: opens the port from the
// connection settings, sends command lines with a terminator and hands what arrives to ProcessLine, cut
// into text lines (ended by CR) or binary packets (ended by 0xFE, given as upper-case hexadecimal).
// ProcessLine runs on the port's listener thread.

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/lqstagemanager_export.h>

#include <lqbase/CLQSerialLine.h>

#include <mfc/CString.h>

class LQSTAGEMANAGER_EXPORT CLQSerialStageBase : public CLQStageBase
{
public:
    CLQSerialStageBase();
    // Stops the pollers and closes the port (ending the listener) before the base goes.
    ~CLQSerialStageBase() override;

    // The base Initialize; the driver opens the port with SerialOpen. 1.
    int Initialize() override;
    // Closes the port when initialised, then the base Release.
    int Release() override;

    // 1 when the port opened (initialised); else 0, not initialised, and the port error message box.
    virtual int SerialOpen();
    // Sends text + terminator, up to `retries` attempts (at least one); with wait, sleeps one send-data
    // interval between attempts and after success. 1 when sent.
    virtual int SendData(const CString& text, int wait = 1, int retries = 1);
    // LQMSG_SERIAL_EVENT with received characters: reads everything waiting and frames it. 0.
    virtual LONG OnMSGSerialDevice(UINT message, UINT wParam, LONG lParam);
    // One received line or packet.
    virtual void ProcessLine(const CString& line) = 0;
    // The driver's own token parser; the base never calls it.
    virtual void ProcessToken(const CString& token) = 0;

    static LONG CALLBACK OnCBSerialDevice(void* context, UINT message, UINT wParam, LONG lParam);

    CLQSerialDevice& GetSerialDevice() { return m_line.GetDevice(); }
    void SetTerminator(const CString& terminator) { m_strTerminator = terminator; }
    CString GetTerminator() const { return m_strTerminator; }
    // Longest wait of one write (ms); a port that takes longer fails the write.
    void SetWriteTimeout(DWORD ms) { m_line.SetWriteTimeout(ms); }
    DWORD GetWriteTimeout() const { return m_line.GetWriteTimeout(); }

protected:
    // One write of text + terminator under the library's serial lock; the write's error code (0 success).
    virtual LONG SendDataToDevice(const CString& text);

private:
    CLQSerialLine m_line;
    CString m_strTerminator = "\r\n";
};
