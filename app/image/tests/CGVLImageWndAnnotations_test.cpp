// Copies of the engine's measures on the image: the calibration context, linked live copies and their
// re-measurement after a drag, the selection rule for derived elements and the dimension texts.

#include <quendalimage/CGVLImageWnd.h>

#include "MeasuringImageScene.h"

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEMapper.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureDIMGroups.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasureObjectArc.h>
#include <gaugeengine/CGEMeasureObjectCircle.h>
#include <gaugeengine/CGEMeasureObjectEllipse.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasureObjectRectangle.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGEResultStringManager.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>

#include <lqdisplay/CLQDIMObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectLine.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQLayer.h>
#include <lqdisplay/LQDIMStyle.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <lqbase/CLQRegistry.h>

#include <lqdata/CLQGUIDArray.h>
#include <lqdata/CLQImage.h>
#include <lqdata/CLQStringArray.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A construction computed from other elements, as the engine's angle construction is: its copy is a
// line through its two device points; it counts its calculations.
class DerivedMeasure : public CLQGraphicObjectLine, public CGEMeasureBase
{
public:
    // Stands in for an engine construction: it takes the given kind as its shape, gets a fresh ID
    // and registers itself as its own graphic object, so the measure side and the drawing side are
    // one object.
    explicit DerivedMeasure(const GUID& kind) : CLQGraphicObjectLine(nullptr)
    {
        SetShape(CLQGUID(kind));
        CLQGUID id;
        id.Create();
        CLQGraphicObjectBase::SetID(id);
        SetGraphicObject(this);
        SetMeasureStep(1);
        // Two device points in group 0 are enough; Angle() supplies exactly these.
        SetDeviceMinCount(2, 0);
        SetFinished(1);
    }
    // Counts each call and then lets the base do its normal work, so a test can tell a
    // recalculation from a change of points.
    int Calculate(int flags) override
    {
        ++calculations;
        return CGEMeasureBase::Calculate(flags);
    }
    CLQGraphicObjectBase* GetGraphicClone(CLQGraphicObjectManager* target) override
    {
        // The copy is built from the device points of group 0, and FinishGraphicClone completes it
        // for the target manager.
        LQPoint3DArray points;
        for (int i = 0; i < GetDevicePointCount(0); ++i)
            points.Add(GetDevicePoint(i, 0));
        return CGEMeasureDIMGroups::FinishGraphicClone(*this, new CLQGraphicObjectLine(target), points,
                                                       target);
    }
    // Set back to zero by the test that reads it, since earlier steps may have calculated already.
    int calculations = 0;

protected:
    // Reports success without computing anything; this class has no result of its own.
    int Calculate() override { return 1; }
};

CLQImage Grey(int width, int height)
{
    CLQImage image;
    image.Create(LQCM_GRAY8, width, height, 1);
    return image;
}

// Returns the points by value, so a list taken before a drag still holds the old positions after
// it.
std::vector<LQPoint3D> DevicePoints(CGEMeasureBase& measure, int group)
{
    std::vector<LQPoint3D> points;
    for (int i = 0; i < measure.GetDevicePointCount(group); ++i)
        points.push_back(measure.GetDevicePoint(i, group));
    return points;
}

// Gives each test a frame with one image window, 400 x 300 and grey. The window starts as a still
// one; tests that need linked copies call MakeLive first, then add measures and copy them.
class Annotations : public MeasuringImageScene
{
protected:
    void SetUp() override
    {
        MeasuringImageScene::SetUp();
        m_wnd = MakeWindow();
    }

    // Returns null when no frame or window came up. EXPECT is used because the ASSERT macros
    // cannot be used in a function that returns a value.
    CGVLImageWnd* MakeWindow(bool withImage = true)
    {
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
        EXPECT_NE(child, nullptr);
        CGVLImageWnd* wnd = child ? child->GetContainer().GetActiveImageWnd() : nullptr;
        EXPECT_NE(wnd, nullptr);
        if (wnd && withImage)
            wnd->SetImage(Grey(400, 300));
        return wnd;
    }
    void MakeLive()
    {
        // Links need both steps: the window counts as the live one, and the engine's input
        // manager, with its cross-hair, is bound to it.
        m_wnd->SetVideoWindow(TRUE);
        m_wnd->AttachInputManager();
    }

