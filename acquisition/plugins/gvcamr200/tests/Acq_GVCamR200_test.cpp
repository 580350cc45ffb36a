/*
 * Tests the shutter conversion directly, and the plug-in through its loaded module with a
 * simulated 1394 control behind it. The module is loaded once for the suite, while the simulator
 * is reset before each fixture test and the camera released after it. Most checks compare the
 * ordered list of property puts the simulator recorded. Taking that record empties it, so the
 * helpers discard the calls of the preparation and a test sees just those of its own step.
 */
#include "CLQAcquisitionR200Property.h"
#include "ShutterTime.h"

#include <lqcontrol1394/LqControl1394Sim.h>

#include <lqsimframe/LqSimClock.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQGUID.h>
#include <lqdata/CLQImage.h>
#include <lqdata/CLQStringArray.h>

#include <mfc/CCriticalSection.h>
#include <mfcwnd/MessageBox.h>

#include <lqacquisitionmanager/LQDevicePresence.h>
#include <testsupport/AcqPlugin.h>
#include <testsupport/PackedDib.h>
#include <testsupport/TestApp.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// The differences of the two builds, one row per build.
struct Build
{
    // These repeat the values of GVCamBuild.h, so a change there needs the same change here.
    const char* description;
    const char* device;
    int videoMode;
    bool guardBayer;
};
#ifdef LQ_GVCAM_R140
constexpr Build kExpected{"GVCam-R140", "GVCamR140", 12, true};
#else
constexpr Build kExpected{"GVCam-R200", "GVCamR200", 15, false};
#endif

// The callbacks below capture nothing, so what they observe has to be kept in globals.
std::vector<std::string> g_messages;
int g_notified = 0;
int g_updates = 0;
int g_updatedUB = 0, g_updatedVR = 0;

class GVCamControl : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        lqtest::TestApp();
        s_acq = std::make_unique<lqtest::AcqPlugin>(LQ_TEST_MODULE);
        ASSERT_TRUE(s_acq->module.IsLoaded()) << lqtest::PluginModule::Error();
    }
    static void TearDownTestSuite() { s_acq.reset(); }
    void SetUp() override
    {
        LqControl1394Sim::Reset();
        LqControl1394Sim::Edit(
            [](LqControl1394State& s) { s.rate = -1; }); // frames only when a test fires them
        g_messages.clear();
        // The two balance values are not reset, so they mean something only once g_updates has
        // risen.
        g_notified = g_updates = 0;
        // Answering IDOK at once keeps a message from blocking the run and records its text for
        // comparison.
        SetMessageBoxHook([](const MessageBoxRequest& r) {
            g_messages.push_back(r.text);
            return IDOK;
        });
        acq().setNotify([] { ++g_notified; });
        acq().setUpdate([](CLQAcquisitionDeviceProperty* p) {
            const auto* s = static_cast<const CLQAcquisitionR200Property*>(p);
            g_updatedUB = s->m_UB.m_nValue;
            g_updatedVR = s->m_VR.m_nValue;
            ++g_updates;
            return 1;
        });
    }
    void TearDown() override
    {
        // The camera object lives as long as the module, which all tests of the suite share, so an
        // open camera would carry over into the next test.
        acq().release();
        SetMessageBoxHook({});
        LqSimClock::SetManual(false);
    }
    static lqtest::AcqPlugin& acq() { return *s_acq; }

    // A failed assertion here leaves only this helper, not the test that called it.
    void Open()
    {
        ASSERT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), 1);
        LqControl1394Sim::TakeCalls();
    }
    // The caller owns the new object. With the camera open it already holds the camera's state,
    // otherwise just the defaults.
    std::unique_ptr<CLQAcquisitionR200Property> Settings()
    {
        return std::unique_ptr<CLQAcquisitionR200Property>(
            static_cast<CLQAcquisitionR200Property*>(acq().newProperty()));
    }
    // Applies the camera's own state once, so that a later setProperty puts only what the test has
    // changed since.
    std::unique_ptr<CLQAcquisitionR200Property> Applied()
    {
        auto settings = Settings();
        acq().setProperty(settings.get(), 0);
        LqControl1394Sim::TakeCalls();
        return settings;
    }
    static std::vector<std::pair<LONG, long long>> TakePuts()
    {
        std::vector<std::pair<LONG, long long>> puts;
        // Property reads and method calls are dropped, as only puts change the control.
        for (const LqControl1394Call& call : LqControl1394Sim::TakeCalls())
            if (call.kind == 'p')
                puts.emplace_back(call.dispid, call.value);
        return puts;
    }

    CCriticalSection m_grabLock;
    static std::unique_ptr<lqtest::AcqPlugin> s_acq;
};

