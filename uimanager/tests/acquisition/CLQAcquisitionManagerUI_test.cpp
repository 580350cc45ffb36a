/*
 * Tests the camera windows from choosing a server to setting up its image. The fixtures write a
 * plug-in folder, a server list and an active name, load them, and then drive the real dialogs and
 * pages. Modal dialogs are handled by queueing the steps with WhenModal before the call that opens
 * the dialog. Results are read from the shared managers and from the test plug-in's control, which
 * counts the calls it gets. Two table tests check the choice of window and pages without opening
 * anything.
 */
#include <lquimanager/CLQAcquisitionManagerUI.h>

#include <lquimanager/CLQAcquisitionEmulatorPropertyDlg.h>
#include <lquimanager/CLQAcquisitionPropertyMainWnd.h>
#include <lquimanager/CLQAcquisitionSetupSelectServerDlg.h>
#include <lquimanager/CLQDigitalCameraPropertyWnd.h>
#include <lquimanager/CLQFrameGrabberPropertyWnd.h>
#include <lquimanager/CLQImagePropertyWnd.h>
#include <lquimanager/CLQPropertyManagerWnd.h>
#include <lquimanager/CLQUIManager.h>
#include <lquimanager/CLQUIRenameDlg.h>

#include "AcqTestFolders.h"
#include "../common/UIManagerTestSupport.h"

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperties.h>
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CSliderCtrl.h>
#include <mfcwnd/CSpinButtonCtrl.h>
#include <mfcwnd/WindowFunctions.h>

#include <QSlider>

#include <testsupport/TestApp.h>

#include <win32/LastError.h>
#include <win32/Registry.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CLQAcquisitionServerInfo& Servers() { return LQF_GetAcquisitionServerInfo(); }
CLQAcquisitionDevicePropertiesManager& Sets() { return LQF_GetAcquisitionDevicePropertiesManager(); }

// A plug-in folder whose list names the given (server, variant) pairs; nothing active.
class AcqUI : public ::testing::Test
{
protected:
    // The application object has to exist before a test creates its first window.
    void SetUp() override { lqtest::TestApp(); }
    // The setup window and pages are shared between tests. They are released here, while the
    // fixture's folders and home still exist, since members are destroyed after TearDown.
    void TearDown() override { CLQAcquisitionManagerUI::ReleaseWindows(); }

    // Writes the list and the active name before Load reads them. An empty variant names
    // Missing.so, for which no plug-in is added.
    void List(const std::vector<std::pair<std::string, std::string>>& servers, const std::string& active = "")
    {
        std::string list;
        for (const auto& [name, variant] : servers) {
            // A library file that exists is kept, so two servers can share one variant and a test
            // can put its own broken file there first.
            if (!variant.empty() && !std::filesystem::exists(folders.root.File(variant + ".so")))
                folders.AddPlugin(variant);
            list += "[" + name + "]\nFile Name=" + (variant.empty() ? "Missing" : variant) + ".so\n";
        }
        folders.WriteList(list);
        folders.WriteActive(active);
        folders.Load();
    }

    struct Shown
    {
        std::vector<std::string> items;
        std::vector<COLORREF> colours;
        int selection = -1;
    };
    // Runs the selection dialog: reads what it shows, picks `choose` (-1 keeps) and presses `button`.
    LQStatus Select(const CString& name, Shown& shown, int choose, int button)
    {
        // The lambda runs once the dialog is open, inside the ShowSelectionWnd call below. The
        // dialog's contents have to be read here, as it is gone afterwards.
        uimtest::WhenModal([&] {
            auto* dialog = dynamic_cast<CLQAcquisitionSetupSelectServerDlg*>(uimtest::ModalDialog());
            ASSERT_NE(dialog, nullptr);
            CLQComboBox& combo = dialog->m_comboServer;
            for (int i = 0; i < combo.GetCount(); ++i) {
                CString text;
                combo.GetLBText(i, text);
                shown.items.emplace_back(text.GetString());
                shown.colours.push_back(combo.GetItemColor(i));
            }
            shown.selection = combo.GetCurSel();
            if (choose >= 0)
                combo.SetCurSel(choose);
            if (button == IDOK)
                uimtest::Click(dialog, IDOK);
            else
                dialog->OnCancel();
        });
        return CLQAcquisitionManagerUI::ShowSelectionWnd(name);
    }

    lqtest::TempHome home;
    AcqTestFolders folders;
};

TEST_F(AcqUI, AnEmptyListOffersOnlyNotUseAndOkActivatesNoName)
{
    List({});
    uimtest::BoxRecorder boxes;
    Shown shown;
    // Confirming "Not Use" reports that no server file is active, yet this is a valid choice and
    // brings up no message.
    EXPECT_EQ(Select("", shown, -1, IDOK), LQACQ_NO_SERVER_FILE);
    EXPECT_EQ(shown.items, std::vector<std::string>{"Not Use"});
    EXPECT_EQ(shown.selection, 0);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_FALSE(LQF_GetAcquisitionManager().IsSelected());
}

