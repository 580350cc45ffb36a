/*
 * Runs the V4L2 capture device against a scripted fake node, and at the end against the kernel's
 * vivid camera if one is present. Devices are bound by name, given a format, rendered and run;
 * samples arrive in a callback while the test polls an atomic counter with a time limit. The
 * fake's public fields serve both ways: tests set faults in them and read back what the device
 * wrote. The access pointer is process-wide, so the fixture sets it for each test and clears it
 * afterwards.
 */
#include "LqV4L2Device.h"

#include "FakeV4L2Access.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class V4L2DeviceTest : public ::testing::Test
{
protected:
    void SetUp() override { LqSetDeviceAccess(&fake); }
    void TearDown() override { LqSetDeviceAccess(nullptr); }

    std::unique_ptr<LqCaptureDevice> bind()
    {
        // Gives null when no device of that name can be opened, which the vanished-device test
        // relies on.
        return LqBindVideoInput([](const CString& name) { return name == "Fake Camera"; });
    }

    // Runs the device until `count` samples arrived (at most a second); the samples seen.
    static int runFor(LqCaptureDevice& device, int count, std::vector<BYTE>* first = nullptr)
    {
        // The callback uses these locals by reference, so no call may come after Stop has
        // returned. More than count samples can arrive before that, which is why callers compare
        // with at least.
        std::atomic<int> seen{0};
        std::mutex lock;
        EXPECT_EQ(device.Run([&](const BYTE* data, long length) {
            std::lock_guard guard(lock);
            // The copy is made before the counter goes up, so whoever sees a count of 1 finds the
            // first sample complete.
            if (first && seen == 0)
                first->assign(data, data + length);
            ++seen;
        }),
                  S_OK);
        for (int i = 0; i < 200 && seen < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        device.Stop();
        return seen;
    }

    FakeV4L2Access fake;
};

TEST_F(V4L2DeviceTest, ListsTheCardNameAndItsStreamConfiguration)
{
    std::vector<CString> names;
    ASSERT_EQ(LqEnumerateVideoInputs(names), S_OK);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "Fake Camera");

    auto device = bind();
    ASSERT_TRUE(device);
    const std::vector<LqMediaFormat> formats = device->GetFormats();
    // The interval changes fastest, then the size, then the format: index = format x 4 + size x 2
    // + interval. Entry 3 is therefore YUY2 at the second size and second interval, and entry 4
    // the first MJPG one. Intervals are in 100 ns units: 333333 is 1/30 s, 666667 is 1/15 s.
    ASSERT_EQ(formats.size(), 8u); // two formats, two sizes, two intervals
    EXPECT_TRUE(IsEqualGUID(formats[0].subtype, lqcapture::kSubtypeYUY2));
    EXPECT_EQ(formats[0].width, 640);
    EXPECT_EQ(formats[0].interval, 333333);
    EXPECT_TRUE(IsEqualGUID(formats[4].subtype, lqcapture::kSubtypeMJPG));
    EXPECT_EQ(formats[3].height, 240);
    EXPECT_EQ(formats[3].interval, 666667);
}

TEST_F(V4L2DeviceTest, OnlyTheCapturePinOfTheVideoTypeRenders)
{
    auto device = bind();
    // The two refused calls come first on purpose: they must leave the device able to render the
    // right pin afterwards.
    EXPECT_NE(device->Render(lqcapture::kPinCategoryPreview, lqcapture::kMediaTypeVideo), S_OK);
    EXPECT_NE(device->Render(lqcapture::kPinCategoryCapture, lqcapture::kMediaTypeInterleaved), S_OK);
    EXPECT_EQ(device->Render(lqcapture::kPinCategoryCapture, lqcapture::kMediaTypeVideo), S_OK);
    int w = 0, h = 0, bits = 0;
    ASSERT_EQ(device->GetConnectedFormat(w, h, bits), S_OK);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    // The depth is that of the converted frames handed to the callback, not the 16 bits a pixel of
    // YUYV.
    EXPECT_EQ(bits, 32);
}

