/*
 * Drives the plug-in through its loaded entry points against a simulated camera API. Tests script
 * the simulator with Edit, then check the calls it recorded; TakeCalls also empties that record,
 * so each check sees what happened since the last one. The plug-in is loaded once for the suite,
 * while the simulator is reset before each test and the camera released after it. Many tests
 * connect, apply the settings read from the camera and then change one field, so that the calls
 * that follow belong to that change.
 */
#include "CLQAcquisitionR130Property.h"

#include <lqcameraapi/LqCameraApiSim.h>

#include <lqsimframe/LqSimClock.h>
#include <lqsimframe/LqSimFrame.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQImage.h>
#include <lqdata/LQArchiveValues.h>

#include <mfc/CCriticalSection.h>
#include <mfcwnd/MessageBox.h>

#include <lqacquisitionmanager/LQDevicePresence.h>
#include <testsupport/AcqPlugin.h>
#include <testsupport/PackedDib.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// At namespace scope because the lambdas given to the message box hook and to setNotify capture
// nothing. SetUp clears both, so counts start at zero in each test.
std::vector<MessageBoxRequest> g_boxes;
int g_notified = 0;

class GVCamR130 : public ::testing::Test
{
protected:
    // The module is shared by all tests of the suite, so state kept inside it survives from test
    // to test unless release clears it. If loading fails, the assertion prints the loader's error.
    static void SetUpTestSuite()
    {
        lqtest::TestApp();
        s_acq = std::make_unique<lqtest::AcqPlugin>(LQ_TEST_MODULE);
        ASSERT_TRUE(s_acq->module.IsLoaded()) << lqtest::PluginModule::Error();
    }
    static void TearDownTestSuite() { s_acq.reset(); }
    void SetUp() override
    {
        LqCameraApiSim::Reset();
        g_boxes.clear();
        g_notified = 0;
        // Answers IDOK at once, so a box shown by the plug-in is recorded and does not wait for a
        // user.
        SetMessageBoxHook([](const MessageBoxRequest& r) {
            g_boxes.push_back(r);
            return IDOK;
        });
        acq().setNotify([] { ++g_notified; });
    }
    // The camera is released while the hook is still in place, so a box shown during the release
    // is caught too. The clock goes back to running by itself because a test may have made it
    // manual, and later tests wait for real frames.
    void TearDown() override
    {
        acq().release();
        SetMessageBoxHook({});
        LqSimClock::SetManual(false);
    }
    static lqtest::AcqPlugin& acq() { return *s_acq; }

    // Discards the calls made while connecting, so a test counts from the connected state. A
    // failed ASSERT leaves just this helper; the test that called it goes on.
    void Connect()
    {
        ASSERT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), 1);
        LqCameraApiSim::TakeCalls();
    }
    // The caller owns the object that the plug-in creates. The cast relies on the plug-in making
    // its own settings type.
    std::unique_ptr<CLQAcquisitionR130Property> Settings()
    {
        return std::unique_ptr<CLQAcquisitionR130Property>(
            static_cast<CLQAcquisitionR130Property*>(acq().newProperty()));
    }
    // Settings read from the camera and applied, so later changes stand alone.
    std::unique_ptr<CLQAcquisitionR130Property> Applied()
    {
        auto settings = Settings();
        acq().setProperty(settings.get(), 0);
        LqCameraApiSim::TakeCalls();
        return settings;
    }
    // Starts from -1 because a getter without a camera leaves its argument alone; a size of -1
    // therefore means that nothing was reported. The casts are needed as the members of SIZE are
    // LONG, not int.
    SIZE Size()
    {
        SIZE size{-1, -1};
        acq().getWidth(reinterpret_cast<int*>(&size.cx));
        acq().getHeight(reinterpret_cast<int*>(&size.cy));
        return size;
    }

    // The plug-in gets a pointer to this lock when it connects. TearDown releases the camera
    // before the fixture is destroyed, so the lock outlives the connection.
    CCriticalSection m_grabLock;
    static std::unique_ptr<lqtest::AcqPlugin> s_acq;
};

