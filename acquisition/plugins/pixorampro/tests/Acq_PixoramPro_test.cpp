#include "CLQAcquisitionPixoramProperty.h"

#include <lqacquisitionmanager/LQAcquisitionPlugin.h>
#include <lqgrabberlib/LqGrabberSim.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQImage.h>
#include <lqdata/LQArchiveValues.h>

#include <mfc/CCriticalSection.h>
#include <mfcwnd/MessageBox.h>

#include <testsupport/PackedDib.h>
#include <lqacquisitionmanager/LQDevicePresence.h>
#include <testsupport/AcqPlugin.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using Exports = lqtest::AcqPlugin;

std::vector<std::string> g_messages;
int g_notified = 0;
// What the settings-update callback was handed (the object itself stays the plug-in's).
struct Applied
{
    int ub = 0, vr = 0, sharpness = 0, verticalFlip = 0, brightness = 0, centerCurrent = 0;
};
Applied g_updated;
int g_updates = 0;

class PixoramPro : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        lqtest::TestApp();
        s_acq = std::make_unique<Exports>(LQ_TEST_MODULE);
        ASSERT_TRUE(s_acq->module.IsLoaded()) << lqtest::PluginModule::Error();
    }
    static void TearDownTestSuite() { s_acq.reset(); }
    void SetUp() override
    {
        LqGrabberSim::Reset();
        g_messages.clear();
        g_notified = 0;
        g_updates = 0;
        SetMessageBoxHook([](const MessageBoxRequest& r) {
            g_messages.push_back(r.text);
            return IDOK;
        });
        acq().setNotify([] { ++g_notified; });
        acq().setUpdate([](CLQAcquisitionDeviceProperty* p) {
            const auto* s = static_cast<const CLQAcquisitionPixoramProperty*>(p);
            g_updated = {s->m_UB.m_nValue,          s->m_VR.m_nValue,         s->m_Sharpness.m_nValue,
                         s->m_VerticalFlip.m_nFlip, s->m_Brightness.m_nValue, s->m_Scan[0].m_nCenterCurrent};
            ++g_updates;
            return 1;
        });
    }
    void TearDown() override
    {
        acq().release();
        SetMessageBoxHook({});
    }
    static Exports& acq() { return *s_acq; }

    // Opens the camera and forgets what the opening did to it.
    void Open()
    {
        ASSERT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), 1);
        LqGrabberSim::TakeLog();
    }
    std::unique_ptr<CLQAcquisitionPixoramProperty> Settings()
    {
        return std::unique_ptr<CLQAcquisitionPixoramProperty>(
            static_cast<CLQAcquisitionPixoramProperty*>(acq().newProperty()));
    }
    // The applied copy, as the white-balance call hands it to the settings-update callback.
    const Applied& AppliedCopy()
    {
        acq().whiteBalance(0, 0, 0, 0);
        return g_updated;
    }
    std::vector<std::string> Log(const std::string& prefix)
    {
        std::vector<std::string> picked;
        for (const std::string& entry : LqGrabberSim::TakeLog())
            if (entry.rfind(prefix, 0) == 0)
                picked.push_back(entry);
        return picked;
    }

    CCriticalSection m_grabLock;
    static std::unique_ptr<Exports> s_acq;
};

std::unique_ptr<Exports> PixoramPro::s_acq;

} // namespace

TEST_F(PixoramPro, OpensTheLastAcceptedDeviceOrTheLastOfForeignOnes)
{
    struct Case
    {
        std::vector<std::string> devices;
        std::string opened;
    };
    const Case cases[] = {
        {{"OEM PIXORAM 1", "VEYRIN Pixoram Pro 2"}, "VEYRIN Pixoram Pro 2"},
        {{"VEYRIN_Pixor A", "Other Cam"}, "VEYRIN_Pixor A"},
        {{"Webcam"}, "Webcam"},
        {{"Webcam", "Scanner"}, "Scanner"},
    };
    for (const Case& c : cases) {
        LqGrabberSim::Edit([&](LqGrabberSimState& s) { s.devices = c.devices; });
        EXPECT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), 1);
        EXPECT_EQ(LqGrabberSim::Snapshot().openDevice, c.opened);
        acq().release();
    }
}

