#pragma once
// What the report generator's tests share: a home of their own, the generator's state emptied, a timer
// clock they advance themselves, message boxes answered and counted, and DIB sections to hand over.

#include "ReportBookProfile.h"
#include "ReportGeneratorFiles.h"
#include "ReportGeneratorState.h"
#include "ReportTimer.h"

#include <gdi/Bitmap.h>
#include <mfcwnd/MessageBox.h>
#include <testsupport/DamagedArchives.h>
#include <testsupport/TempDir.h>
#include <testsupport/TempHome.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ManualTimerClock : public ReportTimerClock
{
public:
    void SetTimer(QObject* owner, int id, int milliseconds, std::function<void()> fire) override
    {
        m_timers[{owner, id}] = Timer{m_now + milliseconds, milliseconds, std::move(fire)};
    }
    void KillTimer(QObject* owner, int id) override { m_timers.erase({owner, id}); }
    // Fires every timer that falls due, in time order.
    void Advance(int milliseconds)
    {
        const long long end = m_now + milliseconds;
        for (;;) {
            auto due = m_timers.end();
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
                if (it->second.at <= end && (due == m_timers.end() || it->second.at < due->second.at))
                    due = it;
            if (due == m_timers.end())
                break;
            m_now = due->second.at;
            due->second.at += due->second.period;
            const std::function<void()> fire = due->second.fire;
            fire();
        }
        m_now = end;
    }
    bool Pending(QObject* owner, int id) const { return m_timers.count({owner, id}) != 0; }

private:
    struct Timer
    {
        long long at;
        int period;
        std::function<void()> fire;
    };
    long long m_now = 0;
    std::map<std::pair<QObject*, int>, Timer> m_timers;
};

// A DIB section of w x h (bits 24 or 32; negative h: top-down) whose pixel at (x, y) from the top-left
// is colour(x, y) as 0xRRGGBB.
inline HBITMAP MakeSection(int w, int h, int bits, const std::function<std::uint32_t(int, int)>& colour)
{
    BITMAPINFO info{};
    info.bmiHeader =
        BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, h, 1, static_cast<WORD>(bits), BI_RGB, 0, 0, 0, 0, 0};
    void* bits0 = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits0, nullptr, 0);
    const int rows = h < 0 ? -h : h;
    const std::size_t rowBytes = static_cast<std::size_t>((w * bits + 31) / 32 * 4);
    for (int y = 0; y < rows; ++y) {
        auto* row = static_cast<BYTE*>(bits0) + rowBytes * static_cast<std::size_t>(h > 0 ? rows - 1 - y : y);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = colour(x, y);
            BYTE* p = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(bits / 8);
            p[0] = static_cast<BYTE>(c & 0xFF);
            p[1] = static_cast<BYTE>((c >> 8) & 0xFF);
            p[2] = static_cast<BYTE>((c >> 16) & 0xFF);
        }
    }
    return section;
}

// An 8-bit section with a grey table: a bitmap of a kind the generator does not take.
inline HBITMAP MakeEightBitSection(int w, int h)
{
    std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    const BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), w, h, 1, 8, BI_RGB, 0, 0, 0, 256, 0};
    std::memcpy(info.data(), &header, sizeof header);
    for (int i = 0; i < 256; ++i)
        std::memset(info.data() + sizeof header + 4 * i, i, 3);
    void* bits = nullptr;
    return CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS, &bits,
                            nullptr, 0);
}

inline bool IsBitmapAlive(HBITMAP bitmap)
{
    BITMAP bm{};
    return GetObjectA(bitmap, sizeof bm, &bm) != 0;
}

class ReportGeneratorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        m_home = std::make_unique<lqtest::TempHome>();
        reportbook::ReportGeneratorState& state = reportbook::GeneratorState();
        state = reportbook::ReportGeneratorState{};
        state.moduleFolder = m_module.Path().string();
        m_previousClock = SetReportTimerClock(&m_clock);
        m_previousHook = SetMessageBoxHook([this](const MessageBoxRequest& r) {
            m_messages.push_back(r.text);
            return m_answer;
        });
    }
    void TearDown() override
    {
        SetMessageBoxHook(m_previousHook);
        SetReportTimerClock(m_previousClock);
        reportbook::GeneratorState() = reportbook::ReportGeneratorState{};
        m_home.reset();
    }

    // The user's settings file with these rows {name, text, shown} and chart options.
    static void StoreRows(const std::vector<ReportColumnInfo>& rows, const reportbook::ChartOptions& options)
    {
        CReportColumnList list;
        for (const ReportColumnInfo& r : rows)
            list.Add(r.name, r.text, r.visible);
        ASSERT_TRUE(reportbook::WriteSettingsFile(reportbook::SettingsFile("Default.rg"), list, options));
    }

    lqtest::TempDir m_module;
    std::unique_ptr<lqtest::TempHome> m_home;
    ManualTimerClock m_clock;
    ReportTimerClock* m_previousClock = nullptr;
    MessageBoxHook m_previousHook;
    std::vector<std::string> m_messages;
    int m_answer = IDOK;
};