std::unique_ptr<lqtest::AcqPlugin> GVCamControl::s_acq;

using PutList = std::vector<std::pair<LONG, long long>>;

} // namespace

TEST(ShutterTime, ConvertsAtTheSegmentEdgesAndClampsOutsideTimes)
{
    struct Case
    {
        int shutter, time;
    };
    // Each pair sits at or next to the edge of a segment. For example 1706 gives 1000 * (1706 -
    // 1629) = 77000, and back 77 - 76 + 1705 = 1706.
    for (const Case c : {Case{1705, 76000}, Case{1706, 77000}, Case{2399, 770000}, Case{500, 500},
                         Case{501, 510}, Case{3304, 46000000}, Case{3323, 65000000}}) {
        EXPECT_EQ(ShutterTime::ToTime(c.shutter), c.time) << c.shutter;
        EXPECT_EQ(ShutterTime::ToShutter(c.time), c.shutter) << c.time;
    }
    // As a float 65000001 rounds to 65000000 and still passes through the last segment, whereas
    // 2000000000 reaches the final return. Both must give 3323.
    EXPECT_EQ(ShutterTime::ToShutter(65000001), 3323);
    EXPECT_EQ(ShutterTime::ToShutter(2000000000), 3323);
    EXPECT_EQ(ShutterTime::ToShutter(0), 1);
    EXPECT_EQ(ShutterTime::ToShutter(-5), 1);
    EXPECT_EQ(ShutterTime::ToTime(0), 1);
}

TEST(ShutterTime, EveryShutterValueSurvivesTheRoundTrip)
{
    // ToShutter truncates, so a float result just below a whole number would come out one too low.
    // Checking every value rules that out.
    for (int s = 1; s <= 3323; ++s)
        ASSERT_EQ(ShutterTime::ToShutter(ShutterTime::ToTime(s)), s);
}

TEST_F(GVCamControl, OpeningSelectsTheCameraAndModeAndStartsAcquisition)
{
    ASSERT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), 1);
    // Camera 0 is selected first, then the build's video mode and the Bayer setting, and
    // acquisition starts last.
    EXPECT_EQ(TakePuts(), (PutList{{2, 0}, {3, kExpected.videoMode}, {17, 2}, {100, 1}}));
    int width = 0, mode = 0;
    acq().getWidth(&width);
    acq().getMode(&mode);
    EXPECT_EQ(width, kExpected.videoMode == 15 ? 1280 : 1024);
    // The expected 2 is the same for both builds, so this is not the control's video mode number,
    // which is 12 or 15.
    EXPECT_EQ(mode, 2);
    CLQGUID setupClass;
    CLQStringArray names;
    ASSERT_TRUE(s_acq->module.Get<decltype(&ACQ_GetDeviceInfo)>("ACQ_GetDeviceInfo")(&setupClass, &names));
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_EQ(names[0], CString(kExpected.description));
}