std::unique_ptr<lqtest::AcqPlugin> GVCamR130::s_acq;

} // namespace

// Before the connection the callback pixel format is 0, which GetDepth reports as 24; once the
// 32-bit format is set it reports 32. The width of -3 shows that a failed getter writes nothing.
TEST_F(GVCamR130, ConnectionStreamsSixFortyByFourEightyAndReportsItsDepth)
{
    int depth = 0, mode = -1, width = -3;
    acq().getDepth(&depth);
    EXPECT_EQ(depth, 24);
    EXPECT_EQ(acq().getWidth(&width), 0) << "no camera, no size";
    EXPECT_EQ(width, -3);
    ASSERT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), 1);
    acq().getDepth(&depth);
    acq().getMode(&mode);
    EXPECT_EQ(depth, 32);
    EXPECT_EQ(mode, 0);
    const LqCameraApiSimState s = LqCameraApiSim::Snapshot();
    EXPECT_TRUE(s.streaming);
    EXPECT_EQ(s.format.width, 640u);
    // The window is centred on the 1280 x 1024 sensor: (1280 - 640) / 2 = 320 across and (1024 -
    // 480) / 2 = 272 down.
    EXPECT_EQ(s.format.xOffset, 320u);
    EXPECT_EQ(s.format.yOffset, 272u);
    EXPECT_EQ(g_notified, 1);
    // A second connection closes the camera first.
    LqCameraApiSim::TakeCalls();
    ASSERT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), 1);
    // Stopping the stream has to come before closing the camera, and both before anything of the
    // new connection.
    const auto calls = LqCameraApiSim::TakeCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].what, "StreamVideoControl");
    EXPECT_EQ(calls[1].what, "CameraClose");
}

// Each script makes one step of the connection fail. The step must show exactly one box and the
// connection must answer 0. Texts and captions are compared letter by letter, so any change of
// wording in the plug-in shows up here.
TEST_F(GVCamR130, FailedConnectionStepsShowTheirBoxesAndAnswerZero)
{
    struct Case
    {
        std::function<void(LqCameraApiSimState&)> script;
        std::string text, caption;
    };
    const Case cases[] = {
        {[](LqCameraApiSimState& s) { s.cameras = 0; },
         "Unable to connect to the camera. Closing application.", "Connect"},
        {[](LqCameraApiSimState& s) { s.getFormatFails = true; },
         "Unable to get camera video format. Capture frames may not work properly.", "Get Fromat"},
        {[](LqCameraApiSimState& s) { s.callbackFails = true; },
         "Failed to enable snapshot mode. Error 0x00001234", "Enable Snapshot Mode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Resetting the simulator inside the loop keeps the failure of one case from reaching the
        // next.
        LqCameraApiSim::Reset();
        LqCameraApiSim::Edit(c.script);
        g_boxes.clear();
        EXPECT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), 0);
        ASSERT_EQ(g_boxes.size(), 1u);
        EXPECT_EQ(g_boxes[0].text, c.text);
        EXPECT_EQ(g_boxes[0].caption, c.caption);
        EXPECT_EQ(g_boxes[0].owner, nullptr);
        acq().release();
    }
    // A refused format is tested apart from the table because its caption is not checked. The box
    // comes from the reconfiguration, whose failure makes the whole connection fail.
    LqCameraApiSim::Reset();
    LqCameraApiSim::Edit([](LqCameraApiSimState& s) { s.setFormatFails = true; });
    g_boxes.clear();
    EXPECT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), 0) << "the reconfiguration failed";
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "Failed to set the video Format.");
}

