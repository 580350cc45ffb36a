#include <lqhardnessmanager/CLQHardnessBase.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <testsupport/ArchiveKeys.h>
#include <testsupport/DamagedArchives.h>
#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A tester with a turret and a table whose readings only count.
class FakeTester : public CLQHardnessBase
{
public:
    explicit FakeTester(int parts = LQHARDNESS_PART_TURRET | LQHARDNESS_PART_TABLE)
    {
        SetName("Fake Tester");
        SetAvailDevice(parts);
        LoadDefaultConfig();
    }
    ~FakeTester() override { StopThread(); }
    int SetPos(double, LQHardnessAxisType) override { return 1; }
    int CheckPos(LQHardnessAxisType axis) override
    {
        if (axis == LQHAXIS_ACTIVE)
            ++checks;
        return 1;
    }
    int CheckTestForce() override
    {
        ++forceChecks;
        return 1;
    }
    using CLQHardnessBase::AddBrinellDiameterValue;
    using CLQHardnessBase::SetIndentType;
    using CLQHardnessBase::SetLensAvail;
    using CLQHardnessBase::StopThread;

    std::atomic<int> checks{0};
    std::atomic<int> forceChecks{0};
};

struct Inbox
{
    struct Message
    {
        UINT message;
        WPARAM wParam;
    };
    static LRESULT Callback(void* context, UINT message, WPARAM wParam, LPARAM)
    {
        static_cast<Inbox*>(context)->messages.push_back({message, wParam});
        return 0;
    }
    std::vector<Message> messages;
};

template <class Pred> bool eventually(Pred pred, std::chrono::milliseconds within = 2000ms)
{
    const auto end = std::chrono::steady_clock::now() + within;
    while (!pred() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    return pred();
}

TEST(CLQHardnessBase, StartsWithTheDesignedDefaults)
{
    FakeTester tester;
    EXPECT_EQ(tester.GetConnectInfo().m_nConnectType, LQHCONNECT_DEFAULT);
    EXPECT_EQ(tester.GetSendDataInterval(), 33);
    EXPECT_EQ(tester.GetCheckPosInterval(), 33);
    EXPECT_EQ(tester.GetTriggerInterval(), 33);
    EXPECT_EQ(tester.Getillumination(), 10);
    EXPECT_EQ(tester.GetTestForceTime(), 9);
    EXPECT_EQ(tester.GetDistanceDisplayUnit(), LQCU_UM);
    EXPECT_EQ(tester.CheckLink(), 1);
    EXPECT_EQ(tester.GetEnableTurretLR(), 1);
    ASSERT_TRUE(tester.GetStageConfig());
    EXPECT_EQ(tester.GetStageConfig()->GetOutputDecimalSize(), 2);
    EXPECT_EQ(tester.GetStageConfig()->GetOutputDecimalSizeHardnessValue(), 1);
    EXPECT_EQ(tester.Command(LQHCMD_REMOTE), LQHARDNESS_NO_REPLY);

    // Without a table nothing of the table answers, and nothing fails.
    FakeTester turretOnly(LQHARDNESS_PART_TURRET);
    EXPECT_EQ(turretOnly.GetStageConfig(), nullptr);
    turretOnly.EnableCheckPos(1);
    EXPECT_EQ(turretOnly.StartCheckPos(5, LQHAXIS_ACTIVE), 0);
    turretOnly.OnChangePos(1, 2, 3, 1);
    EXPECT_EQ(turretOnly.GetPos(LQHAXIS_X), 0);
    EXPECT_EQ(turretOnly.GetOutputUnitFormat(), LQCU_MM);
    FakeTester none(0);
    EXPECT_EQ(none.AddTestForceValue(5), 0);
    EXPECT_EQ(none.GetActiveTestForceValue(), 0);
}

TEST(CLQHardnessBase, ANewListenerHearsTheCurrentStateAndThenEveryChange)
{
    FakeTester tester;
    Inbox inbox;
    tester.SetCallback(&inbox, &Inbox::Callback);
    tester.OnChangePos(1, 2, 3, 1);
    tester.OnChangePos(7, LQHAXIS_ACTIVE, 1);
    tester.OnChangePos(5, LQHAXIS_Y, 0);
    tester.OnChangeTurretPos(LQTURRET_IB);
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {LQMSG_HARDNESS_ATTACHED, 0},         {LQMSG_HARDNESS_POSITION_CHANGED, 4},
        {LQMSG_HARDNESS_TURRET_CHANGED, 0},   {LQMSG_HARDNESS_POSITION_CHANGED, 4},
        {LQMSG_HARDNESS_POSITION_CHANGED, 0}, {LQMSG_HARDNESS_TURRET_CHANGED, 0},
    };
    ASSERT_EQ(inbox.messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(inbox.messages[i].message, expected[i].first) << i;
        EXPECT_EQ(inbox.messages[i].wParam, expected[i].second) << i;
    }
    EXPECT_EQ(tester.GetTurretConfig()->GetActiveTurretPos(), LQTURRET_IB);
    const LQPoint3D p = tester.Get3DPos(0);
    EXPECT_EQ(p.X, 7);
    EXPECT_EQ(p.Y, 5);
    EXPECT_EQ(p.Z, 3);

    // Converted from the table's input unit to its output unit; only Get3DPos adds the offset.
    tester.GetStageConfig()->SetInputFormat(LQCU_MM);
    tester.GetStageConfig()->SetOutputFormat(LQCU_UM);
    tester.SetOffset(LQPoint3D(1, 1, 1));
    EXPECT_EQ(tester.Get3DPos(1).X, 7001);
    EXPECT_EQ(tester.Get3DOrgPos(1).X, 7000);
    EXPECT_EQ(tester.Get2DPos(1).Y, 5000);
    EXPECT_EQ(tester.Get3DPos(0).X, 7);
}

