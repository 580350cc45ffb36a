/*
 * Drives the simulated camera through the same calls as a real one: list, bind by name, render the
 * capture pin, run with a callback, stop. With a device access that has no nodes, whatever is
 * listed comes from the simulation. Frames are either pushed with DeliverFrame or awaited from the
 * device's own streaming through StreamedFrame. The device access, the environment variables and
 * the scripted device list are process-wide, so the fixtures put them back after each test.
 */
#include <lqcapturelayer/LqPropertyFrame.h>
#include <lqcapturelayer/LqSimCapture.h>

#include "FakeV4L2Access.h"

#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <QComboBox>
#include <QDialog>
#include <QImage>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>

namespace {

// Holds the process-wide state for one test. The access object is a member, so it outlives the
// test body and is unregistered in TearDown before it is destroyed.
class SimCaptureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LqSetDeviceAccess(&empty);
        setenv("LQ_SIMULATED_CAMERA", "1", 1);
    }
    void TearDown() override
    {
        LqSetDeviceAccess(nullptr);
        unsetenv("LQ_SIMULATED_CAMERA");
        // Replaces any list a test scripted with SetDevices, which would otherwise carry over into
        // the next test.
        LqSimCapture::SetDefaultDevices();
    }
    NoV4L2Access empty;
};

TEST_F(SimCaptureTest, ListedOnlyWhenEnabledInScriptOrderSkippingUnreadableNames)
{
    LqSimDeviceSpec a, b, hidden, again;
    a.name = "Cam A";
    b.name = "Cam B";
    hidden.name = "Hidden";
    hidden.readable = false;
    again.name = "Cam A";
    again.stillPin = true;
    // Two devices share a name and differ in the still pin, so the pin count tells which of them
    // was bound.
    LqSimCapture::SetDevices({a, hidden, b, again});
    std::vector<CString> names;
    ASSERT_EQ(LqEnumerateVideoInputs(names), S_OK);
    EXPECT_EQ(names, (std::vector<CString>{"Cam A", "Cam B", "Cam A"}));
    auto bound = LqBindVideoInput([](const CString& n) { return n == "Cam A"; });
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->GetOutputPinCount(), 2) << "the first of the equal names, without a still pin";

    unsetenv("LQ_SIMULATED_CAMERA");
    // S_FALSE is a success code as well, so a caller that tests with SUCCEEDED does not notice the
    // empty list.
    EXPECT_EQ(LqEnumerateVideoInputs(names), S_FALSE);
}

TEST_F(SimCaptureTest, FramesCarryTheStampInTheTopRowAndStopWhenDisconnected)
{
    auto device = LqBindVideoInput([](const CString&) { return true; });
    ASSERT_TRUE(device);
    auto* sim = LqSimCapture::Bound();
    ASSERT_EQ(sim, device.get());
    ASSERT_EQ(device->Render(lqcapture::kPinCategoryCapture, lqcapture::kMediaTypeVideo), S_OK);
    std::vector<BYTE> last;
    ASSERT_EQ(device->Run([&](const BYTE* d, long n) { last.assign(d, d + n); }), S_OK);
    ASSERT_TRUE(sim->DeliverFrame());
    ASSERT_EQ(last.size(), 640u * 480 * 4);
    std::uint32_t counter = 0;
    std::uint64_t micros = 0;
    // The stamp is read with the 32-bit row length of 640 x 4 bytes; the time varies from run to
    // run, so the counter alone is compared.
    ASSERT_TRUE(LqSimFrame::ReadStamp(last.data(), 640 * 4, 640, 480, 32, counter, micros));
    EXPECT_EQ(counter, 1u);
    sim->SetConnected(false);
    EXPECT_FALSE(sim->DeliverFrame());
    device->Stop();
    EXPECT_FALSE(sim->DeliverFrame());
}

TEST_F(SimCaptureTest, FormatPageSetsTheChosenSizeOnOk)
{
    // Qt needs its application object before the first widget is built.
    lqtest::TestApp();
    auto device = LqBindVideoInput([](const CString&) { return true; });
    // Stands in for the user: it picks the second entry and returns the dialog result. Both pages
    // below go through it, so index 1 means 1280 wide on the first and input 1 on the second.
    LqPropertyFrameHook previous = LqSetPropertyFrameHook([](QDialog& frame) {
        // The one list of the page: sizes or inputs.
        frame.findChild<QComboBox*>()->setCurrentIndex(1);
        return static_cast<int>(QDialog::Accepted);
    });
    EXPECT_EQ(LqShowPropertyFrame(nullptr, *device, LqPropertyPages::Format), 1);
    LqMediaFormat format;
    device->GetFormat(format);
    EXPECT_EQ(format.width, 1280);
    EXPECT_EQ(LqShowPropertyFrame(nullptr, *device, LqPropertyPages::Crossbar), 1);
    EXPECT_EQ(device->GetInput(), 1) << "inputs switch at once";
    LqSetPropertyFrameHook(previous);
}

