/*
 * Runs the HM device against a scripted tester on a pseudo terminal and checks the bytes it sends,
 * how it reads the replies and how long it waits. A command returns once it is sent; the wait for
 * its reply falls to the next command, so a missing reply shows up one command later. Lines that
 * come back update position, turret and test force, and changes reach the inbox through the
 * callback. InitSerial sends the startup commands and starts the pollers, while SerialOpen only
 * opens the port, which keeps the line quiet for tests that compare exact bytes or counts.
 */
#include "HardnessTestSupport.h"

#include <lqhardnessmanager/CLQHardnessManager.h>
#include <lqhardnessmanager/CLQSerialHardnessMitutoyoHM.h>
#include <lqhardnessmanager/LQTestForceFunctions.h>

#include <mfcwnd/CWnd.h>

#include <win32/ModuleName.h>
#include <win32/Resource.h>

#include <testsupport/ScriptedPeer.h>
#include <testsupport/TestApp.h>

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <termios.h>

namespace {

using namespace std::chrono_literals;
using hardnesstest::Boxes;
using hardnesstest::Eventually;
using hardnesstest::Inbox;

// A position reply: "X" at index 0 and "Y" at index 10 for values below 10.
std::string position(double x, double y, double z)
{
    // The forced sign and five decimals fix the width: "X+1.00000" takes 9 characters and the
    // space index 9, so "Y" lands on index 10. A value of 10 or more would push it one further.
    char text[80];
    std::snprintf(text, sizeof text, "X%+.5f Y%+.5f Z%+.5f\r\n", x, y, z);
    return text;
}

// The tester: answers each command with a reply of the kind it asks for.
std::optional<std::string> hmTester(const std::string& command)
{
    if (command == "#TABLE ?")
        return position(1, 2, 3);
    if (command == "#FORCE ?")
        return std::string("#FORCE 0.98067N\r\n");
    // The prefix match covers the query and the moves alike, so this tester reports OB whichever
    // position was asked for.
    if (command.rfind("#TURRET", 0) == 0)
        return std::string("#TURRET OB\r\n");
    if (command.rfind("#TIMER", 0) == 0)
        return std::string("#TIMER 10\r\n");
    return std::string("#OK\r\n");
}

// An HM on COM11 with the waits and poll intervals cut to a few milliseconds.
class HMPeer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        m_hm.GetConnectInfo().SetCOMPort("COM11");
        m_hm.SetSendDataInterval(1);
        // The reply and turret timeouts differ on purpose: a measured wait between 150 and 300 ms
        // or more tells which of the two applied.
        m_hm.SetReplyTimeout(150);
        m_hm.SetTurretTimeout(300);
        m_hm.SetStartMargin(100);
        m_hm.SetReleasePause(40);
        m_hm.SetTablePollInterval(20);
        m_hm.SetForcePollInterval(30);
        m_hm.SetCallback(&m_inbox, &Inbox::Callback);
    }
    // Releases the device while the peer, the inbox and the boxes still exist. m_hm is also
    // declared last and so destroyed first, which keeps the callback's pointer to m_inbox valid
    // for the device's whole life.
    void TearDown() override { m_hm.Release(); }

    Boxes m_boxes;
    Inbox m_inbox;
    lqtest::ScriptedPeer m_peer{"COM11"};
    CLQSerialHardnessMitutoyoHM m_hm;
};