TEST_F(AcqUI, ServersAreColouredByPresenceAndTheLaterPresentOrTheNamedOneIsPreselected)
{
    List({{"Cam A", "Full"}, {"Absent", "NoCheck"}, {"Refused", "CheckNegative"}, {"Cam B", "Full"}});
    // Entry 0 is "Not Use", so a server's entry is its list index plus one. A name is matched
    // without regard to case, "NOT USE" included. An empty or unknown name falls back to the last
    // present camera, Cam B at entry 4, rather than Cam A at entry 1.
    const struct
    {
        const char* name;
        int selection;
    } cases[] = {{"", 4}, {"cam a", 1}, {"NOT USE", 0}, {"Nothing like it", 4}};
    for (const auto& c : cases) {
        Shown shown;
        EXPECT_EQ(Select(c.name, shown, -1, IDCANCEL), 0);
        EXPECT_EQ(shown.selection, c.selection) << c.name;
        EXPECT_EQ(shown.items, (std::vector<std::string>{"Not Use", "Cam A", "Absent", "Refused", "Cam B"}));
        using Dlg = CLQAcquisitionSetupSelectServerDlg;
        // "Not Use" shares its colour with the server whose check refuses, while a plug-in without
        // a check is coloured as absent.
        EXPECT_EQ(shown.colours, (std::vector<COLORREF>{Dlg::kRefused, Dlg::kPresent, Dlg::kAbsent,
                                                        Dlg::kRefused, Dlg::kPresent}));
    }
}

TEST_F(AcqUI, NoPresentCameraPreselectsTheCurrentServer)
{
    List({{"Absent", "NoCheck"}, {"Other", "NoCheck"}});
    // Neither server counts as present and the name is unknown, so the current index decides:
    // server 1 is entry 2.
    Servers().SetCurServerIndex(1);
    Shown shown;
    Select("unknown", shown, -1, IDCANCEL);
    EXPECT_EQ(shown.selection, 2);
}

