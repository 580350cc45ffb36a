/*
 * Runs the hardness manager's dialogs against test driver libraries and checks the tester's
 * configuration, the settings files and the messages sent to a receiver window. The fixture fills
 * a temporary driver folder and loads it into the process-wide manager; Tester then gives the
 * first device a known set of lenses and forces. RunSetup and RunList register a step, open the
 * dialog and return its result, with the helpers acting as the user inside the step. Tests read
 * the active tester's turret, stage and connection afterwards, since the dialogs write their
 * changes there.
 */
#include <lquimanager/CLQHardnessConfigPreferenceDlg.h>
#include <lquimanager/CLQHardnessManagerUI.h>
#include <lquimanager/CLQHardnessSetupPages.h>
#include <lquimanager/CLQPreferenceDialog.h>

#include "../common/UIManagerTestSupport.h"

#include <lqhardnessmanager/CLQHardnessBase.h>
#include <lqhardnessmanager/CLQHardnessManager.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CListBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <testsupport/TempDir.h>
#include <testsupport/TempHome.h>
#include <testsupport/TestApp.h>

#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Messages = std::vector<std::pair<UINT, WPARAM>>;

// Keeps the hardness UI's messages.
class Receiver : public CWnd
{
public:
    Receiver() { Create(nullptr, "receiver", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Keeps this range of ids and drops the window's other traffic, so tests can compare the
        // whole list, order included.
        if (message >= 17027 && message <= 17033)
            messages.emplace_back(message, wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    Messages messages;
};

// The process-wide manager on a driver folder holding the HM ("hm.so") or also the MVK test tester,
// and a settings folder; the tester the test works on is active and started.
class HardnessUI : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application comes first because the fixture's windows need it; the folders and the
        // library copy must be there before the manager searches them for drivers.
        lqtest::TestApp();
        fs::create_directories(m_drivers);
        fs::create_directories(m_settings);
        fs::copy_file(LQ_TEST_HARDNESS_HM, m_drivers / "hm.so");
        fs::permissions(m_drivers, fs::perms::owner_all);
        // The manager outlives the test and its drivers keep their settings when no file is found: only
        // this test's own copy of the library gives a tester no earlier test has changed.
        LQF_GetHardnessManager().LoadDrivers(Drivers().c_str(), Settings().c_str());
    }
    void TearDown() override
    {
        // A test's receiver is a local that is already destroyed by now. The manager's UI lives
        // on, so its pointer is cleared before the testers are released.
        LQF_GetHardnessManagerUI().SetMSGReceiver(nullptr);
        LQF_GetHardnessManager().Release();
    }
    std::string Drivers() const { return m_drivers.string(); }
    std::string Settings() const { return m_settings.string(); }
    // The HM tester, active and started, with two lens scales, three forces and a fitted slot A.
    CLQHardnessBase* Tester()
    {
        CLQHardnessManager& manager = LQF_GetHardnessManager();
        // Null when no driver was loaded; the tests assert on the result before using it.
        CLQHardnessBase* tester = manager.GetDevice(0);
        if (!tester)
            return nullptr;
        manager.SetActiveDevice(tester);
        // No line is open: releasing it sends no local-mode command.
        tester->DisableSerial();
        // No settings file exists in most tests, but the call also tells the tester its folder,
        // which later saving needs.
        tester->LoadConfig(Settings().c_str());
        tester->Initialize();
        // The lists are rebuilt from empty, so indexes are known: NONE is 0, X5 is 1 and X20 is 2.
        tester->RemoveAllLensScale();
        for (const char* scale : {"NONE", "X5", "X20"})
            tester->SetLensScale(scale);
        tester->GetTurretConfig()->GetLens(LQLENS_OA)->SetAvail(1);
        tester->RemoveAllTestForceVale();
        // The first two forces differ after the decimal point alone, so a list that wrote back its
        // shown whole numbers would be caught.
        for (double gf : {4903.3, 4903.9, 9807.0})
            tester->AddTestForceValue(gf);
        return tester;
    }
    // Needs an active tester; it looks the turret up on every call and so follows a change of the
    // active device.
    CLQTurretConfig& Turret() { return *LQF_GetHardnessManager().GetActiveDevice()->GetTurretConfig(); }

    // Runs the setup dialog; `step` sees it while it is open and closes it.
    int RunSetup(const std::function<void(CLQPreferenceDialog&)>& step)
    {
        // The step is captured by value, so the registered function doesn't depend on this call's
        // parameter.
        uimtest::WhenModal([step] {
            auto* dialog = dynamic_cast<CLQPreferenceDialog*>(uimtest::ModalDialog());
            // A failed assertion leaves just this lambda, not the test.
            ASSERT_NE(dialog, nullptr);
            step(*dialog);
        });
        return LQF_GetHardnessManagerUI().ShowSetupDlg();
    }
    // Runs a list dialog of the given mode.
    template <class Dialog> static int RunList(int mode, const std::function<void(CDialog&)>& step)
    {
        // The mode goes to the dialog's constructor; in the tests below, 0 edits the forces or the
        // ball diameters and 1 the lens scales.
        Dialog dialog(mode);
        uimtest::WhenModal([step] { step(*uimtest::ModalDialog()); });
        return static_cast<int>(dialog.DoModal());
    }
    static std::vector<std::string> ListTexts(CDialog& dialog)
    {
        std::vector<std::string> texts;
        // A dialog without the list gives an empty result rather than a crash, because the loop
        // tests the pointer too.
        auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(int(IDC_LQHARDNESS_CONFIG_LIST)));
        for (int i = 0; list && i < list->GetCount(); ++i) {
            CString text;
            list->GetText(i, text);
            texts.emplace_back(text.GetString());
        }
        return texts;
    }
    static void SelectRow(CDialog& dialog, int row)
    {
        auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(int(IDC_LQHARDNESS_CONFIG_LIST)));
        ASSERT_NE(list, nullptr);
        list->SetCurSel(row);
        // Setting the selection in code sends no notification, so it is sent by hand; without it
        // the dialog would not update its buttons. Row -1 clears the selection.
        NotifyParent(*list, LBN_SELCHANGE);
    }
    static void AddNumber(CDialog& dialog, const char* text)
    {
        uimtest::Type(&dialog, int(IDC_LQHARDNESS_CONFIG_NUMBER), text);
        uimtest::Click(&dialog, int(IDC_LQHARDNESS_CONFIG_ADD));
    }
    static CComboBox* Combo(CDialog* page, UINT id)
    {
        return dynamic_cast<CComboBox*>(page->GetDlgItem(int(id)));
    }
    // Selects as a click does: the page hears the change.
    static void Choose(CDialog* page, UINT id, int index)
    {
        CComboBox* combo = Combo(page, id);
        ASSERT_NE(combo, nullptr) << id;
        // As with the list, the page hears nothing of SetCurSel, so the change is announced
        // separately. That also makes the page count as modified, and OK then applies it.
        combo->SetCurSel(index);
        NotifyParent(*combo, CBN_SELCHANGE);
    }
    static std::vector<std::string> ComboTexts(CDialog* page, UINT id)
    {
        std::vector<std::string> texts;
        CComboBox* combo = Combo(page, id);
        for (int i = 0; combo && i < combo->GetCount(); ++i) {
            CString text;
            combo->GetLBText(i, text);
            texts.emplace_back(text.GetString());
        }
        return texts;
    }
    static bool Visible(CDialog* page, UINT id)
    {
        CWnd* item = page->GetDlgItem(int(id));
        return item && item->IsWindowVisible();
    }
    static bool Checked(CDialog* page, UINT id)
    {
        // A missing button and one of another class both read as unchecked.
        auto* button = dynamic_cast<CButton*>(page->GetDlgItem(int(id)));
        return button && button->GetCheck() == BST_CHECKED;
    }

    lqtest::TempHome m_home;
    // Declared before the two paths below, which are built from it: members are initialised in the
    // order of declaration.
    lqtest::TempDir m_dir;
    fs::path m_drivers = m_dir.Path() / "Hardness";
    fs::path m_settings = m_dir.Path() / "Config";
};

} // namespace

