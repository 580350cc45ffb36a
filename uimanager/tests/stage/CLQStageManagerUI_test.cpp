/*
 * Drives the stage selection and setup dialogs as a user would and checks what they leave in the
 * stage manager, the stage's settings, the settings folder and the port. A dialog call blocks in
 * its modal loop, so a test queues its steps on a timer first, then opens the dialog; the steps
 * run inside the loop, copy what they see into locals of the test, and close the dialog. The
 * checks follow once the call has returned. The stage manager outlives a test, so the fixture
 * loads the drivers and maps the ports before each test, then releases and resets them after it.
 */
#include <lquimanager/CLQStageManagerUI.h>

#include <lquimanager/CLQPreferenceDialog.h>
#include <lquimanager/CLQStagePropertyCalibrationPage.h>
#include <lquimanager/CLQStagePropertyGeneralPage.h>
#include <lquimanager/CLQStagePropertyMultiPortPage.h>
#include <lquimanager/CLQStagePropertyPortPage.h>
#include <lquimanager/CLQStageSelectionDlg.h>

#include "../common/UIManagerTestSupport.h"

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqbase/CLQSerial.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CWnd.h>

#include <win32/Message.h>
#include <win32/Serial.h>

#include <testsupport/PtyPeer.h>
#include <testsupport/TempDir.h>
#include <testsupport/TempHome.h>
#include <testsupport/TestApp.h>

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The name the driver itself reports. It also forms the settings file name, "Test Stage.set", and
// is the text recorded in "ActiveStage", so a change in the driver's name has to be followed here.
constexpr const char* kFirst = "Test Stage";
// Given to the second stage in SetUp. Both stages come from copies of one driver, and without a
// name of its own the second could not be told apart in the list or in the settings folder.
constexpr const char* kSecond = "Beta Stage";

// Keeps every LQMSG_STAGE_OUTPUT_CHANGED it hears.
class Receiver : public CWnd
{
public:
    // A message needs a window to arrive at, so the receiver is created as a real popup without a
    // parent.
    Receiver() { Create(nullptr, "receiver", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == LQMSG_STAGE_OUTPUT_CHANGED)
            heard.emplace_back(wParam, lParam);
        // The message goes on to the base class whether or not it was recorded, so listening
        // changes nothing in its handling.
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // The wParam and lParam of the messages in order of arrival. Nothing empties it by itself; a
    // test that counts per case has to clear it.
    std::vector<std::pair<WPARAM, LPARAM>> heard;
};

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, not an error.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The texts stand in index order, so a selection index of the combo can be used directly on the
// result. A null combo gives an empty list.
std::vector<std::string> entries(CComboBox* combo)
{
    std::vector<std::string> texts;
    for (int i = 0; combo && i < combo->GetCount(); ++i) {
        CString text;
        combo->GetLBText(i, text);
        texts.emplace_back(text.GetString());
    }
    return texts;
}

// Null when the page has no such control or it is not a combo box; callers that use the result
// directly rely on the control being there.
CComboBox* combo(CDialog* page, UINT id) { return dynamic_cast<CComboBox*>(page->GetDlgItem(int(id))); }

// Chooses as the user does: the page hears the selection change.
void choose(CDialog* page, UINT id, int index)
{
    // The assertion ends only this helper: the calling step goes on after the failure.
    CComboBox* box = combo(page, id);
    ASSERT_NE(box, nullptr);
    box->SetCurSel(index);
    // SetCurSel alone sends no notification, so the one a user's choice would cause is sent by
    // hand: control id in the low word, CBN_SELCHANGE in the high word, the combo's handle in
    // lParam.
    page->SendMessage(WM_COMMAND, MAKEWPARAM(int(id), CBN_SELCHANGE), reinterpret_cast<LPARAM>(box->m_hWnd));
}

// The checked axis radio of the standard or sub device, -1 when none.
int checkedAxis(CDialog* page, bool sub)
{
    // Relies on the three radio ids following each other in the order X, Y, Z, so the result 0, 1
    // or 2 is the axis itself.
    const UINT first = sub ? IDC_LQSTAGE_MULTI_SUB_AXIS_X : IDC_LQSTAGE_MULTI_AXIS_X;
    for (int axis = 0; axis < 3; ++axis) {
        auto* radio = dynamic_cast<CButton*>(page->GetDlgItem(int(first) + axis));
        if (radio && radio->GetCheck() == 1)
            return axis;
    }
    return -1;
}

// Two copies of the test driver in a driver folder (the second renamed), a settings folder, and COM1 to
// COM15 mapped: COM3 and COM5 to pseudo-terminals (COM5 held by another user), every other to nothing.
class StageUI : public ::testing::Test
{
protected:
    // The order matters: application, driver files, port mappings, drivers, then settings, each
    // step using what the ones before it set up.
    void SetUp() override
    {
        lqtest::TestApp();
        fs::create_directories(m_drivers);
        fs::create_directories(m_settings);
        fs::copy_file(LQ_TEST_STAGE_DRIVER, m_drivers / "first.so");
        fs::copy_file(LQ_TEST_STAGE_DRIVER, m_drivers / "second.so");
        // Replaces the folder's mode rather than adding to it: the owner has full access, group
        // and others have none, whatever the umask gave.
        fs::permissions(m_drivers, fs::perms::owner_all);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before LoadDrivers gets the folder.
        std::ofstream(m_drivers / "StageDevice.cfg")
            << "[A]\nFile Name = first.so\n[B]\nFile Name = second.so\n";
        // Points the names away from whatever ports the machine has, so the lists the tests
        // compare do not depend on it. It has to come before the two peers, whose mappings it
        // would otherwise overwrite.
        for (int n = 1; n <= 15; ++n)
            win32::setCommPortPath(("COM" + std::to_string(n)).c_str(), "/dev/lq-no-such-port");
        m_free = std::make_unique<lqtest::PtyPeer>("COM3");
        m_held = std::make_unique<lqtest::PtyPeer>("COM5");
        // Keeps COM5 open through a second handle for the length of the test. The port pages are
        // expected to list it all the same, as a port in use still exists.
        ASSERT_EQ(m_holder.Open("COM5"), 0);
        CLQStageManager& manager = Manager();
        ASSERT_EQ(manager.LoadDrivers(m_drivers.string().c_str(), m_settings.string().c_str()), 1);
        ASSERT_EQ(manager.GetCount(), 2);
        // Must come before the settings are loaded and saved below, because the file name is built
        // from the stage's name; with equal names both stages would share one file.
        manager.GetStage(1)->SetName(kSecond);
        // Both stages have settings on COM3, so each can start.
        for (int i = 0; i < 2; ++i) {
            CLQStageBase* stage = manager.GetStage(i);
            // The settings folder is new, so there may be nothing to load; the defaults then
            // supply the configuration the later steps need.
            stage->LoadConfig(m_settings.string().c_str());
            if (stage->GetConfigCount() == 0)
                stage->LoadDefaultConfig();
            stage->GetConnectInfo().SetCOMPort("COM3");
            stage->GetConnectInfo().m_dwBPS = 9600;
            // Written to disk and not just set in memory, since the tests that start a stage
            // through the dialogs or Initialize depend on the ".set" file, and two of them delete
            // it to get the opposite case.
            ASSERT_EQ(stage->SaveConfig(), 1);
        }
    }
    // GoogleTest calls this even after a fatal failure in SetUp, so the number of stages is asked
    // for and not taken to be two. Stages are released before the pseudo-terminals they may have
    // open go away with the fixture's members.
    void TearDown() override
    {
        for (int i = 0; i < Manager().GetCount(); ++i)
            Manager().GetStage(i)->Release();
        Manager().SetActiveStage(nullptr);
        // A receiver set by a test is a local of its body and already destroyed here, so the
        // pointer must not stay behind for the next test.
        LQF_GetStageManagerUI().SetMSGReceiver(nullptr);
        m_holder.Close();
        for (int n = 1; n <= 15; ++n)
            win32::setCommPortPath(("COM" + std::to_string(n)).c_str(), nullptr);
    }
    static CLQStageManager& Manager() { return LQF_GetStageManager(); }
    // The first stage active and, with start, started on COM3.
    CLQStageBase* StartFirst(bool start = true)
    {
        // Active comes before started. Tests that only look at or edit settings pass false, which
        // leaves COM3 unopened.
        CLQStageBase* stage = Manager().GetStage(0);
        Manager().SetActiveStage(stage);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. A stage that fails to start is still returned.
        if (start)
            EXPECT_EQ(stage->Initialize(), 1);
        return stage;
    }
    std::string ActiveStageFile() const { return readFile(m_settings / "ActiveStage"); }