TEST_F(GVCamControl, RejectedOpeningCallsShowTheirMessagesAndFail)
{
    struct Case
    {
        LONG dispid;
        std::vector<std::string> messages;
    };
    // A rejected put of id 17 shows a message only in the build that guards it. The opening has to
    // fail in both, in the other one silently.
    const Case cases[] = {
        {2, {"Error in 1394 system driver!\nCheck the device configuration or cable connection."}},
        {3, {"Invalid Mode!!"}},
        {17, kExpected.guardBayer
                 ? std::vector<std::string>{"Don't initialize Bayer. Please retry to select device."}
                 : std::vector<std::string>{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dispid);
        LqControl1394Sim::Edit([&](LqControl1394State& s) { s.rejected = {{'p', c.dispid}}; });
        g_messages.clear();
        EXPECT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), 0);
        EXPECT_EQ(g_messages, c.messages);
        // Starting from -1 shows that the 0 was really written by the call.
        int mode = -1;
        acq().getMode(&mode);
        EXPECT_EQ(mode, 0);
        // A failed opening may leave a control behind, so release must remove it in this state
        // too.
        acq().release();
        EXPECT_EQ(LqControl1394Sim::Snapshot().controls, 0);
    }
}

TEST_F(GVCamControl, ReadingTheCameraGivesItsModeWhateverTheControlRuns)
{
    Open();
    auto settings = Applied();
    // The control now runs mode 4, yet new settings must report the mode fixed for the build.
    settings->m_Scan[0].m_nCenterCurrent = 4;
    acq().setProperty(settings.get(), 0);
    auto read = Settings();
    EXPECT_EQ(read->m_Scan[0].m_nCenterCurrent, kExpected.videoMode);
    EXPECT_EQ(read->m_Scan[0].m_nCenterCount, 16);
    EXPECT_EQ(read->m_Scan[1].m_ScanCenterNames.GetSize(), 16);
    EXPECT_EQ(read->m_strDevice, CString(kExpected.description));
    // Shutter 1200 lies in the segment of 100-wide steps: 100 * (1200 - 945) = 25500.
    EXPECT_EQ(read->m_Exposure[0].m_nExpTime, ShutterTime::ToTime(1200));
    EXPECT_EQ(read->m_Exposure[0].m_nExpTimeMax, 65000000);
    EXPECT_EQ(read->m_VR.m_nValue, 101);
    EXPECT_EQ(read->m_VR.m_nMax, 255);
    acq().release();
    EXPECT_EQ(Settings()->m_strDevice, CString(kExpected.device)) << "without a control only the defaults";
}

TEST_F(GVCamControl, ModeChangeStopsAndRestartsAcquisitionAndTellsTheClient)
{
    Open();
    auto settings = Applied();
    EXPECT_EQ(g_notified, 1) << "the applied copy starts at mode 0, so the camera's own mode is put again";
    g_notified = 0;
    settings->m_Scan[0].m_nCenterCurrent = 2;
    EXPECT_EQ(acq().setProperty(settings.get(), 0), 1);
    // Acquisition is off while the mode changes, and nothing else is put because the other
    // settings are unchanged.
    EXPECT_EQ(TakePuts(), (PutList{{100, 0}, {3, 2}, {100, 1}}));
    EXPECT_EQ(g_notified, 1);
    int width = 0;
    acq().getWidth(&width);
    EXPECT_EQ(width, 320);

    settings->m_Scan[0].m_nCenterCurrent = 99;
    EXPECT_EQ(acq().setProperty(settings.get(), 0), 0) << "a mode the control refuses";
    // Only the last put is checked: whatever the refused change did, acquisition must be on again
    // at the end. The client is not notified a second time.
    const PutList puts = TakePuts();
    ASSERT_FALSE(puts.empty());
    EXPECT_EQ(puts.back(), (std::pair<LONG, long long>{100, 1})) << "acquisition goes on";
    EXPECT_EQ(g_notified, 1);
}

