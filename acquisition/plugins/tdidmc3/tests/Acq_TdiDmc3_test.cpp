// The 1394 plug-in (both builds) on our FireWire and interface-card camera libraries, copied with it into a
// folder of the test's own, as the installation's Acquisition folder holds them.

#include "CLQAcquisition1394Property.h"
#include "TdiBuild.h"

#include <lqcam1394/FxLibSim.h>
#include <lqcardgrabber/BxLibSim.h>

#include <lqsimframe/LqSimClock.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqacquisitionmanager/LQDevicePresence.h>
#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQImage.h>
#include <lqdata/LQArchiveValues.h>
#include <lqdata/LQColorModel.h>

#include <mfc/CCriticalSection.h>
#include <mfcwnd/MessageBox.h>

#include <testsupport/AcqPlugin.h>
#include <testsupport/PackedDib.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <dlfcn.h>

namespace fs = std::filesystem;

namespace {

// Filled by the message box hook that SetUp installs, in the order the boxes appear, so that tests
// can compare both the texts and their order.
std::vector<std::string> g_boxes;
int g_notified = 0;
// Red, green, blue, as the update callback of SetUp stores them. The callbacks capture nothing and
// report through these globals, which is why SetUp clears the box list and the notify count before
// a test.
float g_updated[3] = {0, 0, 0};

// The plug-in and its two libraries in a folder of the test.
struct Installation
{
    // Loads the two simulated libraries by full path before the plug-in. dlopen gives one instance
    // per file, so a plug-in that opens the same copies shares its state with the control pointers
    // fetched here. A failed dlopen leaves its pointer null, which SetUpTestSuite checks.
    Installation()
    {
        const fs::path plugin(LQ_TEST_MODULE);
        fs::copy_file(plugin, dir.Path() / plugin.filename());
        fs::copy_file(LQ_TEST_FXLIB, dir.Path() / "FxLib.so");
        fs::copy_file(LQ_TEST_BXLIB, dir.Path() / "BxLib.so");
        const fs::path folder = fs::canonical(dir.Path());
        // RTLD_LOCAL keeps the symbols of the two libraries out of the global scope, so neither
        // can satisfy a lookup meant for the other.
        fxModule = dlopen((folder / "FxLib.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        bxModule = dlopen((folder / "BxLib.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (fxModule)
            fx = reinterpret_cast<LqFxSimControlFn>(dlsym(fxModule, "LqFxSim_Control"))();
        if (bxModule)
            bx = reinterpret_cast<LqBxSimControlFn>(dlsym(bxModule, "LqBxSim_Control"))();
        acq = std::make_unique<lqtest::AcqPlugin>((folder / plugin.filename()).string());
    }
    ~Installation()
    {
        // The plug-in goes first, while the libraries it works with are still held open here. The
        // control pointers are dead after the dlclose calls.
        acq.reset();
        if (fxModule)
            dlclose(fxModule);
        if (bxModule)
            dlclose(bxModule);
    }
    std::string File(const std::string& name) const { return (fs::canonical(dir.Path()) / name).string(); }

    // Declared first and therefore destroyed last: the folder outlives the modules that were
    // loaded from it.
    lqtest::TempDir dir;
    void* fxModule = nullptr;
    void* bxModule = nullptr;
    LqFxSim* fx = nullptr;
    LqBxSim* bx = nullptr;
    std::unique_ptr<lqtest::AcqPlugin> acq;
};

// Keeps the order of the calls, so index 0 of the result is the earliest call of that name and
// index 1 the next. The overload below does the same for the interface-card library.
std::vector<LqFxSimCall> Named(const std::vector<LqFxSimCall>& calls, const std::string& name)
{
    std::vector<LqFxSimCall> named;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(named),
                 [&](const LqFxSimCall& c) { return c.name == name; });
    return named;
}

std::vector<LqBxSimCall> Named(const std::vector<LqBxSimCall>& calls, const std::string& name)
{
    std::vector<LqBxSimCall> named;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(named),
                 [&](const LqBxSimCall& c) { return c.name == name; });
    return named;
}

// A 32-bit DIB of the size, every pixel byte `fill`.
std::vector<BYTE> Dib(int width, int height, int bits, BYTE fill)
{
    std::vector<BYTE> dib = MakeBlankDib(width, height, bits);
    // Pixels start after the 40-byte header, and at 8 bits or fewer also after 256 palette entries
    // of 4 bytes: offset 40 for a 32-bit DIB, 1064 for an 8-bit one. Header and palette stay as
    // MakeBlankDib made them.
    std::fill(dib.begin() + sizeof(BITMAPINFOHEADER) + (bits <= 8 ? 1024 : 0), dib.end(), fill);
    return dib;
}

// One installation serves the whole suite, since copying and loading the modules is needed only
// once. What a test can change is put back per test: SetUp resets simulators, files, counters and
// hooks, and TearDown releases the cameras.
class Tdi : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        lqtest::TestApp();
        // The fatal checks that follow stop the suite's setup early, because the accessors below
        // dereference these pointers without a test of their own.
        s_install = std::make_unique<Installation>();
        ASSERT_NE(s_install->fx, nullptr) << dlerror();
        ASSERT_NE(s_install->bx, nullptr);
        ASSERT_TRUE(s_install->acq->module.IsLoaded()) << lqtest::PluginModule::Error();
    }
    static void TearDownTestSuite() { s_install.reset(); }
    void SetUp() override
    {
        // After a reset the FireWire simulator has a camera again: tests that call Connect without
        // SetCameras depend on that.
        fx().Reset();
        bx().Reset();
        // HQ's white-balance pause passes at once.
        LqSimClock::SetManual(true);
        // Both files are read by the plug-in from its folder, so one left by an earlier test would
        // change how the next connection is set up. Removing a file that does not exist is no
        // error here.
        fs::remove(s_install->File(kBuild.settingsFile));
        fs::remove(s_install->File("MBrgb_color_ist.txt"));
        g_boxes.clear();
        g_notified = 0;
        // Answering IDOK at once keeps a message box from waiting for a user and hands its text to
        // the test.
        SetMessageBoxHook([](const MessageBoxRequest& r) {
            g_boxes.push_back(r.text);
            return IDOK;
        });
        acq().setNotify([] { ++g_notified; });
        // Stands in for the manager's side of a one-push white balance: the property it receives
        // carries the gains to take over, and 1 reports success.
        acq().setUpdate([](CLQAcquisitionDeviceProperty* p) {
            auto* s = static_cast<CLQAcquisition1394Property*>(p);
            g_updated[0] = s->m_fWBR.m_fValue;
            g_updated[1] = s->m_fWBG.m_fValue;
            g_updated[2] = s->m_fWBB.m_fValue;
            return 1;
        });
    }
    void TearDown() override
    {
        // Released while the hook is still installed, so a box shown during the release would be
        // caught as well. Several tests have released already, so this call must also work with
        // nothing connected.
        acq().release();
        SetMessageBoxHook({});
        LqSimClock::SetManual(false);
    }
    static lqtest::AcqPlugin& acq() { return *s_install->acq; }
    static LqFxSim& fx() { return *s_install->fx; }
    static LqBxSim& bx() { return *s_install->bx; }

    // Opens the cameras and throws away the calls made while opening. A test that wants to see
    // those calls has to use initial directly. The ASSERT ends only this helper, not the test that
    // called it.
    void Connect()
    {
        ASSERT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), 1);
        fx().TakeCalls();
    }
    // newProperty hands over a raw pointer; the caller owns the object from here on.
    std::unique_ptr<CLQAcquisition1394Property> Settings()
    {
        return std::unique_ptr<CLQAcquisition1394Property>(
            static_cast<CLQAcquisition1394Property*>(acq().newProperty()));
    }
    // New settings applied, so later changes stand alone.
    std::unique_ptr<CLQAcquisition1394Property> Applied(int index = 0)
    {
        // The first setProperty brings the camera to these settings. Dropping its calls and
        // notifications means that whatever a test counts afterwards comes from its own change.
        auto settings = Settings();
        acq().setProperty(settings.get(), index);
        fx().TakeCalls();
        g_notified = 0;
        return settings;
    }
    // A live frame within a few frame times: a loaded machine may make a frame late for one call's wait.
    int LiveFrame(BITMAPINFOHEADER* dib)
    {
        // Up to twenty attempts, ending at the first success. Tests that expect a refusal call
        // acquireFast directly, since this loop would hide a single failure.
        for (int i = 0; i < 20; ++i)
            if (acq().acquireFast(dib) == 1)
                return 1;
        return 0;
    }
    SIZE Size()
    {
        // Starts at -1 so that a getter that leaves its argument alone shows up as an impossible
        // size. The casts need the members of SIZE to be as wide as int.
        SIZE size{-1, -1};
        acq().getWidth(reinterpret_cast<int*>(&size.cx));
        acq().getHeight(reinterpret_cast<int*>(&size.cy));
        return size;
    }

    // Handed to the plug-in by pointer. As a member of the fixture it still exists when TearDown
    // releases the cameras.
    CCriticalSection m_grabLock;
    static std::unique_ptr<Installation> s_install;
};