TEST(CLQSerialHardnessMitutoyoHM, KeepsTheDesignedSettingsAndWaits)
{
    // Uses a fresh device, because the fixture has already replaced the port name and the waits of
    // its own.
    CLQSerialHardnessMitutoyoHM hm;
    const CLQHardnessConnect& c = hm.GetConnectInfo();
    EXPECT_EQ(c.m_nConnectType, LQHCONNECT_SERIAL);
    EXPECT_EQ(c.m_strCOMPort, "COM1");
    EXPECT_EQ(c.m_dwBPS, 9600u);
    EXPECT_EQ(c.m_dwDataBits, 8u);
    EXPECT_EQ(c.m_dwParity, 0u);
    EXPECT_EQ(c.m_dwStopBits, 2u);
    EXPECT_EQ(c.m_dwFlowCtrl, 0u);
    EXPECT_EQ(c.m_nScanInterval, 500);
    EXPECT_EQ(c.m_nSendDelay, 500);
    EXPECT_EQ(hm.GetReplyTimeout(), 5000);
    EXPECT_EQ(hm.GetTurretTimeout(), 30000);
    EXPECT_EQ(hm.GetReleasePause(), 1000);
    EXPECT_EQ(hm.GetStartMargin(), 10000);
    EXPECT_EQ(hm.GetTablePollInterval(), 1000);
    EXPECT_EQ(hm.GetForcePollInterval(), 3000);
    EXPECT_EQ(hm.GetTerminator(), "\r\n");
    EXPECT_TRUE(hm.GetStageConfig() && hm.GetTurretConfig());
}

