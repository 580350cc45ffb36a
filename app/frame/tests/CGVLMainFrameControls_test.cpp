/*
 * Checks the toolbar controls a main frame creates on request: their kinds, widths and styles, the
 * items of their popups, the texts of their combos and which of them the frame keeps in its own
 * members. The fixture first puts the global report and calibration data into a known small state,
 * because the frame fills its combos from it, and empties the report data again afterwards. Some
 * tests inspect the bars of a finished frame through the lookup helpers; others send the create
 * message themselves and own the control that comes back. A control made that way may also be held
 * by a frame member, so that member has to be cleared before the control dies.
 */
#include <quendalframe/CGVLMainFrameWnd.h>

#include "FrameTestScene.h"

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalsettings/CGVLConfig.h>

#include <lquiex/CLQArrowStylePopup.h>
#include <lquiex/CLQControlButtonArrowStyle.h>
#include <lquiex/CLQControlButtonDashStyle.h>
#include <lquiex/CLQControlButtonLineWeight.h>
#include <lquiex/CLQControlFontComboBox.h>
#include <lquiex/CLQControlStatic.h>
#include <lquiex/CLQDashStylePopup.h>
#include <lquiex/CLQLineWeightPopup.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqreportmanager/CLQReportPropertyManager.h>

#include <lqui/LQUiControlComboBox.h>
#include <lqui/LQUiControlPopupColor.h>

#include <lqdata/CLQImage.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Frame = CGVLMainFrameWnd;

// The loop condition tests the bar itself, so a null bar gives null just as an unknown id does.
// With a repeated id the first control in bar order is returned.
LQUiControl* FindOnBar(const LQUiToolBar* bar, UINT id)
{
    for (int i = 0; bar && i < bar->GetControlCount(); ++i)
        if (bar->GetControl(i) && bar->GetControl(i)->GetID() == id)
            return bar->GetControl(i);
    return nullptr;
}

// Ids come back in bar order, so comparing the vector checks the order of the items as well as
// their presence. A null popup, or one without a command bar, gives an empty vector.
std::vector<UINT> PopupIds(const LQUiControl* popup)
{
    std::vector<UINT> ids;
    const LQUiToolBar* bar = popup ? popup->GetCommandBar() : nullptr;
    for (int i = 0; bar && i < bar->GetControlCount(); ++i)
        ids.push_back(bar->GetControl(i)->GetID());
    return ids;
}

std::vector<std::string> Texts(const LQUiControlComboBox* combo)
{
    std::vector<std::string> all;
    for (int i = 0; combo && i < combo->GetCount(); ++i)
        all.push_back(combo->GetLBText(i).GetString());
    return all;
}

// Fixes the data the combos are filled from: one report setting "Plate", one Excel sheet "Sheet A"
// and no calibration group. The expected texts in the tests depend on exactly these entries.
class ControlsTest : public FrameTestScene
{
protected:
    void SetUp() override
    {
        FrameTestScene::SetUp();
        CLQReportPropertyManager& reports = LQF_GetReportPropertyManager();
        // Deleting index 0 until the count is zero empties the list whatever it held, so "Plate"
        // becomes its single entry.
        while (reports.GetPropertyCount() > 0)
            reports.DeleteProperty(0);
        auto* setting = new CLQReportSettingProperty;
        setting->SetName("Plate");
        setting->SetUse(1);
        // The manager gets the raw pointer and the fixture keeps none; the entry goes again
        // through DeleteProperty in TearDown.
        reports.AddProperty(setting);
        CGVLConfig::ExcelReportProperties.SetSize(1);
        CGVLConfig::ExcelReportProperties[0].SetName("Sheet A");
        LQF_GetCalibrationManager().RemoveAll();
    }
    void TearDown() override
    {
        // These lists are global and outlive the test, so they are emptied here before the base
        // class tears down the scene.
        CGVLConfig::ExcelReportProperties.RemoveAll();
        CLQReportPropertyManager& reports = LQF_GetReportPropertyManager();
        while (reports.GetPropertyCount() > 0)
            reports.DeleteProperty(0);
        FrameTestScene::TearDown();
    }
    // The request as a bar would send it; the answer and the control it made (owned here).
    static LRESULT Ask(Frame& frame, LQUiToolBar* bar, UINT id, std::unique_ptr<LQUiControl>* made = nullptr,
                       BOOL onToolBar = TRUE, LQUICONTROLCREATE* out = nullptr)
    {
        LQUICONTROLCREATE record;
        record.nID = id;
        record.bToolBar = onToolBar;
        record.pCommandBar = bar;
        // SendMessage returns after the handler has run, so passing the address of a local record
        // is fine, and pControl can be read straight afterwards.
        const LRESULT answer =
            frame.SendMessage(Frame::kCreateControlMessage, 0, reinterpret_cast<LPARAM>(&record));
        // Takes over whatever control the handler left in the record. Without a made argument the
        // control is destroyed when this function returns.
        std::unique_ptr<LQUiControl> control(record.pControl);
        if (made)
            *made = std::move(control);
        // The copied record still carries the raw pControl, which stays valid just as long as the
        // pointer handed out through made keeps the control alive.
        if (out)
            *out = record;
        return answer;
    }
};