std::unique_ptr<Installation> Tdi::s_install;

// The frame format a binning (DMCIII) or a capture centre (HQ) selects: format number and size.
struct FormatCase
{
    // The value Choose writes, a capture centre in one build and a binning in the other. It need
    // not be a valid index: the DMCIII table has a case with 7.
    int choice;
    int speedQuality;
    DWORD format;
    int width, height;
};

#ifdef LQ_TDI_HQ
// On the HQ the format follows the centre alone, 6 plus its index: centre 2 gives format 8 at 1024
// x 768. The speed-quality values are varied to show that they play no part.
const FormatCase kFormats[] = {
    {0, 1, 6, 640, 480}, {1, 1, 7, 800, 600}, {2, 0, 8, 1024, 768}, {3, 0, 9, 1280, 1024}};
#else
// The DMCIII format is twice the binning plus the speed-quality value: binning 2 with 1 gives 5.
// The last row has a binning outside the list, which is treated as binning 0, so 7 with 1 gives
// format 1.
const FormatCase kFormats[] = {{0, 0, 0, 1392, 1040}, {0, 1, 1, 1392, 1040}, {1, 0, 2, 696, 520},
                               {1, 1, 3, 696, 520},   {2, 0, 4, 348, 260},   {2, 1, 5, 348, 260},
                               {7, 1, 1, 1392, 1040}};
#endif

// Changes the settings object only; the camera sees the choice at the next setProperty. Both
// builds take the speed-quality value, though the HQ selects no format by it.
void Choose(CLQAcquisition1394Property& s, int choice, int speedQuality)
{
    if (kBuild.formatByCenter)
        s.m_Scan[0].m_nCenterCurrent = choice;
    else
        s.m_Binning[0].m_nCurrent = choice;
    s.m_SpeedQuality.m_nSpeedQuality = speedQuality;
}

} // namespace

