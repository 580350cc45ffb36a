// The DRO pane: the texts the stage monitor hands over and the distance from them, the PCS selector and
// the system indicator, the unit label and the update rules of the tool bar.

#include "PaneTestScene.h"

#include <quendalpanes/CGVLDROWnd.h>

#include <quendalservices/CGVLStageMonitor.h>

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEAlignObjectXYOrigin.h>
#include <gaugeengine/CGEConfig.h>

#include <lquiex/CLQControlStatic.h>
#include <lquiex/CLQToolBarEx.h>

#include <lqui/LQUiColorRef.h>
#include <lqui/LQUiControlComboBox.h>

#include <lqappinfo/CLQAdminInfoManager.h>
#include <lqappinfo/CLQAdminLockProperty.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

#include <mfcwnd/CToolTipCtrl.h>
#include <mfcwnd/WindowFunctions.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Gives each test a DRO pane on an empty align manager and initialised DRO settings. The settings,
// the align manager and the administrator data are shared by the whole process, so TearDown puts
// them back for the next test.
class DROPane : public PaneTestScene
{
protected:
    void SetUp() override
    {
        PaneTestScene::SetUp();
        CGEConfig::DROProperty.Initialize();
        // Leaves no coordinate system at all, not even the machine system; a test that needs
        // systems calls MakeSystems.
        GetGEAlignManager().RemoveAll();
        m_pane = std::make_unique<CGVLDROWnd>();
        ASSERT_NE(m_pane->Create(&Parent()), nullptr);
    }
    void TearDown() override
    {
        // The pane goes first, while the managers it works with still hold their content.
        m_pane.reset();
        GetGEAlignManager().RemoveAll();
        // RemoveAll alone would leave the manager without the machine system that Initialize
        // makes.
        GetGEAlignManager().Initialize();
        CGEConfig::DROProperty.Initialize();
        CLQAdminInfoManager& admin = LQF_AdminInfoManager();
        admin.SetAuthenticated(0);
        admin.RemoveAll();
        PaneTestScene::TearDown();
    }
    // The machine system and a part system "PCS 1"; the part system is active when asked.
    static void MakeSystems(bool partActive)
    {
        CGEAlignManager& aligns = GetGEAlignManager();
        aligns.RemoveAll();
        // Puts the machine system at index 0, so the part system added below gets index 1; the
        // tests use these numbers as selector entries.
        aligns.Initialize();
        auto* system = new CGEAlignObjectXYOrigin();
        CLQGUID id;
        id.Create();
        // The qualified name picks the SetID of the align base explicitly.
        system->CGEAlignBase::SetID(id);
        if (CLQGraphicObjectBase* shape = system->GetGraphicObject())
            if (shape->GetObjectProperty())
                shape->GetObjectProperty()->SetName("PCS 1");
        aligns.AddAlign(system);
        if (partActive)
            aligns.SetActiveAlign(system);
    }
    LQUiControl* ToolBarControl(UINT id) const
    {
        CLQToolBarEx* bar = m_pane->GetToolBar();
        // The loop condition also covers a pane without a tool bar, for which the result is null.
        for (int i = 0; bar && i < bar->GetControlCount(); ++i)
            if (bar->GetControl(i)->GetID() == id)
                return bar->GetControl(i);
        return nullptr;
    }
    std::string CoordinatesTip()
    {
        CLQResizeStatic& label = m_pane->GetCoordinatesLabel();
        CToolTipCtrl* tips = label.GetToolTipCtrl();
        // No tooltip control gives an empty string, so a comparison fails with a readable message
        // instead of a crash.
        return tips ? std::string(tips->GetText(&label).GetString()) : std::string();
    }

    std::unique_ptr<CGVLDROWnd> m_pane;
};