// Checks window, origin and subsampling for each index. Origins follow from centring: for index 0,
// (1280 - 160) / 2 = 560 and (1024 - 120) / 2 = 452. Index 3 takes 1280 x 960 at subsampling 2, so
// its frames are 640 x 480, while the format still holds the full window.
TEST_F(GVCamR130, ScanIndicesChooseCentredWindowsAndSubsampling)
{
    struct Case
    {
        int index;
        ULONG width, height, x, y;
        USHORT sub;
        int frameWidth, frameHeight;
    };
    // Index 7 follows index 3: the window stays, the subsampling goes back to 1.
    const Case cases[] = {{0, 160, 120, 560, 452, 1, 160, 120},
                          {3, 1280, 960, 0, 32, 2, 640, 480},
                          {7, 1280, 960, 0, 32, 1, 1280, 960},
                          {5, 1280, 1024, 0, 0, 1, 1280, 1024},
                          {1, 320, 240, 480, 392, 1, 320, 240}};
    Connect();
    auto settings = Applied();
    // The order of the cases counts. Each index differs from the one applied before it, since an
    // unchanged index would set no format, and 7 has to come straight after 3 to show that the
    // window is kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        settings->m_Scan[0].m_nCenterCurrent = c.index;
        acq().setProperty(settings.get(), 0);
        const auto set = LqCameraApiSim::TakeCalls("SetFormat");
        ASSERT_EQ(set.size(), 1u);
        // Expected arguments in the order the simulator records them: origin, size, pixel format,
        // then the subsampling in x and y.
        const std::vector<double> expected = {
            double(c.x),        double(c.y),   double(c.width), double(c.height),
            double(LUCAM_PF_8), double(c.sub), double(c.sub),   10000.0};
        EXPECT_EQ(set[0].args, expected);
        const SIZE size = Size();
        EXPECT_EQ(size.cx, c.frameWidth);
        EXPECT_EQ(size.cy, c.frameHeight);
        std::vector<BYTE> dib = MakeBlankDib(c.frameWidth, c.frameHeight, 32);
        // A copy succeeds only into an image of the buffer's size, so this shows that the stream
        // runs again and the buffer was resized with the format.
        EXPECT_EQ(acq().acquireFast(DibHeader(dib)), 1) << "frames of the new size fill the buffer";
    }
}