// The first frame the device streams by itself once run (nothing delivered by the test side).
struct StreamedFrame
{
    // Guards bits, which the device's callback writes while RunAndWait is waiting.
    std::mutex lock;
    std::condition_variable arrived;
    std::vector<BYTE> bits;

    bool RunAndWait(LqCaptureDevice& device)
    {
        if (device.Run([this](const BYTE* d, long n) {
                std::lock_guard hold(lock);
                // Later frames are ignored, so bits stays the first frame however many arrive
                // before Stop.
                if (bits.empty())
                    bits.assign(d, d + n);
                arrived.notify_all();
            }) != S_OK)
            return false;
        std::unique_lock hold(lock);
        // The predicate covers a frame that came before the wait began, as well as spurious
        // wake-ups. The 20 seconds are a limit for a slow machine, not a delay.
        const bool got = arrived.wait_for(hold, std::chrono::seconds(20), [this] { return !bits.empty(); });
        // A callback may be waiting for this lock. Holding it across Stop could deadlock if Stop
        // waits for that callback.
        hold.unlock();
        device.Stop();
        return got;
    }
};

class SimCaptureImageTest : public SimCaptureTest
{
protected:
    void TearDown() override
    {
        // Has to come before the base TearDown, which rebuilds the default devices and would do so
        // with the image still set.
        unsetenv("LQ_SIMULATED_CAMERA_IMAGE");
        SimCaptureTest::TearDown();
    }
    // The default device as the run command's environment makes it.
    std::unique_ptr<LqCaptureDevice> BindWithImage(const std::string& path)
    {
        setenv("LQ_SIMULATED_CAMERA_IMAGE", path.c_str(), 1);
        // The list is rebuilt after the variable is set, so that the default device picks up the
        // path.
        LqSimCapture::SetDefaultDevices();
        auto device = LqBindVideoInput([](const CString&) { return true; });
        // ASSERT cannot be used in a function that returns a value, so a failed Render is recorded
        // here and the device is returned anyway. A failed bind returns null for the caller to
        // assert on.
        if (device)
            EXPECT_EQ(device->Render(lqcapture::kPinCategoryCapture, lqcapture::kMediaTypeVideo), S_OK);
        return device;
    }
    lqtest::TempDir dir;
};

TEST_F(SimCaptureImageTest, StreamsTheImageFileAtItsOwnSizeOnceRun)
{
    // Dark left of column 20, bright from it on.
    QImage image(64, 48, QImage::Format_Grayscale8);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            image.scanLine(y)[x] = x < 20 ? 40 : 200;
    const std::string path = dir.File("edge.png");
    ASSERT_TRUE(image.save(QString::fromStdString(path)));
    auto device = BindWithImage(path);
    ASSERT_TRUE(device);
    const std::vector<LqMediaFormat> formats = device->GetFormats();
    // One more than the two formats of a device whose image cannot be read.
    ASSERT_EQ(formats.size(), 3u);
    EXPECT_EQ(formats[0].width, 64) << "the image's own size comes first";
    EXPECT_EQ(formats[0].height, 48);
    int width = 0, height = 0, bitCount = 0;
    ASSERT_EQ(device->GetConnectedFormat(width, height, bitCount), S_OK);
    EXPECT_EQ(width, 64);

    StreamedFrame frame;
    ASSERT_TRUE(frame.RunAndWait(*device)) << "no frame streamed";
    ASSERT_EQ(frame.bits.size(), 64u * 48 * 4);
    // Row 24 from the top is DIB row 23; blue, green and red carry the grey.
    const BYTE* row = frame.bits.data() + 23 * 64 * 4;
    // Columns 19 and 20 hold the exact grey values on either side of the edge, which scaling,
    // smoothing or mirroring would change.
    EXPECT_EQ(row[19 * 4], 40);
    EXPECT_EQ(row[20 * 4], 200);
    EXPECT_EQ(row[20 * 4 + 2], 200);
}

TEST_F(SimCaptureImageTest, ADamagedImageFileStreamsThePatternAtTheUsualSize)
{
    const std::string path = dir.File("damaged.png");
    // A valid PNG signature followed by rubbish: the file is recognised by its start but cannot be
    // decoded. The temporary stream closes at the end of the statement, so the bytes are on disk
    // before the device is bound.
    std::ofstream(path, std::ios::binary) << "\x89PNG\r\n\x1a\n broken";
    auto device = BindWithImage(path);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->GetFormats().size(), 2u);
    StreamedFrame frame;
    ASSERT_TRUE(frame.RunAndWait(*device));
    ASSERT_EQ(frame.bits.size(), 640u * 480 * 4);
    std::uint32_t counter = 0;
    std::uint64_t micros = 0;
    // A readable stamp shows that the generated pattern was streamed, and counter 1 that it was
    // the first frame.
    ASSERT_TRUE(LqSimFrame::ReadStamp(frame.bits.data(), 640 * 4, 640, 480, 32, counter, micros));
    EXPECT_EQ(counter, 1u);
}

} // namespace