    // Members are destroyed in reverse order: the holder and the pseudo-terminals go first, then
    // the temporary folder, and the home folder last.
    lqtest::TempHome m_home;
    uimtest::BoxRecorder m_boxes;
    lqtest::TempDir m_dir;
    // Both paths are initialised from m_dir and therefore have to be declared after it.
    fs::path m_drivers = m_dir.Path() / "Stage";
    fs::path m_settings = m_dir.Path() / "Config";
    std::unique_ptr<lqtest::PtyPeer> m_free;
    std::unique_ptr<lqtest::PtyPeer> m_held;
    CLQSerial m_holder;
};

// Runs `step` once a dialog of that class waits modally (another one may close first).
template <class Dialog> void WhenDialog(std::function<void(Dialog*)> step, int tries = 200)
{
    // The first look comes as soon as the event loop runs, the following ones 5 ms apart. Counting
    // from 200 down to 0 that makes 201 looks over at least one second, after which the test
    // fails. A dialog of another class on top counts as "not yet". The lambda is mutable so that
    // it can hand the step on to the next try.
    QTimer::singleShot(tries == 200 ? 0 : 5, [step = std::move(step), tries]() mutable {
        if (auto* dialog = dynamic_cast<Dialog*>(uimtest::ModalDialog()))
            step(dialog);
        else if (tries > 0)
            WhenDialog<Dialog>(std::move(step), tries - 1);
        else
            ADD_FAILURE() << "no such dialog";
    });
}

// Runs `step` on the setup dialog's page of that index once the setup dialog waits.
void OnSetupPage(int index, std::function<void(CLQPreferenceDialog*, CLQPreferencePage*)> step)
{
    // Page 0 is the general page, 1 the calibration page, and 2 the port page, or the multi-port
    // page for a stage of that name. The step gets the page directly, whether or not the user
    // would have opened it. A failed assertion leaves only this step, not the test.
    WhenDialog<CLQPreferenceDialog>([index, step = std::move(step)](CLQPreferenceDialog* dialog) {
        ASSERT_LT(index, dialog->GetPageCount());
        step(dialog, dialog->GetPage(index));
    });
}

TEST_F(StageUI, SelectionListsTheDriversWithThePreferredOneInLightRed)
{
    // Each case fixes what the dialog should preselect: the active stage if there is one, else the
    // preferred one, else "Not Use" at index 2. The colour follows the preferred name alone, so it
    // stays on entry 1 even when entry 0 is selected. Names match regardless of case.
    struct Case
    {
        const char* preferred;
        bool firstActive;
        int selected;
        COLORREF colours[3];
    };
    const COLORREF black = RGB(0, 0, 0);
    const Case cases[] = {
        {"beta STAGE", false, 1, {black, LQSTAGE_PREFERRED_COLOR, black}},
        {"beta stage", true, 0, {black, LQSTAGE_PREFERRED_COLOR, black}},
        {"Nobody", false, 2, {black, black, black}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preferred);
        // Set in both directions, because the active stage of the case before would still be in
        // the manager.
        Manager().SetActiveStage(c.firstActive ? Manager().GetStage(0) : nullptr);
        std::vector<std::string> texts;
        int selected = -1;
        std::vector<COLORREF> colours;
        uimtest::WhenModal([&] {
            auto* dialog = dynamic_cast<CLQStageSelectionDlg*>(uimtest::ModalDialog());
            ASSERT_NE(dialog, nullptr);
            texts = entries(&dialog->GetCombo());
            selected = dialog->GetCombo().GetCurSel();
            // Colours belong to the combo's entries and have to be read while the dialog is open.
            for (int i = 0; i < dialog->GetCombo().GetCount(); ++i)
                colours.push_back(dialog->GetCombo().GetItemColor(i));
            dialog->EndDialog(IDCANCEL);
        });
        EXPECT_EQ(LQF_GetStageManagerUI().ShowSelectionDlg(c.preferred), IDCANCEL);
        EXPECT_EQ(texts, (std::vector<std::string>{kFirst, kSecond, "Not Use"}));
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(colours, std::vector<COLORREF>(std::begin(c.colours), std::end(c.colours)));
        EXPECT_FALSE(fs::exists(m_settings / "ActiveStage")) << "Cancel records nothing";
    }
}

TEST_F(StageUI, ChoosingTheActiveStageAgainIsCancelAndOtherChoicesAreRecorded)
{
    CLQStageBase* first = StartFirst();
    // Only queues the choice and returns at once, so it has to be called before the dialog is
    // shown. The index is captured by value since the helper has returned by the time the step
    // runs.
    const auto chooseAndOk = [](int index) {
        uimtest::WhenModal([index] {
            auto* dialog = dynamic_cast<CLQStageSelectionDlg*>(uimtest::ModalDialog());
            ASSERT_NE(dialog, nullptr);
            dialog->GetCombo().SetCurSel(index);
            uimtest::Click(dialog, IDOK);
        });
    };

    // The active stage again: nothing released or reopened, nothing recorded.
    chooseAndOk(0);
    EXPECT_EQ(LQF_GetStageManagerUI().ShowSelectionDlg(""), IDCANCEL);
    EXPECT_EQ(Manager().GetActiveStage(), first);
    EXPECT_EQ(first->CheckInitialized(), 1);
    // The port still being in use shows that the running stage kept it.
    EXPECT_EQ(CLQSerial::CheckPort("COM3"), CLQSerial::EPortInUse);
    EXPECT_FALSE(fs::exists(m_settings / "ActiveStage"));

    // Another stage: the first is released, the second started on the port and recorded.
    chooseAndOk(1);
    EXPECT_EQ(LQF_GetStageManagerUI().ShowSelectionDlg(""), IDOK);
    CLQStageBase* second = Manager().GetActiveStage();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetName(), kSecond);
    // Both stages are set to COM3, so the first has to let go of the port before the second can
    // start on it.
    EXPECT_EQ(first->CheckInitialized(), 0);
    EXPECT_EQ(second->CheckInitialized(), 1);
    EXPECT_EQ(ActiveStageFile(), kSecond);

