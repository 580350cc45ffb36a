// The video-capture plug-in loaded as the acquisition manager loads it, on simulated devices.
#include <capturecore/CaptureSettings.h>

#include <lqacquisitionmanager/LQAcquisitionPlugin.h>
#include <lqcapturelayer/LqSimCapture.h>
#include <lqdata/CLQImage.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/MessageBox.h>

#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include "NoV4L2Access.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <dlfcn.h>

namespace {

struct Plugin
{
    Plugin()
    {
        module = dlopen(LQ_VIDEOCAPTURE_PLUGIN, RTLD_NOW | RTLD_LOCAL);
        initial = reinterpret_cast<LQAcqInitialFn>(dlsym(module, "ACQ_Initial"));
        release = reinterpret_cast<LQAcqReleaseFn>(dlsym(module, "ACQ_Release"));
        acquireFast = reinterpret_cast<LQAcqAcquireFastFn>(dlsym(module, "ACQ_AcquireFast"));
        still = reinterpret_cast<LQAcqImageFn>(dlsym(module, "ACQ_Acquire4StillImage"));
        width = reinterpret_cast<LQAcqIntOutFn>(dlsym(module, "ACQ_GetWidth"));
        check = reinterpret_cast<LQAcqCheckFn>(dlsym(module, "ACQ_Check"));
    }
    ~Plugin()
    {
        if (release)
            release();
    }
    void* module = nullptr;
    LQAcqInitialFn initial = nullptr;
    LQAcqReleaseFn release = nullptr;
    LQAcqAcquireFastFn acquireFast = nullptr;
    LQAcqImageFn still = nullptr;
    LQAcqIntOutFn width = nullptr;
    LQAcqCheckFn check = nullptr;
};

class VideoCapturePluginTest : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        TempRegistry::SetUp();
        lqtest::TestApp();
        LqSetDeviceAccess(&none);
        setenv("LQ_SIMULATED_CAMERA", "1", 1);
        std::filesystem::remove(std::filesystem::path(LQ_VIDEOCAPTURE_PLUGIN).parent_path() / "WDM.cfg");
        previous = SetMessageBoxHook([this](const MessageBoxRequest& request) {
            messages.push_back(request.text);
            return IDOK;
        });
        ASSERT_TRUE(plugin.module) << dlerror();
    }
    void TearDown() override
    {
        plugin.release();
        SetMessageBoxHook(previous);
        LqSimCapture::SetDefaultDevices();
        unsetenv("LQ_SIMULATED_CAMERA");
        LqSetDeviceAccess(nullptr);
        TempRegistry::TearDown();
    }
    static LqSimDeviceSpec device(const char* name)
    {
        LqSimDeviceSpec spec;
        spec.name = name;
        spec.formats = {{lqcapture::kSubtypeYUY2, 64, 48, 333333}, {lqcapture::kSubtypeYUY2, 32, 24, 333333}};
        return spec;
    }
    // Answers the next modal dialog with `result` once it runs.
    static void answerDialog(int result)
    {
        QTimer::singleShot(0, [result] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = dynamic_cast<CDialog*>(w); dialog && dialog->IsModal())
                    dialog->EndDialog(result);
        });
    }

    NoV4L2Access none;
    Plugin plugin;
    MessageBoxHook previous;
    std::vector<std::string> messages;
};

