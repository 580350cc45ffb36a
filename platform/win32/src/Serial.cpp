/*
 * Implements the Win32 serial port calls on Linux terminals. CreateCommFileA maps a port name to a
 * device, claims it in a process-wide table and with a file lock, sets it raw and non-blocking,
 * and registers a CommPort. Reads and writes first move what they can at once; the rest is awaited
 * by the caller in poll or, for an overlapped request, left in a slot that a monitor thread
 * completes. Event waits follow the same two routes. A port's changing state is guarded by its
 * mutex, which is released during the poll, and eventfds interrupt that poll when something
 * changes.
 */
#include <win32/Serial.h>

#include <win32/Handle.h>
#include <win32/LastError.h>
#include <win32/Thread.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// One mutex guards both maps. `open` is keyed by device number, so two names for the same device
// meet in one entry.
struct PortTable
{
    std::mutex mutex;
    std::map<std::string, std::string> paths; // "COMn" -> device
    std::map<dev_t, bool> open;               // device -> opened without sharing
};

PortTable& ports()
{
    static PortTable* t = new PortTable; // outlives ports closed during static teardown
    return *t;
}

std::string upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return s;
}

// Reads a list such as COM3=/dev/ttyUSB0;COM4=/dev/ttyACM1 and returns the first match; `com` must
// already be upper case. Case in the list's names is ignored, but spaces count as part of the name
// or path. An item without '=' is skipped.
std::string fromEnvironment(const std::string& com)
{
    const char* env = std::getenv("LQ_COMM_PORTS");
    if (!env)
        return {};
    std::string list = env;
    std::size_t pos = 0;
    while (pos <= list.size()) {
        std::size_t end = list.find(';', pos);
        if (end == std::string::npos)
            end = list.size();
        const std::string item = list.substr(pos, end - pos);
        const auto eq = item.find('=');
        if (eq != std::string::npos && upper(item.substr(0, eq)) == com)
            return item.substr(eq + 1);
        pos = end + 1;
    }
    return {};
}