    // Builds a finished measure of the given kind from its device points and returns it as its own
    // type, or null when the kind does not match.
    template <class Measure> Measure* Create(const GUID& kind, const std::vector<LQPoint3D>& points)
    {
        CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
        CLQGraphicObjectBase* shape = measures.CreateObject(CLQGUID(kind));
        auto* measure = dynamic_cast<Measure*>(shape);
        EXPECT_NE(measure, nullptr);
        if (!measure) {
            // The shape is not in the manager yet, so it has to be deleted here.
            delete shape;
            return nullptr;
        }
        measures.AddObject(shape);
        for (const LQPoint3D& p : points) {
            measure->AddDevicePoint(p, -1);
            // Stops once the measure has enough, so surplus points in the list are not passed on.
            if (measure->IsFinished())
                break;
        }
        EXPECT_TRUE(measure->IsFinished());
        return measure;
    }
    // Takes three points 120 degrees apart on the circle. Circle(0.5, 0.2, 0.3) starts with the
    // one at 10 degrees, about (0.795, 0.252).
    CGEMeasureObjectCircle* Circle(double cx, double cy, double r)
    {
        std::vector<LQPoint3D> points;
        for (double degrees : {10.0, 130.0, 250.0})
            points.emplace_back(cx + r * std::cos(degrees * kPi / 180),
                                cy + r * std::sin(degrees * kPi / 180), 0.0);
        return Create<CGEMeasureObjectCircle>(GEID_MEASURE_CIRCLE, points);
    }
    // The result's dimension on the measure (and so on its copies).
    static void ShowDimension(CGEMeasureBase& measure, const GUID& result)
    {
        CGEResultElement* element = measure.GetMeasureResultElement(CLQGUID(result));
        ASSERT_NE(element, nullptr);
        // The dimension texts list just the results that carry this flag.
        element->SetShowDiagram(1);
        measure.ShowDIMObject(CLQGUID(result));
    }
    // Eight points on the ellipse about (cx, cy) with semi-axes a along x and b along y.
    static std::vector<LQPoint3D> EllipsePoints(double cx, double cy, double a, double b)
    {
        std::vector<LQPoint3D> points;
        for (int i = 0; i < 8; ++i) {
            // Steps of 45 degrees, shifted by 0.1 radian so that no point falls on an axis of the
            // ellipse.
            const double t = 2 * kPi * i / 8 + 0.1;
            points.emplace_back(cx + a * std::cos(t), cy + b * std::sin(t), 0.0);
        }
        return points;
    }
    // Puts a derived element into the engine's measures; from AddObject on, the manager holds it
    // and the returned pointer is for looking at.
    DerivedMeasure* Angle()
    {
        auto* angle = new DerivedMeasure(GEID_CONSTRUCT_ANGLE);
        angle->AddDevicePoint(LQPoint3D(-0.5, -0.5, 0.0), 0);
        angle->AddDevicePoint(LQPoint3D(-0.2, -0.4, 0.0), 0);
        angle->SetFinished(1);
        GetGEMeasureObjectManager().AddObject(angle);
        return angle;
    }
    // Finds a measure's copy through the window's links, so it returns null for a copy made
    // without a link, as on a still window or with sync switched off.
    CLQGraphicObjectBase* CopyOf(CLQGraphicObjectBase* measure)
    {
        const CGVLLabelLink* found = nullptr;
        for (int i = 0; i < m_wnd->GetLabelLinks().GetCount(); ++i)
            if (m_wnd->GetLabelLinks().GetAt(i)->m_pMeasure == measure)
                found = m_wnd->GetLabelLinks().GetAt(i);
        return found ? found->m_pLabel : nullptr;
    }
    // Moves the object and then calls the handler directly, as if the window had been told that a
    // drag ended. With a zero offset just the notice is sent, for tests that have altered the
    // object themselves.
    void Drag(CLQGraphicObjectBase* object, float dx, float dy)
    {
        if (dx != 0 || dy != 0)
            object->MoveOffset(LQPointF(dx, dy));
        // The handler gets this array's address in its WPARAM; it stays valid because the call
        // returns before the array goes out of scope.
        CLQGraphicObjectPtrArray moved;
        moved.Add(object);
        EXPECT_EQ(m_wnd->OnObjectsMoved(reinterpret_cast<WPARAM>(&moved), 0), 0);
    }
    // Counts the dimensions nested in the copies too, unlike TopLevelCopies.
    int Copies() { return m_wnd->GetAnnotationManager()->GetObjectCount(1); }
    int TopLevelCopies()
    {
        int count = 0;
        CLQGraphicObjectManager* annotations = m_wnd->GetAnnotationManager();
        // An empty parent ID marks a copy itself; a dimension carries the ID of the object it
        // belongs to.
        for (int i = 0; i < annotations->GetObjectCount(1); ++i)
            count += annotations->GetObject(i)->GetParentID().IsEmpty() ? 1 : 0;
        return count;
    }

    CGVLImageWnd* m_wnd = nullptr;
};

TEST_F(Annotations, LiveCopiesAreLinkedOnceAndUnlinkedCopiesAddUp)
{
    MakeLive();
    Circle(0.5, 0.2, 0.3);
    Angle();
    // A missing value acts like 1: the two copies are made once and linked. With 0 each call adds
    // two more without links, giving 4 and then 6, while the two links stay.
    struct
    {
        int sync; // -1: the value is missing
        int copies, links;
    } const steps[] = {{-1, 2, 2}, {1, 2, 2}, {0, 4, 2}, {0, 6, 2}};
    for (const auto& step : steps) {
        // The first row must leave the registry alone to test the missing value.
        if (step.sync >= 0)
            SetSync(step.sync);
        m_wnd->AddMeasureAnnotations(FALSE);
        EXPECT_EQ(TopLevelCopies(), step.copies) << step.sync;
        EXPECT_EQ(m_wnd->GetLabelLinks().GetCount(), step.links) << step.sync;
    }
    EXPECT_EQ(m_wnd->GetActionMode(), static_cast<LQDisplayWndActionMode>(4));
    // Every copy and its dimensions can be dragged and draw no selection pen of their own.
    CLQGraphicObjectManager* annotations = m_wnd->GetAnnotationManager();
    for (int i = 0; i < Copies(); ++i) {
        CLQGraphicObjectBaseProperty* property = annotations->GetObject(i)->GetObjectProperty();
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(property->IsFixed(), 0) << i;
        EXPECT_EQ(property->GetSelectionPenStyle().IsUse(), 0) << i;
    }
}

TEST_F(Annotations, CopiesStandInImagePixelsAboutTheCrossHair)
{
    MakeLive();
    CGEMeasureObjectCircle* circle = Circle(0.5, 0.0, 0.25);
    m_wnd->AddMeasureAnnotations(FALSE);
    CLQGraphicObjectBase* copy = CopyOf(circle);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetPointCount(), 2);
    // The engine's origin on the image: copies are placed relative to this point.
    const LQPoint3D cross = GetGEInputObjectManager().GetCrossHairPosition(1);
    // A diameter of 50 pixels whose middle lies 50 pixels beside the cross-hair.
    const LQPointF a = copy->GetPoint(0), b = copy->GetPoint(1);
    // At 0.01 units per pixel the radius of 0.25 is 25 pixels, and the centre at X = 0.5 lies 50
    // pixels away. Both lengths come from hypot, so the check does not depend on the direction of
    // the axes.
    EXPECT_NEAR(std::hypot(a.X - b.X, a.Y - b.Y), 50.0, 1e-3);
    EXPECT_NEAR(std::hypot((a.X + b.X) / 2 - cross.X, (a.Y + b.Y) / 2 - cross.Y), 50.0, 1e-3);
}

