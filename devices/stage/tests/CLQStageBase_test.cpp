/*
 * Exercises CLQStageBase without hardware, through a FakeStage whose motion the tests play and,
 * for the position reads, through CTestStageDriver. Positions enter by OnChangePos, which stores
 * them per axis and, when asked to notify, sends a message to the attached window or else to the
 * callback. Pollers call CheckPos from their own threads, so the later tests are about stopping
 * them and about waiting without blocking the UI thread. The settings tests save to a temporary
 * folder and load the result into another stage. Tests that create a window or a timer call
 * lqtest::TestApp() first.
 */
#include <lqstagemanager/CLQStageBase.h>

#include "drivers/TestStageDriver.h"

#include <lqstagemanager/CLQStageManager.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <mfcwnd/CWnd.h>

#include <testsupport/ArchiveKeys.h>
#include <testsupport/DamagedArchives.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A stage whose motion is played by the test: SetPos records the command and, when `follow` is set,
// arrives at once; CheckPos reports `reading` for the axis.
class FakeStage : public CLQStageBase
{
public:
    FakeStage() { SetName("Fake Stage"); }
    // The pollers must end here, while CheckPos and the members it uses still exist; once this
    // body returns, the atomics are destroyed and virtual calls reach the base class only.
    ~FakeStage() override { StopThread(); }

    // The last argument 0 stores the position without sending a message. With follow off the
    // command is recorded but the position stays where it was, which the stall and step tests rely
    // on.
    int SetPos(double pos, LQSAxisType axis) override
    {
        moves.push_back({pos, axis});
        if (follow)
            OnChangePos(pos, axis, 0);
        return 1;
    }
    // Runs on poller threads, so it touches only atomics and notifyChecks, which a test must set
    // before it starts a poller.
    int CheckPos(LQSAxisType axis) override
    {
        // Counted before the reading is stored, so a raised count does not yet prove that the new
        // position can be read; a test that needs both has to wait for both.
        checks.fetch_add(1);
        OnChangePos(reading.load(), axis, notifyChecks);
        return 1;
    }

    struct Move
    {
        double pos;
        LQSAxisType axis;
    };
    // Not locked: commands are expected from the test's own thread only, unlike the position
    // checks.
    std::vector<Move> moves;
    bool follow = false;
    int notifyChecks = 0;
    std::atomic<int> checks{0};
    std::atomic<double> reading{0};

    using CLQStageBase::CheckAxis;
    using CLQStageBase::StartCheckEnd;
};

struct Message
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The lock covers callbacks arriving from whichever thread changes a position. The tests read the
// messages without it because there the messages come from the test's own thread.
struct Inbox
{
    std::mutex mutex;
    std::vector<Message> messages;
    static LRESULT Callback(void* context, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* inbox = static_cast<Inbox*>(context);
        std::lock_guard lock(inbox->mutex);
        inbox->messages.push_back({message, wParam, lParam});
        // A distinctive result, so that the test can see SendMessage hand the callback's answer
        // back to its caller.
        return 7;
    }
};

// A window of the UI thread that counts the position messages sent to it.
class ReceiverWnd : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Both kinds are kept in one list in order of arrival, so the tests count attach messages
        // along with position messages. No lock is needed, since a window procedure runs on the
        // thread that owns the window.
        if (message == LQMSG_STAGE_POSITION_CHANGED || message == LQMSG_STAGE_ATTACHED) {
            received.push_back({message, wParam, lParam});
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<Message> received;
};