    // "Not Use": no stage active, the port free again, and that is recorded too.
    chooseAndOk(2);
    EXPECT_EQ(LQF_GetStageManagerUI().ShowSelectionDlg(""), IDOK);
    EXPECT_EQ(Manager().GetActiveStage(), nullptr);
    EXPECT_EQ(second->CheckInitialized(), 0);
    EXPECT_EQ(CLQSerial::CheckPort("COM3"), CLQSerial::EPortAvailable);
    EXPECT_EQ(ActiveStageFile(), "");
}

TEST_F(StageUI, AStageWhoseSettingsDoNotLoadIsChosenIntoTheSetupDialog)
{
    // Removes the file SetUp wrote for the second stage, leaving the first stage's settings in
    // place.
    fs::remove(m_settings / (std::string(kSecond) + ".set"));
    bool setupShown = false;
    WhenDialog<CLQStageSelectionDlg>([&](CLQStageSelectionDlg* dialog) {
        dialog->GetCombo().SetCurSel(1);
        // Queued before OK is clicked, because the setup dialog opens while that choice is being
        // carried out. If the selection dialog is still on top at the first look, the wait simply
        // goes on.
        OnSetupPage(0, [&](CLQPreferenceDialog* setup, CLQPreferencePage*) {
            setupShown = true;
            uimtest::Click(setup, IDCANCEL);
        });
        uimtest::Click(dialog, IDOK);
    });
    // Cancelling the setup dialog does not undo the choice: the selection still returns IDOK and
    // the stage is recorded.
    EXPECT_EQ(LQF_GetStageManagerUI().ShowSelectionDlg(""), IDOK);
    EXPECT_TRUE(setupShown);
    EXPECT_EQ(ActiveStageFile(), kSecond);
}