TEST_F(GVCamR130, ReconfigurationSetsTheFormatAtAShortExposureAndRestoresIt)
{
    Connect();
    auto settings = Applied();
    // A recognisable flags value, so that both exposure writes can be shown to carry the flags
    // found on the camera.
    LqCameraApiSim::Edit([](LqCameraApiSimState& s) { s.properties[LUCAM_PROP_EXPOSURE].flags = 4; });
    settings->m_Scan[0].m_nCenterCurrent = 4;
    acq().setProperty(settings.get(), 0);
    std::vector<std::string> order;
    std::vector<double> exposures;
    for (const LqCameraApiSimCall& call : LqCameraApiSim::TakeCalls()) {
        // Reads are left out of the sequence; only the order of the calls that change something is
        // fixed.
        if (call.what == "GetProperty")
            continue;
        order.push_back(call.what);
        if (call.what == "SetProperty" && call.args[0] == LUCAM_PROP_EXPOSURE) {
            exposures.push_back(call.args[1]);
            EXPECT_EQ(call.args[2], 4) << "the saved flags";
        }
    }
    // The stream stops and the window goes before the format changes, and both come back after it.
    // The two SetProperty calls around SetFormat are the exposure, lowered to 1 and then put back
    // to 50.
    const std::vector<std::string> expected = {
        "StreamVideoControl", "DestroyDisplayWindow", "SetProperty",       "SetFormat",
        "SetProperty",        "CreateDisplayWindow",  "StreamVideoControl"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(exposures, (std::vector<double>{1.0, 50.0}));
}

// Runs through the whole span of each setting and compares the value written with (min + value *
// factor * (max - min)) * scale. A brightness of 100 gives 100 * 0.005 = 0.5, the middle of the
// camera's range. Contrast alone is also multiplied by 0.02 afterwards.
TEST_F(GVCamR130, PropertyConversionsMatchTheirFormulasForEveryValue)
{
    struct Case
    {
        ULONG property;
        int max;
        double factor;
        double scale;
        CLQAcquisitionRangeProperty CLQAcquisitionDeviceProperty::*field;
    };
    const Case cases[] = {
        {LUCAM_PROP_BRIGHTNESS, 200, 0.005, 1.0, &CLQAcquisitionDeviceProperty::m_Brightness},
        {LUCAM_PROP_CONTRAST, 200, 0.005, 0.02, &CLQAcquisitionDeviceProperty::m_Contrast},
        {LUCAM_PROP_HUE, 360, 1.0 / 360, 1.0, &CLQAcquisitionDeviceProperty::m_Hue},
        {LUCAM_PROP_SATURATION, 200, 0.005, 1.0, &CLQAcquisitionDeviceProperty::m_Saturation},
        {LUCAM_PROP_GAMMA, 100, 0.01, 1.0, &CLQAcquisitionDeviceProperty::m_Gamma},
    };
    Connect();
    auto settings = Applied();
    const LqCameraApiSimState s = LqCameraApiSim::Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        const LqCameraApiSimProperty& range = s.properties.at(c.property);
        CLQAcquisitionRangeProperty& field = (*settings).*(c.field);
        for (int v = 0; v <= c.max; ++v) {
            // An unchanged value would cause no write and break the count of one below, so a step
            // that would repeat the current value takes the next one.
            field.m_nValue = v == field.m_nValue ? v + 1 : v;
            acq().setProperty(settings.get(), 0);
            const auto set = LqCameraApiSim::TakeCalls("SetProperty");
            ASSERT_EQ(set.size(), 1u);
            const double expected =
                (range.min + field.m_nValue * c.factor * (range.max - range.min)) * c.scale;
            // The tolerance grows with the expected value, as the rounding error of a float does.
            ASSERT_NEAR(set[0].args[1], expected, 1e-5 * (1 + std::fabs(expected))) << field.m_nValue;
        }
    }
    const LqCameraApiSimProperty& gain = s.properties.at(LUCAM_PROP_GAIN);
    // Gain is divided by 1024, so 512 lands halfway between the camera's minimum and maximum.
    for (int v = 1; v <= 1024; ++v) {
        settings->m_Gain[0].m_nValue = v;
        acq().setProperty(settings.get(), 0);
        const auto set = LqCameraApiSim::TakeCalls("SetProperty");
        ASSERT_EQ(set.size(), 1u);
        ASSERT_NEAR(set[0].args[1], gain.min + v / 1024.0 * (gain.max - gain.min), 1e-5 * gain.max);
    }
    // The setting counts microseconds and the camera takes milliseconds: 12345 is written as
    // 12.345.
    settings->m_Exposure[0].m_nExpTime = 12345;
    acq().setProperty(settings.get(), 0);
    const auto set = LqCameraApiSim::TakeCalls("SetProperty");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_NEAR(set[0].args[1], 12.345, 1e-5);
}

