#include <gaugeengine/CGEMeasureObjectManager.h>

#include "../../../core/tests/bases/GETestInput.h"
#include "../../../core/tests/bases/GETestMeasure.h"

#include <gaugeengine/CGEInputManager.h>

#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>
#include <lqdisplay/CLQDIMObjectText.h>
#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectPolyline.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <mfcwnd/CWnd.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A dimension with one length that moves with the unit system.
class LengthDim : public CLQDIMObjectText
{
public:
    using CLQDIMObjectText::CLQDIMObjectText;
    float length = 0.0f;
    int GetDIMData_NeedChangeCount() override { return 1; }
    float GetDIMData_NeedChange(int) override { return length; }
    void SetDIMData_NeedChange(float value, int) override { length = value; }
};

// The measured-point row's class in these tests: one group of one point; its display clone is a polyline
// through the device points with one length dimension of 0.2 device units.
class PointMeasure : public GETestMeasure
{
public:
    explicit PointMeasure(CLQGraphicObjectManager* manager) : GETestMeasure(CLQGUID(GEID_MEASURE_POINT), 1, 1)
    {
        SetGraphicManager(manager);
    }

    std::vector<int> calculations;
    using GETestMeasure::Calculate;
    int Calculate(int flags) override
    {
        calculations.push_back(flags);
        return GETestMeasure::Calculate(flags);
    }

    CLQGraphicObjectBase* GetGraphicClone(CLQGraphicObjectManager* target) override
    {
        if (noClone)
            return nullptr;
        auto* clone = new CLQGraphicObjectPolyline(target);
        for (int i = 0; i < GetDevicePointCount(0); ++i) {
            const LQPoint3D p = GetDevicePoint(i, 0);
            clone->GetPointArray().Add(LQPointF(static_cast<float>(p.X), static_cast<float>(p.Y)));
        }
        target->AddObject(clone);
        auto* dim = new LengthDim(target);
        dim->length = 0.2f;
        dim->SetParentID(clone->GetID());
        target->AddObject(dim);
        clone->GetNestedObjects().Add(dim);
        return clone;
    }
    int noClone = 0;
};

CLQGraphicObjectBase* makePoint(CLQGraphicObjectManager* manager) { return new PointMeasure(manager); }

// The point row carries the test measure while a test runs; the manager owns what it holds.
struct MeasureManager : public ::testing::Test
{
    CGEMeasureObjectManager manager;
    GEMeasureCreator previous = nullptr;

    MeasureManager()
    {
        lqtest::TestApp();
        previous = CGEMeasureKindTable::SetCreator(CLQGUID(GEID_MEASURE_POINT), makePoint);
    }
    ~MeasureManager() override
    {
        manager.DeleteAllObjects();
        CGEMeasureKindTable::SetCreator(CLQGUID(GEID_MEASURE_POINT), previous);
    }

    // A finished measure through (x, y) and (x + 1, y + 1) device units, added to the manager.
    PointMeasure* add(double x, double y, int finished = 1)
    {
        auto* m = static_cast<PointMeasure*>(manager.CreateMeasure(CLQGUID(GEID_MEASURE_POINT)));
        m->AddDevicePoint(LQPoint3D(x, y, 1.0), -1);
        m->SetFinished(finished);
        m->GetPointArray().Add(LQPointF(static_cast<float>(x), static_cast<float>(y)));
        m->GetPointArray().Add(LQPointF(static_cast<float>(x + 1), static_cast<float>(y + 1)));
        manager.AddObject(m);
        m->calculations.clear();
        return m;
    }
};

// The manager on a display window with a 400 x 300 pixel canvas, one device unit per pixel, the view
// centred on the device origin.
struct MeasureView : public MeasureManager
{
    CWnd parent;
    CLQDisplayWnd wnd;

    MeasureView()
    {
        parent.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 400, 300}, nullptr, 0);
        wnd.Create(&parent);
        wnd.SetCanvasSize(LQSize(400, 300));
        manager.SetDisplayWnd(&wnd);
        manager.SetMeasuresMBR(LQRectF(-1.0f, -1.0f, 2.0f, 2.0f));
        manager.SetUPP(1.0);
    }
    ~MeasureView() override { manager.SetDisplayWnd(nullptr); }
};

