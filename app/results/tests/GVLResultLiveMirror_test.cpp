// The diagram cell on the live image: the measure's own dimension and, while "ObjectSyncLive" is on, the
// dimension on its linked copy in the active image window.

#include "../../image/tests/MeasuringImageScene.h"
#include "LiveDiagramRow.h"

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEMeasureObjectCircle.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGEResultStringManager.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqdisplay/CLQDIMObjectBase.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <lqbase/CLQRegistry.h>

#include <lqdata/CLQImage.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Counts the dimension objects nested in a measured circle and in its linked copy in the image
// window, before and after a result row's diagram cell is switched. SetUp opens an image frame and
// turns its active window into a video window with a 400 by 300 grey image. Circle then adds a
// finished circle to the global measure manager, and the test annotates the window to get the
// linked copy. The same switching runs with sync off and then on, so both halves share one row and
// one pair of starting counts.
class LiveDiagram : public MeasuringImageScene
{
protected:
    void SetUp() override
    {
        MeasuringImageScene::SetUp();
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
        ASSERT_NE(child, nullptr);
        m_wnd = child->GetContainer().GetActiveImageWnd();
        ASSERT_NE(m_wnd, nullptr);
        CLQImage image;
        image.Create(LQCM_GRAY8, 400, 300, 1);
        m_wnd->SetImage(image);
        m_wnd->SetVideoWindow(TRUE);
        m_wnd->AttachInputManager();
    }
    CGEMeasureObjectCircle* Circle()
    {
        CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
        auto* circle =
            dynamic_cast<CGEMeasureObjectCircle*>(measures.CreateObject(CLQGUID(GEID_MEASURE_CIRCLE)));
        // An ASSERT macro needs a void function, so a failure is recorded here and null goes back
        // for the caller to assert on.
        EXPECT_NE(circle, nullptr);
        if (!circle)
            return nullptr;
        measures.AddObject(circle);
        // Three points 120 degrees apart on a circle of radius 0.3 around (0.5, 0.2); 10 degrees
        // gives about (0.795, 0.252).
        for (double degrees : {10.0, 130.0, 250.0})
            circle->AddDevicePoint(LQPoint3D(0.5 + 0.3 * std::cos(degrees * M_PI / 180),
                                             0.2 + 0.3 * std::sin(degrees * M_PI / 180), 0.0),
                                   -1);
        EXPECT_TRUE(circle->IsFinished());
        return circle;
    }
    static int Dimensions(CLQGraphicObjectBase* holder)
    {
        int count = 0;
        CLQGraphicObjectPtrArray& nested = holder->GetNestedObjects();
        // Looks at direct children only; other nested graphics do not count.
        for (INT_PTR i = 0; i < nested.GetSize(); ++i)
            count += dynamic_cast<CLQDIMObjectBase*>(nested[i]) ? 1 : 0;
        return count;
    }

    CGVLImageWnd* m_wnd = nullptr;
};

TEST_F(LiveDiagram, TheCopyFollowsOnlyWhileObjectSyncLiveIsOn)
{
    CGEMeasureObjectCircle* circle = Circle();
    ASSERT_NE(circle, nullptr);
    m_wnd->AddMeasureAnnotations(FALSE);
    ASSERT_EQ(m_wnd->GetLabelLinks().GetCount(), 1);
    ASSERT_EQ(GetGVLActiveImageWnd(), m_wnd);
    CLQGraphicObjectBase* copy = m_wnd->GetLabelLinks().GetAt(0)->m_pLabel;
    CGEResultElement* diameter = circle->GetMeasureResultElement(CLQGUID(GEID_RESULT_DIAMETER));
    ASSERT_NE(diameter, nullptr);
    // Must come before the counts below, which are the baseline with the diagram off.
    diameter->SetShowDiagram(0);
    const int onSource = Dimensions(circle);
    const int onCopy = Dimensions(copy);

    LiveDiagramRow row = MakeLiveDiagramRow(circle, diameter);
    const auto check = [&](bool on) { CheckLiveDiagram(row.get(), on); };
    SetSync(0);
    check(true);
    EXPECT_EQ(Dimensions(circle), onSource + 1);
    EXPECT_EQ(Dimensions(copy), onCopy) << "only the source image shows it";
    // Back to the baseline, so the sync half starts with the cell off.
    check(false);
    EXPECT_EQ(Dimensions(circle), onSource);

    SetSync(1);
    check(true);
    EXPECT_EQ(Dimensions(circle), onSource + 1);
    EXPECT_EQ(Dimensions(copy), onCopy + 1);
    // Checking a checked cell must not add a second dimension to the copy.
    check(true);
    EXPECT_EQ(Dimensions(copy), onCopy + 1) << "switched on twice";
    check(false);
    EXPECT_EQ(Dimensions(copy), onCopy);
}

} // namespace