// The camera keeps both flips in one value, horizontal as 1 and vertical as 2. Changing one must
// keep the other: with 1 on the camera, turning the vertical flip on writes 3, and turning it off
// again from 3 writes 1.
TEST_F(GVCamR130, FlipsKeepTheOtherDirection)
{
    struct Case
    {
        float before;
        bool vertical;
        int flip;
        double written;
    };
    const Case cases[] = {{1, true, 1, 3},  {3, true, 0, 1},  {0, true, 1, 2},  {2, true, 0, 0},
                          {2, false, 1, 3}, {3, false, 0, 2}, {0, false, 1, 1}, {1, false, 0, 0}};
    for (const Case& c : cases) {
        LqCameraApiSim::Reset();
        Connect();
        auto settings = Applied();
        CLQAcquisitionFlipProperty& flip = c.vertical ? settings->m_VerticalFlip : settings->m_HorizontalFlip;
        // The opposite flip is applied first, so that the wanted one counts as a change later and
        // is written.
        flip.m_nFlip = 1 - c.flip;
        acq().setProperty(settings.get(), 0);
        // Changes the value on the camera without the plug-in's knowledge. The expected result is
        // reached only if the plug-in reads the present value from the camera and does not rely on
        // its own copy.
        LqCameraApiSim::Edit(
            [&](LqCameraApiSimState& s) { s.properties[LUCAM_PROP_FLIPPING].value = c.before; });
        LqCameraApiSim::TakeCalls();
        flip.m_nFlip = c.flip;
        acq().setProperty(settings.get(), 0);
        std::vector<double> writes;
        for (const auto& call : LqCameraApiSim::TakeCalls("SetProperty"))
            if (call.args[0] == LUCAM_PROP_FLIPPING)
                writes.push_back(call.args[1]);
        ASSERT_FALSE(writes.empty()) << c.before << (c.vertical ? " vertical " : " horizontal ") << c.flip;
        EXPECT_EQ(writes.front(), c.written)
            << c.before << (c.vertical ? " vertical " : " horizontal ") << c.flip;
        acq().release();
    }
}

// When Real goes from 1 to 0, the exposure the camera has at that moment is written back into the
// caller's settings, here 37.5 ms as 37500. Real is set to 1 and applied first because only the
// change to 0 triggers this.
TEST_F(GVCamR130, RealGoingToZeroTakesTheCamerasExposure)
{
    Connect();
    auto settings = Applied();
    settings->m_Exposure[0].m_nReal = 1;
    acq().setProperty(settings.get(), 0);
    LqCameraApiSim::Edit([](LqCameraApiSimState& s) { s.properties[LUCAM_PROP_EXPOSURE].value = 37.5f; });
    settings->m_Exposure[0].m_nReal = 0;
    acq().setProperty(settings.get(), 0);
    EXPECT_EQ(settings->m_Exposure[0].m_nExpTime, 37500);
}

// These fields may differ from the applied settings without a property or a format being written,
// and applying them still answers 1.
TEST_F(GVCamR130, GainsBitDepthAndCaptureSizeAloneTouchNothing)
{
    Connect();
    auto settings = Applied();
    settings->m_fRGain = 9;
    settings->m_BitDepth[0].m_nCurrent = 1;
    settings->m_CaptureSize.m_nCurrent = 2;
    EXPECT_EQ(acq().setProperty(settings.get(), 0), 1);
    EXPECT_TRUE(LqCameraApiSim::TakeCalls("SetProperty").empty());
    EXPECT_TRUE(LqCameraApiSim::TakeCalls("SetFormat").empty());
}

// With the manual clock the recorded times are exact. At an exposure of 50 ms each wait is 50 +
// 100 = 150 ms, which gives the times 0, 150, 300, 450 and 600.
TEST_F(GVCamR130, WhiteBalanceWaitsExposurePlusAHundredAfterEachOneShot)
{
    Connect();
    LqSimClock::SetManual(true);
    // Left equals right, so the rectangle has no area and the whole frame of 640 x 480 is used
    // instead, as the recorded rectangles show.
    EXPECT_EQ(acq().whiteBalance(5, 5, 5, 90), 1) << "an empty rectangle";
    std::vector<std::int64_t> times;
    std::vector<double> readGains;
    std::vector<std::vector<double>> rectangles;
    for (const LqCameraApiSimCall& call : LqCameraApiSim::TakeCalls()) {
        if (call.what == "OneShotAutoWhiteBalance" || call.what == "DigitalWhiteBalance") {
            times.push_back(call.timeMs);
            // Reads of the exposure are skipped, which leaves the reads of the gains in their
            // order.
            rectangles.push_back(call.args);
        } else if (call.what == "GetProperty" && call.args[0] != LUCAM_PROP_EXPOSURE) {
            readGains.push_back(call.args[0]);
        }
    }
    EXPECT_EQ(times, (std::vector<std::int64_t>{0, 150, 300, 450, 600}));
    for (const auto& r : rectangles)
        EXPECT_EQ(r, (std::vector<double>{0, 0, 640, 480}));
    EXPECT_EQ(readGains, (std::vector<double>{41, 43, 44, 42}));
    // The balanced gains are in the applied copy: a setting read now keeps them, a write stores them.
}