// The device behind a port name, or empty when the name is no port.
std::string devicePath(const char* name)
{
    if (!name)
        return {};
    std::string n = name;
    if (n.rfind("\\\\.\\", 0) == 0)
        n = n.substr(4);
    if (n.rfind("/dev/", 0) == 0)
        return n.find("/..") == std::string::npos ? n : std::string();
    const std::string u = upper(n);
    if (u.size() < 4 || u.size() > 6 || u.compare(0, 3, "COM") != 0 ||
        !std::all_of(u.begin() + 3, u.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    // The length check above lets at most three digits through, so atoi cannot overflow.
    const int number = std::atoi(u.c_str() + 3);
    if (number < 1 || number > 255)
        return {};
    {
        // Order of precedence: a path set through setCommPortPath, then the environment, then the
        // default, where COM3 gives /dev/ttyS2.
        PortTable& t = ports();
        std::lock_guard lock(t.mutex);
        auto it = t.paths.find(u);
        if (it != t.paths.end())
            return it->second;
    }
    std::string env = fromEnvironment(u);
    if (!env.empty())
        return env;
    return "/dev/ttyS" + std::to_string(number - 1);
}

struct Speed
{
    DWORD baud;
    speed_t code;
};
constexpr Speed kSpeeds[] = {{50, B50},         {75, B75},         {110, B110},        {134, B134},
                             {150, B150},       {200, B200},       {300, B300},        {600, B600},
                             {1200, B1200},     {1800, B1800},     {2400, B2400},      {4800, B4800},
                             {9600, B9600},     {19200, B19200},   {38400, B38400},    {57600, B57600},
                             {115200, B115200}, {230400, B230400}, {460800, B460800},  {500000, B500000},
                             {576000, B576000}, {921600, B921600}, {1000000, B1000000}};

std::optional<speed_t> speedCode(DWORD baud)
{
    for (const Speed& s : kSpeeds)
        if (s.baud == baud)
            return s.code;
    return std::nullopt;
}

DWORD speedBaud(speed_t code)
{
    for (const Speed& s : kSpeeds)
        if (s.code == code)
            return s.baud;
    return 0;
}

DCB defaultDcb()
{
    DCB d{};
    d.DCBlength = sizeof(DCB);
    d.BaudRate = CBR_9600;
    d.fBinary = 1;
    d.fDtrControl = DTR_CONTROL_ENABLE;
    d.fRtsControl = RTS_CONTROL_ENABLE;
    d.fTXContinueOnXoff = 1;
    d.XonLim = 2048;
    d.XoffLim = 512;
    d.ByteSize = 8;
    d.Parity = NOPARITY;
    d.StopBits = ONESTOPBIT;
    d.XonChar = 0x11;
    d.XoffChar = 0x13;
    return d;
}

// The order matters: the count is stored before the status, because GetOverlappedResult reads the
// count once the status is no longer STATUS_PENDING, and the event is set last so that a woken
// thread finds both. A null `ov`, as in a plain blocking call, is ignored.
void complete(OVERLAPPED* ov, DWORD status, DWORD bytes)
{
    if (!ov)
        return;
    __atomic_store_n(&ov->InternalHigh, static_cast<ULONG_PTR>(bytes), __ATOMIC_SEQ_CST);
    __atomic_store_n(&ov->Internal, static_cast<ULONG_PTR>(status), __ATOMIC_SEQ_CST);
    if (ov->hEvent)
        SetEvent(ov->hEvent);
}

// A write to a non-blocking eventfd fails with EAGAIN when its counter is full, and then it is
// readable already, so EINTR alone needs a retry.
void signalFd(int fd)
{
    const uint64_t one = 1;
    while (::write(fd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

// One read resets the counter to zero, so several signals merge into one wake-up; waiters must
// recheck the state and not count wake-ups.
void drainFd(int fd)
{
    uint64_t v;
    while (::read(fd, &v, sizeof v) < 0 && errno == EINTR) {
    }
}

// A read, write or event wait keeps the port alive through the shared_ptr from port(), so the
// destructor cannot run under a blocked caller. The private helpers that touch changing state
// expect m_mutex to be held; monitor() takes it itself.
class CommPort : public win32::KernelObject
{
public:
    CommPort(int fd, bool overlapped, dev_t device, const DCB& dcb)
        : m_fd(fd), m_overlapped(overlapped), m_device(device), m_dcb(dcb)
    {
        m_monitorWake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        int status = 0;
        // The first readings are the baseline for later changes. If the device has no modem lines
        // or error counters, the flag stays false and the related checks are skipped.
        m_modemOk = ::ioctl(m_fd, TIOCMGET, &status) == 0;
        m_lastModem = status;
        m_countsOk = ::ioctl(m_fd, TIOCGICOUNT, &m_lastCounts) == 0;
        // Started last because monitor() uses the eventfd and the baselines set above.
        if (m_overlapped)
            m_monitor = std::thread([this] { monitor(); });
    }

    // closing() ends the monitor loop and must come before the join, which would otherwise never
    // return. The descriptors are closed after that, when the thread can no longer poll them.
    ~CommPort() override
    {
        closing();
        if (m_monitor.joinable())
            m_monitor.join();
        ::ioctl(m_fd, TIOCNXCL);
        ::close(m_fd);
        ::close(m_monitorWake);
        PortTable& t = ports();
        std::lock_guard lock(t.mutex);
        t.open.erase(m_device);
    }

    void closing() override
    {
        std::lock_guard lock(m_mutex);
        // Repeated calls do nothing, so the destructor can call this again. Slots are finished
        // here, while blocked callers just get a signal and find m_closing themselves.
        if (m_closing)
            return;
        m_closing = true;
        abortPending(true, true, true);
        wakeAll();
    }

    // Progress of one read or write. The buffer and `ov` belong to the caller and must stay valid
    // until the transfer completes, which for one left in a slot is after the call has returned.
    struct Transfer
    {
        bool read = true;
        BYTE* buffer = nullptr;
        DWORD size = 0;
        DWORD done = 0;
        OVERLAPPED* ov = nullptr;
        LPDWORD count = nullptr;
        bool nonBlocking = false;
        bool returnOnAny = false;
        std::optional<Clock::time_point> deadline;
        // Longest gap allowed between bytes, applied once the first byte has arrived.
        std::optional<std::chrono::milliseconds> interval;
        Clock::time_point lastByte = Clock::now();
        // Evaluated on the thread that builds the object, which is the caller, so cancel() can
        // match it.
        DWORD thread = GetCurrentThreadId();
    };

    // `events` is written when the wait ends, so it too must outlive a WaitCommEvent call that was
    // left pending.
    struct Wait
    {
        LPDWORD events = nullptr;
        OVERLAPPED* ov = nullptr;
        DWORD thread = 0;
    };

    // Tries to move data first, so a request that can be met at once returns TRUE even with `ov`.
    // After that the route depends on the port: an overlapped one given `ov` leaves a slot to the
    // monitor and fails with ERROR_IO_PENDING, and any other combination blocks here until
    // progress() reports an end.
    BOOL transfer(bool read, BYTE* buffer, DWORD size, LPDWORD count, OVERLAPPED* ov)
    {
        std::unique_lock lock(m_mutex);
        if (m_closing)
            return fail(ERROR_INVALID_HANDLE);
        Transfer t = makeTransfer(read, buffer, size);
        t.ov = ov;
        t.count = count;
        startOverlapped(ov);
        DWORD error = 0;
        if (progress(t, error))
            return finishNow(t, error);
        if (m_overlapped && ov) {
            auto& slot = read ? m_pendingRead : m_pendingWrite;
            if (slot)
                return fail(ERROR_INVALID_PARAMETER);
            __atomic_store_n(&ov->Internal, STATUS_PENDING, __ATOMIC_SEQ_CST);
            // The caller's count variable may be gone when the monitor finishes, so the result
            // travels in InternalHigh alone.
            t.count = nullptr;
            slot = t;
            signalFd(m_monitorWake);
            return fail(ERROR_IO_PENDING);
        }
        const int waker = addWaker();
        for (;;) {
            if (m_closing) {
                removeWaker(waker);
                return fail(ERROR_OPERATION_ABORTED);
            }
            pollOnce(lock, read ? POLLIN : POLLOUT, timeoutFor(t), waker);
            if (progress(t, error))
                break;
        }
        removeWaker(waker);
        return finishNow(t, error);
    }

    // Needs a non-zero mask and no pending wait. checkEvents() consumes what it reports, so events
    // outside the mask are dropped here and not kept for a later mask.
    BOOL waitEvent(LPDWORD events, OVERLAPPED* ov)
    {
        if (!events)
            return fail(ERROR_INVALID_PARAMETER);
        std::unique_lock lock(m_mutex);
        if (m_closing)
            return fail(ERROR_INVALID_HANDLE);
        if (m_mask == 0 || m_pendingWait)
            return fail(ERROR_INVALID_PARAMETER);
        startOverlapped(ov);
        if (const DWORD ev = checkEvents() & m_mask) {
            *events = ev;
            complete(ov, 0, 0);
            return TRUE;
        }
        if (m_hungUp)
            return fail(ERROR_HANDLE_EOF);
        if (m_overlapped && ov) {
            __atomic_store_n(&ov->Internal, STATUS_PENDING, __ATOMIC_SEQ_CST);
            m_pendingWait = Wait{events, ov, GetCurrentThreadId()};
            signalFd(m_monitorWake);
            return fail(ERROR_IO_PENDING);
        }
        // Comparing the generation and not the mask lets the wait notice a SetCommMask that sets
        // the same value again.
        const unsigned generation = m_maskGeneration;
        const int waker = addWaker();
        for (;;) {
            if (m_closing || m_hungUp) {
                removeWaker(waker);
                return fail(m_closing ? ERROR_OPERATION_ABORTED : ERROR_HANDLE_EOF);
            }
            // A new mask ends the wait with success and zero events, the same result that
            // finishWait(0, 0) gives a pending one.
            if (m_maskGeneration != generation) {
                removeWaker(waker);
                *events = 0;
                return TRUE;
            }
            if (const DWORD ev = checkEvents() & m_mask) {
                removeWaker(waker);
                *events = ev;
                return TRUE;
            }
            pollOnce(lock, wantsInput() ? POLLIN : 0, tick(), waker);
        }
    }

    BOOL setMask(DWORD mask)
    {
        std::lock_guard lock(m_mutex);
        m_mask = mask;
        ++m_maskGeneration;
        if (m_pendingWait)
            finishWait(0, 0);
        wakeAll();
        return TRUE;
    }

    DWORD mask()
    {
        std::lock_guard lock(m_mutex);
        return m_mask;
    }

    // Cancels what the calling thread started, as on the original platform.
    void cancel()
    {
        std::lock_guard lock(m_mutex);
        const DWORD self = GetCurrentThreadId();
        abortPending(m_pendingRead && m_pendingRead->thread == self,
                     m_pendingWrite && m_pendingWrite->thread == self,
                     m_pendingWait && m_pendingWait->thread == self);
        wakeAll();
    }

    BOOL purge(DWORD flags)
    {
        std::lock_guard lock(m_mutex);
        abortPending(flags & PURGE_RXABORT, flags & PURGE_TXABORT, false);
        if (flags & PURGE_RXCLEAR) {
            ::tcflush(m_fd, TCIFLUSH);
            // The input queue has been emptied, so the next byte to arrive must count as new.
            m_rxSeen = 0;
        }
        if (flags & PURGE_TXCLEAR)
            ::tcflush(m_fd, TCOFLUSH);
        return TRUE;
    }

    // Returns the last accepted settings and not what the terminal reports, so fields with no
    // termios counterpart come back as they were set.
    BOOL getState(DCB* dcb)
    {
        std::lock_guard lock(m_mutex);
        *dcb = m_dcb;
        return TRUE;
    }

    // Values are checked before the terminal is changed, and m_dcb is replaced only after the
    // driver has accepted the settings, so a refused call leaves GetCommState's answer as it was.
    BOOL setState(const DCB& d)
    {
        const auto speed = speedCode(d.BaudRate);
        // One and a half stop bits go only with 5 data bits, and two only with 6 to 8; both turn
        // on CSTOPB below.
        if (!speed || d.ByteSize < 5 || d.ByteSize > 8 || d.Parity > SPACEPARITY ||
            d.StopBits > TWOSTOPBITS || (d.StopBits == ONE5STOPBITS && d.ByteSize != 5) ||
            (d.StopBits == TWOSTOPBITS && d.ByteSize == 5))
            return fail(ERROR_INVALID_PARAMETER);
        std::lock_guard lock(m_mutex);
        termios tio{};
        if (::tcgetattr(m_fd, &tio) != 0)
            return fail(Win32ErrorFromErrno(errno));
        cfsetispeed(&tio, *speed);
        cfsetospeed(&tio, *speed);
        static const tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
        // Each field is cleared before it is set, so earlier settings leave no bits behind. A
        // ByteSize of 7 picks sizes[2], CS7. CLOCAL makes the terminal ignore the modem's carrier
        // line.
        tio.c_cflag = (tio.c_cflag & ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS)) |
                      sizes[d.ByteSize - 5] | CLOCAL | CREAD;
        switch (d.Parity) {
        case ODDPARITY:
            tio.c_cflag |= PARENB | PARODD;
            break;
        case EVENPARITY:
            tio.c_cflag |= PARENB;
            break;
        // CMSPAR makes the parity bit constant: 1 with PARODD, 0 without.
        case MARKPARITY:
            tio.c_cflag |= PARENB | PARODD | CMSPAR;
            break;
        case SPACEPARITY:
            tio.c_cflag |= PARENB | CMSPAR;
            break;
        default:
            break;
        }
        if (d.StopBits != ONESTOPBIT)
            tio.c_cflag |= CSTOPB;
        if (d.fOutxCtsFlow || d.fRtsControl == RTS_CONTROL_HANDSHAKE)
            tio.c_cflag |= CRTSCTS;
        tio.c_iflag &= ~(INPCK | IGNPAR | PARMRK | ISTRIP | IXON | IXOFF | IXANY);
        if (d.fParity)
            tio.c_iflag |= INPCK;
        if (d.fOutX)
            tio.c_iflag |= IXON;
        if (d.fInX)
            tio.c_iflag |= IXOFF;
        if (d.XonChar)
            tio.c_cc[VSTART] = static_cast<cc_t>(d.XonChar);
        if (d.XoffChar)
            tio.c_cc[VSTOP] = static_cast<cc_t>(d.XoffChar);
        if (::tcsetattr(m_fd, TCSANOW, &tio) != 0) {
            // Pseudo-terminals have no parity and refuse a change that asks for it: there is no wire to
            // check, so the rest of the settings still apply.
            tio.c_cflag &= ~(PARENB | PARODD | CMSPAR);
            // errno still holds the first failure here; anything but EINVAL is reported without a
            // second try.
            if (errno != EINVAL || ::tcsetattr(m_fd, TCSANOW, &tio) != 0)
                return fail(Win32ErrorFromErrno(errno));
        }
        // Lines the driver may not have (pseudo-terminals): failures do not matter.
        int dtr = TIOCM_DTR, rts = TIOCM_RTS;
        ::ioctl(m_fd, d.fDtrControl == DTR_CONTROL_DISABLE ? TIOCMBIC : TIOCMBIS, &dtr);
        // Under handshake the driver moves RTS itself, so it is not set by hand.
        if (d.fRtsControl != RTS_CONTROL_HANDSHAKE)
            ::ioctl(m_fd, d.fRtsControl == RTS_CONTROL_DISABLE ? TIOCMBIC : TIOCMBIS, &rts);
        m_dcb = d;
        m_dcb.DCBlength = sizeof(DCB);
        return TRUE;
    }

    COMMTIMEOUTS timeouts()
    {
        std::lock_guard lock(m_mutex);
        return m_timeouts;
    }
    void setTimeouts(const COMMTIMEOUTS& t)
    {
        std::lock_guard lock(m_mutex);
        m_timeouts = t;
    }

    // Reports the errors gathered since the last call and clears them. Events raised by the same
    // counters stay in m_lineEvents, so a waiter still gets its EV_BREAK or EV_ERR.
    BOOL clearError(LPDWORD errors, LPCOMSTAT stat)
    {
        std::lock_guard lock(m_mutex);
        updateErrors();
        if (errors)
            *errors = m_errors;
        m_errors = 0;
        if (stat) {
            *stat = COMSTAT{};
            int in = 0, out = 0;
            if (::ioctl(m_fd, FIONREAD, &in) == 0 && in > 0)
                stat->cbInQue = static_cast<DWORD>(in);
            if (::ioctl(m_fd, TIOCOUTQ, &out) == 0 && out > 0)
                stat->cbOutQue = static_cast<DWORD>(out);
        }
        return TRUE;
    }

    // Usable without the mutex because m_fd does not change after construction.
    int fd() const { return m_fd; }

private:
    // An overlapped operation starts with its event cleared.
    static void startOverlapped(OVERLAPPED* ov)
    {
        if (ov && ov->hEvent)
            ResetEvent(ov->hEvent);
    }

    BOOL fail(DWORD error)
    {
        SetLastError(error);
        return FALSE;
    }

    // Turns the port's timeouts into limits for one transfer. For a read, an interval of MAXDWORD
    // with both totals zero means take what is queued, and interval and multiplier both MAXDWORD
    // means return with the first bytes. Otherwise the total is multiplier times size plus
    // constant: 2 ms for each of 100 bytes plus 50 gives 250 ms, and 0 sets no deadline.
    Transfer makeTransfer(bool read, BYTE* buffer, DWORD size)
    {
        Transfer t;
        t.read = read;
        t.buffer = buffer;
        t.size = size;
        const COMMTIMEOUTS& c = m_timeouts;
        const auto now = Clock::now();
        unsigned long long total;
        if (read) {
            if (c.ReadIntervalTimeout == MAXDWORD && c.ReadTotalTimeoutMultiplier == 0 &&
                c.ReadTotalTimeoutConstant == 0) {
                t.nonBlocking = true;
                return t;
            }
            if (c.ReadIntervalTimeout == MAXDWORD && c.ReadTotalTimeoutMultiplier == MAXDWORD) {
                t.returnOnAny = true;
                total = c.ReadTotalTimeoutConstant;
            } else {
                // 1ull makes the product 64 bits wide; in 32 bits a large read could wrap to a
                // short timeout.
                total = 1ull * c.ReadTotalTimeoutMultiplier * size + c.ReadTotalTimeoutConstant;
                if (c.ReadIntervalTimeout && c.ReadIntervalTimeout != MAXDWORD)
                    t.interval = std::chrono::milliseconds(c.ReadIntervalTimeout);
            }
        } else {
            total = 1ull * c.WriteTotalTimeoutMultiplier * size + c.WriteTotalTimeoutConstant;
        }
        if (total)
            t.deadline = now + std::chrono::milliseconds(total);
        return t;
    }

    // Moves what can move now; true when the transfer is complete (error set on failure).
    bool progress(Transfer& t, DWORD& error)
    {
        error = 0;
        while (t.done < t.size) {
            const ssize_t n = t.read ? ::read(m_fd, t.buffer + t.done, t.size - t.done)
                                     : ::write(m_fd, t.buffer + t.done, t.size - t.done);
            if (n > 0) {
                t.done += static_cast<DWORD>(n);
                t.lastByte = Clock::now();
                // Bytes just read leave the queue, so the count of those already announced shrinks
                // with it: 5 seen and 3 read leave 2, and one more arrival makes 3 and raises
                // EV_RXCHAR again. It stops at 0 because a read may also take bytes that were
                // never announced.
                if (t.read)
                    m_rxSeen =
                        m_rxSeen > static_cast<std::size_t>(n) ? m_rxSeen - static_cast<std::size_t>(n) : 0;
                else
                    m_txBusy = true;
                continue;
            }
            if (n == 0 && t.read) {
                m_hungUp = true; // a terminal reads 0 only after a hang-up
                return true;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno == EAGAIN)
                break;
            if (n < 0 && errno == EIO)
                m_hungUp = true;
            error = t.read ? ERROR_READ_FAULT : ERROR_WRITE_FAULT;
            return true;
        }
        if (t.done == t.size || t.nonBlocking || (t.returnOnAny && t.done > 0))
            return true;
        const auto now = Clock::now();
        // Running out of time is no error: the transfer completes with error 0 and the bytes moved
        // so far.
        if (t.deadline && now >= *t.deadline)
            return true;
        if (t.interval && t.done > 0 && now - t.lastByte >= *t.interval)
            return true;
        return false;
    }

    BOOL finishNow(const Transfer& t, DWORD error)
    {
        if (t.count)
            *t.count = t.done;
        complete(t.ov, error, t.done);
        if (error)
            return fail(error);
        return TRUE;
    }

    // Milliseconds to the nearer of the deadline and the gap limit, or -1 for none. Rounding up
    // matters: with 0.3 ms left, a timeout of 0 would make the caller's loop spin until the limit
    // passed, while 1 sleeps past it.
    int timeoutFor(const Transfer& t) const
    {
        auto limit = std::optional<Clock::time_point>();
        if (t.deadline)
            limit = *t.deadline;
        if (t.interval && t.done > 0) {
            const auto end = t.lastByte + *t.interval;
            if (!limit || end < *limit)
                limit = end;
        }
        if (!limit)
            return -1;
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*limit - Clock::now()).count();
        return ms > 0 ? static_cast<int>(std::min<long long>(ms, 1 << 30)) : 0;
    }

    // poll reports input for as long as a byte is queued, so with unread bytes it would return at
    // once each time. POLLIN is therefore asked for on an empty queue, and tick() covers later
    // arrivals.
    bool wantsInput()
    {
        int avail = 0;
        return !m_hungUp && (m_mask & EV_RXCHAR) && ::ioctl(m_fd, FIONREAD, &avail) == 0 && avail == 0;
    }

    // Bytes already seen, line and modem events are not signalled by poll: look again shortly.
    int tick() const
    {
        return (m_mask & (EV_RXCHAR | EV_TXEMPTY | EV_CTS | EV_DSR | EV_RLSD | EV_RING | EV_BREAK | EV_ERR))
                   ? 10
                   : -1;
    }

    // Sleeps without the lock so that other calls and the monitor can work. The state may differ
    // on return, so callers must test m_closing and their own conditions again.
    void pollOnce(std::unique_lock<std::mutex>& lock, short events, int timeout, int waker)
    {
        pollfd p[2] = {{waker, POLLIN, 0}, {m_fd, events, 0}};
        // poll reports a hang-up even when no events are asked for, so the port is left out in
        // that case and after a hang-up; otherwise each poll would return immediately.
        const nfds_t n = events && !m_hungUp ? 2 : 1;
        lock.unlock();
        const int r = ::poll(p, n, timeout);
        lock.lock();
        if (r > 0 && (p[0].revents & POLLIN))
            drainFd(waker);
        // With POLLIN still set there are bytes left to read, so the hang-up is not noted until
        // they are gone.
        if (r > 0 && n == 2 && (p[1].revents & (POLLHUP | POLLERR)) && !(p[1].revents & POLLIN))
            m_hungUp = true;
    }

    // Compares the driver's running counters with the last reading; a difference of any size sets
    // the flag once. The result goes to two places because ClearCommError and checkEvents() each
    // clear their own copy.
    void updateErrors()
    {
        if (!m_countsOk)
            return;
        serial_icounter_struct c{};
        if (::ioctl(m_fd, TIOCGICOUNT, &c) != 0)
            return;
        if (c.brk != m_lastCounts.brk)
            m_errors |= CE_BREAK, m_lineEvents |= EV_BREAK;
        if (c.frame != m_lastCounts.frame)
            m_errors |= CE_FRAME, m_lineEvents |= EV_ERR;
        if (c.overrun != m_lastCounts.overrun)
            m_errors |= CE_OVERRUN, m_lineEvents |= EV_ERR;
        if (c.parity != m_lastCounts.parity)
            m_errors |= CE_RXPARITY, m_lineEvents |= EV_ERR;
        if (c.buf_overrun != m_lastCounts.buf_overrun)
            m_errors |= CE_RXOVER, m_lineEvents |= EV_ERR;
        m_lastCounts = c;
    }

    // Collects what has changed since the last call and moves the baselines on, so a change is
    // reported once. Callers apply the mask to the result.
    DWORD checkEvents()
    {
        DWORD ev = 0;
        int avail = 0;
        // New input means more queued bytes than were already announced: after 5 were seen, 5
        // still queued is no event, but 6 is.
        if (::ioctl(m_fd, FIONREAD, &avail) == 0 && avail > 0 && static_cast<std::size_t>(avail) > m_rxSeen) {
            ev |= EV_RXCHAR;
            m_rxSeen = static_cast<std::size_t>(avail);
        }
        int out = 0;
        // Looked at only after a write, so an idle port does not report an empty queue over and
        // over.
        if (m_txBusy && ::ioctl(m_fd, TIOCOUTQ, &out) == 0 && out == 0) {
            ev |= EV_TXEMPTY;
            m_txBusy = false;
        }
        int status = 0;
        if (m_modemOk && ::ioctl(m_fd, TIOCMGET, &status) == 0) {
            const int changed = status ^ m_lastModem;
            if (changed & TIOCM_CTS)
                ev |= EV_CTS;
            if (changed & TIOCM_DSR)
                ev |= EV_DSR;
            if (changed & TIOCM_CD)
                ev |= EV_RLSD;
            // Ring is reported when the signal ends, not when it starts.
            if ((changed & TIOCM_RI) && !(status & TIOCM_RI))
                ev |= EV_RING;
            m_lastModem = status;
        }
        updateErrors();
        ev |= m_lineEvents;
        m_lineEvents = 0;
        return ev;
    }

    void abortPending(bool read, bool write, bool wait)
    {
        if (read && m_pendingRead)
            finishPending(m_pendingRead, ERROR_OPERATION_ABORTED);
        if (write && m_pendingWrite)
            finishPending(m_pendingWrite, ERROR_OPERATION_ABORTED);
        if (wait && m_pendingWait)
            finishWait(0, ERROR_OPERATION_ABORTED);
    }

    static void finishPending(std::optional<Transfer>& pending, DWORD error)
    {
        complete(pending->ov, error, pending->done);
        pending.reset();
    }

    // Needs a pending wait. The events are stored before complete() signals, so the woken thread
    // reads the final value.
    void finishWait(DWORD events, DWORD error)
    {
        *m_pendingWait->events = events;
        complete(m_pendingWait->ov, error, 0);
        m_pendingWait.reset();
    }

    // The earlier of two poll timeouts, -1 standing for none.
    static int sooner(int a, int b) { return a < 0 ? b : b < 0 ? a : std::min(a, b); }

    // Each blocked call gets its own eventfd; with a shared one, the first to drain it would take
    // the wake-up from the others. Every way out of a wait loop must go through removeWaker(),
    // which also closes the descriptor.
    int addWaker()
    {
        const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        m_wakers.push_back(fd);
        return fd;
    }
    void removeWaker(int fd)
    {
        m_wakers.erase(std::remove(m_wakers.begin(), m_wakers.end(), fd), m_wakers.end());
        ::close(fd);
    }
    void wakeAll()
    {
        for (int fd : m_wakers)
            signalFd(fd);
        signalFd(m_monitorWake);
    }

    // Completes the pending operations of an overlapped port.
    void monitor()
    {
        std::unique_lock lock(m_mutex);
        // Each round first completes what it can, then works out what to poll for and how long.
        // The lock is held except inside pollOnce(), so a slot cannot be cancelled while
        // progress() works on it. With nothing pending the timeout is -1, and a signal on
        // m_monitorWake is what ends the sleep.
        while (!m_closing) {
            DWORD error = 0;
            if (m_pendingRead && progress(*m_pendingRead, error))
                finishPending(m_pendingRead, error);
            if (m_pendingWrite && progress(*m_pendingWrite, error))
                finishPending(m_pendingWrite, error);
            if (m_pendingWait) {
                const DWORD ev = checkEvents() & m_mask;
                if (ev || m_hungUp)
                    finishWait(ev, ev ? 0 : ERROR_HANDLE_EOF);
            }
            short events = 0;
            int timeout = -1;
            if (m_pendingRead) {
                events |= POLLIN;
                timeout = timeoutFor(*m_pendingRead);
            } else if (m_pendingWait && wantsInput()) {
                events |= POLLIN;
            }
            if (m_pendingWrite) {
                events |= POLLOUT;
                timeout = sooner(timeout, timeoutFor(*m_pendingWrite));
            }
            if (m_pendingWait)
                timeout = sooner(timeout, tick());
            pollOnce(lock, events, timeout, m_monitorWake);
        }
    }

    int m_fd;
    bool m_overlapped;
    dev_t m_device;
    std::mutex m_mutex;
    DCB m_dcb;
    COMMTIMEOUTS m_timeouts{};
    DWORD m_mask = 0;
    unsigned m_maskGeneration = 0;
    DWORD m_errors = 0;
    DWORD m_lineEvents = 0;
    // Queued input bytes already announced through EV_RXCHAR.
    std::size_t m_rxSeen = 0;
    bool m_txBusy = false;
    bool m_hungUp = false;
    bool m_closing = false;
    bool m_modemOk = false;
    int m_lastModem = 0;
    bool m_countsOk = false;
    serial_icounter_struct m_lastCounts{};
    std::optional<Transfer> m_pendingRead;
    std::optional<Transfer> m_pendingWrite;
    std::optional<Wait> m_pendingWait;
    std::vector<int> m_wakers;
    int m_monitorWake = -1;
    std::thread m_monitor;
};

std::shared_ptr<CommPort> port(HANDLE h)
{
    auto p = win32::lookupHandleAs<CommPort>(h);
    if (!p)
        SetLastError(ERROR_INVALID_HANDLE);
    return p;
}

// Runs `fn(port)` for an open port and a given `out`; fails with the last error set otherwise.
template <class T, class Fn> BOOL withPort(HANDLE h, T* out, Fn fn)
{
    auto p = port(h);
    if (!p)
        return FALSE;
    if (!out)
        return SetLastError(ERROR_INVALID_PARAMETER), FALSE;
    return fn(*p);
}

BOOL startTransfer(HANDLE h, bool read, const void* buffer, DWORD size, LPDWORD count, LPOVERLAPPED ov)
{
    auto p = port(h);
    if (!p)
        return FALSE;
    if (!buffer && size)
        return SetLastError(ERROR_INVALID_PARAMETER), FALSE;
    // Cleared before anything moves, so a call that is left pending shows 0 here.
    if (count)
        *count = 0;
    // The write path never stores into the buffer.
    return p->transfer(read, const_cast<BYTE*>(static_cast<const BYTE*>(buffer)), size, count, ov);
}

BOOL setBreak(HANDLE h, unsigned long request)
{
    auto p = port(h);
    if (!p)
        return FALSE;
    if (::ioctl(p->fd(), request) != 0)
        return SetLastError(Win32ErrorFromErrno(errno)), FALSE;
    return TRUE;
}

// Takes just the speed and data size from the terminal; a speed missing from kSpeeds keeps the
// 9600 default.
DCB dcbFromTermios(const termios& tio)
{
    DCB d = defaultDcb();
    if (const DWORD baud = speedBaud(cfgetospeed(&tio)))
        d.BaudRate = baud;
    switch (tio.c_cflag & CSIZE) {
    case CS5:
        d.ByteSize = 5;
        break;
    case CS6:
        d.ByteSize = 6;
        break;
    case CS7:
        d.ByteSize = 7;
        break;
    default:
        d.ByteSize = 8;
        break;
    }
    return d;
}

} // namespace

HANDLE CreateCommFileA(LPCSTR portName, DWORD, DWORD shareMode, DWORD, DWORD flags)
{
    const std::string path = devicePath(portName);
    if (path.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    // O_NONBLOCK keeps the open from waiting for a carrier and lets progress() rely on EAGAIN;
    // O_NOCTTY keeps the device from becoming the controlling terminal.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        SetLastError(err == EBUSY ? ERROR_ACCESS_DENIED : Win32ErrorFromErrno(err));
        return INVALID_HANDLE_VALUE;
    }
    struct stat st
    {
    };
    termios tio{};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode) || ::tcgetattr(fd, &tio) != 0) {
        ::close(fd);
        SetLastError(ERROR_FILE_NOT_FOUND); // not a serial port
        return INVALID_HANDLE_VALUE;
    }
    const bool exclusive = shareMode == 0;
    {
        PortTable& t = ports();
        std::lock_guard lock(t.mutex);
        // A share mode of 0 asks for sole use. Within the process, the table refuses that if the
        // device is already open, and refuses everyone while a sole owner is recorded; flock
        // extends the rule to other programs that take the same lock. Checking and recording under
        // one mutex stops two threads from both claiming the device.
        auto it = t.open.find(st.st_rdev);
        if ((it != t.open.end() && (exclusive || it->second)) ||
            ::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
            ::close(fd);
            SetLastError(ERROR_ACCESS_DENIED);
            return INVALID_HANDLE_VALUE;
        }
        t.open[st.st_rdev] = exclusive;
    }
    if (exclusive)
        ::ioctl(fd, TIOCEXCL);
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    // VMIN 1 with O_NONBLOCK: an empty queue reads EAGAIN, so a read of 0 means the line hung up.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &tio);
    // `tio` already holds the 8 data bits of raw mode, so the DCB starts from those and not from
    // the device's earlier size.
    auto object =
        std::make_shared<CommPort>(fd, (flags & FILE_FLAG_OVERLAPPED) != 0, st.st_rdev, dcbFromTermios(tio));
    return win32::registerHandle(object);
}