struct Canvas
{
    Canvas(int w, int h) : bytes(sizeof(BITMAPINFOHEADER) + static_cast<std::size_t>(w) * 4 * h)
    {
        auto* header = reinterpret_cast<BITMAPINFOHEADER*>(bytes.data());
        header->biSize = sizeof(BITMAPINFOHEADER);
        header->biWidth = w;
        header->biHeight = h;
        header->biBitCount = 32;
    }
    BITMAPINFOHEADER* dib() { return reinterpret_cast<BITMAPINFOHEADER*>(bytes.data()); }
    const BYTE* row(int r) const { return bytes.data() + sizeof(BITMAPINFOHEADER) + r * 64 * 4; }
    std::vector<BYTE> bytes;
};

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
    std::memcpy(&counter, canvas.row(0), 4);
    EXPECT_EQ(counter, 1u) << "the stamp of the top row is in the canvas's first stored row";
    EXPECT_EQ(plugin.acquireFast(canvas.dib()), 0);
    EXPECT_EQ(plugin.check(), 0) << "no presence report";

    capturecore::WdmSettings stored;
    ASSERT_TRUE(capturecore::ReadWdmConfig(
        (std::filesystem::path(LQ_VIDEOCAPTURE_PLUGIN).parent_path() / "WDM.cfg").string().c_str(), stored));
    EXPECT_EQ(stored.deviceName, "Cam A");
}

TEST_F(VideoCapturePluginTest, RenderTriesInOrderAndTheStillBranchAfterAFailedFirstTry)
{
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
        spec.stillPin = true;
        LqSimCapture::SetDevices({spec});
        messages.clear();
        EXPECT_EQ(plugin.initial(nullptr, nullptr, nullptr), c.initial);
        LqSimCaptureDevice* sim = LqSimCapture::Bound();
        ASSERT_TRUE(sim);
        EXPECT_EQ(sim->renders.size(), c.tries);
        EXPECT_EQ(sim->DeliverStill(), c.tries > 1 && c.initial == 1)
            << "still branch after a failed first try";
        if (!c.initial) {
            EXPECT_EQ(messages, std::vector<std::string>{"Can't build the graph"});
        }
        plugin.release();
    }
}

TEST_F(VideoCapturePluginTest, AnAbsentStoredDeviceOpensTheDialogAndCancelFails)
{
    LqSimCapture::SetDevices({device("Cam A")});
    capturecore::WdmSettings settings;
    settings.deviceName = "Gone";
    capturecore::WriteWdmConfig(
        (std::filesystem::path(LQ_VIDEOCAPTURE_PLUGIN).parent_path() / "WDM.cfg").string().c_str(), settings);
    answerDialog(IDCANCEL);
    EXPECT_EQ(plugin.initial(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(messages, std::vector<std::string>{"No video capture device was detected on your system."});

    LqSimCapture::SetDevices({});
    messages.clear();
    EXPECT_EQ(plugin.initial(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(messages, (std::vector<std::string>{"Sorry, you have no video capture hardware",
                                                  "There is no capture device!"}));
}

TEST_F(VideoCapturePluginTest, ADeviceThatVanishesWhileLiveAnswersZeroAndReopens)
{
    LqSimCapture::SetDevices({device("Cam")});
    ASSERT_EQ(plugin.initial(nullptr, nullptr, nullptr), 1);
    LqSimCapture::Bound()->SetConnected(false);
    Canvas canvas(64, 48);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(plugin.acquireFast(canvas.dib()), 0);
    CLQImage image;
    EXPECT_EQ(plugin.still(&image), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    plugin.release();
    ASSERT_EQ(plugin.initial(nullptr, nullptr, nullptr), 1);
    ASSERT_TRUE(LqSimCapture::Bound()->DeliverFrame());
    EXPECT_EQ(plugin.acquireFast(canvas.dib()), 1);
}

TEST_F(VideoCapturePluginTest, TheStoredDimensionIsAppliedAtEachOpen)
{
    LqSimCapture::SetDevices({device("Cam")});
    capturecore::WriteDimension(capturecore::DeviceKey("WdmResolution\\", "Cam"), 32, 24);
    for (int open = 0; open < 2; ++open) {
        ASSERT_EQ(plugin.initial(nullptr, nullptr, nullptr), 1);
        int w = 0;
        plugin.width(&w);
        EXPECT_EQ(w, 32) << "open " << open;
        plugin.release();
    }
}

} // namespace
