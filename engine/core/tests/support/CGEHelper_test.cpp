#include <gaugeengine/CGEHelper.h>

#include "../bases/GETestMeasure.h"

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <gtest/gtest.h>

namespace {

// The measure view without a display window: units per pixel, rectangle and canvas size as set.
class FakeView : public CGEMeasureObjectManager
{
public:
    LQSize GetViewCanvasSize() const override { return m_canvas; }
    LQSize m_canvas = LQSize(800, 600);
};

class HelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_view.SetUPP(0.01);
        m_view.SetMeasuresMBR(LQRectF(4.0f, 4.0f, 2.0f, 2.0f)); // centred at (5, 5)
    }
    void TearDown() override { GetGEAlignManager().SetActiveAlign(nullptr); }

    FakeView m_view;
};

TEST_F(HelperTest, DeviceToCanvasAndBack)
{
    LQPointF canvas;
    CGEHelper::ConvertToGraphicPoint(LQPoint3D(6.0, 4.5, 9.0), canvas, &m_view, 0);
    EXPECT_NEAR(canvas.X, 500.0f, 1e-3f);
    EXPECT_NEAR(canvas.Y, 350.0f, 1e-3f);
    // Above the centre (greater Y) is above the canvas centre.
    CGEHelper::ConvertToGraphicPoint(LQPoint3D(5.0, 5.5, 0.0), canvas, &m_view, 0);
    EXPECT_NEAR(canvas.X, 400.0f, 1e-3f);
    EXPECT_NEAR(canvas.Y, 250.0f, 1e-3f);

    LQPoint3D device(0.0, 0.0, 7.0);
    CGEHelper::ConvertToDevicePoint(LQPointF(500.0f, 350.0f), device, &m_view, 0);
    EXPECT_NEAR(device.X, 6.0, 1e-5);
    EXPECT_NEAR(device.Y, 4.5, 1e-5);
    EXPECT_DOUBLE_EQ(device.Z, 7.0);
}

TEST_F(HelperTest, RoundTripThroughTheActiveSystem)
{
    CGEAlignBase part;
    part.GetGeometryDatum().SetOrigin(LQPointD(1.0, 2.0));
    part.GetGeometryDatum().SetXYRotation(30.0);
    GetGEAlignManager().SetActiveAlign(&part);
    LQPointF canvas;
    CGEHelper::ConvertToGraphicPoint(LQPoint3D(3.2, 4.1, 0.0), canvas, &m_view, 1);
    LQPoint3D back;
    CGEHelper::ConvertToDevicePoint(canvas, back, &m_view, 1);
    EXPECT_NEAR(back.X, 3.2, 1e-4);
    EXPECT_NEAR(back.Y, 4.1, 1e-4);

    LQPoint3DArray points;
    points.Add(LQPoint3D(3.2, 4.1, 0.0));
    LQPointFArray canvases;
    canvases.Add(LQPointF(-1.0f, -1.0f));
    CGEHelper::ConvertToGraphicPoint(points, canvases, &m_view, 1);
    // Appended, and the caller's points are not transformed.
    ASSERT_EQ(canvases.GetSize(), 2);
    EXPECT_NEAR(canvases[1].X, canvas.X, 1e-2f);
    EXPECT_DOUBLE_EQ(points[0].X, 3.2);
    LQPoint3DArray devices;
    CGEHelper::ConvertToDevicePoint(canvases, devices, &m_view, 1);
    ASSERT_EQ(devices.GetSize(), 2);
    EXPECT_NEAR(devices[1].X, 3.2, 1e-3);
    EXPECT_NEAR(devices[1].Y, 4.1, 1e-3);
}

TEST_F(HelperTest, ViewWithoutScaleChangesNothing)
{
    m_view.SetUPP(0.0);
    LQPointF canvas(7.0f, 8.0f);
    CGEHelper::ConvertToGraphicPoint(LQPoint3D(6.0, 4.5, 0.0), canvas, &m_view, 0);
    EXPECT_EQ(canvas, LQPointF(7.0f, 8.0f));
    LQPointFArray canvases;
    LQPoint3DArray points;
    points.Add(LQPoint3D(1.0, 1.0, 1.0));
    CGEHelper::ConvertToGraphicPoint(points, canvases, &m_view, 0);
    CGEHelper::ConvertToGraphicPoint(LQPoint3D(), 2.0, canvases, &m_view, 0);
    EXPECT_EQ(canvases.GetSize(), 0);
    LQPoint3D device(1.0, 2.0, 3.0);
    CGEHelper::ConvertToDevicePoint(LQPointF(1.0f, 1.0f), device, &m_view, 0);
    EXPECT_DOUBLE_EQ(device.X, 1.0);
}

