#include "drivers/TestStageDriver.h"

#include <lqstagemanager/CLQStageManager.h>

#include <lqbase/CLQMSGReceiver.h>

#include <win32/ModuleName.h>
#include <win32/Resource.h>

#include <testsupport/PtyPeer.h>
#include <testsupport/TestApp.h>

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <termios.h>

namespace {

using namespace std::chrono_literals;

// The controller: the master of a pseudo-terminal pair whose slave is COM9, and a test stage (intervals
// kept short) on that port.
class StagePeer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_stage.GetConnectInfo().SetCOMPort("COM9");
        m_stage.SetSendDataInterval(5);
        m_stage.SetCheckEndInterval(5);
        m_stage.SetCheckPosInterval(5);
    }
    void TearDown() override { m_stage.Release(); }

    void send(const std::string& bytes) { ASSERT_TRUE(m_peer.Send(bytes)); }
    std::string receive(std::size_t count, std::chrono::milliseconds within = 2000ms)
    {
        return m_peer.Receive(count, within);
    }

    lqtest::PtyPeer m_peer{"COM9"};
    CTestStageDriver m_stage;
};

TEST_F(StagePeer, OpensTheLineAsConfiguredAndSendsCommandLines)
{
    ASSERT_EQ(m_stage.Initialize(), 1);
    EXPECT_EQ(m_stage.CheckInitialized(), 1);
    termios line{};
    ASSERT_EQ(::tcgetattr(m_peer.Master(), &line), 0); // a pty master reports its slave's settings
    EXPECT_EQ(::cfgetospeed(&line), speed_t(B38400));
    EXPECT_EQ(::cfgetispeed(&line), speed_t(B38400));
    EXPECT_EQ(line.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_FALSE(line.c_cflag & PARENB);
    EXPECT_FALSE(line.c_cflag & CSTOPB);
    EXPECT_FALSE(line.c_cflag & CRTSCTS);
    EXPECT_FALSE(line.c_iflag & (IXON | IXOFF));

    EXPECT_EQ(m_stage.SetPos(12.5, LQSAXIS_Y), 1);
    EXPECT_EQ(receive(15), "MOVE 1 12.500\r\n");
    m_stage.SetTerminator("\r");
    EXPECT_EQ(m_stage.CheckPos(LQSAXIS_ACTIVE), 1);
    EXPECT_EQ(receive(8), "WHERE 0\r");

    // Opening an open port opens it again.
    EXPECT_EQ(m_stage.SerialOpen(), 1);
    EXPECT_EQ(m_stage.SendData("X", 0, 1), 1);
    EXPECT_EQ(receive(2), "X\r");
}

TEST_F(StagePeer, RepliesReachProcessLineAsTextLinesOrPackets)
{
    ASSERT_EQ(m_stage.Initialize(), 1);
    send("A\r\nB\r\n");
    EXPECT_EQ(m_stage.NextLine(), "A");
    EXPECT_EQ(m_stage.NextLine(), "\nB");
    send("x\x07y\r");
    EXPECT_EQ(m_stage.NextLine(), "\nx.y");

    // 250 bytes at once: reads of exactly 100 bytes are followed by further reads in the same event.
    const std::string longLine(250, 'L');
    send(longLine + "\r");
    EXPECT_EQ(m_stage.NextLine(), longLine);

    m_stage.GetConnectInfo().m_nBinaryPackets = 1;
    send("\x12\x3A\xFE");
    EXPECT_EQ(m_stage.NextLine(), "123A");
    send(std::string(40, '\x01') + "\xFE\x0A\xFE"); // too long: dropped, framing resumes
    EXPECT_EQ(m_stage.NextLine(), "0A");
}

LRESULT CALLBACK recordBox(void* context, LQLibraryName library, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* boxes = static_cast<std::vector<std::vector<long long>>*>(context);
    boxes->push_back({library, message, static_cast<long long>(wParam), static_cast<long long>(lParam)});
    return 1;
}

TEST_F(StagePeer, AnUnopenablePortClearsTheFlagAndAsksForTheErrorBox)
{
    lqtest::TestApp();
    std::vector<std::vector<long long>> boxes;
    LQF_GetMSGReceiver().SetCallback(&boxes, &recordBox);
    m_stage.GetConnectInfo().SetCOMPort("COM201");
    m_stage.SetInitialized(1);
    EXPECT_EQ(m_stage.SerialOpen(), 0);
    LQF_GetMSGReceiver().SetCallback(nullptr, nullptr);
    EXPECT_EQ(m_stage.CheckInitialized(), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (std::vector<long long>{LQLIB_MESSAGEBOX, LQMSG_SHOW_MESSAGEBOX, 16025, 0}));

    // The box's text is the library's own string.
    char text[256] = {};
    const HMODULE library = GetModuleHandleFromAddress(reinterpret_cast<const void*>(&LQF_GetStageManager));
    ASSERT_GT(LoadStringA(library, IDS_LQSTAGE_PORT_ERROR, text, sizeof text), 0);
    EXPECT_STREQ(text, "Stage serial port connection error. Please check the stage's serial port.");
}

TEST_F(StagePeer, WritesFailAfterTheirRetriesWhenThePeerIsGone)
{
    ASSERT_EQ(m_stage.Initialize(), 1);
    m_peer.Hangup();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_stage.SendData("MOVE 0 1", 1, 3), 0);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, 10ms); // two send-data intervals between the three attempts
    EXPECT_LT(took, 1s);
}