TEST_F(PixoramPro, OpeningSetsTheLastByFormatAtFifteenFramesAndGoesLive)
{
    Open();
    const LqGrabberSimState s = LqGrabberSim::Snapshot();
    EXPECT_EQ(s.format, "BY8 (1280x960)");
    EXPECT_DOUBLE_EQ(s.currentFps, 15.0);
    EXPECT_TRUE(s.live);
    int mode = 0, width = 0, height = 0;
    acq().getMode(&mode);
    acq().getWidth(&width);
    acq().getHeight(&height);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 960);
}

TEST_F(PixoramPro, EachFailedOpeningStepShowsItsMessageAndLeavesModeZero)
{
    struct Case
    {
        const char* what;
        std::function<void(LqGrabberSimState&)> script;
        std::string message;
    };
    const Case cases[] = {
        {"library", [](LqGrabberSimState& s) { s.initFails = true; },
         "영상 라이브러리를 초기화할 수 없습니다."},
        {"no device", [](LqGrabberSimState& s) { s.devices.clear(); }, "연결된 디바이스 장치가 없습니다."},
        {"open", [](LqGrabberSimState& s) { s.openFails = true; }, "카메라 장치에 연결할 수 없습니다."},
        {"no format", [](LqGrabberSimState& s) { s.formats.clear(); }, "카메라 장치를 사용할 수 없습니다."},
        {"no BY format",
         [](LqGrabberSimState& s) {
             s.formats = {{"Y800 (640x480)", 640, 480}};
         },
         "카메라 비디오 포멧을 설정 할 수 없습니다."},
        {"rate", [](LqGrabberSimState& s) { s.refusedFps = {15.0}; },
         "카메라에 프레임 레이트율을 지정할 수 없습니다. 15.0Fps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LqGrabberSim::Reset();
        LqGrabberSim::Edit(c.script);
        g_messages.clear();
        EXPECT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), 0);
        EXPECT_EQ(g_messages, std::vector<std::string>{c.message});
        int mode = -1;
        acq().getMode(&mode);
        EXPECT_EQ(mode, 0);
        EXPECT_FALSE(LqGrabberSim::Snapshot().live);
        acq().release();
    }
}