TEST_F(Tdi, DefaultsFollowTheBuild)
{
    // A freshly made property already holds the defaults, before any camera is connected. What
    // differs between the builds is compared with kBuild, the rest with fixed values.
    auto s = Settings();
    EXPECT_STREQ(s->m_strDevice.GetString(), kBuild.device);
    EXPECT_EQ(s->m_nVersion, 1);
    EXPECT_EQ(s->m_nHWType, LQACQ_HW_DIGITALCAMERA);
    EXPECT_FLOAT_EQ(s->m_fWBB.m_fValue, 1.3f);
    EXPECT_FLOAT_EQ(s->m_fWBG.m_fValue, 1.0f);
    EXPECT_FLOAT_EQ(s->m_fWBR.m_fValue, 2.3f);
    EXPECT_EQ(s->m_Gamma.m_nValue, 10);
    EXPECT_EQ(s->m_Gain[1].m_nMax, kBuild.gainMax);
    EXPECT_EQ(s->m_Offset[0].m_nHWSupport, kBuild.offsetByCamera ? 1 : 0);
    EXPECT_EQ(s->m_CaptureSize.m_nCurrent, kBuild.captureCurrent);
    ASSERT_EQ(s->m_CaptureSize.m_Captures.GetSize(), 5);
    EXPECT_STREQ(s->m_CaptureSize.m_Captures[0].m_strName.GetString(), kBuild.captures[0].name);
    EXPECT_EQ(s->m_Binning[1].m_Names.GetSize(), kBuild.formatByCenter ? 0 : 3);
    EXPECT_EQ(s->m_Scan[1].m_nCenterCount, kBuild.formatByCenter ? 4 : 0);
    s->SetDeviceDefault();
    EXPECT_EQ(s->m_CaptureSize.m_Captures.GetSize(), 5) << "defaults set twice list each entry once";
    EXPECT_EQ(s->m_BitDepth[1].m_BitNames.GetSize(), 1);
}

TEST_F(Tdi, SettingsFileRoundTripsVersionAndGains)
{
    auto s = Settings();
    s->m_fWBR.m_fValue = 1.75f;
    s->m_fWBG.m_fValue = 0.5f;
    s->m_fWBB.m_fValue = 2.25f;
    // A version other than the default is set before writing, so that the check after reading can
    // tell a restored value from a fixed one: the object read back has version 1, while the three
    // gains return as written.
    s->m_nVersion = 7;
    CLQArchiveManager archive;
    ASSERT_EQ(s->Write(archive.AddRootElement("Device")), 1);
    lqtest::TempDir dir;
    ASSERT_TRUE(archive.Write(dir.File("s.cfg").c_str()));
    CLQArchiveManager back;
    ASSERT_GT(back.Read(dir.File("s.cfg").c_str()), 0);
    auto read = Settings();
    ASSERT_EQ(read->Read(back.GetRootElement("Device")), 1);
    EXPECT_EQ(read->m_nVersion, 1);
    EXPECT_FLOAT_EQ(read->m_fWBR.m_fValue, 1.75f);
    EXPECT_FLOAT_EQ(read->m_fWBG.m_fValue, 0.5f);
    EXPECT_FLOAT_EQ(read->m_fWBB.m_fValue, 2.25f);
}

TEST_F(Tdi, BeforeAConnectionSizesAnswerZeroAndAllocationFollowsTheDepth)
{
    // Odd negative start values show that the getters, besides answering 0, leave their arguments
    // untouched while nothing is connected.
    int width = -3, depth = -4;
    EXPECT_EQ(acq().getWidth(&width), 0);
    EXPECT_EQ(acq().getDepth(&depth), 0);
    EXPECT_EQ(width, -3);
    EXPECT_EQ(depth, -4);
    int mode = -1;
    acq().getMode(&mode);
    EXPECT_EQ(mode, 0);
    // The mode answers 0 before this and 2 after it, so a client can tell from getMode whether a
    // camera is connected.
    Connect();
    acq().getMode(&mode);
    EXPECT_EQ(mode, 2);
    auto s = Applied();
    const SIZE size = Size();
    CLQImage image;
    ASSERT_EQ(acq().allocImage(&image), 1);
    EXPECT_EQ(image.GetColorModel(), LQCM_RGBA8);
    EXPECT_EQ(image.Width(), size.cx);
    acq().getDepth(&depth);
    EXPECT_EQ(depth, 24);
    // Gray takes effect with the next format.
    s->m_ColorMode.m_nGray = 1;
    // Applying gray alone selects no format, so the depth would still be 24. The new choice
    // applied next does select one, and from then on getDepth answers 8 and allocImage makes
    // one-byte pixels.
    acq().setProperty(s.get(), 0);
    Choose(*s, 1, 1);
    acq().setProperty(s.get(), 0);
    acq().getDepth(&depth);
    EXPECT_EQ(depth, 8);
    ASSERT_EQ(acq().allocImage(&image), 1);
    EXPECT_EQ(image.GetColorModel(), LQCM_GRAY8);
    EXPECT_EQ(image.GetByteCount(), 1);
}