TEST_F(DROPane, TheDistanceComesFromTheXAndYTextsWhateverZ)
{
    for (const char* z : {"0.000", "-7.250", "123.456"}) {
        m_pane->SetPositionText("3.000", "4.000", z);
        EXPECT_EQ(m_pane->GetValueDisplay(0).GetText(), "3.000");
        EXPECT_EQ(m_pane->GetValueDisplay(2).GetText(), z);
        // The square root of 3 x 3 + 4 x 4 is 5. Z takes no part, so the three values of z must
        // all give the same text.
        EXPECT_EQ(m_pane->GetDistanceDisplay().GetText(), "5.000000") << z;
    }
    // The distance keeps its own digits: three places and the DRO decimals.
    m_pane->SetDecimalPoint(5, 1);
    // The value displays follow the new setting of 1 decimal, while the distance display stays at
    // 3 and 3.
    EXPECT_EQ(m_pane->GetValueDisplay(1).GetDecimalPoint(), 1);
    EXPECT_EQ(m_pane->GetDistanceDisplay().GetIntegerPoint(), 3);
    EXPECT_EQ(m_pane->GetDistanceDisplay().GetDecimalPoint(), 3);
}

TEST_F(DROPane, TheStageMonitorFillsTheDisplays)
{
    EXPECT_EQ(GetGVLStageMonitor().GetDROWnd(), m_pane.get());
    GetGVLStageMonitor().OnStagePosition(12.3456, -0.5, 2.0);
    // 12.3456 is rounded to three decimals and padded on the left to three integer places, which
    // gives " 12.346"; the minus sign of -0.500 takes up one of those places.
    EXPECT_EQ(m_pane->GetValueDisplay(0).GetText(), " 12.346");
    EXPECT_EQ(m_pane->GetValueDisplay(1).GetText(), " -0.500");
    EXPECT_EQ(m_pane->GetValueDisplay(0).GetIntegerPoint(), 3);
    // Reset X without a stage does nothing.
    m_pane->SendMessage(
        WM_COMMAND, MAKEWPARAM(static_cast<WORD>(CGVLDROWnd::kResetXId), static_cast<WORD>(BN_CLICKED)), 0);
    EXPECT_EQ(m_pane->GetValueDisplay(0).GetText(), " 12.346");
    // A destroyed pane must also withdraw from the monitor, which would otherwise keep a pointer
    // to it.
    m_pane.reset();
    EXPECT_EQ(GetGVLStageMonitor().GetDROWnd(), nullptr);
}

TEST_F(DROPane, WithoutCoordinateSystemsTheSelectorHoldsNoneAndTheFlagStays)
{
    CLQToolBarEx* bar = m_pane->GetToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetBarID(), CGVLDROWnd::kToolBarId);
    LQUiControlComboBox* selector = m_pane->GetPCSSelector();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(ToolBarControl(CGVLDROWnd::kPCSSelectorCommand), selector);
    EXPECT_EQ(selector->GetWidth(), 105);
    EXPECT_FALSE(selector->GetDropDownListStyle());
    // Set to 1 beforehand so that the check below can tell an untouched flag from one reset to 0.
    CGEConfig::DROProperty.SetUsePCS(1);
    m_pane->FillPCSList();
    ASSERT_EQ(selector->GetCount(), 1);
    EXPECT_EQ(selector->GetLBText(0), "None");
    // "None" is only listed, not selected, and with no system to choose the selector is disabled
    // by the tool bar update.
    EXPECT_EQ(selector->GetCurSel(), -1);
    EXPECT_EQ(CGEConfig::DROProperty.IsUsePCS(), 1);
    m_pane->UpdateToolBar();
    EXPECT_FALSE(selector->GetEnabled());
}

