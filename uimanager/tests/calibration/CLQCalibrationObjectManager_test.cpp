/*
 * Checks the manager that creates and draws calibration shapes: which kinds it makes, when mouse
 * presses reach them, and how lines are bounded and hit. The fixture's Click plays the user,
 * sending moves and presses to the manager and handing back the last object it counts. Whether
 * those presses have an effect depends on the creation flag in the shared UI facade, so a test
 * sets the flag before it expects a drawn object and TearDown clears it for the next one.
 */
#include <lquimanager/CLQCalibrationObjectManager.h>

#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQCalibrationObjectLine.h>
#include <lquimanager/CLQCalibrationObjectLines.h>
#include <lquimanager/LQCalibrationObjectKinds.h>

#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

namespace {

class CalibrationObjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        m_manager.Initialize();
    }
    void TearDown() override { LQF_GetCalibrationManagerUI().SetCreateGObject(0); }

    // Each click is a move followed by a press at the same place, so a shape with several points
    // sees its next point dragged there before it is fixed. The result is the last counted object,
    // whatever made it: if earlier objects exist and these clicks add none, an old object comes
    // back rather than null.
    CLQGraphicObjectBase* Click(const CLQGUID& kind, std::initializer_list<LQPointF> clicks)
    {
        m_manager.SetCreatingGraphicObjectShape(kind);
        for (const LQPointF& p : clicks) {
            m_manager.OnMouseMove(0, p);
            m_manager.OnLButtonDown(MK_LBUTTON, p);
        }
        const int count = m_manager.GetObjectCount(1);
        return count > 0 ? m_manager.GetObject(count - 1) : nullptr;
    }

    CLQCalibrationObjectManager m_manager;
};

} // namespace

TEST_F(CalibrationObjects, TheManagerMakesOnlyTheCalibrationKinds)
{
    // A colour of 0 means that the line colour of that kind is not checked, as for the AOI circle.
    const struct
    {
        GUID kind;
        COLORREF color;
    } kinds[] = {{LQGUID_CALIBRATION_POINT, LQCAL_LIGHTRED},   {LQGUID_CALIBRATION_LINE, LQCAL_LIGHTRED},
                 {LQGUID_CALIBRATION_LINES, LQCAL_BLUE},       {LQGUID_CALIBRATION_CIRCLE, LQCAL_LIGHTRED},
                 {LQGUID_CALIBRATION_ELLIPSE, LQCAL_LIGHTRED}, {LQGUID_CALIBRATION_RECTANGLE, LQCAL_LIGHTRED},
                 {LQGUID_CALIBRATION_RECTANGLES, LQCAL_BLUE},  {LQGUID_CALIBRATION_AOICIRCLE, 0}};
    for (const auto& k : kinds) {
        CLQGraphicObjectBase* object = m_manager.CreateObject(k.kind);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetShape(), CLQGUID(k.kind));
        EXPECT_EQ(object->GetGraphicManager(), &m_manager);
        ASSERT_NE(object->GetObjectProperty(), nullptr);
        if (k.color) {
            // Compared channel by channel because COLORREF and Gdiplus::Color pack red and blue in
            // opposite order.
            const Gdiplus::Color c = object->GetObjectProperty()->GetLineColor();
            EXPECT_EQ(c.GetR(), GetRValue(k.color));
            EXPECT_EQ(c.GetG(), GetGValue(k.color));
            EXPECT_EQ(c.GetB(), GetBValue(k.color));
        }
        // Neither the created object nor its clone is added to the manager here, so the test
        // deletes both itself.
        CLQGraphicObjectBase* clone = object->GetClone();
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->GetShape(), CLQGUID(k.kind));
        delete clone;
        delete object;
    }
    // No fall-back to the plain shapes: overlay files with other kinds give nothing here.
    EXPECT_EQ(m_manager.CreateObject(LQGUID_GRAPHIC_CIRCLE), nullptr);
    EXPECT_EQ(m_manager.CreateObject(CLQGUID(1)), nullptr);
}