TEST_F(Tdi, OpeningFailuresShowTheirMessages)
{
    struct Case
    {
        std::vector<LqFxSimCamera> cameras;
        int result;
        std::vector<std::string> boxes;
    };
    LqFxSimCamera busy, retried, unlabelled;
    // With -1 opening does not succeed and the user is told; with 1 a single refusal is followed
    // by another attempt that succeeds, so no box appears and initial answers 1.
    busy.openFailures = -1;
    retried.openFailures = 1;
    // A label that cannot be assigned gives two boxes in a fixed order, first the library's own
    // error text and then the general message.
    unlabelled.labelFails = true;
    // Compared as a whole with the box shown, so a change to the wording in the plug-in has to be
    // made here too.
    const std::string inUse = "This camera is aleady use, Please restart other program or your computer";
    const Case cases[] = {
        {{}, 0, {"No 1394 was found"}},
        {{busy}, 0, {inUse}},
        {{retried}, 1, {}},
        {{unlabelled}, 0, {"CameraLabel - Error: Label 0 is in use", inUse}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes.empty() ? "retried" : c.boxes.back());
        // Reset comes before SetCameras, because it would bring back the default cameras, and the
        // release at the end of the pass lets the next initial open its own list from the start.
        fx().Reset();
        fx().SetCameras(c.cameras);
        g_boxes.clear();
        EXPECT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), c.result);
        EXPECT_EQ(g_boxes, c.boxes);
        acq().release();
    }
}

TEST_F(Tdi, EachCameraIsSetUpWithItsOwnLabelAndIndicesBeyondTheListUseCameraZero)
{
    fx().SetCameras({LqFxSimCamera{}, LqFxSimCamera{}});
    // Not through Connect, which would discard the very calls this test looks at.
    ASSERT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), 1);
    const auto calls = fx().TakeCalls();
    for (LONG label : {0, 1}) {
        for (const char* name :
             {"FX_SetGainFactor", "FX_SetExposureTime", "FX_SetBlackOffset", "FX_GetCapability"}) {
            const auto named = Named(calls, name);
            // Asks only that the label occurs among the calls of that name; how often or in which
            // order the cameras are set up is left open.
            EXPECT_TRUE(std::any_of(named.begin(), named.end(),
                                    [&](const LqFxSimCall& c) { return c.label == label; }))
                << name << " for camera " << label;
        }
    }
    auto s = Applied(1);
    // Only the gain differs from what Applied sent to camera 1, so exactly one gain call may
    // follow, and its label tells which camera received it.
    s->m_Gain[0].m_nValue = 3;
    acq().setProperty(s.get(), 1);
    auto gains = Named(fx().TakeCalls(), "FX_SetGainFactor");
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].label, 1);
    s->m_Gain[0].m_nValue = 4;
    // Index 5 is beyond the two cameras, so the settings go to camera 0 and are not refused.
    acq().setProperty(s.get(), 5);
    gains = Named(fx().TakeCalls(), "FX_SetGainFactor");
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].label, 0) << "index 5 of two cameras";
}

TEST_F(Tdi, TheSameSettingsTwiceSendNothingTheSecondTime)
{
    Connect();
    auto s = Applied();
    // These values differ from those just applied, so the first setProperty has something to send.
    // The second must find nothing changed, which holds only if the plug-in remembers what it last
    // sent for each setting.
    s->m_Gamma.m_nValue = 7;
    s->m_Exposure[0].m_nExpTime = 1234;
    s->m_Gain[0].m_nValue = 2;
    s->m_Offset[0].m_nValue = 9;
    s->m_fWBR.m_fValue = 1.5f;
    LqSimClock::SetManual(true);
    acq().setProperty(s.get(), 0);
    EXPECT_FALSE(fx().TakeCalls().empty());
    acq().setProperty(s.get(), 0);
    EXPECT_TRUE(fx().TakeCalls().empty());
}

