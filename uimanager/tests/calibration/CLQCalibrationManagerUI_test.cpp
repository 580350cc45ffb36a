/*
 * Tests the UI layer around the calibration store: start-up and its missing-file warning, unit
 * texts, update messages to a host window, active choices, and the small setup, camera and step
 * dialogs. The store and the UI object are reached through global accessors, so values set in one
 * step stay in force for the next within a test. Modal dialogs are driven by handlers queued
 * before the call that blocks. Tests that initialise without wanting the warning switch it off
 * first, because the folder holds no calibration file.
 */
#include <lquimanager/CLQCalibrationManagerUI.h>

#include <lquimanager/CLQCalibrationMUL4CInfoDlg.h>
#include <lquimanager/CLQCalibrationManagerDlg.h>
#include <lquimanager/CLQCalibrationManagerSetupDlg.h>
#include <lquimanager/CLQCalibrationNewDeviceDlg.h>
#include <lquimanager/CLQCalibrationWarningDlg.h>
#include <lquimanager/CLQUIManager.h>

#include "CalibrationTestSupport.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/WindowFunctions.h>

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using uimtest::CalibrationStore;

// Returns -1 when the control is missing or isn't a button. That differs from both BST_CHECKED and
// BST_UNCHECKED, so a missing radio fails either comparison.
int Checked(CDialog* dialog, int id)
{
    auto* button = dynamic_cast<CButton*>(dialog->GetDlgItem(id));
    return button ? button->GetCheck() : -1;
}

} // namespace

