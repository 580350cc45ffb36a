// The notification hub: which messages it takes, what it answers before the panes exist, and the files a
// tool-list change writes.

#include <quendalhub/CGVLExtMessageManager.h>
#include <quendalhub/GVLMessages.h>

#include <testsupport/LanguageFolder.h>
#include <testsupport/TestApp.h>

#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/GEMessages.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lquimanager/LQUIManagerMessages.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class Hub : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        ASSERT_TRUE(m_program.Install({{9, "en"}}));
        CGVLExtMessageManager& hub = GetGVLExtMessageManager();
        if (!hub.GetSafeHwnd())
            ASSERT_TRUE(hub.Create());
    }

    lqtest::LanguageFolder m_program;
};

TEST_F(Hub, AnswersAsTheSendersExpect)
{
    const struct
    {
        UINT message;
        LRESULT result;
    } cases[] = {
        {GEMSG_INPUT_ACTION, 1},           {GEMSG_BUILTIN_MEASURE_DONE, 0}, // no current measure
        {GEMSG_USER_MEASURE_DONE, 0},                                       // no active program
        {GEMSG_CALCULATE_FAILED, 1},       {GEMSG_REPLAY_MEASURE_CREATED, 0},
        {GVLMSG_RESULTS_DELETED, 1},       {GEMSG_HOST_ACTION, 1},
        {LQMSG_STAGE_SETUP_CHANGED, 1},    {LQMSG_CALIBRATION_UPDATE, 0},
        {LQMSG_CALIBRATION_WND_CLOSED, 0}, {GVLMSG_REFRESH_DIAGRAM, 0}, // no main frame: nothing posted
        {GVLMSG_REFRESH_DRO, 1},           {GVLMSG_TAKE_POINT, 0},
    };
    CGVLExtMessageManager& hub = GetGVLExtMessageManager();
    for (const auto& c : cases) {
        EXPECT_TRUE(CGVLExtMessageManager::Handles(c.message)) << c.message;
        EXPECT_EQ(::SendMessage(hub.GetSafeHwnd(), c.message, 0, 0), c.result) << c.message;
    }
    // 1610 is a command, 2143 lies between the engine's messages: neither is the hub's.
    for (UINT other : {1610u, 2143u, 2152u, 25031u})
        EXPECT_FALSE(CGVLExtMessageManager::Handles(other)) << other;
}

TEST_F(Hub, AToolListChangeWritesThatManagersFile)
{
    const fs::path tools = LQF_GetGlobalAppInfo().GetToolPath(1).GetString();
    fs::remove(tools / "InputTool.cfg");
    fs::remove(tools / "MeasureProgramTool.cfg");
    GetGEInputToolManager().Initialize();
    EXPECT_EQ(::SendMessage(GetGVLExtMessageManager().GetSafeHwnd(), GEMSG_INPUT_TOOLS_CHANGED, 0, 0), 1);
    EXPECT_TRUE(fs::exists(tools / "InputTool.cfg"));
    EXPECT_FALSE(fs::exists(tools / "MeasureProgramTool.cfg"));
    GetGEInputToolManager().RemoveAll();
}

TEST(PartnerMessages, AreRegisteredByName)
{
    const UINT ids[] = {GVLGetStorageQuitMessage(), GVLGetSendToPartnerMessage(),
                        GVLGetPropertyCheckMessage()};
    const char* names[] = {kGVLStorageQuitMessageName, kGVLSendToPartnerMessageName,
                           kGVLPropertyCheckMessageName};
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(ids[i], 0xC000u);
        EXPECT_EQ(RegisterWindowMessageA(names[i]), ids[i]) << names[i];
    }
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
}

} // namespace