TEST_F(AcqUI, OnlyOkSwitchesTheServer)
{
    List({{"Cam A", "Full"}, {"Cam B", "Full"}}, "Cam A");
    ASSERT_EQ(Servers().GetCurServerIndex(), 0);
    Shown shown;
    // The choice is entry 2, Cam B, but cancelling returns 0 and leaves Cam A current.
    EXPECT_EQ(Select("", shown, 2, IDCANCEL), 0);
    EXPECT_EQ(Servers().GetCurServerIndex(), 0);
    EXPECT_EQ(Select("", shown, 2, IDOK), 1);
    EXPECT_EQ(Servers().GetCurServerName(), "Cam B");
    EXPECT_TRUE(LQF_GetAcquisitionManager().IsSelected());
    // "Not Use" lets the camera go.
    uimtest::BoxRecorder boxes;
    // Giving up the camera returns the same status as an empty list. The current index becomes -1
    // and no message appears.
    EXPECT_EQ(Select("", shown, 0, IDOK), LQACQ_NO_SERVER_FILE);
    EXPECT_FALSE(LQF_GetAcquisitionManager().IsSelected());
    EXPECT_EQ(Servers().GetCurServerIndex(), -1);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(AcqUI, ActivationFailuresShowTheirMessageOnlyForTheDriverCodes)
{
    // This must come before List, which would otherwise add a plug-in under that name. The file
    // exists but cannot be loaded as a library.
    AcqTestFolders::Write(folders.root.File("Broken.so"), "not a library");
    List({{"Broken", "Broken"}, {"Refusing", "InitialFails"}});
    // Both failures return their status to the caller. A library that cannot be loaded also shows
    // a message; a camera that fails to initialise does not, which the null text stands for.
    const struct
    {
        int item;
        LQStatus status;
        const char* text;
    } cases[] = {{1, LQACQ_NOT_LOADABLE, "The device driver is not installed properly."},
                 {2, LQACQ_INIT_FAILED, nullptr}};
    for (const auto& c : cases) {
        uimtest::BoxRecorder boxes;
        Shown shown;
        EXPECT_EQ(Select("", shown, c.item, IDOK), c.status);
        if (!c.text) {
            EXPECT_TRUE(boxes.boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, c.text);
        EXPECT_EQ(boxes.boxes[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
    }
}

// The camera texts in the library's Korean module: the selection's entries and its failure message.
class AcqUIKorean : public uimtest::UIFolder
{
};

TEST_F(AcqUIKorean, TheSelectionAndItsFailureTextAreKorean)
{
    AcqTestFolders folders;
    AcqTestFolders::Write(folders.root.File("Broken.so"), "not a library");
    folders.WriteList("[Broken]\nFile Name=Broken.so\n");
    folders.WriteActive("");
    folders.Load();
    // The language is switched before the dialog opens, so both its entries and the later message
    // come from the Korean module.
    LQF_GetUIManager().UpdateLanguage(uimtest::kKorean);
    uimtest::BoxRecorder boxes;
    CString first;
    uimtest::WhenModal([&] {
        auto* dialog = dynamic_cast<CLQAcquisitionSetupSelectServerDlg*>(uimtest::ModalDialog());
        ASSERT_NE(dialog, nullptr);
        // The text is copied while the dialog is open and compared after it has closed.
        dialog->m_comboServer.GetLBText(0, first);
        dialog->m_comboServer.SetCurSel(1);
        uimtest::Click(dialog, IDOK);
    });
    EXPECT_EQ(CLQAcquisitionManagerUI::ShowSelectionWnd(""), LQACQ_NOT_LOADABLE);
    EXPECT_EQ(first, "사용 안 함");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "장치 드라이버가 올바르게 설치되지 않았습니다.");
}

TEST(CLQAcquisitionManagerUI, PropertyWindowsByHardwareTypeAndExactServerName)
{
    using W = LQAcqPropertyWindow;
    // The server name matters for hardware types 1 and 3 alone and must match exactly:
    // "gvcam-v300" gets the general setup window. Types 2, 6 and 7 lead to the plug-in's own
    // dialog and type 4 to the emulator's, even under a V300 name. Types 0, 5 and 8 have no
    // window.
    const struct
    {
        int type;
        const char* server;
        W window;
    } cases[] = {{1, "GVCam-V300", W::V300},
                 {3, "GVCam-V300", W::V300},
                 {1, "GVCam-V300II", W::V300II},
                 {3, "GVCam-V300III", W::V300III},
                 {1, "gvcam-v300", W::Setup},
                 {3, "Some Camera", W::Setup},
                 {2, "GVCam-V300", W::PluginDialog},
                 {6, "", W::PluginDialog},
                 {7, "", W::PluginDialog},
                 {4, "GVCam-V300", W::Emulator},
                 {5, "GVCam-V300", W::None},
                 {0, "", W::None},
                 {8, "", W::None}};
    for (const auto& c : cases)
        EXPECT_EQ(CLQAcquisitionManagerUI::PropertyWindowFor(c.type, c.server), c.window)
            << c.type << " " << c.server;
}

TEST(CLQAcquisitionPropertyMainWnd, PagesByHardwareTypeAndServer)
{
    using P = LQAcqPage;
    // The Pixoram pages also come up for a longer name, as with "VEYRIN PixoRAM Pro", but not for
    // another case. A frame grabber of that name keeps the ordinary grabber page and changes just
    // its image page.
    const struct
    {
        int type;
        const char* server;
        std::vector<P> pages;
    } cases[] = {
        {1, "Grabber", {P::FrameGrabber, P::Image, P::PropertyManager}},
        {3, "Camera", {P::DigitalCamera, P::Image, P::PropertyManager}},
        {3, "VEYRIN PixoRAM", {P::PixoramCamera, P::PixoramImage, P::PropertyManager}},
        {3, "VEYRIN PixoRAM Pro", {P::PixoramCamera, P::PixoramImage, P::PropertyManager}},
        {3, "veyrin pixoram", {P::DigitalCamera, P::Image, P::PropertyManager}},
        {1, "VEYRIN PixoRAM", {P::FrameGrabber, P::PixoramImage, P::PropertyManager}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CLQAcquisitionPropertyMainWnd::PagesFor(c.type, c.server), c.pages) << c.type << c.server;
}

TEST_F(AcqUI, WithoutACameraNoWindowOpens)
{
    List({{"Cam", "Full"}});
    // The server is listed but not active, so the call returns 0 and must not leave a setup window
    // behind.
    EXPECT_EQ(CLQAcquisitionManagerUI::ShowPropertyWnd(), 0);
    EXPECT_EQ(LQF_GetAcquisitionSetupWnd(), nullptr);
}

TEST_F(AcqUI, AVideoCaptureCameraGetsThePluginsOwnDialog)
{
    List({{"Capture", "VideoCapture"}}, "Capture");
    ASSERT_EQ(LQF_GetAcquisitionManager().GetHWType(), LQACQ_HW_VIDEOCAPTURE);
    TestAcqControl* control = folders.Control("VideoCapture");
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(CLQAcquisitionManagerUI::ShowPropertyWnd(), 1);
    // The plug-in is asked once to show its dialog, and the library creates no setup window of its
    // own beside it.
    EXPECT_EQ(control->setupCalls, 1);
    EXPECT_EQ(LQF_GetAcquisitionSetupWnd(), nullptr);
}

TEST_F(AcqUI, TheSetupWindowIsOneWindowShownAgainAndRebuiltForAnotherCamera)
{
    List({{"Grabber", "Full"}, {"Camera", "DigitalCamera"}}, "Grabber");
    EXPECT_EQ(CLQAcquisitionManagerUI::ShowPropertyWnd(), 1);
    CLQAcquisitionPropertyMainWnd* window = LQF_GetAcquisitionSetupWnd();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetSafeHwnd(), nullptr);
    EXPECT_TRUE(IsWindowVisible(*window));
    const std::vector<LQAcqPage> grabberPages = window->GetPages();
    EXPECT_EQ(grabberPages.back(), LQAcqPage::PropertyManager);

    // OK hides the window without destroying it, so the next call can show the same object with
    // the same pages.
    window->OnOK();
    EXPECT_FALSE(IsWindowVisible(*window));
    EXPECT_EQ(CLQAcquisitionManagerUI::ShowPropertyWnd(), 1);
    EXPECT_EQ(LQF_GetAcquisitionSetupWnd(), window);
    EXPECT_TRUE(IsWindowVisible(*window));
    EXPECT_EQ(window->GetPages(), grabberPages);

    // The window's pages were chosen for the grabber. After the switch the same window object has
    // to be filled with the pages of a digital camera.
    ASSERT_EQ(LQF_GetAcquisitionManager().ActivateServer("Camera"), 1);
    EXPECT_EQ(CLQAcquisitionManagerUI::ShowPropertyWnd(), 1);
    EXPECT_EQ(LQF_GetAcquisitionSetupWnd(), window);
    std::vector<LQAcqPage> expected;
    // PagesFor names the wanted pages. Those for which no page object exists are left out, so the
    // expected list holds what the window can really show.
    for (LQAcqPage page : CLQAcquisitionPropertyMainWnd::PagesFor(LQACQ_HW_DIGITALCAMERA, "Camera"))
        if (LQF_GetAcquisitionPage(page))
            expected.push_back(page);
    EXPECT_EQ(window->GetPages(), expected);
    // Each page needs its own tab; leftovers from the grabber would make this count too high.
    EXPECT_EQ(window->m_tab.GetItemCount(), static_cast<int>(expected.size()));
}

// The emulator's folder dialog, opened by ShowPropertyWnd for an emulator camera.
class EmulatorUI : public AcqUI
{
protected:
    // The base set-up comes first, as List loads plug-ins and needs the application.
    void SetUp() override
    {
        AcqUI::SetUp();
        List({{"Emulator", "Emulator"}}, "Emulator");
    }
    // Puts a folder into the registry where the dialog looks for it. The length includes the
    // closing zero, as REG_SZ data requires.
    static void Store(const char* path)
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, CLQAcquisitionEmulatorPropertyDlg::kRegistryKey, 0,
                                  nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExA(key, "ImagePath", 0, REG_SZ, reinterpret_cast<const BYTE*>(path),
                       static_cast<DWORD>(std::strlen(path) + 1));
        RegCloseKey(key);
    }
    // Opens the dialog, runs `step` on it and closes it with `button`.
    CString Run(const std::function<void(CLQAcquisitionEmulatorPropertyDlg*)>& step, int button)
    {
        CString shown;
        uimtest::WhenModal([&] {
            auto* dialog = dynamic_cast<CLQAcquisitionEmulatorPropertyDlg*>(uimtest::ModalDialog());
            ASSERT_NE(dialog, nullptr);
            // Read before `step` can change the edit.
            shown = uimtest::ItemText(dialog, IDC_LQACQ_EMULATOR_PATH);
            step(dialog);
            uimtest::Click(dialog, button);
        });
        EXPECT_EQ(CLQAcquisitionManagerUI::ShowPropertyWnd(), 1);
        return shown;
    }
};

TEST_F(EmulatorUI, AChangedFolderIsStoredAsTypedAndAsksForARestart)
{
    Store("/old/");
    uimtest::BoxRecorder boxes;
    const CString shown =
        Run([](auto* dialog) { uimtest::Type(dialog, IDC_LQACQ_EMULATOR_PATH, "/images"); }, IDOK);
    EXPECT_EQ(shown, "/old/");
    // Typed text is stored unchanged. No separator is added here, unlike after browsing.
    EXPECT_EQ(CLQAcquisitionEmulatorPropertyDlg::ReadImagePath(), "/images");
    // The message about the restart appears once, and only a changed folder brings it up.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Please restart Program to change emulator property.");
}

TEST_F(EmulatorUI, AnUnchangedFolderOrCancelWritesNothing)
{
    // A null text means the edit is left as it opened. The two cases are OK without a change and
    // Cancel after a change; the stored folder must survive both.
    const struct
    {
        const char* typed;
        int button;
    } cases[] = {{nullptr, IDOK}, {"/elsewhere/", IDCANCEL}};
    for (const auto& c : cases) {
        Store("/old/");
        uimtest::BoxRecorder boxes;
        Run(
            [&](auto* dialog) {
                if (c.typed)
                    uimtest::Type(dialog, IDC_LQACQ_EMULATOR_PATH, c.typed);
            },
            c.button);
        EXPECT_EQ(CLQAcquisitionEmulatorPropertyDlg::ReadImagePath(), "/old/");
        EXPECT_TRUE(boxes.boxes.empty());
    }
}

TEST_F(EmulatorUI, ABrowsedFolderEndsWithASeparatorAndOneWithoutJpegFilesIsTold)
{
    lqtest::TempDir empty;
    lqtest::TempDir pictures;
    // The extension is in capitals, so the search for pictures must ignore case.
    AcqTestFolders::Write(pictures.File("a.JPG"), "x");
    // A folder that does not exist is treated like one without pictures and gives the same
    // message.
    const struct
    {
        std::string folder;
        size_t boxes;
    } cases[] = {{empty.Path().string(), 1}, {pictures.Path().string(), 0}, {empty.File("missing"), 1}};
    for (const auto& c : cases) {
        uimtest::BoxRecorder boxes;
        CString after;
        Run(
            [&](auto* dialog) {
                std::string folder = c.folder;
                // Trailing separators are removed before browsing, so the one found at the end
                // must have been added by OnBrowse.
                while (!folder.empty() && folder.back() == '/')
                    folder.pop_back();
                uimtest::Type(dialog, IDC_LQACQ_EMULATOR_PATH, folder.c_str());
                dialog->OnBrowse();
                after = uimtest::ItemText(dialog, IDC_LQACQ_EMULATOR_PATH);
            },
            IDCANCEL);
        // The message is information and not a refusal: the path ends with a separator in all
        // three cases.
        EXPECT_EQ(boxes.boxes.size(), c.boxes) << c.folder;
        if (c.boxes) {
            EXPECT_EQ(boxes.boxes[0].text, "There is no image file in this folder.");
        }
        EXPECT_EQ(after.Right(1), "/");
    }
}

// The property-set page on a loaded frame grabber with its "Default" set.
class PropertySetsUI : public AcqUI
{
protected:
    // Loads one grabber and fetches the real page. The window handle is checked too, since the
    // tests click its buttons.
    void SetUp() override
    {
        AcqUI::SetUp();
        List({{"Grabber", "Full"}}, "Grabber");
        control = folders.Control("Full");
        page = dynamic_cast<CLQPropertyManagerWnd*>(LQF_GetAcquisitionPage(LQAcqPage::PropertyManager, true));
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->GetSafeHwnd(), nullptr);
    }
    // Presses New and answers the name dialog that opens. With a null name the suggested one is
    // accepted. The click comes last because it blocks until the dialog closes.
    void NewSet(const char* name)
    {
        uimtest::WhenModal([&] {
            CDialog* dialog = uimtest::ModalDialog();
            if (name)
                uimtest::Type(dialog, IDC_LQUI_RENAME_EDIT, name);
            uimtest::Click(dialog, IDOK);
        });
        uimtest::Click(page, IDC_LQACQ_PROPERTY_NEW);
    }
    // Reads the names from the page's list, so the tests check what the user sees and not just the
    // manager.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < page->m_listProperty.GetCount(); ++i) {
            CString text;
            page->m_listProperty.GetText(i, text);
            names.emplace_back(text.GetString());
        }
        return names;
    }

    TestAcqControl* control = nullptr;
    CLQPropertyManagerWnd* page = nullptr;
};

