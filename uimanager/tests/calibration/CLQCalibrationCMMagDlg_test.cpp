/*
 * Tests the camera and lens pages of the calibration manager window against a calibration store
 * filled by each test. A test first sets up cameras and lenses, then opens the window, calls a
 * page's handler and checks three things: the stored calibration, the text shown, and the update
 * count of a host window that stands in for the application.
 */
#include <lquimanager/CLQCalibrationCMMagDlg.h>

#include <lquimanager/CLQCalibrationCMDeviceDlg.h>
#include <lquimanager/CLQCalibrationManagerDlg.h>
#include <lquimanager/CLQCalibrationManagerUI.h>

#include "CalibrationTestSupport.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <mfcwnd/CComboBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Pages : public uimtest::CalibrationStore
{
protected:
    void SetUp() override
    {
        uimtest::CalibrationStore::SetUp();
        m_hostWnd = std::make_unique<uimtest::NotifyWnd>();
    }
    // The host window goes last, after the base class has torn down, because Open hands the
    // manager UI a bare pointer to it.
    void TearDown() override
    {
        uimtest::CalibrationStore::TearDown();
        m_hostWnd.reset();
    }
    // The receiver is set before the window is shown, so it is already in place for any notice
    // sent while opening.
    CLQCalibrationManagerDlg* Open()
    {
        LQF_GetCalibrationManagerUI().SetMSGReceiveWnd(m_hostWnd.get());
        LQF_GetCalibrationManagerUI().ShowManagerWnd(1);
        return LQF_GetCalibrationManagerUI().GetManagerWnd();
    }
    static CComboBox* Combo(CDialog* page, UINT id)
    {
        return dynamic_cast<CComboBox*>(page->GetDlgItem(static_cast<int>(id)));
    }
    static CString Text(CDialog* page, UINT id) { return uimtest::ItemText(page, static_cast<int>(id)); }
    // Looks the group up afresh on each call, so checks after a handler read the store and not a
    // kept copy.
    static CLQCalibrationGroup& Camera() { return LQF_GetCalibrationManager().GetActiveCalibrationGroup(); }

    std::unique_ptr<uimtest::NotifyWnd> m_hostWnd;
};

} // namespace

TEST_F(Pages, ABaseLensGetsNoOffsetAndTheOthersKeepTheirDifferences)
{
    StartStore();
    AddCamera("Cam A", {"x5", "x10", "x20"});
    // Choosing x10 as base subtracts its offset (4, -1) from all three: x5 becomes (-3, 3), x10
    // (0, 0) and x20 (-6, 1.5). The distances between lenses stay the same.
    const LQPointD offsets[] = {{1.0, 2.0}, {4.0, -1.0}, {-2.0, 0.5}};
    for (int i = 0; i < 3; ++i)
        Camera().GetCalibration(i).SetOffset(offsets[i]);
    CLQCalibrationManagerDlg* w = Open();
    CLQCalibrationCMDeviceDlg* page = w->GetDevicePage();
    ASSERT_NE(page, nullptr);
    CComboBox* lenses = Combo(page, IDC_LQCAL_CM_DEVICE_BASE_LENS);
    ASSERT_NE(lenses, nullptr);
    ASSERT_EQ(lenses->GetCount(), 3);

    // The entries are sorted: x10, x20, x5.
    int x10 = -1;
    // The entry is found by its text, since the sorted list order differs from the order in which
    // the lenses were added.
    for (int i = 0; i < lenses->GetCount(); ++i) {
        CString text;
        lenses->GetLBText(i, text);
        if (text == "x10")
            x10 = i;
    }
    ASSERT_GE(x10, 0);
    const int before = m_hostWnd->updates;
    lenses->SetCurSel(x10);
    // The handler is called directly because in MFC SetCurSel sends no selection notice of its
    // own.
    page->OnBaseLensChanged();
    EXPECT_GT(m_hostWnd->updates, before);
    // Index 1 is the lens's place in the group; in the sorted list the same lens comes first.
    EXPECT_EQ(Camera().GetBaseCalibrationIndex(), 1);
    for (int i = 0; i < 3; ++i) {
        const LQPointD& o = Camera().GetCalibration(i).GetOffset();
        EXPECT_DOUBLE_EQ(o.X, offsets[i].X - offsets[1].X) << i;
        EXPECT_DOUBLE_EQ(o.Y, offsets[i].Y - offsets[1].Y) << i;
        EXPECT_TRUE(Camera().GetCalibration(i).CheckOffset());
    }
    CString selected;
    lenses->GetLBText(lenses->GetCurSel(), selected);
    EXPECT_EQ(selected, "x10");
}

