#include <lqcapturelayer/LqPropertyFrame.h>
#include <lqcapturelayer/LqSimCapture.h>

#include "FakeV4L2Access.h"

#include <testsupport/TestApp.h>

#include <QComboBox>
#include <QDialog>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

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
    LqSimCapture::SetDevices({a, hidden, b, again});
    std::vector<CString> names;
    ASSERT_EQ(LqEnumerateVideoInputs(names), S_OK);
    EXPECT_EQ(names, (std::vector<CString>{"Cam A", "Cam B", "Cam A"}));
    auto bound = LqBindVideoInput([](const CString& n) { return n == "Cam A"; });
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->GetOutputPinCount(), 2) << "the first of the equal names, without a still pin";

    unsetenv("LQ_SIMULATED_CAMERA");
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
    ASSERT_TRUE(LqSimFrame::ReadStamp(last.data(), 640 * 4, 640, 480, 32, counter, micros));
    EXPECT_EQ(counter, 1u);
    sim->SetConnected(false);
    EXPECT_FALSE(sim->DeliverFrame());
    device->Stop();
    EXPECT_FALSE(sim->DeliverFrame());
}

TEST_F(SimCaptureTest, FormatPageSetsTheChosenSizeOnOk)
{
    lqtest::TestApp();
    auto device = LqBindVideoInput([](const CString&) { return true; });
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

} // namespace