TEST_F(PropertySetsUI, NewCopiesTheCurrentSettingsUnderANewIdentityWithoutSwitching)
{
    ASSERT_EQ(Sets().GetDevicePropertiesCount(), 1);
    // A single set cannot be deleted; the button becomes available with the second one.
    EXPECT_FALSE(uimtest::IsEnabled(page, IDC_LQACQ_PROPERTY_DELETE));
    CLQAcquisitionDeviceProperty* current = Sets().GetCurrentDeviceProperty();
    // Changed in memory and not applied, so the copy shows that New takes the current values and
    // not those the camera was loaded with.
    current->m_Hue.m_nValue = 77;
    NewSet(nullptr);
    ASSERT_EQ(Sets().GetDevicePropertiesCount(), 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Default", "New Property"}));
    // The new set is added behind the current one, which stays current and selected.
    EXPECT_EQ(Sets().GetCurrentDevicePropertiesIndex(), 0);
    EXPECT_EQ(page->m_listProperty.GetCurSel(), 0);
    CLQAcquisitionDeviceProperty* copy = Sets().GetDeviceProperties(1)->GetCurrentDeviceProperty();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_Hue.m_nValue, 77);
    // A copied identity would make the two properties impossible to tell apart by m_ID.
    EXPECT_NE(copy->m_ID, current->m_ID);
    EXPECT_TRUE(uimtest::IsEnabled(page, IDC_LQACQ_PROPERTY_DELETE));
}