TEST_F(GVCamControl, SettingsChangesReachTheControlByTheirIds)
{
    Open();
    auto settings = Applied();
    settings->m_OpticalFilter.m_nValue = 5;
    settings->m_Contrast.m_nValue = 77;
    EXPECT_EQ(acq().setProperty(settings.get(), 0), 1);
    EXPECT_TRUE(TakePuts().empty()) << "the optical filter and the contrast are not the control's";

    settings->m_Exposure[0].m_nExpTime = 77000;
    settings->m_Gain[0].m_nValue = 40;
    settings->m_VerticalFlip.m_nFlip = 1;
    acq().setProperty(settings.get(), 0);
    // Time 77000 becomes shutter 1706, and a vertical flip of 1 becomes flip mode 2. The order is
    // part of the check.
    EXPECT_EQ(TakePuts(), (PutList{{90, 2}, {27, 1706}, {28, 40}}));

    settings->m_Exposure[0].m_nReal = 1;
    acq().setProperty(settings.get(), 0);
    // Stands for automatic exposure having moved the shutter while it was on.
    LqControl1394Sim::Edit([](LqControl1394State& s) { s.properties[27] = 2399; });
    settings->m_Exposure[0].m_nReal = 0;
    TakePuts();
    acq().setProperty(settings.get(), 0);
    // Switching automatic exposure off must not put the old time of 77000 back. The shutter is
    // read instead and returned in the settings: 1000 * (2399 - 1629) = 770000.
    EXPECT_EQ(TakePuts(), (PutList{{47, 0}}));
    EXPECT_EQ(settings->m_Exposure[0].m_nExpTime, 770000);

    LqControl1394Sim::Edit([](LqControl1394State& s) { s.rejected = {{'p', 24}}; });
    settings->m_Hue.m_nValue = 9;
    EXPECT_EQ(acq().setProperty(settings.get(), 0), 0) << "a rejected put is answered, not thrown";
}

TEST_F(GVCamControl, WhiteBalanceWaitsThreeSecondsAndPassesOnTheCamerasAnswer)
{
    Open();
    // With the manual clock the wait advances simulated time only, so the test can check exactly
    // 3000 ms without spending them.
    LqSimClock::SetManual(true);
    EXPECT_EQ(acq().whiteBalance(0, 0, 0, 0), 1);
    EXPECT_EQ(LqSimClock::NowMs(), 3000);
    const auto calls = LqControl1394Sim::TakeCalls();
    ASSERT_EQ(calls.size(), 3u);
    // The one-push command goes out at time 0, and the balance is read only after the wait, when
    // the camera has had time to settle.
    EXPECT_EQ(calls[0].dispid, 43);
    EXPECT_EQ(calls[0].timeMs, 0);
    EXPECT_EQ(calls[1].dispid, 23);
    EXPECT_EQ(calls[1].timeMs, 3000);
    EXPECT_EQ(g_updates, 1);
    EXPECT_EQ(g_updatedUB, 70);
    EXPECT_EQ(g_updatedVR, 90);
    LqControl1394Sim::Edit([](LqControl1394State& s) { s.rejected = {{'p', 43}}; });
    EXPECT_EQ(acq().whiteBalance(0, 0, 0, 0), 0);
    // A rejected command must not report values to the client, so the count stays at 1.
    EXPECT_EQ(g_updates, 1);
}

TEST_F(GVCamControl, FramesFromTheEventReachTheDibOnce)
{
    // A 16 by 4 mode keeps the frame small. It must be set before opening, when the frame size is
    // read.
    LqControl1394Sim::Edit([](LqControl1394State& s) { s.modes[kExpected.videoMode] = {"small", 16, 4}; });
    Open();
    ASSERT_EQ(LqControl1394Sim::FireFrame(), 1);
    std::vector<BYTE> dib = MakeBlankDib(16, 4, 32);
    EXPECT_EQ(acq().acquireFast(DibHeader(dib)), 1);
    EXPECT_EQ(dib[sizeof(BITMAPINFOHEADER)], 1) << "the stamped top row comes first";
    const auto start = std::chrono::steady_clock::now();
    // The frame was used up by the first call, so the second waits for a new one, at least 29 ms,
    // and answers 0.
    EXPECT_EQ(acq().acquireFast(DibHeader(dib)), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(29));

    // A control whose DIB does not describe the frame: nothing is copied.
    for (auto lie : {std::pair{5, 0}, std::pair{0, 8}}) {
        // The first round falsifies the header's width, the second its bit count. The event is
        // still delivered, but the frame must not reach the client.
        LqControl1394Sim::Edit([&](LqControl1394State& s) {
            s.headerWidthError = lie.first;
            s.headerBitsError = lie.second;
        });
        ASSERT_EQ(LqControl1394Sim::FireFrame(), 1);
        EXPECT_EQ(acq().acquireFast(DibHeader(dib)), 0);
    }
}