// Walks a table of bar, id and expected result. A null member means there is no frame member to
// compare, and a width of -1 means the width is not checked.
TEST_F(ControlsTest, TheBarsGetTheirControlsAndTheFrameKeepsThem)
{
    Frame& frame = MakeFrame();
    struct
    {
        LQUiToolBar* bar;
        UINT id;
        // A reference, because std::type_info cannot be copied.
        const std::type_info& kind;
        LQUiControl* member;
        int width;
    } const cases[] = {
        {frame.m_pReportBar, 1352, typeid(LQUiControlComboBox), frame.m_pReportBasicCombo, 130},
        {frame.m_pReportBar, 1355, typeid(LQUiControlComboBox), frame.m_pReportAdvancedCombo, 130},
        {frame.m_pViewBar, 1232, typeid(LQUiControlComboBox), frame.m_pZoomCombo, 55},
        {frame.m_pCalibrationBar, 1436, typeid(LQUiControlComboBox), frame.m_pDeviceCombo, 100},
        {frame.m_pCalibrationBar, 1437, typeid(LQUiControlComboBox), frame.m_pMagnificationCombo, 100},
        {frame.m_pFormatBar, 1284, typeid(CLQControlStatic), frame.m_pFormatModeControl, -1},
        {frame.m_pFormatBar, 1285, typeid(CLQControlFontComboBox), nullptr, 120},
        {frame.m_pFormatBar, 1286, typeid(LQUiControlSizeComboBox), nullptr, 50},
        {frame.m_pFormatBar, 1290, typeid(LQUiControl), nullptr, -1},
        {frame.m_pFormatBar, 1291, typeid(LQUiControlPopupColor), nullptr, -1},
        {frame.m_pFormatBar, 1295, typeid(LQUiControlPopupColor), nullptr, -1},
        {frame.m_pFormatBar, 1299, typeid(LQUiControlPopupColor), nullptr, -1},
        {frame.m_pFormatBar, 1303, typeid(CLQLineWeightPopup), nullptr, -1},
        {frame.m_pFormatBar, 1311, typeid(CLQDashStylePopup), nullptr, -1},
        {frame.m_pFormatBar, 1318, typeid(CLQArrowStylePopup), nullptr, -1},
        {frame.m_pFormatBar, 1326, typeid(CLQArrowStylePopup), nullptr, -1},
        {frame.m_pInputBar, 1262, typeid(LQUiControl), nullptr, -1},
        {frame.m_pStandardBar, 57601, typeid(LQUiControl), nullptr, -1},
    };
    for (const auto& c : cases) {
        LQUiControl* control = FindOnBar(c.bar, c.id);
        // Fatal, since the next line dereferences the control.
        ASSERT_NE(control, nullptr) << c.id;
        // typeid on the dereferenced pointer yields the dynamic type and demands an exact match: a
        // derived combo would fail a row that names LQUiControlComboBox, where a dynamic_cast
        // would let it pass.
        EXPECT_EQ(typeid(*control), c.kind) << c.id;
        if (c.member) {
            EXPECT_EQ(control, c.member) << c.id;
        }
        if (c.width >= 0) {
            EXPECT_EQ(control->GetWidth(), c.width) << c.id;
        }
    }
    // Combo settings: editable report, zoom and calibration combos; the font size is a list.
    EXPECT_EQ(frame.m_pReportBasicCombo->GetComboStyle(), LQUI_COMBO_NORMAL);
    EXPECT_EQ(frame.m_pReportAdvancedCombo->GetComboStyle(), LQUI_COMBO_LABEL);
    EXPECT_FALSE(frame.m_pZoomCombo->GetDropDownListStyle());
    EXPECT_EQ(frame.m_pZoomCombo->GetDropDownWidth(), 60);
    EXPECT_TRUE(
        dynamic_cast<LQUiControlComboBox*>(FindOnBar(frame.m_pFormatBar, 1286))->GetDropDownListStyle());
    // Align Text becomes a split button; the input bar's buttons show icon and caption.
    EXPECT_EQ(FindOnBar(frame.m_pFormatBar, 1290)->GetType(), LQUI_CONTROL_BUTTONPOPUP);
    EXPECT_EQ(FindOnBar(frame.m_pInputBar, 1262)->GetStyle(), LQUI_BUTTON_ICONANDCAPTION);
    EXPECT_EQ(FindOnBar(frame.m_pStandardBar, 57601)->GetStyle(), LQUI_BUTTON_AUTOMATIC);

    // The popups' bars, in their order, with the colour-dialog buttons' tips.
    EXPECT_EQ(PopupIds(FindOnBar(frame.m_pFormatBar, 1291)), (std::vector<UINT>{1294, 1293}));
    EXPECT_EQ(PopupIds(FindOnBar(frame.m_pFormatBar, 1295)), (std::vector<UINT>{1296, 1298, 1297}));
    EXPECT_EQ(PopupIds(FindOnBar(frame.m_pFormatBar, 1299)), (std::vector<UINT>{1300, 1302, 1301}));
    EXPECT_EQ(FindOnBar(frame.m_pFormatBar, 1295)->FindPopupControl(1297)->GetTooltip(), "More Line Colors");
    EXPECT_NE(
        dynamic_cast<LQUiControlColorSelector*>(FindOnBar(frame.m_pFormatBar, 1299)->FindPopupControl(1302)),
        nullptr);
    EXPECT_EQ(PopupIds(FindOnBar(frame.m_pFormatBar, 1311)),
              (std::vector<UINT>{1313, 1314, 1315, 1316, 1317}));
}

