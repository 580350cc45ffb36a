/*
 * Runs the manager of device property sets against a test plug-in served from temporary folders:
 * loading and saving the settings file, import and export, copying, deleting, and applying a set
 * to the camera. A test writes a settings file if it needs one, loads the plug-in, which makes the
 * manager read that file, and then works on the manager that Sets returns. That manager is reached
 * through a global function, so state left by one test would show in the next. What reached the
 * camera is read from TestAcqControl.
 */
#include <lqacquisitionmanager/CLQAcquisitionDevicePropertiesManager.h>

#include "AcqTestFolders.h"

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperties.h>
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/ILQAcqExtendedColor.h>

#include <testsupport/ArchiveKeys.h>
#include <testsupport/DamagedArchives.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/LQArchiveFields.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include <unistd.h>

namespace {

CLQAcquisitionDevicePropertiesManager& Sets() { return LQF_GetAcquisitionDevicePropertiesManager(); }

// A camera with `devices` devices activated on temporary folders; the settings file written first when
// `file` is given (a writer of the archive).
struct Camera
{
    template <class Writer> Camera(int devices, Writer file)
    {
        // The order matters: the device count and the settings file have to be in place before
        // Load, which creates or reads the sets. The status is kept rather than checked here, so
        // that a test can assert it.
        f.Serve("Full");
        control = f.Control("Full");
        control->deviceCount = devices;
        file(f.SettingsFile());
        status = f.Load();
    }
    explicit Camera(int devices = 1) : Camera(devices, [](const std::string&) {}) {}
    AcqTestFolders f;
    TestAcqControl* control = nullptr;
    LQStatus status = 0;
};

// A settings file: root header, then sets given as (header, name, current device, device count).
struct SetSpec
{
    const char* header;
    const char* name;
    int currentDevice;
    int devices;
};

// Builds the archive by hand, so that a test can choose the headers and store a current device
// that is out of range. No IDs are written for the root or the sets, so the file names no current
// set. The function returns void because ASSERT_EQ needs that; a failed write ends this function
// but not the test that called it.
void WriteFile(const std::string& path, const char* rootHeader, const std::vector<SetSpec>& sets)
{
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("");
    root->AddAttribute(CLQDataCell(CString(rootHeader)), "FileHeader");
    // This key has to match the one in the files Save writes letter for letter; the round trip
    // test looks it up by the same spelling.
    CLQArchiveElement* list = root->AddChild("Proeprty");
    for (std::size_t i = 0; i < sets.size(); ++i) {
        CLQArchiveElement* e = list->AddChild(std::to_string(i).c_str());
        e->AddAttribute(CLQDataCell(CString(sets[i].header)), "DeviceProperties");
        e->AddAttribute(CLQDataCell(CString(sets[i].name)), "Property Name");
        e->AddAttribute(CLQDataCell(sets[i].currentDevice), "Current Device");
        CLQArchiveElement* devices = e->AddChild("MultiDevice");
        for (int d = 0; d < sets[i].devices; ++d) {
            CLQAcquisitionDeviceProperty p;
            // The frame rate marks the device: device 1 holds 101, so a test can tell which one
            // became current.
            p.m_nMaxFPS = 100 + d;
            p.Write(devices->AddChild(std::to_string(d).c_str()));
        }
    }
    ASSERT_EQ(archive.Write(path.c_str()), 1);
}

constexpr const char* kSetHeader = "ACQ DEVICEPROPERTIES FILE HEADER";
constexpr const char* kRootHeader = "TORVIK ACQUISITION CONFIG FILE";

// Each case ends in one default set with the plug-in's three devices, whether the file is no
// archive, has a foreign header or simply holds no set. The Camera is built inside the loop, so
// the plug-in is loaded anew for each case.
TEST(CLQAcquisitionDevicePropertiesManager, ADamagedFileGivesOneAppliedDefaultSetAndIsKept)
{
    const struct
    {
        const char* what;
        void (*write)(const std::string& path);
    } cases[] = {
        {"wrong root header",
         [](const std::string& path) {
             WriteFile(path, "TORVIK ACQUISITION CONFIG FILE!", {{kSetHeader, "A", 0, 1}});
         }},
        {"right header, no set", [](const std::string& path) { WriteFile(path, kRootHeader, {}); }},
        {"not an archive", [](const std::string& path) { AcqTestFolders::Write(path, "garbage"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Camera camera(3, c.write);
        ASSERT_EQ(camera.status, LQ_SUCCESS);
        ASSERT_EQ(Sets().GetDevicePropertiesCount(), 1);
        CLQAcquisitionDeviceProperties* set = Sets().GetCurrentDeviceProperties();
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->m_strName, "Default");
        EXPECT_EQ(set->GetDevicePropertyCount(), 3);
        EXPECT_EQ(set->m_nCurrentDevice, 0);
        EXPECT_EQ(Sets().GetCurrentDeviceProperty()->m_nMaxFPS, 15) << "the plug-in's defaults";
        EXPECT_EQ(camera.control->setPropertyCalls, 1);
        EXPECT_EQ(Sets().IsFileDamaged(), 1);
        const auto damagedSize = std::filesystem::file_size(camera.f.SettingsFile());
        ASSERT_EQ(Sets().Save(), 1);
        EXPECT_EQ(std::filesystem::file_size(camera.f.SettingsFile() + ".damaged"), damagedSize);
    }
}

TEST(CLQAcquisitionDevicePropertiesManager, ReadsDevicesUpToThePluginsCountAndSkipsDamagedSets)
{
    // The plug-in has two devices, so the third one stored in "Wide" is not read. Its current
    // device 4 then falls outside 0 to 1 and becomes 1, whose frame rate is 100 + 1 = 101. One
    // refused set is enough to mark the file as damaged, although the other two are loaded.
    Camera camera(2, [](const std::string& path) {
        WriteFile(path, kRootHeader,
                  {{kSetHeader, "Wide", 4, 3},
                   {"acq deviceproperties file header", "Lower case", 0, 1},
                   {kSetHeader, "Narrow", 0, 1}});
    });
    ASSERT_EQ(camera.status, LQ_SUCCESS);
    ASSERT_EQ(Sets().GetDevicePropertiesCount(), 2) << "the set with the wrong header is skipped";
    CLQAcquisitionDeviceProperties* wide = Sets().GetDeviceProperties(0);
    EXPECT_EQ(wide->m_strName, "Wide");
    EXPECT_EQ(wide->GetDevicePropertyCount(), 2);
    EXPECT_EQ(wide->m_nCurrentDevice, 1) << "clamped to the last device read";
    EXPECT_EQ(wide->GetCurrentDeviceProperty()->m_nMaxFPS, 101);
    EXPECT_EQ(Sets().GetDeviceProperties(1)->m_strName, "Narrow");
    EXPECT_EQ(Sets().GetCurrentDeviceProperties(), wide) << "an ID of no set makes the first current";
    // The damaged file is kept beside the one the next save writes.
    ASSERT_EQ(Sets().IsFileDamaged(), 1);
    ASSERT_EQ(Sets().Save(), 1);
    EXPECT_TRUE(std::filesystem::exists(camera.f.SettingsFile() + ".damaged"));
    ASSERT_EQ(Sets().Open(camera.f.SettingsFile().c_str()), 1);
    EXPECT_EQ(Sets().GetDevicePropertiesCount(), 2);
}

TEST(CLQAcquisitionDevicePropertiesManager, FileRoundTripWithExactKeys)
{
    Camera camera(2);
    ASSERT_EQ(camera.status, LQ_SUCCESS);
    EXPECT_EQ(Sets().IsFileDamaged(), 0) << "a missing file is no damage";
    // Load has already made one default set at index 0, so "Bright" becomes index 1 and has to be
    // made current explicitly below.
    Sets().CreateNewDeviceProperties("Bright");
    ASSERT_EQ(Sets().GetDevicePropertiesCount(), 2);
    CLQAcquisitionDeviceProperties* bright = Sets().GetDeviceProperties(1);
    bright->GetDeviceProperty(1)->m_Hue.m_nValue = 33;
    bright->SetCurrentDeviceProperty(1);
    Sets().SetCurrentDeviceProperties(1);
    // Copied out because Open below replaces the sets, after which bright must not be used.
    const CLQGUID brightID = bright->m_ID;
    ASSERT_EQ(Sets().Save(), 1);

    CLQArchiveManager archive;
    ASSERT_GT(archive.Read(camera.f.SettingsFile().c_str()), 0);
    CLQArchiveElement* root = archive.GetRootElement("");
    // The root's ID names the current set; it is how Open finds index 1 again further down.
    EXPECT_EQ(lqtest::AttributeNames(root), (std::vector<std::string>{"FileHeader", "ID"}));
    CLQArchiveElement* set = root->GetChild("Proeprty")->GetChild("1");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(lqtest::AttributeNames(set),
              (std::vector<std::string>{"DeviceProperties", "FileVersion", "Property Name", "Property ID",
                                        "Current Mode", "Current Device"}));
    ASSERT_NE(set->GetChild("MultiDevice")->GetChild("1"), nullptr);

    ASSERT_EQ(Sets().Open(camera.f.SettingsFile().c_str()), 1);
    ASSERT_EQ(Sets().GetDevicePropertiesCount(), 2);
    EXPECT_EQ(Sets().GetCurrentDevicePropertiesIndex(), 1);
    EXPECT_EQ(Sets().GetCurrentDeviceProperties()->m_ID, brightID);
    EXPECT_EQ(Sets().GetCurrentDeviceProperties()->m_strName, "Bright");
    EXPECT_EQ(Sets().GetCurrentDeviceProperty()->m_Hue.m_nValue, 33);
    EXPECT_EQ(camera.control->lastSetPropertyDevice, 1) << "the current device was applied";

    EXPECT_EQ(Sets().Save((camera.f.props.File("missing") + "/x.cfg").c_str()), 0) << "a failed write";
    Sets().ReleaseAll();
    EXPECT_EQ(Sets().GetCurrentDevicePropertiesIndex(), -1);
    EXPECT_EQ(Sets().GetCurrentID(), brightID);
    std::filesystem::remove(camera.f.SettingsFile());
    // Saving with no sets counts as success. The old file is removed first, so that the check
    // after it can show whether Save wrote one.
    EXPECT_EQ(Sets().Save(camera.f.SettingsFile().c_str()), 1);
    EXPECT_FALSE(std::filesystem::exists(camera.f.SettingsFile())) << "no sets, no file";
}

TEST(CLQAcquisitionDevicePropertiesManager, CopiesKeepTheSourceNameAndImportAppends)
{
    Camera camera(1);
    ASSERT_EQ(camera.status, LQ_SUCCESS);
    Sets().CreateNewDeviceProperties("Brass");
    Sets().CreateNewDeviceProperties("Steel");
    const std::string exported = camera.f.props.File("export.cfg");
    ASSERT_EQ(Sets().Export(exported.c_str()), 1);
    CLQAcquisitionDeviceProperties copy;
    // Assigned in a statement of its own so that the assignment operator runs rather than the copy
    // constructor. The copy gets the name and the device properties with their IDs, but no ID of
    // its own.
    copy = *Sets().GetDeviceProperties(1);
    EXPECT_EQ(copy.m_strName, "Brass");
    EXPECT_TRUE(copy.m_ID.IsEmpty());
    EXPECT_EQ(copy.GetDeviceProperty(0)->m_ID, Sets().GetDeviceProperties(1)->GetDeviceProperty(0)->m_ID);
    EXPECT_EQ(copy.GetDeviceProperty(0)->m_nFileVersion, 4);

    CLQAcquisitionDeviceProperties* current = Sets().GetCurrentDeviceProperties();
    // Three sets were exported and are appended behind the three loaded ones, so "Brass" of index
    // 1 comes back at 3 + 1 = 4. It gets a new ID there, so the two can still be told apart by ID.
    ASSERT_EQ(Sets().Import(exported.c_str()), 1);
    ASSERT_EQ(Sets().GetDevicePropertiesCount(), 6);
    EXPECT_EQ(Sets().GetCurrentDeviceProperties(), current);
    EXPECT_EQ(Sets().GetDeviceProperties(4)->m_strName, "Brass");
    EXPECT_NE(Sets().GetDeviceProperties(4)->m_ID, Sets().GetDeviceProperties(1)->m_ID);

    Sets().Delete(CLQGUID(1));
    EXPECT_EQ(Sets().GetDevicePropertiesCount(), 6) << "an unknown ID deletes nothing";
    EXPECT_EQ(Sets().GetCurrentDevicePropertiesIndex(), 0);
    // An int is taken as an index, unlike the CLQGUID above. Removing index 1 moves "Steel" from 2
    // to 1.
    Sets().Delete(1);
    EXPECT_EQ(Sets().GetDevicePropertiesCount(), 5);
    EXPECT_EQ(Sets().GetDeviceProperties(1)->m_strName, "Steel");
}

// An import once pushed the imported file's current set to the camera, and a missing file imported a
// "Default" set and reset the camera.
TEST(CLQAcquisitionDevicePropertiesManager, ImportKeepsTheCurrentSetOnTheCameraAndAFailedOneChangesNothing)
{
    Camera camera(1);
    ASSERT_EQ(camera.status, LQ_SUCCESS);
    Sets().GetCurrentDeviceProperty()->m_Hue.m_nValue = 77;
    const std::string exported = camera.f.props.File("hue77.cfg");
    ASSERT_EQ(Sets().Export(exported.c_str()), 1);
    // Changed after the export so that file and memory differ: 77 in the file, 5 in the current
    // set. A hue of 77 at the camera after Import would mean that the imported set was applied.
    Sets().GetCurrentDeviceProperty()->m_Hue.m_nValue = 5;
    ASSERT_EQ(Sets().ApplyCurrentDeviceProperties(), 1);
    CLQAcquisitionDeviceProperties* current = Sets().GetCurrentDeviceProperties();

    ASSERT_EQ(Sets().Import(exported.c_str()), 1);
    EXPECT_EQ(Sets().GetDevicePropertiesCount(), 2);
    EXPECT_EQ(Sets().GetCurrentDeviceProperties(), current);
    EXPECT_EQ(camera.control->lastSetPropertyHue, 5) << "the user's current set reaches the camera";
    EXPECT_EQ(Sets().GetDeviceProperties(1)->GetCurrentDeviceProperty()->m_Hue.m_nValue, 77);

    const std::string damaged = camera.f.props.File("damaged.cfg");
    AcqTestFolders::Write(damaged, "garbage");
    for (const std::string& path : {camera.f.props.File("missing.cfg"), damaged}) {
        SCOPED_TRACE(path);
        const int calls = camera.control->setPropertyCalls;
        EXPECT_EQ(Sets().Import(path.c_str()), 0);
        EXPECT_EQ(Sets().GetDevicePropertiesCount(), 2);
        EXPECT_EQ(Sets().GetCurrentDeviceProperties(), current);
        EXPECT_EQ(camera.control->setPropertyCalls, calls) << "the camera keeps its settings";
    }
}

// The first save after a damaged file once moved it aside before writing, so a save that failed left no
// settings file at all.
TEST(CLQAcquisitionDevicePropertiesManager, AFailedSaveAfterADamagedFileKeepsAFileInPlace)
{
    Camera camera(1, [](const std::string& path) { AcqTestFolders::Write(path, "garbage"); });
    ASSERT_EQ(camera.status, LQ_SUCCESS);
    ASSERT_EQ(Sets().IsFileDamaged(), 1);
    const std::string file = camera.f.SettingsFile();
    EXPECT_TRUE(std::filesystem::exists(file + ".damaged")) << "kept when it was opened";
    // A folder in the way of the temporary file makes the write fail.
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // Without write permission on the folder no file can be created or renamed in it, while the
    // old settings file stays where it is.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    const bool writable = ::access(folder.c_str(), W_OK) == 0; // root writes anyway
    const int saved = Sets().Save();
    // Given back before anything is checked, so the folder is writable again for the second Save
    // whatever the checks find.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    if (!writable)
        EXPECT_EQ(saved, 0);
    EXPECT_TRUE(std::filesystem::exists(file)) << "the old file stays until the new one replaces it";
    ASSERT_EQ(Sets().Save(), 1);
    EXPECT_EQ(Sets().IsFileDamaged(), 0);
    EXPECT_EQ(lqtest::FileText(file + ".damaged"), "garbage");
}

TEST(CLQAcquisitionDevicePropertiesManager, NewSetsOfAPluginWithoutDevices)
{
    Camera camera(0);
    ASSERT_EQ(camera.status, LQ_SUCCESS);
    // The set is added even with no device to fill it, but the name passed in is not used. Without
    // a device property there is nothing to apply, which ApplyCurrentDeviceProperties reports as
    // 0.
    Sets().CreateNewDeviceProperties("Named");
    ASSERT_EQ(Sets().GetDevicePropertiesCount(), 2);
    EXPECT_EQ(Sets().GetDeviceProperties(1)->m_strName, "Default");
    EXPECT_EQ(Sets().GetDeviceProperties(1)->GetDevicePropertyCount(), 0);
    EXPECT_EQ(Sets().ApplyCurrentDeviceProperties(), 0) << "no current device property";
}

// The settings-update callback from the plug-in's thread, the live loop and set replacement on the UI
// thread all at once.
TEST(CLQAcquisitionDevicePropertiesManager, UpdatesFromAnyThreadMeetLiveAndReplacement)
{
    Camera camera(1);
    ASSERT_EQ(camera.status, LQ_SUCCESS);
    auto fireUpdate = camera.f.Export<TestAcqFireUpdateFn>("Full", "TestAcq_FireUpdate");
    const CLQGUID id = Sets().GetCurrentDeviceProperty()->m_ID;
    EXPECT_EQ(fireUpdate(42), 1);
    EXPECT_EQ(Sets().GetCurrentDeviceProperty()->m_Hue.m_nValue, 42);
    EXPECT_EQ(Sets().GetCurrentDeviceProperty()->m_ID, id) << "the property keeps its own ID";

    std::vector<BYTE> dib(sizeof(BITMAPINFOHEADER) + 640 * 3 * 480);
    BITMAPINFOHEADER h{sizeof h, 640, 480, 1, 24, 0, 0, 0, 0, 0, 0};
    std::memcpy(dib.data(), &h, sizeof h);
    // Static, so that the repaint lambda can count without capturing it, and atomic, so that it
    // may be raised on another thread than the one that reads it.
    static std::atomic<int> repaints{0};
    CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
    manager.SetRepaintFunction([] { ++repaints; });
    manager.SetContinuousGrabImage(reinterpret_cast<BITMAPINFOHEADER*>(dib.data()));
    manager.PlayVideo();
    Sets().GetCurrentDeviceProperty()->m_VerticalFlip.m_nFlip = 1;
    std::atomic<bool> done{false};
    std::thread updater([&] {
        while (!done)
            fireUpdate(7);
    });
    // Sets are replaced until the live loop has shown several frames meanwhile.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The loop aims at 50 passes and five repaints but gives up after five seconds, so a live loop
    // that shows nothing fails the check below instead of hanging the test.
    for (int i = 0; (i < 50 || repaints < 5) && std::chrono::steady_clock::now() < end; ++i) {
        // The new set goes in behind the current one and is made current before the old one is
        // deleted, so a pass never deletes the current set and leaves exactly one.
        Sets().CreateNewDeviceProperties("Extra");
        Sets().SetCurrentDeviceProperties(Sets().GetDevicePropertiesCount() - 1);
        Sets().Delete(0);
    }
    // Set before join, as the updater runs until it sees it.
    done = true;
    updater.join();
    manager.SetRepaintFunction(nullptr);
    EXPECT_EQ(Sets().GetDevicePropertiesCount(), 1);
    EXPECT_GT(repaints.load(), 0);
    // The live grab was given a pointer into dib, so it has to stop before dib goes out of scope.
    // The checks above are EXPECTs, which go on after a failure, so this line is still reached.
    manager.StopVideo();
}

TEST(CLQAcquisitionDevicePropertiesManager, NothingWithoutPlugin)
{
    // No Camera is built here. The calls have to cope with there being no plug-in: nothing is
    // created, the factory gives null and the file name is empty.
    ASSERT_EQ(LQF_GetAcquisitionManager().IsSelected(), 0);
    Sets().CreateNewDeviceProperties("Any");
    EXPECT_EQ(Sets().GetDevicePropertiesCount(), 0);
    EXPECT_EQ(CLQAcquisitionDeviceProperties::GetDeviceCount(), 0);
    EXPECT_EQ(CLQAcquisitionDeviceProperties::GetNewDeviceProperty(), nullptr);
    EXPECT_TRUE(CLQAcquisitionDeviceProperties::GetConfigurationFileName().IsEmpty());
}

// A plug-in's property class with the extended colour settings is found from the base class across the
// library boundary, and what is set there reaches the camera; a common property has none.
TEST(CLQAcquisitionDevicePropertiesManager, ExtendedColourSettingsOfAPluginsPropertyReachTheCamera)
{
    CLQAcquisitionDeviceProperty common;
    EXPECT_EQ(LQF_GetAcqExtendedColor(&common), nullptr);
    EXPECT_EQ(LQF_GetAcqExtendedColor(nullptr), nullptr);

    AcqTestFolders f;
    f.Serve("ExtendedColor");
    TestAcqControl* control = f.Control("ExtendedColor");
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(f.Load(), LQ_SUCCESS);
    ILQAcqExtendedColor* color = LQF_GetAcqExtendedColor(Sets().GetCurrentDeviceProperty());
    ASSERT_NE(color, nullptr);
    // GrayMode and ColorRange return references into the current property, so these assignments
    // change what the next apply sends.
    color->GrayMode() = 1;
    color->ColorRange(0).m_nValue = 17;
    ASSERT_EQ(Sets().ApplyCurrentDeviceProperties(), 1);
    EXPECT_EQ(control->lastSetPropertyGray, 1);
    EXPECT_EQ(control->lastSetPropertyColor, 17);
}

} // namespace