TEST_F(PropertySetsUI, ChoosingASetAppliesItAndRenamingNamesTheSelectedOne)
{
    NewSet("Bright");
    // A hue of 12 differs from the default set's value, so the camera's last hue shows which set
    // was applied.
    Sets().GetDeviceProperties(1)->GetCurrentDeviceProperty()->m_Hue.m_nValue = 12;
    const int applied = control->setPropertyCalls;
    page->m_listProperty.SetCurSel(1);
    // The handler is called by hand, because setting the selection from code sends no
    // notification.
    page->OnSelectionChange();
    EXPECT_EQ(Sets().GetCurrentDevicePropertiesIndex(), 1);
    // Choosing a set reaches the camera exactly once.
    EXPECT_EQ(control->setPropertyCalls, applied + 1);
    EXPECT_EQ(control->lastSetPropertyHue, 12);
    EXPECT_EQ(page->GetProperty(), Sets().GetCurrentDeviceProperty());

    uimtest::WhenModal([&] {
        CDialog* dialog = uimtest::ModalDialog();
        // The dialog opens with the name of the selected set, not of the first one.
        EXPECT_EQ(uimtest::ItemText(dialog, IDC_LQUI_RENAME_EDIT), "Bright");
        uimtest::Type(dialog, IDC_LQUI_RENAME_EDIT, "Dark");
        uimtest::Click(dialog, IDOK);
    });
    uimtest::Click(page, IDC_LQACQ_PROPERTY_RENAME);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Default", "Dark"}));
}

TEST_F(PropertySetsUI, DeletingTheCurrentSetLeavesNoPageOnItsProperty)
{
    NewSet("Second");
    page->m_listProperty.SetCurSel(1);
    page->OnSelectionChange();
    // The address is kept for the comparison before the deletion and is not used after it.
    CLQAcquisitionDeviceProperty* deleted = Sets().GetCurrentDeviceProperty();
    ASSERT_EQ(page->GetProperty(), deleted);
    uimtest::Click(page, IDC_LQACQ_PROPERTY_DELETE);
    EXPECT_EQ(Sets().GetDevicePropertiesCount(), 1);
    EXPECT_EQ(Names(), std::vector<std::string>{"Default"});
    // The page held a pointer into the deleted set. It must now point to the remaining set's
    // property, or the next refresh would read freed memory.
    EXPECT_EQ(page->GetProperty(), Sets().GetCurrentDeviceProperty());
    EXPECT_NE(page->GetProperty(), nullptr);
    EXPECT_FALSE(uimtest::IsEnabled(page, IDC_LQACQ_PROPERTY_DELETE));
}

// The image and frame-grabber pages on a loaded frame grabber (two devices).
class CameraPagesUI : public AcqUI
{
protected:
    // The plug-in is added and told to report two devices before List loads it, because the
    // properties are built per device during loading.
    void SetUp() override
    {
        AcqUI::SetUp();
        folders.AddPlugin("Full");
        control = folders.Control("Full");
        ASSERT_NE(control, nullptr);
        control->deviceCount = 2;
        List({{"Grabber", "Full"}}, "Grabber");
        property = Sets().GetCurrentDeviceProperty();
        ASSERT_NE(property, nullptr);
    }
    // Fetches the page and reloads it, so that it shows the property values the test has just
    // written.
    template <class Page> Page* Open(LQAcqPage kind)
    {
        auto* page = dynamic_cast<Page*>(LQF_GetAcquisitionPage(kind, true));
        EXPECT_NE(page, nullptr);
        if (page)
            page->ReloadProperty();
        return page;
    }
    // Null when the page lacks the item or the item is not a slider.
    static CSliderCtrl* Slider(CDialog* page, UINT id)
    {
        return dynamic_cast<CSliderCtrl*>(page->GetDlgItem(id));
    }