// At 20 frames a second a frame period is 50 ms, so the stalled camera must be given up after
// about two periods, 100 ms. The lower bound of 99 leaves room for rounding and the upper one for
// a slow machine.
TEST_F(GVCamR130, LiveReturnsOnlyFramesNewerThanTheCallAndGivesUpOnAStalledCamera)
{
    LqCameraApiSim::Edit([](LqCameraApiSimState& s) { s.maxRate = 20; });
    Connect();
    // Makes sure that older frames have been delivered before the call, as otherwise there would
    // be no stale frame to return by mistake.
    ASSERT_TRUE(LqCameraApiSim::WaitFrames(2, 2000));
    const unsigned before = LqCameraApiSim::Snapshot().framesDelivered;
    std::vector<BYTE> dib = MakeBlankDib(640, 480, 32);
    ASSERT_EQ(acq().acquireFast(DibHeader(dib)), 1);
    std::uint32_t counter = 0;
    std::uint64_t stamp = 0;
    ASSERT_TRUE(
        LqSimFrame::ReadStamp(dib.data() + sizeof(BITMAPINFOHEADER), 640 * 4, 640, 480, 32, counter, stamp));
    EXPECT_GT(counter, before) << "the frame in the buffer at the call is not returned";

    // From here the camera delivers nothing although the plug-in still holds its connection. The
    // release must succeed in that state too.
    LqCameraApiSim::Edit([](LqCameraApiSimState& s) { s.connected = false; });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(acq().acquireFast(DibHeader(dib)), 0);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(99)) << "two frame periods";
    EXPECT_LT(waited, std::chrono::milliseconds(1000));
    EXPECT_EQ(acq().release(), 1);
    EXPECT_FALSE(LqCameraApiSim::Snapshot().streaming);
}

// Covers deliveries 4096 bytes too long and 1000 bytes too short; in both cases an image of the
// right size is still filled.
TEST_F(GVCamR130, DeliveriesOfTheWrongLengthNeverOverrunTheBuffer)
{
    for (long extra : {4096L, -1000L}) {
        LqCameraApiSim::Reset();
        LqCameraApiSim::Edit([extra](LqCameraApiSimState& s) { s.extraBytes = extra; });
        Connect();
        std::vector<BYTE> dib = MakeBlankDib(640, 480, 32);
        EXPECT_EQ(acq().acquireFast(DibHeader(dib)), 1);
        // An image of another size than the buffer is refused before anything is written, header
        // included, which the comparison with the copy proves.
        std::vector<BYTE> wrong = MakeBlankDib(320, 240, 32);
        const std::vector<BYTE> untouched = wrong;
        EXPECT_EQ(acq().acquireFast(DibHeader(wrong)), 0);
        EXPECT_EQ(wrong, untouched);
        acq().release();
    }
}