BOOL ReadCommFile(HANDLE h, LPVOID buffer, DWORD size, LPDWORD read, LPOVERLAPPED ov)
{
    return startTransfer(h, true, buffer, size, read, ov);
}

BOOL WriteCommFile(HANDLE h, LPCVOID buffer, DWORD size, LPDWORD written, LPOVERLAPPED ov)
{
    return startTransfer(h, false, buffer, size, written, ov);
}

BOOL GetOverlappedResult(HANDLE h, LPOVERLAPPED ov, LPDWORD transferred, BOOL wait)
{
    if (!port(h))
        return FALSE;
    if (!ov)
        return SetLastError(ERROR_INVALID_PARAMETER), FALSE;
    // The status is read again after each wake, since a set event alone does not prove completion.
    // Without an event it is checked about every millisecond.
    while (__atomic_load_n(&ov->Internal, __ATOMIC_SEQ_CST) == STATUS_PENDING) {
        if (!wait)
            return SetLastError(ERROR_IO_INCOMPLETE), FALSE;
        if (ov->hEvent)
            WaitForSingleObject(ov->hEvent, INFINITE);
        else
            Sleep(1);
    }
    if (transferred)
        *transferred = static_cast<DWORD>(__atomic_load_n(&ov->InternalHigh, __ATOMIC_SEQ_CST));
    const auto status = static_cast<DWORD>(__atomic_load_n(&ov->Internal, __ATOMIC_SEQ_CST));
    // The stored status is itself a Win32 error code, so an aborted operation fails with
    // ERROR_OPERATION_ABORTED; its byte count has been handed out all the same.
    if (status != 0)
        return SetLastError(status), FALSE;
    return TRUE;
}