TEST(CLQStageBase, NewDeviceHasOneDefaultConfigurationAndKnownAxes)
{
    // The constructor names the first configuration after this string, so it has to be set before
    // the stage exists. The manager is shared by the whole process, hence the reset right after;
    // another test removes its configuration by the name "Default".
    LQF_GetStageManager().SetDefaultString("Bench");
    FakeStage stage;
    LQF_GetStageManager().SetDefaultString("Default");
    ASSERT_EQ(stage.GetConfigCount(), 1);
    EXPECT_EQ(stage.GetActiveConfigIndex(), 0);
    const CLQStageConfig* config = stage.GetActiveConfig();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->GetName(), "Bench");
    EXPECT_EQ(config->GetInputFormat(), LQCU_MM);
    EXPECT_EQ(config->GetOutputFormat(), LQCU_MM);
    EXPECT_EQ(config->GetOutputDecimalSize(), 3);
    EXPECT_EQ(config->GetOutputFormatSame(), 1);
    EXPECT_EQ(config->GetActiveAxisType(), LQSAXIS_X);
    EXPECT_EQ(stage.GetConnectInfo().m_nConnectType, LQSCONNECT_DEFAULT);
    EXPECT_EQ(stage.GetConnectInfo().m_strCOMPort, "COM1");
    EXPECT_EQ(stage.GetConnectInfoSub().m_strCOMPort, "NONE");
    EXPECT_EQ(stage.GetConnectInfoSub().m_nStandardAxis, LQSAXIS_X);
    EXPECT_EQ(stage.GetConnectInfoSub().m_nSubAxis, LQSAXIS_Y);
    EXPECT_EQ(stage.GetCheckPosInterval(), 33);
    EXPECT_EQ(stage.GetSendDataInterval(), 33);
    EXPECT_EQ(stage.GetCheckEndInterval(), 33);

    ASSERT_EQ(stage.SetActiveAxis(LQSAXIS_Y), 1);
    stage.OnChangePos(4.5, LQSAXIS_Y, 0);
    EXPECT_EQ(stage.GetPos(LQSAXIS_ACTIVE), 4.5);
    // CheckAxis takes the axis by reference and replaces the active-axis code with the real one,
    // here Y.
    LQSAxisType axis = LQSAXIS_ACTIVE;
    EXPECT_TRUE(stage.CheckAxis(axis));
    EXPECT_EQ(axis, LQSAXIS_Y);
    EXPECT_EQ(stage.Command(LQSCMD_GET_UNIT, 0, 0), LQ_FAILURE);

    stage.GetAxis(LQSAXIS_X)->SetMaxSpeed(8);
    stage.GetAxis(LQSAXIS_X)->SetMaxAccel(3);
    EXPECT_EQ(stage.Initialize(), 1);
    // After Initialize the speed and acceleration stand at the axis maxima, 8 and 3, so the speed
    // ratio is 8 / 8 = 1.
    EXPECT_EQ(stage.GetSpeed(LQSAXIS_X), 8);
    EXPECT_EQ(stage.GetAccel(LQSAXIS_X), 3);
    EXPECT_EQ(stage.GetSpeedRatio(LQSAXIS_X), 1);
    EXPECT_EQ(stage.Release(), 1); // no settings folder given: nothing is written
    EXPECT_EQ(stage.CheckInitialized(), 0);
    // Release answers 1 for the call that ends the initialised state; repeating it finds nothing
    // to release.
    EXPECT_EQ(stage.Release(), 0);
}

TEST(CLQStageBase, PositionAndAttachMessagesReachTheCallbackOrTheWindow)
{
    FakeStage stage;
    Inbox inbox;
    stage.SetCallback(&inbox, &Inbox::Callback);
    // Setting either the callback or the receiver announces itself with an attach message, even
    // when the receiver is null. That gives two attach messages before the first position, and the
    // silent change of Y adds none, so four in all.
    stage.SetMSGReceiver(nullptr);
    stage.OnChangePos(1, 2, 3, 1);
    stage.OnChangePos(9, LQSAXIS_Z, 1);
    stage.OnChangePos(5, LQSAXIS_Y, 0);
    ASSERT_EQ(inbox.messages.size(), 4u);
    EXPECT_EQ(inbox.messages[0].message, LQMSG_STAGE_ATTACHED);
    EXPECT_EQ(inbox.messages[1].message, LQMSG_STAGE_ATTACHED);
    EXPECT_EQ(inbox.messages[2].message, LQMSG_STAGE_POSITION_CHANGED);
    EXPECT_EQ(inbox.messages[2].wParam, LQSTAGE_XYZ_CHANGED);
    EXPECT_EQ(inbox.messages[3].wParam, WPARAM(LQSAXIS_Z));
    // Y was 2 after the three-axis change and became 5 through the change that sent no message:
    // notification and storage are independent.
    const LQPoint3D p = stage.Get3DPos(0);
    EXPECT_EQ(p.X, 1);
    EXPECT_EQ(p.Y, 5);
    EXPECT_EQ(p.Z, 9);
    EXPECT_EQ(stage.SendMessage(1, 2, 3), 7);

    lqtest::TestApp();
    ReceiverWnd window;
    ASSERT_TRUE(window.Create(nullptr, "receiver", 0, CRect(0, 0, 10, 10), nullptr, 0));
    stage.SetMSGReceiver(&window);
    stage.OnChangePos(1, LQSAXIS_X, 1);
    ASSERT_EQ(window.received.size(), 2u);
    EXPECT_EQ(window.received[0].message, LQMSG_STAGE_ATTACHED);
    EXPECT_EQ(window.received[1].wParam, WPARAM(LQSAXIS_X));
    // The fifth message is the direct SendMessage call above. Neither the attach to the window nor
    // the change of X reached the callback.
    EXPECT_EQ(inbox.messages.size(), 5u); // the window takes precedence over the callback
    // With a window attached, even the announcement of a new callback goes to the window.
    stage.SetCallback(&inbox, &Inbox::Callback);
    EXPECT_EQ(window.received.size(), 3u);
    // The window is declared after the stage and so destroyed before it; detaching keeps the stage
    // from holding a pointer to a window that is gone.
    stage.SetMSGReceiver(nullptr);
}