// Index 0 of the scan and exposure settings serves the preview and index 1 the still. The still
// must therefore come out at 160 x 120 with an exposure of 20000 / 1000 = 20 ms, while the preview
// is 640 x 480 before and after.
TEST_F(GVCamR130, StillUsesTheSnapshotSettingsAndPutsThePreviewBack)
{
    Connect();
    auto settings = Applied();
    settings->m_Scan[0].m_nCenterCurrent = 2;
    settings->m_Scan[1].m_nCenterCurrent = 0;
    settings->m_Exposure[1].m_nExpTime = 20000;
    acq().setProperty(settings.get(), 0);
    LqCameraApiSim::TakeCalls();
    g_notified = 0;
    CLQImage image;
    EXPECT_EQ(acq().still(&image), 1);
    EXPECT_EQ(image.Width(), 160);
    EXPECT_EQ(image.Height(), 120);
    std::vector<std::vector<double>> sets;
    // Leaves out the exposure writes of 1.0 that a format change makes, except when one is the
    // very first write. The front entry thus shows that the still's exposure is written before the
    // format changes.
    for (const auto& call : LqCameraApiSim::TakeCalls("SetProperty"))
        if (call.args[0] != LUCAM_PROP_EXPOSURE || sets.empty() || call.args[1] != 1.0)
            sets.push_back({call.args[0], call.args[1]});
    EXPECT_EQ(sets.front(), (std::vector<double>{LUCAM_PROP_EXPOSURE, 20.0}));
    EXPECT_NE(std::find(sets.begin(), sets.end(), std::vector<double>{LUCAM_PROP_SPEED, 3.0}), sets.end());
    EXPECT_EQ(Size().cx, 640) << "the preview window is back";
    EXPECT_EQ(g_notified, 1) << "only the switch back to the preview tells the client";

    // With no frame arriving, the still has to end by itself and answer 0.
    LqCameraApiSim::Edit([](LqCameraApiSimState& s) { s.connected = false; });
    EXPECT_EQ(acq().still(&image), 0) << "no frame, no still";
}

// The key of the y subsampling starts with a small letter and lookups tell the case apart, so
// asking for SubSampleY finds nothing. Changing the spelling would make stored settings
// unreadable.
TEST_F(GVCamR130, SettingsStoreTheirKeysAndKeepWhatAnElementLacks)
{
    auto settings = Settings();
    settings->m_fRGain = 1.5f;
    settings->m_nSubSampleX = 2;
    settings->m_nSubSampleY = 3;
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Device");
    ASSERT_EQ(settings->Write(e), 1);
    int stored = 0;
    EXPECT_TRUE(LQArchiveValues::ReadInt(e, "subSampleY", stored));
    EXPECT_EQ(stored, 3);
    EXPECT_FALSE(LQArchiveValues::ReadInt(e, "SubSampleY", stored));
    auto read = Settings();
    // Cleared first, so that the 1 found afterwards must come from Read.
    read->m_SpeedQuality.m_nHWSupport = 0;
    ASSERT_EQ(read->Read(e), 1);
    EXPECT_FLOAT_EQ(read->m_fRGain, 1.5f);
    EXPECT_EQ(read->m_nSubSampleY, 3);
    EXPECT_EQ(read->m_SpeedQuality.m_nHWSupport, 1);

    // This element holds a single value, out of range. The 2 stays because 70000 is refused, and
    // the 3 because its key is missing.
    CLQArchiveElement* odd = archive.AddRootElement("Odd");
    LQArchiveValues::WriteInt(odd, "SubSampleX", 70000);
    read->Read(odd);
    EXPECT_EQ(read->m_nSubSampleX, 2) << "a subsampling no format has is kept out";
    EXPECT_EQ(read->m_nSubSampleY, 3);
}

// A device counts as present when a description matches, whatever its case; an empty table or
// another camera gives 0. The table of present devices is shared state, so it is cleared at the
// end for the tests that follow.
TEST_F(GVCamR130, PresenceIsTestedByTheImagingClassAndTheDescriptions)
{
    struct Case
    {
        std::vector<CString> present;
        int expected;
    };
    const Case cases[] = {
        {{}, 0}, {{CString("Other Camera")}, 0}, {{CString("GVCam-R130")}, 1}, {{CString("gvcam-r130")}, 1}};
    for (const Case& c : cases) {
        LQF_SetPresentDeviceTable(LQF_ImagingDeviceClass(), c.present);
        EXPECT_EQ(acq().check(), c.expected);
    }
    LQF_ClearPresentDeviceTables();
}