TEST_F(HMPeer, StartsUpInOrderEachCommandAfterThePreviousReply)
{
    // The delay opens a gap between a command's arrival and its answer. A command sent without
    // waiting would fall into that gap and fail the order check further down.
    m_peer.Start([](const std::string& command) {
        std::this_thread::sleep_for(5ms); // a tester that takes its time
        return hmTester(command);
    });
    m_hm.Setillumination(7);
    ASSERT_EQ(m_hm.InitSerial(), 1);
    // Both ends of a pseudo terminal share one set of line settings, so the master end shows what
    // the device configured: 9600 baud, 8 data bits, no parity, two stop bits, no flow control.
    termios line{};
    ASSERT_EQ(::tcgetattr(m_peer.Pty().Master(), &line), 0);
    EXPECT_EQ(::cfgetospeed(&line), speed_t(B9600));
    EXPECT_EQ(line.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_FALSE(line.c_cflag & PARENB);
    EXPECT_TRUE(line.c_cflag & CSTOPB);
    EXPECT_FALSE(line.c_cflag & CRTSCTS);
    EXPECT_FALSE(line.c_iflag & (IXON | IXOFF));

    // Three startup lines and six polls, enough for both kinds of poll to turn up.
    ASSERT_TRUE(m_peer.WaitForLines(9));
    // The startup commands take 9 + 11 + 9 = 29 bytes; the last two, "#T", show that the table
    // query is the first poll.
    EXPECT_EQ(m_peer.Raw().substr(0, 31), "#REMOTE\r\n#TURRET ?\r\n#LAMP 7\r\n#T");
    const std::vector<std::string> lines = m_peer.Texts();
    int tables = 0;
    int forces = 0;
    // Starts at 3 to skip the remote, turret and lamp commands; from there on only polls may
    // follow.
    for (std::size_t i = 3; i < lines.size(); ++i) {
        tables += lines[i] == "#TABLE ?";
        forces += lines[i] == "#FORCE ?";
        EXPECT_TRUE(lines[i] == "#TABLE ?" || lines[i] == "#FORCE ?") << lines[i];
    }
    EXPECT_GT(tables, 0);
    EXPECT_GT(forces, 0);
    // The arrivals are copied before the answers. Traffic goes on meanwhile, and in this order the
    // answer to an earlier line is already in the second copy.
    const auto arrived = m_peer.Lines();
    const auto answered = m_peer.Answers();
    for (std::size_t i = 1; i < arrived.size() && i <= answered.size(); ++i)
        EXPECT_GE(arrived[i].at, answered[i - 1]) << "line " << i << " came before the previous reply";
    EXPECT_TRUE(Eventually([&] { return m_hm.GetPos(LQHAXIS_Y) == 2; }));
    EXPECT_EQ(m_hm.GetTurretConfig()->GetActiveTurretPos(), LQTURRET_OB);

    // Release: the pollers stop, local mode, the pause, the port closed.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_hm.Release(), 1);
    // 40 ms is the release pause set by the fixture.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 40ms);
    EXPECT_FALSE(m_hm.GetSerialDevice().IsOpen());
    const std::size_t count = m_peer.Lines().size();
    EXPECT_TRUE(Eventually([&] { return m_peer.Raw().size() >= 8; }));
    const std::string raw = m_peer.Raw();
    EXPECT_EQ(raw.substr(raw.size() - 8), "#LOCAL\r\n");
    // Longer than both poll intervals (20 and 30 ms), so a poller that was still running would
    // have had time to send another line.
    std::this_thread::sleep_for(60ms);
    EXPECT_EQ(m_peer.Lines().size(), count); // nothing after it
    EXPECT_TRUE(m_boxes.Ids().empty());
}

TEST_F(HMPeer, NoReplyToRemoteFailsTheStartWithTheResponseError)
{
    // The peer still records each line but stays silent, so the wait for the reply to #REMOTE runs
    // into the 150 ms timeout and the turret query is never sent.
    m_peer.Start([](const std::string&) { return std::nullopt; });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_hm.InitSerial(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(m_boxes.All(), (std::vector<std::vector<long long>>{{0, 4026, 17026, 0}}));
    EXPECT_EQ(m_hm.CheckLink(), 0);
    EXPECT_EQ(m_peer.Raw(), "#REMOTE\r\n");

    // Without the link, release sends no local mode.
    EXPECT_EQ(m_hm.Release(), 1);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(m_peer.Raw(), "#REMOTE\r\n");
}

TEST_F(HMPeer, AnUnopenablePortAsksForThePortErrorAndSendsNothing)
{
    // The scripted peer serves COM11 only, so opening this port fails before a byte is written.
    m_hm.GetConnectInfo().SetCOMPort("COM203");
    EXPECT_EQ(m_hm.InitSerial(), 0);
    EXPECT_EQ(m_hm.CheckInitialized(), 0);
    EXPECT_EQ(m_boxes.All(), (std::vector<std::vector<long long>>{{0, 4026, 17025, 0}}));

    // The texts live in the string table of the hardness library, not of the test program. The
    // address of one of the library's functions leads to the module handle that LoadStringA needs.
    const HMODULE library =
        GetModuleHandleFromAddress(reinterpret_cast<const void*>(&LQF_GetHardnessManager));
    const struct
    {
        UINT id;
        const char* text;
    } texts[] = {{IDS_LQHARDNESS_PORT_ERROR, "Serial port connection error. Please check your serial port."},
                 {IDS_LQHARDNESS_NO_REPLY, "Response error. Please check your serial port."}};
    for (const auto& t : texts) {
        char text[256] = {};
        ASSERT_GT(LoadStringA(library, t.id, text, sizeof text), 0);
        EXPECT_STREQ(text, t.text);
    }
}

TEST_F(HMPeer, SendsEachCommandAsDesigned)
{
    m_peer.Start(hmTester);
    // No startup commands and no pollers run after SerialOpen, so the peer's raw bytes are exactly
    // those of the table below.
    ASSERT_EQ(m_hm.SerialOpen(), 1);
    const struct
    {
        int code;
        WPARAM wParam;
        const char* bytes;
    } commands[] = {
        {LQHCMD_REMOTE, 0, "#REMOTE\r\n"},         {LQHCMD_LOCAL, 0, "#LOCAL\r\n"},
        {LQHCMD_START, 0, "#START\r\n"},           {LQHCMD_SET_TIMER, 10, "#TIMER 10\r\n"},
        {LQHCMD_GET_TIMER, 0, "#TIMER ?\r\n"},     {LQHCMD_SET_LAMP, 12, "#LAMP 12\r\n"},
        {LQHCMD_GET_FORCE, 0, "#FORCE ?\r\n"},     {LQHCMD_GET_TABLE, 0, "#TABLE ?\r\n"},
        {LQHCMD_GET_TURRET, 0, "#TURRET ?\r\n"},   {LQHCMD_TURRET_LEFT, 0, "#TURRET L\r\n"},
        {LQHCMD_TURRET_RIGHT, 0, "#TURRET R\r\n"}, {LQHCMD_TURRET_IA, 0, "#TURRET IA\r\n"},
        {LQHCMD_TURRET_IB, 0, "#TURRET IB\r\n"},   {LQHCMD_TURRET_OA, 0, "#TURRET OA\r\n"},
        {LQHCMD_TURRET_OB, 0, "#TURRET OB\r\n"},   {LQHCMD_TURRET_OC, 0, "#TURRET OC\r\n"},
        {LQHCMD_TURRET_OD, 0, "#TURRET OD\r\n"},
    };
    std::string expected;
    for (const auto& c : commands) {
        // Each pass also checks the command before it: had that one got no fitting reply, this
        // call would return LQHARDNESS_NO_REPLY.
        EXPECT_EQ(m_hm.Command(c.code, c.wParam), LQHARDNESS_SENT) << c.bytes;
        expected += c.bytes;
    }
    // Sent means written to the port, not yet read at the other end, so the comparison waits until
    // the peer has collected all the bytes.
    ASSERT_TRUE(Eventually([&] { return m_peer.Raw().size() >= expected.size(); }));
    EXPECT_EQ(m_peer.Raw(), expected);

    // Resume and suspend act on the pollers only; a code without a text is not supported.
    EXPECT_EQ(m_hm.Command(LQHCMD_RESUME), LQHARDNESS_SENT);
    EXPECT_EQ(m_hm.Command(LQHCMD_SUSPEND), LQHARDNESS_SENT);
    EXPECT_EQ(m_hm.Command(LQHCMD_GET_UNIT), LQHARDNESS_NO_REPLY);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(m_peer.Raw(), expected);
    EXPECT_TRUE(m_boxes.Ids().empty());
}

TEST_F(HMPeer, PositionLinesReportOnlyChangedTokens)
{
    m_peer.Start(hmTester);
    ASSERT_EQ(m_hm.SerialOpen(), 1);
    // Position messages may have been counted before the first line is sent, so the checks below
    // compare with this baseline.
    const int attached = m_inbox.Count(LQMSG_HARDNESS_POSITION_CHANGED);
    ASSERT_TRUE(m_peer.Pty().Send(position(1.5, -2, 3)));
    ASSERT_TRUE(Eventually([&] { return m_inbox.Count(LQMSG_HARDNESS_POSITION_CHANGED, 4) > attached; }));
    EXPECT_EQ(m_hm.GetPos(LQHAXIS_X), 1.5);
    EXPECT_EQ(m_hm.GetPos(LQHAXIS_Y), -2);
    EXPECT_EQ(m_hm.GetPos(LQHAXIS_Z), 3);

    // The same tokens again, then lines that are no position replies: nothing. Then one changed token.
    ASSERT_TRUE(m_peer.Pty().Send(position(1.5, -2, 3) + "Y+1.00000 X+2.0000\r\nX+1\r\n#X+1.00000 Q\r\n"));
    ASSERT_TRUE(m_peer.Pty().Send(position(1.5, -2, 4)));
    // Lines are read in order: once Z is 4, the repeated and the malformed lines ahead of it have
    // been dealt with too.
    ASSERT_TRUE(Eventually([&] { return m_hm.GetPos(LQHAXIS_Z) == 4; }));
    std::this_thread::sleep_for(20ms);
    // One message for the first line, although it set three values, and one for the changed Z. The
    // lines in between add none.
    EXPECT_EQ(m_inbox.Count(LQMSG_HARDNESS_POSITION_CHANGED), attached + 2);
}

TEST_F(HMPeer, ForceRepliesSelectTheFirstEntryWithinTwoPercent)
{
    m_peer.Start(hmTester);
    ASSERT_EQ(m_hm.SerialOpen(), 1);
    // These become entries 0 to 3. The 0 gf entry comes first in the search, yet must not catch
    // any of the readings.
    for (double gf : {0.0, 10.0, 100.0, 200.0})
        m_hm.AddTestForceValue(gf);
    // Starting from entry 3 makes the first reading, which selects entry 1, a real change.
    m_hm.SetActiveTestForce(3);
    auto inNewton = [](double gf) {
        char text[64];
        std::snprintf(text, sizeof text, "#FORCE %.6fN\r\n", ConvertTestForce(gf, LQTF_GF, LQTF_N));
        return std::string(text);
    };
    // Lines are read in order: once a turret reply that follows the line was read, so was the line.
    auto sendAndSettle = [&, next = 0](const std::string& line) mutable {
        // The counter lives in the lambda, so the marker replies alternate between OB and OA,
        // beginning with OB. The count is taken before sending, so a fast reply cannot be missed.
        const int turrets = m_inbox.Count(LQMSG_HARDNESS_TURRET_CHANGED);
        ASSERT_TRUE(m_peer.Pty().Send(line + (next++ % 2 ? "#TURRET OA\r\n" : "#TURRET OB\r\n")));
        ASSERT_TRUE(Eventually([&] { return m_inbox.Count(LQMSG_HARDNESS_TURRET_CHANGED) > turrets; }));
    };

    sendAndSettle("#FORCE 98.07mN\r\n"); // 10 gf read in mN
    EXPECT_EQ(m_hm.GetTurretConfig()->GetActiveTestForce(), 1);
    EXPECT_EQ(m_inbox.Count(LQMSG_HARDNESS_TESTFORCE_CHANGED), 1);
    sendAndSettle(inNewton(102)); // 2 % from 100: no entry
    EXPECT_EQ(m_hm.GetTurretConfig()->GetActiveTestForce(), 1);
    EXPECT_EQ(m_inbox.Count(LQMSG_HARDNESS_TESTFORCE_CHANGED), 1);
    // The new value goes to the end as entry 4, so 200 gf keeps index 3. A reading of 101.9 gf is
    // about 0.9 % from 101 and 1.9 % from 100; entry 2 still wins because the first match is
    // taken, not the nearest.
    m_hm.AddTestForceValue(101);
    sendAndSettle(inNewton(101.9)); // 1.9 % from 100, the first such entry
    EXPECT_EQ(m_hm.GetTurretConfig()->GetActiveTestForce(), 2);
    EXPECT_EQ(m_inbox.Count(LQMSG_HARDNESS_TESTFORCE_CHANGED), 2);
    sendAndSettle("#FORCE 1.96133N\r\n"); // 200 gf read in N
    EXPECT_EQ(m_hm.GetTurretConfig()->GetActiveTestForce(), 3);
}

TEST_F(HMPeer, TurretRepliesMoveTheTurret)
{
    m_peer.Start(hmTester);
    ASSERT_EQ(m_hm.SerialOpen(), 1);
    // The order has to match the turret position values, since the loop index is compared with the
    // active position: OA is 0 and IB is 5.
    const char* names[] = {"OA", "OB", "OC", "OD", "IA", "IB"};
    for (int pos = 0; pos < LQTURRET_POS_COUNT; ++pos) {
        const int before = m_inbox.Count(LQMSG_HARDNESS_TURRET_CHANGED);
        ASSERT_TRUE(m_peer.Pty().Send(std::string("#TURRET ") + names[pos] + "\r\n"));
        // Waiting for each message before sending the next line ties the position read afterwards
        // to this reply.
        ASSERT_TRUE(Eventually([&] { return m_inbox.Count(LQMSG_HARDNESS_TURRET_CHANGED) == before + 1; }));
        EXPECT_EQ(m_hm.GetTurretConfig()->GetActiveTurretPos(), pos);
    }
    const int before = m_inbox.Count(LQMSG_HARDNESS_TURRET_CHANGED);
    // An unknown name and a missing one are both ignored, so the turret stays at IB, where the
    // loop left it.
    ASSERT_TRUE(m_peer.Pty().Send("#TURRET XB\r\n#TURRET\r\n"));
    std::this_thread::sleep_for(40ms);
    EXPECT_EQ(m_inbox.Count(LQMSG_HARDNESS_TURRET_CHANGED), before);
    EXPECT_EQ(m_hm.GetTurretConfig()->GetActiveTurretPos(), LQTURRET_IB);
}

TEST_F(HMPeer, EachCommandWaitsOnlyForItsOwnKindOfReplyAndItsOwnDeadline)
{
    // The tester answers the turret move with a position line only: a stray line of another kind.
    m_peer.Start([](const std::string& command) -> std::optional<std::string> {
        if (command == "#TURRET IA")
            return position(4, 5, 6);
        return hmTester(command);
    });
    ASSERT_EQ(m_hm.SerialOpen(), 1);
    // Returns at once; the wrong kind of reply is noticed only when the next command waits for
    // this one's.
    EXPECT_EQ(m_hm.Command(LQHCMD_TURRET_IA), LQHARDNESS_SENT);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_hm.Command(LQHCMD_GET_TABLE), LQHARDNESS_NO_REPLY);
    const auto waited = std::chrono::steady_clock::now() - start;
    // 200 ms lies between the reply timeout of 150 and the turret timeout of 300, so only the
    // turret deadline can explain a wait this long.
    EXPECT_GE(waited, 200ms); // the turret move's own deadline, not the table query's
    EXPECT_LT(waited, 2s);
    EXPECT_EQ(m_hm.GetPos(LQHAXIS_X), 4); // the stray line was still read
    EXPECT_EQ(m_boxes.Ids(), (std::vector<long long>{IDS_LQHARDNESS_NO_REPLY}));
    EXPECT_EQ(m_hm.CheckLink(), 0);

    // The next command does not inherit the wait.
    start = std::chrono::steady_clock::now();
    // The failed wait is used up: the same query now goes out and is answered, even though the
    // link was reported as down. The 250 ms limit stays below one turret timeout.
    EXPECT_EQ(m_hm.Command(LQHCMD_GET_TABLE), LQHARDNESS_SENT);
    EXPECT_EQ(m_hm.Command(LQHCMD_GET_TURRET), LQHARDNESS_SENT);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 250ms);
    EXPECT_EQ(m_boxes.Ids().size(), 1u);
}