TEST_F(GVCamControl, StillWaitsForAFreshFrameFromTheEventLoop)
{
    // The rate replaces the fixture's -1, so the simulator produces frames by itself while the
    // still call waits.
    LqControl1394Sim::Edit([](LqControl1394State& s) {
        s.modes[kExpected.videoMode] = {"small", 16, 4};
        s.rate = 50;
    });
    Open();
    CLQImage image;
    EXPECT_EQ(acq().still(&image), 1);
    EXPECT_EQ(image.Width(), 16);
    LqControl1394Sim::Edit([](LqControl1394State& s) { s.connected = false; });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(acq().still(&image), 0);
    // Without frames the wait has to end by itself, in under two seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
}

TEST_F(GVCamControl, DisconnectedCameraAnswersZeroAndReleaseCompletes)
{
    Open();
    LqControl1394Sim::Edit([](LqControl1394State& s) { s.connected = false; });
    EXPECT_EQ(LqControl1394Sim::FireFrame(), 0);
    int width = 0, height = 0;
    acq().getWidth(&width);
    acq().getHeight(&height);
    // The frame size is still known after the disconnection, so the buffer fits and the 0 below
    // comes from the missing frame.
    std::vector<BYTE> dib = MakeBlankDib(width, height, 32);
    EXPECT_EQ(acq().acquireFast(DibHeader(dib)), 0);
    EXPECT_EQ(acq().release(), 1);
    EXPECT_EQ(LqControl1394Sim::Snapshot().controls, 0);
    // Once released, the plug-in answers 0 even to a plain size query.
    EXPECT_EQ(acq().getWidth(&width), 0);
}

TEST_F(GVCamControl, SettingsStoreFirmwareAndOpticalFilterAndKeepWhatIsMissing)
{
    auto settings = Settings();
    EXPECT_EQ(settings->m_UB.m_nValue, 62);
    EXPECT_EQ(settings->m_VR.m_nValue, 101);
    settings->m_strFirmware = "1.07";
    settings->m_OpticalFilter.m_nValue = 3;
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Device");
    ASSERT_EQ(settings->Write(e), 1);
    // The new object starts with neither value, so both can only come from the archive.
    auto read = Settings();
    ASSERT_EQ(read->Read(e), 1);
    EXPECT_EQ(read->m_strFirmware, CString("1.07"));
    EXPECT_EQ(read->m_OpticalFilter.m_nValue, 3);
    // An element without any entries must leave the values read before untouched.
    read->Read(archive.AddRootElement("Bare"));
    EXPECT_EQ(read->m_OpticalFilter.m_nValue, 3);
    EXPECT_EQ(read->m_strFirmware, CString("1.07"));
}

TEST_F(GVCamControl, PresenceIsTestedByTheImagingClassAndTheDescriptions)
{
    struct Case
    {
        std::vector<CString> present;
        int expected;
    };
    // An empty table and a foreign name give 0. The lower-case description still gives 1, as the
    // comparison ignores case.
    const Case cases[] = {{{}, 0},
                          {{CString("Other Camera")}, 0},
                          {{CString(kExpected.description)}, 1},
                          {{CString(kExpected.description).MakeLower()}, 1}};
    for (const Case& c : cases) {
        LQF_SetPresentDeviceTable(LQF_ImagingDeviceClass(), c.present);
        EXPECT_EQ(acq().check(), c.expected);
    }
    // Removes the tables set here, so that later presence tests do not see them.
    LQF_ClearPresentDeviceTables();
}