TEST_F(PixoramPro, ExposureAndGainFollowTheWishedAutomaticState)
{
    struct Case
    {
        const char* what;
        int item;
        bool newValue;
        int wish;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"exposure, manual", kSimExposure, true, 0, {"Exposure.auto=0", "Exposure.value=500"}},
        {"exposure, automatic",
         kSimExposure,
         true,
         1,
         {"Exposure.auto=0", "Exposure.value=500", "Exposure.auto=1"}},
        {"exposure, switch alone", kSimExposure, false, 1, {"Exposure.auto=1"}},
        {"gain, manual", kSimGain, true, 0, {"Gain.auto=0", "Gain.value=500"}},
        {"gain, automatic", kSimGain, true, 1, {"Gain.auto=0", "Gain.value=500", "Gain.auto=1"}},
        {"gain, switch alone", kSimGain, false, 0, {"Gain.auto=0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LqGrabberSim::Reset();
        LqGrabberSim::Edit([](LqGrabberSimState& s) {
            s.items[kSimExposure].autoOn = false;
            s.items[kSimExposure].range.max = 100000;
            s.items[kSimGain].range.max = 1000;
        });
        Open();
        auto settings = Settings();
        // Read from the camera: nothing differs from the applied copy.
        EXPECT_EQ(acq().setProperty(settings.get(), 0), 1);
        EXPECT_TRUE(Log("").empty()) << "the first settings read from the camera switched something";
        if (c.item == kSimExposure) {
            if (c.newValue)
                settings->m_Exposure[0].m_nExpTime = 500;
            settings->m_Exposure[0].m_nAutoHW = c.wish;
        } else {
            if (c.newValue)
                settings->m_Gain[0].m_nValue = 500;
            settings->m_Gain[0].m_nHWSupport = c.wish;
        }
        EXPECT_EQ(acq().setProperty(settings.get(), 0), 1);
        EXPECT_EQ(Log(c.item == kSimExposure ? "Exposure" : "Gain"), c.log);
        acq().release();
    }
}

TEST_F(PixoramPro, SharpnessOrFlipAloneTouchesOnlyTheAppliedCopy)
{
    Open();
    auto settings = Settings();
    acq().setProperty(settings.get(), 0);
    settings->m_Sharpness.m_nValue = 6;
    settings->m_VerticalFlip.m_nFlip = 1;
    settings->m_HorizontalFlip.m_nFlip = 0;
    LqGrabberSim::TakeLog();
    EXPECT_EQ(acq().setProperty(settings.get(), 0), 1);
    EXPECT_TRUE(LqGrabberSim::TakeLog().empty());
    const Applied& applied = AppliedCopy();
    EXPECT_EQ(applied.sharpness, 6);
    EXPECT_EQ(applied.verticalFlip, 1);
}

TEST_F(PixoramPro, FormatChangeSetsTheLargestRateAndANewFrameSize)
{
    Open();
    auto settings = Settings();
    settings->m_Scan[0].m_nCenterCurrent = 1; // "BY8 (640x480)"
    EXPECT_EQ(acq().setProperty(settings.get(), 0), 1);
    const LqGrabberSimState s = LqGrabberSim::Snapshot();
    EXPECT_EQ(s.format, "BY8 (640x480)");
    EXPECT_DOUBLE_EQ(s.currentFps, 30.0);
    EXPECT_TRUE(s.live);
    int width = 0;
    acq().getWidth(&width);
    EXPECT_EQ(width, 640);
}

TEST_F(PixoramPro, RefusedFormatOrRateRestoresTheRunningFormat)
{
    struct Case
    {
        const char* what;
        std::function<void(LqGrabberSimState&)> script;
        std::string message;
    };
    const Case cases[] = {
        {"format", [](LqGrabberSimState& s) { s.refusedFormats = {"BY8 (640x480)"}; },
         "카메라 비디오 포멧을 설정 할 수 없습니다."},
        {"rate", [](LqGrabberSimState& s) { s.refusedFps = {30.0}; },
         "카메라에 프레임 레이트율을 지정할 수 없습니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LqGrabberSim::Reset();
        Open();
        auto settings = Settings();
        const int before = settings->m_Scan[0].m_nCenterCurrent;
        LqGrabberSim::Edit(c.script);
        settings->m_Scan[0].m_nCenterCurrent = 1;
        settings->m_Brightness.m_nValue = 7;
        g_messages.clear();
        EXPECT_EQ(acq().setProperty(settings.get(), 0), 0);
        EXPECT_EQ(g_messages, std::vector<std::string>{c.message});
        const LqGrabberSimState s = LqGrabberSim::Snapshot();
        EXPECT_EQ(s.format, "BY8 (1280x960)");
        EXPECT_DOUBLE_EQ(s.currentFps, 15.0);
        EXPECT_TRUE(s.live);
        const Applied& applied = AppliedCopy();
        EXPECT_EQ(applied.centerCurrent, before) << "the copy says what the camera runs";
        EXPECT_EQ(applied.brightness, 7) << "the adjustments did reach the camera";
        const unsigned frames = LqGrabberSim::Snapshot().framesDelivered;
        EXPECT_TRUE(LqGrabberSim::WaitFrames(frames + 1, 2000)) << "live again";
        acq().release();
    }
}

TEST_F(PixoramPro, LiveFramesAreReturnedOnceIntoMatchingDibsOnly)
{
    LqGrabberSim::Edit([](LqGrabberSimState& s) {
        s.formats = {{"BY8 (64x48)", 64, 48}};
        s.rate = 2; // one frame now, the next in half a second
    });
    Open();
    std::vector<BYTE> dib = MakeBlankDib(64, 48, 32);
    ASSERT_TRUE(LqGrabberSim::WaitFrames(1, 2000));
    EXPECT_EQ(acq().acquireFast(DibHeader(dib)), 1);
    // The library's rows come bottom row first; reversed, the image's top row (stamped with the frame
    // counter 1) is the first row of the buffer and of the DIB.
    const BYTE* top = dib.data() + sizeof(BITMAPINFOHEADER);
    EXPECT_EQ(top[0], 1);
    EXPECT_EQ(top[3], 0) << "the fourth byte carries no colour";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(acq().acquireFast(DibHeader(dib)), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(29));

    std::vector<BYTE> wrong = MakeBlankDib(64, 48, 24);
    const std::vector<BYTE> before = wrong;
    ASSERT_TRUE(LqGrabberSim::WaitFrames(2, 2000));
    EXPECT_EQ(acq().acquireFast(DibHeader(wrong)), 0);
    EXPECT_EQ(wrong, before);
    EXPECT_EQ(g_notified, 1) << "the client is asked to allocate again";
    EXPECT_EQ(acq().acquireFast(nullptr), 0);
}

TEST_F(PixoramPro, SizesAnswerOnlyForAnOpenCamera)
{
    int width = -7, depth = 0;
    EXPECT_EQ(acq().getWidth(&width), 0);
    EXPECT_EQ(width, -7);
    acq().getDepth(&depth);
    EXPECT_EQ(depth, 4);
    CLQImage image;
    EXPECT_EQ(acq().still(&image), 0) << "no camera, no still";
}

TEST_F(PixoramPro, StillTakesAFrameNewerThanTheCallAndFailsWithoutOne)
{
    LqGrabberSim::Edit([](LqGrabberSimState& s) { s.formats = {{"BY8 (32x8)", 32, 8}}; });
    Open();
    ASSERT_TRUE(LqGrabberSim::WaitFrames(2, 2000));
    CLQImage image;
    EXPECT_EQ(acq().still(&image), 1);
    EXPECT_EQ(image.Width(), 32);
    EXPECT_EQ(image.GetColorModel(), LQCM_RGBA8);
    LqGrabberSim::Edit([](LqGrabberSimState& s) { s.connected = false; });
    EXPECT_EQ(acq().still(&image), 0);
}

TEST_F(PixoramPro, DisconnectedCameraAnswersZeroAndStops)
{
    LqGrabberSim::Edit([](LqGrabberSimState& s) { s.formats = {{"BY8 (32x8)", 32, 8}}; });
    Open();
    ASSERT_TRUE(LqGrabberSim::WaitFrames(1, 2000));
    LqGrabberSim::Edit([](LqGrabberSimState& s) { s.connected = false; });
    std::vector<BYTE> dib = MakeBlankDib(32, 8, 32);
    acq().acquireFast(DibHeader(dib)); // a frame from before may still be waiting
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(acq().acquireFast(DibHeader(dib)), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(acq().release(), 1);
    EXPECT_FALSE(LqGrabberSim::Snapshot().live);
}

TEST_F(PixoramPro, WhiteBalancePassesOnTheCamerasAnswer)
{
    Open();
    EXPECT_EQ(acq().whiteBalance(1, 2, 3, 4), 1);
    EXPECT_EQ(LqGrabberSim::Snapshot().onePushes, 1);
    EXPECT_EQ(g_updates, 1);
    EXPECT_EQ(g_updated.ub, 70);
    EXPECT_EQ(g_updated.vr, 80);
    acq().release();
    LqGrabberSim::Edit([](LqGrabberSimState& s) { s.items[kSimWhiteBalance].present = false; });
    Open();
    EXPECT_EQ(acq().whiteBalance(0, 0, 0, 0), 0);
}

TEST_F(PixoramPro, SettingsKeepMissingComponentsAndIgnoreTheStoredVersion)
{
    auto settings = Settings();
    settings->m_UB.m_nValue = 12;
    settings->m_VR.m_nValue = 34;
    settings->m_nVersion = 9;
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Device");
    ASSERT_EQ(settings->Write(e), 1);
    int version = 0;
    ASSERT_TRUE(LQArchiveValues::ReadInt(e, "Version", version));
    EXPECT_EQ(version, 9);
    auto read = Settings();
    ASSERT_EQ(read->Read(e), 1);
    EXPECT_EQ(read->m_UB.m_nValue, 12);
    EXPECT_EQ(read->m_VR.m_nValue, 34);
    EXPECT_EQ(read->m_nVersion, 1);

    CLQArchiveElement* bare = archive.AddRootElement("Bare");
    read->Read(bare);
    EXPECT_EQ(read->m_UB.m_nValue, 12);
    EXPECT_EQ(read->m_strDevice, CString("Pixoram Pro"));
}

TEST_F(PixoramPro, PresenceIsTestedByTheImagingClassAndTheDescriptions)
{
    struct Case
    {
        std::vector<CString> present;
        int expected;
    };
    const Case cases[] = {{{}, 0},
                          {{CString("Other Camera")}, 0},
                          {{CString("OEM PIXORAM")}, 1},
                          {{CString("oem pixoram")}, 1}};
    for (const Case& c : cases) {
        LQF_SetPresentDeviceTable(LQF_ImagingDeviceClass(), c.present);
        EXPECT_EQ(acq().check(), c.expected);
    }
    LQF_ClearPresentDeviceTables();
}