TEST_F(Tdi, GammaIsClampedAndSentAsThreeEqualTables)
{
    Connect();
    auto s = Applied();
    struct Case
    {
        int value;
        // The exponent after clamping. The cases 7 and 13 use 0.7f and 1.3f widened to double:
        // table entries are truncated, so even the tiny difference from 0.7 could move an entry by
        // one.
        double used;
        BOOL flag;
    };
    // Value x 0.1: 0.0 is used as 0.001, 5.0 as 2.0; 1.0 is the identity with the flag off.
    const Case cases[] = {
        {0, 0.001, TRUE}, {50, 2.0, TRUE}, {10, 1.0, FALSE}, {7, 0.7f, TRUE}, {13, 1.3f, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        s->m_Gamma.m_nValue = c.value;
        acq().setProperty(s.get(), 0);
        // A copy of the simulator's state after the call; live.at(0) throws if no camera is open.
        const LqFxSimCameraState st = fx().Snapshot().live.at(0);
        EXPECT_EQ(st.gammaEnabled, c.flag);
        ASSERT_EQ(st.gamma[0].size(), 4096u);
        EXPECT_EQ(st.gamma[0], st.gamma[1]);
        EXPECT_EQ(st.gamma[0], st.gamma[2]);
        int wrong = 0;
        for (int i = 0; i < 4096; ++i) {
            // Truncated, not rounded. With exponent 2.0 entry 2048 is 0.5 squared times 4096,
            // which is 1024; with exponent 1.0 each entry equals its index.
            const int expected = static_cast<int>(std::trunc(std::pow(i / 4096.0, c.used) * 4096.0));
            wrong += st.gamma[0][i] != expected;
        }
        EXPECT_EQ(wrong, 0);
        // Runs only for the case with the flag off, where the table must be the identity even
        // though the camera is told not to use it.
        for (int i = 0; !c.flag && i < 4096; ++i)
            ASSERT_EQ(st.gamma[0][i], i);
    }
}

TEST_F(Tdi, FormatsFollowTheBuildsChoiceAndCallTheNotifyTwice)
{
    Connect();
    auto s = Applied();
    // Before each case another choice is applied: the highest regular one, or the one below it if
    // the case is the highest itself. On the DMCIII case 2 starts from 1 and case 7 from 2.
    // Without that step a case equal to the current format would send no call.
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(testing::Message() << c.choice << "/" << c.speedQuality);
        // From another format first, so that every case is a change.
        Choose(*s, kBuild.formatByCenter ? 3 - (c.choice == 3) : 2 - (c.choice == 2), c.speedQuality);
        acq().setProperty(s.get(), 0);
        fx().TakeCalls();
        g_notified = 0;
        Choose(*s, c.choice, c.speedQuality);
        acq().setProperty(s.get(), 0);
        const auto formats = Named(fx().TakeCalls(), "FX_SetImageFormat");
        ASSERT_EQ(formats.size(), 1u);
        EXPECT_EQ(formats[0].args.at(0), c.format);
        EXPECT_EQ(g_notified, 2);
        const SIZE size = Size();
        EXPECT_EQ(size.cx, c.width);
        EXPECT_EQ(size.cy, c.height);
    }
    // Only the S-Q changes.
    Choose(*s, 1, 0);
    // The starting point is choice 1 with speed-quality 0, applied and its traces dropped, so that
    // the next setProperty differs in the speed-quality value alone.
    acq().setProperty(s.get(), 0);
    fx().TakeCalls();
    g_notified = 0;
    Choose(*s, 1, 1);
    acq().setProperty(s.get(), 0);
    const auto formats = Named(fx().TakeCalls(), "FX_SetImageFormat");
    // On the DMCIII that value is part of the format number, twice 1 plus 1 is 3. The HQ's number
    // has no such part, so there is neither a format call nor a notification.
    if (kBuild.formatByCenter) {
        EXPECT_TRUE(formats.empty()) << "the HQ only stores it";
        EXPECT_EQ(g_notified, 0);
    } else {
        ASSERT_EQ(formats.size(), 1u);
        EXPECT_EQ(formats[0].args.at(0), 3) << "odd for S-Q 1";
        EXPECT_EQ(g_notified, 2);
    }
}

#ifdef LQ_TDI_HQ
TEST_F(Tdi, AWidthTheCameraLacksLeavesTheFormat)
{
    Connect();
    auto s = Applied();
    const SIZE before = Size();
    // A centre that is not an index from 0 to 3 is looked up as a width. No format is 1600 wide,
    // so no call goes out and the old size stays, whereas 696 below is found and becomes the new
    // width.
    s->m_Scan[0].m_nCenterCurrent = 1600;
    acq().setProperty(s.get(), 0);
    EXPECT_TRUE(Named(fx().TakeCalls(), "FX_SetImageFormat").empty());
    EXPECT_EQ(Size().cx, before.cx);
    s->m_Scan[0].m_nCenterCurrent = 696; // a width itself
    acq().setProperty(s.get(), 0);
    EXPECT_EQ(Size().cx, 696);
}
#endif

TEST_F(Tdi, AWhiteBalanceChangeIsSentAfterTheBuildsPause)
{
    Connect();
    auto s = Applied();
    // The expectation below reads the clock's absolute value, so time that passed before this
    // point must not count in it.
    LqSimClock::SetManual(true);
    s->m_fWBR.m_fValue = 1.5f;
    s->m_fWBG.m_fValue = 1.25f;
    s->m_fWBB.m_fValue = 0.75f;
    acq().setProperty(s.get(), 0);
    EXPECT_EQ(LqSimClock::NowMs(), kBuild.whiteBalancePauseMs);
    const auto balances = Named(fx().TakeCalls(), "FX_SetWhiteBalance");
    ASSERT_EQ(balances.size(), 1u);
    // Red, green and blue come last, in this order. The three gains are exact binary fractions, so
    // they survive the step from float to double and can be compared without a tolerance.
    EXPECT_EQ(balances[0].args, (std::vector<double>{1, 1, 1.5, 1.25, 0.75}));
}

TEST_F(Tdi, OnePushWhiteBalanceHandsTheMeasuredGainsToTheManager)
{
    Connect();
    // The settings object is destroyed at the end of this statement; the measurement below works
    // with what the plug-in took over from it.
    Applied();
    ASSERT_EQ(acq().whiteBalance(10, 20, 300, 200), 1);
    const auto calls = fx().TakeCalls();
    const auto measured = Named(calls, "FX_DoWhiteBalanceRect");
    ASSERT_EQ(measured.size(), 1u);
    // The first argument is skipped; the remaining four must be the rectangle just as it was
    // passed to whiteBalance.
    EXPECT_EQ(std::vector<double>(measured[0].args.begin() + 1, measured[0].args.end()),
              (std::vector<double>{10, 20, 300, 200}));
    EXPECT_EQ(Named(calls, "FX_SetWhiteBalance").size(), 1u);
    // A default camera record holds the gains the simulator reports as measured, so the expected
    // values come from there and are not repeated here.
    const LqFxSimCamera camera;
    EXPECT_FLOAT_EQ(g_updated[0], static_cast<float>(camera.measuredRed));
    EXPECT_FLOAT_EQ(g_updated[1], static_cast<float>(camera.measuredGreen));
    EXPECT_FLOAT_EQ(g_updated[2], static_cast<float>(camera.measuredBlue));
}