TEST(CLQHardnessBase, PollersRunWhileInitialisedAndStopOnlyWhileTheLineIsUsable)
{
    FakeTester tester;
    tester.SetInitialized(1);
    EXPECT_EQ(tester.StartCheckPos(2, LQHAXIS_U), 0); // polling not enabled
    tester.EnableCheckPos(1);
    tester.EnableTestForcePos(1);
    ASSERT_EQ(tester.StartCheckPos(2, LQHAXIS_U), 1);
    EXPECT_EQ(tester.StartCheckPos(2, LQHAXIS_U), 0); // already running
    ASSERT_EQ(tester.StartCheckTestForce(-1), 1);
    EXPECT_TRUE(eventually([&] { return tester.checks > 2 && tester.forceChecks > 2; }));

    // Suspended pollers hold between rounds.
    tester.SuspendThread();
    std::this_thread::sleep_for(50ms); // a round under way ends
    const int held = tester.checks;
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(tester.checks, held);
    tester.ResumeThread();
    EXPECT_TRUE(eventually([&] { return tester.checks > held; }));

    tester.DisableSerial();
    EXPECT_EQ(tester.GetEnableTurretRotate() + tester.GetEnableillumination() + tester.GetEnableIndnter(), 0);
    EXPECT_EQ(tester.StopCheckPos(LQHAXIS_ACTIVE), 0);
    const int running = tester.checks;
    EXPECT_TRUE(eventually([&] { return tester.checks > running; }));

    // Pollers end on their own once the device is no longer initialised.
    tester.SetInitialized(0);
    std::this_thread::sleep_for(20ms);
    const int ended = tester.checks;
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(tester.checks, ended);
}

class SettingsFile : public ::testing::Test
{
protected:
    CString folder() const { return m_dir.Path().string().c_str(); }
    std::string path() const { return (m_dir.Path() / "Fake Tester.set").string(); }
    lqtest::TempDir m_dir;
};

// A cut settings file once gave the parts before the cut; the next save kept only those.
TEST_F(SettingsFile, DamagedFileIsRefusedWholeAndKeptAside)
{
    {
        FakeTester tester;
        tester.LoadConfig(folder());
        tester.Setillumination(7);
        tester.AddTestForceValue(100);
        ASSERT_EQ(tester.SaveConfig(), 1);
    }
    FakeTester tester;
    tester.Setillumination(3);
    lqtest::ExpectDamagedRefused(
        path(), lqtest::FileText(path()), [&] { return tester.LoadConfig(folder()) == 1; },
        [&] { EXPECT_EQ(tester.Getillumination(), 3); });
    EXPECT_EQ(tester.Getillumination(), 7);
}

