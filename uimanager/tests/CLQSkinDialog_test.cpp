/*
 * Tests the skinned dialog, the hover button and the two styles of V300 property window. The first
 * two load bitmap resources of known layout and check size, mask and state. The window tests run
 * the real modal window on a test camera: the fixture's Run sends slider messages, notes how many
 * settings calls the camera has received after each step, and the tests compare those counts and
 * the stored values.
 */
#include <lquimanager/CLQSkinDialog.h>

#include <lquimanager/CLQAcquisitionManagerUI.h>
#include <lquimanager/CLQD300PropertyWnd.h>

#include "AcqTestFolders.h"
#include "UIManagerTestSupport.h"

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

constexpr UINT kSkin = 2120;  // 180 x 12, rows 0-3 and 8-11 magenta
constexpr UINT kStrip = 2130; // four 20 x 14 states

TEST(CLQSkinDialog, TheSkinSizesTheWindowAndItsKeyColourBecomesHoles)
{
    lqtest::TestApp();
    CLQSkinDialog dialog(2621);
    // Without a skin there is nothing to cut holes into, so the key colour is refused.
    EXPECT_FALSE(dialog.SetTransparentColor(RGB(255, 0, 255)));
    EXPECT_FALSE(dialog.SetBitmap(9999));
    dialog.SetDrawMode(CLQSkinDialog::PlainResized);
    ASSERT_TRUE(dialog.SetBitmap(kSkin));
    EXPECT_EQ(dialog.size(), QSize(180, 12));
    ASSERT_TRUE(dialog.SetTransparentColor(RGB(255, 0, 255)));
    // Row 5 lies in the band 4 to 7 that is not magenta and stays part of the window; rows 1 and
    // 10 are magenta and become holes.
    EXPECT_TRUE(dialog.mask().contains(QPoint(5, 5)));
    EXPECT_FALSE(dialog.mask().contains(QPoint(5, 1)));
    EXPECT_FALSE(dialog.mask().contains(QPoint(100, 10)));
    // A failed load must leave the earlier skin in place.
    EXPECT_FALSE(dialog.SetBitmap(9999));
    EXPECT_EQ(dialog.GetSkin().size(), QSize(180, 12));
}

TEST(CHoverButton, TakesOneStateSizeAndShowsTheStateOfTheMouse)
{
    lqtest::TestApp();
    CWnd parent;
    const RECT frame{0, 0, 200, 100};
    ASSERT_TRUE(parent.Create(nullptr, "", WS_POPUP, frame, nullptr, 0));
    CHoverButton button;
    const RECT place{5, 5, 60, 30};
    ASSERT_TRUE(button.Create("OK", WS_CHILD | WS_VISIBLE, place, &parent, 1006));
    EXPECT_FALSE(button.SetBitmap(9999));
    ASSERT_TRUE(button.SetBitmap(kStrip));
    // The size of one state in the strip replaces the 55 x 25 rectangle given to Create.
    EXPECT_EQ(button.size(), QSize(20, 14));
    EXPECT_EQ(button.GetState(), 0);
    QAbstractButton* widget = button.GetButtonWidget();
    // Mouse events go to the inner button widget, as it is the one that tracks hovering and
    // pressing.
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QCoreApplication::sendEvent(widget, &enter);
    EXPECT_EQ(button.GetState(), 1);
    widget->setDown(true);
    EXPECT_EQ(button.GetState(), 2);
    widget->setDown(false);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
    EXPECT_EQ(button.GetState(), 0);
    button.setEnabled(false);
    // State 3 is the last picture of the strip, used while the button is disabled.
    EXPECT_EQ(button.GetState(), 3);
    button.SetToolTipText(0);
    EXPECT_TRUE(button.toolTip().isEmpty());
}