TEST_F(DROPane, TheSelectedSystemSetsTheIndicatorAndTheFlag)
{
    struct
    {
        bool partActive;
        int selected; // -1: fill only
        int index;
        const char* text;
        COLORREF colour;
        // The first two rows only fill the list, so the active system decides. The last two then
        // pick the other entry by hand: in row three the part system is active, but choosing entry
        // 0 must bring back MCS and clear the flag.
        const char* tip;
    } const cases[] = {
        {false, -1, 0, "MCS", LQUiColorRef::LIGHTRED, "Convert MCS to PCS"},
        {true, -1, 1, "PCS", LQUiColorRef::LIGHTGREEN, "Convert PCS to MCS"},
        {true, 0, 0, "MCS", LQUiColorRef::LIGHTRED, "Convert MCS to PCS"},
        {false, 1, 1, "PCS", LQUiColorRef::LIGHTGREEN, "Convert PCS to MCS"},
    };
    // The rows share one pane and one settings object, so each has to overwrite what the row
    // before left: the expected flag runs 0, 1, 0, 1.
    for (const auto& c : cases) {
        MakeSystems(c.partActive);
        m_pane->FillPCSList();
        LQUiControlComboBox* selector = m_pane->GetPCSSelector();
        ASSERT_NE(selector, nullptr);
        ASSERT_EQ(selector->GetCount(), 2);
        EXPECT_EQ(selector->GetLBText(1), "PCS 1");
        // Goes through the tool bar as a user's choice would; setting the selection directly could
        // bypass the pane's handling.
        if (c.selected >= 0)
            m_pane->GetToolBar()->SelectComboEntry(selector, c.selected, CString());
        EXPECT_EQ(selector->GetCurSel(), c.index) << c.partActive << c.selected;
        EXPECT_EQ(CGEConfig::DROProperty.IsUsePCS(), c.index != 0 ? 1 : 0);
        EXPECT_EQ(m_pane->GetSystemIndicator().GetTextColor(), c.colour);
        EXPECT_EQ(CoordinatesTip(), c.tip);
        EXPECT_EQ(GetWindowTextString(m_pane->GetSystemIndicator().GetSafeHwnd()), c.text);
        // Choosing an entry must also activate the system of the same index in the manager.
        if (c.selected >= 0) {
            EXPECT_EQ(GetGEAlignManager().GetActiveAlign(), GetGEAlignManager().GetAlign(c.selected));
        }
    }
    // An active system that is not listed selects the machine system.
    GetGEAlignManager().SetActiveAlign(nullptr);
    // The last row left entry 1 selected, so a result of 0 shows that the fill really changed the
    // selection.
    m_pane->FillPCSList();
    EXPECT_EQ(m_pane->GetPCSSelector()->GetCurSel(), 0);
}

TEST_F(DROPane, TheSettingsCommandFollowsTheAdministratorLock)
{
    LQUiControl* settings = ToolBarControl(CGVLDROWnd::kPCSSettingCommand);
    ASSERT_NE(settings, nullptr);
    CLQAdminInfoManager& admin = LQF_AdminInfoManager();
    struct
    {
        int authenticated;
        int lock; // -1: no entry for the lock
        // Without authentication the lock has no effect. With it, only an entry of 0 leaves the
        // command enabled; a missing entry counts as locked, as the last row shows.
        BOOL enabled;
    } const cases[] = {{0, 1, TRUE}, {0, -1, TRUE}, {1, 0, TRUE}, {1, 1, FALSE}, {1, -1, FALSE}};
    for (const auto& c : cases) {
        // Clears the previous row's entry, so the rows with -1 really run without one.
        admin.RemoveAll();
        if (c.lock >= 0) {
            admin.AddAdminLockProperty(new CLQAdminLockProperty(CGVLDROWnd::kPCSSettingLock, c.lock));
        }
        admin.SetAuthenticated(c.authenticated);
        m_pane->UpdateToolBar();
        EXPECT_EQ(settings->GetEnabled(), c.enabled) << c.authenticated << c.lock;
    }
}

TEST_F(DROPane, TheUnitLabelShowsTheOutputUnit)
{
    CLQControlStatic* label = m_pane->GetUnitLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(ToolBarControl(CGVLDROWnd::kUnitCommand), label);
    m_pane->UpdateUnit(LQCU_MM);
    EXPECT_EQ(label->GetCaption(), "Unit : mm");
    EXPECT_EQ(m_pane->GetUnitCaption(), "Unit : mm");
    // The label is a control of the tool bar like the others, and the update rules must leave it
    // enabled.
    m_pane->UpdateToolBar();
    EXPECT_TRUE(label->GetEnabled());
}

} // namespace
