/*
 * Runs the acquisition manager against test camera plug-ins placed in temporary folders and checks
 * its answers, modes and live grabbing. A typical test lets AcqTestFolders write the server list
 * and the active-server name, calls Load to activate the camera, drives the manager, and then
 * reads the plug-in's control block to see which calls arrived. The manager outlives a single
 * test, so bitmaps, locks and callbacks that are local to a test have to be withdrawn, with live
 * stopped, before they go out of scope. Live grabbing runs on a thread of its own, which is why
 * results are polled for or read after StopVideo.
 */
#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include "AcqTestFolders.h"

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqsimframe/LqSimFrame.h>

#include <lqdata/CLQImage.h>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

CLQAcquisitionManager& Manager() { return LQF_GetAcquisitionManager(); }

// Looks the settings object up on each call instead of keeping a pointer, so a test writes to
// whatever object is current at that moment.
CLQAcquisitionDeviceProperty* Current()
{
    return LQF_GetAcquisitionDevicePropertiesManager().GetCurrentDeviceProperty();
}

// A packed DIB of the given format; rows and padding filled with 0xEE, an 8-bit one with a gray table.
struct Dib
{
    Dib(int width, int height, int bits)
    {
        // An 8-bit bitmap gets the full 256 entries because the header below leaves its colour
        // count at 0, which stands for the maximum of the bit depth.
        const int table = bits <= 8 ? 256 : 0;
        // Rows are rounded up to a multiple of 4 bytes, as DIBs require: 7 pixels of 24 bits take
        // 21 bytes and get a stride of 24, 7 pixels of 8 bits get 8, and 133 pixels of 24 bits
        // take 399 and get 400.
        stride = (width * bits / 8 + 3) & ~3;
        // The whole buffer is filled first and the header and colour table are copied over it, so
        // 0xEE remains in the pixel rows and their padding until a grab writes there.
        bytes.assign(sizeof(BITMAPINFOHEADER) + table * 4 + static_cast<std::size_t>(stride) * height, 0xEE);
        BITMAPINFOHEADER h{
            sizeof(BITMAPINFOHEADER), width, height, 1, static_cast<WORD>(bits), 0, 0, 0, 0, 0, 0};
        std::memcpy(bytes.data(), &h, sizeof h);
        for (int i = 0; i < table; ++i) {
            // The order is blue, green, red, reserved. Red runs against blue so that an inverted
            // or swapped channel shows, and 0x5A marks the reserved byte so that a change to it is
            // noticed.
            const BYTE entry[4] = {static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(255 - i),
                                   0x5A};
            std::memcpy(bytes.data() + sizeof h + i * 4, entry, 4);
        }
        // Offset of the first row: 40 without a table, 40 + 256 * 4 = 1064 with one.
        pixels = sizeof h + table * 4;
    }
    // Header and Bits point into the vector, so they hold only while this object lives and its
    // bytes are not resized.
    BITMAPINFOHEADER* Header() { return reinterpret_cast<BITMAPINFOHEADER*>(bytes.data()); }
    BYTE* Bits() { return bytes.data() + pixels; }
    std::vector<BYTE> bytes;
    std::size_t pixels = 0;
    int stride = 0;
};

// Counted from the live thread and from the plug-in's own thread while the test thread reads,
// hence atomic. The values carry over from test to test, so a test that compares them sets them to
// 0 first.
std::atomic<int> g_repaints{0};
std::atomic<int> g_notifies{0};
void Repaint() { ++g_repaints; }
void Notify() { ++g_notifies; }

