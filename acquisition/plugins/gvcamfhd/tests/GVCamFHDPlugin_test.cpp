// The full-HD camera plug-in, a copy in a folder of its own with the "DefaultSet.ini" the test writes
// beside it, and its settings dialog, on simulated devices.
#include "CameraSettingsRecord.h"

#include <capturecore/CaptureSettings.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CSliderCtrl.h>
#include <mfcwnd/WindowFunctions.h>
#include <win32/WindowInput.h>

#include <testsupport/TempDir.h>

#include "CapturePluginFixture.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The plug-in stores size, subtype and interval under this key whatever camera is bound, as the
// name test shows, so the tests read and prepare stored values through it.
const CString kKey = capturecore::DeviceKey("", "ZARoz-AVI2");

// Kept at namespace scope because countNotify is handed over as a plain function with no state of
// its own. SetUp puts it back to zero so that one test's count does not reach the next.
int notifications = 0;
void countNotify() { ++notifications; }

// Fixture that puts the plug-in and its two ini files into one folder. The folder outlives each
// test, so SetUp has to bring the files back to a known state before it loads the plug-in.
class GVCamFHDPluginTest : public CapturePluginFixture
{
protected:
    void SetUp() override
    {
        CapturePluginFixture::SetUp();
        notifications = 0;
        const fs::path copy = folder() / "Acq_GVCamFHD.so";
        // Only the first test of a process copies the library; the others find it in the shared
        // folder and load that copy.
        if (!fs::exists(copy))
            fs::copy_file(LQ_GVCAMFHD_PLUGIN, copy);
        // A Config.ini left by an earlier test would override the presets, and the Cancel test
        // relies on the file not existing at the start.
        fs::remove(folder() / "Config.ini");
        // Exposure -5 and gain 20 differ from the record's built-in -6 and 14, so a test can tell
        // a value read from the file from a default.
        Presets("[Common]\nExposure=-5\nGain=20\n[Bright]\nBrightness=200\n");
        plugin = std::make_unique<CapturePlugin>(copy.string());
        // A fatal failure in SetUp makes the test body be skipped, so no test runs against a
        // library that did not load.
        ASSERT_TRUE(plugin->module) << dlerror();
    }
    void TearDown() override
    {
        // The plug-in object goes before the base class takes down its part, the reverse of the
        // order in SetUp.
        plugin.reset();
        CapturePluginFixture::TearDown();
    }
    // One folder for the whole run: a loaded copy is never overwritten.
    static const fs::path& folder()
    {
        static lqtest::TempDir dir;
        return dir.Path();
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk when the function returns.
    static void Presets(const std::string& text) { std::ofstream(folder() / "DefaultSet.ini") << text; }
    // Returns an empty string when the plug-in has not written the file.
    static std::string UserIni()
    {
        std::ifstream in(folder() / "Config.ini");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Each size has its own interval, so the interval a test sees tells which entry was chosen.
    static LqSimDeviceSpec camera(const char* name = "ZARoz-AVI2")
    {
        LqSimDeviceSpec spec;
        spec.name = name;
        spec.pins = {{lqcapture::kPinCategoryCapture, lqcapture::kMediaTypeVideo, S_OK}};
        spec.formats = {{lqcapture::kSubtypeMJPG, 640, 480, 333333},
                        {lqcapture::kSubtypeYUY2, 800, 600, 400000},
                        {lqcapture::kSubtypeYUY2, 1280, 720, 500000},
                        {lqcapture::kSubtypeYUY2, 1920, 1080, 666666}};
        return spec;
    }
    // The value of the property's last call: what the camera holds.
    static long Last(const LqSimCaptureDevice& sim, char kind, long property)
    {
        // The start value marks a property that was never set; no expectation in these tests uses
        // it. Later calls overwrite earlier ones, so the loop ends with the newest value.
        long value = -9999;
        for (const auto& call : sim.controlCalls)
            if (call.kind == kind && call.property == property)
                value = call.value;
        return value;
    }
    static LONGLONG StoredInterval()
    {
        LONGLONG interval = 0;
        capturecore::ReadBinary(kKey, "FPS", &interval, sizeof interval);
        return interval;
    }
    static CButton* Button(CDialog& dialog, int id) { return dynamic_cast<CButton*>(dialog.GetDlgItem(id)); }

    std::unique_ptr<CapturePlugin> plugin;
};

// Starts once with nothing prepared and checks what gets stored, then stores a size and an
// interval before each further start and checks what the camera is asked for.
TEST_F(GVCamFHDPluginTest, FirstStartStoresTheCamerasOwnFormatAndIntervalFiveAsksForItsDefault)
{
    LqSimCapture::SetDevices({camera()});
    ASSERT_EQ(plugin->initial(nullptr, nullptr, nullptr), 1);
    int w = 0, h = 0;
    ASSERT_TRUE(capturecore::ReadDimension(kKey, w, h));
    EXPECT_EQ(w, 640);
    GUID subtype{};
    ASSERT_TRUE(capturecore::ReadBinary(kKey, "SubType", &subtype, sizeof subtype));
    // The stored subtype is YUY2 although the device's 640 x 480 entry is MJPG.
    EXPECT_TRUE(IsEqualGUID(subtype, lqcapture::kSubtypeYUY2));
    EXPECT_EQ(StoredInterval(), 333333) << "what connected, not 5";
    // On this first start the plug-in sends no format request; the size and interval stored above
    // are those the camera connected with.
    EXPECT_TRUE(LqSimCapture::Bound()->formatsSet.empty());
    plugin->release();

    // The stored value goes in under "FPS" and the requested one is expected in the format call. A
    // stored 5 at 1280 x 720 becomes 500000, the interval of that entry in camera(), while 250000
    // passes through unchanged.
    const struct
    {
        int width, height;
        LONGLONG stored;
        LONGLONG requested;
    } cases[] = {
        {1280, 720, 5, 500000}, // the camera's default at that size
        {1280, 720, 250000, 250000},
        {1024, 768, 5, 333333}, // no such size: the fallback, refused, the camera's own size stays
    };
    for (const auto& c : cases) {
        capturecore::WriteDimension(kKey, c.width, c.height);
        capturecore::WriteBinary(kKey, "FPS", &c.stored, sizeof c.stored);
        ASSERT_EQ(plugin->initial(nullptr, nullptr, nullptr), 1);
        LqSimCaptureDevice* sim = LqSimCapture::Bound();
        // The device is fetched again after every start. A count of 1 in each round shows that the
        // list holds no requests from the round before, so entry 0 is this round's.
        ASSERT_EQ(sim->formatsSet.size(), 1u);
        EXPECT_EQ(sim->formatsSet[0].interval, c.requested) << c.width << " " << c.stored;
        // Holds for 1024 too: the simulated device records what was asked, even when it refuses
        // it.
        EXPECT_EQ(sim->formatsSet[0].width, c.width);
        plugin->release();
    }
    // The last round stored 1024 before the start, so 640 here can only have been written by the
    // plug-in.
    ASSERT_TRUE(capturecore::ReadDimension(kKey, w, h));
    EXPECT_EQ(w, 640) << "the size that connected is written back";
}

// Device names must match exactly: a change of case or one trailing blank is enough for the camera
// not to be found.
TEST_F(GVCamFHDPluginTest, NamesAndTheFixedRegistryKey)
{
    const struct
    {
        const char* name;
        int open;
    } cases[] = {
        {"ZARoz-AVI2", 1}, {"Laptop HP Webcam HD-4110 (USB)", 1}, {"zaroz-avi2", 0}, {"ZARoz-AVI2 ", 0}};
    for (const auto& c : cases) {
        LqSimCapture::SetDevices({camera(c.name)});
        // Messages pile up over the rounds, and the comparison below is with the complete list.
        messages.clear();
        EXPECT_EQ(plugin->check(), c.open) << c.name;
        EXPECT_EQ(plugin->initial(nullptr, nullptr, nullptr), c.open) << c.name;
        if (!c.open) {
            // Both check() and initial() have run by now, yet one message is expected, so just one
            // of the two may report the missing camera.
            EXPECT_EQ(messages, std::vector<std::string>{"There is no capture device!"});
        }
        // Also called after a failed start, which release() has to accept.
        plugin->release();
    }
    int w = 0, h = 0;
    EXPECT_TRUE(capturecore::ReadDimension(kKey, w, h)) << "HP Webcam stored under the device name";
    // The HP camera was opened in the second round, so a key built from its name would hold a size
    // by now.
    EXPECT_FALSE(
        capturecore::ReadDimension(capturecore::DeviceKey("", "Laptop HP Webcam HD-4110 (USB)"), w, h));
}

// Checks the layering of the settings: "Common" from DefaultSet.ini first, then the user's
// Config.ini over it. Gain is 20 in the first and 33 in the second, and 33 reaches the camera;
// exposure is only in the first and stays -5.
TEST_F(GVCamFHDPluginTest, AdjustmentsComeFromBothFilesAndReachTheCameraInOrder)
{
    // Written after SetUp has removed the old file and before initial(), which reads it.
    std::ofstream(folder() / "Config.ini") << "[ZARoz-AVI2 Config]\nGain=33\nAuto Exposure=1\n";
    LqSimCapture::SetDevices({camera()});
    ASSERT_EQ(plugin->initial(nullptr, nullptr, nullptr), 1);
    using Call = LqSimCaptureDevice::ControlCall;
    // Values named in neither file are the record's defaults, such as 126 for brightness and 115
    // for gamma. The order counts as well, because the calls are compared index by index.
    const std::vector<Call> expected = {
        {'C', CameraControl_Exposure, -5, CameraControl_Flags_Auto}, // "Common", automatic from Config.ini
        {'C', CameraControl_Focus, 2, CameraControl_Flags_Manual},
        {'C', CameraControl_Pan, 0, CameraControl_Flags_Manual},
        {'C', CameraControl_Tilt, 0, CameraControl_Flags_Manual},
        {'C', CameraControl_Zoom, 0, CameraControl_Flags_Manual},
        {'P', VideoProcAmp_Brightness, 126, VideoProcAmp_Flags_Manual},
        {'P', VideoProcAmp_Contrast, 31, VideoProcAmp_Flags_Manual},
        {'P', VideoProcAmp_Hue, 0, VideoProcAmp_Flags_Manual},
        {'P', VideoProcAmp_Saturation, 32, VideoProcAmp_Flags_Manual},
        {'P', VideoProcAmp_Sharpness, 0, VideoProcAmp_Flags_Manual},
        {'P', VideoProcAmp_Gamma, 115, VideoProcAmp_Flags_Manual},
        {'P', VideoProcAmp_WhiteBalance, 4150, VideoProcAmp_Flags_Auto},
        {'P', VideoProcAmp_BacklightCompensation, 0, VideoProcAmp_Flags_Manual},
        {'P', VideoProcAmp_Gain, 33, VideoProcAmp_Flags_Manual},
    };
    const auto& calls = LqSimCapture::Bound()->controlCalls;
    // Must stop the test on a mismatch, since the loop indexes the expected list by the number of
    // actual calls.
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].kind, expected[i].kind) << i;
        EXPECT_EQ(calls[i].property, expected[i].property) << i;
        EXPECT_EQ(calls[i].value, expected[i].value) << i;
        EXPECT_EQ(calls[i].flags, expected[i].flags) << i;
    }

    plugin->release();
    // A camera without the camera-control interface must still start. Of the 14 calls above the
    // five of kind C fall away, which leaves 9.
    LqSimDeviceSpec bare = camera();
    bare.cameraControl = false;
    LqSimCapture::SetDevices({bare});
    ASSERT_EQ(plugin->initial(nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(LqSimCapture::Bound()->controlCalls.size(), 9u) << "only the video-processing group";
}

TEST_F(GVCamFHDPluginTest, RecordDefaultsWithoutFilesAndTheFrameSizes)
{
    CameraSettingsRecord record;
    CIniFile none;
    none.SetFileName((folder() / "absent.ini").c_str());
    record.Read(none, "Common");
    // Listed in the order of kCameraSettingsFields. The loop runs to the size of that table, so a
    // field added there needs its default added here at the same position.
    const int expected[] = {-6, 0, 126, 31, 0, 32, 0, 115, 4150, 1, 14};
    for (std::size_t i = 0; i < std::size(kCameraSettingsFields); ++i)
        EXPECT_EQ(record.*kCameraSettingsFields[i].field, expected[i]) << kCameraSettingsFields[i].key;

    // Only 1 to 4 name a size of their own; zero, negative and larger numbers all give 1920 x
    // 1080.
    const struct
    {
        int number, width, height;
    } sizes[] = {{1, 1920, 1080}, {2, 1280, 720},  {3, 800, 600},   {4, 640, 480},
                 {0, 1920, 1080}, {5, 1920, 1080}, {-1, 1920, 1080}};
    for (const auto& c : sizes) {
        EXPECT_EQ(FHDFrameSizeByNumber(c.number).width, c.width) << c.number;
        EXPECT_EQ(FHDFrameSizeByNumber(c.number).height, c.height) << c.number;
    }
}

TEST_F(GVCamFHDPluginTest, DialogShowsTheStoredSizeAndOkWithoutChangesKeepsIt)
{
    LqSimCapture::SetDevices({camera()});
    plugin->setNotify(countNotify);
    // The stored width alone picks the button, as the height written below is 480 in every round.
    // A width without a button, 1024, selects 10015 just as 1920 does.
    const struct
    {
        int width;
        int selected;
    } cases[] = {{1024, 10015}, {640, 10018}, {800, 10017}, {1280, 10016}, {1920, 10015}};
    for (const auto& c : cases) {
        ASSERT_EQ(plugin->initial(nullptr, nullptr, nullptr), 1);
        // Stored after the start, because initial() writes back the size that connected and would
        // replace 1024 with 640.
        capturecore::WriteDimension(kKey, c.width, 480);
        LqSimCaptureDevice* sim = LqSimCapture::Bound();
        // The start itself may have requested a format, so the later check compares with this
        // count and not with zero.
        const std::size_t formats = sim->formatsSet.size();
        int selected = 0;
        // Has to be set up before setup() opens the dialog. The lambda holds references to locals,
        // which must therefore live until setup() has returned.
        pressInDialog(IDOK, [&](CDialog& dialog) {
            for (int id = 10015; id <= 10018; ++id)
                if (Button(dialog, id)->GetCheck() == BST_CHECKED)
                    selected = selected ? -1 : id;
        });
        EXPECT_EQ(plugin->setup(), 1);
        EXPECT_EQ(selected, c.selected) << c.width;
        EXPECT_EQ(sim->formatsSet.size(), formats) << "OK without touching the buttons changes no size";
        EXPECT_EQ(notifications, 0);
        plugin->release();
    }
    // OK writes the settings even when nothing was changed; the -5 comes from "Common" in
    // DefaultSet.ini.
    EXPECT_NE(UserIni().find("[ZARoz-AVI2 Config]\nExposure=-5\nAuto Exposure=0\n"), std::string::npos)
        << UserIni();
}

TEST_F(GVCamFHDPluginTest, CancelAtOnceLeavesCameraFilesAndRegistry)
{
    LqSimCapture::SetDevices({camera()});
    ASSERT_EQ(plugin->initial(nullptr, nullptr, nullptr), 1);
    LqSimCaptureDevice* sim = LqSimCapture::Bound();
    // A copy, not a reference: the dialog may add calls to the list while it is open.
    const auto before = sim->controlCalls;
    int w = 0, h = 0;
    capturecore::ReadDimension(kKey, w, h);
    bool skinned = false;
    pressInDialog(IDCANCEL, [&](CDialog& dialog) {
        // The skin: sized to its bitmap, the colour-keyed corners cut out, the buttons in client pixels.
        CWnd* ok = dialog.GetDlgItem(IDOK);
        // The results are gathered in one flag and checked after the dialog has closed. The point
        // (1, 1) lies in a cut-out corner, and (280, 235) is the middle of the 560 x 470 bitmap.
        skinned = dialog.size() == QSize(560, 470) && !dialog.mask().contains(QPoint(1, 1)) &&
                  dialog.mask().contains(QPoint(280, 235)) && ok->geometry() == QRect(411, 436, 64, 22) &&
                  ok->cursor().shape() == Qt::PointingHandCursor &&
                  dialog.GetDlgItem(10014)->geometry() == QRect(288, 436, 96, 22) &&
                  GetWindowTextString(dialog.GetSafeHwnd()) == "GVCam-FHD Rev.2 Properties";
        // Dragged by a point of its client area.
        const QPoint start = dialog.pos(), grip = dialog.mapToGlobal(QPoint(100, 100));
        // The events carry both client and screen positions. From (100, 100) to (130, 120) the
        // pointer moves by 30 and 20, and the dialog must move by the same amount.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 100), QPointF(grip), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent drag(QEvent::MouseMove, QPointF(130, 120), QPointF(grip + QPoint(30, 20)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(130, 120), QPointF(grip + QPoint(30, 20)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &press);
        QApplication::sendEvent(&dialog, &drag);
        QApplication::sendEvent(&dialog, &release);
        QApplication::processEvents(); // the window system reports the move
        skinned = skinned && dialog.pos() == start + QPoint(30, 20);
    });
    EXPECT_EQ(plugin->setup(), 1);
    EXPECT_TRUE(skinned);
    // Compares the last value of each property and not the number of calls, so Cancel is free to
    // send the old values again.
    for (const auto& call : before)
        EXPECT_EQ(Last(*sim, call.kind, call.property), call.value) << call.kind << call.property;
    // SetUp removed the file, so this shows that neither the start nor Cancel creates it.
    EXPECT_FALSE(fs::exists(folder() / "Config.ini"));
    int w2 = 0, h2 = 0;
    capturecore::ReadDimension(kKey, w2, h2);
    EXPECT_EQ(w2, w);
    EXPECT_EQ(h2, h);
}

TEST_F(GVCamFHDPluginTest, SlidersAndAutomaticModesActAtOnce)
{
    // The -8 differs from the -5 in "Common", so the manual value checked below can only come from
    // this file.
    std::ofstream(folder() / "Config.ini") << "[ZARoz-AVI2 Config]\nAuto Exposure=1\nExposure=-8\n";
    LqSimCapture::SetDevices({camera()});
    ASSERT_EQ(plugin->initial(nullptr, nullptr, nullptr), 1);
    LqSimCaptureDevice* sim = LqSimCapture::Bound();
    bool exposureDisabled = false;
    CString gainText;
    pressInDialog(IDCANCEL, [&](CDialog& dialog) {
        exposureDisabled =
            !dialog.GetDlgItem(10000)->isEnabled() && Button(dialog, 10002)->GetCheck() == BST_CHECKED;
        auto* gain = dynamic_cast<CSliderCtrl*>(dialog.GetDlgItem(10023));
        int lo = 0, hi = 0;
        gain->GetRange(lo, hi);
        EXPECT_EQ(hi, 255);
        gain->SetPos(77);
        // SetPos only moves the thumb. The dialog learns of it through the scroll message, whose
        // LPARAM says which slider moved.
        dialog.SendMessage(WM_HSCROLL, TB_THUMBPOSITION, reinterpret_cast<LPARAM>(gain->GetSafeHwnd()));
        gainText = GetWindowTextString(dialog.GetDlgItem(10024)->GetSafeHwnd());
        EXPECT_EQ(Last(*sim, 'P', VideoProcAmp_Gain), 77);
        // Clearing the box hands the shown exposure over as a manual value.
        Button(dialog, 10002)->SetCheck(BST_UNCHECKED);
        // SetCheck changes the box without telling the dialog, so the click is reported
        // separately.
        NotifyParent(Button(dialog, 10002)->GetSafeHwnd(), BN_CLICKED);
        EXPECT_TRUE(dialog.GetDlgItem(10000)->isEnabled());
        const auto& calls = sim->controlCalls;
        // The size of the list means "not found". The search is written out here because Last()
        // gives only the value, and the flags are needed too.
        std::size_t last = calls.size();
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].kind == 'C' && calls[i].property == CameraControl_Exposure)
                last = i;
        ASSERT_LT(last, calls.size());
        EXPECT_EQ(calls[last].value, -8);
        EXPECT_EQ(calls[last].flags, CameraControl_Flags_Manual);
    });
    EXPECT_EQ(plugin->setup(), 1);
    EXPECT_TRUE(exposureDisabled);
    EXPECT_EQ(gainText, "77");
    // The slider had already sent 77 to the camera; 20 is the gain from "Common" that was active
    // when the dialog opened.
    EXPECT_EQ(Last(*sim, 'P', VideoProcAmp_Gain), 20) << "Cancel puts the backup back";
}