TEST_F(CalibrationStore, TheMissingFileWarningShowsUntilDontShowAgainIsTicked)
{
    CLQCalibrationManagerUI& ui = LQF_GetCalibrationManagerUI();
    const std::string folder = m_dir.Path().string();
    EXPECT_EQ(CLQCalibrationManagerUI::GetWarningSwitch(), 0u);
    int shown = 0;
    uimtest::WhenModal([&] {
        CDialog* d = uimtest::ModalDialog();
        ++shown;
        EXPECT_EQ(GetWindowTextString(d->m_hWnd), "Calibration Warning");
        // Ticking and clearing writes each state at once.
        uimtest::Click(d, IDC_LQCAL_WARNING_DONTSHOW);
        EXPECT_EQ(CLQCalibrationManagerUI::GetWarningSwitch(), 1u);
        uimtest::Click(d, IDC_LQCAL_WARNING_DONTSHOW);
        EXPECT_EQ(CLQCalibrationManagerUI::GetWarningSwitch(), 0u);
        uimtest::Click(d, IDC_LQCAL_WARNING_DONTSHOW);
        uimtest::Click(d, IDOK);
    });
    EXPECT_EQ(ui.Initialize(folder.c_str(), LQCS_NONE), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(CLQCalibrationManagerUI::GetWarningSwitch(), 1u);

    // The file is still missing, but the switch keeps the box away.
    QTimer::singleShot(0, [&] {
        if (CDialog* d = uimtest::ModalDialog()) {
            ++shown;
            uimtest::Click(d, IDOK);
        }
    });
    EXPECT_EQ(ui.Initialize(folder.c_str(), LQCS_NONE), 1);
    // Runs the queued shot while the captured counter is still alive, and before the count is
    // compared.
    QApplication::processEvents();
    EXPECT_EQ(shown, 1);
}

// Initialize changes the stored method in one case: four circles without a synchronised device,
// which can't measure travel. With a stage or hardness tester the method stays, and a method that
// needs no device is left alone.
TEST_F(CalibrationStore, WithoutADeviceFourCirclesBecomesCircle)
{
    const struct
    {
        LQCalibrationSync sync;
        LQCalibrationMethod stored, after;
    } cases[] = {{LQCS_NONE, LQCM_FOUR_CIRCLES, LQCM_CIRCLE},
                 {LQCS_STAGE, LQCM_FOUR_CIRCLES, LQCM_FOUR_CIRCLES},
                 {LQCS_HARDNESS, LQCM_FOUR_CIRCLES, LQCM_FOUR_CIRCLES},
                 {LQCS_NONE, LQCM_LINE, LQCM_LINE}};
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    CLQCalibrationManagerUI::SetWarningSwitch(1);
    for (const auto& c : cases) {
        // Stored before Initialize, since the replacement happens there and not in this setter.
        store.SetCalibrationMethod(c.stored);
        LQF_GetCalibrationManagerUI().Initialize(m_dir.Path().string().c_str(), c.sync);
        EXPECT_EQ(store.GetCalibrationMethod(), c.after) << c.sync << " " << c.stored;
    }
}

TEST_F(CalibrationStore, UnitTextsComeFromTheStringTablesAndOtherCodesAreEmpty)
{
    const struct
    {
        // Kept as a plain integer so that 12 and -1, which name no unit, can sit in the same
        // table; both must give empty texts.
        int code;
        const char* mark;
        const char* name;
    } cases[] = {{LQCU_PIXEL, "pixel", "pixel(pixel)"},
                 {LQCU_NM, "nm", "nanometer(nm)"},
                 {LQCU_UM, "um", "micrometer(um)"},
                 {LQCU_MM, "mm", "milimeter(mm)"},
                 {LQCU_CM, "cm", "centimeter(cm)"},
                 {LQCU_M, "m", "meter(m)"},
                 {LQCU_KM, "km", "kilometer(km)"},
                 {LQCU_MIL, "mil", "mil(mil)"},
                 {LQCU_INCH, "inch", "inch(inch)"},
                 {LQCU_FEET, "feet", "feet(feet)"},
                 {LQCU_YARD, "yard", "yard(yard)"},
                 {LQCU_MILE, "mile", "mile(mile)"},
                 {12, "", ""},
                 {-1, "", ""}};
    for (const auto& c : cases) {
        const auto unit = static_cast<LQCalibrationUnit>(c.code);
        EXPECT_EQ(CLQCalibrationManagerUI::GetUnitMark(unit), c.mark) << c.code;
        EXPECT_EQ(CLQCalibrationManagerUI::GetUnitName(unit), c.name) << c.code;
    }
    // The text follows the language at the time of the call, so a change shows in the next lookup.
    LQF_GetUIManager().UpdateLanguage(uimtest::kKorean);
    EXPECT_EQ(CLQCalibrationManagerUI::GetUnitName(LQCU_MM), "밀리미터(mm)");
}

TEST_F(CalibrationStore, UpdatesGoOnlyToANotifyWindowWithAHandle)
{
    CLQCalibrationManagerUI& ui = LQF_GetCalibrationManagerUI();
    // No window has been given yet, so nothing is sent and the answer is 0.
    EXPECT_EQ(ui.SendCalibrationUpdate(), 0);
    uimtest::NotifyWnd host;
    // A null notify window keeps the one stored.
    CLQCalibrationManagerUI::SetWarningSwitch(1);
    ui.Initialize(m_dir.Path().string().c_str(), LQCS_NONE, &host);
    EXPECT_EQ(host.updates, 1);
    // The final count of 2 is made up of one update from the first Initialize and one from the
    // explicit call below; this Initialize without a window adds none.
    ui.Initialize(m_dir.Path().string().c_str(), LQCS_NONE, nullptr);
    EXPECT_EQ(ui.SendCalibrationUpdate(), 1);
    EXPECT_EQ(host.updates, 2);
    // The UI still holds the pointer, but the window's handle is gone, and that is what stops the
    // message.
    host.DestroyWindow();
    EXPECT_EQ(ui.SendCalibrationUpdate(), 0);
}

// Shows that the return value tells whether a manager window exists, not whether the choice was
// taken. Callers who need to know the outcome have to look at the store.
TEST_F(CalibrationStore, ActiveChoicesChangeTheStoreAndAnswerByTheWindow)
{
    CLQCalibrationManagerUI& ui = LQF_GetCalibrationManagerUI();
    StartStore();
    // With an empty store there is no lens to act on; both calls have to cope with that and answer
    // 0.
    EXPECT_EQ(ui.SetActiveMagnification("x10"), 0);
    EXPECT_EQ(ui.SetActiveUnit(LQCU_MM), 0);
    AddCamera("Cam A", {"x5", "x10"});
    AddCamera("Cam B", {"x20"});
    CLQCalibrationManager& store = LQF_GetCalibrationManager();

    // Without a window the store still changes, and the answer is 0.
    EXPECT_EQ(ui.SetActiveDevice("Cam A"), 0);
    // The name is looked up within the active camera, so Cam A has to be chosen first for x5 to be
    // found.
    EXPECT_EQ(ui.SetActiveMagnification("x5"), 0);
    EXPECT_EQ(Describe(), "*Cam A[*x5;x10;]Cam B[*x20;]");

    // Creates the window without showing it. It exists from here on, so the same calls now answer
    // 1 although IsShowManagerWnd() is still 0.
    ui.ShowManagerWnd(0);
    ASSERT_NE(ui.GetManagerWnd(), nullptr);
    EXPECT_EQ(ui.IsShowManagerWnd(), 0);
    // Cam A has no x40, so the store keeps x5, yet the answer is 1. The unknown camera below
    // behaves the same way.
    EXPECT_EQ(ui.SetActiveMagnification("x40"), 1);
    EXPECT_EQ(Describe(), "*Cam A[*x5;x10;]Cam B[*x20;]");
    EXPECT_EQ(ui.SetActiveDevice("nobody"), 1);
    EXPECT_EQ(ui.SetActiveDevice("Cam B"), 1);
    EXPECT_EQ(store.GetActiveCalibrationGroupIndex(), 1);

    // Pixel is refused by the lens; a length unit rescales it.
    CLQCalibration& lens = store.GetActiveCalibration();
    // Written straight through the returned reference, which gives the lens a length unit to
    // convert from.
    lens.GetCalUnit() = LQCU_MM;
    EXPECT_EQ(ui.SetActiveUnit(LQCU_UM), 1);
    EXPECT_EQ(lens.GetCalUnit(), LQCU_UM);
    // The refusal shows in the unit, which stays at micrometres, and not in the answer.
    EXPECT_EQ(ui.SetActiveUnit(LQCU_PIXEL), 1);
    EXPECT_EQ(lens.GetCalUnit(), LQCU_UM);
}

TEST_F(CalibrationStore, WithoutASynchronisedDeviceThereIsNoPositionAndTheUnitIsMillimetre)
{
    CLQCalibrationManagerUI& ui = LQF_GetCalibrationManagerUI();
    // No test device is set up here, so a store that asks for a stage or a hardness tester gets
    // the same result as one that asks for nothing: no position, zeros and millimetres.
    for (LQCalibrationSync sync : {LQCS_NONE, LQCS_STAGE, LQCS_HARDNESS}) {
        StartStore(sync);
        EXPECT_EQ(ui.CheckSyncPosition(), 0) << sync;
        const LQPoint3F at = ui.GetDevicePosition();
        EXPECT_EQ(at.X, 0.0f);
        EXPECT_EQ(at.Y, 0.0f);
        EXPECT_EQ(at.Z, 0.0f);
        EXPECT_EQ(ui.GetDeviceUnit(), LQCU_MM) << sync;
    }
}

TEST_F(CalibrationStore, SetupShowsTheStoreAndWritesItOnlyOnOk)
{
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    const struct
    {
        LQCalibrationSync sync;
        LQCalibrationMethod method;
        LQCalibrationCircleMethod circle;
        int shownRadio; // index in the method group
        // Says whether the four-circle radio and the circle controls are enabled. In the first row
        // four circles is stored without a device, so the dialog falls back to Line and disables
        // the circle controls as well. The third row has a device, which enables the four-circle
        // radio, but Line is selected and the circle controls stay off.
        bool fourCircles, circleControls;
    } cases[] = {{LQCS_NONE, LQCM_FOUR_CIRCLES, LQCCM_PROFILE, 0, false, false},
                 {LQCS_STAGE, LQCM_FOUR_CIRCLES, LQCCM_PROFILE, 2, true, true},
                 {LQCS_HARDNESS, LQCM_LINE, LQCCM_THREE_POINTS, 0, true, false},
                 {LQCS_NONE, LQCM_CIRCLE, LQCCM_THREE_POINTS, 1, false, true}};
    for (const auto& c : cases) {
        store.SetCalibrationSync(c.sync);
        store.SetCalibrationMethod(c.method);
        store.SetCircleMethod(c.circle);
        // Set for every case, so the check box has to appear ticked even where it is disabled.
        store.SetUseProfileDefined(1);
        uimtest::WhenModal([&] {
            CDialog* d = uimtest::ModalDialog();
            const int radios[] = {IDC_LQCAL_SETUP_LINE, IDC_LQCAL_SETUP_CIRCLE, IDC_LQCAL_SETUP_4CIRCLES};
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(Checked(d, radios[i]), i == c.shownRadio ? BST_CHECKED : BST_UNCHECKED) << i;
            EXPECT_EQ(uimtest::IsEnabled(d, IDC_LQCAL_SETUP_4CIRCLES), c.fourCircles);
            for (int id : {IDC_LQCAL_SETUP_CIRCLE_GROUP, IDC_LQCAL_SETUP_3POINTS, IDC_LQCAL_SETUP_PROFILE,
                           IDC_LQCAL_SETUP_SCAN_LENGTH})
                EXPECT_EQ(uimtest::IsEnabled(d, id), c.circleControls) << id;
            EXPECT_EQ(Checked(d, IDC_LQCAL_SETUP_SCAN_LENGTH), BST_CHECKED);
            uimtest::Click(d, IDCANCEL);
        });
        CLQCalibrationManagerSetupDlg dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        // In the first case the dialog showed Line although four circles is stored. Cancel must
        // not write that fallback into the store.
        EXPECT_EQ(store.GetCalibrationMethod(), c.method) << "Cancel keeps the stored method";
    }

    // The clicks: Circle enables the circle controls (the check box too, even for 3 points).
    store.SetCalibrationSync(LQCS_NONE);
    store.SetCalibrationMethod(LQCM_FOUR_CIRCLES);
    uimtest::WhenModal([&] {
        CDialog* d = uimtest::ModalDialog();
        uimtest::Click(d, IDC_LQCAL_SETUP_CIRCLE);
        uimtest::Click(d, IDC_LQCAL_SETUP_3POINTS);
        // Choosing three points switches the scan length box off, while going to Line and back to
        // Circle switches it on again with three points still chosen.
        EXPECT_FALSE(uimtest::IsEnabled(d, IDC_LQCAL_SETUP_SCAN_LENGTH));
        uimtest::Click(d, IDC_LQCAL_SETUP_LINE);
        EXPECT_FALSE(uimtest::IsEnabled(d, IDC_LQCAL_SETUP_3POINTS));
        uimtest::Click(d, IDC_LQCAL_SETUP_CIRCLE);
        EXPECT_TRUE(uimtest::IsEnabled(d, IDC_LQCAL_SETUP_SCAN_LENGTH));
        // The box starts ticked from the store, so one click clears it, and OK writes 0.
        uimtest::Click(d, IDC_LQCAL_SETUP_SCAN_LENGTH);
        uimtest::Click(d, IDOK);
    });
    CLQCalibrationManagerSetupDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(store.GetCalibrationMethod(), LQCM_CIRCLE);
    EXPECT_EQ(store.GetCircleMethod(), LQCCM_THREE_POINTS);
    EXPECT_EQ(store.GetUseProfileDefined(), 0);
}

TEST_F(CalibrationStore, NewCameraRefusesAnEmptyNameAndOneAnotherCameraBears)
{
    StartStore();
    AddCamera("Cam A", {"x5"});
    uimtest::BoxRecorder boxes;
    const struct
    {
        const char* typed;
        bool accepted;
        const char* message;
    } cases[] = {{"", false, "Please type a name for the new camera."},
                 {"cam a", false, "A camera named \"cam a\" exists already. Please type another name."},
                 {"Cam B", true, nullptr}};
    for (const auto& c : cases) {
        // Emptied for each case, so that a refusal in an earlier one can't be taken for an answer
        // to this one.
        boxes.boxes.clear();
        bool open = false;
        uimtest::WhenModal([&] {
            CDialog* d = uimtest::ModalDialog();
            uimtest::Type(d, IDC_LQCAL_NEW_DEVICE_NAME, c.typed);
            uimtest::Click(d, IDOK);
            // A refusal answers with a box and keeps the dialog open.
            open = !boxes.boxes.empty();
            // After a refusal the dialog is still open and has to be cancelled, or DoModal() would
            // not return. An accepted name has already closed it.
            if (open)
                uimtest::Click(d, IDCANCEL);
        });
        CLQCalibrationNewDeviceDlg dialog;
        // A marker that shows when the member is written: it survives a refusal followed by Cancel
        // and is replaced by the typed name on OK.
        dialog.m_strName = "before";
        EXPECT_EQ(dialog.DoModal(), c.accepted ? IDOK : IDCANCEL) << c.typed;
        EXPECT_EQ(open, !c.accepted);
        EXPECT_EQ(dialog.m_strName, c.accepted ? c.typed : "before");
        ASSERT_EQ(boxes.boxes.size(), c.accepted ? 0u : 1u) << c.typed;
        if (!c.accepted) {
            EXPECT_EQ(boxes.boxes[0].text, c.message);
        }
    }
}

// Runs the guidance dialog on its own for the first step and a later one. The Back button is the
// dialog's IDCANCEL control; it exists in both cases and is merely hidden on step 0.
TEST_F(CalibrationStore, TheStepInformationHidesBackOnTheFirstStep)
{
    for (int step : {0, 2}) {
        CLQCalibrationMUL4CInfoDlg dialog(step);
        dialog.m_strMessage = "Move to the second circle.";
        uimtest::WhenModal([&] {
            CDialog* d = uimtest::ModalDialog();
            EXPECT_EQ(uimtest::ItemText(d, IDC_LQCAL_MUL4C_TEXT), "Move to the second circle.");
            CWnd* back = d->GetDlgItem(IDCANCEL);
            ASSERT_NE(back, nullptr);
            // Checked from inside the handler, because a child widget counts as visible only while
            // its dialog is on screen.
            EXPECT_EQ(back->isVisible(), step != 0);
            uimtest::Click(d, step == 0 ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), step == 0 ? IDOK : IDCANCEL);
        // The step stays readable after the dialog has closed, whichever button ended it.
        EXPECT_EQ(dialog.GetStep(), step);
    }
}