TEST_F(Annotations, StillImagesGetNoLinksAndKeepTheirFirstCalibration)
{
    Circle(0.5, 0.2, 0.3);
    // A still window without the input manager and without a stored calibration takes the active one
    // about the cross-hair the probes would have on it.
    m_wnd->AddMeasureAnnotations(FALSE);
    EXPECT_EQ(TopLevelCopies(), 1);
    EXPECT_EQ(m_wnd->GetLabelLinks().GetCount(), 0);
    CLQImageCalibrationInfo stored;
    // The calibration is read back from the image of layer 0, so copying has stored it with the
    // picture itself.
    ASSERT_EQ(stored.ReadFrom(m_wnd->GetLayer(0)->GetImage()), 1);
    EXPECT_DOUBLE_EQ(stored.m_calibration.GetUPP().X, 0.01);
    const LQPointD offset = GetGEInputObjectManager().GetCenterOffset();
    // Half of the 400 x 300 canvas is (200, 150); the centre offset comes on top, just as for the
    // cross-hair.
    EXPECT_DOUBLE_EQ(stored.m_pixelBase.X, m_wnd->GetCanvasSize().Width * 0.5 + offset.X);
    EXPECT_DOUBLE_EQ(stored.m_pixelBase.Y, m_wnd->GetCanvasSize().Height * 0.5 + offset.Y);

    // Without an active calibration or the input manager the stored one still serves. The picture is
    // synchronised after every measurement: what it shows is not copied again, a copy deleted since is.
    LQF_GetCalibrationManager().RemoveAll();
    m_wnd->DetachInputManager();
    m_wnd->AddMeasureAnnotations(FALSE);
    // The circle is already on the picture, so the second call adds nothing.
    EXPECT_EQ(TopLevelCopies(), 1);
    m_wnd->GetAnnotationManager()->DeleteAllObjects();
    m_wnd->AddMeasureAnnotations(FALSE);
    // The count is 1 again although the copy was deleted, so duplicates are judged by what the
    // picture holds now.
    EXPECT_EQ(TopLevelCopies(), 1);
    // None of these steps may stop to ask the user about the calibration.
    EXPECT_TRUE(m_boxes->Questions().empty());
}

TEST_F(Annotations, WithoutCalibrationCopiesStandInPixelsAndWithoutImageNothingIsCopied)
{
    // Uncalibrated probes measure in pixels about the cross-hair, y up: the copy goes back the same way.
    MakeLive();
    // Removed after the window went live but before the circle exists, so that it is measured
    // without calibration.
    LQF_GetCalibrationManager().RemoveAll();
    CGEMeasureObjectCircle* circle = Circle(50.0, 20.0, 30.0);
    m_wnd->AddMeasureAnnotations(FALSE);
    EXPECT_TRUE(m_boxes->Questions().empty());
    CLQGraphicObjectBase* copy = CopyOf(circle);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetPointCount(), 2);
    const LQPoint3D cross = GetGEInputObjectManager().GetCrossHairPosition(1);
    const LQPointF a = copy->GetPoint(0), b = copy->GetPoint(1);
    // The radius of 30 is already in pixels, which makes the diameter 60.
    EXPECT_NEAR(std::hypot(a.X - b.X, a.Y - b.Y), 60.0, 1e-3);
    EXPECT_NEAR((a.X + b.X) / 2, cross.X + 50.0, 1e-3);
    // Y runs up in the measure and down in the image, so 20 up becomes cross.Y - 20.
    EXPECT_NEAR((a.Y + b.Y) / 2, cross.Y - 20.0, 1e-3);

    CGVLImageWnd* empty = MakeWindow(false);
    ASSERT_NE(empty, nullptr);
    empty->AddMeasureAnnotations(FALSE);
    // The circle from above still exists in the engine; without an image it is not copied here.
    EXPECT_EQ(empty->GetAnnotationManager()->GetObjectCount(1), 0);
}

TEST_F(Annotations, CopiesOfDerivedElementsDoNotStaySelected)
{
    MakeLive();
    CGEMeasureObjectCircle* circle = Circle(0.5, 0.2, 0.3);
    DerivedMeasure* angle = Angle();
    m_wnd->AddMeasureAnnotations(FALSE);
    CLQGraphicObjectBase* circleCopy = CopyOf(circle);
    CLQGraphicObjectBase* angleCopy = CopyOf(angle);
    ASSERT_TRUE(circleCopy && angleCopy);
    CLQGraphicObjectManager* annotations = m_wnd->GetAnnotationManager();
    // The same selection is tried in both modes: in mode 1 the rule leaves it alone, in mode 3 it
    // takes the derived copy out and keeps the measured circle.
    for (int mode : {1, 3}) {
        m_wnd->SetMode(CGVLImageWnd::kKindAnnotation, mode);
        CLQGUIDArray both;
        both.Add(circleCopy->GetID());
        both.Add(angleCopy->GetID());
        annotations->SelectObjects(both);
        m_wnd->ApplyLabelSelectionRule();
        EXPECT_TRUE(circleCopy->IsSelected()) << mode;
        EXPECT_EQ(angleCopy->IsSelected(), mode == 3 ? 0 : 1) << mode;
        // Without this the second round would start with the first round's selection.
        annotations->UnSelectObjects();
    }
}