BOOL CancelIo(HANDLE h)
{
    auto p = port(h);
    if (!p)
        return FALSE;
    p->cancel();
    return TRUE;
}

BOOL SetupComm(HANDLE h, DWORD, DWORD)
{
    return port(h) ? TRUE : FALSE; // the driver's queues have fixed sizes here
}

BOOL GetCommState(HANDLE h, LPDCB dcb)
{
    return withPort(h, dcb, [&](CommPort& p) { return p.getState(dcb); });
}

BOOL SetCommState(HANDLE h, const DCB* dcb)
{
    return withPort(h, dcb, [&](CommPort& p) { return p.setState(*dcb); });
}

BOOL GetCommTimeouts(HANDLE h, LPCOMMTIMEOUTS timeouts)
{
    return withPort(h, timeouts, [&](CommPort& p) {
        *timeouts = p.timeouts();
        return TRUE;
    });
}

BOOL SetCommTimeouts(HANDLE h, const COMMTIMEOUTS* timeouts)
{
    return withPort(h, timeouts, [&](CommPort& p) {
        p.setTimeouts(*timeouts);
        return TRUE;
    });
}

BOOL SetCommMask(HANDLE h, DWORD mask)
{
    auto p = port(h);
    return p ? p->setMask(mask) : FALSE;
}