TEST_F(StageUI, InitializeStartsTheRecordedStageOrAsksForSetupOrSelection)
{
    struct Case
    {
        const char* recorded; // null: no "ActiveStage" file
        bool settings;
        const char* dialog; // the dialog shown, or ""
        bool started;
    };
    // A recorded stage with settings starts without asking; one without settings leads to the
    // setup dialog; with no record the selection dialog appears. The first case needs the settings
    // file from SetUp, so it must stay ahead of the one that deletes it.
    const Case cases[] = {
        {kFirst, true, "", true},
        {kFirst, false, "setup", false},
        {nullptr, true, "selection", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // Clears the record of the case before, so that a null entry really means no file.
        fs::remove(m_settings / "ActiveStage");
        if (c.recorded)
            std::ofstream(m_settings / "ActiveStage") << c.recorded;
        const fs::path settings = m_settings / (std::string(kFirst) + ".set");
        if (!c.settings)
            fs::remove(settings);
        std::string shown;
        // Handles both outcomes with one look: it names the dialog it finds and closes it, or does
        // nothing if none is open. Closing it matters, as Initialize would not return otherwise.
        QTimer::singleShot(0, [&] {
            CDialog* dialog = uimtest::ModalDialog();
            if (dynamic_cast<CLQPreferenceDialog*>(dialog))
                shown = "setup";
            else if (dynamic_cast<CLQStageSelectionDlg*>(dialog))
                shown = "selection";
            if (dialog)
                dialog->EndDialog(IDCANCEL);
        });
        EXPECT_EQ(LQF_GetStageManagerUI().Initialize(m_drivers.string().c_str(), m_settings.string().c_str(),
                                                     "Nobody"),
                  1);
        // When no dialog was shown, the timer may not have fired yet. It must fire here, because
        // its lambda refers to locals that end with this pass of the loop.
        QApplication::processEvents();
        EXPECT_EQ(shown, c.dialog);
        EXPECT_EQ(Manager().GetDefaultString(), "Default");
        // Looked up after Initialize, which is given the driver folder anew, so that no stage
        // pointer from before the call is used.
        CLQStageBase* first = Manager().GetStage(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->CheckInitialized(), c.started ? 1 : 0);
        if (!c.settings)
            EXPECT_GT(first->GetConfigCount(), 0) << "set up from the defaults";
        // Frees COM3 for the next case.
        first->Release();
    }
}

TEST_F(StageUI, SetupWithoutAnActiveStageShowsNothing)
{
    bool shown = false;
    // If a dialog did appear, it is closed here, so the test reports a failure instead of waiting
    // in the modal loop.
    QTimer::singleShot(0, [&] {
        if (CDialog* dialog = uimtest::ModalDialog()) {
            shown = true;
            dialog->EndDialog(IDCANCEL);
        }
    });
    EXPECT_EQ(LQF_GetStageManagerUI().ShowSetupDlg(), IDCANCEL);
    // Lets the timer fire while `shown` still exists, since with no dialog there was no modal loop
    // to run it.
    QApplication::processEvents();
    EXPECT_FALSE(shown);
}

TEST_F(StageUI, PortPageListsExistingPortsAndKeepsValuesWithoutAnEntry)
{
    CLQStageBase* stage = StartFirst(false);
    // A reference to the stage's own settings, so the checks after the dialog see what Apply
    // wrote.
    CLQStageConnect& info = stage->GetConnectInfo();
    struct Case
    {
        const char* port;
        DWORD bps, parity;
        const char* selectedPort;
        int bpsSel, paritySel;
    };
    // Parity entries: "Even", "Odd", "None", "Mark", "Space".
    const Case cases[] = {
        {"COM5", 9600, 0, "COM5", 6, 2},
        {"com3", 115200, 2, "COM3", 12, 0},
        {"COM9", 1000, 7, "COM3", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        info.SetCOMPort(c.port);
        info.m_dwBPS = c.bps;
        info.m_dwParity = c.parity;
        std::vector<std::string> ports;
        std::string selectedPort;
        int bpsSel = 0, paritySel = 0;
        OnSetupPage(2, [&](CLQPreferenceDialog* dialog, CLQPreferencePage* page) {
            ASSERT_NE(dynamic_cast<CLQStagePropertyPortPage*>(page), nullptr);
            CComboBox* com = combo(page, IDC_LQSTAGE_PORT_COM);
            ports = entries(com);
            if (com->GetCurSel() >= 0)
                selectedPort = entries(com)[std::size_t(com->GetCurSel())];
            bpsSel = combo(page, IDC_LQSTAGE_PORT_BPS)->GetCurSel();
            paritySel = combo(page, IDC_LQSTAGE_PORT_PARITY)->GetCurSel();
            EXPECT_EQ(page->IsModified(), TRUE) << "Apply is available at once";
            // Applied first and cancelled afterwards: the values checked below therefore come from
            // Apply, and Cancel does not take them back.
            page->OnPreferenceApply();
            uimtest::Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(LQF_GetStageManagerUI().ShowSetupDlg(), IDCANCEL);
        EXPECT_EQ(ports, (std::vector<std::string>{"COM3", "COM5"}));
        EXPECT_EQ(selectedPort, c.selectedPort);
        EXPECT_EQ(bpsSel, c.bpsSel);
        EXPECT_EQ(paritySel, c.paritySel);
        EXPECT_EQ(info.m_strCOMPort, c.selectedPort);
        EXPECT_EQ(info.m_dwBPS, c.bps);
        EXPECT_EQ(info.m_dwParity, c.parity);
    }
}

TEST_F(StageUI, WithoutPortsTheCombosAreEmptyAndTheStoredPortStays)
{
    CLQStageBase* stage = StartFirst();
    // The port is closed before its pseudo-terminal is destroyed. The names are mapped to nothing
    // after that, so that no earlier mapping is left in force.
    m_holder.Close();
    m_free.reset();
    m_held.reset();
    for (const char* name : {"COM3", "COM5"})
        win32::setCommPortPath(name, "/dev/lq-no-such-port");
    stage->GetConnectInfo().SetCOMPort("COM3");
    int count = -1, selected = 0;
    OnSetupPage(2, [&](CLQPreferenceDialog* dialog, CLQPreferencePage* page) {
        // Read before the scan. The scan then runs with no port to find and must not disturb the
        // stored one.
        count = combo(page, IDC_LQSTAGE_PORT_COM)->GetCount();
        selected = combo(page, IDC_LQSTAGE_PORT_COM)->GetCurSel();
        uimtest::Click(page, IDC_LQSTAGE_PORT_SCAN);
        uimtest::Click(dialog, IDOK);
    });
    // OK applies, and the stage cannot start on the missing port: no stage is active then.
    EXPECT_EQ(LQF_GetStageManagerUI().ShowSetupDlg(), IDCANCEL);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(selected, -1);
    EXPECT_EQ(stage->GetConnectInfo().m_strCOMPort, "COM3");
    EXPECT_EQ(Manager().GetActiveStage(), nullptr);
}

TEST_F(StageUI, SetupOkRestartsTheStageOnTheChosenPortAndWritesItsSettings)
{
    CLQStageBase* stage = StartFirst();
    stage->GetConnectInfo().SetCOMPort("COM9"); // not listed: the first port is offered
    OnSetupPage(1, [&](CLQPreferenceDialog* dialog, CLQPreferencePage* page) {
        ASSERT_NE(dynamic_cast<CLQStagePropertyCalibrationPage*>(page), nullptr);
        EXPECT_EQ(uimtest::ItemText(page, int(IDC_LQSTAGE_PHYSICAL[0])), "0.00");
        // The indexes of the three id arrays are the axes: 0 is X, 1 is Y, 2 is Z.
        uimtest::Type(page, int(IDC_LQSTAGE_DIMENSION[1]), "120.5");
        // The calibration is the real length divided by the physical one: 10 / 8 gives the 1.25
        // expected for Y. Z gets a text that is no number and keeps its factor of 1.
        uimtest::Type(page, int(IDC_LQSTAGE_PHYSICAL[1]), "8");
        uimtest::Type(page, int(IDC_LQSTAGE_REAL[1]), "10");
        uimtest::Type(page, int(IDC_LQSTAGE_REAL[2]), "ten");
        uimtest::Click(dialog, IDOK);
    });
    EXPECT_EQ(LQF_GetStageManagerUI().ShowSetupDlg(), IDOK);
    EXPECT_EQ(Manager().GetActiveStage(), stage);
    EXPECT_EQ(stage->CheckInitialized(), 1);
    // The port page was not touched, yet its offered port replaces COM9: OK applies the other
    // pages too.
    EXPECT_EQ(stage->GetConnectInfo().m_strCOMPort, "COM3");
    EXPECT_EQ(CLQSerial::CheckPort("COM3"), CLQSerial::EPortInUse);
    EXPECT_DOUBLE_EQ(stage->GetAxis(LQSAXIS_Y)->GetMaxPos(), 120.5);
    EXPECT_DOUBLE_EQ(stage->GetAxis(LQSAXIS_Y)->GetCalibration(), 1.25);
    EXPECT_DOUBLE_EQ(stage->GetAxis(LQSAXIS_Z)->GetCalibration(), 1)
        << "a field that is no number changes nothing";
    const std::string settings = readFile(m_settings / (std::string(kFirst) + ".set"));
    EXPECT_NE(settings.find("COM3"), std::string::npos);
}

// OK once wrote every axis back rounded to the two decimals shown, pages opened or not.
TEST_F(StageUI, SetupOkKeepsTheAxesTheUserDidNotChangeAtFullPrecision)
{
    CLQStageBase* stage = StartFirst();
    CLQStageAxis* x = stage->GetAxis(LQSAXIS_X);
    CLQStageAxis* y = stage->GetAxis(LQSAXIS_Y);
    // The values have more decimals than the page shows: 100.0123 appears as 100.01, and writing
    // that back would lose 0.0023. 1.000083 would likewise become 1.00.
    x->SetMaxPos(100.0123);
    x->SetCalibration(1.000083, 1);
    y->SetMaxPos(50.0049);
    y->SetCalibration(1.000083, 1);
    OnSetupPage(1, [&](CLQPreferenceDialog* dialog, CLQPreferencePage* page) {
        EXPECT_EQ(uimtest::ItemText(page, int(IDC_LQSTAGE_DIMENSION[0])), "100.01");
        // Changes one field of Y and leaves its calibration alone, which shows that fields are
        // kept one by one and not per axis.
        uimtest::Type(page, int(IDC_LQSTAGE_DIMENSION[1]), "60.25");
        uimtest::Click(dialog, IDOK);
    });
    EXPECT_EQ(LQF_GetStageManagerUI().ShowSetupDlg(), IDOK);
    EXPECT_DOUBLE_EQ(x->GetMaxPos(), 100.0123);
    EXPECT_DOUBLE_EQ(x->GetCalibration(), 1.000083);
    EXPECT_DOUBLE_EQ(y->GetMaxPos(), 60.25) << "the field the user typed in";
    EXPECT_DOUBLE_EQ(y->GetCalibration(), 1.000083);
}

TEST_F(StageUI, GeneralApplyTellsTheReceiverWhichOutputSettingsChanged)
{
    CLQStageBase* stage = StartFirst();
    CLQStageConfig* config = stage->GetActiveConfig();
    ASSERT_NE(config, nullptr);
    Receiver receiver;
    struct Case
    {
        bool receiver;
        const char* decimals;
        int outputIndex; // -1: untouched
        std::vector<std::pair<WPARAM, LPARAM>> heard;
    };
    // The cases build on each other, as the decimals carry over. Going to 5 reports 16; 6 with a
    // new unit reports 16 + 1 = 17; 6 again with another unit reports 1; 6 again with no new unit
    // sends nothing. Without a receiver nothing is heard, but the 2 decimals are stored all the
    // same. An output index is the unit's value minus one.
    const Case cases[] = {
        {true, "5", -1, {{16, 0}}}, {true, "6", LQCU_INCH - 1, {{17, 0}}}, {true, "6", LQCU_UM - 1, {{1, 0}}},
        {true, "6", -1, {}},        {false, "2", LQCU_MM - 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimals);
        // The unit is set back for each case, so that a chosen unit other than millimetres counts
        // as a change; the decimals are deliberately not part of this reset.
        config->SetOutputFormat(LQCU_MM);
        config->SetOutputFormatSame(0);
        LQF_GetStageManagerUI().SetMSGReceiver(c.receiver ? &receiver : nullptr);
        // Emptied after the setup above, so only messages from the dialog are compared.
        receiver.heard.clear();
        OnSetupPage(0, [&](CLQPreferenceDialog* dialog, CLQPreferencePage* page) {
            // Unlike the port page, this page starts unmodified.
            EXPECT_EQ(page->IsModified(), FALSE);
            uimtest::Type(page, int(IDC_LQSTAGE_GENERAL_DECIMAL), c.decimals);
            if (c.outputIndex >= 0)
                choose(page, IDC_LQSTAGE_GENERAL_OUTPUT, c.outputIndex);
            page->OnPreferenceApply();
            uimtest::Click(dialog, IDCANCEL);
        });
        LQF_GetStageManagerUI().ShowSetupDlg();
        EXPECT_EQ(receiver.heard, c.heard);
        EXPECT_EQ(config->GetOutputDecimalSize(), std::atoi(c.decimals));
        if (c.outputIndex >= 0)
            EXPECT_EQ(config->GetOutputFormat(), c.outputIndex + 1);
    }
}

TEST_F(StageUI, AutoAsksTheStageForItsUnitAndACounterCardCountsInMicrometres)
{
    CLQStageBase* stage = StartFirst(false);
    CLQStageConfig* config = stage->GetActiveConfig();
    struct Case
    {
        std::int32_t kind;
        bool clickAuto;
        int inputSel;
        bool inputEnabled, sameEnabled;
        LQCalibrationUnit input;
    };
    // The test driver reports micrometres.
    const Case cases[] = {
        {LQSCONNECT_SERIAL, false, LQCU_INCH - 1, true, true, LQCU_INCH},
        {LQSCONNECT_SERIAL, true, LQCU_UM - 1, false, true, LQCU_UM},
        {LQSCONNECT_PCI, false, LQCU_UM - 1, false, false, LQCU_UM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.clickAuto);
        stage->GetConnectInfo().m_nConnectType = c.kind;
        // Put back to inches with Auto off each time, because the cases write to the same
        // configuration and the second one changes both.
        config->SetInputFormat(LQCU_INCH);
        config->SetInputFormatAuto(0);
        config->SetOutputFormatSame(1);
        int inputSel = -1;
        bool inputEnabled = true, sameEnabled = true, auto_ = false;
        OnSetupPage(0, [&](CLQPreferenceDialog* dialog, CLQPreferencePage* page) {
            if (c.clickAuto)
                uimtest::Click(page, IDC_LQSTAGE_GENERAL_AUTO);
            inputSel = combo(page, IDC_LQSTAGE_GENERAL_INPUT)->GetCurSel();
            inputEnabled = uimtest::IsEnabled(page, IDC_LQSTAGE_GENERAL_INPUT);
            sameEnabled = uimtest::IsEnabled(page, IDC_LQSTAGE_GENERAL_SAME);
            auto_ = config->GetInputFormatAuto() != 0;
            uimtest::Click(dialog, IDCANCEL);
        });
        LQF_GetStageManagerUI().ShowSetupDlg();
        EXPECT_EQ(inputSel, c.inputSel);
        EXPECT_EQ(inputEnabled, c.inputEnabled);
        EXPECT_EQ(sameEnabled, c.sameEnabled);
        EXPECT_EQ(auto_, c.clickAuto);
        // Nothing was applied and the dialog was cancelled, so the unit set by Auto or by the PCI
        // connection reaches the configuration while the dialog is open.
        EXPECT_EQ(config->GetInputFormat(), c.input);
    }
}

TEST_F(StageUI, PortPageShowsTheResolutionOnlyForStagesThatReportOne)
{
    CLQStageBase* stage = StartFirst(false);
    stage->GetConnectInfo().m_nBCDResolution = 4;
    for (int show : {0, 1}) {
        SCOPED_TRACE(show);
        stage->GetConnectInfo().m_nShowResolution = show;
        // Start as the opposite of what is expected, so the checks fail if the step never runs.
        bool labelShown = !show, editShown = !show;
        CString text;
        OnSetupPage(2, [&](CLQPreferenceDialog* dialog, CLQPreferencePage* page) {
            // Asks for the control's own hidden flag. isVisible would also be false merely because
            // a parent is not on screen.
            labelShown = !page->GetDlgItem(int(IDC_LQSTAGE_PORT_RESOLUTION_LABEL))->isHidden();
            editShown = !page->GetDlgItem(int(IDC_LQSTAGE_PORT_RESOLUTION))->isHidden();
            text = uimtest::ItemText(page, int(IDC_LQSTAGE_PORT_RESOLUTION));
            uimtest::Type(page, int(IDC_LQSTAGE_PORT_SEND_DELAY), "25");
            page->OnPreferenceApply();
            uimtest::Click(dialog, IDCANCEL);
        });
        LQF_GetStageManagerUI().ShowSetupDlg();
        EXPECT_EQ(labelShown, show == 1);
        EXPECT_EQ(editShown, show == 1);
        // The field is filled in even while it is hidden.
        EXPECT_EQ(text, "4");
        EXPECT_EQ(stage->GetConnectInfo().m_nSendDelay, 25);
    }
}

TEST_F(StageUI, GeneralPageLeavesUnitsOutsideItsListUnselectedAndKeepsThem)
{
    CLQStageBase* stage = StartFirst();
    CLQStageConfig* config = stage->GetActiveConfig();
    config->SetInputFormat(LQCU_PIXEL);
    config->SetOutputFormat(static_cast<LQCalibrationUnit>(LQCU_COUNT));
    // Start at 0, a valid index, so the -1 expected below can only have been read from the page.
    int input = 0, output = 0;
    CString group;
    OnSetupPage(0, [&](CLQPreferenceDialog* dialog, CLQPreferencePage* page) {
        input = combo(page, IDC_LQSTAGE_GENERAL_INPUT)->GetCurSel();
        output = combo(page, IDC_LQSTAGE_GENERAL_OUTPUT)->GetCurSel();
        group = uimtest::ItemText(page, int(IDC_LQSTAGE_GENERAL_GROUP));
        // Apply with nothing selected must skip the unit. Taking the index plus one, as for a
        // listed unit, would turn -1 into 0 and overwrite it.
        page->OnPreferenceApply();
        uimtest::Click(dialog, IDCANCEL);
    });
    LQF_GetStageManagerUI().ShowSetupDlg();
    EXPECT_EQ(input, -1);
    EXPECT_EQ(output, -1);
    EXPECT_EQ(group, config->GetName() + " Configuration");
    EXPECT_EQ(config->GetInputFormat(), LQCU_PIXEL);
    EXPECT_EQ(config->GetOutputFormat(), LQCU_COUNT);
}

TEST_F(StageUI, NewAndDeleteChangeTheConfigurationsAtOnceAndRefuseDuplicates)
{
    CLQStageBase* stage = StartFirst();
    const CString first = stage->GetActiveConfig()->GetName();
    ASSERT_EQ(first, "Default");
    const auto newConfig = [](CDialog* page, const char* name) {
        // The answer is queued before New is clicked, because the name dialog runs its own modal
        // loop inside that click.
        uimtest::WhenModal([name] {
            CDialog* rename = uimtest::ModalDialog();
            uimtest::Type(rename, 16551, name);
            uimtest::Click(rename, IDOK);
        });
        uimtest::Click(page, IDC_LQSTAGE_GENERAL_NEW);
    };
    // Both start as the opposite of the expected state: Delete is disabled while one configuration
    // is left and enabled from the second on.
    bool deleteAlone = true, deleteWithTwo = false;
    OnSetupPage(0, [&](CLQPreferenceDialog* dialog, CLQPreferencePage* page) {
        deleteAlone = uimtest::IsEnabled(page, IDC_LQSTAGE_GENERAL_DELETE);
        newConfig(page, "Fine");
        deleteWithTwo = uimtest::IsEnabled(page, IDC_LQSTAGE_GENERAL_DELETE);
        newConfig(page, "DEFAULT"); // the same name in another case is refused as well
        uimtest::Click(dialog, IDCANCEL);
    });
    LQF_GetStageManagerUI().ShowSetupDlg();
    EXPECT_FALSE(deleteAlone);
    EXPECT_TRUE(deleteWithTwo);
    ASSERT_EQ(stage->GetConfigCount(), 2) << "kept after Cancel";
    EXPECT_EQ(stage->GetActiveConfig()->GetName(), "Fine");
    // The one message box comes from the refused "DEFAULT"; adding "Fine" raised none.
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].text, "Configuration name is duplicated.");

    // Choosing a configuration makes it active at once; Delete removes the active one.
    CString groupAfterChoice;
    OnSetupPage(0, [&](CLQPreferenceDialog* dialog, CLQPreferencePage* page) {
        // Index 0 is "Default" and 1 is "Fine". Going back to 1 makes "Fine" active again, so
        // Delete removes that one and "Default" is left as the active configuration.
        choose(page, IDC_LQSTAGE_GENERAL_CONFIG, 0);
        groupAfterChoice = uimtest::ItemText(page, int(IDC_LQSTAGE_GENERAL_GROUP));
        choose(page, IDC_LQSTAGE_GENERAL_CONFIG, 1);
        uimtest::Click(page, IDC_LQSTAGE_GENERAL_DELETE);
        uimtest::Click(dialog, IDCANCEL);
    });
    LQF_GetStageManagerUI().ShowSetupDlg();
    EXPECT_EQ(groupAfterChoice, "Default Configuration");
    ASSERT_EQ(stage->GetConfigCount(), 1);
    EXPECT_EQ(stage->GetActiveConfig()->GetName(), first);
}

TEST_F(StageUI, MultiPortPageNeverLeavesBothDevicesOnOneAxisOrOnePort)
{
    CLQStageBase* stage = StartFirst(false);
    // The name is what makes page 2 the multi-port page.
    stage->SetName(LQSTAGE_MULTI_PORT_STAGE);
    stage->GetConnectInfo().SetCOMPort("COM3");
    stage->GetConnectInfoSub().m_strCOMPort = "COM5";
    struct Click
    {
        bool sub;
        int axis;
        int standard, subAxis; // checked afterwards
    };
    // Starting from X (standard) and Y (sub).
    const Click clicks[] = {
        {false, 1, 1, 2}, {true, 1, 2, 1},  {true, 2, 0, 2},
        {false, 2, 2, 0}, {false, 0, 0, 1}, {true, 0, 1, 0},
    };
    std::vector<std::string> subEntries;
    bool subEnabled = false;
    std::vector<std::pair<int, int>> axes;
    std::string subAfterStandard, standardAfterSub;
    OnSetupPage(2, [&](CLQPreferenceDialog* dialog, CLQPreferencePage* page) {
        ASSERT_NE(dynamic_cast<CLQStagePropertyMultiPortPage*>(page), nullptr);
        subEntries = entries(combo(page, IDC_LQSTAGE_MULTI_SUB_COM));
        subEnabled = uimtest::IsEnabled(page, IDC_LQSTAGE_MULTI_SUB_COM);
        // "Not Use" comes first in the sub list, so COM5 is at 2 here but at 1 in the standard
        // list.
        EXPECT_EQ(combo(page, IDC_LQSTAGE_MULTI_SUB_COM)->GetCurSel(), 2);
        for (const Click& c : clicks) {
            uimtest::Click(page,
                           int((c.sub ? IDC_LQSTAGE_MULTI_SUB_AXIS_X : IDC_LQSTAGE_MULTI_AXIS_X) + c.axis));
            axes.emplace_back(checkedAxis(page, false), checkedAxis(page, true));
        }
        // The standard port onto the sub port: the sub device is no longer used.
        choose(page, IDC_LQSTAGE_MULTI_COM, 1);
        subAfterStandard = entries(combo(
            page,
            IDC_LQSTAGE_MULTI_SUB_COM))[std::size_t(combo(page, IDC_LQSTAGE_MULTI_SUB_COM)->GetCurSel())];
        // The sub port onto the standard port: the standard device moves on, wrapping to the first.
        choose(page, IDC_LQSTAGE_MULTI_SUB_COM, 2);
        // The standard device was on COM5, the last port, so giving COM5 to the sub device moves
        // it round to COM3.
        standardAfterSub = entries(
            combo(page, IDC_LQSTAGE_MULTI_COM))[std::size_t(combo(page, IDC_LQSTAGE_MULTI_COM)->GetCurSel())];
        page->OnPreferenceApply();
        uimtest::Click(dialog, IDCANCEL);
    });
    LQF_GetStageManagerUI().ShowSetupDlg();
    EXPECT_EQ(subEntries, (std::vector<std::string>{"Not Use", "COM3", "COM5"}));
    EXPECT_TRUE(subEnabled);
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(axes.size(), std::size(clicks));
    for (std::size_t i = 0; i < axes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(axes[i], std::make_pair(clicks[i].standard, clicks[i].subAxis));
        EXPECT_NE(axes[i].first, axes[i].second);
    }
    EXPECT_EQ(subAfterStandard, "Not Use");
    EXPECT_EQ(standardAfterSub, "COM3");
    EXPECT_EQ(stage->GetConnectInfo().m_strCOMPort, "COM3");
    EXPECT_EQ(stage->GetConnectInfoSub().m_strCOMPort, "COM5");
    // The axes of the last click, 1 and 0, stored by Apply.
    EXPECT_EQ(stage->GetConnectInfoSub().m_nStandardAxis, 1);
    EXPECT_EQ(stage->GetConnectInfoSub().m_nSubAxis, 0);
}

TEST_F(StageUI, MultiPortPageWithOnePortDisablesTheSubDeviceAndKeepsOddAxes)
{
    CLQStageBase* stage = StartFirst(false);
    stage->SetName(LQSTAGE_MULTI_PORT_STAGE);
    // Takes COM5 away and leaves COM3 as the only port, which the standard device already uses.
    m_holder.Close();
    m_held.reset();
    win32::setCommPortPath("COM5", "/dev/lq-no-such-port");
    stage->GetConnectInfoSub().m_strCOMPort = "COM3";
    // No axis has the number 7, so no standard radio is checked, and Apply must leave the value as
    // it is.
    stage->GetConnectInfoSub().m_nStandardAxis = 7;
    std::vector<std::string> subEntries;
    int subSel = -1, standardRadio = 0;
    bool subEnabled = true, scanEnabled = true, radioEnabled = true;
    OnSetupPage(2, [&](CLQPreferenceDialog* dialog, CLQPreferencePage* page) {
        subEntries = entries(combo(page, IDC_LQSTAGE_MULTI_SUB_COM));
        subSel = combo(page, IDC_LQSTAGE_MULTI_SUB_COM)->GetCurSel();
        subEnabled = uimtest::IsEnabled(page, IDC_LQSTAGE_MULTI_SUB_COM);
        scanEnabled = uimtest::IsEnabled(page, IDC_LQSTAGE_MULTI_SUB_SCAN);
        radioEnabled = uimtest::IsEnabled(page, IDC_LQSTAGE_MULTI_SUB_AXIS_X);
        standardRadio = checkedAxis(page, false);
        page->OnPreferenceApply();
        uimtest::Click(dialog, IDCANCEL);
    });
    LQF_GetStageManagerUI().ShowSetupDlg();
    EXPECT_EQ(subEntries, (std::vector<std::string>{"Not Use", "COM3"}));
    // The stored COM3 is in the list but not selected, since the standard device holds it; "Not
    // Use" at index 0 is shown instead.
    EXPECT_EQ(subSel, 0);
    EXPECT_FALSE(subEnabled);
    EXPECT_FALSE(scanEnabled);
    EXPECT_FALSE(radioEnabled);
    EXPECT_EQ(standardRadio, -1);
    // The list text itself is stored as the port name and means that there is no sub device.
    EXPECT_EQ(stage->GetConnectInfoSub().m_strCOMPort, "Not Use");
    EXPECT_EQ(stage->GetConnectInfoSub().m_nStandardAxis, 7);
}

} // namespace
