#pragma once
// The far end of a serial line in a test: the master of a pseudo-terminal pair, raw, whose slave is the
// port `portName` ("COMn") for the serial layer. Header-only: a test that includes it links Win32Layer.

#include <win32/Serial.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace lqtest {

class PtyPeer
{
public:
    explicit PtyPeer(const char* portName) : m_port(portName)
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            throw std::runtime_error("no pseudo-terminal");
        termios raw{};
        if (::tcgetattr(m_master, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(m_master, TCSANOW, &raw);
        }
        win32::setCommPortPath(m_port.c_str(), ::ptsname(m_master));
    }
    ~PtyPeer()
    {
        win32::setCommPortPath(m_port.c_str(), nullptr);
        Hangup();
    }
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    int Master() const { return m_master; }
    // Closes the master: the line is gone for the port's side.
    void Hangup()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }
    // True when all bytes were written.
    bool Send(const std::string& bytes) const
    {
        return ::write(m_master, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    // What the port's side sent, up to `count` bytes or until `within` passed.
    std::string Receive(std::size_t count,
                        std::chrono::milliseconds within = std::chrono::milliseconds(2000)) const
    {
        std::string out;
        const auto end = std::chrono::steady_clock::now() + within;
        while (out.size() < count && std::chrono::steady_clock::now() < end) {
            pollfd p{m_master, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) {
                char buf[512];
                const ssize_t n = ::read(m_master, buf, std::min(sizeof buf, count - out.size()));
                if (n > 0)
                    out.append(buf, static_cast<std::size_t>(n));
            }
        }
        return out;
    }
    // Bytes written to the master reach the slave's input queue after a short while.
    static void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }

private:
    std::string m_port;
    int m_master = -1;
};

} // namespace lqtest