TEST(CGEMeasureKindTable, RowsInFactoryOrder)
{
    const GUID rows[] = {
        GEID_MEASURE_POINT,
        GEID_MEASURE_LINE,
        GEID_MEASURE_CIRCLE,
        GEID_MEASURE_ELLIPSE,
        GEID_MEASURE_RECTANGLE,
        GEID_MEASURE_SLOT,
        GEID_MEASURE_ARC,
        GEID_MEASURE_POLYLINE,
        GEID_MEASURE_POLYGON,
        GEID_CONSTRUCT_POINT,
        GEID_CONSTRUCT_SEGMENT_POINT,
        GEID_CONSTRUCT_CENTER_POINT,
        GEID_CONSTRUCT_INTERSECT_POINT,
        GEID_CONSTRUCT_MID_POINT,
        GEID_CONSTRUCT_LINE,
        GEID_CONSTRUCT_BISECTOR_LINE,
        GEID_CONSTRUCT_TANGENT_LINE,
        GEID_CONSTRUCT_CIRCLE,
        GEID_CONSTRUCT_ELLIPSE,
        GEID_CONSTRUCT_RECTANGLE,
        GEID_CONSTRUCT_SLOT,
        GEID_CONSTRUCT_ARC,
        GEID_CONSTRUCT_POLYLINE,
        GEID_CONSTRUCT_POLYGON,
        GEID_CONSTRUCT_DISTANCE,
        GEID_CONSTRUCT_DISTANCE_EX,
        GEID_CONSTRUCT_ANGLE,
        GEID_CONSTRUCT_ZDIFF,
        GEID_CONSTRUCT_GAGE_CIRCLE,
        GEID_CONSTRUCT_GAGE_LINE,
        GEID_CONSTRUCT_ATTACH_LINE,
        GEID_RELATION_PARALLELISM,
        GEID_RELATION_PERPENDICULARITY,
        GEID_RELATION_ANGULARITY,
        GEID_RELATION_CONCENTRICITY,
        GEID_RELATION_FLATNESS,
    };
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(CGEMeasureKindTable::kRowCount));
    for (int row = 0; row < CGEMeasureKindTable::kRowCount; ++row) {
        EXPECT_TRUE(CLQGUID(CGEMeasureKindTable::GetKind(row)) == CLQGUID(rows[row])) << row;
        EXPECT_EQ(CGEMeasureKindTable::FindRow(CLQGUID(rows[row])), row);
    }
    for (const GUID& none :
         {GEID_MEASURE_PLANE, GEID_CONSTRUCT_PLANE, GEID_CONSTRUCT_OFFSET, LQGUID_GRAPHIC_CIRCLE})
        EXPECT_EQ(CGEMeasureKindTable::FindRow(CLQGUID(none)), -1);
    EXPECT_EQ(CGEMeasureKindTable::SetCreator(CLQGUID(GEID_MEASURE_PLANE), makePoint), nullptr);
    EXPECT_EQ(CGEMeasureKindTable::GetCreator(-1), nullptr);
    EXPECT_TRUE(CLQGUID(CGEMeasureKindTable::GetKind(CGEMeasureKindTable::kRowCount)).IsEmpty());
    EXPECT_EQ(CGEMeasureKindTable::GetCreator(CGEMeasureKindTable::kRowCount), nullptr);
}

TEST_F(MeasureManager, FactoryByKind)
{
    // A registered row: the class, with this manager, neither added nor selected.
    CGEMeasureBase* made = manager.CreateMeasure(CLQGUID(GEID_MEASURE_POINT));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGraphicObject()->GetGraphicManager(), &manager);
    EXPECT_EQ(manager.GetObjectCount(1), 0);
    EXPECT_EQ(manager.GetMeasure(made->GetGraphicObject()), made);
    delete made->GetGraphicObject();

    // A display shape is made by the display library but is no measure; rows without a creator, the
    // planes and the offset get the display library's answer for a kind it does not know.
    CLQGraphicObjectBase* circle = manager.CreateObject(CLQGUID(LQGUID_GRAPHIC_CIRCLE));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(manager.GetMeasure(circle), nullptr);
    delete circle;
    EXPECT_EQ(manager.CreateMeasure(CLQGUID(LQGUID_GRAPHIC_CIRCLE)), nullptr);
    const GEMeasureCreator circleRow = CGEMeasureKindTable::SetCreator(CLQGUID(GEID_MEASURE_CIRCLE), nullptr);
    for (const GUID& kind :
         {GEID_MEASURE_PLANE, GEID_CONSTRUCT_PLANE, GEID_CONSTRUCT_OFFSET, GEID_MEASURE_CIRCLE}) {
        CLQGraphicObjectManager plain;
        EXPECT_EQ(manager.CreateObject(CLQGUID(kind)), plain.CreateObject(CLQGUID(kind)));
        EXPECT_EQ(manager.CreateMeasure(CLQGUID(kind)), nullptr);
    }
    CGEMeasureKindTable::SetCreator(CLQGUID(GEID_MEASURE_CIRCLE), circleRow);
    EXPECT_EQ(manager.GetMeasure(nullptr), nullptr);

    // A shape of a row's kind that is no measure (say, read from a file) is not taken for one.
    CLQGraphicObjectBase pretender;
    pretender.SetShape(CLQGUID(GEID_MEASURE_LINE));
    EXPECT_EQ(manager.GetMeasure(&pretender), nullptr);

    // The default style of a kind comes from the engine configuration.
    EXPECT_NE(manager.GetObjectDefaultProperty(CLQGUID(GEID_MEASURE_CIRCLE)), nullptr);
    EXPECT_EQ(manager.GetObjectDefaultProperty(CLQGUID(GEID_MEASURE_POLYGON)), nullptr);
}

