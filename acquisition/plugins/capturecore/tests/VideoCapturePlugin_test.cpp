// The video-capture plug-in loaded as the acquisition manager loads it, on simulated devices.
#include <capturecore/CaptureSettings.h>

#include <lqdata/CLQImage.h>

#include "CapturePluginFixture.h"

#include <chrono>
#include <cstring>
#include <filesystem>

namespace {

// The callback handed to setNotify captures nothing, so it counts here; a test sets this to 0
// before each case.
int g_notified = 0;

// The plug-in module is loaded when the member is constructed, before SetUp runs, and each test
// gets a fixture of its own.
class VideoCapturePluginTest : public CapturePluginFixture
{
protected:
    void SetUp() override
    {
        CapturePluginFixture::SetUp();
        // The settings file lies beside the plug-in and outlives a test, so a device name stored
        // by an earlier test would otherwise decide what opens in this one.
        std::filesystem::remove(std::filesystem::path(LQ_VIDEOCAPTURE_PLUGIN).parent_path() / "WDM.cfg");
        // A failed load ends the test here, with the loader's own reason in the output.
        ASSERT_TRUE(plugin.module) << dlerror();
    }
    void TearDown() override
    {
        // The plug-in lets go of its device before the base fixture is torn down, the reverse of
        // the order in SetUp.
        plugin.release();
        CapturePluginFixture::TearDown();
    }