TEST_F(HardnessUI, WithoutATesterEveryCancelAtStartAsksAgain)
{
    uimtest::BoxRecorder boxes;
    int selections = 0;
    bool setupShown = false;
    // Two Cancels, then OK on the preselected first tester; its settings are missing, so setup follows.
    std::function<void()> step = [&] {
        // One step serves both dialogs that can open. The setup dialog is cancelled and ends the
        // chain; the selection registers the step again before it is closed.
        auto* dialog = uimtest::ModalDialog();
        if (dynamic_cast<CLQPreferenceDialog*>(dialog)) {
            setupShown = true;
            uimtest::Click(dialog, IDCANCEL);
            return;
        }
        ++selections;
        EXPECT_EQ(uimtest::ItemText(dialog, int(IDC_LQHARDNESS_SELECT_TEXT)),
                  "Select a installed Hardness Tester in the combo box");
        EXPECT_EQ(ComboTexts(dialog, IDC_LQHARDNESS_SELECT_LIST), std::vector<std::string>{"Test HM"});
        // Must come before the closing click, since the next modal loop, a repeated selection or
        // the setup, starts while this dialog's call is still being answered.
        uimtest::WhenModal(step);
        if (selections < 3)
            dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        else
            uimtest::Click(dialog, IDOK);
    };
    uimtest::WhenModal(step);
    EXPECT_EQ(LQF_GetHardnessManagerUI().Initialize(Drivers().c_str(), Settings().c_str(), "start"), 1);
    EXPECT_EQ(selections, 3);
    EXPECT_TRUE(setupShown);
    // One box for each of the two Cancels; the OK on the third selection brings none.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    for (const auto& box : boxes.boxes)
        EXPECT_EQ(box.text, "Please select Hardness");
    ASSERT_NE(LQF_GetHardnessManager().GetActiveDevice(), nullptr);
    EXPECT_EQ(LQF_GetHardnessManager().GetActiveDevice()->GetName(), "Test HM");
    // The choice is written to the settings folder although the setup was cancelled.
    std::ifstream active(m_settings / "ActiveHardness");
    std::string name;
    std::getline(active, name);
    EXPECT_NE(name.find("Test HM"), std::string::npos);
}