TEST_F(Annotations, DraggingACircleCopyRemeasuresItFromThreePoints)
{
    MakeLive();
    CGEMeasureObjectCircle* circle = Circle(0.5, 0.2, 0.3);
    ShowDimension(*circle, GEID_RESULT_X);
    const CGEResultElement* x = circle->GetMeasureResultElement(CLQGUID(GEID_RESULT_X));
    m_wnd->AddMeasureAnnotations(FALSE);
    CLQGraphicObjectBase* copy = CopyOf(circle);
    ASSERT_NE(copy, nullptr);
    const LQPoint3D before = circle->GetResultPoint(0);
    // Kept to prove later that the text really changed.
    const CString textBefore = x->GetStringMeasure();
    // 100 pixels at 0.01 each shift the centre by 1.0, as checked below.
    Drag(copy, 100.0f, 0.0f); // one millimetre

    const std::vector<LQPoint3D> points = DevicePoints(*circle, 0);
    ASSERT_EQ(points.size(), 3u);
    // The first two of the new points are the ends of a diameter, so their middle is the centre.
    const double ox = (points[0].X + points[1].X) / 2, oy = (points[0].Y + points[1].Y) / 2;
    const double r = std::hypot(points[1].X - ox, points[1].Y - oy);
    EXPECT_NEAR(r, 0.3, 1e-5);
    // The third point must lie on the same circle, otherwise the three would describe another one.
    EXPECT_NEAR(std::hypot(points[2].X - ox, points[2].Y - oy), r, 1e-9);
    // A quarter turn on from the second point.
    const double turn =
        std::atan2((points[1].X - ox) * (points[2].Y - oy) - (points[1].Y - oy) * (points[2].X - ox),
                   (points[1].X - ox) * (points[2].X - ox) + (points[1].Y - oy) * (points[2].Y - oy));
    // The atan2 of cross and dot product is a signed angle, so this fixes the sense of the turn as
    // well as its size.
    EXPECT_NEAR(turn, kPi / 2, 1e-9);
    // The drag runs along X alone; fabs leaves open which way the stage axis points.
    EXPECT_NEAR(std::fabs(circle->GetResultPoint(0).X - before.X), 1.0, 1e-5);
    EXPECT_NEAR(circle->GetResultPoint(0).Y, before.Y, 1e-5);
    EXPECT_NEAR(circle->GetResultRadius(), 0.3, 1e-5);

    // The centre dimensions of the measure and of the copy show the new X.
    ASSERT_NE(x->GetStringMeasure(), textBefore);
    const CString line = CGEMapper::GetResultSymbol(x->GetResultID()) + x->GetStringMeasure();
    // The cast gives both entries of the list one common pointer type.
    for (CLQGraphicObjectBase* holder : {static_cast<CLQGraphicObjectBase*>(circle), copy}) {
        // One dimension was switched on, so the measure and its copy must each hold exactly that
        // one.
        ASSERT_EQ(holder->GetNestedObjects().GetSize(), 1);
        auto* dim = dynamic_cast<CLQDIMObjectBase*>(holder->GetNestedObjects()[0]);
        ASSERT_NE(dim, nullptr);
        ASSERT_GE(dim->GetDIMData().GetInfos().GetSize(), 1);
        EXPECT_EQ(dim->GetDIMData().GetInfos()[0], line);
    }
}

TEST_F(Annotations, DraggedCopiesGiveTheDevicePointsOfTheirKind)
{
    MakeLive();
    // A rectangle of 0.2 by 0.1 from five points: two on the side at Y = 0, then one each on the
    // right, upper and left side.
    Create<CGEMeasureObjectRectangle>(GEID_MEASURE_RECTANGLE,
                                      {LQPoint3D(0.02, 0.0, 0.0), LQPoint3D(0.15, 0.0, 0.0),
                                       LQPoint3D(0.2, 0.04, 0.0), LQPoint3D(0.07, 0.1, 0.0),
                                       LQPoint3D(0.0, 0.06, 0.0)});
    Create<CGEMeasureObjectEllipse>(GEID_MEASURE_ELLIPSE, EllipsePoints(-0.5, 0.4, 0.3, 0.2));
    m_wnd->AddMeasureAnnotations(FALSE);
    ASSERT_EQ(m_wnd->GetLabelLinks().GetCount(), 2);

    // The counts are what a drag has to leave behind: 2 + 1 + 1 + 1 for the rectangle, the same
    // split as when it was measured, and 6 for the ellipse, which was built from 8.
    struct
    {
        GUID kind;
        std::vector<int> counts; // device points per group
    } const cases[] = {{GEID_MEASURE_RECTANGLE, {2, 1, 1, 1}}, {GEID_MEASURE_ELLIPSE, {6}}};
    for (const auto& c : cases) {
        CGVLLabelLink* link = nullptr;
        for (int i = 0; i < m_wnd->GetLabelLinks().GetCount(); ++i)
            if (m_wnd->GetLabelLinks().GetAt(i)->m_pMeasure->GetShape() == CLQGUID(c.kind))
                link = m_wnd->GetLabelLinks().GetAt(i);
        ASSERT_NE(link, nullptr);
        // The link keeps the drawing side of the measure; the manager finds the engine side that
        // holds the device points.
        CGEMeasureBase* measure = GetGEMeasureObjectManager().GetMeasure(link->m_pMeasure);
        Drag(link->m_pLabel, 20.0f, -10.0f);
        for (std::size_t g = 0; g < c.counts.size(); ++g)
            EXPECT_EQ(measure->GetDevicePointCount(static_cast<int>(g)), c.counts[g]) << g;
        // New points must leave a complete measure whose calculation worked, not just the right
        // number of points.
        EXPECT_TRUE(link->m_pMeasure->IsFinished());
        EXPECT_FALSE(measure->IsCalcFailed());
    }
    // The two points of the rectangle's first group lie on its first side, between its corners.
    CGEMeasureBase* rectangle =
        GetGEMeasureObjectManager().GetMeasure(m_wnd->GetLabelLinks().GetAt(0)->m_pMeasure);
    // The rectangle was created first, so link 0 is taken to be its own.
    const std::vector<LQPoint3D> side = DevicePoints(*rectangle, 0);
    const LQPoint3D c0 = rectangle->GetResultPoint(0), c1 = rectangle->GetResultPoint(1);
    for (const LQPoint3D& p : side) {
        // Twice the area of the triangle c0, c1, p: zero when p lies on the line through the two
        // corners.
        const double cross = (c1.X - c0.X) * (p.Y - c0.Y) - (c1.Y - c0.Y) * (p.X - c0.X);
        EXPECT_NEAR(cross, 0.0, 1e-9);
    }
}