BOOL GetCommMask(HANDLE h, LPDWORD mask)
{
    return withPort(h, mask, [&](CommPort& p) {
        *mask = p.mask();
        return TRUE;
    });
}

BOOL WaitCommEvent(HANDLE h, LPDWORD events, LPOVERLAPPED ov)
{
    auto p = port(h);
    return p ? p->waitEvent(events, ov) : FALSE;
}

BOOL PurgeComm(HANDLE h, DWORD flags)
{
    auto p = port(h);
    return p ? p->purge(flags) : FALSE;
}

BOOL SetCommBreak(HANDLE h) { return setBreak(h, TIOCSBRK); }

BOOL ClearCommBreak(HANDLE h) { return setBreak(h, TIOCCBRK); }

BOOL ClearCommError(HANDLE h, LPDWORD errors, LPCOMSTAT stat)
{
    auto p = port(h);
    return p ? p->clearError(errors, stat) : FALSE;
}

BOOL GetCommModemStatus(HANDLE h, LPDWORD status)
{
    return withPort(h, status, [&](CommPort& p) {
        int bits = 0;
        if (::ioctl(p.fd(), TIOCMGET, &bits) != 0)
            return SetLastError(ERROR_NOT_SUPPORTED), FALSE;
        *status = ((bits & TIOCM_CTS) ? MS_CTS_ON : 0) | ((bits & TIOCM_DSR) ? MS_DSR_ON : 0) |
                  ((bits & TIOCM_RI) ? MS_RING_ON : 0) | ((bits & TIOCM_CD) ? MS_RLSD_ON : 0);
        return TRUE;
    });
}