// Which pages a tester gets: the decimal page for a ball indenter, the port page only on a serial line.
TEST_F(HardnessUI, ThePagesFollowTheIndenterAndTheConnection)
{
    struct Case
    {
        const char* name;
        LQIndentType firstSlot;
        int connectType;
    };
    const Case cases[] = {
        {"Vickers on a serial line", LQINDENTTYPE_VICKERS, 0},
        {"Brinell on a serial line", LQINDENTTYPE_BRINELL, 0},
        {"Knoop, not serial", LQINDENTTYPE_KNOOP, 1},
        {"Brinell, not serial", LQINDENTTYPE_BRINELL, 1},
    };
    for (const Case& c : cases) {
        // Called for every case so that the forces, scales and connection start from the same
        // state; the indenter is then set for the case.
        CLQHardnessBase* tester = Tester();
        ASSERT_NE(tester, nullptr);
        tester->GetTurretConfig()->GetIndent(LQINDENT_IA)->SetIndentType(c.firstSlot);
        tester->GetTurretConfig()->GetIndent(LQINDENT_IA)->AddBrinellDiameter(2.5);
        tester->GetConnectInfo().m_nConnectType = c.connectType;
        std::vector<std::string> kinds;
        bool defaultsShown = false, diameterEditShown = false;
        std::vector<std::string> indentA;
        RunSetup([&](CLQPreferenceDialog& dialog) {
            for (int i = 0; i < dialog.GetPageCount(); ++i) {
                // Pages are recognised by class and noted in their order, so a missing page and a
                // wrong order both show up.
                CLQPreferencePage* page = dialog.GetPage(i);
                if (dynamic_cast<CLQDeviceHardnessPropertyGeneralPage*>(page))
                    kinds.push_back("general");
                else if (dynamic_cast<CLQHardnessProperStagePage*>(page))
                    kinds.push_back("stage");
                else if (dynamic_cast<CLQHardnessProperHBDecimalPage*>(page))
                    kinds.push_back("decimal");
                else if (dynamic_cast<CLQDevicePropertyPortPage*>(page))
                    kinds.push_back("port");
            }
            CDialog* general = dialog.GetPage(0);
            defaultsShown =
                Visible(general, IDC_LQHARDNESS_DEFAULT_A) || Visible(general, IDC_LQHARDNESS_DEFAULT_B);
            // The diameter editor and the "Default" buttons exclude each other: a ball indenter
            // shows the first, the other types the second.
            diameterEditShown = Visible(general, IDC_LQHARDNESS_DIAMETER_EDIT);
            indentA = ComboTexts(general, IDC_LQHARDNESS_INDENT_A);
            uimtest::Click(&dialog, IDCANCEL);
        });
        const bool brinell = c.firstSlot == LQINDENTTYPE_BRINELL;
        // The second page is always there but is the decimal page for a ball and the stage page
        // otherwise. A serial Vickers tester gives general, stage, port; a Brinell one that isn't
        // serial gives general, decimal.
        std::vector<std::string> expected{"general", brinell ? "decimal" : "stage"};
        if (c.connectType == 0)
            expected.push_back("port");
        EXPECT_EQ(kinds, expected) << c.name;
        EXPECT_EQ(defaultsShown, !brinell) << c.name;
        EXPECT_EQ(diameterEditShown, brinell) << c.name;
        const std::vector<std::string> balls{"Steel Ball", "Tungsten Carbide Ball"};
        const std::vector<std::string> kindsOfIndent{"NONE", "Vickers", "Knoop"};
        // The same combo box lists ball materials for a ball indenter and indenter types for the
        // others.
        EXPECT_EQ(indentA, brinell ? balls : kindsOfIndent) << c.name;
    }
}