TEST_F(Annotations, DraggingADerivedCopyRecalculatesWithoutNewPoints)
{
    MakeLive();
    DerivedMeasure* angle = Angle();
    m_wnd->AddMeasureAnnotations(FALSE);
    const std::vector<LQPoint3D> before = DevicePoints(*angle, 0);
    // Creating and copying may already have calculated, so counting starts afresh here.
    angle->calculations = 0;
    Drag(CopyOf(angle), 30.0f, 30.0f);
    // Exactly one: the drag must trigger the recalculation, and a single drag must not trigger it
    // twice.
    EXPECT_EQ(angle->calculations, 1);
    const std::vector<LQPoint3D> after = DevicePoints(*angle, 0);
    ASSERT_EQ(after.size(), before.size());
    // A derived element follows from others, so its copy's new place must not be written back as
    // points.
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i], before[i]);
}

TEST_F(Annotations, DragsChangeNoMeasureOutsideTheSyncedLiveWindow)
{
    MakeLive();
    CGEMeasureObjectCircle* circle = Circle(0.5, 0.2, 0.3);
    m_wnd->AddMeasureAnnotations(FALSE);
    CLQGraphicObjectBase* copy = CopyOf(circle);
    ASSERT_NE(copy, nullptr);
    const std::vector<LQPoint3D> before = DevicePoints(*circle, 0);
    // Each row breaks one of the two conditions for taking a drag over, with the other one kept.
    struct
    {
        const char* name;
        int sync, video;
    } const cases[] = {{"sync off", 0, 1}, {"still window", 1, 0}};
    for (const auto& c : cases) {
        SetSync(c.sync);
        // The link made earlier remains, so what holds the measure still is the state of the
        // window and not a missing link.
        m_wnd->SetVideoWindow(c.video);
        Drag(copy, 40.0f, 0.0f);
        const std::vector<LQPoint3D> after = DevicePoints(*circle, 0);
        ASSERT_EQ(after.size(), before.size()) << c.name;
        // Compared exactly, since nothing may be written at all; the copy itself has moved.
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i], before[i]) << c.name;
    }
    // Objects that belong to no link, and a missing array, are ignored too.
    SetSync(1);
    // Both conditions hold again, so the next objects are ignored for having no link and not for
    // the mode.
    m_wnd->SetVideoWindow(TRUE);
    // Built for the annotation manager but never added to it, and no measure belongs to it.
    CLQGraphicObjectLine stranger(m_wnd->GetAnnotationManager());
    Drag(&stranger, 5.0f, 5.0f);
    // A null array must be handled like an empty one, with the usual result 0.
    EXPECT_EQ(m_wnd->OnObjectsMoved(0, 0), 0);
    EXPECT_EQ(DevicePoints(*circle, 0).size(), before.size());
}

TEST_F(Annotations, CopiesOnOneSpotAreNotRemeasured)
{
    MakeLive();
    CGEMeasureObjectCircle* circle = Circle(0.5, 0.2, 0.3);
    CGEMeasureObjectEllipse* ellipse =
        Create<CGEMeasureObjectEllipse>(GEID_MEASURE_ELLIPSE, EllipsePoints(-0.5, 0.4, 0.3, 0.2));
    m_wnd->AddMeasureAnnotations(FALSE);
    for (CGEMeasureBase* measure :
         {static_cast<CGEMeasureBase*>(circle), static_cast<CGEMeasureBase*>(ellipse)}) {
        CLQGraphicObjectBase* copy = CopyOf(measure->GetGraphicObject());
        // Links store the graphic object. With two base classes its address can differ from that
        // of the measure, so the search goes through GetGraphicObject.
        ASSERT_NE(copy, nullptr);
        // The axis (or diameter) collapses: its direction is undefined.
        copy->SetPoint(copy->GetPoint(0), 1);
        const std::vector<LQPoint3D> before = DevicePoints(*measure, 0);
        const double radius = measure->GetResultRadius();
        // A zero offset: the collapsed copy is reported as moved without being changed any
        // further.
        Drag(copy, 0.0f, 0.0f);
        const std::vector<LQPoint3D> after = DevicePoints(*measure, 0);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i], before[i]);
            // Dividing by the zero length would show up here as infinity or NaN.
            EXPECT_TRUE(std::isfinite(after[i].X) && std::isfinite(after[i].Y));
        }
        EXPECT_EQ(measure->GetResultRadius(), radius);
    }
}