// Follows a preset and a size button through OK, then opens the menu again with a preset file that
// has no sections.
TEST_F(GVCamFHDPluginTest, PresetsAndSizeButtons)
{
    LqSimCapture::SetDevices({camera()});
    plugin->setNotify(countNotify);
    ASSERT_EQ(plugin->initial(nullptr, nullptr, nullptr), 1);
    LqSimCaptureDevice* sim = LqSimCapture::Bound();
    QStringList items;
    pressInDialog(IDOK, [&](CDialog& dialog) {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(10014, BN_CLICKED),
                           reinterpret_cast<LPARAM>(dialog.GetDlgItem(10014)->GetSafeHwnd()));
        // The menu is a child of the dialog and is looked up after the button command has built
        // it.
        auto* menu = dialog.findChild<QMenu*>();
        ASSERT_TRUE(menu);
        for (QAction* action : menu->actions())
            items << action->text();
        menu->actions().at(1)->trigger(); // "Bright": size 1, every other field its default
        EXPECT_EQ(Last(*sim, 'P', VideoProcAmp_Brightness), 200);
        // The 14 is the built-in default and not the 20 of "Common": a preset is not laid over the
        // first section.
        EXPECT_EQ(Last(*sim, 'P', VideoProcAmp_Gain), 14);
        ASSERT_FALSE(sim->formatsSet.empty());
        EXPECT_EQ(sim->formatsSet.back().width, 1920);
        // 800 x 600 on OK.
        Button(dialog, 10015)->SetCheck(BST_UNCHECKED);
        Button(dialog, 10017)->SetCheck(BST_CHECKED);
    });
    EXPECT_EQ(plugin->setup(), 1);
    EXPECT_EQ(items, (QStringList{"Common", "Bright"}));
    EXPECT_EQ(sim->formatsSet.back().width, 800);
    // One notification for each change of size: 1920 from the preset at once, then 800 at OK.
    EXPECT_EQ(notifications, 2);
    int w = 0, h = 0;
    ASSERT_TRUE(capturecore::ReadDimension(kKey, w, h));
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_NE(UserIni().find("Brightness=200\n"), std::string::npos) << "the preset stored at OK";

    // Rewritten while the plug-in is running: the menu is filled from the file as it is now, and
    // without sections it appears with no entries.
    Presets("; no sections\n");
    pressInDialog(IDCANCEL, [&](CDialog& dialog) {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(10014, BN_CLICKED),
                           reinterpret_cast<LPARAM>(dialog.GetDlgItem(10014)->GetSafeHwnd()));
        auto* menu = dialog.findChild<QMenu*>();
        ASSERT_TRUE(menu);
        EXPECT_TRUE(menu->actions().isEmpty());
    });
    plugin->setup();
}

} // namespace