    TestAcqControl* control = nullptr;
    CLQAcquisitionDeviceProperty* property = nullptr;
};

TEST_F(CameraPagesUI, OffsetAndSizeStepsStopAtTheirLimits)
{
    using P = CLQAcquisitionDeviceProperty;
    // Each row gives the button, the range it changes, the value before and after, and whether the
    // step is refused. With limits 0 and 10, a step right from 5 gives 6 and one from 10 is
    // refused. A value already outside may move back, 12 to 11, but not further out; -3 going down
    // is refused as well.
    const struct
    {
        UINT button;
        CLQAcquisitionRangeProperty P::*range;
        int value;
        int after;
        bool refused;
    } cases[] = {
        {IDC_LQACQ_OFFSET_RIGHT, &P::m_SignalOffsetH, 5, 6, false},
        {IDC_LQACQ_OFFSET_RIGHT, &P::m_SignalOffsetH, 10, 10, true},
        {IDC_LQACQ_OFFSET_RIGHT, &P::m_SignalOffsetH, 12, 12, true}, // beyond the range: no further out
        {IDC_LQACQ_OFFSET_LEFT, &P::m_SignalOffsetH, 12, 11, false},
        {IDC_LQACQ_OFFSET_LEFT, &P::m_SignalOffsetH, 0, 0, true},
        {IDC_LQACQ_OFFSET_UP, &P::m_SignalOffsetV, 5, 6, false},
        {IDC_LQACQ_OFFSET_DOWN, &P::m_SignalOffsetV, -3, -3, true},
        {IDC_LQACQ_SIZE_UP, &P::m_SignalSizeV, 9, 10, false},
        {IDC_LQACQ_SIZE_DOWN, &P::m_SignalSizeV, 1, 0, false},
        {IDC_LQACQ_SIZE_RIGHT, &P::m_SignalSizeH, 10, 10, true},
        {IDC_LQACQ_SIZE_LEFT, &P::m_SignalSizeH, 3, 2, false},
    };
    // All four ranges run from 0 to 10 and are supported, so the table's limits hold for each
    // button.
    for (CLQAcquisitionRangeProperty P::*range :
         {&P::m_SignalOffsetH, &P::m_SignalOffsetV, &P::m_SignalSizeH, &P::m_SignalSizeV})
        property->*range = {10, 0, 0, 1};
    auto* page = Open<CLQFrameGrabberPropertyWnd>(LQAcqPage::FrameGrabber);
    ASSERT_NE(page, nullptr);
    for (const auto& c : cases) {
        (property->*c.range).m_nValue = c.value;
        // Counted anew for each row, as the accepted steps before it have already raised the
        // total.
        const int applied = control->setPropertyCalls;
        uimtest::BoxRecorder boxes;
        ASSERT_TRUE(uimtest::IsEnabled(page, c.button));
        uimtest::Click(page, c.button);
        EXPECT_EQ((property->*c.range).m_nValue, c.after) << c.button << " " << c.value;
        // A refused step must not reach the camera; an accepted one reaches it once.
        EXPECT_EQ(control->setPropertyCalls, applied + (c.refused ? 0 : 1));
        ASSERT_EQ(boxes.boxes.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(boxes.boxes[0].text, "Out of range!");
        }
    }
}

TEST_F(CameraPagesUI, TheGrabberListsFollowTheDeviceAndADeviceChangeReloads)
{
    // Support is taken away before the page opens, so the offset button must come up disabled.
    property->m_SignalOffsetH.m_nHWSupport = 0;
    auto* page = Open<CLQFrameGrabberPropertyWnd>(LQAcqPage::FrameGrabber);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(uimtest::IsEnabled(page, IDC_LQACQ_GRABBER_CHANNEL));
    EXPECT_FALSE(uimtest::IsEnabled(page, IDC_LQACQ_OFFSET_LEFT));
    EXPECT_TRUE(uimtest::IsEnabled(page, IDC_LQACQ_GRABBER_DEVICE));

    CLQAcquisitionDeviceProperties* set = Sets().GetCurrentDeviceProperties();
    ASSERT_EQ(set->GetDevicePropertyCount(), 2);
    // Device 1 is given two channels and a signal of its own, while the page still shows device 0.
    CLQAcquisitionDeviceProperty* second = set->GetDeviceProperty(1);
    second->m_Channel.AddChannel(static_cast<LQAcqChannel>(1), "Composite");
    second->m_Channel.AddChannel(static_cast<LQAcqChannel>(2), "S-Video");
    second->m_Channel.m_nCurrent = 1;
    second->m_nSignal = 1;
    auto* devices = dynamic_cast<CComboBox*>(page->GetDlgItem(IDC_LQACQ_GRABBER_DEVICE));
    devices->SetCurSel(1);
    // Setting the selection from code sends no notification, so the message is built by hand:
    // control id in the low word, CBN_SELCHANGE in the high word, window handle in lParam.
    page->SendMessage(
        WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDC_LQACQ_GRABBER_DEVICE), static_cast<WORD>(CBN_SELCHANGE)),
        reinterpret_cast<LPARAM>(devices->GetSafeHwnd()));
    // The device change has to arrive in three places: the manager's current property, the page's
    // pointer and the camera.
    EXPECT_EQ(Sets().GetCurrentDeviceProperty(), second);
    EXPECT_EQ(page->GetProperty(), second);
    EXPECT_EQ(control->lastSetPropertyDevice, 1);
    auto* channels = dynamic_cast<CComboBox*>(page->GetDlgItem(IDC_LQACQ_GRABBER_CHANNEL));
    // The channel list was disabled for the first device and becomes usable once the second
    // device's channels fill it.
    EXPECT_TRUE(uimtest::IsEnabled(page, IDC_LQACQ_GRABBER_CHANNEL));
    EXPECT_EQ(channels->GetCount(), 2);
    EXPECT_EQ(channels->GetCurSel(), 1);
    EXPECT_EQ(dynamic_cast<CComboBox*>(page->GetDlgItem(IDC_LQACQ_GRABBER_SIGNAL))->GetCurSel(), 1);
}