// Resolves the name but does not open the device. With a null `config` or too small a size it
// stores the size needed and fails with ERROR_INSUFFICIENT_BUFFER, so a caller can ask for the
// size first.
BOOL GetDefaultCommConfigA(LPCSTR portName, LPCOMMCONFIG config, LPDWORD size)
{
    if (!size)
        return SetLastError(ERROR_INVALID_PARAMETER), FALSE;
    if (devicePath(portName).empty())
        return SetLastError(ERROR_FILE_NOT_FOUND), FALSE;
    if (!config || *size < sizeof(COMMCONFIG)) {
        *size = sizeof(COMMCONFIG);
        return SetLastError(ERROR_INSUFFICIENT_BUFFER), FALSE;
    }
    *config = COMMCONFIG{};
    config->dwSize = sizeof(COMMCONFIG);
    config->wVersion = 1;
    config->dcb = defaultDcb();
    config->dwProviderSubType = 1; // RS-232
    *size = sizeof(COMMCONFIG);
    return TRUE;
}

BOOL SetCommConfig(HANDLE h, const COMMCONFIG* config, DWORD size)
{
    if (!config || size < sizeof(COMMCONFIG))
        return SetLastError(ERROR_INVALID_PARAMETER), FALSE;
    // Of the whole structure, just the DCB is applied.
    return SetCommState(h, &config->dcb);
}

void win32::setCommPortPath(LPCSTR portName, LPCSTR devicePath)
{
    if (!portName)
        return;
    PortTable& t = ports();
    std::lock_guard lock(t.mutex);
    if (devicePath && *devicePath)
        t.paths[upper(portName)] = devicePath;
    else
        t.paths.erase(upper(portName));
}
