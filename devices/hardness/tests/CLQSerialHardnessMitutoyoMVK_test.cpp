/*
 * Runs the MVK device against a scripted tester and checks its smaller command set, its load
 * weight readings and its behaviour when replies are missing. InitSerial sends #REMOTE and then
 * leaves the line to a poller that asks for the load weight; SerialOpen opens the port without
 * either, for tests that compare exact bytes or message counts. Replies travel back through the
 * device to the inbox callback, and message boxes are collected in m_boxes.
 */
#include "HardnessTestSupport.h"

#include <lqhardnessmanager/CLQSerialHardnessMitutoyoMVK.h>

#include <testsupport/ScriptedPeer.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using hardnesstest::Boxes;
using hardnesstest::Eventually;
using hardnesstest::Inbox;

std::optional<std::string> mvkTester(const std::string& command)
{
    if (command == "#LOADWEIGHT ?")
        return std::string("#LOADWEIGHT 500\r\n");
    // Matches both the query and the setting of the timer; each gets the same reply.
    if (command.rfind("#LOADTIMER", 0) == 0)
        return std::string("#LOADTIMER 10\r\n");
    return std::string("#OK\r\n");
}

class MVKPeer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        m_mvk.GetConnectInfo().SetCOMPort("COM12");
        m_mvk.SetSendDataInterval(1);
        m_mvk.SetReplyTimeout(150);
        m_mvk.SetReleasePause(20);
        m_mvk.SetForcePollInterval(20);
        m_mvk.SetCallback(&m_inbox, &Inbox::Callback);
    }
    void TearDown() override { m_mvk.Release(); }

    Boxes m_boxes;
    Inbox m_inbox;
    lqtest::ScriptedPeer m_peer{"COM12"};
    // Declared last and so destroyed first, before the inbox its callback points to.
    CLQSerialHardnessMitutoyoMVK m_mvk;
};

TEST_F(MVKPeer, StartsInRemoteModePollsTheLoadWeightAndEndsInLocalMode)
{
    // A fresh device shows the default interval, since the fixture has already set its own to 20
    // ms.
    EXPECT_EQ(CLQSerialHardnessMitutoyoMVK().GetForcePollInterval(), 2000);
    EXPECT_EQ(m_mvk.GetStageConfig(), nullptr);
    m_peer.Start(mvkTester);
    ASSERT_EQ(m_mvk.InitSerial(), 1);
    ASSERT_TRUE(m_peer.WaitForLines(3));
    // 9 bytes of #REMOTE and 15 of the load weight query: the poll follows the startup command
    // directly.
    EXPECT_EQ(m_peer.Raw().substr(0, 24), "#REMOTE\r\n#LOADWEIGHT ?\r\n");
    EXPECT_EQ(m_mvk.Release(), 1);
    const std::string raw = m_peer.Raw();
    // A shorter text would make the subtraction below wrap around and substr throw.
    ASSERT_GE(raw.size(), 8u);
    EXPECT_EQ(raw.substr(raw.size() - 8), "#LOCAL\r\n");
    EXPECT_TRUE(m_boxes.Ids().empty());
}

TEST_F(MVKPeer, AChangedLoadWeightIsReportedEvenWithoutAnEqualEntry)
{
    m_peer.Start(mvkTester);
    ASSERT_EQ(m_mvk.SerialOpen(), 1);
    for (double gf : {200.0, 500.0})
        m_mvk.AddTestForceValue(gf);
    // Entry 0 is 200 gf, so the first reply of 500 is a change to entry 1.
    m_mvk.SetActiveTestForce(0);
    const struct
    {
        const char* line;
        int active;
        // A running total for the whole test, not a count per reply: only the first, third and
        // fourth replies add a message.
        int messages;
    } replies[] = {
        {"#LOADWEIGHT 500\r\n", 1, 1}, // equals entry 1
        {"#LOADWEIGHT 500\r\n", 1, 1}, // unchanged
        {"#LOADWEIGHT 300\r\n", 1, 2}, // no entry: reported, nothing selected
        {"#LOADWEIGHT 200 gf\r\n", 0, 3}, {"#LOADWEIGHT ???\r\n", 0, 3}, // no number
    };
    for (const auto& r : replies) {
        ASSERT_TRUE(m_peer.Pty().Send(r.line));
        EXPECT_TRUE(Eventually([&] {
            return m_inbox.Count(LQMSG_HARDNESS_TESTFORCE_CHANGED) == r.messages &&
                   m_mvk.GetTurretConfig()->GetActiveTestForce() == r.active;
        }));
        // For a reply that should change nothing the condition above holds at once. The pause
        // gives an unwanted message time to arrive before both values are checked again.
        std::this_thread::sleep_for(20ms);
        EXPECT_EQ(m_mvk.GetTurretConfig()->GetActiveTestForce(), r.active) << r.line;
        EXPECT_EQ(m_inbox.Count(LQMSG_HARDNESS_TESTFORCE_CHANGED), r.messages) << r.line;
    }
}

TEST_F(MVKPeer, SendsItsCommandSetAndNothingForTheHMsOwn)
{
    m_peer.Start(mvkTester);
    ASSERT_EQ(m_mvk.SerialOpen(), 1);
    const struct
    {
        int code;
        WPARAM wParam;
        const char* bytes;
    } commands[] = {
        {LQHCMD_REMOTE, 0, "#REMOTE\r\n"},         {LQHCMD_LOCAL, 0, "#LOCAL\r\n"},
        {LQHCMD_START, 0, "#START\r\n"},           {LQHCMD_SET_TIMER, 10, "#LOADTIMER 10\r\n"},
        {LQHCMD_GET_TIMER, 0, "#LOADTIMER ?\r\n"}, {LQHCMD_GET_FORCE, 0, "#LOADWEIGHT ?\r\n"},
    };
    std::string expected;
    for (const auto& c : commands) {
        EXPECT_EQ(m_mvk.Command(c.code, c.wParam), LQHARDNESS_SENT) << c.bytes;
        expected += c.bytes;
    }
    // These codes have no text in the MVK's set: they are refused without a byte on the line and
    // without a message box.
    for (int code : {LQHCMD_SET_LAMP, LQHCMD_GET_TABLE, LQHCMD_GET_TURRET, LQHCMD_TURRET_IA, LQHCMD_GET_UNIT})
        EXPECT_EQ(m_mvk.Command(code, 3), LQHARDNESS_NO_REPLY) << code;
    EXPECT_EQ(m_mvk.Command(LQHCMD_SUSPEND), LQHARDNESS_SENT);
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(m_peer.Raw(), expected);
    EXPECT_TRUE(m_boxes.Ids().empty());
}

TEST_F(MVKPeer, NoReplyToRemoteFailsTheStartAndKeepsTheLink)
{
    m_peer.Start([](const std::string&) { return std::nullopt; });
    EXPECT_EQ(m_mvk.InitSerial(), 1); // the MVK sends one command: its reply is awaited by the next
    ASSERT_TRUE(m_peer.WaitForLines(1));
    EXPECT_EQ(m_peer.Texts()[0], "#REMOTE");
    // The load-weight poll finds no reply, reports it once and stops.
    EXPECT_TRUE(Eventually([&] { return !m_boxes.Ids().empty(); }));
    // Several poll intervals of 20 ms pass here, so a poller that had not stopped could add a
    // second box.
    hardnesstest::PumpFor(100ms);
    EXPECT_EQ(m_boxes.Ids(), (std::vector<long long>{IDS_LQHARDNESS_NO_REPLY}));
    EXPECT_EQ(m_mvk.CheckLink(), 1);
}

} // namespace