TEST_F(HardnessUI, SetupOkRestartsTheTesterAndTellsIndenterLensesAndForcesInThatOrder)
{
    CLQHardnessBase* tester = Tester();
    ASSERT_NE(tester, nullptr);
    // Slot B is filled and made active, so the message must carry the type of the slot in use and
    // not that of slot A.
    tester->GetTurretConfig()->GetIndent(LQINDENT_IB)->SetIndentType(LQINDENTTYPE_KNOOP);
    tester->GetTurretConfig()->SetActiveIndent(LQINDENT_IB);
    Receiver receiver;
    LQF_GetHardnessManagerUI().SetMSGReceiver(&receiver);
    EXPECT_EQ(RunSetup([](CLQPreferenceDialog& dialog) { uimtest::Click(&dialog, IDOK); }), IDOK);
    // No page was changed, so these three come from closing with OK alone. The indenter message
    // carries the type, the other two carry 0.
    EXPECT_EQ(receiver.messages, (Messages{{17030, LQINDENTTYPE_KNOOP}, {17029, 0}, {17028, 0}}));
    EXPECT_EQ(tester->CheckInitialized(), 1);
    EXPECT_TRUE(fs::exists(m_settings / "Test HM.set"));

    // A changed General page applies first, in its own order, then the same three.
    receiver.messages.clear();
    RunSetup([](CLQPreferenceDialog& dialog) {
        // Index 2 is X20, counted with NONE at 0. The change marks the General page, so it is
        // applied on OK.
        Choose(dialog.GetPage(0), IDC_LQHARDNESS_LENS_FIRST, 2);
        uimtest::Click(&dialog, IDOK);
    });
    // The first three come from the page's own apply, lenses before the indenter; the last three
    // are the closing sequence seen above, indenter before the lenses.
    const Messages expected{{17029, 0}, {17030, LQINDENTTYPE_KNOOP},
                            {17028, 0}, {17030, LQINDENTTYPE_KNOOP},
                            {17029, 0}, {17028, 0}};
    EXPECT_EQ(receiver.messages, expected);
    EXPECT_EQ(Turret().GetLens(LQLENS_OA)->GetActiveLensSclae(), 2);

    // Without a receiver nothing is sent; Cancel changes nothing.
    LQF_GetHardnessManagerUI().SetMSGReceiver(nullptr);
    receiver.messages.clear();
    EXPECT_EQ(RunSetup([](CLQPreferenceDialog& dialog) { uimtest::Click(&dialog, IDOK); }), IDOK);
    EXPECT_EQ(RunSetup([](CLQPreferenceDialog& dialog) {
                  // Picks another scale and cancels, so the active index must still be the 2
                  // stored by the run before.
                  Choose(dialog.GetPage(0), IDC_LQHARDNESS_LENS_FIRST, 1);
                  uimtest::Click(&dialog, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_TRUE(receiver.messages.empty());
    EXPECT_EQ(Turret().GetLens(LQLENS_OA)->GetActiveLensSclae(), 2);

    // Without an active tester there is nothing to set up.
    LQF_GetHardnessManager().SetActiveDevice(nullptr);
    EXPECT_EQ(LQF_GetHardnessManagerUI().ShowSetupDlg(), IDCANCEL);
}

// The indenter in use never becomes "NONE", from its list or by moving "Default" to an empty slot.
TEST_F(HardnessUI, TheActiveIndenterSlotRefusesNone)
{
    CLQHardnessBase* tester = Tester();
    ASSERT_NE(tester, nullptr);
    tester->GetTurretConfig()->GetIndent(LQINDENT_IA)->SetIndentType(LQINDENTTYPE_VICKERS);
    tester->GetTurretConfig()->GetIndent(LQINDENT_IB)->SetIndentType(LQINDENTTYPE_KNOOP);
    tester->GetTurretConfig()->SetActiveIndent(LQINDENT_IA);
    uimtest::BoxRecorder boxes;
    // State after one action: the selection of both slots, the two "Default" buttons and how many
    // boxes have come up so far. The box count shows whether an action was refused with a message.
    struct Seen
    {
        int a, b;
        bool defaultA, defaultB;
        size_t boxes;
    };
    std::vector<Seen> seen;
    RunSetup([&](CLQPreferenceDialog& dialog) {
        CDialog* page = dialog.GetPage(0);
        // Reads the controls again each time, so a selection that the page has put back is seen as
        // the user would see it.
        const auto look = [&] {
            seen.push_back({Combo(page, IDC_LQHARDNESS_INDENT_A)->GetCurSel(),
                            Combo(page, IDC_LQHARDNESS_INDENT_B)->GetCurSel(),
                            Checked(page, IDC_LQHARDNESS_DEFAULT_A), Checked(page, IDC_LQHARDNESS_DEFAULT_B),
                            boxes.boxes.size()});
        };
        look();
        Choose(page, IDC_LQHARDNESS_INDENT_A, 0); // refused: A is in use
        look();
        Choose(page, IDC_LQHARDNESS_INDENT_B, 0); // B is free to be empty
        look();
        uimtest::Click(page, int(IDC_LQHARDNESS_DEFAULT_B)); // refused: B shows "NONE"
        look();
        Choose(page, IDC_LQHARDNESS_INDENT_B, 2);
        uimtest::Click(page, int(IDC_LQHARDNESS_DEFAULT_B)); // taken
        look();
        Choose(page, IDC_LQHARDNESS_INDENT_A, 0); // A is free now
        look();
        uimtest::Click(&dialog, IDOK);
    });
    // In both lists 0 is NONE, 1 Vickers and 2 Knoop. The second row shows A back at 1 with one
    // box, the fourth shows "Default" still on A with a second box. Once B holds Knoop and is the
    // default, A can be emptied, and the last row is 0 and 2 with no further box.
    const std::vector<std::tuple<int, int, bool, bool, size_t>> expected = {
        {1, 2, true, false, 0}, {1, 2, true, false, 1}, {1, 0, true, false, 1},
        {1, 0, true, false, 2}, {1, 2, false, true, 2}, {0, 2, false, true, 2},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(std::make_tuple(seen[i].a, seen[i].b, seen[i].defaultA, seen[i].defaultB, seen[i].boxes),
                  expected[i])
            << "step " << i;
    for (const auto& box : boxes.boxes)
        EXPECT_EQ(box.text, "Please Select indent Type(Vickers, Knoop)");
    // The slots follow the last state on screen: B in use with Knoop, A empty.
    EXPECT_EQ(Turret().GetActiveIndent(), LQINDENT_IB);
    EXPECT_EQ(Turret().GetIndent(LQINDENT_IA)->GetIndentType(), LQINDENTTYPE_NONE);
    EXPECT_EQ(Turret().GetIndent(LQINDENT_IB)->GetIndentType(), LQINDENTTYPE_KNOOP);
}

TEST_F(HardnessUI, LensScalesAreWrittenAfterNoneIntoEverySlot)
{
    ASSERT_NE(Tester(), nullptr);
    std::vector<std::string> shown;
    EXPECT_EQ(RunList<CLQHardnessConfigPreferenceDlg>(
                  1,
                  [&](CDialog& dialog) {
                      shown = ListTexts(dialog);
                      EXPECT_EQ(GetWindowTextString(dialog.m_hWnd), "Lens Magnification Setup");
                      // New scales are added before the old ones are deleted, because the list
                      // refuses to go below two. It grows to X5, X20, X10, X50, and deleting row 0
                      // twice leaves X10 and X50.
                      AddNumber(dialog, "10");
                      AddNumber(dialog, "50");
                      for (int i = 0; i < 2; ++i) {
                          SelectRow(dialog, 0);
                          uimtest::Click(&dialog, IDC_LQHARDNESS_CONFIG_DELETE);
                      }
                      uimtest::Click(&dialog, IDOK);
                  }),
              IDOK);
    // NONE is kept out of the list, so a user can't delete or move it; it is put back in front
    // when the scales are written.
    EXPECT_EQ(shown, (std::vector<std::string>{"X5", "X20"}));
    // Every slot is checked, not just the fitted slot A: one list serves them all.
    for (int slot = 0; slot < LQLENS_COUNT; ++slot) {
        const CLQLens* lens = Turret().GetLens(static_cast<LQLensType>(slot));
        ASSERT_EQ(lens->GetCount(), 3) << slot;
        EXPECT_EQ(lens->GetLensScale(0), "NONE");
        EXPECT_EQ(lens->GetLensScale(1), "X10");
        EXPECT_EQ(lens->GetLensScale(2), "X50");
    }
}

TEST_F(HardnessUI, TestForcesKeepTheirOwnValuesWhileTheListShowsWholeNumbers)
{
    ASSERT_NE(Tester(), nullptr);
    std::vector<std::string> shown;
    RunList<CLQHardnessConfigPreferenceDlg>(0, [&](CDialog& dialog) {
        EXPECT_EQ(uimtest::ItemText(&dialog, int(IDC_LQHARDNESS_CONFIG_NOTICE)),
                  "Notice : TestForce Unit (gf)");
        // Goes to the end of the list as row 3, behind the three forces from the fixture.
        AddNumber(dialog, "200.5");
        AddNumber(dialog, "abc"); // no number: nothing added
        // A negative force is refused like text that is no number, which leaves four rows.
        AddNumber(dialog, "-3");
        // The added force moves to the front, the others keep their order.
        for (int row = 3; row > 0; --row) {
            // The row is selected anew for each move, following the force from 3 to 2 to 1 until
            // it stands at 0.
            SelectRow(dialog, row);
            uimtest::Click(&dialog, IDC_LQHARDNESS_CONFIG_UP);
        }
        shown = ListTexts(dialog);
        uimtest::Click(&dialog, IDOK);
    });
    // Values are cut and not rounded: 4903.9 appears as 4903, just like 4903.3.
    EXPECT_EQ(shown, (std::vector<std::string>{"200", "4903", "4903", "9807"}));
    ASSERT_EQ(Turret().GetTestForceCount(), 4);
    // Two rows with the same text still return their own values in the right order, so the dialog
    // must carry the numbers with the rows instead of reading the texts back.
    const double expected[] = {200.5, 4903.3, 4903.9, 9807.0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Turret().GetTestForceValue(i), expected[i]) << i;

    // Cancel writes nothing.
    RunList<CLQHardnessConfigPreferenceDlg>(0, [](CDialog& dialog) {
        SelectRow(dialog, 0);
        uimtest::Click(&dialog, IDC_LQHARDNESS_CONFIG_DELETE);
        uimtest::Click(&dialog, IDCANCEL);
    });
    EXPECT_EQ(Turret().GetTestForceCount(), 4);
}

// Every list dialog keeps two entries, and its buttons follow the selection.
TEST_F(HardnessUI, ListsNeverShrinkBelowTwoEntries)
{
    CLQHardnessBase* tester = Tester();
    ASSERT_NE(tester, nullptr);
    // The fixture's three forces are replaced by two, the smallest number the list accepts, so
    // that the first delete is already refused.
    tester->RemoveAllTestForceVale();
    tester->AddTestForceValue(10);
    tester->AddTestForceValue(25);
    tester->GetTurretConfig()->GetIndent(LQINDENT_IA)->AddBrinellDiameter(1);
    tester->GetTurretConfig()->GetIndent(LQINDENT_IA)->AddBrinellDiameter(2.5);
    struct Case
    {
        int mode;
        bool brinell;
        std::vector<std::string> texts;
    };
    // Mode 0 appears twice: with the plain dialog it lists forces as whole numbers, with the
    // Brinell dialog diameters with one decimal.
    const Case cases[] = {{0, false, {"10", "25"}}, {1, false, {"X5", "X20"}}, {0, true, {"1.0", "2.5"}}};
    for (const Case& c : cases) {
        uimtest::BoxRecorder boxes;
        std::vector<std::string> after;
        std::vector<bool> enabled;
        const auto step = [&](CDialog& dialog) {
            // Without a selection, then on the first row, then on the last, which covers both ends
            // of a list of two.
            for (int row : {-1, 0, 1}) {
                SelectRow(dialog, row);
                for (int id :
                     {IDC_LQHARDNESS_CONFIG_DELETE, IDC_LQHARDNESS_CONFIG_UP, IDC_LQHARDNESS_CONFIG_DOWN})
                    enabled.push_back(uimtest::IsEnabled(&dialog, id));
            }
            SelectRow(dialog, 0);
            // Delete is enabled on the row but refused when pressed: the box appears and the texts
            // stay as they were.
            uimtest::Click(&dialog, IDC_LQHARDNESS_CONFIG_DELETE);
            after = ListTexts(dialog);
            uimtest::Click(&dialog, IDOK);
        };
        if (c.brinell)
            RunList<CLQHardnessConfigPreferenceDlgBrinellEdit>(c.mode, step);
        else
            RunList<CLQHardnessConfigPreferenceDlg>(c.mode, step);
        EXPECT_EQ(after, c.texts) << c.mode << c.brinell;
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "Need more than two Data");
        // Three groups of Delete, Up, Down. No selection disables all three, the first row
        // disables Up, and the last row disables Down.
        EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, true, false, true, true, true, false}));
    }
    EXPECT_EQ(Turret().GetTestForceCount(), 2);
    EXPECT_EQ(Turret().GetBrinellDiameterCount(), 2);
    EXPECT_EQ(Turret().GetDiameterValue(1), 2.5);
}

// Values outside their lists leave the list without a selection and survive Apply unchanged.
TEST_F(HardnessUI, StoredValuesOutsideTheirListsAreShownAsNoneAndKept)
{
    CLQHardnessBase* tester = Tester();
    ASSERT_NE(tester, nullptr);
    // A reference into the tester, so the checks after the dialog read what the port page has
    // written.
    CLQHardnessConnect& connect = tester->GetConnectInfo();
    connect.m_dwBPS = 1000;
    connect.m_dwParity = 7;
    connect.m_dwDataBits = 8;
    connect.m_dwFlowCtrl = 1;
    tester->GetStageConfig()->SetOutputFormat(static_cast<LQCalibrationUnit>(40));
    // Three forces give the indexes 0 to 2, and three scales likewise, so 9 and the 7 below point
    // past their lists.
    tester->GetTurretConfig()->SetActiveTestForce(9);
    tester->GetTurretConfig()->GetLens(LQLENS_OA)->SetActiveLensSclae(7);
    tester->SetDistanceDisplayUnit(LQCU_PIXEL);
    std::vector<int> selections;
    RunSetup([&](CLQPreferenceDialog& dialog) {
        CDialog* general = dialog.GetPage(0);
        CDialog* stage = dialog.GetPage(1);
        CDialog* port = dialog.GetPage(2);
        for (auto [page, id] : {std::pair{general, IDC_LQHARDNESS_TESTFORCE},
                                {general, IDC_LQHARDNESS_LENS_FIRST},
                                {general, IDC_LQHARDNESS_DISTANCE_UNIT},
                                {stage, IDC_LQHARDNESS_OUTPUT_UNIT},
                                {port, IDC_LQHARDNESS_BAUD},
                                {port, IDC_LQHARDNESS_PARITY},
                                {port, IDC_LQHARDNESS_DATA_BITS},
                                {port, IDC_LQHARDNESS_FLOW}})
            selections.push_back(Combo(page, id)->GetCurSel());
        // Every page is marked so that each one really applies; an untouched page would keep the
        // values simply because it was skipped.
        for (int i = 0; i < 3; ++i)
            dialog.GetPage(i)->SetModified(TRUE);
        uimtest::Click(&dialog, IDOK);
    });
    // -1 means nothing is selected. The last two, data bits 8 and flow control 1, are in their
    // lists and show that normal values are still found.
    EXPECT_EQ(selections, (std::vector<int>{-1, -1, -1, -1, -1, -1, 3, 1}));
    EXPECT_EQ(connect.m_dwBPS, 1000u);
    EXPECT_EQ(connect.m_dwParity, 7u);
    EXPECT_EQ(connect.m_dwDataBits, 8u);
    EXPECT_EQ(connect.m_dwFlowCtrl, 1u);
    EXPECT_EQ(static_cast<int>(tester->GetStageConfig()->GetOutputFormat()), 40);
    EXPECT_EQ(Turret().GetActiveTestForce(), 9);
    EXPECT_EQ(Turret().GetLens(LQLENS_OA)->GetActiveLensSclae(), 7);
    EXPECT_EQ(tester->GetDistanceDisplayUnit(), LQCU_PIXEL);
}

// The port list holds the COM names whose device is a terminal, through the port mapping.
TEST_F(HardnessUI, ThePortListHoldsTheMappedTerminals)
{
    // A pseudo-terminal stands in for a serial line: its other end is a device that passes as a
    // terminal. It must be granted and unlocked before that end can be opened, and the master
    // stays open until all cases are done.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string pty = ::ptsname(master);
    // The file exists and can be opened but is no terminal, so existence alone must not bring a
    // name into the list.
    const fs::path plain = m_dir.Path() / "plain-file";
    std::ofstream(plain) << "x";
    struct Case
    {
        const char* name;
        std::string com3, com12;
        std::vector<std::string> listed;
        std::string stored;
    };
    // Names are listed by their mapping and not by device, so one terminal mapped twice appears as
    // COM3 and COM12. In the last case the stored COM9 is in no list.
    const Case cases[] = {
        {"a terminal and a file", pty, plain.string(), {"COM3"}, "COM3"},
        {"the same terminal twice", pty, pty, {"COM3", "COM12"}, "COM12"},
        {"no ports", "/nonexistent/a", "/nonexistent/b", {}, "COM9"},
    };
    CLQHardnessBase* tester = Tester();
    ASSERT_NE(tester, nullptr);
    for (const Case& c : cases) {
        std::string mapping;
        // All fifteen names are mapped, most of them to paths that don't exist, so the ports of
        // the machine running the test can't slip into the list.
        for (int n = 1; n <= 15; ++n) {
            const std::string path = n == 3    ? c.com3
                                     : n == 12 ? c.com12
                                               : "/nonexistent/p" + std::to_string(n);
            mapping += "COM" + std::to_string(n) + "=" + path + ";";
        }
        ::setenv("LQ_COMM_PORTS", mapping.c_str(), 1);
        tester->GetConnectInfo().SetCOMPort(c.stored.c_str());
        tester->GetConnectInfo().m_dwBPS = 9600;
        std::vector<std::string> listed;
        std::string selected, baud;
        RunSetup([&](CLQPreferenceDialog& dialog) {
            CLQPreferencePage* port = dialog.GetPage(2);
            listed = ComboTexts(port, IDC_LQHARDNESS_PORT_LIST);
            CComboBox* ports = Combo(port, IDC_LQHARDNESS_PORT_LIST);
            // Nothing is selected when the stored port isn't listed; asking for a text at -1 would
            // be wrong, so the result stays empty.
            if (ports->GetCurSel() >= 0) {
                CString text;
                ports->GetLBText(ports->GetCurSel(), text);
                selected = text.GetString();
            }
            CString text;
            Combo(port, IDC_LQHARDNESS_BAUD)->GetLBText(Combo(port, IDC_LQHARDNESS_BAUD)->GetCurSel(), text);
            baud = text.GetString();
            port->SetModified(TRUE);
            uimtest::Click(&dialog, IDOK);
        });
        EXPECT_EQ(listed, c.listed) << c.name;
        EXPECT_EQ(selected, c.listed.empty() ? "" : c.stored) << c.name;
        EXPECT_EQ(baud, "9600") << c.name;
        // Even with an empty list, applying the page keeps the stored name: COM9 is still COM9.
        EXPECT_EQ(tester->GetConnectInfo().m_strCOMPort, c.stored.c_str()) << c.name;
    }
    ::unsetenv("LQ_COMM_PORTS");
    ::close(master);
}

TEST_F(HardnessUI, TheStagePageTellsAChangedOutputUnitOnce)
{
    CLQHardnessBase* tester = Tester();
    ASSERT_NE(tester, nullptr);
    tester->GetStageConfig()->SetInputFormat(LQCU_UM);
    tester->GetStageConfig()->SetOutputFormat(LQCU_UM);
    // With this switch on, the output unit follows the input unit and its combo box is disabled.
    tester->GetStageConfig()->SetOutputFormatSame(1);
    Receiver receiver;
    LQF_GetHardnessManagerUI().SetMSGReceiver(&receiver);
    bool outputEnabled = true;
    int copied = -1;
    RunSetup([&](CLQPreferenceDialog& dialog) {
        CLQPreferencePage* stage = dialog.GetPage(1);
        outputEnabled = uimtest::IsEnabled(stage, int(IDC_LQHARDNESS_OUTPUT_UNIT));
        // The list starts one below the enum values, so a unit's row is its value minus 1.
        Choose(stage, IDC_LQHARDNESS_INPUT_UNIT, LQCU_MM - 1);
        // Read before OK: the output combo must follow as soon as the input changes, not when the
        // page is applied.
        copied = Combo(stage, IDC_LQHARDNESS_OUTPUT_UNIT)->GetCurSel();
        uimtest::Type(stage, int(IDC_LQHARDNESS_DECIMALS), "4");
        stage->SetModified(TRUE);
        uimtest::Click(&dialog, IDOK);
    });
    EXPECT_FALSE(outputEnabled);
    EXPECT_EQ(copied, LQCU_MM - 1);
    ASSERT_FALSE(receiver.messages.empty());
    // The stage page's own message comes first, ahead of the ones that closing with OK sends.
    EXPECT_EQ(receiver.messages.front(), (std::pair<UINT, WPARAM>{17027, 1}));
    EXPECT_EQ(tester->GetStageConfig()->GetInputFormat(), LQCU_MM);
    EXPECT_EQ(tester->GetStageConfig()->GetOutputFormat(), LQCU_MM);
    EXPECT_EQ(tester->GetStageConfig()->GetOutputDecimalSize(), 4);
}

// A ball indenter: ball and diameters on the General page, the four decimal places on their own page.
TEST_F(HardnessUI, ABrinellTesterEditsBallDiameterAndDecimals)
{
    CLQHardnessBase* tester = Tester();
    ASSERT_NE(tester, nullptr);
    CLQIndents* ball = tester->GetTurretConfig()->GetIndent(LQINDENT_IA);
    ball->SetIndentType(LQINDENTTYPE_BRINELL);
    for (double mm : {1.0, 2.5, 10.0})
        ball->AddBrinellDiameter(mm);
    // Index 1 is the 2.5 mm ball, which the dialog must show as selected.
    ball->SetActiveBrienllDiameter(1);
    // The active slot is deliberately not the ball's slot; applying the page has to bring it back
    // to slot A.
    tester->GetTurretConfig()->SetActiveIndent(LQINDENT_IB);
    Receiver receiver;
    LQF_GetHardnessManagerUI().SetMSGReceiver(&receiver);
    std::vector<std::string> diameters;
    int shownDiameter = -1;
    RunSetup([&](CLQPreferenceDialog& dialog) {
        CLQPreferencePage* general = dialog.GetPage(0);
        CLQPreferencePage* decimals = dialog.GetPage(1);
        // For a ball indenter the second combo box lists the diameters instead of the second
        // slot's types.
        diameters = ComboTexts(general, IDC_LQHARDNESS_INDENT_B);
        shownDiameter = Combo(general, IDC_LQHARDNESS_INDENT_B)->GetCurSel();
        Choose(general, IDC_LQHARDNESS_INDENT_A, 1);
        // Row 2 is 10 mm, and row 1 in the line above is the tungsten carbide ball.
        Choose(general, IDC_LQHARDNESS_INDENT_B, 2);
        uimtest::Type(decimals, int(IDC_LQHARDNESS_DEC_LOAD), "3");
        uimtest::Type(decimals, int(IDC_LQHARDNESS_DEC_CONVERT), "x"); // no number: kept
        decimals->SetModified(TRUE);
        uimtest::Click(&dialog, IDOK);
    });
    EXPECT_EQ(diameters, (std::vector<std::string>{"1 mm", "2.5 mm", "10 mm"}));
    EXPECT_EQ(shownDiameter, 1);
    EXPECT_EQ(Turret().GetActiveIndent(), LQINDENT_IA);
    EXPECT_EQ(Turret().GetActiveBrinellBall(), 1);
    EXPECT_EQ(Turret().GetActiveDiameterValue(), 10.0);
    EXPECT_EQ(tester->GetStageConfig()->GetOutputDecimalSizeLoad(), 3);
    EXPECT_EQ(tester->GetStageConfig()->GetOutputDecimalSizeConvertValue(), 1);
    // The first three come before the closing sequence, with 17033 where the Knoop tester's page
    // apply had 17030. The last three are the usual ones on OK.
    const Messages expected{{17029, 0}, {17033, 0}, {17028, 0}, {17030, LQINDENTTYPE_BRINELL},
                            {17029, 0}, {17028, 0}};
    EXPECT_EQ(receiver.messages, expected);
}

// The selection lists the testers in load order with the active one chosen; a tester without settings
// goes on to the setup dialog, one with settings starts and keeps them; the choice is remembered.
TEST_F(HardnessUI, ChoosingATesterStartsItOrAsksForItsSetup)
{
    fs::copy_file(LQ_TEST_HARDNESS_MVK, m_drivers / "mvk.so");
    // MVK stands first in the file, and the combo box must keep that order instead of sorting by
    // name.
    std::ofstream(m_drivers / "HardnessDevice.cfg") << "[MVK]\nFile Name = mvk.so\n[HM]\nFile Name = hm.so\n";
    CLQHardnessManager& manager = LQF_GetHardnessManager();
    // Loads again, because the fixture's first load ran before the second library and the list
    // file were there.
    ASSERT_EQ(manager.LoadDrivers(Drivers().c_str(), Settings().c_str()), 2);
    CLQHardnessBase* hm = manager.GetDevice(CString("Test HM"));
    ASSERT_NE(hm, nullptr);
    manager.SetActiveDevice(hm);
    hm->DisableSerial();
    hm->LoadConfig(Settings().c_str()); // no file yet: remembers the folder
    hm->Initialize();
    // Gives the HM tester a settings file, which is the difference between the two cases: HM can
    // start at once, while MVK has none and leads to the setup.
    ASSERT_EQ(hm->SaveConfig(), 1);
    struct Case
    {
        const char* choose;
        std::vector<std::string> listed;
        std::string preselected;
        bool setupShown;
    };
    // The cases depend on their order: the first leaves MVK active, and the second expects it to
    // be preselected.
    const Case cases[] = {
        {"Test MVK", {"Test MVK", "Test HM"}, "Test HM", true},
        {"Test HM", {"Test MVK", "Test HM"}, "Test MVK", false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> listed;
        std::string preselected;
        bool setupShown = false;
        // The setup may not follow: its step goes with this case, not into the next test's dialog.
        QObject thisCase;
        const auto setup = [&] {
            auto* dialog = dynamic_cast<CLQPreferenceDialog*>(uimtest::ModalDialog());
            ASSERT_NE(dialog, nullptr);
            setupShown = true;
            uimtest::Click(dialog, IDCANCEL);
        };
        const auto step = [&] {
            CDialog* dialog = uimtest::ModalDialog();
            listed = ComboTexts(dialog, IDC_LQHARDNESS_SELECT_LIST);
            CComboBox* combo = Combo(dialog, IDC_LQHARDNESS_SELECT_LIST);
            CString text;
            combo->GetLBText(combo->GetCurSel(), text);
            preselected = text.GetString();
            // Goes through the rows by text, so the choice doesn't rely on the position of a
            // tester in the list.
            for (int i = 0; i < combo->GetCount(); ++i) {
                combo->GetLBText(i, text);
                if (text == c.choose)
                    combo->SetCurSel(i);
            }
            // Queued before the OK click, so it fires in the setup's modal loop if one opens.
            // Otherwise the timer is dropped when thisCase goes at the end of the pass.
            QTimer::singleShot(0, &thisCase, setup);
            uimtest::Click(dialog, IDOK);
        };
        uimtest::WhenModal(step);
        EXPECT_EQ(LQF_GetHardnessManagerUI().ShowSelectionDlg("choose"), IDOK) << c.choose;
        EXPECT_EQ(listed, c.listed) << c.choose;
        EXPECT_EQ(preselected, c.preselected) << c.choose;
        EXPECT_EQ(setupShown, c.setupShown) << c.choose;
        CLQHardnessBase* active = LQF_GetHardnessManager().GetActiveDevice();
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(active->GetName(), c.choose);
        // The setup was cancelled for MVK, so it is active but not started; HM started from its
        // saved settings.
        EXPECT_EQ(active->CheckInitialized(), c.setupShown ? 0 : 1) << c.choose;
        std::ifstream remembered(m_settings / "ActiveHardness");
        std::string name;
        std::getline(remembered, name);
        EXPECT_NE(name.find(c.choose), std::string::npos) << name;
    }
}

// A damaged settings file at start leads into the setup dialog with the defaults; OK replaces it by a
// whole new file that reads back.
TEST_F(HardnessUI, ADamagedSettingsFileAtStartOpensTheSetupAndIsReplacedWhole)
{
    // The list file, the remembered name and the settings file together make the manager choose
    // this tester without asking; the damaged content then stops it from starting.
    std::ofstream(m_drivers / "HardnessDevice.cfg") << "[HM]\nFile Name = hm.so\n";
    std::ofstream(m_settings / "ActiveHardness") << "Test HM";
    std::ofstream(m_settings / "Test HM.set") << "not a settings file";
    Receiver receiver;
    LQF_GetHardnessManagerUI().SetMSGReceiver(&receiver);
    bool setupShown = false;
    uimtest::WhenModal([&] {
        auto* dialog = dynamic_cast<CLQPreferenceDialog*>(uimtest::ModalDialog());
        ASSERT_NE(dialog, nullptr);
        setupShown = true;
        // Has to happen here: Initialize loads the testers itself, so the device doesn't exist in
        // this form before the dialog opens.
        LQF_GetHardnessManager().GetActiveDevice()->DisableSerial();
        uimtest::Click(dialog, IDOK);
    });
    EXPECT_EQ(LQF_GetHardnessManagerUI().Initialize(Drivers().c_str(), Settings().c_str(), "start"), 1);
    EXPECT_TRUE(setupShown);
    CLQHardnessBase* tester = LQF_GetHardnessManager().GetActiveDevice();
    ASSERT_NE(tester, nullptr);
    EXPECT_EQ(tester->CheckInitialized(), 1);
    // No page was changed, so just the three closing messages arrive.
    EXPECT_EQ(receiver.messages.size(), 3u);
    EXPECT_EQ(tester->LoadConfig(Settings().c_str()), 1) << "the new file reads back";
}