TEST_F(Tdi, LiveFramesGoOnlyIntoA32BitDibOfTheFrameSize)
{
    Connect();
    auto s = Applied();
    const SIZE size = Size();
    // The fill value makes the fourth byte tell the two copies apart: one build writes 0 over it,
    // the other leaves 0xAB.
    std::vector<BYTE> dib = Dib(size.cx, size.cy, 32, 0xAB);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    ASSERT_EQ(LiveFrame(header), 1);
    const BYTE* pixels = dib.data() + sizeof(BITMAPINFOHEADER);
    EXPECT_EQ(pixels[3], kBuild.fourByteCopy ? 0 : 0xAB) << "the fourth byte of a pixel";
    EXPECT_EQ(fx().Snapshot().live.at(0).lastFlags, kBuild.liveBit3 ? FX_REQ_BIT3 : 0u);
    // The frame stamp of the simulated camera sits in the first pixels of the top row.
    const BYTE* top = pixels + static_cast<std::size_t>(size.cy - 1) * size.cx * 4;
    std::uint32_t counter = 0;
    BYTE stamp[4];
    // The stamp's bytes were laid into three-byte pixels, so the unused fourth byte of the DIB
    // pixel has to be skipped: bytes 0 to 2 come from offsets 0 to 2, byte 3 from offset 4.
    for (int i = 0; i < 4; ++i)
        stamp[i] = top[i / 3 * 4 + i % 3];
    std::memcpy(&counter, stamp, 4);
    EXPECT_GE(counter, 1u);

    s->m_VerticalFlip.m_nFlip = 1;
    s->m_HorizontalFlip.m_nFlip = 1;
    acq().setProperty(s.get(), 0);
    ASSERT_EQ(LiveFrame(header), 1);
    // The flips are asked of the camera library through request flags, so the test looks at the
    // flags of the last request and not at the pixels.
    EXPECT_EQ(fx().Snapshot().live.at(0).lastFlags & (FX_REQ_FLIP_V | FX_REQ_FLIP_H),
              FX_REQ_FLIP_V | FX_REQ_FLIP_H);

    // After an allocation at depth 8 the client's DIB is 8-bit: nothing is written into it.
    for (const auto& [width, bits] :
         {std::pair{size.cx, 8}, std::pair{size.cx - 4, 32}, std::pair{size.cx, 24}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << bits);
        std::vector<BYTE> other = Dib(width, size.cy, bits, 0x5A);
        // The copy proves that a refused DIB is left untouched, header included. The three cases
        // fail on depth, on width and on depth again, and each refusal calls the notify once.
        const std::vector<BYTE> before = other;
        g_notified = 0;
        EXPECT_EQ(acq().acquireFast(reinterpret_cast<BITMAPINFOHEADER*>(other.data())), 0);
        EXPECT_EQ(other, before);
        EXPECT_EQ(g_notified, 1);
    }
}

TEST_F(Tdi, ACameraThatStopsDeliveringAnswersZeroAndReleases)
{
    Connect();
    Applied();
    const SIZE size = Size();
    std::vector<BYTE> dib = Dib(size.cx, size.cy, 32, 0);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    ASSERT_EQ(LiveFrame(header), 1);
    // The last argument false takes the camera away, as if its cable were pulled. The two
    // unchecked calls further down may use up frames that had already arrived; the third has none
    // left.
    fx().SetDelivery(0, 30, 0, false);
    // A frame may have been signalled before the cable went.
    acq().acquireFast(header);
    acq().acquireFast(header);
    EXPECT_EQ(acq().acquireFast(header), 0);
    CLQImage still;
    EXPECT_EQ(acq().still(&still), 0) << "a still gives up too";
    // Connected again without a new initial: the connection has to recover by itself.
    fx().SetDelivery(0, 30, 0, true);
    EXPECT_EQ(LiveFrame(header), 1) << "a camera plugged in again delivers";
    // Now the camera is present but loses its frames, a different way to the same answer of 0.
    // Again two calls come first to use up frames already delivered.
    fx().SetDelivery(0, 30, 1, true);
    acq().acquireFast(header);
    acq().acquireFast(header);
    EXPECT_EQ(acq().acquireFast(header), 0) << "every frame lost";
    // The release must complete although no frame is coming any more, and it must leave the
    // library shut down.
    EXPECT_EQ(acq().release(), 1);
    EXPECT_FALSE(fx().Snapshot().initialised);
}

TEST_F(Tdi, StillsAreScaledByTheCaptureSizeRatio)
{
    Connect();
    auto s = Applied();
    const SIZE size = Size();
    struct Case
    {
        int current;
        double ratio;
    };
    std::vector<Case> cases;
    // The expected ratios come from the build's own list, so the same test covers both builds.
    for (int i = 0; i < 5; ++i)
        cases.push_back({i, kBuild.captures[i].ratio});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        s->m_CaptureSize.m_nCurrent = c.current;
        acq().setProperty(s.get(), 0);
        fx().TakeCalls();
        g_notified = 0;
        CLQImage image;
        ASSERT_EQ(acq().still(&image), 1);
        // Rounded to the nearest whole pixel, halves upwards, for width and height separately.
        EXPECT_EQ(image.Width(), static_cast<int>(std::round(size.cx * c.ratio)));
        EXPECT_EQ(image.Height(), static_cast<int>(std::round(size.cy * c.ratio)));
        EXPECT_EQ(fx().Snapshot().live.at(0).lastFlags & FX_REQ_BIT3, FX_REQ_BIT3) << "stills set bit 3";
        EXPECT_GE(g_notified, 1) << "the preview format comes back";
    }
    // One past the last of the five entries. The setting is accepted by setProperty, and it is the
    // still that answers 0.
    s->m_CaptureSize.m_nCurrent = 5;
    acq().setProperty(s.get(), 0);
    CLQImage image;
    EXPECT_EQ(acq().still(&image), 0) << "a capture size outside the list";
}