    CapturePlugin plugin{LQ_VIDEOCAPTURE_PLUGIN};
};

// With no stored name the first of two devices must open, and opening must store its name.
TEST_F(VideoCapturePluginTest, OpensTheFirstDeviceAndItsTopRowMarkerLandsInTheCanvasTopRows)
{
    LqSimCapture::SetDevices({device("Cam A"), device("Cam B")});
    ASSERT_EQ(plugin.initial(nullptr, nullptr, nullptr), 1);
    LqSimCaptureDevice* sim = LqSimCapture::Bound();
    ASSERT_TRUE(sim);
    EXPECT_EQ(sim->GetFriendlyName(), "Cam A");
    ASSERT_TRUE(sim->DeliverFrame());
    Canvas canvas(64, 48);
    ASSERT_EQ(plugin.acquireFast(canvas.dib()), 1);
    std::uint32_t counter = 0;
    // The first four bytes of a row hold the simulated device's stamp; the first frame delivered
    // carries 1.
    std::memcpy(&counter, canvas.row(0), 4);
    EXPECT_EQ(counter, 1u) << "the stamp of the top row is in the canvas's first stored row";
    // No second frame was delivered, so the same frame is not handed out twice.
    EXPECT_EQ(plugin.acquireFast(canvas.dib()), 0);
    EXPECT_EQ(plugin.check(), 0) << "no presence report";

    capturecore::WdmSettings stored;
    ASSERT_TRUE(capturecore::ReadWdmConfig(
        (std::filesystem::path(LQ_VIDEOCAPTURE_PLUGIN).parent_path() / "WDM.cfg").string().c_str(), stored));
    EXPECT_EQ(stored.deviceName, "Cam A");
}

TEST_F(VideoCapturePluginTest, RenderTriesInOrderAndTheStillBranchAfterAFailedFirstTry)
{
    // Each row gives the device one pin that renders, so the number of recorded tries shows its
    // place in the order: preview interleaved first, capture video second, preview video third.
    const GUID preview = lqcapture::kPinCategoryPreview, capture = lqcapture::kPinCategoryCapture;
    const GUID video = lqcapture::kMediaTypeVideo, interleaved = lqcapture::kMediaTypeInterleaved;
    const struct
    {
        std::vector<LqSimPin> pins;
        std::size_t tries;
        int initial;
    } cases[] = {
        {{{preview, interleaved, S_OK}}, 1, 1},
        {{{capture, video, S_OK}}, 2, 1},
        {{{preview, video, S_OK}}, 3, 1},
        {{{capture, interleaved, S_OK}}, 3, 0}, // nothing renders: the open fails
    };
    for (const auto& c : cases) {
        LqSimDeviceSpec spec = device("Cam");
        spec.pins = c.pins;
        // Every row offers a still pin, so a missing still branch can only come from the render
        // path taken.
        spec.stillPin = true;
        LqSimCapture::SetDevices({spec});
        messages.clear();
        EXPECT_EQ(plugin.initial(nullptr, nullptr, nullptr), c.initial);
        LqSimCaptureDevice* sim = LqSimCapture::Bound();
        ASSERT_TRUE(sim);
        EXPECT_EQ(sim->renders.size(), c.tries);
        // True for the second and third rows only: the first row succeeds at once (1 try), and the
        // last uses 3 tries but does not open.
        EXPECT_EQ(sim->DeliverStill(), c.tries > 1 && c.initial == 1)
            << "still branch after a failed first try";
        if (!c.initial) {
            EXPECT_EQ(messages, std::vector<std::string>{"Can't build the graph"});
        }
        plugin.release();
    }
}

// The stored name "Gone" matches no device, so initial asks through the dialog; with no devices at
// all it fails with two messages, in the order given.
TEST_F(VideoCapturePluginTest, AnAbsentStoredDeviceOpensTheDialogAndCancelFails)
{
    LqSimCapture::SetDevices({device("Cam A")});
    capturecore::WdmSettings settings;
    settings.deviceName = "Gone";
    capturecore::WriteWdmConfig(
        (std::filesystem::path(LQ_VIDEOCAPTURE_PLUGIN).parent_path() / "WDM.cfg").string().c_str(), settings);
    // The answer is prepared beforehand because the dialog opens inside the call to initial, which
    // does not return until it is closed.
    answerDialog(IDCANCEL);
    EXPECT_EQ(plugin.initial(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(messages, std::vector<std::string>{"No video capture device was detected on your system."});

    LqSimCapture::SetDevices({});
    messages.clear();
    EXPECT_EQ(plugin.initial(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(messages, (std::vector<std::string>{"Sorry, you have no video capture hardware",
                                                  "There is no capture device!"}));
}

TEST_F(VideoCapturePluginTest, TheDeviceChosenInTheDialogIsKeptOnOkAndTheOldOneOnCancel)
{
    // These repeat the control IDs of the plug-in's dialog and must change together with them.
    enum : int
    {
        IDC_DEVICE = 1000,
        IDC_OK = 1001,
        IDC_CANCEL = 1002,
    };
    const struct
    {
        int button;
        int result;
        const char* device; // bound after the dialog, stored and opened again
    } cases[] = {
        {IDC_OK, 1, "Cam B"},
        {IDC_CANCEL, 0, "Cam A"},
    };
    const std::string config =
        (std::filesystem::path(LQ_VIDEOCAPTURE_PLUGIN).parent_path() / "WDM.cfg").string();
    for (const auto& c : cases) {
        // Without this the "Cam B" stored by the OK row would be opened at the start of the Cancel
        // row, which has to begin with "Cam A".
        std::filesystem::remove(config);
        LqSimCapture::SetDevices({device("Cam A"), device("Cam B")});
        g_notified = 0;
        plugin.setNotify([] { ++g_notified; });
        ASSERT_EQ(plugin.initial(nullptr, nullptr, nullptr), 1);
        std::string switchedTo;
        // The lambda works on the open dialog before the button is pressed. Index 1 is the second
        // device of the list, "Cam B", and the bound device is noted there to show that the switch
        // does not wait for OK.
        pressInDialog(c.button, [&](CDialog& dialog) {
            chooseInCombo(dialog, IDC_DEVICE, 1);
            switchedTo = LqSimCapture::Bound() ? LqSimCapture::Bound()->GetFriendlyName().GetString() : "";
        });
        EXPECT_EQ(plugin.setup(), c.result) << c.button;
        EXPECT_EQ(switchedTo, "Cam B") << "a new choice switches the device at once";
        // The test fixes only a minimum, since one run of the dialog may notify more than once.
        EXPECT_GE(g_notified, 1) << c.button;
        ASSERT_TRUE(LqSimCapture::Bound());
        EXPECT_EQ(LqSimCapture::Bound()->GetFriendlyName(), c.device) << c.button;
        // A delivered frame shows that the device left bound is also running, after the switch
        // and, for Cancel, after the switch back.
        EXPECT_TRUE(LqSimCapture::Bound()->DeliverFrame()) << c.button;
        capturecore::WdmSettings stored;
        ASSERT_TRUE(capturecore::ReadWdmConfig(config.c_str(), stored));
        EXPECT_EQ(stored.deviceName, c.device) << c.button;

        plugin.release();
        // A fresh start proves that the stored name is used: after OK it opens "Cam B" although
        // "Cam A" stands first in the list.
        ASSERT_EQ(plugin.initial(nullptr, nullptr, nullptr), 1);
        EXPECT_EQ(LqSimCapture::Bound()->GetFriendlyName(), c.device) << "the next start";
        plugin.release();
        plugin.setNotify(nullptr);
    }
}

// Losing the device must make both ways of taking a picture answer 0 promptly, and a release must
// leave the plug-in able to open again.
TEST_F(VideoCapturePluginTest, ADeviceThatVanishesWhileLiveAnswersZeroAndReopens)
{
    LqSimCapture::SetDevices({device("Cam")});
    ASSERT_EQ(plugin.initial(nullptr, nullptr, nullptr), 1);
    LqSimCapture::Bound()->SetConnected(false);
    Canvas canvas(64, 48);
    // The clock spans both calls, so together they must stay under one second and may not sit
    // waiting for a frame.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(plugin.acquireFast(canvas.dib()), 0);
    CLQImage image;
    EXPECT_EQ(plugin.still(&image), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    plugin.release();
    // Seen once in a full parallel run: the reopen did not find the stored device and asked for it. The
    // answer keeps the test from waiting on that dialog; the reopen must work either way.
    answerDialog(IDOK);
    ASSERT_EQ(plugin.initial(nullptr, nullptr, nullptr), 1);
    ASSERT_TRUE(LqSimCapture::Bound()->DeliverFrame());
    EXPECT_EQ(plugin.acquireFast(canvas.dib()), 1);
}

TEST_F(VideoCapturePluginTest, TheStoredDimensionIsAppliedAtEachOpen)
{
    LqSimCapture::SetDevices({device("Cam")});
    capturecore::WriteDimension(capturecore::DeviceKey("WdmResolution\\", "Cam"), 32, 24);
    // The second round shows that the first open and release left the stored width of 32 in force.
    for (int open = 0; open < 2; ++open) {
        ASSERT_EQ(plugin.initial(nullptr, nullptr, nullptr), 1);
        int w = 0;
        plugin.width(&w);
        EXPECT_EQ(w, 32) << "open " << open;
        plugin.release();
    }
}

} // namespace