TEST_F(V4L2DeviceTest, DeliversYuyvAndMjpegFramesBottomRowFirst)
{
    for (const GUID& subtype : {lqcapture::kSubtypeYUY2, lqcapture::kSubtypeMJPG}) {
        // A new device for each subtype; the one before is released at the end of its round. The
        // format is set before Render connects the pin.
        auto device = bind();
        ASSERT_EQ(device->SetFormat({subtype, 640, 480, 0}), S_OK);
        ASSERT_EQ(device->Render(lqcapture::kPinCategoryCapture, lqcapture::kMediaTypeVideo), S_OK);
        std::vector<BYTE> sample;
        ASSERT_GE(runFor(*device, 3, &sample), 3);
        ASSERT_EQ(sample.size(), 640u * 4 * 480);
        // Device row 479 (luma 95) is the first row in memory, device row 0 (luma 16) the last.
        const BYTE firstRow = sample[1], lastRow = sample[640 * 4 * 479 + 1];
        EXPECT_GT(firstRow, 80) << "subtype " << subtype.Data1;
        EXPECT_LT(lastRow, 30);
        EXPECT_EQ(sample[3], 0);
    }
}

TEST_F(V4L2DeviceTest, ShortSamplesAreDroppedAndEagainIsWaitedOut)
{
    auto device = bind();
    ASSERT_EQ(device->Render(lqcapture::kPinCategoryCapture, lqcapture::kMediaTypeVideo), S_OK);
    fake.shortFrames = true;
    std::atomic<int> seen{0};
    ASSERT_EQ(device->Run([&](const BYTE*, long) { ++seen; }), S_OK);
    // Waits for frames taken from the node, not for samples. Without the five dequeued frames, a
    // count of zero would not show that anything had been dropped.
    for (int i = 0; i < 200 && fake.framesDequeued < 5; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    device->Stop();
    EXPECT_GE(fake.framesDequeued, 5);
    EXPECT_EQ(seen, 0);

    fake.shortFrames = false;
    fake.eagainCount = 20;
    // The same device runs again after Stop without a second Render.
    EXPECT_GE(runFor(*device, 2), 2);
}

TEST_F(V4L2DeviceTest, AVanishedDeviceEndsStreamingWithoutBlocking)
{
    auto device = bind();
    ASSERT_EQ(device->Render(lqcapture::kPinCategoryCapture, lqcapture::kMediaTypeVideo), S_OK);
    std::atomic<int> seen{0};
    ASSERT_EQ(device->Run([&](const BYTE*, long) { ++seen; }), S_OK);
    // The stream has to be delivering before the node goes away, or the test would cover a device
    // that never started.
    for (int i = 0; i < 200 && seen < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    fake.gone = true;
    const auto start = std::chrono::steady_clock::now();
    device->Stop();
    device->Disconnect();
    device.reset();
    // One limit for Stop, Disconnect and the destructor together, so none of them may sit waiting
    // for a frame that cannot come.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_FALSE(bind());
    fake.gone = false;
    EXPECT_TRUE(bind()) << "the node opens again once it is back";
}

TEST_F(V4L2DeviceTest, IntervalAndControlsAreSetAsAsked)
{
    auto device = bind();
    ASSERT_EQ(device->SetFormat({lqcapture::kSubtypeYUY2, 320, 240, 666667}), S_OK);
    // The product needs 64 bits, hence the ull. The division cuts off: a fraction of 1/15 would
    // give 666666 and fail, while 666667/10000000 gives the expected value.
    EXPECT_EQ(fake.timePerFrame.numerator * 10000000ull / fake.timePerFrame.denominator, 666667u);
    EXPECT_NE(device->SetFormat({lqcapture::kSubtypeYUY2, 1920, 1080, 0}), S_OK)
        << "the size the node refuses";

    EXPECT_EQ(device->SetCameraControl(CameraControl_Exposure, -6, CameraControl_Flags_Manual), S_OK);
    EXPECT_EQ(fake.controls[V4L2_CID_EXPOSURE_AUTO], V4L2_EXPOSURE_MANUAL);
    EXPECT_EQ(fake.controls[V4L2_CID_EXPOSURE_ABSOLUTE], 156); // 2^-6 s in 100 us
    // In V4L2, aperture priority is the mode with automatic exposure time, so the automatic flag
    // maps to it and not to V4L2_EXPOSURE_AUTO.
    device->SetCameraControl(CameraControl_Exposure, -6, CameraControl_Flags_Auto);
    EXPECT_EQ(fake.controls[V4L2_CID_EXPOSURE_AUTO], V4L2_EXPOSURE_APERTURE_PRIORITY);
    EXPECT_EQ(device->SetVideoProcAmp(VideoProcAmp_Brightness, 200, VideoProcAmp_Flags_Manual), S_OK);
    EXPECT_EQ(fake.controls[V4L2_CID_BRIGHTNESS], 200);
    // A control the node does not have is reported with its own error code, so callers can tell it
    // from a failed write.
    EXPECT_EQ(device->SetVideoProcAmp(VideoProcAmp_Saturation, 1, VideoProcAmp_Flags_Manual),
              E_PROP_ID_UNSUPPORTED);

    EXPECT_EQ(device->GetInputs().size(), 2u);
    EXPECT_EQ(device->SetInput(1), S_OK);
    EXPECT_EQ(device->GetInput(), 1);
}

TEST(V4L2Exposure, PowersOfTwoSecondsIn100MicrosecondUnits)
{
    // Units are 10000 x 2^exponent, rounded to the nearest: -6 gives 156.25, so 156, and -11 gives
    // 4.88, so 5. -40 would round to 0 and is held at 1, the smallest exposure. Positive exponents
    // lengthen it: 3 gives 80000, which is 8 s.
    const struct
    {
        long exponent;
        int units;
    } cases[] = {{0, 10000}, {-1, 5000}, {-6, 156}, {-11, 5}, {-14, 1}, {-40, 1}, {3, 80000}};
    for (const auto& c : cases)
        EXPECT_EQ(LqV4L2Device::ExposureToV4L2(c.exponent), c.units) << c.exponent;
}

// A virtual camera of the kernel (the test command loads vivid when it runs as root).
TEST(V4L2Vivid, DeliversFramesAndTakesItsControls)
{
    // Goes back to the default access, so real nodes are searched in place of the fake.
    LqSetDeviceAccess(nullptr);
    auto device = LqBindVideoInput(
        [](const CString& name) { return name.Find("vivid") >= 0 || name.Find("Vivid") >= 0; });
    if (!device)
        GTEST_SKIP() << "no vivid device: the kernel module is not loaded (modprobe vivid needs root)";
    EXPECT_FALSE(device->GetFormats().empty());
    // What vivid offers depends on how the instance is set up, so a refused format skips the test
    // and does not fail it.
    if (device->SetFormat({lqcapture::kSubtypeYUY2, 640, 480, 333333}) != S_OK)
        GTEST_SKIP() << "this vivid instance offers no 640 x 480 YUYV";
    ASSERT_EQ(device->Render(lqcapture::kPinCategoryCapture, lqcapture::kMediaTypeVideo), S_OK);
    std::atomic<int> seen{0};
    std::atomic<long> length{0};
    ASSERT_EQ(device->Run([&](const BYTE*, long n) {
        // Stored before the counter goes up, so length is valid once seen is above zero.
        length = n;
        ++seen;
    }),
              S_OK);
    // Up to 400 x 5 ms = 2 s, where three frames at 30 a second need about a tenth of a second.
    for (int i = 0; i < 400 && seen < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    device->Stop();
    EXPECT_GE(seen, 3);
    EXPECT_EQ(length, 640L * 4 * 480);
    // Controls are still accepted after Stop, as the device stays bound.
    EXPECT_EQ(device->SetVideoProcAmp(VideoProcAmp_Brightness, 100, VideoProcAmp_Flags_Manual), S_OK);
}

} // namespace
