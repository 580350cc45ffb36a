// The foot switch against the simulated device: the port rule, one delivery and one beep per press, the
// clients, and one log line per run of failed polls.

#include <quendalservices/CGVLFootSwitch.h>

#include <lqdelcomlayer/CLQDelcomSimBackend.h>

#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/MessageBeep.h>

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// Receiver counts this number and OpenWithReceiver registers it, so both have to use the same
// constant.
constexpr UINT kTakePoint = 25033;

// A client callback is a plain function here, so its results go to globals, and SetUp resets them
// before each test. -1 marks "not called", since a press is expected to pass 0.
int g_callbacks = 0;
int g_callbackArgument = -1;
void countPress(int button, void*)
{
    ++g_callbacks;
    g_callbackArgument = button;
}

// Counts the take-point messages it receives.
class Receiver : public CWnd
{
public:
    // The client record takes a window handle, so the receiver has to be a created window.
    // WS_CHILD needs a parent, hence the desktop window.
    Receiver() { Create(nullptr, "receiver", WS_CHILD, RECT{0, 0, 0, 0}, CWnd::GetDesktopWindow(), 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kTakePoint)
            ++m_presses;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int m_presses = 0;
};

// Most tests call the poll handler themselves, one call for one poll, and so need no waiting. The
// log goes to a temporary state folder for the length of the test.
class FootSwitchPolls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application has to exist before a window can be created, so the receiver is made
        // here and not as a plain member.
        lqtest::TestApp();
        m_receiver = std::make_unique<Receiver>();
        const char* saved = std::getenv("XDG_STATE_HOME");
        // Copied into a string because the pointer from getenv may no longer hold after the setenv
        // below.
        m_savedState = saved ? saved : "";
        ::setenv("XDG_STATE_HOME", m_state.Path().c_str(), 1);
        // SetUp leaves the switch closed: a test can still register clients or take the device
        // away before it calls Open.
        m_switch.SetBackend(m_sim);
        g_callbacks = 0;
        g_callbackArgument = -1;
    }
    void TearDown() override
    {
        // The switch may still hold the receiver's window handle, so it is closed before the
        // window goes.
        m_switch.Close();
        m_receiver.reset();
        ::setenv("XDG_STATE_HOME", m_savedState.c_str(), 1);
    }
    CLQDelcomSimBackend::State& Sim() { return m_sim->GetState(); }
    // Polls by hand. Only TheTimerPollsUntilClose lets the event loop run so that the switch's own
    // timer does the polling.
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            m_switch.OnPollTimer();
    }
    // Opens and makes the receiver the current client.
    void OpenWithReceiver()
    {
        // A failed ASSERT leaves only this helper; the calling test goes on after it.
        ASSERT_EQ(m_switch.Open(), 1);
        // Registration has to follow Open, because Open empties the client list.
        m_switch.Register(
            {CLQGUID(GVLGUID_FOOTSWITCH_CLIENT), nullptr, m_receiver->GetSafeHwnd(), kTakePoint});
        m_switch.SetActiveClient(CLQGUID(GVLGUID_FOOTSWITCH_CLIENT));
    }
    std::string Log() const
    {
        // A log that was never written reads as an empty string.
        std::ifstream in(CGVLFootSwitch::GetLogPath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    lqtest::TempDir m_state;
    std::string m_savedState;
    // Shared with the switch, so the test can still read the counters and script failures after
    // the switch has closed the device.
    std::shared_ptr<CLQDelcomSimBackend> m_sim = std::make_shared<CLQDelcomSimBackend>();
    CGVLFootSwitch m_switch;
    // Made once the application exists.
    std::unique_ptr<Receiver> m_receiver;
};

TEST_F(FootSwitchPolls, OnlyLineZeroLowAloneIsAPress)
{
    OpenWithReceiver();
    EXPECT_EQ(Sim().written0, 0xFF) << "Open sets all lines high";
    const struct
    {
        BYTE port0, port1;
        int press;
    } cases[] = {{0xFE, 0xFF, 1}, {0xFE, 0x00, 1}, {0xFC, 0xFF, 0}, {0x7E, 0xFF, 0},
                 {0xFF, 0xFE, 0}, {0x00, 0xFF, 0}, {0xFD, 0xFF, 0}};
    for (const auto& c : cases) {
        // The message and beep counters run on from case to case, so each case compares
        // differences.
        const int before = m_receiver->m_presses;
        const unsigned beeps = BeepCount();
        // The second reading has all lines high and releases the pedal. Without it a press in the
        // next case would count as the same press still held.
        m_sim->Script({{c.port0, c.port1}, {0xFF, 0xFF}});
        Ticks(2);
        EXPECT_EQ(m_receiver->m_presses - before, c.press) << int(c.port0) << " " << int(c.port1);
        EXPECT_EQ(BeepCount() - beeps, static_cast<unsigned>(c.press)) << int(c.port0);
    }
    EXPECT_FALSE(m_switch.IsPressed());
}

TEST_F(FootSwitchPolls, AHeldPedalIsOnePressAndOneBeep)
{
    OpenWithReceiver();
    const unsigned beeps = BeepCount();
    m_sim->Press(20);
    // Press(20) keeps the line low for twenty polls, so the switch still reads as pressed after
    // the twentieth and as released after the twenty-first.
    Ticks(20);
    EXPECT_TRUE(m_switch.IsPressed());
    Ticks(1);
    EXPECT_FALSE(m_switch.IsPressed());
    EXPECT_EQ(m_receiver->m_presses, 1) << "two seconds held";
    EXPECT_EQ(BeepCount() - beeps, 1u);
    m_sim->Press(1);
    // The first tick sees the new press and the second the release.
    Ticks(2);
    EXPECT_EQ(m_receiver->m_presses, 2) << "pressed again after the release";
}

TEST_F(FootSwitchPolls, ThePressGoesToTheCurrentClientOnly)
{
    ASSERT_EQ(m_switch.Open(), 1);
    const unsigned beeps = BeepCount();
    m_sim->Press(1);
    Ticks(2);
    EXPECT_EQ(BeepCount() - beeps, 1u) << "no client: the beep alone";

    const CLQGUID hub(GVLGUID_FOOTSWITCH_CLIENT);
    // CLQGUID(1) gives a new id each time, so this one and the later "silent" are two different
    // clients.
    const CLQGUID tiling(1);
    m_switch.Register({hub, nullptr, m_receiver->GetSafeHwnd(), kTakePoint});
    // The id is taken, so Register returns 0 and the callback offered here must never run, not
    // even for the press that follows.
    EXPECT_EQ(m_switch.Register({hub, &countPress, nullptr, 0}), 0);
    m_switch.SetActiveClient(hub);
    m_sim->Press(1);
    Ticks(2);
    EXPECT_EQ(m_receiver->m_presses, 1);
    EXPECT_EQ(g_callbacks, 0) << "the first record of an id stays";

    // The tiling add-on lends the switch and gives it back.
    m_switch.Register({tiling, &countPress, nullptr, 0});
    m_switch.SetActiveClient(tiling);
    m_sim->Press(1);
    Ticks(2);
    EXPECT_EQ(g_callbacks, 1);
    EXPECT_EQ(g_callbackArgument, 0);
    EXPECT_EQ(m_receiver->m_presses, 1);
    m_switch.SetActiveClient(hub);
    m_sim->Press(1);
    Ticks(2);
    EXPECT_EQ(m_receiver->m_presses, 2);
    EXPECT_EQ(g_callbacks, 1);

    // A client with a window but no message gets nothing.
    const CLQGUID silent(1);
    m_switch.Register({silent, nullptr, m_receiver->GetSafeHwnd(), 0});
    m_switch.SetActiveClient(silent);
    m_sim->Press(1);
    Ticks(2);
    EXPECT_EQ(m_receiver->m_presses, 2);
}

TEST_F(FootSwitchPolls, EachRunOfFailedPollsLogsOneLineAndPollingGoesOn)
{
    OpenWithReceiver();
    // Five failed writes give one line, and the good poll after them ends the run. The three
    // failed reads are then a run of their own and give the second line.
    Sim().failWrites = 5;
    Ticks(5);
    Ticks(1);
    Sim().failReads = 3;
    Ticks(3);
    EXPECT_EQ(Log(), "writeports err\nreadports err\n");
    // A good poll closes the read run, so the next failure is logged again.
    Ticks(1);
    // A write failing straight after a read failure continues the same run.
    Sim().failReads = 1;
    Ticks(1);
    Sim().failWrites = 2;
    Ticks(2);
    EXPECT_EQ(Log(), "writeports err\nreadports err\nreadports err\n");
    m_sim->Press(1);
    Ticks(2);
    EXPECT_EQ(m_receiver->m_presses, 1) << "polling went on";

    namespace fs = std::filesystem;
    // The switch made both the folder and the file while logging above, and nobody but the owner
    // may have access to either.
    EXPECT_EQ(fs::status(CGVLFootSwitch::GetLogPath()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(m_state.Path() / "quendal").permissions(), fs::perms::owner_all);
}

TEST_F(FootSwitchPolls, TheLogFollowsNoLink)
{
    OpenWithReceiver();
    const std::filesystem::path target = m_state.Path() / "elsewhere";
    {
        std::ofstream(target) << "kept\n";
    }
    // Nothing has been logged yet, so the folder is made by hand and the link can take the log's
    // place before the first write.
    std::filesystem::create_directories(m_state.Path() / "quendal");
    std::filesystem::create_symlink(target, CGVLFootSwitch::GetLogPath());
    Sim().failReads = 1;
    Ticks(2);
    std::ifstream in(target);
    std::string text;
    // The first line has to be the old text, and the read after it has to find the end of the
    // file.
    std::getline(in, text);
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(in >> text) << "nothing appended through the link";
}

TEST_F(FootSwitchPolls, WithoutADeviceOpenFailsAndClientsStillWork)
{
    const CLQGUID early(1);
    // Registered before Open, so the count of 0 further down shows that even a failed Open empties
    // the list.
    m_switch.Register({early, nullptr, nullptr, 1});
    Sim().present = FALSE;
    EXPECT_EQ(m_switch.Open(), 0);
    EXPECT_EQ(m_switch.GetClientCount(), 0) << "Open starts a fresh client list";
    EXPECT_FALSE(m_switch.IsPolling());
    EXPECT_EQ(m_switch.Register({early, nullptr, nullptr, 1}), 1);
    EXPECT_EQ(m_switch.SetActiveClient(early), 1);
    // Polls without an open device must return before they reach the backend, so the read counter
    // stays at 0.
    Ticks(3);
    EXPECT_EQ(Sim().reads, 0);

    Sim().present = TRUE;
    // The device is now there but refuses to open, which has to end the same way as a missing one.
    Sim().openFails = TRUE;
    EXPECT_EQ(m_switch.Open(), 0);
    EXPECT_EQ(m_switch.IsOpen(), 0);
}

TEST_F(FootSwitchPolls, TheTimerPollsUntilClose)
{
    OpenWithReceiver();
    EXPECT_TRUE(m_switch.IsPolling());
    m_sim->Press(2);
    // qWaitFor runs the event loop, so the presses come from the real timer. Waiting for the
    // release as well makes sure both low polls are over before the switch is opened again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_receiver->m_presses == 1 && !m_switch.IsPressed(); }, 3000));
    EXPECT_EQ(m_switch.Open(), 1) << "opening again replaces the device";
    EXPECT_EQ(Sim().closes, 1);
    EXPECT_EQ(m_switch.Close(), 1);
    EXPECT_EQ(Sim().closes, 2);
    EXPECT_FALSE(m_switch.IsPolling());
    // The event loop runs for another 250 ms after Close, and a timer still alive would raise the
    // read count in that time.
    const int reads = Sim().reads;
    QTest::qWait(250);
    EXPECT_EQ(Sim().reads, reads);
}

} // namespace