TEST(CLQStageBase, ConvertedPositionsGoFromTheInputToTheOutputUnit)
{
    FakeStage stage;
    stage.GetActiveConfig()->SetInputFormat(LQCU_UM);
    stage.GetActiveConfig()->SetOutputFormat(LQCU_MM);
    stage.OnChangePos(1500, -250, 3000, 0);
    // An argument of 1 converts each axis from the input to the output unit, 1500 µm to 1.5 mm; 0
    // gives the stored number unchanged, as the last check shows.
    const LQPoint3D p = stage.Get3DPos(1);
    EXPECT_DOUBLE_EQ(p.X, 1.5);
    EXPECT_DOUBLE_EQ(p.Y, -0.25);
    EXPECT_DOUBLE_EQ(p.Z, 3);
    const LQPointD q = stage.Get2DPos(1);
    EXPECT_DOUBLE_EQ(q.X, 1.5);
    EXPECT_DOUBLE_EQ(q.Y, -0.25);
    EXPECT_EQ(stage.Get2DPos(0).X, 1500);
}

// The position reads ask the driver's GetPos, so a driver with a reader of its own is heard (they once
// answered the stored positions only).
TEST(CLQStageBase, PositionReadsGoThroughTheDriversGetPos)
{
    struct Case
    {
        std::optional<double> scaleX, scaleY;
        int convert;
        LQPoint3D expected;
    };
    // Without scale readings the stored positions come back. With them X and Y are replaced, while
    // Z, which has none, keeps its stored 3000. The last row shows that conversion is applied to
    // the driver's reading: 1500 µm becomes 1.5 mm.
    const Case cases[] = {
        {std::nullopt, std::nullopt, 0, LQPoint3D(1000, 2000, 3000)},
        {1500, -250, 0, LQPoint3D(1500, -250, 3000)},
        {1500, -250, 1, LQPoint3D(1.5, -0.25, 3.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.convert);
        CTestStageDriver driver;
        driver.GetActiveConfig()->SetInputFormat(LQCU_UM);
        driver.GetActiveConfig()->SetOutputFormat(LQCU_MM);
        driver.OnChangePos(1000, 2000, 3000, 0);
        if (c.scaleX)
            driver.SetScaleReading(LQSAXIS_X, *c.scaleX);
        if (c.scaleY)
            driver.SetScaleReading(LQSAXIS_Y, *c.scaleY);
        // Reading through the base type shows that the driver's own GetPos is reached by virtual
        // dispatch.
        CLQStageBase& stage = driver;
        const LQPoint3D p = stage.Get3DPos(c.convert);
        EXPECT_DOUBLE_EQ(p.X, c.expected.X);
        EXPECT_DOUBLE_EQ(p.Y, c.expected.Y);
        EXPECT_DOUBLE_EQ(p.Z, c.expected.Z);
        const LQPointD q = stage.Get2DPos(c.convert);
        EXPECT_DOUBLE_EQ(q.X, c.expected.X);
        EXPECT_DOUBLE_EQ(q.Y, c.expected.Y);
        // The active axis is X by default. GetPos has no conversion flag, so it gives 1500 in the
        // converted row too.
        EXPECT_EQ(stage.GetPos(LQSAXIS_ACTIVE), c.scaleX.value_or(1000));
    }
}

TEST(CLQStageBase, RemovingConfigurationsKeepsTheActiveIndexOnAnEntry)
{
    FakeStage stage;
    CLQStageConfig b;
    b.SetName("B");
    CLQStageConfig c;
    c.SetName("C");
    EXPECT_EQ(stage.AddConfig(b), 1);
    EXPECT_EQ(stage.AddConfig(c), 2);
    // SetActiveConfig takes a name or an index; the explicit CString selects the lookup by name. A
    // failed lookup of either kind leaves the active index at 2.
    EXPECT_EQ(stage.SetActiveConfig(CString("C")), 1);
    EXPECT_EQ(stage.SetActiveConfig(CString("nope")), 0);
    EXPECT_EQ(stage.SetActiveConfig(7), 0);
    EXPECT_EQ(stage.GetActiveConfigIndex(), 2);

    // Removing entry 0 moves C from index 2 to 1, and the active index has to follow it down or it
    // would point past the end.
    EXPECT_EQ(stage.RemoveConfig("Default"), 1);
    EXPECT_EQ(stage.GetActiveConfig()->GetName(), "C"); // shifted with its entry
    // Now the active entry itself goes, and the index must settle on the one that is left.
    EXPECT_EQ(stage.RemoveConfig("C"), 1);
    EXPECT_EQ(stage.GetActiveConfig()->GetName(), "B");
    EXPECT_EQ(stage.RemoveConfig("C"), 0);
    EXPECT_EQ(stage.RemoveConfig("B"), 1);
    // With the list empty there is no valid index, so -1 and a null configuration stand for
    // "none"; callers of GetActiveConfig have to allow for null.
    EXPECT_EQ(stage.GetActiveConfigIndex(), -1);
    EXPECT_EQ(stage.GetActiveConfig(), nullptr);

    // Without a configuration every per-axis operation is neutral.
    Inbox inbox;
    stage.SetCallback(&inbox, &Inbox::Callback);
    stage.OnChangePos(1, 2, 3, 1);
    stage.OnChangePos(1, LQSAXIS_X, 1);
    // SetCallback sent the one attach message. Both position changes asked for a notification, but
    // without an axis to store them in they send nothing.
    EXPECT_EQ(inbox.messages.size(), 1u); // only the attach message
    EXPECT_EQ(stage.GetPos(LQSAXIS_ACTIVE), 0);
    EXPECT_EQ(stage.MovePos(1, LQSAXIS_ACTIVE), 0);
    EXPECT_EQ(stage.SetPosWait(1, LQSAXIS_X), 0);
    EXPECT_EQ(stage.SetSpeed(1, LQSAXIS_X), 0);
    EXPECT_EQ(stage.GetAxis(LQSAXIS_X), nullptr);
    // The refused moves never got as far as the driver's SetPos.
    EXPECT_TRUE(stage.moves.empty());
    EXPECT_EQ(stage.Get3DPos(1).X, 0);
    EXPECT_EQ(stage.LoadDefaultConfig(), 1);
    EXPECT_EQ(stage.GetConfigCount(), 1);
}

TEST(CLQStageBase, StepsNeedADefinedStepAndMoveFromTheCurrentPosition)
{
    FakeStage stage;
    EXPECT_EQ(stage.MovePlus(LQSAXIS_X), 0); // rotate length and division 0
    stage.GetAxis(LQSAXIS_X)->SetRotateLength(100);
    EXPECT_EQ(stage.MoveMinus(LQSAXIS_X), 0); // division 0
    EXPECT_TRUE(stage.moves.empty());

    stage.GetAxis(LQSAXIS_X)->SetRotateDivision(50);
    stage.OnChangePos(10, LQSAXIS_X, 0);
    EXPECT_EQ(stage.MovePlus(LQSAXIS_ACTIVE), 1);
    EXPECT_EQ(stage.MoveMinus(LQSAXIS_X), 1);
    ASSERT_EQ(stage.moves.size(), 2u);
    // The step is 100 / 50 = 2. The fake does not follow its commands, so both moves start from 10
    // and go to 12 and 8, not to 12 and back to 10.
    EXPECT_EQ(stage.moves[0].pos, 12);
    EXPECT_EQ(stage.moves[0].axis, LQSAXIS_X);
    EXPECT_EQ(stage.moves[1].pos, 8);
}

// The settings file of a stage with non-default values everywhere.
void fillSettings(FakeStage& stage)
{
    CLQStageConfig second;
    second.SetName("Second");
    second.SetActiveAxis(LQSAXIS_Z);
    second.SetInputFormat(LQCU_UM);
    second.SetOutputFormat(LQCU_INCH);
    second.SetOutputDecimalSize(5);
    second.SetInputFormatAuto(1);
    second.GetAxis(LQSAXIS_Z)->SetRotateLength(4000);
    second.GetAxis(LQSAXIS_Z)->SetRotateDivision(200);
    second.GetAxis(LQSAXIS_Z)->SetCalibration(10, 8);
    second.GetAxis(LQSAXIS_U)->SetAlive(1);
    stage.AddConfig(second);
    // Index 0 is the default configuration made by the constructor, so 1 selects "Second".
    stage.SetActiveConfig(1);
    stage.SetCheckPosInterval(44);
    stage.SetCheckEndInterval(55);
    stage.SetSendDataInterval(66);
    stage.GetConnectInfo().SetCOMPort("COM4");
    stage.GetConnectInfo().m_dwBPS = 9600;
    stage.GetConnectInfo().m_dLinearScaleSignalUnit = 0.5;
    stage.GetConnectInfo().m_nBCDResolution = 3;
    // Set only so that the round trip can show that it is not carried over.
    stage.GetConnectInfo().m_nShowResolution = 1;
}

TEST(CLQStageBase, SettingsFileRoundTripsWithItsKeys)
{
    lqtest::TempDir dir;
    const CString folder = dir.Path().string().c_str();
    FakeStage saved;
    saved.LoadConfig(folder); // no file yet: remembers the folder
    fillSettings(saved);
    ASSERT_EQ(saved.SaveConfig(), 1);

    CLQArchiveManager archive;
    ASSERT_EQ(archive.Read(dir.File("Fake Stage.set").c_str()), 1);
    const CLQArchiveElement* root = archive.GetRootElement("");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetName(), "");
    // Attributes are compared by position, so their order in the file is fixed along with their
    // names.
    const char* rootKeys[] = {"FileHeader", "Active Config Index", "Send Data Interval", "Check Pos Interval",
                              "Check End Interval"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(root->GetAttribute(i)->GetName(), rootKeys[i]);
    EXPECT_EQ(root->GetChild(0)->GetName(), "Connect Info");
    EXPECT_EQ(root->GetChild(1)->GetName(), "Config Array");
    // Configurations and axes are stored as children named by their index: this is the second
    // configuration and its third axis, Z.
    const CLQArchiveElement* axis =
        root->GetChild("Config Array")->GetChild("1")->GetChild("Axises")->GetChild("2");
    ASSERT_TRUE(axis);
    // Keys are matched letter for letter, these spellings included. A reader looking for any other
    // name would not find the attribute and would keep its default.
    EXPECT_EQ(axis->GetAttribute(0)->GetName(), "Axis Thpe");
    EXPECT_TRUE(axis->GetAttribute("Ratate Length"));
    EXPECT_TRUE(axis->GetAttribute("Ratate Division"));
    // The count catches an attribute added to or dropped from the axis record even when the keys
    // tested above are intact.
    EXPECT_EQ(axis->GetAttributeCount(), 19);

    FakeStage loaded;
    ASSERT_EQ(loaded.LoadConfig(folder), 1);
    ASSERT_EQ(loaded.GetConfigCount(), 2);
    EXPECT_EQ(loaded.GetActiveConfigIndex(), 1);
    const CLQStageConfig* c = loaded.GetActiveConfig();
    EXPECT_EQ(c->GetName(), "Second");
    EXPECT_EQ(c->GetActiveAxisType(), LQSAXIS_Z);
    EXPECT_EQ(c->GetInputFormat(), LQCU_UM);
    EXPECT_EQ(c->GetOutputFormat(), LQCU_INCH);
    EXPECT_EQ(c->GetOutputDecimalSize(), 5);
    EXPECT_EQ(c->GetInputFormatAuto(), 1);
    // The active axis resolves to the loaded Z, whose step is 4000 / 200 = 20; its calibration is
    // 10 / 8 = 1.25.
    EXPECT_EQ(loaded.GetMinAccuracy(LQSAXIS_ACTIVE), 20);
    EXPECT_DOUBLE_EQ(loaded.GetAxis(LQSAXIS_Z)->GetCalibration(), 1.25);
    EXPECT_EQ(loaded.CheckAliveAxis(LQSAXIS_U), 1);
    EXPECT_EQ(loaded.GetCheckPosInterval(), 44);
    EXPECT_EQ(loaded.GetCheckEndInterval(), 55);
    EXPECT_EQ(loaded.GetSendDataInterval(), 66);
    EXPECT_EQ(loaded.GetConnectInfo().m_strCOMPort, "COM4");
    EXPECT_EQ(loaded.GetConnectInfo().m_dwBPS, 9600u);
    EXPECT_EQ(loaded.GetConnectInfo().m_dLinearScaleSignalUnit, 0.5);
    EXPECT_EQ(loaded.GetConnectInfo().m_nBCDResolution, 3);
    // Whether a resolution is shown is the driver's to say, not the file's.
    EXPECT_EQ(loaded.GetConnectInfo().m_nShowResolution, 0);
}

// The keys of the connection and of a configuration, in the order the file stores them.
TEST(CLQStageBase, ConnectionAndConfigurationKeepTheirKeysInFileOrder)
{
    lqtest::TempDir dir;
    FakeStage stage;
    stage.LoadConfig(dir.Path().string().c_str());
    ASSERT_EQ(stage.SaveConfig(), 1);
    CLQArchiveManager archive;
    ASSERT_EQ(archive.Read(dir.File("Fake Stage.set").c_str()), 1);
    const CLQArchiveElement* root = archive.GetRootElement("");
    ASSERT_TRUE(root);
    const struct
    {
        const CLQArchiveElement* element;
        std::vector<std::string> keys;
    } cases[] = {
        {root->GetChild("Connect Info"),
         {"Connect Type", "Com Port", "BPS", "Data Bits", "Parity", "Stop Bits", "Flow Ctrl",
          "PCI Card Index", "Linear Scale Signal Unit", "BCD Resolution", "Scan Interval", "Send Delay"}},
        {root->GetChild("Config Array")->GetChild("0"),
         {"Config Name", "Active Axis", "Input Format", "Output Format", "Input Format Auto",
          "Output Format Same", "Output Decimal Size"}},
    };
    // Whole lists are compared, so a missing, extra or reordered key fails the test.
    for (const auto& c : cases)
        EXPECT_EQ(lqtest::AttributeNames(c.element), c.keys);
}

// A folder given with trailing separators names the folder itself, as the manager's folders do.
TEST(CLQStageBase, SettingsFolderWithTrailingSeparatorsNamesTheFolderItself)
{
    lqtest::TempDir dir;
    for (const char* tail : {"", "/", "//", "\\"}) {
        // The file of the previous round must go first, or the existence check would pass without
        // this round having written anything.
        std::filesystem::remove(dir.File("Fake Stage.set"));
        FakeStage stage;
        stage.LoadConfig((dir.Path().string() + tail).c_str());
        EXPECT_EQ(stage.SaveConfig(), 1) << tail;
        EXPECT_TRUE(std::filesystem::exists(dir.File("Fake Stage.set"))) << tail;
    }
}

TEST(CLQStageBase, UnreadableOrForeignSettingsLeaveTheConfigurations)
{
    lqtest::TempDir dir;
    const CString folder = dir.Path().string().c_str();
    const std::string path = dir.File("Fake Stage.set");
    // Writes the smallest archive with a given header, optionally with one configuration entry
    // that has no attributes at all.
    auto writeArchive = [&](const char* header, bool withList) {
        CLQArchiveManager archive;
        CLQArchiveElement* root = archive.AddRootElement("");
        root->AddAttribute(CLQDataCell(CString(header)), "FileHeader");
        if (withList)
            root->AddChild("Config Array")->AddChild("0");
        ASSERT_TRUE(archive.Write(path.c_str()));
    };
    struct Case
    {
        const char* name;
        std::function<void()> write;
    };
    // Each archive case breaks one condition only: the foreign header comes with a list, and the
    // missing list comes with the accepted header, so neither refusal can hide behind the other.
    const Case cases[] = {
        {"no file", [&] { std::remove(path.c_str()); }},
        {"not an archive", [&] { std::ofstream(path) << "garbage, not an archive"; }},
        {"another header", [&] { writeArchive("File Header", true); }},
        {"no configuration list", [&] { writeArchive("TORVIK STAGE CONFIG FILE", false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write();
        // A freshly filled stage for each case, so that a load which replaced anything before
        // refusing would show in the configurations, the interval or the port.
        FakeStage stage;
        fillSettings(stage);
        EXPECT_EQ(stage.LoadConfig(folder), 0);
        EXPECT_EQ(stage.GetConfigCount(), 2);
        EXPECT_EQ(stage.GetActiveConfig()->GetName(), "Second");
        EXPECT_EQ(stage.GetCheckPosInterval(), 44);
        EXPECT_EQ(stage.GetConnectInfo().m_strCOMPort, "COM4");
    }

    // A list whose entries lack everything gives default configurations, the first one active.
    writeArchive("TORVIK STAGE CONFIG FILE", true);
    FakeStage stage;
    EXPECT_EQ(stage.LoadConfig(folder), 1);
    ASSERT_EQ(stage.GetConfigCount(), 1);
    EXPECT_EQ(stage.GetActiveConfigIndex(), 0);
    EXPECT_EQ(stage.GetActiveConfig()->GetOutputFormat(), LQCU_MM);

    // A name that would leave the folder is neither written nor read.
    stage.SetName("../escape");
    EXPECT_EQ(stage.SaveConfig(), 0);
    EXPECT_EQ(stage.LoadConfig(folder), 0);
}

// A cut settings file once gave the configurations before the cut, and the next save kept only those.
TEST(CLQStageBase, DamagedSettingsFileIsRefusedWholeAndKeptAside)
{
    lqtest::TempDir dir;
    const CString folder = dir.Path().string().c_str();
    const std::string path = dir.File("Fake Stage.set");
    {
        FakeStage saved;
        saved.LoadConfig(folder);
        fillSettings(saved);
        ASSERT_EQ(saved.SaveConfig(), 1);
    }
    const std::string whole = lqtest::FileText(path);
    FakeStage stage;
    // Taken from the untouched stage, these are the values that must still be there after each
    // refused load.
    const int configs = stage.GetConfigCount();
    const int interval = stage.GetCheckPosInterval();
    lqtest::ExpectDamagedRefused(
        path, whole, [&] { return stage.LoadConfig(folder) == 1; },
        [&] {
            EXPECT_EQ(stage.GetConfigCount(), configs);
            EXPECT_EQ(stage.GetCheckPosInterval(), interval);
        });
    // By the time the helper returns, the same stage has also taken the undamaged settings, so the
    // earlier refusals did not leave it unable to load.
    EXPECT_EQ(stage.GetConfigCount(), 2);
    EXPECT_EQ(stage.GetActiveConfig()->GetName(), "Second");
}

// Runs the UI thread's events until `pred` holds or two seconds passed.
template <class Pred> bool pumpUntil(Pred pred)
{
    const auto end = std::chrono::steady_clock::now() + 2s;
    while (!pred() && std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(1ms);
    }
    // Asked once more after the loop, so a condition that came true during the last sleep counts
    // as met and not as a time-out.
    return pred();
}

TEST(CLQStageBase, PositionPollersRunWhileEnabledAndStopPerAxisOrAll)
{
    FakeStage stage;
    // An interval of -1 means the stored one is used, and a refused start leaves it at 50. A given
    // interval, such as the 2 below, replaces it for later starts as well.
    stage.SetCheckPosInterval(50);
    EXPECT_EQ(stage.StartCheckPos(-1, LQSAXIS_ACTIVE), 0); // not enabled
    EXPECT_EQ(stage.GetCheckPosInterval(), 50);
    stage.EnableCheckPos(1);
    stage.Initialize();
    EXPECT_EQ(stage.StartCheckPos(2, LQSAXIS_X), 1);
    EXPECT_EQ(stage.GetCheckPosInterval(), 2);
    EXPECT_EQ(stage.StartCheckPos(-1, LQSAXIS_X), 0); // already running
    EXPECT_EQ(stage.StartCheckPos(-1, LQSAXIS_Y), 1);
    stage.reading = 3.25;
    // Y is the axis checked because it was started with -1: its position arriving shows that the
    // second poller runs next to the one for X.
    ASSERT_TRUE(pumpUntil([&] { return stage.checks.load() > 4 && stage.GetPos(LQSAXIS_Y) == 3.25; }));

    // Stop of the active axis concerns its move-end poller only.
    stage.GetAxis(LQSAXIS_X)->SetDstPos(100);
    stage.GetAxis(LQSAXIS_X)->SetRotateLength(1);
    stage.GetAxis(LQSAXIS_X)->SetRotateDivision(1);
    ASSERT_EQ(stage.StartCheckEnd(LQSAXIS_X), 1);
    EXPECT_EQ(stage.Stop(LQSAXIS_ACTIVE), 1);
    const int before = stage.checks.load();
    // Checks that go on rising after Stop prove that the position pollers survived it.
    ASSERT_TRUE(pumpUntil([&] { return stage.checks.load() > before + 2; }));

    // Here the active-axis code means every axis, in contrast to Stop above: the pollers of X and
    // Y both have to be gone for the count to stand still.
    EXPECT_EQ(stage.StopCheckPos(LQSAXIS_ACTIVE), 1);
    const int stopped = stage.checks.load();
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(stage.checks.load(), stopped);

    // Pollers end on their own once the device is no longer initialised.
    EXPECT_EQ(stage.StartCheckPos(-1, LQSAXIS_Z), 1);
    stage.SetInitialized(0);
    // Clearing the flag does not by itself wait for the poller. This first pause lets a check in
    // progress finish, and only then are two counts compared.
    std::this_thread::sleep_for(30ms);
    const int ended = stage.checks.load();
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(stage.checks.load(), ended);
}

TEST(CLQStageBase, WaitsForPollersLetTheirMessagesToTheUiThreadThrough)
{
    lqtest::TestApp();
    ReceiverWnd window;
    ASSERT_TRUE(window.Create(nullptr, "receiver", 0, CRect(0, 0, 10, 10), nullptr, 0));
    lqtest::TempDir dir;
    for (int round = 0; round < 5; ++round) {
        // Held by pointer so that the test chooses the moment of destruction, while the pollers
        // are still busy.
        auto stage = std::make_unique<FakeStage>();
        stage->SetMSGReceiver(&window);
        // Makes each check send a message to the window, which belongs to this thread. A plain
        // join would then deadlock: the poller waits for its message to be handled while this
        // thread waits for the poller.
        stage->notifyChecks = 1;
        stage->EnableCheckPos(1);
        stage->Initialize();
        for (int axis = 0; axis < LQSTAGE_AXIS_COUNT; ++axis)
            ASSERT_EQ(stage->StartCheckPos(1, static_cast<LQSAxisType>(axis)), 1);
        std::this_thread::sleep_for(10ms); // the pollers now wait for this thread to take their messages
        // Odd rounds also replace the configurations while the pollers are running, a second place
        // where this thread has to wait for them.
        if (round % 2) {
            stage->LoadDefaultConfig();
            EXPECT_EQ(stage->GetConfigCount(), 1);
        }
        // Pollers leave their loops once this flag is cleared, but one may still be inside a send
        // when the destructor starts.
        stage->SetInitialized(0);
        stage.reset(); // joins every poller
    }
    EXPECT_FALSE(window.received.empty());
}

TEST(CLQStageBase, SetPosWaitEndsOnArrivalStallOrTimeOutAndKeepsTimersRunning)
{
    lqtest::TestApp();
    FakeStage stage;
    stage.SetCheckEndInterval(2);
    stage.GetAxis(LQSAXIS_X)->SetRotateLength(1);
    stage.GetAxis(LQSAXIS_X)->SetRotateDivision(100);

    // The position reaches the target inside SetPos itself, so the wait has to recognise an
    // arrival that came before it began.
    stage.follow = true;
    EXPECT_EQ(stage.SetPosWait(5, LQSAXIS_ACTIVE), 1);
    EXPECT_EQ(stage.GetAxis(LQSAXIS_X)->GetDstPos(), 5);
    EXPECT_EQ(stage.GetPos(LQSAXIS_X), 5);

    // Never moves: 21 unchanged readings, each one check-end interval apart.
    stage.follow = false;
    // A zero timer fires only if events are processed, so it shows that SetPosWait serves the UI
    // thread instead of simply sleeping.
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(stage.SetPosWait(9, LQSAXIS_X), 0);
    // Between 21 readings lie 20 gaps of 2 ms each, hence at least 40 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 40ms);
    EXPECT_TRUE(fired);
    // The command was sent even though the wait failed; a result of 0 does not mean that no move
    // was started.
    EXPECT_EQ(stage.moves.back().pos, 9);

    // Creeps without arriving: the move time-out ends the wait.
    std::atomic<bool> creeping{true};
    // Moving 0.001 about every millisecond keeps the readings changing, so the wait is not taken
    // for a stall. At that pace the target of 1000 is a million steps away, which leaves only the
    // time-out to end the wait.
    std::thread creep([&] {
        for (double p = 0; creeping.load(); p += 1e-3) {
            stage.OnChangePos(p, LQSAXIS_X, 0);
            std::this_thread::sleep_for(1ms);
        }
    });
    stage.SetMoveTimeout(150);
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(stage.SetPosWait(1000, LQSAXIS_X), 0);
    const auto took = std::chrono::steady_clock::now() - start;
    // Must be cleared before the join, since the thread loops until it sees the change.
    creeping = false;
    creep.join();
    EXPECT_GE(took, 150ms);
    EXPECT_LT(took, 2s);
}

} // namespace