TEST_F(Pages, TheUnitRescalesTheResolutionAndPixelIsRefused)
{
    StartStore();
    AddCamera("Cam A", {"x5"});
    CLQCalibration& lens = Camera().GetActiveCalibration();
    // Unit, resolution and offset are set before the window opens, so the page's first display
    // already shows them.
    lens.GetCalUnit() = LQCU_MM;
    lens.GetUPP() = CLQUPP(0.002, 0.003);
    lens.SetOffset(LQPointD(0.5, -0.25));
    CLQCalibrationManagerDlg* w = Open();
    CLQCalibrationCMMagDlg* page = w->GetLensPage();
    ASSERT_NE(page, nullptr);
    CComboBox* units = Combo(page, IDC_LQCAL_CM_MAG_UNIT);
    ASSERT_NE(units, nullptr);
    ASSERT_EQ(units->GetCount(), 12);
    CString first;
    units->GetLBText(0, first);
    EXPECT_EQ(first, "pixel(pixel)");
    // The list follows the order of the unit constants, so a unit's value doubles as its list
    // index.
    EXPECT_EQ(units->GetCurSel(), LQCU_MM);
    EXPECT_EQ(Text(page, IDC_LQCAL_CM_MAG_UPP_X), "0.002000");
    EXPECT_EQ(Text(page, IDC_LQCAL_CM_MAG_OFFSET_X), "0.500000");
    // One lens: there is no other lens to be offset against.
    EXPECT_FALSE(uimtest::IsEnabled(page, IDC_LQCAL_CM_MAG_OFFSET_SETUP));

    const int before = m_hostWnd->updates;
    units->SetCurSel(LQCU_UM);
    page->OnUnitChanged();
    EXPECT_GT(m_hostWnd->updates, before);
    // A resolution of 0.002 mm per pixel becomes 2 µm per pixel. The small tolerance allows for
    // rounding in the scaling.
    EXPECT_NEAR(lens.GetUPP().X, 2.0, 1e-12);
    EXPECT_NEAR(lens.GetUPP().Y, 3.0, 1e-12);
    // The offset stays in millimetres and is shown in the lens's unit.
    EXPECT_DOUBLE_EQ(lens.GetOffset().X, 0.5);
    EXPECT_EQ(Text(page, IDC_LQCAL_CM_MAG_OFFSET_X), "500.000000");
    EXPECT_EQ(Text(page, IDC_LQCAL_CM_MAG_OFFSET_Y), "-250.000000");

    // Pixel is in the list but is not accepted for this lens: unit and resolution stay as they
    // were, and the selection jumps back to micrometres.
    units->SetCurSel(LQCU_PIXEL);
    page->OnUnitChanged();
    EXPECT_EQ(lens.GetCalUnit(), LQCU_UM);
    EXPECT_NEAR(lens.GetUPP().X, 2.0, 1e-12);
    EXPECT_EQ(units->GetCurSel(), LQCU_UM);
}

TEST_F(Pages, InitializeClearsTheSkewOrTheOffsetAndTellsTheHost)
{
    StartStore();
    AddCamera("Cam A", {"x5", "x10"});
    Camera().SetOrientationRAD(0.5);
    Camera().GetActiveCalibration().SetOffset(LQPointD(3.0, 4.0));
    CLQCalibrationManagerDlg* w = Open();
    // The angle is stored in radians and shown in degrees: 0.5 × 180 / π = 28.647890.
    EXPECT_EQ(Text(w->GetDevicePage(), IDC_LQCAL_CM_DEVICE_ANGLE), "28.647890");
    EXPECT_TRUE(uimtest::IsEnabled(w->GetLensPage(), IDC_LQCAL_CM_MAG_OFFSET_SETUP));

    int before = m_hostWnd->updates;
    w->GetDevicePage()->OnInitialize();
    EXPECT_EQ(Camera().GetOrientationRAD(), 0.0);
    EXPECT_EQ(Text(w->GetDevicePage(), IDC_LQCAL_CM_DEVICE_ANGLE), "0.000000");
    EXPECT_GT(m_hostWnd->updates, before);

    // The count is taken again, so the last check proves a notice from the lens page and not the
    // earlier one from the camera page.
    before = m_hostWnd->updates;
    w->GetLensPage()->OnInitialize();
    EXPECT_EQ(Camera().GetActiveCalibration().GetOffset().X, 0.0);
    // A cleared offset still counts as set, so CheckOffset holds for zero values too.
    EXPECT_TRUE(Camera().GetActiveCalibration().CheckOffset());
    EXPECT_EQ(Text(w->GetLensPage(), IDC_LQCAL_CM_MAG_OFFSET_X), "0.000000");
    EXPECT_GT(m_hostWnd->updates, before);
}

TEST_F(Pages, AnEmptyStoreLeavesThePagesBlankAndOff)
{
    StartStore();
    // The answer to the modal dialog is arranged before Open, because a modal dialog holds up its
    // caller until it is closed.
    uimtest::WhenModal([] { uimtest::Click(uimtest::ModalDialog(), IDCANCEL); });
    CLQCalibrationManagerDlg* w = Open();
    EXPECT_EQ(Text(w->GetDevicePage(), IDC_LQCAL_CM_DEVICE_NAME), "");
    for (UINT id : {IDC_LQCAL_CM_DEVICE_SETUP, IDC_LQCAL_CM_DEVICE_INITIALIZE, IDC_LQCAL_CM_DEVICE_BASE_LENS})
        EXPECT_FALSE(uimtest::IsEnabled(w->GetDevicePage(), static_cast<int>(id))) << id;
    for (UINT id : {IDC_LQCAL_CM_MAG_UNIT, IDC_LQCAL_CM_MAG_UPP_SETUP, IDC_LQCAL_CM_MAG_OFFSET_SETUP,
                    IDC_LQCAL_CM_MAG_OFFSET_INITIALIZE})
        EXPECT_FALSE(uimtest::IsEnabled(w->GetLensPage(), static_cast<int>(id))) << id;
    // -1 means no selection: without a lens there is no unit to show.
    EXPECT_EQ(Combo(w->GetLensPage(), IDC_LQCAL_CM_MAG_UNIT)->GetCurSel(), -1);
    EXPECT_EQ(w->GetShownTab(), CLQCalibrationManagerDlg::LQCAL_TAB_CAMERA);
}
