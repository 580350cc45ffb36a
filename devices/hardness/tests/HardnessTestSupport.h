#pragma once
// What the tester tests share: the message boxes asked for, the messages a device sent, and waiting.

#include <lqbase/CLQMSGReceiver.h>

#include <QCoreApplication>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace hardnesstest {

// Records every message box the devices ask the message receiver for, from any thread.
class Boxes
{
public:
    Boxes() { LQF_GetMSGReceiver().SetCallback(this, &Boxes::record); }
    ~Boxes() { LQF_GetMSGReceiver().SetCallback(nullptr, nullptr); }
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;

    // The string ids of the boxes, in order.
    std::vector<long long> Ids() const
    {
        std::lock_guard lock(m_mutex);
        std::vector<long long> ids;
        for (const auto& box : m_boxes)
            ids.push_back(box[2]);
        return ids;
    }
    std::vector<std::vector<long long>> All() const
    {
        std::lock_guard lock(m_mutex);
        return m_boxes;
    }

private:
    static LRESULT CALLBACK record(void* context, LQLibraryName library, UINT message, WPARAM wParam,
                                   LPARAM lParam)
    {
        auto* self = static_cast<Boxes*>(context);
        std::lock_guard lock(self->m_mutex);
        self->m_boxes.push_back(
            {library, message, static_cast<long long>(wParam), static_cast<long long>(lParam)});
        return 1;
    }
    mutable std::mutex m_mutex;
    std::vector<std::vector<long long>> m_boxes;
};

// The messages a device sent to its callback, from any thread.
class Inbox
{
public:
    static LRESULT Callback(void* context, UINT message, WPARAM wParam, LPARAM)
    {
        auto* self = static_cast<Inbox*>(context);
        std::lock_guard lock(self->m_mutex);
        self->m_messages.push_back({message, wParam});
        return 0;
    }
    // How many of `message` (with wParam, unless -1) arrived.
    int Count(UINT message, long long wParam = -1) const
    {
        std::lock_guard lock(m_mutex);
        int count = 0;
        for (const auto& m : m_messages)
            if (m.first == message && (wParam < 0 || m.second == static_cast<WPARAM>(wParam)))
                ++count;
        return count;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<UINT, WPARAM>> m_messages;
};

// Waits on the user interface thread until pred holds.
template <class Pred>
bool Eventually(Pred pred, std::chrono::milliseconds within = std::chrono::milliseconds(3000))
{
    const auto end = std::chrono::steady_clock::now() + within;
    // Events are handled meanwhile: message boxes asked for on other threads come through this one.
    while (!pred() && std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
}

// Handles events on the user interface thread for ms.
inline void PumpFor(std::chrono::milliseconds ms)
{
    Eventually([] { return false; }, ms);
}

} // namespace hardnesstest