TEST_F(MeasureManager, ListsFinishedAndSelectedMeasures)
{
    PointMeasure* first = add(0, 0);
    manager.AddObject(new CLQGraphicObjectPolyline(&manager)); // a plain shape among them
    manager.GetObjectList()[1]->SetFinished(1);
    PointMeasure* second = add(5, 5);
    add(9, 9, 0); // being created
    CGEMeasurePtrArray measures;
    measures.Add(first);
    ASSERT_EQ(manager.GetMeasures(measures), 1);
    ASSERT_EQ(measures.GetSize(), 3); // appended after what was there
    EXPECT_EQ(measures[1], first);
    EXPECT_EQ(measures[2], second);
    // An armed tool's object made before newer finished ones once hid the newest measure.
    PointMeasure* third = add(12, 12);
    CGEMeasurePtrArray later;
    ASSERT_EQ(manager.GetMeasures(later), 1);
    ASSERT_EQ(later.GetSize(), 3);
    EXPECT_EQ(later[2], third);

    manager.GetSelectedObjectList().Add(second);
    CGEMeasurePtrArray selected;
    ASSERT_EQ(manager.GetSelectedMeasures(selected), 1);
    ASSERT_EQ(selected.GetSize(), 1);
    EXPECT_EQ(selected[0], second);
    manager.GetSelectedObjectList().Add(nullptr);
    EXPECT_EQ(manager.GetSelectedMeasures(selected), 0);
    manager.GetSelectedObjectList().RemoveAll();
}

TEST_F(MeasureManager, RecalculatesAfterAlignAndUnitChanges)
{
    PointMeasure* finished = add(1.0, 2.0);
    PointMeasure* open = add(3.0, 4.0, 0);
    manager.UpdateAlign(GEMCALC_FIT);
    EXPECT_EQ(finished->calculations, std::vector<int>{GEMCALC_FIT});
    EXPECT_TRUE(open->calculations.empty());

    finished->calculations.clear();
    manager.UpdateUnit(LQCU_MM, LQCU_UM);
    EXPECT_EQ(finished->GetDevicePoint(0, 0), LQPoint3D(1000.0, 2000.0, 1000.0));
    EXPECT_EQ(open->GetDevicePoint(0, 0), LQPoint3D(3000.0, 4000.0, 1000.0));
    EXPECT_EQ(finished->calculations, std::vector<int>{GEMCALC_ALL});
    EXPECT_TRUE(open->calculations.empty());
}

TEST_F(MeasureView, AlignAndUnitUpdatesInvalidateTheView)
{
    add(1.0, 2.0);
    for (int unit = 0; unit < 2; ++unit) {
        wnd.ValidateRect(nullptr);
        if (unit)
            manager.UpdateUnit(LQCU_MM, LQCU_MM);
        else
            manager.UpdateAlign(GEMCALC_ALL);
        EXPECT_TRUE(wnd.GetUpdateRect(nullptr)) << unit;
    }
}

