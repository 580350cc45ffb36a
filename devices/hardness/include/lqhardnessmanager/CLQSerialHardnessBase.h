#pragma once
// The base of hardness testers on a serial line: opens the port from the connection settings, sends
// command lines with a terminator and hands each received text line (ended by CR) to ProcessLine on
// the port's listener thread.
//
// Commands take turns and each waits for the previous command's reply: a command sent with Command
// returns LQHARDNESS_SENT at once, and its reply is awaited by the next command, up to the sent command's
// own deadline (its reply wait from when it was sent). When that deadline passes without a reply the next
// command reports it (message box 17026, OnNoReply) and returns LQHARDNESS_NO_REPLY; a reply releases the
// outstanding command only when it is of the kind that command asks for. Waits on the user interface
// thread let through what other threads send to it, so a reply whose message goes to the waiting thread
// never turns into a false "no reply". Release cancels every wait.

#include <lqhardnessmanager/CLQHardnessBase.h>
#include <lqhardnessmanager/lqhardnessmanager_export.h>

#include <lqbase/CLQSerialLine.h>

#include <mfc/CString.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>

class LQHARDNESSMANAGER_EXPORT CLQSerialHardnessBase : public CLQHardnessBase
{
public:
    CLQSerialHardnessBase();
    // Stops the pollers, cancels waiting commands and closes the port (ending the listener).
    ~CLQSerialHardnessBase() override;

    // The base Initialize; 1.
    int Initialize() override;
    // Cancels waiting commands and closes the port when initialised, then the base Release.
    int Release() override;

    // 1 when the port opened (initialised); else 0, not initialised, and message box 17025.
    virtual int SerialOpen();
    // Sends text + terminator, up to `retries` attempts (at least one); with wait, sleeps one send-data
    // interval before each attempt. 1 when sent.
    virtual int SendData(const CString& text, int wait = 0, int retries = 1);
    // LQMSG_SERIAL_EVENT with received characters: reads everything waiting and cuts it into lines. 0.
    virtual LONG OnMSGSerialDevice(UINT message, UINT wParam, LONG lParam);
    virtual void ProcessLine(const CString& line) = 0;
    // The driver's reply parser.
    virtual void ProcessToken(const CString& token) = 0;

    static LONG CALLBACK OnCBSerialDevice(void* context, UINT message, UINT wParam, LONG lParam);

    CLQSerialDevice& GetSerialDevice() { return m_line.GetDevice(); }
    CString GetTerminator() const { return m_strTerminator; }
    void SetWriteTimeout(DWORD ms) { m_line.SetWriteTimeout(ms); }
    DWORD GetWriteTimeout() const { return m_line.GetWriteTimeout(); }

    // ---- Waits (ms) ---------------------------------------------------------------------------------
    // Reply wait of a command (5000), of a turret move (30000 on the HM), the margin added to the dwell
    // for the reply to "#START" (10000), and the pause after local mode on release (1000).
    void SetReplyTimeout(int ms) { m_nReplyTimeout = ms; }
    int GetReplyTimeout() const { return m_nReplyTimeout; }
    void SetTurretTimeout(int ms) { m_nTurretTimeout = ms; }
    int GetTurretTimeout() const { return m_nTurretTimeout; }
    void SetStartMargin(int ms) { m_nStartMargin = ms; }
    int GetStartMargin() const { return m_nStartMargin; }
    void SetReleasePause(int ms) { m_nReleasePause = ms; }
    int GetReleasePause() const { return m_nReleasePause; }
    // Poll intervals the drivers start their pollers with.
    void SetTablePollInterval(int ms) { m_nTablePollInterval = ms; }
    int GetTablePollInterval() const { return m_nTablePollInterval; }
    void SetForcePollInterval(int ms) { m_nForcePollInterval = ms; }
    int GetForcePollInterval() const { return m_nForcePollInterval; }

    // What a reply line is, and what an outstanding command waits for (Any: every line releases it).
    enum class Reply
    {
        Any,
        Other,
        Position,
        Force,
        Turret,
        Timer,
        LoadTimer,
        LoadWeight,
    };

    // Which wait a command's reply gets: the reply wait, the turret wait, or the dwell plus the margin.
    enum class Wait
    {
        Reply,
        Turret,
        Start,
    };
    // One command of a command set; "%d" in the text stands for wParam.
    struct CommandText
    {
        int code;
        const char* text;
        Wait wait;
        Reply reply;
    };

protected:
    template <std::size_t N> LQStatus RunCommandSet(const CommandText (&set)[N], int code, WPARAM wParam)
    {
        return runCommandSet(set, N, code, wParam);
    }

    // One write of text + terminator under the library's serial lock; 0 for success.
    virtual LONG SendDataToDevice(const CString& text);
    // After the previous command's reply (or its deadline) sends `text` and expects `reply` within
    // `replyWait` ms. LQHARDNESS_SENT; LQHARDNESS_NO_REPLY when the previous reply did not come (17026),
    // the write failed (17025) or the wait was cancelled.
    LQStatus SendCommand(const CString& text, int replyWait, Reply reply);
    // Codes 0 and 1 resume or suspend every poller and answer LQHARDNESS_SENT at once; any other code
    // goes out as SendCommand (an empty text: nothing to send, not supported).
    LQStatus RunCommand(int code, const CString& text, int replyWait, Reply reply);
    // A reply line of this kind arrived: releases the outstanding command when it waits for it. Called
    // before the line's messages are sent.
    void OnReply(Reply kind);
    // Ends every waiting command with LQHARDNESS_NO_REPLY and forgets the outstanding reply.
    void CancelCommands();
    // A reply did not come in time (the command lock is held).
    virtual void OnNoReply() {}
    // SerialOpen with no command outstanding and the link flag set; 1 when the port opened.
    int OpenForCommands();
    // The drivers' Release: cancels waiting commands; when initialised and linked, joins the pollers,
    // sends local mode and pauses; then joins the pollers again and does the serial Release.
    int ReleaseWithLocalMode();
    // Stops the pollers, cancels commands and closes the port: drivers call it in their destructors.
    void Shutdown();

private:
    // The entry of `code` goes out with RunCommand; a code without an entry sends nothing.
    LQStatus runCommandSet(const CommandText* set, std::size_t count, int code, WPARAM wParam);
    // SendCommand under the command lock; `box` receives the message box to show after it.
    LQStatus sendLocked(const CString& text, int replyWait, Reply reply, UINT& box);

    CLQSerialLine m_line;
    CString m_strTerminator = "\r\n";
    int m_nReplyTimeout = 5000;
    int m_nTurretTimeout = 5000;
    int m_nStartMargin = 10000;
    int m_nReleasePause = 1000;
    int m_nTablePollInterval = 1000;
    int m_nForcePollInterval = 3000;

    std::mutex m_commandLock;
    std::mutex m_replyLock;
    bool m_bOutstanding = false;
    Reply m_expected = Reply::Any;
    std::chrono::steady_clock::time_point m_deadline;
    std::uint64_t m_nGeneration = 0;
    bool m_bNoReplyShown = false;
    bool m_bPortErrorShown = false;
};