// The V300 windows on a frame-grabber camera served under the V300 names.
class V300Window : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        folders.AddPlugin(kVariant);
        control = folders.Control(kVariant);
        ASSERT_NE(control, nullptr);
        // Both names load the same plug-in, so any difference between the two tests comes from the
        // server name.
        folders.WriteList("[GVCam-V300]\nFile Name=Full.so\n[GVCam-V300III]\nFile Name=Full.so\n");
    }
    // Makes `name` the active camera and gives its property known ranges. The active name must be
    // written before Load reads it, and the ranges set after Load has built the property.
    CLQAcquisitionDeviceProperty* Activate(const char* name)
    {
        folders.WriteActive(name);
        EXPECT_EQ(folders.Load(), 1);
        CLQAcquisitionDeviceProperty* p =
            LQF_GetAcquisitionDevicePropertiesManager().GetCurrentDeviceProperty();
        if (p) {
            // The fields are upper limit, lower limit, value and hardware support: hue runs from 0
            // to 100 and starts at 10.
            p->m_Hue = {100, 0, 10, 1};
            p->m_Contrast = {100, -100, 0, 1};
        }
        return p;
    }
    // Runs the window through ShowPropertyWnd: moves the hue and contrast sliders, then presses `button`.
    void Run(int button)
    {
        // The steps are queued first because ShowPropertyWnd does not return until the window
        // closes.
        uimtest::WhenModal([&] {
            auto* window = dynamic_cast<CLQD300PropertyWnd*>(uimtest::ModalDialog());
            ASSERT_NE(window, nullptr);
            // Loading the camera may already have applied settings, so the counts are taken
            // relative to this point.
            const int start = control->setPropertyCalls;
            window->SendMessage(LQWM_SKINSLIDER_MOVING, IDC_LQACQ_V300_HUE, 40);
            hueWhileMoving = control->setPropertyCalls - start;
            window->SendMessage(LQWM_SKINSLIDER_MOVING, IDC_LQACQ_V300_CONTRAST, 30);
            contrastWhileMoving = control->setPropertyCalls - start;
            window->SendMessage(LQWM_SKINSLIDER_MOVED, IDC_LQACQ_V300_HUE, 40);
            afterRelease = control->setPropertyCalls - start;
            hueAfterRelease = control->lastSetPropertyHue;
            window->SendMessage(LQWM_SKINSLIDER_MOVED, IDC_LQACQ_V300_CONTRAST, 30);
            uimtest::Click(window,
                           static_cast<int>(button == IDOK ? IDC_LQACQ_V300_OK : IDC_LQACQ_V300_CLOSE));
        });
        EXPECT_EQ(CLQAcquisitionManagerUI::ShowPropertyWnd(), 1);
    }

    const std::string kVariant = "Full";
    lqtest::TempHome home;
    AcqTestFolders folders;
    TestAcqControl* control = nullptr;
    // Starting at -1 lets a run whose steps did not execute fail the comparisons with 0.
    int hueWhileMoving = -1, contrastWhileMoving = -1, afterRelease = -1, hueAfterRelease = -1;
};

TEST_F(V300Window, TheV300AppliesContrastWhileDraggingAndTheOthersOnRelease)
{
    CLQAcquisitionDeviceProperty* p = Activate("GVCam-V300");
    ASSERT_NE(p, nullptr);
    Run(IDOK);
    // The counts add up over the run: dragging hue adds none, dragging contrast adds one,
    // releasing hue adds the second.
    EXPECT_EQ(hueWhileMoving, 0);
    EXPECT_EQ(contrastWhileMoving, 1);
    EXPECT_EQ(afterRelease, 2);
    EXPECT_EQ(hueAfterRelease, 40);
    EXPECT_EQ(p->m_Hue.m_nValue, 40);
    EXPECT_EQ(p->m_Contrast.m_nValue, 30);
}

TEST_F(V300Window, TheV300IIIAppliesOnlyWithOkAndCloseRestoresTheOpeningValues)
{
    CLQAcquisitionDeviceProperty* p = Activate("GVCam-V300III");
    ASSERT_NE(p, nullptr);
    int applied = control->setPropertyCalls;
    Run(IDOK);
    EXPECT_EQ(contrastWhileMoving, 0);
    EXPECT_EQ(afterRelease, 0);
    // The whole run costs one call, made by OK, and it carries the released hue of 40.
    EXPECT_EQ(control->setPropertyCalls, applied + 1);
    EXPECT_EQ(control->lastSetPropertyHue, 40);

    // The run before left hue at 40. Starting from 10 shows that closing puts back the opening
    // value, although the slider was moved to 40 again.
    p->m_Hue.m_nValue = 10;
    applied = control->setPropertyCalls;
    Run(IDCANCEL);
    EXPECT_EQ(control->setPropertyCalls, applied);
    EXPECT_EQ(p->m_Hue.m_nValue, 10);
    EXPECT_EQ(p->m_Contrast.m_nValue, 30);
}

} // namespace
