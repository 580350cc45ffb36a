#pragma once
// A scripted device at the far end of a serial line: a thread on the master of a pseudo-terminal pair
// (PtyPeer) cuts what the port's side sends into lines ended by `terminator`, keeps them with the time
// each arrived, and writes back what the script answers to each one (nothing for silence; the script may
// sleep to answer slowly). HangUp closes the master from the peer's own thread.

#include <testsupport/PtyPeer.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lqtest {

class ScriptedPeer
{
public:
    using Clock = std::chrono::steady_clock;
    // The bytes to send back for one received line, or nothing.
    using Script = std::function<std::optional<std::string>(const std::string& line)>;
    struct Line
    {
        std::string text;
        Clock::time_point at;
    };

    explicit ScriptedPeer(const char* portName, std::string terminator = "\r\n")
        : m_pty(portName), m_terminator(std::move(terminator))
    {
    }
    ~ScriptedPeer() { Stop(); }
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    PtyPeer& Pty() { return m_pty; }
    void Start(Script script)
    {
        Stop();
        m_script = std::move(script);
        m_stop = false;
        m_thread = std::thread([this] { run(); });
    }
    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    // The master closes at the peer's next round; returns when it did.
    void HangUp()
    {
        m_hangUp = true;
        Stop();
        m_pty.Hangup();
    }
    // Everything received so far, byte for byte.
    std::string Raw() const
    {
        std::lock_guard lock(m_mutex);
        return m_raw;
    }
    std::vector<Line> Lines() const
    {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Line& line : Lines())
            texts.push_back(line.text);
        return texts;
    }
    // When the answer to line i went out (the time it was received for silence).
    std::vector<Clock::time_point> Answers() const
    {
        std::lock_guard lock(m_mutex);
        return m_answers;
    }
    // True once `count` lines arrived within `within`.
    bool WaitForLines(std::size_t count,
                      std::chrono::milliseconds within = std::chrono::milliseconds(3000)) const
    {
        const auto end = Clock::now() + within;
        while (Clock::now() < end) {
            if (Lines().size() >= count)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Lines().size() >= count;
    }
    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_raw.clear();
        m_lines.clear();
        m_answers.clear();
        m_pending.clear();
    }

private:
    void run()
    {
        while (!m_stop && !m_hangUp) {
            const std::string bytes = m_pty.Receive(4096, std::chrono::milliseconds(5));
            if (bytes.empty())
                continue;
            std::vector<std::string> complete;
            {
                std::lock_guard lock(m_mutex);
                m_raw += bytes;
                m_pending += bytes;
                for (std::size_t end; (end = m_pending.find(m_terminator)) != std::string::npos;) {
                    complete.push_back(m_pending.substr(0, end));
                    m_pending.erase(0, end + m_terminator.size());
                    m_lines.push_back({complete.back(), Clock::now()});
                }
            }
            for (const std::string& line : complete) {
                const std::optional<std::string> answer = m_script ? m_script(line) : std::nullopt;
                if (answer && !m_hangUp)
                    m_pty.Send(*answer);
                std::lock_guard lock(m_mutex);
                m_answers.push_back(Clock::now());
            }
        }
    }

    PtyPeer m_pty;
    std::string m_terminator;
    Script m_script;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_hangUp{false};
    mutable std::mutex m_mutex;
    std::string m_raw;
    std::string m_pending;
    std::vector<Line> m_lines;
    std::vector<Clock::time_point> m_answers;
};

} // namespace lqtest