TEST_F(Annotations, CopiesTakenOverAreMarkedDoneWhileTheNavigatorExists)
{
    MakeLive();
    CGEMeasureObjectCircle* circle = Circle(0.5, 0.2, 0.3);
    CGEMeasureObjectEllipse* ellipse =
        Create<CGEMeasureObjectEllipse>(GEID_MEASURE_ELLIPSE, EllipsePoints(-0.5, 0.4, 0.3, 0.2));
    m_wnd->AddMeasureAnnotations(FALSE);
    // Like CopyOf, but returns the link itself, because the test reads and resets its flag.
    const auto linkOf = [this](CGEMeasureBase* measure) -> CGVLLabelLink* {
        for (int i = 0; i < m_wnd->GetLabelLinks().GetCount(); ++i)
            if (m_wnd->GetLabelLinks().GetAt(i)->m_pMeasure == measure->GetGraphicObject())
                return m_wnd->GetLabelLinks().GetAt(i);
        return nullptr;
    };
    CGVLLabelLink* circleLink = linkOf(circle);
    CGVLLabelLink* ellipseLink = linkOf(ellipse);
    ASSERT_NE(circleLink, nullptr);
    ASSERT_NE(ellipseLink, nullptr);
    bool navigator = false;
    // Filled by the callback below, so it shows the number of calls as well as the flag's value at
    // each one.
    std::vector<int> doneAtProgress; // the circle's flag each time the progress is asked for
    CGVLImageWndServices services;
    // Captured by reference, so switching the local variable later is enough to make the navigator
    // appear.
    services.navigatorExists = [&navigator] { return navigator; };
    services.updateNavigatorProgress = [&] { doneAtProgress.push_back(circleLink->m_nChanged); };
    // The services belong to the class and not to one window; they capture this test's locals and
    // are therefore taken out again at the end.
    CGVLImageWnd::SetServices(services);

    Drag(circleLink->m_pLabel, 10.0f, 0.0f);
    // The copy is taken over, but without a navigator nobody keeps count and the flag stays 0.
    EXPECT_EQ(circleLink->m_nChanged, 0) << "no navigator";
    EXPECT_TRUE(doneAtProgress.empty());

    navigator = true;
    Drag(circleLink->m_pLabel, 10.0f, 0.0f);
    // The single entry 1 shows both that progress was asked for once and that the flag had been
    // set before that.
    EXPECT_EQ(doneAtProgress, std::vector<int>{1});
    // Just the dragged copy is marked; the other link is untouched.
    EXPECT_EQ(ellipseLink->m_nChanged, 0);
    // A copy that could not be taken over (its axis collapsed) is not done.
    ellipseLink->m_pLabel->SetPoint(ellipseLink->m_pLabel->GetPoint(0), 1);
    Drag(ellipseLink->m_pLabel, 0.0f, 0.0f);
    EXPECT_EQ(ellipseLink->m_nChanged, 0);
    // A drag that is not taken over must not ask for new progress either.
    EXPECT_EQ(doneAtProgress.size(), 1u);
    // Nor is one dragged while the copies do not follow the measures.
    circleLink->m_nChanged = 0;
    SetSync(0);
    Drag(circleLink->m_pLabel, 10.0f, 0.0f);
    EXPECT_EQ(circleLink->m_nChanged, 0);
    EXPECT_EQ(doneAtProgress.size(), 1u);
    SetSync(1);
    // Also needed because the callbacks refer to variables that end with this test.
    CGVLImageWnd::SetServices({});
}

TEST_F(Annotations, AVerticalEllipseAxisKeepsItsDirection)
{
    MakeLive();
    // Major axis along y.
    CGEMeasureObjectEllipse* ellipse =
        Create<CGEMeasureObjectEllipse>(GEID_MEASURE_ELLIPSE, EllipsePoints(0.1, 0.2, 0.15, 0.4));
    // With 0.15 along x and 0.4 along y the larger radius is the vertical one. The slope dy/dx of
    // such an axis has no finite value, which is the case tried here.
    const double major = ellipse->GetResultMajorRadius(), minor = ellipse->GetResultMinorRadius();
    m_wnd->AddMeasureAnnotations(FALSE);
    Drag(CopyOf(ellipse), 10.0f, 0.0f);
    // Checked before the radii, so a bad direction is seen at the points where it would arise.
    for (const LQPoint3D& p : DevicePoints(*ellipse, 0))
        EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
    // A pure shift must keep both radii; had the axis turned or the two been swapped, the fitted
    // ellipse would differ.
    EXPECT_NEAR(ellipse->GetResultMajorRadius(), major, 1e-4);
    EXPECT_NEAR(ellipse->GetResultMinorRadius(), minor, 1e-4);
}

TEST_F(Annotations, DraggingADimensionMovesTheMeasuresDimension)
{
    MakeLive();
    CGEMeasureObjectCircle* circle = Circle(0.5, 0.2, 0.3);
    ShowDimension(*circle, GEID_RESULT_RADIUS);
    m_wnd->AddMeasureAnnotations(FALSE);
    CLQGraphicObjectBase* copy = CopyOf(circle);
    ASSERT_NE(copy, nullptr);
    ASSERT_FALSE(copy->GetNestedObjects().IsEmpty());
    // The copy carries the same number of dimensions as the measure, so the first of one is paired
    // with the first of the other.
    ASSERT_EQ(copy->GetNestedObjects().GetSize(), circle->GetNestedObjects().GetSize());
    auto* label = dynamic_cast<CLQDIMObjectBase*>(copy->GetNestedObjects()[0]);
    auto* own = dynamic_cast<CLQDIMObjectBase*>(circle->GetNestedObjects()[0]);
    ASSERT_TRUE(label && own);
    // A local copy: the new angle and length count once SetDIMData has handed them back.
    CLQDIMBaseData data = label->GetDIMData();
    data.SetAngle(200.0f);
    data.SetLength(33.0f);
    label->SetDIMData(data);
    const std::vector<LQPoint3D> before = DevicePoints(*circle, 0);
    // The dimension itself is reported as moved and not the circle's copy; the window has to find
    // the measure through the parent.
    Drag(label, 0.0f, 0.0f);
    // The measure's own dimension takes over the angle and length set on the copy.
    EXPECT_FLOAT_EQ(own->GetDIMData().GetAngle(), 200.0f);
    EXPECT_FLOAT_EQ(own->GetDIMData().GetLength().Width, 33.0f);
    EXPECT_EQ(DevicePoints(*circle, 0).size(), before.size());
    // Moving a dimension changes how a result is shown, not what was measured, so the device
    // points stay.
    EXPECT_EQ(DevicePoints(*circle, 0)[0], before[0]);
}