TEST_F(HelperTest, CircleGivesItsBoundingSquare)
{
    LQPointFArray canvas;
    CGEHelper::ConvertToGraphicPoint(LQPoint3D(5.0, 5.0, 0.0), 0.5, canvas, &m_view, 0);
    ASSERT_EQ(canvas.GetSize(), 2);
    EXPECT_NEAR(canvas[0].X, 350.0f, 1e-3f);
    EXPECT_NEAR(canvas[1].Y, 350.0f, 1e-3f);
}

TEST(CGEHelper, ClassifiesKinds)
{
    EXPECT_EQ(CGEHelper::GetObjectType(CLQGUID(GEID_CONSTRUCT_DISTANCE_EX)), GEOBJECT_DISTANCE_EX);
    EXPECT_EQ(CGEHelper::GetObjectType(CLQGUID(GEID_CONSTRUCT_DISTANCE)), GEOBJECT_DISTANCE);
    EXPECT_EQ(CGEHelper::GetObjectType(CLQGUID()), GEOBJECT_NONE);
    EXPECT_EQ(CGEHelper::GetObjectType(CLQGUID(GEID_INPUT_CLICK_POINT)), GEOBJECT_NONE);
    EXPECT_EQ(CGEHelper::GetObjectType(CLQGUID(GEID_ALIGN_KEY)), GEOBJECT_NONE);
    EXPECT_TRUE(CGEHelper::IsLineObject(CLQGUID(GEID_TEMPLATE_LINE)));
    EXPECT_TRUE(CGEHelper::IsCircleObject(CLQGUID(GEID_TEMPLATE_CIRCLE)));
    EXPECT_TRUE(CGEHelper::Is3DPointObject(CLQGUID(GEID_MEASURE_POINT)));
    EXPECT_FALSE(CGEHelper::Is3DPointObject(CLQGUID(GEID_CONSTRUCT_MID_POINT)));
    EXPECT_TRUE(CGEHelper::Is2DPointObject(CLQGUID(GEID_TEMPLATE_POINT)));
    EXPECT_TRUE(CGEHelper::IsProfileObject(CLQGUID(GEID_RELATION_FLATNESS)));
    EXPECT_TRUE(CGEHelper::IsConstructToolCommand(CLQGUID(GEID_CONSTRUCT_OFFSET)));
    EXPECT_FALSE(CGEHelper::IsConstructToolCommand(CLQGUID(GEID_MEASURE_LINE)));
    EXPECT_FALSE(CGEHelper::IsInputToolCommand(CLQGUID(GEID_INPUT_SELECTER)));
    EXPECT_FALSE(CGEHelper::IsInputToolCommand(CLQGUID(GEID_INPUT_BOX_EDGE_POINT)));
    EXPECT_TRUE(CGEHelper::IsInputToolCommand(CLQGUID(GEID_INPUT_ARC_PROFILE)));
    EXPECT_TRUE(CGEHelper::IsVideoResponseTool(CLQGUID(GEID_INPUT_CLICK_EDGE_POINT)));
    EXPECT_FALSE(CGEHelper::IsStageResponseTool(CLQGUID(GEID_INPUT_CLICK_EDGE_POINT)));
    EXPECT_FALSE(CGEHelper::IsNormalTool(CLQGUID(GEID_INPUT_CROSSHAIR_EDGE_POINT)));

    EXPECT_EQ(CGEHelper::GetObjectType(static_cast<const CGEMeasureBase*>(nullptr)), GEOBJECT_NONE);
    CGEMeasureBase shapeless;
    EXPECT_EQ(CGEHelper::GetObjectType(&shapeless), GEOBJECT_NONE);
    GETestMeasure arc(GEID_MEASURE_ARC, 1, 3);
    EXPECT_EQ(CGEHelper::GetObjectType(&arc), GEOBJECT_ARC);
}

} // namespace