TEST_F(HMPeer, AFailedSendIsNoReplyWithOnePortErrorBox)
{
    m_peer.Start(hmTester);
    ASSERT_EQ(m_hm.SerialOpen(), 1);
    m_peer.HangUp();
    EXPECT_EQ(m_hm.Command(LQHCMD_REMOTE), LQHARDNESS_NO_REPLY);
    EXPECT_EQ(m_hm.Command(LQHCMD_GET_TURRET), LQHARDNESS_NO_REPLY);
    // Both commands fail, but the user sees a single box.
    EXPECT_EQ(m_boxes.Ids(), (std::vector<long long>{IDS_LQHARDNESS_PORT_ERROR}));
}

TEST_F(HMPeer, StartIsBoundedByTheDwellAndReleaseCancelsWaits)
{
    m_peer.Start([](const std::string& command) -> std::optional<std::string> {
        if (command == "#START")
            return std::nullopt; // the indentation never reports
        return hmTester(command);
    });
    ASSERT_EQ(m_hm.SerialOpen(), 1);
    // With a dwell of 0 the wait after #START comes down to the start margin, 100 ms in this
    // fixture.
    m_hm.SetTestForceTime(0);
    EXPECT_EQ(m_hm.Command(LQHCMD_START), LQHARDNESS_SENT);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_hm.Command(LQHCMD_GET_TIMER), LQHARDNESS_NO_REPLY);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);

    // With a margin of a minute, only Release can end the wait within the 2 s allowed below.
    m_hm.SetStartMargin(60000);
    EXPECT_EQ(m_hm.Command(LQHCMD_START), LQHARDNESS_SENT);
    // Written by the other thread and read here, hence atomic; 0 means that the command has not
    // returned yet.
    std::atomic<LQStatus> waiting{0};
    std::thread other([&] { waiting = m_hm.Command(LQHCMD_GET_TIMER); });
    // Gives the thread time to enter its wait, so that Release meets a command that is really
    // blocked.
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(waiting.load(), 0);
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_hm.Release(), 1);
    other.join();
    EXPECT_EQ(waiting.load(), LQHARDNESS_NO_REPLY);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