TEST_F(Annotations, LinksOfDeletedMeasuresOrCopiesAreDropped)
{
    MakeLive();
    CGEMeasureObjectCircle* circle = Circle(0.5, 0.2, 0.3);
    DerivedMeasure* angle = Angle();
    m_wnd->AddMeasureAnnotations(FALSE);
    ASSERT_EQ(m_wnd->GetLabelLinks().GetCount(), 2);
    CLQGraphicObjectBase* circleCopy = CopyOf(circle);
    // Each link loses a different end: the angle its copy, the circle its measure.
    m_wnd->GetAnnotationManager()->DeleteObject(CopyOf(angle)->GetID());
    GetGEMeasureObjectManager().DeleteObject(circle->CLQGraphicObjectBase::GetID());
    // The circle's copy belongs to the annotation manager and outlives its measure, so it can
    // still be dragged. Its link has no measure to update any more.
    Drag(circleCopy, 10.0f, 0.0f);
    EXPECT_EQ(m_wnd->GetLabelLinks().GetCount(), 0);
    // The angle whose copy went can be copied again.
    m_wnd->AddMeasureAnnotations(FALSE);
    // The circle is gone from the engine, so the angle is the one element left to copy and link.
    EXPECT_EQ(m_wnd->GetLabelLinks().GetCount(), 1);
    m_wnd->DeleteLabelLinks();
    // Dropping the links by hand must work while both ends still exist.
    EXPECT_EQ(m_wnd->GetLabelLinks().GetCount(), 0);
}

TEST_F(Annotations, ObjectSyncLiveCountsOnlyAsAStoredNumber)
{
    CLQRegistry registry;
    // Makes sure the program's key exists before values are deleted from it or stored in it.
    ASSERT_TRUE(registry.CreateKey(CLQRegistry::HKeyCurrentUser,
                                   LQF_GetGlobalAppInfo().GetRegistryTotalRootKey().GetString()));
    // Clears what an earlier step may have stored, so the next line really sees a missing value.
    registry.DeleteValue("ObjectSyncLive");
    EXPECT_EQ(CGVLImageWnd::GetObjectSyncLive(), 1) << "missing";
    // A plain number is returned as it is, 2 included, while other types fall back to 1. The rows
    // named text, wide and bytes all hold a zero, so reading them without a look at the type would
    // return 0.
    const struct
    {
        const char* name;
        std::function<int(CLQRegistry&)> store;
        int expect;
    } cases[] = {
        {"number 0", [](CLQRegistry& r) { return r.SetValue("ObjectSyncLive", 0); }, 0},
        {"number 2", [](CLQRegistry& r) { return r.SetValue("ObjectSyncLive", 2); }, 2},
        {"text 0", [](CLQRegistry& r) { return r.SetValue("ObjectSyncLive", "0"); }, 1},
        {"wide 0", [](CLQRegistry& r) { return r.SetValue("ObjectSyncLive", ULONGLONG{0}); }, 1},
        {"bytes 0", [](CLQRegistry& r) { return r.SetValue("ObjectSyncLive", "\0\0\0\0", 4); }, 1},
    };
    for (const auto& c : cases) {
        // A failed write would leave the previous row's value in place and make the next check
        // meaningless.
        ASSERT_TRUE(c.store(registry)) << c.name;
        EXPECT_EQ(CGVLImageWnd::GetObjectSyncLive(), c.expect) << c.name;
    }
    // Leaves the value missing again, which is how the other tests expect to find it.
    registry.DeleteValue("ObjectSyncLive");
}

// ---- dimension texts ---------------------------------------------------------------------------------