// Polls once a millisecond until the condition holds or the time is up. The condition is tested
// before the deadline, so one that already holds succeeds even with a time of 0. The steady clock
// keeps changes of the system time out of the wait.
template <class Pred> bool WaitFor(Pred pred, int ms = 2000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(CLQAcquisitionManager, ActivationStatuses)
{
    const struct
    {
        const char* variant; // the plug-in copied, "" none
        const char* list;    // null: no list file
        const char* active;  // null: no active-server file
        LQStatus status;
        const char* log; // the plug-in's calls in order
    } cases[] = {
        {"", "[Cam]\nFile Name=Missing.so\n", "Cam", LQACQ_NO_SERVER_FILE, ""},
        {"", "[Cam]\nFile Name=../Full.so\n", "Cam", LQACQ_NO_SERVER_FILE, ""},
        {"", "[Cam]\nFile Name=/usr/lib/x.so\n", "Cam", LQACQ_NO_SERVER_FILE, ""},
        {"", "[Cam]\nFile Name=..\n", "Cam", LQACQ_NO_SERVER_FILE, ""},
        {"Junk", "[Cam]\nFile Name=Junk.so\n", "Cam", LQACQ_NOT_LOADABLE, ""},
        {"NoInitial", "[Cam]\nFile Name=NoInitial.so\n", "Cam", LQ_FAILURE, "R"},
        {"InitialFails", "[Cam]\nFile Name=InitialFails.so\n", "Cam", LQACQ_INIT_FAILED, "IR"},
        {"NoRelease", "[Cam]\nFile Name=NoRelease.so\n", "Cam", LQ_FAILURE, ""},
        {"NoAcquireFast", "[Cam]\nFile Name=NoAcquireFast.so\n", "Cam", LQ_FAILURE, ""},
        {"NoNewDeviceProperty", "[Cam]\nFile Name=NoNewDeviceProperty.so\n", "Cam", LQ_FAILURE, ""},
        {"NoDeviceCount", "[Cam]\nFile Name=NoDeviceCount.so\n", "Cam", LQ_FAILURE, ""},
        {"Full", nullptr, "Cam", LQACQ_NO_SERVER_LIST, ""},
        {"Full", "[Cam]\nFile Name=Full.so\n", nullptr, LQACQ_NO_ACTIVE_SERVER, ""},
        {"Full", "[Cam]\nFile Name=Full.so\n", "cam", LQ_FAILURE, ""},
        {"Full", "[Cam]\nFile Name=Full.so\n", "Cam", LQ_SUCCESS, "IS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " " + (c.list ? c.list : "(no list)"));
        AcqTestFolders f;
        TestAcqControl* control = nullptr;
        // A text file under a library's name: it is found but cannot be loaded, which has to give
        // another status than a missing file. There is no control block to ask here, so control
        // stays null.
        if (std::string(c.variant) == "Junk") {
            AcqTestFolders::Write(f.root.File("Junk.so"), "not a library");
        } else if (*c.variant) {
            f.AddPlugin(c.variant);
            control = f.Control(c.variant);
            ASSERT_NE(control, nullptr);
        }
        if (c.list)
            f.WriteList(c.list);
        if (c.active)
            f.WriteActive(c.active);
        EXPECT_EQ(f.Load(), c.status);
        EXPECT_EQ(Manager().IsSelected(), c.status == LQ_SUCCESS ? 1 : 0);
        if (control) {
            // The log is a plain string that the plug-in appends to under this lock, so reading it
            // takes the same lock.
            std::lock_guard lock(control->logLock);
            EXPECT_EQ(control->log, c.log);
        }
        if (c.status == LQ_SUCCESS) {
            EXPECT_EQ(Manager().GetCurrentMode(), LQACQ_MODE_READY);
            EXPECT_EQ(control->instance, nullptr) << "start-up hands null handles";
            // Read as binary up to the end, so that an added line end would make the comparison
            // fail.
            std::ifstream in(f.props.File("ActiveServer"), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Cam");
            // Released by hand while the control block can still be examined. The log was compared
            // earlier, which is why its expected "IS" has no R.
            Manager().ReleaseAll();
            EXPECT_EQ(control->releaseCalls, 1);
            EXPECT_EQ(control->newProperties, control->deletedProperties)
                << "every settings object went back";
            EXPECT_EQ(Manager().GetCurrentMode(), LQACQ_MODE_NONE);
        }
    }
}

TEST(CLQAcquisitionManager, AnUnknownServerOrFileKeepsTheWorkingCamera)
{
    AcqTestFolders f;
    f.AddPlugin("Full");
    f.AddPlugin("Minimal");
    // Group write permission alone makes the manager refuse this plug-in, with the same status as
    // for a file that does not exist.
    std::filesystem::permissions(f.root.File("Minimal.so"), std::filesystem::perms::group_write,
                                 std::filesystem::perm_options::add);
    f.WriteList("[Cam]\nFile Name=Full.so\n[Gone]\nFile Name=Gone.so\n[Shared]\nFile Name=Minimal.so\n");
    f.WriteActive("Cam");
    TestAcqControl* control = f.Control("Full");
    ASSERT_EQ(f.Load(), LQ_SUCCESS);
    // The three refusals below must come before the manager touches the running camera: the
    // release count stays 0 and the current name stays "Cam".
    EXPECT_EQ(Manager().ActivateServer("Nobody"), LQACQ_NO_SERVER_FILE);
    EXPECT_EQ(Manager().ActivateServer("Gone"), LQACQ_NO_SERVER_FILE);
    EXPECT_EQ(Manager().ActivateServer("Shared"), LQACQ_NO_SERVER_FILE)
        << "others than its owner may write it";
    EXPECT_EQ(Manager().IsSelected(), 1);
    EXPECT_EQ(control->releaseCalls, 0);
    EXPECT_EQ(LQF_GetAcquisitionServerInfo().GetCurServerName(), "Cam");
    // Changing to the same server again saves its settings and releases it first.
    EXPECT_EQ(Manager().ActivateServer("Cam"), LQ_SUCCESS);
    EXPECT_EQ(control->releaseCalls, 1);
    EXPECT_TRUE(std::filesystem::exists(f.SettingsFile()));
}

TEST(CLQAcquisitionManager, NoNameLetsTheWorkingCameraGoAndRemembersNone)
{
    AcqTestFolders f;
    f.Serve("Full");
    TestAcqControl* control = f.Control("Full");
    ASSERT_EQ(f.Load(), LQ_SUCCESS);
    LQF_GetAcquisitionDevicePropertiesManager().GetCurrentDeviceProperty()->m_Hue.m_nValue = 33;
    // The empty name returns the same status as an unknown one but has the opposite effect: the
    // running camera is saved and released, and the selection goes to -1.
    EXPECT_EQ(Manager().ActivateServer(""), LQACQ_NO_SERVER_FILE);
    EXPECT_EQ(Manager().IsSelected(), 0);
    EXPECT_EQ(control->releaseCalls, 1);
    EXPECT_EQ(LQF_GetAcquisitionServerInfo().GetCurServerIndex(), -1);
    EXPECT_TRUE(std::filesystem::exists(f.SettingsFile()));
    // The active-server file must still open or read as empty, so that no camera is remembered for
    // the next start.
    std::ifstream active(f.props.File("ActiveServer"));
    std::string remembered;
    std::getline(active, remembered);
    EXPECT_EQ(remembered, "");
    // Again without a camera: nothing to let go.
    EXPECT_EQ(Manager().ActivateServer(""), LQACQ_NO_SERVER_FILE);
    EXPECT_EQ(control->releaseCalls, 1);
}

TEST(CLQAcquisitionManager, ModesAndNeutralAnswersWithoutPlugin)
{
    // Precondition for everything below: no earlier test may have left a camera selected.
    ASSERT_EQ(Manager().IsSelected(), 0);
    CLQImage image;
    EXPECT_EQ(Manager().PlayVideo(), 0);
    // Stopping succeeds and enters the stop mode even without a camera, whereas playing is
    // refused.
    EXPECT_EQ(Manager().StopVideo(), 1);
    EXPECT_EQ(Manager().GetCurrentMode(), LQACQ_MODE_STOP);
    EXPECT_EQ(Manager().Suspend(), 0);
    EXPECT_EQ(Manager().Resume(), 0);
    EXPECT_EQ(Manager().AcquireFast(nullptr), 0);
    EXPECT_EQ(Manager().Acquire(image), 0);
    EXPECT_EQ(Manager().GetHWType(), LQACQ_HW_NONE);
    EXPECT_EQ(Manager().WhiteBalance(CRect(0, 0, 4, 4)), 0);
    EXPECT_EQ(Manager().AutoExposure(), 0);
    EXPECT_EQ(Manager().AllocImage(image), 0);
    EXPECT_EQ(Manager().GetWidth(), 0);
    EXPECT_EQ(Manager().FullScreenMode(), 0);
    EXPECT_EQ(Manager().IsFullScreenMode(), 0);
    EXPECT_EQ(LQF_GetAcquisitionDevicePropertiesManager().ApplyCurrentDeviceProperties(), 0);
    EXPECT_EQ(LQF_GetAcquisitionDevicePropertiesManager().Save(), 0);
    // Releasing must also be possible when there is nothing to release.
    Manager().ReleaseAll();
}

TEST(CLQAcquisitionManager, ModesWithPlugin)
{
    AcqTestFolders f;
    f.Serve("Full");
    TestAcqControl* control = f.Control("Full");
    ASSERT_EQ(f.Load(), LQ_SUCCESS);
    // With a camera selected a null bitmap gives a status of its own; without one the same call
    // answers 0.
    EXPECT_EQ(Manager().AcquireFast(nullptr), LQACQ_NO_ACTIVE_SERVER);
    // Suspend is refused while the camera is merely ready and accepted once it plays.
    EXPECT_EQ(Manager().Suspend(), 0) << "mode 2";
    EXPECT_EQ(Manager().PlayVideo(), 1);
    EXPECT_EQ(Manager().GetCurrentMode(), LQACQ_MODE_PLAY);
    // Playing again while already playing is a success and no change of mode.
    EXPECT_EQ(Manager().PlayVideo(), 1);
    EXPECT_EQ(Manager().Suspend(), 1);
    EXPECT_EQ(Manager().Resume(), 1);
    EXPECT_EQ(Manager().StopVideo(), 1);
    EXPECT_EQ(Manager().PlayVideo(), 1) << "from 8";
    EXPECT_EQ(Manager().GetCurrentMode(), LQACQ_MODE_PLAY);
    EXPECT_EQ(Manager().GetHWType(), LQACQ_HW_FRAMEGRABBER);
    EXPECT_EQ(Manager().GetWidth(), 640);
    EXPECT_EQ(Manager().GetDepth(), 24);
    EXPECT_EQ(Manager().WhiteBalance(CRect(0, 0, 4, 4)), 1);
    // A 2 would pass a plain test for non-zero, so it shows that the manager compares with 1.
    control->whiteBalanceResult = 2;
    control->autoExposureResult = 0;
    EXPECT_EQ(Manager().WhiteBalance(CRect(0, 0, 4, 4)), 0) << "only a 1 from the plug-in is success";
    EXPECT_EQ(Manager().AutoExposure(), 0);
    // Applying settings while playing stops live around ACQ_SetProperty and plays again.
    Current()->m_Hue.m_nValue = 17;
    // The plug-in's record of hue 17 proves that the settings arrived, and the mode read
    // afterwards proves that playing was resumed.
    EXPECT_EQ(LQF_GetAcquisitionDevicePropertiesManager().ApplyCurrentDeviceProperties(), 1);
    EXPECT_EQ(control->lastSetPropertyHue, 17);
    EXPECT_EQ(Manager().GetCurrentMode(), LQACQ_MODE_PLAY);
    Manager().StopVideo();
    // Taken while stopped; the shading corrector counts as set afterwards and the mode is still
    // the stop mode.
    Manager().CaptureBlankImage();
    EXPECT_EQ(Manager().IsSetShadingcorrector(), 1);
    EXPECT_EQ(Manager().GetCurrentMode(), LQACQ_MODE_STOP);
}

TEST(CLQAcquisitionManager, LiveFramesReachTheClientAndAStillRestartsLive)
{
    AcqTestFolders f;
    f.Serve("Full");
    TestAcqControl* control = f.Control("Full");
    ASSERT_EQ(f.Load(), LQ_SUCCESS);
    // The size and depth must equal the camera's frame format, because the plug-in writes nothing
    // into a bitmap that differs.
    Dib dib(640, 480, 24);
    CCriticalSection clientLock;
    g_repaints = 0;
    // Live is already running, so the repaint function and the lock are set before the bitmap; the
    // first frame written then finds both in place.
    Manager().SetRepaintFunction(&Repaint);
    Manager().SetContinuousGrabImageCS(&clientLock);
    Manager().SetContinuousGrabImage(dib.Header());
    ASSERT_TRUE(WaitFor([] { return g_repaints > 2; })) << "live runs from the activation on";
    Manager().StopVideo();
    // Read after the stop, when no thread writes the bitmap any more. The counter stamped into the
    // picture must equal the plug-in's tally of written frames, so the last frame delivered is the
    // one the client sees.
    std::uint32_t counter = 0;
    std::uint64_t stamp = 0;
    ASSERT_TRUE(LqSimFrame::ReadStamp(dib.Bits(), dib.stride, 640, 480, 24, counter, stamp));
    EXPECT_EQ(counter, static_cast<std::uint32_t>(control->framesWritten));
    // A still in mode 8 runs live again; the mode stays.
    CLQImage still;
    ASSERT_EQ(Manager().Acquire(still), LQ_SUCCESS);
    // The plug-in's still is 4 x 2 whatever the live format is, so the width shows that the
    // picture came from the still export and not from a live frame.
    EXPECT_EQ(still.Width(), 4);
    // The count is taken after the still, so a repaint beyond it can come only from live running
    // again.
    const int before = g_repaints;
    EXPECT_TRUE(WaitFor([before] { return g_repaints > before; }));
    EXPECT_EQ(Manager().GetCurrentMode(), LQACQ_MODE_STOP);
    control->stillResult = 0;
    EXPECT_EQ(Manager().Acquire(still), LQ_FAILURE);
    // Live runs again after the still: stop it before the bitmap and its lock go out of scope, which
    // happens before the folders' release.
    Manager().StopVideo();
    // Withdrawn after the stop, the bitmap first and its lock and callback after it, so that at no
    // moment a bitmap is set without its lock.
    Manager().SetContinuousGrabImage(nullptr);
    Manager().SetContinuousGrabImageCS(nullptr);
    Manager().SetRepaintFunction(nullptr);
}

TEST(CLQAcquisitionManager, TheLiveThreadWritesTheBitmapSetWhileItWaitedForTheLock)
{
    AcqTestFolders f;
    f.Serve("Full");
    ASSERT_EQ(f.Load(), LQ_SUCCESS);
    // Both bitmaps stay allocated for the whole test, so a stray write into the old one shows up
    // as a changed byte instead of hitting freed memory.
    Dib replaced(640, 480, 24);
    Dib current(640, 480, 24);
    CCriticalSection clientLock;
    g_repaints = 0;
    // The client holds its lock while it replaces its bitmap, as a window does when its canvas changes.
    clientLock.Lock();
    Manager().SetContinuousGrabImageCS(&clientLock);
    Manager().SetRepaintFunction(&Repaint);
    Manager().SetContinuousGrabImage(replaced.Header());
    // Gives the live thread time to reach the held lock while the first bitmap is still the one
    // set.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Manager().SetContinuousGrabImage(current.Header());
    // The old bitmap is gone now; the thread must not write into it.
    std::fill(replaced.bytes.begin() + static_cast<std::ptrdiff_t>(replaced.pixels), replaced.bytes.end(),
              0xEE);
    // From here the thread can go on. It has to look up the bitmap after it got the lock; a
    // pointer taken before the wait would lead it into the old one.
    clientLock.Unlock();
    ASSERT_TRUE(WaitFor([] { return g_repaints > 2; }));
    Manager().StopVideo();
    Manager().SetRepaintFunction(nullptr);
    EXPECT_TRUE(std::all_of(replaced.bytes.begin() + static_cast<std::ptrdiff_t>(replaced.pixels),
                            replaced.bytes.end(), [](BYTE b) { return b == 0xEE; }));
    std::uint32_t counter = 0;
    std::uint64_t stamp = 0;
    EXPECT_TRUE(LqSimFrame::ReadStamp(current.Bits(), current.stride, 640, 480, 24, counter, stamp));
    EXPECT_GT(counter, 0u);
}

TEST(CLQAcquisitionManager, StillAndOnePushWithoutTheirExportsReportFailure)
{
    AcqTestFolders f;
    f.Serve("Minimal");
    TestAcqControl* control = f.Control("Minimal");
    ASSERT_EQ(f.Load(), LQ_SUCCESS);
    CLQImage image;
    // The size differs from the plug-in's 4 x 2 still, so an image that was recreated or
    // overwritten would be noticed.
    image.Create(LQCM_GRAY8, 3, 3, 1);
    EXPECT_EQ(Manager().Acquire(image), LQ_FAILURE);
    EXPECT_EQ(image.Width(), 3) << "the image is left as it was";
    EXPECT_EQ(Manager().WhiteBalance(CRect(0, 0, 1, 1)), 0);
    EXPECT_EQ(Manager().AutoExposure(), 0);
    // Applying succeeds although this plug-in has no ACQ_SetProperty: that export is optional,
    // unlike those whose absence stops the activation.
    EXPECT_EQ(LQF_GetAcquisitionDevicePropertiesManager().ApplyCurrentDeviceProperties(), 1);
    Manager().ShowWDMUI();
    EXPECT_EQ(control->setupCalls, 0);
    EXPECT_EQ(Manager().GetSpecificPropertyWnd(), nullptr);
}

// The live DIB against OpenCV's flips of the same frame; padding must keep its bytes.
TEST(CLQAcquisitionManager, SoftwareFlipsAndNegativeOnTheLiveDib)
{
    AcqTestFolders f;
    f.Serve("Full");
    TestAcqControl* control = f.Control("Full");
    // Taken from the same plug-in that gets activated, so the format set through it is that of the
    // frames grabbed below.
    auto setFormat = f.Export<TestAcqSetFormatFn>("Full", "TestAcq_SetFormat");
    ASSERT_EQ(f.Load(), LQ_SUCCESS);
    // Live is stopped so that the direct grabs below are the only ones; the fixed pattern then
    // makes two grabs differ by nothing but the settings between them.
    Manager().StopVideo();
    control->fixedFrames = 1;
    // Odd widths pad 24-bit and 8-bit rows; the wide ones reach the vector paths of the flips in place.
    const struct
    {
        int width, bits;
        int vertical, verticalHW, horizontal, horizontalHW;
        int flipCode; // cv::flip's code; 2: none
    } cases[] = {
        {7, 24, 1, 0, 1, 0, -1},  {7, 32, 1, 0, 1, 0, -1},   {7, 8, 1, 0, 1, 0, -1},
        {7, 24, 1, 0, 1, 1, 0},   {7, 24, 0, 0, 1, 0, 1},    {7, 24, 1, 1, 1, 1, 2},
        {7, 24, 1, 0, 0, 0, 0},   {133, 32, 0, 0, 1, 0, 1},  {133, 24, 0, 0, 1, 0, 1},
        {133, 8, 1, 0, 1, 0, -1}, {133, 32, 1, 0, 1, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.bits << " bits, flip code " << c.flipCode);
        ASSERT_EQ(setFormat(c.width, 5, c.bits), 1);
        Dib plain(c.width, 5, c.bits);
        // Both flips are switched off first because the settings still hold those of the previous
        // row.
        Current()->m_VerticalFlip = {0, 0};
        Current()->m_HorizontalFlip = {0, 0};
        ASSERT_EQ(Manager().AcquireFast(plain.Header()), 1);
        Dib turned(c.width, 5, c.bits);
        Current()->m_VerticalFlip = {c.vertical, c.verticalHW};
        Current()->m_HorizontalFlip = {c.horizontal, c.horizontalHW};
        ASSERT_EQ(Manager().AcquireFast(turned.Header()), 1);
        const int type = CV_8UC(c.bits / 8);
        // The matrix wraps the bitmap's memory without copying it, and the stride as step keeps
        // the padding out of the pixels.
        cv::Mat source(5, c.width, type, plain.Bits(), static_cast<std::size_t>(plain.stride));
        // A copy, so that the rows without any flip compare with the plain frame itself.
        cv::Mat expected = source.clone();
        if (c.flipCode != 2)
            cv::flip(source, expected, c.flipCode);
        cv::Mat got(5, c.width, type, turned.Bits(), static_cast<std::size_t>(turned.stride));
        // The infinity norm is the largest difference of any channel, so 0 means that the pictures
        // are identical.
        EXPECT_EQ(cv::norm(got, expected, cv::NORM_INF), 0);
        for (int y = 0; y < 5; ++y)
            for (int i = c.width * c.bits / 8; i < turned.stride; ++i)
                ASSERT_EQ(turned.Bits()[y * turned.stride + i], 0xEE) << "padding of row " << y;
    }
    // A negative on an 8-bit DIB with 256 colours changes the colour table, no pixel byte and no
    // reserved byte.
    Current()->m_VerticalFlip = {0, 0};
    Current()->m_HorizontalFlip = {0, 0};
    ASSERT_EQ(setFormat(7, 5, 8), 1);
    Dib plain(7, 5, 8);
    ASSERT_EQ(Manager().AcquireFast(plain.Header()), 1);
    // Stays set to the end of the test, so the 24-bit grab further down is inverted as well.
    Current()->m_Negative = {0, 1};
    Dib negative(7, 5, 8);
    ASSERT_EQ(Manager().AcquireFast(negative.Header()), 1);
    EXPECT_TRUE(std::equal(plain.bytes.begin() + static_cast<std::ptrdiff_t>(plain.pixels), plain.bytes.end(),
                           negative.bytes.begin() + static_cast<std::ptrdiff_t>(negative.pixels)));
    for (int i = 0; i < 256; ++i) {
        const BYTE* entry = negative.bytes.data() + sizeof(BITMAPINFOHEADER) + i * 4;
        // Entry 10 started as blue 10 and red 245 and must now hold blue 245 and red 10, with the
        // reserved byte still 0x5A.
        ASSERT_EQ(entry[0], 255 - i);
        ASSERT_EQ(entry[2], i);
        ASSERT_EQ(entry[3], 0x5A);
    }
    // Without a colour table every byte of every row is inverted, padding included.
    ASSERT_EQ(setFormat(7, 5, 24), 1);
    Dib inverted(7, 5, 24);
    ASSERT_EQ(Manager().AcquireFast(inverted.Header()), 1);
    // Byte 21 is the first padding byte of a row of 7 * 3 bytes: 0xEE inverted is 0x11. Byte 0 is
    // 0 in the fixed pattern and becomes 0xFF.
    EXPECT_EQ(inverted.Bits()[21], 0x11);
    EXPECT_EQ(inverted.Bits()[0], 0xFF);
}

TEST(CLQAcquisitionManager, StillSettingsThroughTheImageOperators)
{
    AcqTestFolders f;
    f.Serve("Full");
    ASSERT_EQ(f.Load(), LQ_SUCCESS);
    Current()->m_VerticalFlip = {1, 0};
    Current()->m_HorizontalFlip = {1, 0};
    Current()->m_Brightness = {255, -255, 5, 0};
    CLQImage still;
    ASSERT_EQ(Manager().Acquire(still), LQ_SUCCESS);
    // Row y, pixel x held 10 y + x: turned by 180 degrees and brightened by 5.
    EXPECT_EQ(still.GetAt(0, 0)[0], 10 * 1 + 3 + 5);
    EXPECT_EQ(still.GetAt(3, 1)[2], 0 + 5);
    // With hardware support claimed for brightness and both flips the manager must leave them out,
    // so the negative alone remains: pixel (1, 0) held 1 and reads 254.
    Current()->m_Brightness.m_nHWSupport = 1;
    Current()->m_VerticalFlip.m_nHWSupport = 1;
    Current()->m_HorizontalFlip.m_nHWSupport = 1;
    Current()->m_Negative = {0, 1};
    ASSERT_EQ(Manager().Acquire(still), LQ_SUCCESS);
    EXPECT_EQ(still.GetAt(1, 0)[1], 255 - 1);
}

TEST(CLQAcquisitionManager, CallbacksReachThePluginBeforeAndAfterActivation)
{
    AcqTestFolders f;
    f.Serve("Full");
    TestAcqControl* control = f.Control("Full");
    auto setFormat = f.Export<TestAcqSetFormatFn>("Full", "TestAcq_SetFormat");
    // Set while no camera is loaded, so the manager has to keep the function and hand it over on
    // activation.
    Manager().SetNotifyFunction(&Notify);
    ASSERT_EQ(f.Load(), LQ_SUCCESS);
    EXPECT_EQ(control->notify.load(), &Notify);
    // Reset after the activation, so that the count below covers the format change alone.
    g_notifies = 0;
    ASSERT_EQ(setFormat(32, 8, 32), 1);
    // No wait is needed: the plug-in joins its notifying thread before TestAcq_SetFormat returns.
    EXPECT_EQ(g_notifies, 1) << "fired from the plug-in's own thread";
    // Repaint serves merely as a second function to tell apart from Notify; the address is
    // compared and no trigger is fired.
    Manager().SetExtTrigger(&Repaint);
    EXPECT_EQ(control->trigger.load(), &Repaint);
    Manager().SetNotifyFunction(nullptr);
    EXPECT_EQ(control->notify.load(), nullptr);
}

TEST(CLQAcquisitionManager, StoppingCompletesWhileThePluginDeliversNothing)
{
    AcqTestFolders f;
    f.Serve("Full");
    TestAcqControl* control = f.Control("Full");
    ASSERT_EQ(f.Load(), LQ_SUCCESS);
    Dib dib(640, 480, 24);
    Manager().SetRepaintFunction(&Repaint);
    Manager().SetContinuousGrabImage(dib.Header());
    // From now on a grab takes 20 ms and delivers no frame, so the live thread never gets a
    // repaint that could help it to end.
    control->stalled = 1;
    Manager().PlayVideo();
    ASSERT_TRUE(WaitFor([control] { return control->acquireFastCalls > 2; }));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Manager().StopVideo(), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // The 30 ms below are longer than one stalled grab of 20 ms, so a thread still running would
    // raise the count.
    const int calls = control->acquireFastCalls;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(control->acquireFastCalls, calls) << "no grab after the stop returned";
    // The settings dialog runs with live stopped, and live runs again after it.
    control->stalled = 0;
    Manager().PlayVideo();
    Manager().ShowWDMUI();
    EXPECT_EQ(control->setupCalls, 1);
    // The plug-in counts the grabs that arrive while its dialog is open; 0 means that live stood
    // still for all of that time.
    EXPECT_EQ(control->framesDuringSetup, 0);
    const int after = control->acquireFastCalls;
    EXPECT_TRUE(WaitFor([control, after] { return control->acquireFastCalls > after; }));
    // Live grabs into the test's image: stopped before the image goes.
    EXPECT_EQ(Manager().StopVideo(), 1);
    Manager().SetRepaintFunction(nullptr);
}

} // namespace