// A window of the UI thread that takes the tester's messages.
class ReceiverWnd : public CWnd
{
public:
    // Records the hardness messages and still hands every message to the base class. The range
    // test relies on the turret message lying between the position and test force identifiers.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= LQMSG_HARDNESS_POSITION_CHANGED && message <= LQMSG_HARDNESS_TESTFORCE_CHANGED)
            received.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> received;
};

TEST_F(HMPeer, RepliesWhoseMessagesGoToTheWaitingUiThreadAreNoFalseTimeOuts)
{
    ReceiverWnd window;
    ASSERT_TRUE(window.Create(nullptr, "receiver", 0, CRect(0, 0, 10, 10), nullptr, 0));
    m_hm.SetMSGReceiver(&window);
    m_hm.SetTablePollInterval(100000); // no polls: only the commands of this thread
    m_hm.SetForcePollInterval(100000);
    m_peer.Start(hmTester);
    int ticks = 0;
    // The timer fires only while this thread runs its event loop, so a tick count above 0 shows
    // that the waits keep handling events instead of blocking the thread.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(1);
    ASSERT_EQ(m_hm.InitSerial(), 1);
    // The turret reply sends to this thread while it waits for the next reply.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(m_hm.Command(LQHCMD_GET_TURRET), LQHARDNESS_SENT);
    // Sent last so that the reply to the fifth turret query is waited for as well.
    EXPECT_EQ(m_hm.Command(LQHCMD_GET_TABLE), LQHARDNESS_SENT);
    EXPECT_TRUE(m_boxes.Ids().empty());
    EXPECT_GT(ticks, 0);
    m_hm.Release();
    // Delivers messages still queued for the window before they are counted.
    QCoreApplication::processEvents();
    EXPECT_GE(std::count(window.received.begin(), window.received.end(), LQMSG_HARDNESS_TURRET_CHANGED), 5);
    // The window is local and goes away before the fixture's device does, so the device must let
    // go of its pointer here.
    m_hm.SetMSGReceiver(nullptr);
}