TEST_F(Annotations, DimensionLinesAreSymbolAndValueOfTheShownResults)
{
    // No window is made live here: the texts are read from the measures through static functions.
    CGEMeasureObjectCircle* circle = Circle(0.5, 0.2, 0.3);
    std::vector<LQPoint3D> arcPoints;
    // Three points at 0, 45 and 90 degrees give a quarter arc of radius 0.3 about the origin.
    for (double degrees : {0.0, 45.0, 90.0})
        arcPoints.emplace_back(0.3 * std::cos(degrees * kPi / 180), 0.3 * std::sin(degrees * kPi / 180), 0.0);
    CGEMeasureObjectArc* arc = Create<CGEMeasureObjectArc>(GEID_MEASURE_ARC, arcPoints);
    // The three results are switched on for both measures; the null check below skips one that a
    // kind does not have.
    const GUID circular[] = {GEID_RESULT_AREA, GEID_RESULT_CIRCULAR_MIL, GEID_RESULT_CIRCUMFERENCE};
    for (CGEMeasureBase* measure : {static_cast<CGEMeasureBase*>(circle), static_cast<CGEMeasureBase*>(arc)})
        for (const GUID& id : circular)
            if (CGEResultElement* element = measure->GetMeasureResultElement(CLQGUID(id)))
                element->SetShowDiagram(1);

    struct
    {
        const char* name;
        CGEMeasureBase* measure;
        int style;
        std::vector<GUID> results;
    } const cases[] = {
        {"circle 103",
         circle,
         LQDIM_RADIUS_LEADER,
         {GEID_RESULT_AREA, GEID_RESULT_CIRCULAR_MIL, GEID_RESULT_CIRCUMFERENCE}},
        {"arc 103", arc, LQDIM_RADIUS_LEADER, {GEID_RESULT_AREA, GEID_RESULT_CIRCULAR_MIL}},
        {"circle 51", circle, LQDIM_LENGTH_ALIGNED, {}},
    };
    for (const auto& c : cases) {
        CLQStringArray lines;
        // A leftover line must be gone afterwards: the list is replaced, not extended.
        lines.Add("stale");
        CGVLImageWnd::GetDIMInfoTexts(lines, CLQDIMBaseData(static_cast<LQDIMStyle>(c.style), 10.0f, 0.0f),
                                      c.measure->GetGraphicObject());
        // For the arc one line fewer is expected than for the circle under the same style, because
        // an arc shows its circumference with the arc angle style instead. A size mismatch stops
        // here, before the lines are indexed.
        ASSERT_EQ(lines.GetSize(), static_cast<INT_PTR>(c.results.size())) << c.name;
        for (std::size_t i = 0; i < c.results.size(); ++i) {
            const CGEResultElement* element = c.measure->GetMeasureResultElement(CLQGUID(c.results[i]));
            ASSERT_NE(element, nullptr);
            // Symbol and value are joined with nothing between them, and the lines come in the
            // order listed in the table.
            const CString symbol = CGEMapper::GetResultSymbol(element->GetResultID());
            EXPECT_FALSE(symbol.IsEmpty()) << c.name;
            EXPECT_EQ(lines[static_cast<INT_PTR>(i)], symbol + element->GetStringMeasure()) << c.name << i;
        }
    }

    // A result not shown in the diagram gives no line.
    circle->GetMeasureResultElement(CLQGUID(GEID_RESULT_CIRCULAR_MIL))->SetShowDiagram(0);
    CLQStringArray lines;
    CGVLImageWnd::GetDIMInfoTexts(lines, CLQDIMBaseData(LQDIM_RADIUS_LEADER, 10.0f, 0.0f), circle);
    // Three results were shown and one is now switched off.
    EXPECT_EQ(lines.GetSize(), 2);
    CGVLImageWnd::GetDIMInfoTexts(lines, CLQDIMBaseData(LQDIM_RADIUS_LEADER, 10.0f, 0.0f), nullptr);
    // Without an object there is nothing to describe, and the two lines from the call before are
    // cleared.
    EXPECT_EQ(lines.GetSize(), 0);
}

TEST(DIMStyleOfResult, TheStyleThatShowsAResultForTheKind)
{
    // The same result can need another style for another kind: a circumference uses the radius
    // leader on a circle and the arc angle on an arc. A style of 0 means that the kind has no
    // dimension for this result, such as a radius on a rectangle.
    struct
    {
        GUID kind, result;
        int style;
    } const cases[] = {
        {GEID_MEASURE_CIRCLE, GEID_RESULT_CIRCUMFERENCE, LQDIM_RADIUS_LEADER},
        {GEID_MEASURE_ARC, GEID_RESULT_CIRCUMFERENCE, LQDIM_ARC_ANGLE},
        {GEID_CONSTRUCT_GAGE_CIRCLE, GEID_RESULT_RADIUS, LQDIM_RADIUS},
        {GEID_MEASURE_SLOT, GEID_RESULT_RADIUS, LQDIM_RADIUS},
        {GEID_MEASURE_RECTANGLE, GEID_RESULT_RADIUS, 0},
        {GEID_MEASURE_RECTANGLE, GEID_RESULT_ANGLE, LQDIM_TEXT_SIDE},
        {GEID_CONSTRUCT_TANGENT_LINE, GEID_RESULT_ANGLE, LQDIM_TEXT_LINE},
        {GEID_CONSTRUCT_ANGLE, GEID_RESULT_ANGLE, LQDIM_ARC_ANGLE},
        {GEID_MEASURE_ELLIPSE, GEID_RESULT_FOCUS_DISTANCE, LQDIM_LENGTH_ALIGNED},
        {GEID_MEASURE_ELLIPSE, GEID_RESULT_MINOR_RADIUS, LQDIM_SEMIAXIS_B_OUTSIDE},
        {GEID_CONSTRUCT_ZDIFF, GEID_RESULT_DISTANCE_DIFFERENCE_Z, LQDIM_LENGTH_ALIGNED},
        {GEID_MEASURE_POLYGON, GEID_RESULT_CIRCULAR_MIL, LQDIM_LABEL_POINT},
        {GEID_CONSTRUCT_SEGMENT_POINT, GEID_RESULT_Z, LQDIM_LABEL_POINT},
        {GEID_CONSTRUCT_POINT, GEID_RESULT_X, 0},
        {GEID_MEASURE_CIRCLE, GEID_RESULT_ANGLE, 0},
        {GEID_RELATION_PARALLELISM, GEID_RESULT_PARALLELISM, LQDIM_LABEL_LINE},
        {GEID_RELATION_PARALLELISM, GEID_RESULT_FLATNESS, LQDIM_LABEL_LINE},
        {GEID_RELATION_CONCENTRICITY, GEID_RESULT_ANGULARITY, LQDIM_LABEL_LINE},
        {GEID_RELATION_FLATNESS, GEID_RESULT_X, 0},
    };
    for (const auto& c : cases) {
        // A bare line that is merely given the kind is enough, so the style depends on the shape's
        // kind and not on a finished measure.
        CLQGraphicObjectLine shape(nullptr);
        shape.SetShape(CLQGUID(c.kind));
        EXPECT_EQ(CGVLImageWnd::GetDIMStyleOfResult(CLQGUID(c.result), &shape), c.style)
            << CLQGUID(c.kind).ToString().GetString() << " " << CLQGUID(c.result).ToString().GetString();
    }
    // Without an object there is no kind to look up, so the answer is 0 as for an unsupported
    // result.
    EXPECT_EQ(CGVLImageWnd::GetDIMStyleOfResult(CLQGUID(GEID_RESULT_X), nullptr), 0);
}

} // namespace