TEST_F(SettingsFile, WritesTheDesignedKeysAndReadsThemBack)
{
    CLQGUID camera;
    CLQGUID lensCalibration;
    camera.Create();
    lensCalibration.Create();
    {
        FakeTester tester;
        tester.LoadConfig(folder()); // no file yet: remembers the folder
        tester.Setillumination(7);
        tester.SetTestForceTime(15);
        tester.GetConnectInfo().SetCOMPort("COM4");
        tester.AddTestForceValue(100);
        tester.AddTestForceValue(200);
        tester.SetActiveTestForce(1);
        tester.SetLensScale("10x");
        tester.SetLensScale("50x");
        tester.SetLensAvail(LQLENS_OB, 1);
        tester.GetTurretConfig()->GetLens(LQLENS_OB)->SetCalibration(lensCalibration);
        tester.GetTurretConfig()->SetCalibrationCamera(camera);
        tester.SetIndentType(LQINDENT_IA, LQINDENTTYPE_BRINELL);
        tester.AddBrinellDiameterValue(2.5);
        tester.AddBrinellDiameterValue(5);
        tester.GetTurretConfig()->SetActiveBrienllDiameter(1);
        tester.GetStageConfig()->SetOutputDecimalSizeConvertValue(4);
        tester.GetStageConfig()->GetAxis(LQHAXIS_Y)->SetMaxPos(25);
        ASSERT_EQ(tester.SaveConfig(), 1);
    }

    CLQArchiveManager archive;
    ASSERT_GT(archive.Read(path().c_str()), 0);
    const CLQArchiveElement* root = archive.GetRootElement("");
    ASSERT_TRUE(root);
    CString header;
    ASSERT_TRUE(root->GetAttribute("FileHeader")->GetData().GetData(header));
    EXPECT_EQ(header, "TORVIK HARDNESS CONFIG FILE");
    const CLQArchiveElement* turret = root->GetChild("Turret Config");
    ASSERT_TRUE(turret && turret->GetChild("Lens Congig") && turret->GetAttribute("CAlibration Camera ID"));
    EXPECT_TRUE(turret->GetChild("Lens Congig")->GetChild("1")->GetAttribute("Lens Calibraton ID"));
    const CLQArchiveElement* indents = turret->GetChild("Indents Config");
    EXPECT_EQ(indents->GetChild("0")->GetAttributeCount(), 4); // Brinell: kind, ball, index, diameter
    EXPECT_EQ(indents->GetChild("1")->GetAttributeCount(), 1); // kind 1: "Indent Type" only
    EXPECT_EQ(indents->GetChild("1")->GetChildCount(), 0);
    EXPECT_TRUE(root->GetChild("Stage Config")->GetChild("Axises")->GetChild("4"));

    FakeTester back;
    ASSERT_EQ(back.LoadConfig(folder()), 1);
    EXPECT_EQ(back.Getillumination(), 7);
    EXPECT_EQ(back.GetTestForceTime(), 15);
    EXPECT_EQ(back.GetConnectInfo().m_strCOMPort, "COM4");
    CLQTurretConfig* config = back.GetTurretConfig();
    ASSERT_EQ(config->GetTestForceCount(), 2);
    EXPECT_EQ(config->GetActiveTestForce(), 1);
    EXPECT_EQ(config->GetTestForceValue(), 200);
    EXPECT_EQ(config->GetLensScale(LQLENS_OD, 1), "50x");
    EXPECT_EQ(config->GetLens(LQLENS_OB)->GetAvail(), 1);
    EXPECT_TRUE(config->GetLens(LQLENS_OB)->GetCalibration() == lensCalibration);
    EXPECT_TRUE(config->GetCalibrationCamera() == camera);
    EXPECT_EQ(config->GetIndent(LQINDENT_IA)->GetIndentType(), LQINDENTTYPE_BRINELL);
    EXPECT_EQ(config->GetActiveDiameterValue(), 5);
    config->SetActiveBrienllDiameter(9);
    EXPECT_EQ(config->GetActiveDiameterValue(), 0);
    EXPECT_EQ(back.GetStageConfig()->GetOutputDecimalSizeConvertValue(), 4);
    EXPECT_EQ(back.GetStageConfig()->GetAxis(LQHAXIS_Y)->GetMaxPos(), 25);
}