TEST_F(ControlsTest, StylePopupsCarryExactValues)
{
    Frame& frame = MakeFrame();
    const LQUiControl* weights = FindOnBar(frame.m_pFormatBar, 1303);
    ASSERT_EQ(PopupIds(weights), (std::vector<UINT>{1305, 1306, 1307, 1308, 1309, 1310}));
    // The weight follows from the position: item 0 (id 1305) carries 1.0 and item 5 (id 1310)
    // carries 6.0.
    for (int i = 0; i < 6; ++i) {
        const auto* item =
            dynamic_cast<const CLQControlButtonLineWeight*>(weights->GetCommandBar()->GetControl(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetLineWeight(), static_cast<float>(i + 1));
        EXPECT_EQ(item->GetWidth(), 110);
        EXPECT_FALSE(item->IsDrawText());
        EXPECT_EQ(item->GetPrompt(), "Changes the selected annotations' line weight to the selected weight.");
        EXPECT_TRUE(item->GetTooltip().IsEmpty());
    }
    const LQUiControl* dashes = FindOnBar(frame.m_pFormatBar, 1311);
    // The dash style equals the item's position, so the ids 1313 to 1317 carry 0 to 4.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dynamic_cast<const CLQControlButtonDashStyle*>(dashes->GetCommandBar()->GetControl(i))
                      ->GetDashStyle(),
                  i);
    // The popups' own current values in a new frame match their first items: dash style 0 and
    // weight 1.0.
    EXPECT_EQ(dynamic_cast<const CLQDashStylePopup*>(dashes)->GetDashStyle(), 0);
    EXPECT_EQ(dynamic_cast<const CLQLineWeightPopup*>(weights)->GetLineWeight(), 1.0f);

    struct
    {
        UINT popup;
        UINT current;
        UINT firstItem;
        UINT firstCap;
    } const arrows[] = {{1318, 1, 1320, 1}, {1326, 0x10000, 1328, 0x10000}};
    for (const auto& a : arrows) {
        const auto* popup = dynamic_cast<const CLQArrowStylePopup*>(FindOnBar(frame.m_pFormatBar, a.popup));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(static_cast<UINT>(popup->GetArrowStyle()), a.current);
        const LQUiToolBar* bar = popup->GetCommandBar();
        ASSERT_EQ(bar->GetControlCount(), 6);
        for (int i = 0; i < 6; ++i) {
            const auto* item = dynamic_cast<const CLQControlButtonArrowStyle*>(bar->GetControl(i));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->GetID(), a.firstItem + static_cast<UINT>(i));
            // Each item has one bit of its own: the first popup gives 1, 2, 4, 8, 16, 32 and the
            // second 0x10000 up to 0x200000.
            EXPECT_EQ(static_cast<UINT>(item->GetArrowStyle()), a.firstCap << i);
        }
    }
}