TEST_F(CameraPagesUI, ASliderStoresItsValueAndResetKeepsTheLoadedRanges)
{
    // Upper limit 100, lower limit -20, value 40, supported. The negative lower limit shows that
    // the slider does not assume a range from zero.
    property->m_Hue = {100, -20, 40, 1};
    property->m_Sharpness = {7, 0, 3, 1};
    auto* page = Open<CLQImagePropertyWnd>(LQAcqPage::Image);
    ASSERT_NE(page, nullptr);
    CSliderCtrl* hue = Slider(page, IDC_LQACQ_HUE_SLIDER);
    ASSERT_NE(hue, nullptr);
    EXPECT_EQ(hue->GetRangeMin(), -20);
    EXPECT_EQ(hue->GetRangeMax(), 100);
    EXPECT_EQ(hue->GetPos(), 40);
    EXPECT_EQ(uimtest::ItemText(page, IDC_LQACQ_HUE_EDIT), "40");

    const int applied = control->setPropertyCalls;
    // Acts like one key or arrow step by the user, so the slider's notifications run: 40 becomes
    // 41 in the property, the edit and the camera.
    hue->GetSliderWidget()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(property->m_Hue.m_nValue, 41);
    EXPECT_EQ(uimtest::ItemText(page, IDC_LQACQ_HUE_EDIT), "41");
    EXPECT_GT(control->setPropertyCalls, applied);
    EXPECT_EQ(control->lastSetPropertyHue, 41);
    // Moving one slider must not write the values of the others.
    EXPECT_EQ(property->m_Sharpness.m_nValue, 3);

    uimtest::Click(page, IDC_LQACQ_FLIP_H);
    EXPECT_EQ(property->m_HorizontalFlip.m_nFlip, 1);
    // The second click undoes the first, so the stored flag follows the button's state.
    uimtest::Click(page, IDC_LQACQ_FLIP_H);
    EXPECT_EQ(property->m_HorizontalFlip.m_nFlip, 0);

    uimtest::Click(page, IDC_LQACQ_IMAGE_RESET);
    // Hue goes back to 0, while the limits -20 and 100 loaded from the property stay.
    EXPECT_EQ(property->m_Hue.m_nValue, 0);
    EXPECT_EQ(hue->GetPos(), 0);
    EXPECT_EQ(hue->GetRangeMin(), -20);
    EXPECT_EQ(hue->GetRangeMax(), 100);
}

TEST_F(CameraPagesUI, PixoramSlidersFollowHardwareSupportAndTheirEditsStillShowTheValue)
{
    // The last field is 0, so hue is unsupported: its slider is disabled, yet its edit still shows
    // 30.
    property->m_Hue = {100, 0, 30, 0};
    property->m_Gamma = {10, 0, 4, 1};
    auto* page = Open<CLQPixoramImagePropertyWnd>(LQAcqPage::PixoramImage);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(uimtest::IsEnabled(page, IDC_LQACQ_HUE_SLIDER));
    EXPECT_EQ(uimtest::ItemText(page, IDC_LQACQ_HUE_EDIT), "30");
    EXPECT_TRUE(uimtest::IsEnabled(page, IDC_LQACQ_GAMMA_SLIDER));
    // This page has no contrast slider at all, which differs from having a disabled one.
    EXPECT_EQ(page->GetDlgItem(IDC_LQACQ_CONTRAST_SLIDER), nullptr);
}