TEST_F(Tdi, ColourFilesOfTwentyFourLinesComputeTheMatrix)
{
    struct Case
    {
        int lines;
        bool macbeth;
    };
    for (const Case c : {Case{23, false}, Case{24, true}}) {
        SCOPED_TRACE(c.lines);
        {
            // Written before initial, which reads it while opening the camera. The braces around
            // the stream close it first, so the whole text is on disk.
            std::ofstream file(s_install->File("MBrgb_color_ist.txt"), std::ios::binary);
            for (int i = 0; i < c.lines; ++i)
                file << (i == 0 ? "x 255 128 0" : "c 1 2 3") << "\r\n";
        }
        fx().Reset();
        ASSERT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), 1);
        const auto calls = fx().TakeCalls();
        // Colours are sent just when all 24 lines are there; with 23 none go out, while the matrix
        // is sent in both cases.
        EXPECT_EQ(Named(calls, "FX_SetMacbethColors").empty(), !c.macbeth);
        EXPECT_FALSE(Named(calls, "FX_SetTransformationMatrix").empty()) << "sent also without colours";
        const LqFxSimCameraState st = fx().Snapshot().live.at(0);
        EXPECT_EQ(st.matrixEnabled, FALSE);
        if (c.macbeth) {
            ASSERT_EQ(st.macbeth.size(), 24u);
            // The first line's 255 128 0 packed with red in the lowest byte: 255 + 128 x 256 =
            // 33023.
            EXPECT_EQ(st.macbeth[0], 33023u);
        }
        acq().release();
    }
}

TEST_F(Tdi, InterfaceCardCamerasOpenWithTheirSettingsMemoryModeAndLog)
{
    // Without a FireWire camera the connection rests on the interface card alone.
    fx().SetCameras({});
    bx().Edit([](LqBxSimState& s) {
        s.cards = 1;
        LqBxSimCamera camera;
        camera.record.cameraNumber = 1;
        std::strcpy(camera.record.systemName, "CX");
        camera.serial = "S7";
        s.cameras = {camera};
    });
    {
        std::ofstream ini(s_install->File(kBuild.settingsFile));
        // The settings come from the section whose name equals the camera's system name, here CX.
        // The values of Other, listed before it, must not reach the camera.
        ini << "[SYSTEMINIT]\nMemoryScanMode=sloopmem8\n[BXCAMERA]\nCamera1=Other\nCamera2=CX\n"
               "[CX]\nExposure=2000\nGain=1.5\nOffset=12\n[Other]\nExposure=99\n";
    }
    ASSERT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), 1);
    EXPECT_TRUE(g_boxes.empty());
    const auto calls = bx().TakeCalls();
    const auto shutter = Named(calls, "BX_SetShutterTime");
    ASSERT_GE(shutter.size(), 2u) << "the opening's, then the start value";
    // Index 0 is the value the library is given while opening, index 1 the one from the settings
    // file. Gain and offset below follow the same order.
    EXPECT_EQ(shutter[1].args.at(0), 2000);
    EXPECT_EQ(Named(calls, "BX_SetGainFactor").at(1).args.at(0), 1.5);
    EXPECT_EQ(Named(calls, "BX_SetBlackOffset").at(1).args.at(0), 12);
    const auto trigger = Named(calls, "BX_SetTriggerMode");
    ASSERT_EQ(trigger.size(), 1u);
    EXPECT_EQ(trigger[0].args, (std::vector<double>{1, 1, 17, 1}));
    const auto scan = Named(calls, "BX_SetScanMode");
    ASSERT_EQ(scan.size(), 1u);
    // The text sloopmem8 stands for mode 113 with 8 buffers, and the eight loop calls below match
    // that number.
    EXPECT_EQ(scan[0].args, (std::vector<double>{113, 8}));
    EXPECT_EQ(Named(calls, "BX_LoopControlSMem").size(), 8u);

    // The loop modes run no frame body: the static memory mode does. A frame with a valid header is then
    // grabbed into the camera's buffers on the interface's thread.
    ASSERT_EQ(acq().release(), 1);
    // The temporary stream replaces the old file and is closed at the end of the statement, before
    // initial reads it.
    std::ofstream(s_install->File(kBuild.settingsFile)) << "[SYSTEMINIT]\nMemoryScanMode=STATMEM\n";
    ASSERT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), 1);
    // One limit of ten seconds covers both waits below, so a thread that hangs fails the test and
    // does not block it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // PostFrame is tried again until the simulator accepts the frame, since the interface's thread
    // may not be ready for one yet.
    while (std::chrono::steady_clock::now() < deadline && !bx().PostFrame(0, LqBxSim::ValidHeader(0)))
        std::this_thread::yield();
    bool copied = false;
    while (std::chrono::steady_clock::now() < deadline && !copied) {
        copied = bx().Snapshot().bmpCopies > 0;
        std::this_thread::yield();
    }
    EXPECT_TRUE(copied);
    ASSERT_EQ(acq().release(), 1);
    // Read after the release, when the camera's log is finished. The name is made of system name,
    // interface, camera number, versions and serial number.
    std::ifstream log(s_install->File("Protocol/CX_I00_0001<01010202><S7>.txt"), std::ios::binary);
    ASSERT_TRUE(log.good());
    std::vector<std::string> lines;
    // The stream is binary and getline cuts at the line feed only, so the carriage return stays at
    // the end of a line; the heading searched for below ends in one.
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find(
                  " [Sys] \tIfcCount | CxIdent  | CxFcnt/Pr| CxConf   | CamStart | CamExt   | CamUser \r"),
              std::string::npos);
    EXPECT_NE(lines[2].find("\t-------- | -------- |"), std::string::npos);
}