// An empty indenter slot ("NONE", kind 0) is a kind of its own and survives the file; a kind past
// Brinell is not taken.
TEST_F(SettingsFile, AnEmptyIndenterSlotReadsBackAsNone)
{
    {
        FakeTester tester;
        tester.LoadConfig(folder());
        tester.SetIndentType(LQINDENT_IB, LQINDENTTYPE_NONE);
        tester.SetIndentType(LQINDENT_IA, LQINDENTTYPE_KNOOP);
        ASSERT_EQ(tester.SaveConfig(), 1);
    }
    FakeTester back;
    ASSERT_EQ(back.LoadConfig(folder()), 1);
    EXPECT_EQ(back.GetTurretConfig()->GetIndent(LQINDENT_IB)->GetIndentType(), LQINDENTTYPE_NONE);
    EXPECT_EQ(back.GetTurretConfig()->GetIndent(LQINDENT_IA)->GetIndentType(), LQINDENTTYPE_KNOOP);

    back.SetIndentType(LQINDENT_IB, static_cast<LQIndentType>(4));
    ASSERT_EQ(back.SaveConfig(), 1);
    FakeTester again;
    ASSERT_EQ(again.LoadConfig(folder()), 1);
    EXPECT_EQ(again.GetTurretConfig()->GetIndent(LQINDENT_IB)->GetIndentType(), LQINDENTTYPE_VICKERS);
}

// The keys of the connection and of the table, in the order the file stores them.
TEST_F(SettingsFile, ConnectionAndTableKeepTheirKeysInFileOrder)
{
    {
        FakeTester tester;
        tester.LoadConfig(folder());
        ASSERT_EQ(tester.SaveConfig(), 1);
    }
    CLQArchiveManager archive;
    ASSERT_GT(archive.Read(path().c_str()), 0);
    const CLQArchiveElement* root = archive.GetRootElement("");
    ASSERT_TRUE(root);
    const struct
    {
        const CLQArchiveElement* element;
        std::vector<std::string> keys;
    } cases[] = {
        {root->GetChild("Connect Info"),
         {"Connect Type", "Com Port", "BPS", "Data Bits", "Parity", "Stop Bits", "Flow Ctrl", "Scan Interval",
          "Send Delay"}},
        {root->GetChild("Stage Config"),
         {"Active Axis", "Input Format", "Output Format", "Input Format Auto", "Output Format Same",
          "Output Decimal Size", "Output Decimal Size - Load", "Output Decimal Size - HardnessValue",
          "Output Decimal Size - ConvertValue"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lqtest::AttributeNames(c.element), c.keys);
}

TEST_F(SettingsFile, AFileThatIsRefusedLeavesBothConfigurations)
{
    FakeTester tester;
    tester.AddTestForceValue(300);
    CLQHardnessStageConfig* table = tester.GetStageConfig();
    CLQTurretConfig* turret = tester.GetTurretConfig();

    EXPECT_EQ(tester.LoadConfig(folder()), 0); // no file
    std::ofstream(path(), std::ios::binary) << "not an archive";
    EXPECT_EQ(tester.LoadConfig(folder()), 0);
    {
        CLQArchiveManager archive;
        archive.AddRootElement("")->AddAttribute(CLQDataCell(CString("TORVIK STAGE CONFIG FILE")),
                                                 "FileHeader");
        ASSERT_TRUE(archive.Write(path().c_str()));
    }
    EXPECT_EQ(tester.LoadConfig(folder()), 0);
    EXPECT_EQ(tester.GetStageConfig(), table);
    EXPECT_EQ(tester.GetTurretConfig(), turret);
    EXPECT_EQ(turret->GetTestForceValue(0), 300);

    // A name that would leave the folder is never a file name.
    tester.SetName("../escape");
    EXPECT_EQ(tester.SaveConfig(), 0);
    EXPECT_FALSE(std::filesystem::exists(m_dir.Path().parent_path() / "escape.set"));
}

} // namespace
