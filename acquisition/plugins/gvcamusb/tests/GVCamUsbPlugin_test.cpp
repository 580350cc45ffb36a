// The three USB camera plug-ins, each a copy in a folder of its own with the driver package the test
// plays beside it, loaded as the acquisition manager loads them, on simulated devices.
#include <capturecore/CaptureSettings.h>

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

#include <testsupport/TempDir.h>

#include "CapturePluginFixture.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

enum Model
{
    R310IV,
    Z300IZ,
    RaradoR2
};

std::string pluginFile(Model model)
{
    const char* files[] = {LQ_GVCAM_R310IV, LQ_GVCAM_Z300IZ, LQ_GVCAM_RARADOR2};
    return files[model];
}

using Renders = std::vector<std::pair<GUID, GUID>>;

bool sameRenders(const Renders& a, const Renders& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!IsEqualGUID(a[i].first, b[i].first) || !IsEqualGUID(a[i].second, b[i].second))
            return false;
    return true;
}

class GVCamUsbPluginTest : public CapturePluginFixture
{
protected:
    void TearDown() override
    {
        plugin.reset();
        unsetenv("LQ_TEST_INITFRAME_LOG");
        unsetenv("LQ_TEST_INITFRAME_RESULT");
        CapturePluginFixture::TearDown();
    }
    // A copy of the plug-in in the temporary folder: its driver package is looked for beside it. A copy
    // once loaded stays (and is never overwritten while mapped).
    CapturePlugin& Load(Model model)
    {
        const fs::path copy = dir.Path() / fs::path(pluginFile(model)).filename();
        if (!fs::exists(copy))
            fs::copy_file(pluginFile(model), copy);
        plugin.reset();
        plugin = std::make_unique<CapturePlugin>(copy.string());
        EXPECT_TRUE(plugin->module) << dlerror();
        return *plugin;
    }
    // The package: the frame-initialisation library answering `result`, the enablers recording their
    // argument.
    fs::path Package(const char* folder, const char* library, int result, bool enablers = true)
    {
        const fs::path package = dir.Path() / folder;
        fs::create_directories(package);
        fs::copy_file(LQ_GVCAM_FAKE_INITFRAME, package / library, fs::copy_options::overwrite_existing);
        setenv("LQ_TEST_INITFRAME_LOG", (dir.Path() / "initframe.log").c_str(), 1);
        setenv("LQ_TEST_INITFRAME_RESULT", std::to_string(result).c_str(), 1);
        if (enablers)
            for (const char* name : {"DeviceEnablerx86", "DeviceEnablerx64"}) {
                std::ofstream(package / name)
                    << "#!/bin/sh\necho \"$1\" >> \"$(dirname \"$0\")/../enabler.log\"\n";
                fs::permissions(package / name, fs::perms::owner_all);
            }
        return package;
    }
    std::vector<std::string> Lines(const char* name) const
    {
        std::ifstream in(dir.Path() / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    lqtest::TempDir dir;
    std::unique_ptr<CapturePlugin> plugin;
};

TEST_F(GVCamUsbPluginTest, SiblingsDifferAsTheirTableSays)
{
    using namespace lqcapture;
    const std::pair<GUID, GUID> previewVideo{kPinCategoryPreview, kMediaTypeVideo},
        captureVideo{kPinCategoryCapture, kMediaTypeVideo},
        captureInterleaved{kPinCategoryCapture, kMediaTypeInterleaved};
    const struct
    {
        Model model;
        const char* name;
        const char* settingsDevice;
        Renders renders;
        Renders nullRenders;
        bool videoSignal;
    } cases[] = {
        {R310IV, "GVCam-R310IV", "GVCam-R310IV", {previewVideo}, {captureVideo}, false},
        {Z300IZ, "GVCam-Z300IZ", "GVCam-Z300IZ", {captureInterleaved, captureVideo}, {}, false},
        {RaradoR2, "DORevara Z2", "GVCam-R310IV", {captureInterleaved, captureVideo}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LqSimDeviceSpec spec = device(c.name);
        spec.pins = {{kPinCategoryPreview, kMediaTypeVideo, S_OK},
                     {kPinCategoryCapture, kMediaTypeVideo, S_OK}};
        LqSimCapture::SetDevices({spec});
        CapturePlugin& p = Load(c.model);
        ASSERT_EQ(p.initial(nullptr, nullptr, nullptr), 1);
        LqSimCaptureDevice* sim = LqSimCapture::Bound();
        ASSERT_TRUE(sim);
        EXPECT_TRUE(sameRenders(sim->renders, c.renders)) << sim->renders.size();
        EXPECT_TRUE(sameRenders(sim->nullRenders, c.nullRenders)) << sim->nullRenders.size();
        CLQAcquisitionDeviceProperty* settings = p.newProperty();
        EXPECT_EQ(settings->m_strDevice, c.settingsDevice);
        EXPECT_EQ(settings->m_nHWType, 2);
        p.deleteProperty(settings);
        EXPECT_EQ(p.check(), 1);

        // Rows reversed and each mirrored: buffer pixel (r, w-1-j) lands at canvas (h-1-r, j).
        std::vector<BYTE> sample(64 * 48 * 4);
        for (int r = 0; r < 48; ++r)
            for (int j = 0; j < 64; ++j) {
                const std::uint32_t word =
                    (static_cast<std::uint32_t>(r) << 8) | static_cast<std::uint32_t>(j);
                std::memcpy(sample.data() + (r * 64 + j) * 4, &word, 4);
            }
        ASSERT_TRUE(sim->DeliverSample(sample.data(), static_cast<long>(sample.size())));
        Canvas canvas(64, 48);
        ASSERT_EQ(p.acquireFast(canvas.dib()), 1);
        EXPECT_EQ(canvas.word(47, 0), 63u);
        EXPECT_EQ(canvas.word(0, 63), 47u << 8);

        bool hasVideoSignal = false;
        answerDialog(IDOK, [&](CDialog& dialog) { hasVideoSignal = dialog.GetDlgItem(1005) != nullptr; });
        EXPECT_EQ(p.setup(), 1);
        EXPECT_EQ(hasVideoSignal, c.videoSignal);
        plugin.reset();
    }
}

TEST_F(GVCamUsbPluginTest, OkWithTheMouseKeepsTheCameraRunningAndCancelRebuildsIt)
{
    enum : int
    {
        IDC_OK = 1001,
        IDC_CANCEL = 1002,
    };
    const struct
    {
        Model model;
        const char* name;
    } models[] = {{R310IV, "GVCam-R310IV"}, {Z300IZ, "GVCam-Z300IZ"}, {RaradoR2, "DORevara Z2"}};
    const struct
    {
        int button;
        int result;
        bool rebuilt;
    } presses[] = {{IDC_OK, 1, false}, {IDC_CANCEL, 0, true}};
    for (const auto& m : models)
        for (const auto& press : presses) {
            SCOPED_TRACE(std::string(m.name) + " button " + std::to_string(press.button));
            LqSimCapture::SetDevices({device(m.name)});
            CapturePlugin& p = Load(m.model);
            ASSERT_EQ(p.initial(nullptr, nullptr, nullptr), 1);
            LqSimCaptureDevice* sim = LqSimCapture::Bound();
            ASSERT_TRUE(sim);
            const std::size_t renders = sim->renders.size();
            pressInDialog(press.button);
            EXPECT_EQ(p.setup(), press.result);
            EXPECT_EQ(sim->renders.size() > renders, press.rebuilt);
            EXPECT_TRUE(sim->DeliverFrame()) << "the camera runs";
            Canvas canvas(64, 48);
            EXPECT_EQ(p.acquireFast(canvas.dib()), 1);
            plugin.reset();
        }
}

TEST_F(GVCamUsbPluginTest, NamesBindAsEachCameraAccepts)
{
    const struct
    {
        Model model;
        std::vector<const char*> names;
        int bound; // index of the device bound, -1 when the open fails
    } cases[] = {
        {R310IV, {"gvcam-r310iv", "GVCam-R310IV", "GVCam-R310IV"}, 1}, // exact, the first of equal names
        {R310IV, {"GVCam-R310IV 2"}, -1},
        {Z300IZ, {"GVCam-R310IV", "GVCam-Z300IZ"}, 1},
        {RaradoR2, {"Camera USB 28", "USB 28 HD"}, 1}, // the prefix only at the start
        {RaradoR2, {"DORevara Z2 rev B"}, 0},
        {RaradoR2, {"Camera USB 28", "DORevara"}, -1},
    };
    for (const auto& c : cases) {
        std::vector<LqSimDeviceSpec> devices;
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            devices.push_back(device(c.names[i]));
            devices.back().formats.front().width = 64 + static_cast<int>(i); // tells the devices apart
        }
        LqSimCapture::SetDevices(devices);
        messages.clear();
        CapturePlugin& p = Load(c.model);
        EXPECT_EQ(p.initial(nullptr, nullptr, nullptr), c.bound >= 0 ? 1 : 0) << c.names.back();
        if (c.bound < 0) {
            EXPECT_EQ(messages, std::vector<std::string>{"There is no capture device!"});
            continue;
        }
        int width = 0;
        p.width(&width);
        EXPECT_EQ(width, 64 + c.bound) << c.names.back();
    }
    LqSimCapture::SetDevices({});
    messages.clear();
    EXPECT_EQ(Load(R310IV).check(), 0);
    EXPECT_EQ(messages, std::vector<std::string>{"Sorry, you have no video capture hardware"});
}

TEST_F(GVCamUsbPluginTest, TheDriverPackageRunsOnlyFromTheCamerasFolder)
{
    LqSimCapture::SetDevices({device("GVCam-R310IV"), device("GVCam-Z300IZ"), device("DORevara Z2")});
    const struct
    {
        Model model;
        const char* folder;
        const char* library;
        int result;
        std::size_t initCalls;
        std::vector<std::string> enabled;
    } cases[] = {
        {R310IV, "GVCam-R310IV", "InitFrameR310IV.so", 1, 1, {"USB\\VID_0547&PID_6310"}},
        {Z300IZ, "GVCam-Z300IZ", "InitFrameZ300IZ.so", 0, 2, {"USB\\VID_0547&PID_4D33"}}, // tried twice,
                                                                                          // ignored
        {RaradoR2, "GVCam-R310IV", "InitFrameR310IV.so", 1, 1, {}},                       // no enabler
    };
    for (const auto& c : cases) {
        fs::remove(dir.Path() / "initframe.log");
        fs::remove(dir.Path() / "enabler.log");
        Package(c.folder, c.library, c.result);
        EXPECT_EQ(Load(c.model).initial(nullptr, nullptr, nullptr), 1) << c.folder;
        EXPECT_EQ(Lines("initframe.log").size(), c.initCalls) << c.folder;
        EXPECT_EQ(Lines("enabler.log"), c.enabled) << "one argument, no shell";
        fs::remove_all(dir.Path() / c.folder);
    }

    // A package whose enabler cannot start fails the open; no package means no steps.
    Package("GVCam-R310IV", "InitFrameR310IV.so", 1, false);
    messages.clear();
    EXPECT_EQ(Load(R310IV).initial(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(messages, std::vector<std::string>{"Please Re-Install device driver."});
    fs::remove_all(dir.Path() / "GVCam-R310IV");
    EXPECT_EQ(Load(R310IV).initial(nullptr, nullptr, nullptr), 1);
}

TEST_F(GVCamUsbPluginTest, DimensionIsAppliedAtTheFirstBuildAndCancelRebuilds)
{
    LqSimCapture::SetDevices({device("GVCam-R310IV")});
    capturecore::WriteDimension(capturecore::DeviceKey("", "GVCam-R310IV"), 32, 24);
    CapturePlugin& p = Load(R310IV);
    ASSERT_EQ(p.initial(nullptr, nullptr, nullptr), 1);
    int width = 0;
    p.width(&width);
    EXPECT_EQ(width, 32);

    LqSimCaptureDevice* sim = LqSimCapture::Bound();
    const std::size_t renders = sim->renders.size(), formats = sim->formatsSet.size();
    answerDialog(IDCANCEL);
    EXPECT_EQ(p.setup(), 0);
    EXPECT_GT(sim->renders.size(), renders) << "Cancel builds the graph again";
    EXPECT_EQ(sim->formatsSet.size(), formats) << "only the first build applies the stored size";
    EXPECT_TRUE(sim->DeliverFrame()) << "the camera runs again";

    p.release();
    int w = 0, h = 0;
    capturecore::WriteDimension(capturecore::DeviceKey("", "GVCam-R310IV"), 5000000, 24);
    ASSERT_EQ(p.initial(nullptr, nullptr, nullptr), 1);
    p.width(&width);
    EXPECT_EQ(width, 64) << "an absurd stored size is ignored";
    ASSERT_TRUE(capturecore::ReadDimension(capturecore::DeviceKey("", "GVCam-R310IV"), w, h));
    EXPECT_EQ(w, 64) << "the size that connects is written back";
}

} // namespace