TEST_F(HMPeer, GarbageSlownessSilenceAndAClosedLineStayWithinTheWaits)
{
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(1);
    std::string garbage;
    // As 37 is odd, every 256 steps produce all byte values, including zero, CR and LF, but never
    // CR directly followed by LF. With the 9000 letters added, some 12000 bytes pass without a
    // line end, and the #OK after a lone CR must still serve as the reply.
    for (int i = 0; i < 3000; ++i)
        garbage.push_back(static_cast<char>((i * 37) & 0xFF));
    m_peer.Start([&](const std::string& command) -> std::optional<std::string> {
        if (command == "#REMOTE") {
            std::this_thread::sleep_for(60ms); // slow but in time
            return garbage + std::string(9000, 'z') + "\r#OK\r\n";
        }
        return hmTester(command);
    });
    ASSERT_EQ(m_hm.InitSerial(), 1);
    // Reaching OB shows that the startup went on past the garbage to the turret query.
    EXPECT_TRUE(Eventually([&] { return m_hm.GetTurretConfig()->GetActiveTurretPos() == LQTURRET_OB; }));
    EXPECT_GT(ticks, 0);

    // The line goes away: the pollers' commands fail once, and stop.
    m_peer.HangUp();
    EXPECT_TRUE(Eventually([&] { return !m_boxes.Ids().empty(); }));
    // Spans several poll intervals, so a poller that went on failing would have raised more boxes
    // by now.
    hardnesstest::PumpFor(100ms);
    // A reply lost with the line may also show as one response error; nothing repeats.
    const std::vector<long long> ids = m_boxes.Ids();
    EXPECT_LE(ids.size(), 2u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), IDS_LQHARDNESS_PORT_ERROR), 1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_hm.Release(), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

} // namespace
