#include <win32/RawInput.h>

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Report = std::vector<BYTE>;

// Hands out its reports in order, then says the device is gone.
class ScriptedSource : public win32::HidReportSource
{
public:
    explicit ScriptedSource(std::deque<Report> reports) : m_reports(std::move(reports)) {}
    int Read(BYTE* buffer, std::size_t size, int) override
    {
        if (m_reports.empty())
            return -1;
        Report next = std::move(m_reports.front());
        m_reports.pop_front();
        const std::size_t n = std::min(size, next.size());
        std::copy(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(n), buffer);
        return static_cast<int>(n);
    }

private:
    std::deque<Report> m_reports;
};

Report keys(std::initializer_list<BYTE> usages)
{
    Report report(8, 0);
    std::size_t slot = 2;
    for (BYTE usage : usages)
        report[slot++] = usage;
    return report;
}

constexpr BYTE Q = 0x14, W = 0x1A, E = 0x08, R = 0x15;

// Runs the reader over the reports until the source is spent; the make codes that went down.
std::vector<WORD> keyDowns(std::deque<Report> reports)
{
    std::mutex lock;
    std::vector<WORD> downs;
    {
        win32::RawKeyboardReader reader(std::make_unique<ScriptedSource>(std::move(reports)),
                                        [&](const win32::RawKeyDown& key) {
                                            std::lock_guard<std::mutex> guard(lock);
                                            downs.push_back(key.makeCode);
                                        });
        for (int i = 0; i < 500 && reader.IsRunning(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_FALSE(reader.IsRunning());
    }
    return downs;
}

TEST(Win32RawInput, OnlyNewlyPressedKeysGoDown)
{
    struct Case
    {
        const char* what;
        std::deque<Report> reports;
        std::vector<WORD> downs;
    };
    const std::vector<Case> cases = {
        {"held key, release, next key", {keys({Q}), keys({Q}), keys({}), keys({W})}, {0x10, 0x11}},
        {"two keys at once, one kept", {keys({E, R}), keys({R}), keys({R, Q})}, {0x12, 0x13, 0x10}},
        {"a key pressed again after its release", {keys({E}), keys({}), keys({E})}, {0x12, 0x12}},
        {"roll-over report keeps the held key", {keys({W}), keys({1, 1, 1, 1, 1, 1}), keys({W})}, {0x11}},
        {"usages without a key", {keys({0x03, 0xE0, 0x68})}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyDowns(c.reports), c.downs) << c.what;
}

TEST(Win32RawInput, ReportsOfAnotherLengthAreDropped)
{
    Report longer = keys({Q});
    longer.push_back(0);
    Report shorter = keys({W});
    shorter.resize(7);
    EXPECT_EQ(keyDowns({longer, shorter, Report{}, keys({E})}), (std::vector<WORD>{0x12}));
}

TEST(Win32RawInput, PedalLettersKeepTheirMakeCodesAndVirtualKeys)
{
    const struct
    {
        BYTE usage;
        WORD makeCode;
        WORD virtualKey;
    } pedal[] = {{Q, 0x10, 0x51}, {W, 0x11, 0x57}, {E, 0x12, 0x45}, {R, 0x13, 0x52}};
    for (const auto& key : pedal) {
        win32::RawKeyDown down;
        ASSERT_TRUE(win32::KeyFromUsage(key.usage, down));
        EXPECT_EQ(down.makeCode, key.makeCode);
        EXPECT_EQ(down.virtualKey, key.virtualKey);
    }
}

TEST(Win32RawInput, NoDeviceNoReader)
{
    win32::RawKeyboardReader reader(nullptr, [](const win32::RawKeyDown&) { FAIL(); });
    EXPECT_FALSE(reader.IsRunning());
    // No such device on a test machine: nothing opens.
    EXPECT_EQ(win32::OpenHidKeyboard(0xFFFF, 0xFFFE), nullptr);
}

} // namespace