// The Pixoram camera page: the video format, the exposure and gain with their automatic switches (each
// switch disables its controls), the spin moving the slider within the camera's limits, and its refresh
// enabling the Pixoram image page by the camera's support.
TEST_F(CameraPagesUI, PixoramCameraSwitchesDisableTheirControlsAndTheSpinMovesTheSlider)
{
    // The names that came with the device are dropped, so that the format list has exactly the two
    // entries added below.
    property->m_Scan[0].m_ScanCenterNames.RemoveAll();
    for (const char* name : {"640 x 480", "1280 x 1024"})
        property->m_Scan[0].m_ScanCenterNames.Add(name);
    property->m_Scan[0].m_nCenterCurrent = 0;
    property->m_Exposure[0].m_nExpTimeMin = 100;
    property->m_Exposure[0].m_nExpTimeMax = 5000;
    // One below the maximum, so the first step reaches the limit and the second runs against it.
    property->m_Exposure[0].m_nExpTime = 4999;
    property->m_Exposure[0].m_nAutoHW = 0;
    property->m_Gain[0] = {40, 2, 8, 1}; // automatic gain on
    property->m_Hue = {100, 0, 30, 0};
    // The image page is opened first, because the end of the test checks that refreshing the
    // camera page changes it.
    auto* image = Open<CLQPixoramImagePropertyWnd>(LQAcqPage::PixoramImage);
    auto* page = Open<CLQPixoramDigitalCameraPropertyWnd>(LQAcqPage::PixoramCamera);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(page->IsReady());
    EXPECT_EQ(Slider(page, IDC_LQACQ_PIX_EXPOSURE)->GetRangeMin(), 100);
    EXPECT_EQ(Slider(page, IDC_LQACQ_PIX_EXPOSURE)->GetPos(), 4999);
    EXPECT_EQ(uimtest::ItemText(page, IDC_LQACQ_PIX_EXPOSURE_EDIT), "4999");
    EXPECT_EQ(uimtest::ItemText(page, IDC_LQACQ_PIX_GAIN_EDIT), "8");
    EXPECT_TRUE(uimtest::IsEnabled(page, IDC_LQACQ_PIX_EXPOSURE));
    // For gain the last field of the range serves as the automatic switch: 1 disables the slider
    // and its edit.
    EXPECT_FALSE(uimtest::IsEnabled(page, IDC_LQACQ_PIX_GAIN)) << "automatic gain";
    EXPECT_FALSE(uimtest::IsEnabled(page, IDC_LQACQ_PIX_GAIN_EDIT));

    auto* spin = dynamic_cast<CSpinButtonCtrl*>(page->GetDlgItem(IDC_LQACQ_PIX_EXPOSURE_SPIN));
    ASSERT_NE(spin, nullptr);
    int applied = control->setPropertyCalls;
    // The first step moves 4999 to 5000; the second stays at 5000.
    spin->Step(TRUE);
    EXPECT_EQ(property->m_Exposure[0].m_nExpTime, 5000);
    spin->Step(TRUE);
    EXPECT_EQ(property->m_Exposure[0].m_nExpTime, 5000) << "kept at the maximum";
    // Both steps are applied to the camera, even the second one that changes no value.
    EXPECT_EQ(control->setPropertyCalls, applied + 2);

    // The format choice and the switches reach the camera.
    auto* formats = dynamic_cast<CComboBox*>(page->GetDlgItem(IDC_LQACQ_PIX_FORMAT));
    ASSERT_NE(formats, nullptr);
    EXPECT_EQ(formats->GetCount(), 2);
    formats->SetCurSel(1);
    // The same kind of message as for the device list, with CBN_SELCHANGE shifted into the high
    // word by hand.
    page->SendMessage(WM_COMMAND, static_cast<WPARAM>(IDC_LQACQ_PIX_FORMAT | (CBN_SELCHANGE << 16)),
                      reinterpret_cast<LPARAM>(formats->GetSafeHwnd()));
    EXPECT_EQ(property->m_Scan[0].m_nCenterCurrent, 1);
    uimtest::Click(page, IDC_LQACQ_PIX_AUTO_EXPOSURE);
    // Switching automatic exposure on sets the flag to 1 and disables both the slider and its
    // spin.
    EXPECT_EQ(property->m_Exposure[0].m_nAutoHW, 1);
    EXPECT_FALSE(uimtest::IsEnabled(page, IDC_LQACQ_PIX_EXPOSURE));
    EXPECT_FALSE(uimtest::IsEnabled(page, IDC_LQACQ_PIX_EXPOSURE_SPIN));
    uimtest::Click(page, IDC_LQACQ_PIX_AUTO_GAIN);
    // Gain started out automatic, so this click switches it off, the field falls to 0 and the
    // slider becomes usable.
    EXPECT_EQ(property->m_Gain[0].m_nHWSupport, 0);
    EXPECT_TRUE(uimtest::IsEnabled(page, IDC_LQACQ_PIX_GAIN));

    // The camera gained hue support: the camera page's refresh enables the image page's slider.
    EXPECT_FALSE(uimtest::IsEnabled(image, IDC_LQACQ_HUE_SLIDER));
    // Changing the property alone does not touch the open image page; the Refresh below carries
    // the new support over to it.
    property->m_Hue.m_nHWSupport = 1;
    page->Refresh();
    EXPECT_TRUE(uimtest::IsEnabled(image, IDC_LQACQ_HUE_SLIDER));
}

TEST_F(CameraPagesUI, ASetChangeReloadsEveryOpenPage)
{
    auto* image = Open<CLQImagePropertyWnd>(LQAcqPage::Image);
    auto* sets =
        dynamic_cast<CLQPropertyManagerWnd*>(LQF_GetAcquisitionPage(LQAcqPage::PropertyManager, true));
    ASSERT_NE(image, nullptr);
    ASSERT_NE(sets, nullptr);
    Sets().CreateNewDeviceProperties("Second");
    CLQAcquisitionDeviceProperties* second = Sets().GetDeviceProperties(1);
    ASSERT_NE(second, nullptr);
    // The new set needs a current device before its current property can be fetched.
    second->SetCurrentDeviceProperty(0);
    CLQAcquisitionDeviceProperty* other = second->GetCurrentDeviceProperty();
    ASSERT_NE(other, nullptr);
    // The limit 50 and value 25 are given here so that the image page's controls show which set
    // they were loaded from.
    other->m_Hue = {50, 0, 25, 1};
    // The set was created behind the page's back, so the list must be refreshed before entry 1 can
    // be selected.
    sets->Refresh();
    sets->m_listProperty.SetCurSel(1);
    sets->OnSelectionChange();
    // The choice was made on the property-set page, yet the image page must follow it in its
    // pointer, its edit and its slider range.
    EXPECT_EQ(image->GetProperty(), other);
    EXPECT_EQ(uimtest::ItemText(image, IDC_LQACQ_HUE_EDIT), "25");
    EXPECT_EQ(Slider(image, IDC_LQACQ_HUE_SLIDER)->GetRangeMax(), 50);
}

} // namespace