TEST_F(CalibrationObjects, OnlyLeftClicksWhileCreatingIsAllowedReachTheObjects)
{
    // Without the facade's flag a click adds nothing.
    EXPECT_EQ(Click(LQGUID_CALIBRATION_POINT, {{10, 10}}), nullptr);
    LQF_GetCalibrationManagerUI().SetCreateGObject(1);
    CLQGraphicObjectBase* point = Click(LQGUID_CALIBRATION_POINT, {{10, 10}});
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetShape(), CLQGUID(LQGUID_CALIBRATION_POINT));

    // A point needs a single press to be finished, so a right press that got through would raise
    // the count at once.
    m_manager.SetCreatingGraphicObjectShape(LQGUID_CALIBRATION_POINT);
    const int before = m_manager.GetObjectCount(1);
    m_manager.OnRButtonDown(MK_RBUTTON, LQPointF(30, 30));
    EXPECT_EQ(m_manager.GetObjectCount(1), before);

    // Clearing the flag cancels the object under creation.
    LQF_GetCalibrationManagerUI().SetGraphicManager(&m_manager);
    // The press at (40, 40) starts a line, and clearing the flag drops it. With the flag set
    // again, the press at (80, 40) finds no half-made line to finish, so the count stays at its
    // earlier value.
    m_manager.SetCreatingGraphicObjectShape(LQGUID_CALIBRATION_LINE);
    m_manager.OnLButtonDown(MK_LBUTTON, LQPointF(40, 40));
    LQF_GetCalibrationManagerUI().SetCreateGObject(0);
    LQF_GetCalibrationManagerUI().SetCreateGObject(1);
    m_manager.OnLButtonDown(MK_LBUTTON, LQPointF(80, 40));
    EXPECT_EQ(m_manager.GetObjectCount(1), before);
    LQF_GetCalibrationManagerUI().DeleteAllGObjects();
    EXPECT_EQ(m_manager.GetObjectCount(1), 0);
    // The facade outlives this test while m_manager does not, and this fixture's TearDown resets
    // only the flag, so the pointer has to be taken back here.
    LQF_GetCalibrationManagerUI().SetGraphicManager(nullptr);
}

TEST_F(CalibrationObjects, ALineBoundHoldsItsTicks)
{
    LQF_GetCalibrationManagerUI().SetCreateGObject(1);
    auto* line =
        dynamic_cast<CLQCalibrationObjectLine*>(Click(LQGUID_CALIBRATION_LINE, {{10, 20}, {50, 20}}));
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->IsFinished());
    LQRectF bound;
    ASSERT_EQ(line->GetBoundRect(bound, 0), 1);
    // Ticks 10 long across each end: y from 15 to 25 (the light weight adds nothing).
    EXPECT_NEAR(bound.Y, 15.0f, 1e-4f);
    EXPECT_NEAR(bound.Height, 10.0f, 1e-4f);
    EXPECT_NEAR(bound.X, 10.0f, 1e-4f);
    EXPECT_NEAR(bound.Width, 40.0f, 1e-4f);
    // The tick at an end is hit away from the line itself.
    EXPECT_EQ(line->HitTest(LQRectF(48, 23, 4, 2)), 1);
    // Same height as the hit above but at x 30 to 34, between the ticks at 10 and 50. The
    // rectangle starts 3 below the line at y 20, so neither the line nor a tick touches it.
    EXPECT_EQ(line->HitTest(LQRectF(30, 23, 4, 2)), 0);
}

TEST_F(CalibrationObjects, LinesTakeAnyNumberOfPointsAndAreNeverHit)
{
    for (const GUID& kind : {LQGUID_CALIBRATION_LINES, LQGUID_CALIBRATION_RECTANGLES}) {
        CLQGraphicObjectBase* lines = m_manager.CreateObject(kind);
        ASSERT_NE(lines, nullptr);
        // The points run from (0, 10) to (40, 10), all within the rectangle tested below, so a
        // miss comes from the kind and not from the position.
        for (int i = 0; i < 5; ++i)
            lines->AddPoint(LQPointF(float(10 * i), 10.0f));
        EXPECT_EQ(lines->GetPointCount(), 5);
        lines->SetFinished(1);
        EXPECT_EQ(lines->HitTest(LQRectF(0, 0, 100, 100)), 0);
        delete lines;
    }
}