TEST_F(Tdi, InterfaceCardFailuresShowTheLibrarysErrorTexts)
{
    struct Case
    {
        std::function<void(LqBxSimState&)> script;
        std::vector<std::string> boxes;
        int result;
    };
    // The common start of the three scripts: one card and one camera. The scripts hold a reference
    // to this lambda, so it has to live as long as the list of cases.
    const auto oneCamera = [](LqBxSimState& s) {
        s.cards = 1;
        s.cameras = {LqBxSimCamera{}};
        std::strcpy(s.cameras[0].record.systemName, "CX");
    };
    const Case cases[] = {
        {[&](LqBxSimState& s) {
             oneCamera(s);
             // The code -24 is shown without its sign. A camera that fails to initialise is
             // reported, yet the connection still answers 1.
             s.cameras[0].initFails = true;
             s.errorCode = -24;
         },
         {"Camera::00 : 24 - CE_CAMNORESPONSE"},
         1},
        {[&](LqBxSimState& s) {
             oneCamera(s);
             // Makes memory mode 4, the one used when no settings file exists, fail with -2. The
             // text names the interface, not a camera, and the connection again answers 1.
             s.scanResults = {{4, -2}};
         },
         {"Ifc::00 : 2 - CE_UNKNOWNTYPE"},
         1},
        {[&](LqBxSimState& s) {
             oneCamera(s);
             // The only card is interface 0, so a camera on interface 1 belongs to none that is
             // opened, and the result is the same as with no camera at all.
             s.cameras[0].record.interfaceNumber = 1;
         },
         {"No 1394 was found"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes.front());
        fx().Reset();
        fx().SetCameras({});
        bx().Reset();
        bx().Edit(c.script);
        g_boxes.clear();
        EXPECT_EQ(acq().initial(nullptr, nullptr, &m_grabLock), c.result);
        EXPECT_EQ(g_boxes, c.boxes);
        acq().release();
    }
}

TEST_F(Tdi, PresenceIsTestedByTheCameraClassAndDescription)
{
    CLQGUID setupClass;
    setupClass.FromString(kTdiSetupClass);
    for (const auto& [present, expected] :
         {std::pair<std::vector<CString>, int>{{}, 0}, {{CString("TDI DigiCAM HQ & DMCIII")}, 1}}) {
        // The table replaces the real device list for this setup class: the first pass has no
        // device, the second one with the description the plug-in looks for.
        LQF_SetPresentDeviceTable(setupClass, present);
        EXPECT_EQ(acq().check(), expected);
    }
    // The table is global state and would otherwise stay in force for later tests. The checks in
    // the loop are not fatal, so this line is reached even if one fails.
    LQF_ClearPresentDeviceTables();
}

namespace {

// Atomic because the repaint function counts on the manager's live thread while the test polls the
// value.
std::atomic<int> g_repaints{0};

} // namespace

TEST_F(Tdi, TheManagersLiveGoesOnAndStopsWhenTheCameraIsPulled)
{
    const std::string folder = fs::canonical(s_install->dir.Path()).string();
    // The section name and the text in ActiveServer must agree for the manager to pick this
    // device. Both temporary streams are closed before LoadServers reads the files.
    std::ofstream(s_install->File("AcquisitionDevice.cfg"))
        << "[Tdi]\nFile Name=" << fs::path(LQ_TEST_MODULE).filename().string() << "\n";
    std::ofstream(s_install->File("ActiveServer")) << "Tdi";
    CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
    ASSERT_EQ(manager.LoadServers(CString(folder.c_str()), CString(folder.c_str())), 1);
    // Made after LoadServers, because the size comes from the connected camera, and a DIB of
    // another size would receive no frames.
    std::vector<BYTE> dib = Dib(manager.GetWidth(), manager.GetHeight(), 32, 0);
    CCriticalSection lock;
    g_repaints = 0;
    manager.SetRepaintFunction([] { g_repaints.fetch_add(1); });
    manager.SetContinuousGrabImageCS(&lock);
    // Lock and target are set before PlayVideo, since the live thread uses them from its start.
    manager.SetContinuousGrabImage(reinterpret_cast<BITMAPINFOHEADER*>(dib.data()));
    ASSERT_EQ(manager.PlayVideo(), 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (g_repaints < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_GE(g_repaints, 2);
    // Pulled while live is running, so the stop has to end a thread that may be waiting for a
    // frame that will not come.
    fx().SetDelivery(0, 30, 0, false);
    EXPECT_EQ(manager.StopVideo(), 1) << "the live thread's stop completes";
    // The manager lives longer than this test, so it must let go of the pointer before the local
    // DIB is destroyed.
    manager.SetContinuousGrabImage(nullptr);
    EXPECT_EQ(manager.ReleaseAll(), 1);
}
