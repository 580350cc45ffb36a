/*
 * Tests the exposure scale and the digital camera page, from a single slider position up to the
 * values stored in the device property. The scale test calls the two conversion functions
 * directly. The page tests share a fixture that loads a fake device, overwrites its limits and
 * starts in mode 0, the preview. They then drive the controls by slider actions, typing, clicks or
 * timer messages, and read the results from the property, from the control texts and from the
 * enabled states.
 */
#include <lquimanager/CLQDigitalCameraPropertyWnd.h>

#include <lquimanager/CLQAcquisitionManagerUI.h>
#include <lquimanager/LQExposureScale.h>

#include "AcqTestFolders.h"
#include "../common/UIManagerTestSupport.h"

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperties.h>
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

#include <mfcwnd/CSliderCtrl.h>
#include <mfcwnd/CSpinButtonCtrl.h>

#include <testsupport/TestApp.h>

#include <win32/WindowInput.h>

#include <QSlider>

#include <gtest/gtest.h>

namespace {

TEST(LQExposureScale, MonotonicAndEveryPositionMapsBackToItself)
{
    // Starts below zero because position 0 gives time 0, which must still pass the strict
    // comparison.
    std::int64_t previous = -1;
    for (int position = 0; position < 400; ++position) {
        const std::int64_t time = LQF_ExposureTime(position);
        EXPECT_GT(time, previous) << position;
        EXPECT_EQ(LQF_ExposurePosition(time), position) << position;
        previous = time;
    }
    // A time maps to the last position whose own time does not exceed it. The steps widen along
    // the scale: 50 µs up to 1 ms, 5 ms up to 1 s, 1 s up to one minute, then minutes. So 5999 µs
    // stays at 20 and 6000 µs gives 21, while 61 s shares position 279 with 60 s. Negative times
    // fall to 0.
    const struct
    {
        std::int64_t time;
        int position;
    } cases[] = {{0, 0},           {49, 0},         {50, 1},         {999, 19},       {1000, 20},
                 {1500, 20},       {5999, 20},      {6000, 21},      {999999, 219},   {1000000, 220},
                 {10000000, 229},  {59000000, 278}, {59999999, 278}, {60000000, 279}, {61000000, 279},
                 {120000000, 280}, {-5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LQF_ExposurePosition(c.time), c.position) << c.time;
    EXPECT_LT(LQF_ExposurePosition(59000000), LQF_ExposurePosition(61000000));
    for (std::int64_t time = 20000000; time < 2000000000; time += 7000000)
        EXPECT_GT(LQF_ExposureTime(LQF_ExposurePosition(time)), 0) << time;
    EXPECT_EQ(LQF_ExposureTime(20), 1000);
    EXPECT_EQ(LQF_ExposureTime(-3), 0);
}

// The camera page on a loaded digital camera.
class CameraPage : public ::testing::Test
{
protected:
    // The device has to be served before Load, and loaded before its current property can be
    // fetched. The limits are written straight into the property, so ReloadProperty and Refresh
    // must follow before the page is checked.
    void SetUp() override
    {
        lqtest::TestApp();
        folders.Serve(kVariant);
        control = folders.Control(kVariant);
        ASSERT_NE(control, nullptr);
        ASSERT_EQ(folders.Load(), 1);
        property = LQF_GetAcquisitionDevicePropertiesManager().GetCurrentDeviceProperty();
        ASSERT_NE(property, nullptr);
        // Both modes get the same limits, so differences between their controls come from the
        // mode. The 10 s maximum puts the slider's end at position 229.
        for (int mode = 0; mode < 2; ++mode) {
            CLQExposureProperty& exposure = property->m_Exposure[mode];
            exposure.m_nExpTimeMin = 50;
            exposure.m_nExpTimeMax = 10000000;
            exposure.m_nExpTime = 1500;
            exposure.m_nAutoHW = 1;
            exposure.m_nRealHW = 1;
            property->m_Gain[mode] = {100, 0, 10, 1};
            property->m_Offset[mode] = {50, 0, 5, 1};
        }
        Set()->m_nCurrentMode = 0;
        page = dynamic_cast<CLQDigitalCameraPropertyWnd*>(
            LQF_GetAcquisitionPage(LQAcqPage::DigitalCamera, true));
        ASSERT_NE(page, nullptr);
        page->ReloadProperty();
        page->Refresh();
    }
    void TearDown() override { CLQAcquisitionManagerUI::ReleaseWindows(); }

    static CLQAcquisitionDeviceProperties* Set()
    {
        return LQF_GetAcquisitionDevicePropertiesManager().GetCurrentDeviceProperties();
    }
    // Gives null both for a missing control and for one of another class.
    CSliderCtrl* Slider(UINT id) const { return dynamic_cast<CSliderCtrl*>(page->GetDlgItem(id)); }
    // Returns the edit texts in table order: minutes, seconds, milliseconds, microseconds. An
    // exposure of 1500 µs reads 0, 0, 1, 500.
    std::vector<CString> Spins(int mode) const
    {
        std::vector<CString> texts;
        for (UINT id : CLQDigitalCameraPropertyWnd::kModes[mode].edits)
            texts.push_back(uimtest::ItemText(page, id));
        return texts;
    }

    const std::string kVariant = "DigitalCamera";
    // Declared before the folders, so it is constructed earlier and destroyed later than they are.
    lqtest::TempHome home;
    AcqTestFolders folders;
    TestAcqControl* control = nullptr;
    CLQAcquisitionDeviceProperty* property = nullptr;
    CLQDigitalCameraPropertyWnd* page = nullptr;
};

TEST_F(CameraPage, TheExposureShowsOnTheScaleAndTheSliderSetsIt)
{
    const auto& ids = CLQDigitalCameraPropertyWnd::kModes[0];
    CSliderCtrl* slider = Slider(ids.slider);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetRangeMax(), 229);
    // 1500 µs lies between the positions for 1000 and 6000 µs, so the slider rests on the lower
    // one while the edits keep the exact time.
    EXPECT_EQ(slider->GetPos(), 20);
    EXPECT_EQ(Spins(0), (std::vector<CString>{"0", "0", "1", "500"}));
    auto* milliseconds = dynamic_cast<CSpinButtonCtrl*>(page->GetDlgItem(ids.spins[2]));
    // Start values outside the expected range show that GetRange32 really filled them in.
    int lower = -1;
    int upper = -1;
    milliseconds->GetRange32(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 999);

    slider->GetSliderWidget()->setSliderPosition(21);
    slider->GetSliderWidget()->triggerAction(QAbstractSlider::SliderMove);
    EXPECT_EQ(property->m_Exposure[0].m_nExpTime, 6000);
    // Going back to position 20 yields 1000 µs and not the earlier 1500, because a slider move
    // stores the position's own time.
    slider->GetSliderWidget()->setSliderPosition(20);
    slider->GetSliderWidget()->triggerAction(QAbstractSlider::SliderMove);
    EXPECT_EQ(property->m_Exposure[0].m_nExpTime, 1000);
    EXPECT_EQ(Spins(0), (std::vector<CString>{"0", "0", "1", "0"}));
}

TEST_F(CameraPage, TypedTimesAndValuesAreClampedToTheirRanges)
{
    const auto& ids = CLQDigitalCameraPropertyWnd::kModes[0];
    uimtest::Type(page, ids.edits[1], "20"); // 20 s beyond the 10 s maximum
    EXPECT_EQ(property->m_Exposure[0].m_nExpTime, 10000000);
    EXPECT_EQ(Slider(ids.slider)->GetPos(), 229);
    EXPECT_EQ(Spins(0), (std::vector<CString>{"0", "10", "0", "0"}));

    uimtest::Type(page, ids.gainEdit, "40");
    EXPECT_EQ(property->m_Gain[0].m_nValue, 40);
    // The gain range starts at 0, so slider position and value are the same number.
    EXPECT_EQ(Slider(ids.gainSlider)->GetPos(), 40);
    uimtest::Type(page, ids.gainEdit, "500");
    EXPECT_EQ(property->m_Gain[0].m_nValue, 100);
    uimtest::Type(page, ids.offsetEdit, "-9");
    EXPECT_EQ(property->m_Offset[0].m_nValue, 0);
    // The offset stands at 0 from the step before, and text without a number leaves it there.
    uimtest::Type(page, ids.offsetEdit, "junk");
    EXPECT_EQ(property->m_Offset[0].m_nValue, 0);
}

TEST_F(CameraPage, MicrosecondsAndModesEnableByTheTable)
{
    const auto& preview = CLQDigitalCameraPropertyWnd::kModes[0];
    const auto& snapshot = CLQDigitalCameraPropertyWnd::kModes[1];
    EXPECT_TRUE(uimtest::IsEnabled(page, preview.edits[3]));
    EXPECT_FALSE(uimtest::IsEnabled(page, snapshot.slider));
    // With a minimum of 50 µs the microsecond field was usable. Raising the minimum to a full
    // millisecond disables its edit and spin button, but the millisecond field stays enabled.
    property->m_Exposure[0].m_nExpTimeMin = 1000;
    page->ReloadProperty();
    page->Refresh();
    EXPECT_FALSE(uimtest::IsEnabled(page, preview.edits[3]));
    EXPECT_FALSE(uimtest::IsEnabled(page, preview.spins[3]));
    EXPECT_TRUE(uimtest::IsEnabled(page, preview.edits[2]));

    // Choosing the snapshot moves the enabled state from one set of controls to the other, along
    // with the current mode.
    uimtest::Click(page, IDC_LQACQ_CAM_SNAPSHOT);
    EXPECT_EQ(Set()->m_nCurrentMode, 1);
    EXPECT_TRUE(uimtest::IsEnabled(page, snapshot.slider));
    EXPECT_FALSE(uimtest::IsEnabled(page, preview.slider));
    EXPECT_TRUE(uimtest::IsEnabled(page, IDC_LQACQ_CAM_CAPTURE_SIZE));
    EXPECT_FALSE(uimtest::IsEnabled(page, IDC_LQACQ_CAM_DEVICE)); // one device
}

// Synchronizing is a third mode, 2, with its own flag in the property. Edits go to the preview
// controls and reach the snapshot values at index 1, whose controls stay disabled. Returning to
// the preview clears the flag.
TEST_F(CameraPage, SynchronizeCopiesThePreviewIntoTheSnapshotAtEachRefresh)
{
    uimtest::Click(page, IDC_LQACQ_CAM_SYNCHRONIZE);
    EXPECT_EQ(Set()->m_nCurrentMode, 2);
    EXPECT_EQ(property->m_nCamSync, 1);
    const auto& preview = CLQDigitalCameraPropertyWnd::kModes[0];
    uimtest::Type(page, preview.gainEdit, "77");
    EXPECT_EQ(property->m_Gain[1].m_nValue, 77);
    uimtest::Type(page, preview.edits[2], "3");
    // The two modes are compared with each other, as the point here is the copy and not the exact
    // time.
    EXPECT_EQ(property->m_Exposure[1].m_nExpTime, property->m_Exposure[0].m_nExpTime);
    EXPECT_FALSE(uimtest::IsEnabled(page, CLQDigitalCameraPropertyWnd::kModes[1].slider));
    uimtest::Click(page, IDC_LQACQ_CAM_PREVIEW);
    EXPECT_EQ(property->m_nCamSync, 0);
}

TEST_F(CameraPage, AutoTurnsRealTimeOnUntilItsTimer)
{
    // Taken before the click, so the later comparison shows that the click itself passed
    // properties on to the control.
    const int applied = control->setPropertyCalls;
    uimtest::Click(page, CLQDigitalCameraPropertyWnd::kModes[0].autoButton);
    EXPECT_EQ(property->m_Exposure[0].m_nReal, 1);
    EXPECT_GT(control->setPropertyCalls, applied);
    // SendMessage runs the handler before it returns, so the test need not wait for the real timer
    // to expire.
    page->SendMessage(WM_TIMER, kLQAcqAutoExposureTimer, 0);
    EXPECT_EQ(property->m_Exposure[0].m_nReal, 0);
    EXPECT_TRUE(uimtest::IsEnabled(page, CLQDigitalCameraPropertyWnd::kModes[0].autoButton));
    // Another timer id leaves real time alone.
    property->m_Exposure[0].m_nReal = 1;
    page->SendMessage(WM_TIMER, 0, 0);
    EXPECT_EQ(property->m_Exposure[0].m_nReal, 1);
}

} // namespace