TEST_F(MeasureManager, AnnotationClonesBelongToTheTarget)
{
    PointMeasure* first = add(1.0, 0.5);
    PointMeasure* second = add(2.0, 1.0);
    add(3.0, 3.0, 0);
    CLQGraphicObjectManager target;
    CLQGraphicObjectPtrArray clones;
    EXPECT_EQ(manager.GetAnnotationObjects(clones, nullptr, nullptr, 0), 0);
    ASSERT_EQ(manager.GetAnnotationObjects(clones, &target, nullptr, 0), 1);
    ASSERT_EQ(clones.GetSize(), 2);
    EXPECT_EQ(clones[0]->GetPoint(0), LQPointF(1.0f, 0.5f));
    EXPECT_EQ(clones[0]->GetGraphicManager(), &target);
    EXPECT_EQ(target.GetObjectCount(1), 4); // two clones, each with its dimension

    // With the image's calibration: 0.01 mm per pixel, both bases at the origin, the stage's millimetres.
    CLQImageCalibrationInfo calibration;
    calibration.m_calibration.SetUPP(LQCU_MM, CLQUPP(0.01, 0.01));
    CLQGraphicObjectPtrArray sources, pixels;
    CLQGUIDArray excluded;
    excluded.Add(second->measure().GetID());
    ASSERT_EQ(manager.GetAnnotationObjects(sources, pixels, excluded, &target, &calibration, 0), 1);
    ASSERT_EQ(pixels.GetSize(), 1);
    ASSERT_EQ(sources.GetSize(), 1);
    EXPECT_EQ(sources[0], static_cast<CLQGraphicObjectBase*>(first));
    EXPECT_NEAR(pixels[0]->GetPoint(0).X, 100.0f, 1e-3f);
    EXPECT_NEAR(pixels[0]->GetPoint(0).Y, -50.0f, 1e-3f);
    ASSERT_EQ(pixels[0]->GetNestedObjects().GetSize(), 1);
    EXPECT_NEAR(static_cast<LengthDim*>(pixels[0]->GetNestedObjects()[0])->length, 20.0f, 1e-3f);

    // Selected only, and a measure without a clone adds nothing.
    first->noClone = 1;
    manager.GetSelectedObjectList().Add(first);
    CLQGraphicObjectPtrArray none;
    EXPECT_EQ(manager.GetAnnotationObjects(none, &target, nullptr, 1), 0);
    manager.GetSelectedObjectList().RemoveAll();
    target.DeleteAllObjects();
}

TEST_F(MeasureManager, BoundOfAllMeasures)
{
    LQRectF rect(7.0f, 7.0f, 1.0f, 1.0f);
    EXPECT_EQ(manager.GetBoundOfAllMeasures(rect), 0); // empty
    manager.SetShow(0);
    add(0, 0);
    EXPECT_EQ(manager.GetBoundOfAllMeasures(rect), 1);
    EXPECT_EQ(rect, LQRectF(7.0f, 7.0f, 1.0f, 1.0f)); // hidden: untouched
    manager.SetShow(1);
    add(4, 2);
    ASSERT_EQ(manager.GetBoundOfAllMeasures(rect), 1);
    EXPECT_EQ(rect, LQRectF(0.0f, 0.0f, 5.0f, 3.0f));
}

TEST_F(MeasureView, CrossHairStackJoinsTheBound)
{
    // A cross-hair input with two stacked positions; on the canvas x + 200 and 150 - y.
    GETestInput input;
    CGETool tool;
    tool.SetToolID(CLQGUID(GEID_INPUT_CROSSHAIR_POINT));
    input.SetInputTool(&tool);
    input.GetResultStackArray().Add(LQPoint3D(10.0, 20.0, 0.0));
    input.GetResultStackArray().Add(LQPoint3D(-30.0, 5.0, 0.0));
    GetGEInputManager().SetActiveInput(&input);

    manager.AddObject(new CLQGraphicObjectPolyline(&manager)); // no measure, no bound
    LQRectF rect;
    EXPECT_EQ(manager.GetBoundOfAllMeasures(rect), 0);
    EXPECT_EQ(rect, LQRectF(170.0f, 130.0f, 40.0f, 15.0f));

    add(0.0, 0.0); // its shape spans (0, 0) to (1, 1) on the canvas
    EXPECT_EQ(manager.GetBoundOfAllMeasures(rect), 1);
    EXPECT_EQ(rect, LQRectF(0.0f, 0.0f, 210.0f, 145.0f));

    // Another input kind stacks nothing that counts.
    tool.SetToolID(CLQGUID(GEID_INPUT_CLICK_POINT));
    input.SetInputTool(&tool);
    EXPECT_EQ(manager.GetBoundOfAllMeasures(rect), 1);
    EXPECT_EQ(rect, LQRectF(0.0f, 0.0f, 1.0f, 1.0f));
    GetGEInputManager().SetActiveInput(nullptr);
}

TEST_F(MeasureManager, WriteDXFKeepsTheAngle)
{
    EXPECT_EQ(manager.WriteDXF(CString("/nonexistent/measures.dxf"), 30.0), 0);
    EXPECT_EQ(manager.GetDXFTheta(), 30.0);
}

} // namespace