TEST_F(StagePeer, AStuckPortFailsTheWriteWithinItsTimeOutAndFreesTheLock)
{
    ASSERT_EQ(m_stage.Initialize(), 1);
    m_stage.SetWriteTimeout(50);
    const std::string block(4096, 'w');
    // The peer reads nothing: its input fills until a write cannot finish.
    int failedAt = -1;
    for (int i = 0; i < 256 && failedAt < 0; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (m_stage.SendDataToDevice(block.c_str()) != 0)
            failedAt = i;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    }
    ASSERT_GE(failedAt, 0);
    // The lock is free again: draining the line lets the next command through.
    receive(1 << 22, 300ms);
    EXPECT_EQ(m_stage.SendData("WHERE 0", 0, 1), 1);
}

TEST_F(StagePeer, GarbageAndSilenceNeverHoldTheDeviceOrTheUiThread)
{
    lqtest::TestApp();
    ASSERT_EQ(m_stage.Initialize(), 1);
    m_stage.GetAxis(LQSAXIS_X)->SetRotateLength(1);
    m_stage.GetAxis(LQSAXIS_X)->SetRotateDivision(1000);

    // Garbage, an endless line and then a real answer: the answer still moves the axis.
    std::string garbage;
    for (int i = 0; i < 3000; ++i) {
        const char c = static_cast<char>((i * 37) & 0xFF);
        garbage.push_back(c == '\r' ? 'g' : c);
    }
    send(garbage + std::string(9000, 'z') + "\rAT 0 2.5\r");
    while (auto line = m_stage.NextLine(1000ms))
        if (line->find("AT 0") != std::string::npos)
            break;
    EXPECT_EQ(m_stage.GetPos(LQSAXIS_X), 2.5);

    // A controller that never answers: the move stalls, and the UI thread's timers kept running.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(1);
    EXPECT_EQ(m_stage.SetPosWait(7, LQSAXIS_X), 0);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(receive(15), "MOVE 0 7.000\r\n");

    // A slow controller: the answer arrives while the move waits.
    std::thread slow([this] {
        std::this_thread::sleep_for(40ms);
        send("AT 0 7.0\r\n");
    });
    EXPECT_EQ(m_stage.SetPosWait(7, LQSAXIS_X), 1);
    slow.join();
}

TEST_F(StagePeer, PositionPollersAskTheControllerAndStopWithThePort)
{
    ASSERT_EQ(m_stage.Initialize(), 1);
    m_stage.EnableCheckPos(1);
    ASSERT_EQ(m_stage.StartCheckPos(5, LQSAXIS_Z), 1);
    EXPECT_EQ(receive(9), "WHERE 2\r\n");
    send("AT 2 -4.25\r\n");
    const auto end = std::chrono::steady_clock::now() + 2s;
    while (m_stage.GetPos(LQSAXIS_Z) != -4.25 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(m_stage.GetPos(LQSAXIS_Z), -4.25);
    EXPECT_EQ(m_stage.Release(), 1);
    EXPECT_EQ(m_stage.StopCheckPos(LQSAXIS_ACTIVE), 1);
}

} // namespace