// Sends requests the frame has to decline. A declined request answers 0, makes no control and
// leaves the button style automatic.
TEST_F(ControlsTest, MenusOtherBarsAndPopupBarsGetTheDefault)
{
    Frame& frame = MakeFrame();
    const auto before = frame.m_pReportBasicCombo;
    LQUiToolBar popup;
    popup.SetType(LQUI_BARTYPE_POPUP);
    // Carries the report bar's id but the popup type, so a match on the bar id alone is not enough
    // to get the combo.
    popup.SetBarID(Frame::kReportBarId);
    struct
    {
        const char* name;
        LQUiToolBar* bar;
        UINT id;
        BOOL onToolBar;
    } const cases[] = {
        {"menu", frame.m_pReportBar, 1352, FALSE},
        {"standard bar", frame.m_pStandardBar, 1352, TRUE},
        {"format id on the report bar", frame.m_pReportBar, 1291, TRUE},
        {"popup bar", &popup, 1352, TRUE},
        {"no bar", nullptr, 1352, TRUE},
        {"other input id", frame.m_pInputBar, 1265, TRUE},
    };
    for (const auto& c : cases) {
        std::unique_ptr<LQUiControl> made;
        LQUICONTROLCREATE record;
        EXPECT_EQ(Ask(frame, c.bar, c.id, &made, c.onToolBar, &record), 0) << c.name;
        EXPECT_EQ(made, nullptr) << c.name;
        EXPECT_EQ(record.buttonStyle, LQUI_BUTTON_AUTOMATIC) << c.name;
    }
    // Several declined requests used the id of this very combo; none of them may replace the
    // member.
    EXPECT_EQ(frame.m_pReportBasicCombo, before);
    // The menu bar's items are plain actions: nothing there is a combo.
    EXPECT_EQ(Ask(frame, nullptr, 0, nullptr, TRUE), 0);
}

TEST_F(ControlsTest, CombosAreFilledWhenTheyComeOrAtTheNextRefill)
{
    // The report combos need no further call: their texts come from the entries SetUp stored
    // before the frame was made.
    Frame& frame = MakeFrame();
    // Report combos at once.
    EXPECT_EQ(Texts(frame.m_pReportBasicCombo), std::vector<std::string>{"Plate"});
    EXPECT_EQ(Texts(frame.m_pReportAdvancedCombo), std::vector<std::string>{"Sheet A"});
    // Without a calibration group both calibration combos show "None".
    EXPECT_EQ(Texts(frame.m_pDeviceCombo), std::vector<std::string>{"None"});
    EXPECT_EQ(Texts(frame.m_pMagnificationCombo), std::vector<std::string>{"None"});

    // The zoom combo stays empty until the zoom refill.
    EXPECT_EQ(frame.m_pZoomCombo->GetCount(), 0);
    // The refill is run with an image window open and a 64 by 48 image in it.
    CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(&frame, nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    CLQImage image;
    image.Create(LQCM_GRAY8, 64, 48, 1);
    child->GetContainer().GetActiveImageWnd()->SetImage(image);
    frame.RefreshZoomCombo();
    EXPECT_GT(frame.m_pZoomCombo->GetCount(), 0);

    // One calibration combo alone is not filled; the second fills both.
    frame.m_pDeviceCombo = nullptr;
    frame.m_pMagnificationCombo = nullptr;
    std::unique_ptr<LQUiControl> device, magnification;
    EXPECT_EQ(Ask(frame, frame.m_pCalibrationBar, 1436, &device), 1);
    ASSERT_EQ(frame.m_pDeviceCombo, device.get());
    // Answered and stored, yet empty: the filling waits until both members are set, which the
    // request for 1437 completes.
    EXPECT_EQ(frame.m_pDeviceCombo->GetCount(), 0);
    EXPECT_EQ(Ask(frame, frame.m_pCalibrationBar, 1437, &magnification), 1);
    EXPECT_EQ(Texts(frame.m_pDeviceCombo), std::vector<std::string>{"None"});
    EXPECT_EQ(Texts(frame.m_pMagnificationCombo), std::vector<std::string>{"None"});
    // The two unique_ptrs delete these combos at the end of the test, so the frame must not keep
    // pointers to them.
    frame.m_pDeviceCombo = nullptr;
    frame.m_pMagnificationCombo = nullptr;
}

TEST_F(ControlsTest, ALoadedLayoutAsksAgainSoTheFrameKeepsTheBarsControls)
{
    Frame& frame = MakeFrame();
    frame.SaveLayouts();
    frame.LoadLayouts();
    // Built after LoadLayouts, so the member column holds the pointers the frame has once the
    // layout is back. A member left over from before the load would differ from the control found
    // on the bar.
    struct
    {
        LQUiToolBar* bar;
        UINT id;
        LQUiControl* member;
    } const cases[] = {
        {frame.m_pViewBar, 1232, frame.m_pZoomCombo},
        {frame.m_pReportBar, 1352, frame.m_pReportBasicCombo},
        {frame.m_pCalibrationBar, 1437, frame.m_pMagnificationCombo},
        {frame.m_pFormatBar, 1284, frame.m_pFormatModeControl},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindOnBar(c.bar, c.id), c.member) << c.id;
    // Exactly one entry: the controls asked for again are filled, and the text is not added twice.
    EXPECT_EQ(Texts(frame.m_pReportBasicCombo), std::vector<std::string>{"Plate"});
    EXPECT_NE(dynamic_cast<CLQArrowStylePopup*>(FindOnBar(frame.m_pFormatBar, 1326)), nullptr);
}

} // namespace
