#include <quendalimage/CGVLImageWnd.h>

#include <quendalimage/CGVLLinkList.h>

#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEMapper.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqdisplay/CLQDIMObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>
#include <lqdisplay/CLQLayer.h>

#include <lqmath/Geometry3D.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <lqbase/CLQRegistry.h>

#include <win32/LastError.h>
#include <win32/Registry.h>

#include <lqdata/CLQGUIDArray.h>
#include <lqdata/CLQStringArray.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <span>

namespace {

// ---- the dimension styles of each element kind and the results they show ----------------------------

constexpr GUID kPointKinds[] = {GEID_MEASURE_POINT, GEID_CONSTRUCT_CENTER_POINT,
                                GEID_CONSTRUCT_INTERSECT_POINT, GEID_CONSTRUCT_MID_POINT,
                                GEID_CONSTRUCT_SEGMENT_POINT};
constexpr GUID kPolylineKinds[] = {GEID_MEASURE_POLYLINE, GEID_CONSTRUCT_POLYLINE};
constexpr GUID kPolygonKinds[] = {GEID_MEASURE_POLYGON, GEID_CONSTRUCT_POLYGON};
constexpr GUID kLineKinds[] = {
    GEID_MEASURE_LINE,          GEID_CONSTRUCT_LINE,         GEID_CONSTRUCT_BISECTOR_LINE,
    GEID_CONSTRUCT_ATTACH_LINE, GEID_CONSTRUCT_TANGENT_LINE, GEID_CONSTRUCT_GAGE_LINE};
constexpr GUID kRectangleKinds[] = {GEID_MEASURE_RECTANGLE, GEID_MEASURE_SLOT, GEID_CONSTRUCT_RECTANGLE,
                                    GEID_CONSTRUCT_SLOT};
constexpr GUID kSlotKinds[] = {GEID_MEASURE_SLOT, GEID_CONSTRUCT_SLOT};
constexpr GUID kEllipseKinds[] = {GEID_MEASURE_ELLIPSE, GEID_CONSTRUCT_ELLIPSE};
constexpr GUID kArcKinds[] = {GEID_MEASURE_ARC, GEID_CONSTRUCT_ARC};
constexpr GUID kCircleKinds[] = {GEID_MEASURE_CIRCLE, GEID_CONSTRUCT_CIRCLE, GEID_CONSTRUCT_GAGE_CIRCLE};
constexpr GUID kDistanceKinds[] = {GEID_CONSTRUCT_DISTANCE, GEID_CONSTRUCT_DISTANCE_EX};
constexpr GUID kZDiffKinds[] = {GEID_CONSTRUCT_ZDIFF};
constexpr GUID kAngleKinds[] = {GEID_CONSTRUCT_ANGLE};
constexpr GUID kRelationKinds[] = {GEID_RELATION_ANGULARITY, GEID_RELATION_CONCENTRICITY,
                                   GEID_RELATION_PARALLELISM, GEID_RELATION_PERPENDICULARITY,
                                   GEID_RELATION_FLATNESS};

constexpr GUID kPointResults[] = {GEID_RESULT_X,
                                  GEID_RESULT_Y,
                                  GEID_RESULT_Z,
                                  GEID_RESULT_POSITION,
                                  GEID_RESULT_POLAR_RADIUS,
                                  GEID_RESULT_POLAR_AZIMUTH};
constexpr GUID kPolylineResults[] = {GEID_RESULT_X,
                                     GEID_RESULT_Y,
                                     GEID_RESULT_POSITION,
                                     GEID_RESULT_POLAR_RADIUS,
                                     GEID_RESULT_POLAR_AZIMUTH,
                                     GEID_RESULT_LENGTH};
constexpr GUID kPolygonResults[] = {GEID_RESULT_X,
                                    GEID_RESULT_Y,
                                    GEID_RESULT_POSITION,
                                    GEID_RESULT_POLAR_RADIUS,
                                    GEID_RESULT_POLAR_AZIMUTH,
                                    GEID_RESULT_LENGTH,
                                    GEID_RESULT_AREA,
                                    GEID_RESULT_CIRCULAR_MIL};
constexpr GUID kPlaneResults[] = {GEID_RESULT_X, GEID_RESULT_Y, GEID_RESULT_POSITION,
                                  GEID_RESULT_POLAR_RADIUS, GEID_RESULT_POLAR_AZIMUTH};
constexpr GUID kDistance[] = {GEID_RESULT_DISTANCE};
constexpr GUID kDistanceX[] = {GEID_RESULT_DISTANCE_DIFFERENCE_X};
constexpr GUID kDistanceY[] = {GEID_RESULT_DISTANCE_DIFFERENCE_Y};
constexpr GUID kDistanceZ[] = {GEID_RESULT_DISTANCE_DIFFERENCE_Z};
constexpr GUID kAngle[] = {GEID_RESULT_ANGLE};
constexpr GUID kStraightness[] = {GEID_RESULT_STRAIGHTNESS};
constexpr GUID kProfilePlus[] = {GEID_RESULT_PROFILE_PLUS};
constexpr GUID kProfileMinus[] = {GEID_RESULT_PROFILE_MINUS};
constexpr GUID kAreaResults[] = {GEID_RESULT_AREA, GEID_RESULT_CIRCULAR_MIL};
constexpr GUID kWidth[] = {GEID_RESULT_WIDTH};
constexpr GUID kHeight[] = {GEID_RESULT_HEIGHT};
constexpr GUID kRadius[] = {GEID_RESULT_RADIUS};
constexpr GUID kFocus1[] = {GEID_RESULT_FOCUS_1_X, GEID_RESULT_FOCUS_1_Y};
constexpr GUID kFocus2[] = {GEID_RESULT_FOCUS_2_X, GEID_RESULT_FOCUS_2_Y};
constexpr GUID kFocusDistance[] = {GEID_RESULT_FOCUS_DISTANCE};
constexpr GUID kMajorRadius[] = {GEID_RESULT_MAJOR_RADIUS};
constexpr GUID kMinorRadius[] = {GEID_RESULT_MINOR_RADIUS};
constexpr GUID kMajorDiameter[] = {GEID_RESULT_MAJOR_DIAMETER};
constexpr GUID kMinorDiameter[] = {GEID_RESULT_MINOR_DIAMETER};
constexpr GUID kDiameter[] = {GEID_RESULT_DIAMETER};
constexpr GUID kSweepResults[] = {GEID_RESULT_SWEEP_ANGLE, GEID_RESULT_CIRCUMFERENCE};
constexpr GUID kStartAngle[] = {GEID_RESULT_START_ANGLE};
constexpr GUID kEndAngle[] = {GEID_RESULT_END_ANGLE};
constexpr GUID kCircularity[] = {GEID_RESULT_CIRCULARITY};
constexpr GUID kCircleAreaResults[] = {GEID_RESULT_AREA, GEID_RESULT_CIRCULAR_MIL, GEID_RESULT_CIRCUMFERENCE};
// A relation shows only its own result, which is the one of the five it has.
constexpr GUID kRelationResults[] = {GEID_RESULT_ANGULARITY, GEID_RESULT_CONCENTRICITY,
                                     GEID_RESULT_PARALLELISM, GEID_RESULT_PERPENDICULARITY,
                                     GEID_RESULT_FLATNESS};

struct DIMStyleRow
{
    std::span<const GUID> kinds;
    int style;
    std::span<const GUID> results;
};

// clang-format off
constexpr DIMStyleRow kDIMStyles[] = {
    {kPointKinds, LQDIM_LABEL_POINT, kPointResults},
    {kPolylineKinds, LQDIM_LABEL_POINT, kPolylineResults},
    {kPolygonKinds, LQDIM_LABEL_POINT, kPolygonResults},
    {kLineKinds, LQDIM_LABEL_LINE, kPlaneResults},
    {kLineKinds, LQDIM_LENGTH_ALIGNED, kDistance},
    {kLineKinds, LQDIM_LENGTH_X, kDistanceX},
    {kLineKinds, LQDIM_LENGTH_Y, kDistanceY},
    {kLineKinds, LQDIM_TEXT_LINE, kAngle},
    {kLineKinds, LQDIM_STRAIGHTNESS, kStraightness},
    {kLineKinds, LQDIM_STRAIGHTNESS_PLUS, kProfilePlus},
    {kLineKinds, LQDIM_STRAIGHTNESS_MINUS, kProfileMinus},
    {kRectangleKinds, LQDIM_LABEL_CENTER, kPlaneResults},
    {kRectangleKinds, LQDIM_LABEL_FOURTH_SIDE, kAreaResults},
    {kRectangleKinds, LQDIM_LENGTH_FIRST_SIDE, kWidth},
    {kRectangleKinds, LQDIM_LENGTH_SECOND_SIDE, kHeight},
    {kRectangleKinds, LQDIM_TEXT_SIDE, kAngle},
    {kSlotKinds, LQDIM_RADIUS, kRadius},
    {kEllipseKinds, LQDIM_LABEL_CENTER, kPlaneResults},
    {kEllipseKinds, LQDIM_LABEL_FIRST_SIDE, kAreaResults},
    {kEllipseKinds, LQDIM_LABEL_FOCUS1, kFocus1},
    {kEllipseKinds, LQDIM_LABEL_FOCUS2, kFocus2},
    {kEllipseKinds, LQDIM_LENGTH_ALIGNED, kFocusDistance},
    {kEllipseKinds, LQDIM_SEMIAXIS_A_OUTSIDE, kMajorRadius},
    {kEllipseKinds, LQDIM_SEMIAXIS_B_OUTSIDE, kMinorRadius},
    {kEllipseKinds, LQDIM_AXIS_A, kMajorDiameter},
    {kEllipseKinds, LQDIM_AXIS_B, kMinorDiameter},
    {kEllipseKinds, LQDIM_TEXT_SIDE, kAngle},
    {kArcKinds, LQDIM_RADIUS, kRadius},
    {kArcKinds, LQDIM_RADIUS_LEADER, kAreaResults},
    {kArcKinds, LQDIM_RADIUS_TO_CENTER, kPlaneResults},
    {kArcKinds, LQDIM_DIAMETER, kDiameter},
    {kArcKinds, LQDIM_ARC_ANGLE, kSweepResults},
    {kArcKinds, LQDIM_TEXT_ARC_START, kStartAngle},
    {kArcKinds, LQDIM_TEXT_ARC_END, kEndAngle},
    {kArcKinds, LQDIM_CIRCULARITY, kCircularity},
    {kArcKinds, LQDIM_CIRCULARITY_OUTER, kProfilePlus},
    {kArcKinds, LQDIM_CIRCULARITY_INNER, kProfileMinus},
    {kCircleKinds, LQDIM_RADIUS, kRadius},
    {kCircleKinds, LQDIM_RADIUS_LEADER, kCircleAreaResults},
    {kCircleKinds, LQDIM_RADIUS_TO_CENTER, kPlaneResults},
    {kCircleKinds, LQDIM_DIAMETER, kDiameter},
    {kCircleKinds, LQDIM_CIRCULARITY, kCircularity},
    {kCircleKinds, LQDIM_CIRCULARITY_OUTER, kProfilePlus},
    {kCircleKinds, LQDIM_CIRCULARITY_INNER, kProfileMinus},
    {kDistanceKinds, LQDIM_LENGTH_ALIGNED, kDistance},
    {kDistanceKinds, LQDIM_LENGTH_X, kDistanceX},
    {kDistanceKinds, LQDIM_LENGTH_Y, kDistanceY},
    {kZDiffKinds, LQDIM_LENGTH_ALIGNED, kDistanceZ},
    {kAngleKinds, LQDIM_ARC_ANGLE, kAngle},
    {kRelationKinds, LQDIM_LABEL_LINE, kRelationResults},
};
// clang-format on

// Constructions and relations computed from other elements: their copies are not selected and a drag
// gives them no device points.
constexpr GUID kDerivedKinds[] = {
    GEID_CONSTRUCT_ATTACH_LINE,   GEID_CONSTRUCT_TANGENT_LINE,   GEID_CONSTRUCT_INTERSECT_POINT,
    GEID_CONSTRUCT_BISECTOR_LINE, GEID_CONSTRUCT_MID_POINT,      GEID_CONSTRUCT_ANGLE,
    GEID_CONSTRUCT_DISTANCE,      GEID_CONSTRUCT_GAGE_CIRCLE,    GEID_CONSTRUCT_GAGE_LINE,
    GEID_RELATION_ANGULARITY,     GEID_RELATION_CONCENTRICITY,   GEID_RELATION_PARALLELISM,
    GEID_RELATION_FLATNESS,       GEID_RELATION_PERPENDICULARITY};

bool contains(std::span<const GUID> ids, const CLQGUID& id)
{
    return std::any_of(ids.begin(), ids.end(), [&](const GUID& g) { return CLQGUID(g) == id; });
}

bool isDerivedKind(const CLQGUID& kind) { return contains(kDerivedKinds, kind); }

const DIMStyleRow* findStyleRow(const CLQGUID& kind, int style)
{
    for (const DIMStyleRow& row : kDIMStyles)
        if (row.style == style && contains(row.kinds, kind))
            return &row;
    return nullptr;
}

// Every copy and every object nested in it can be dragged and draws no selection pen of its own.
void releaseCopy(CLQGraphicObjectBase* object)
{
    if (!object)
        return;
    if (CLQGraphicObjectBaseProperty* property = object->GetObjectProperty()) {
        property->SetFixed(0);
        property->GetSelectionPenStyle().SetUse(0);
    }
    CLQGraphicObjectPtrArray& nested = object->GetNestedObjects();
    for (INT_PTR i = 0; i < nested.GetSize(); ++i)
        releaseCopy(nested[i]);
}

// ---- re-measurement of a dragged copy ---------------------------------------------------------------

struct UnitContext
{
    CLQCalibration calibration;
    LQPointD crossHair;
    LQPointD stage;
    LQCalibrationUnit unit = LQCU_PIXEL;

    LQPoint3D Unit(double x, double y) const
    {
        const LQPointD p = calibration.GetUnitPoint(LQPointD(x, y), crossHair, stage, unit);
        return LQPoint3D(p.X, p.Y, 0.0);
    }
    LQPoint3D Unit(const LQPointD& p) const { return Unit(p.X, p.Y); }
};

LQPointD mid(const LQPointD& a, const LQPointD& b) { return LQPointD((a.X + b.X) / 2, (a.Y + b.Y) / 2); }
double distance(const LQPointD& a, const LQPointD& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }
bool sameSpot(const LQPointD& a, const LQPointD& b) { return a.X == b.X && a.Y == b.Y; }
constexpr double kDegree = 3.14159265358979323846 / 180.0;

UnitContext liveUnitContext()
{
    UnitContext context;
    // Without a calibration the probes measure in pixels, and so does the dragged copy.
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    if (calibrations.CheckActiveCalibration())
        context.calibration = calibrations.GetActiveCalibration();
    const LQPoint3D cross = GetGEInputObjectManager().GetCrossHairPosition(1);
    context.crossHair = LQPointD(cross.X, cross.Y);
    CLQStageManager& stages = LQF_GetStageManager();
    if (CLQStageBase* stage = stages.GetActiveStage()) {
        const LQPoint3D at = stage->Get3DPos(1);
        context.stage = LQPointD(at.X, at.Y);
    }
    context.unit = stages.GetActiveOutputFormat();
    return context;
}

// New device points of a measure from its dragged copy; 0 when the copy does not define the figure
// (too few points, or its defining points on one spot, where a direction would be NaN).
int setDevicePointsFromCopy(CGEMeasureBase& measure, const CLQGUID& kind, const CLQGraphicObjectBase& copy,
                            const UnitContext& units)
{
    std::vector<LQPointD> p;
    for (int i = 0; i < copy.GetPointCount(); ++i) {
        const LQPointF f = copy.GetPoint(i);
        p.emplace_back(f.X, f.Y);
    }
    if (p.empty() ||
        (p.size() >= 2 && std::all_of(p.begin(), p.end(), [&](auto& q) { return sameSpot(q, p[0]); })))
        return 0;
    const bool circle = kind == CLQGUID(GEID_MEASURE_CIRCLE);
    const bool rectangle = kind == CLQGUID(GEID_MEASURE_RECTANGLE);
    const bool ellipse = kind == CLQGUID(GEID_MEASURE_ELLIPSE);
    if ((circle && p.size() < 2) || (rectangle && p.size() < 4) || (ellipse && p.size() < 6))
        return 0;

    if (rectangle) {
        if (sameSpot(p[0], p[1]))
            return 0;
        measure.SetDeviceMinCount(2, 0);
        for (int group = 1; group <= 3; ++group)
            measure.SetDeviceMinCount(1, group);
        const LQPointD side1 = mid(p[0], p[1]);
        LQPoint3DArray groups[4];
        groups[0].Add(units.Unit(side1));
        groups[0].Add(units.Unit(mid(side1, p[0])));
        groups[1].Add(units.Unit(mid(p[1], p[2])));
        groups[2].Add(units.Unit(mid(p[2], p[3])));
        groups[3].Add(units.Unit(mid(p[3], p[0])));
        measure.ResetDevicePoints(-2);
        for (int group = 0; group < 4; ++group)
            measure.SetDevicePoints(group, groups[group]);
        return 1;
    }

    LQPoint3DArray points;
    if (ellipse) {
        if (sameSpot(p[0], p[1]))
            return 0;
        measure.SetDeviceMinCount(6, 0);
        const LQPointD o = mid(p[0], p[1]);
        const double a = distance(p[0], o);
        const double b = distance(mid(p[2], p[3]), o);
        const double big = std::max(a, b);
        const double small = std::min(a, b);
        // atan2 keeps the quadrant and is defined for a vertical axis.
        const double theta = std::atan2(p[0].Y - p[1].Y, p[0].X - p[1].X) / kDegree;
        const double dx = big * std::cos(35.0 * kDegree);
        const double dy = small * std::sin(35.0 * kDegree);
        LQPointD pointA(o.X + dx, o.Y + dy);
        LQPointD pointB(o.X - dx, o.Y - dy);
        RotatePoint(o, theta, pointA);
        RotatePoint(o, theta, pointB);
        for (const LQPointD& q : {p[0], p[1], mid(p[2], p[3]), mid(p[4], p[5]), pointA, pointB})
            points.Add(units.Unit(q));
        measure.SetDevicePoints(points);
        return 1;
    }

    for (const LQPointD& q : p)
        points.Add(units.Unit(q));
    if (circle) {
        // The copy spans a diameter; a third point a quarter turn on fixes the circle.
        const LQPoint3D u0 = points[0];
        const LQPoint3D u1 = points[1];
        const LQPointD o((u0.X + u1.X) / 2, (u0.Y + u1.Y) / 2);
        const double r = std::hypot(u1.X - o.X, u1.Y - o.Y);
        if (r == 0.0)
            return 0;
        const double phi = std::atan2(u1.Y - o.Y, u1.X - o.X) + 90.0 * kDegree;
        points.SetSize(2);
        points.Add(LQPoint3D(o.X + r * std::cos(phi), o.Y + r * std::sin(phi), 0.0));
    }
    measure.SetDeviceMinCount(circle ? 3 : static_cast<int>(p.size()), 0);
    // A measure taken with a profile probe holds many points, which the new ones would only overwrite in
    // part: the dragged figure alone defines it now.
    if (LQPoint3DArray* group = measure.GetDevicePointArray(0); group && group->GetSize() > points.GetSize())
        group->SetSize(points.GetSize());
    measure.SetDevicePoints(points);
    return 1;
}

void refreshDimensionTexts(CLQGraphicObjectBase& holder, CLQGraphicObjectBase* measure)
{
    CLQGraphicObjectPtrArray& nested = holder.GetNestedObjects();
    for (INT_PTR i = 0; i < nested.GetSize(); ++i)
        if (auto* dim = dynamic_cast<CLQDIMObjectBase*>(nested[i])) {
            CLQDIMBaseData data = dim->GetDIMData();
            CLQStringArray lines;
            CGVLImageWnd::GetDIMInfoTexts(lines, data, measure);
            data.SetInfos(lines);
            dim->SetDIMData(data);
        }
}

void invalidateDiagram()
{
    if (CLQDisplayWnd* diagram = GetGEMeasureObjectManager().GetDisplayWnd())
        diagram->InvalidateRect(nullptr, FALSE);
}

void moveMeasureDimension(CGVLLabelLink& link, CLQGraphicObjectBase* moved)
{
    CLQGraphicObjectPtrArray& ours = link.m_pLabel->GetNestedObjects();
    CLQGraphicObjectPtrArray& theirs = link.m_pMeasure->GetNestedObjects();
    for (INT_PTR i = 0; i < ours.GetSize() && i < theirs.GetSize(); ++i) {
        if (ours[i] != moved)
            continue;
        auto* from = dynamic_cast<CLQDIMObjectBase*>(moved);
        auto* to = dynamic_cast<CLQDIMObjectBase*>(theirs[i]);
        if (!from || !to)
            continue;
        CLQDIMBaseData data = to->GetDIMData();
        data.SetAngle(from->GetDIMData().GetAngle());
        data.SetLength(from->GetDIMData().GetLength());
        to->SetDIMData(data);
        to->PrepareDrawPath();
        invalidateDiagram();
    }
}

bool remeasure(CGVLLabelLink& link, const UnitContext& units)
{
    CGEMeasureBase* measure = GetGEMeasureObjectManager().GetMeasure(link.m_pMeasure);
    if (!measure)
        return false;
    const CLQGUID kind = link.m_pMeasure->GetShape();
    if (!isDerivedKind(kind) && !setDevicePointsFromCopy(*measure, kind, *link.m_pLabel, units))
        return false;
    measure->Calculate(GEMCALC_ALL);
    refreshDimensionTexts(*link.m_pMeasure, link.m_pMeasure);
    refreshDimensionTexts(*link.m_pLabel, link.m_pMeasure);
    return true;
}

} // namespace

// ---- copies and links ------------------------------------------------------------------------------------

int CGVLImageWnd::GetObjectSyncLive()
{
    CLQRegistry registry;
    if (!registry.OpenKey(CLQRegistry::HKeyCurrentUser,
                          LQF_GetGlobalAppInfo().GetRegistryTotalRootKey().GetString()))
        return 1;
    // Only a whole number stored as one counts; a text or a wider value is no setting of ours.
    DWORD type = 0;
    BYTE bytes[4] = {};
    DWORD size = sizeof(bytes);
    if (RegQueryValueExA(registry.GetKey(), "ObjectSyncLive", nullptr, &type, bytes, &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof(bytes))
        return 1;
    int value = 1;
    std::memcpy(&value, bytes, sizeof(value));
    return value;
}

BOOL CGVLImageWnd::MakeAnnotationContext(CLQImageCalibrationInfo& context)
{
    CLQLayer* layer = GetLayer(0);
    if (!layer)
        return FALSE;
    CLQImage& image = layer->GetImage();
    // Where the probes are, the measures were taken with the active calibration about this window's
    // cross-hair and go back the same way; elsewhere a picture keeps the calibration it came with.
    if (!IsVideoWindow() && !m_pInputManager && context.ReadFrom(image))
        return TRUE;
    LQPointD cross;
    if (m_pInputManager) {
        const LQPoint3D at = m_pInputManager->GetCrossHairPosition(1);
        cross = LQPointD(at.X, at.Y);
    } else {
        // The cross-hair the probes would have on this canvas.
        const LQSize canvas = GetCanvasSize();
        const LQPointD offset = GetGEInputObjectManager().GetCenterOffset();
        cross = LQPointD(canvas.Width * 0.5 + offset.X, canvas.Height * 0.5 + offset.Y);
    }
    LQPoint3D stagePoint;
    if (CLQStageBase* stage = LQF_GetStageManager().GetActiveStage())
        stagePoint = stage->Get3DPos(1);
    // Without a calibration the probes measure in pixels about the cross-hair; the copies go back the same
    // way (a calibration of pixels), and the image is not said to carry one.
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    const bool calibrated = calibrations.CheckActiveCalibration();
    context.m_calibration = calibrated ? calibrations.GetActiveCalibration() : CLQCalibration();
    context.m_pixelBase = cross;
    context.m_unitBase = LQPointD(stagePoint.X, stagePoint.Y);
    // A still image without a calibration of its own keeps the one it was first annotated with.
    CLQImageCalibrationInfo stored;
    if (!IsVideoWindow() && calibrated && !stored.ReadFrom(image))
        context.AttachTo(image);
    return TRUE;
}

void CGVLImageWnd::AddMeasureAnnotations(BOOL selectedOnly)
{
    if (!HasImage() || !m_pAnnotationManager)
        return;
    CLQImageCalibrationInfo context;
    if (!MakeAnnotationContext(context))
        return;
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    CLQGraphicObjectPtrArray copies;
    if (GetObjectSyncLive()) {
        PruneLabelLinks();
        CLQGUIDArray linked;
        for (int i = 0; i < m_labelLinks.GetCount(); ++i)
            if (CGEMeasureBase* measure = measures.GetMeasure(m_labelLinks.GetAt(i)->m_pMeasure))
                linked.Add(measure->GetID());
        // A picture is synchronised after every measurement too: what it shows already is not copied again.
        std::erase_if(m_stillCopies, [this](const StillCopy& copy) {
            return !m_pAnnotationManager->FindObject(copy.label);
        });
        for (const StillCopy& copy : m_stillCopies)
            linked.Add(copy.measure);
        CLQGraphicObjectPtrArray sources;
        if (!measures.GetAnnotationObjects(sources, copies, linked, m_pAnnotationManager, &context,
                                           selectedOnly))
            return;
        for (INT_PTR i = 0; i < copies.GetSize(); ++i)
            releaseCopy(copies[i]);
        for (INT_PTR i = 0; i < copies.GetSize() && i < sources.GetSize(); ++i) {
            if (IsVideoWindow())
                m_labelLinks.AddTail(copies[i], sources[i]);
            else if (CGEMeasureBase* measure = measures.GetMeasure(sources[i]))
                m_stillCopies.push_back({copies[i]->GetID(), measure->GetID()});
        }
    } else {
        if (!measures.GetAnnotationObjects(copies, m_pAnnotationManager, &context, selectedOnly))
            return;
        for (INT_PTR i = 0; i < copies.GetSize(); ++i)
            releaseCopy(copies[i]);
    }
    m_pAnnotationManager->PrepareDrawPath();
    ForceInvalidate();
    SetActionMode(static_cast<LQDisplayWndActionMode>(4));
}

void CGVLImageWnd::DeleteLabelLinks() { m_labelLinks.RemoveAll(); }

void CGVLImageWnd::PruneLabelLinks()
{
    // A copy deleted on the image or a measure deleted in the engine leaves its record behind.
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    m_labelLinks.RemoveIf([&](const CGVLLabelLink& link) {
        return !m_pAnnotationManager || m_pAnnotationManager->FindObject(link.m_labelID) != link.m_pLabel ||
               measures.FindObject(link.m_measureID) != link.m_pMeasure;
    });
}

void CGVLImageWnd::ApplyLabelSelectionRule()
{
    if (m_nMode != 3 || !m_pAnnotationManager || m_labelLinks.IsEmpty())
        return;
    PruneLabelLinks();
    CLQGraphicObjectPtrArray& selected = m_pAnnotationManager->GetSelectedObjectList();
    for (INT_PTR i = selected.GetSize() - 1; i >= 0; --i) {
        if (i >= selected.GetSize())
            continue;
        CLQGraphicObjectBase* object = selected[i];
        if (!object || !object->GetParentID().IsEmpty())
            continue;
        const CGVLLabelLink* link = m_labelLinks.FindLabel(object);
        if (link && isDerivedKind(link->m_pMeasure->GetShape()))
            m_pAnnotationManager->UnSelectObject(object);
    }
}

// ---- live re-measurement -----------------------------------------------------------------------------

LRESULT CGVLImageWnd::OnObjectsMoved(WPARAM movedObjects, LPARAM)
{
    auto* moved = reinterpret_cast<CLQGraphicObjectPtrArray*>(movedObjects);
    if (!moved || !IsVideoWindow() || !GetObjectSyncLive())
        return 0;
    PruneLabelLinks();
    const UnitContext units = liveUnitContext();
    const bool navigator = Services().navigatorExists && Services().navigatorExists();
    bool remeasured = false;
    bool marked = false;
    for (INT_PTR m = 0; m < moved->GetSize(); ++m) {
        CLQGraphicObjectBase* object = moved->GetAt(m);
        if (!object)
            continue;
        for (int r = 0; r < m_labelLinks.GetCount(); ++r) {
            CGVLLabelLink& link = *m_labelLinks.GetAt(r);
            if (!object->GetParentID().IsEmpty() && object->GetParentID() == link.m_pLabel->GetID())
                moveMeasureDimension(link, object);
            if (object != link.m_pLabel || !remeasure(link, units))
                continue;
            remeasured = true;
            // Only a copy that reached its measure counts as done on the navigator.
            if (navigator) {
                link.m_nChanged = 1;
                marked = true;
            }
        }
    }
    // The diagram draws every measure: one refresh for the whole drag.
    if (remeasured) {
        GetGEMeasureObjectManager().PrepareDrawPath();
        invalidateDiagram();
    }
    if (marked && Services().updateNavigatorProgress)
        Services().updateNavigatorProgress();
    if (remeasured && Services().liveMeasuresChanged)
        Services().liveMeasuresChanged();
    return 0;
}

// ---- dimension texts -------------------------------------------------------------------------------------

void CGVLImageWnd::GetDIMInfoTexts(CLQStringArray& lines, const CLQDIMBaseData& dimension,
                                   CLQGraphicObjectBase* measureShape)
{
    lines.RemoveAll();
    CGEMeasureBase* measure = GetGEMeasureObjectManager().GetMeasure(measureShape);
    if (!measure)
        return;
    const DIMStyleRow* row = findStyleRow(measureShape->GetShape(), static_cast<int>(dimension.GetStyle()));
    if (!row)
        return;
    for (const GUID& result : row->results) {
        const CGEResultElement* element = measure->GetMeasureResultElement(CLQGUID(result));
        if (element && element->IsShowDiagram())
            lines.Add(CGEMapper::GetResultSymbol(element->GetResultID()) + element->GetStringMeasure());
    }
}

int CGVLImageWnd::GetDIMStyleOfResult(const CLQGUID& result, CLQGraphicObjectBase* measure)
{
    if (!measure)
        return 0;
    const CLQGUID kind = measure->GetShape();
    for (const DIMStyleRow& row : kDIMStyles)
        if (contains(row.kinds, kind) && contains(row.results, result))
            return row.style;
    return 0;
}

// ---- style of the selection --------------------------------------------------------------------------

bool CGVLImageWnd::IsStyleTarget(CLQGraphicObjectBaseProperty* property, StyleTarget target)
{
    if (!property)
        return false;
    const int type = property->GetPropertyType();
    switch (target) {
    case StyleTarget::Text:
        return (type & LQPT_TEXT) != 0;
    case StyleTarget::Fill:
        return (type & LQPT_FILL) != 0;
    case StyleTarget::Line:
        return (type & LQPT_LINE) != 0;
    case StyleTarget::PlainLine:
        return (type & LQPT_LINE) != 0 && (type & ~(LQPT_BASE | LQPT_LINE)) == 0;
    case StyleTarget::Any:
        return true;
    }
    return false;
}

template <class Property, class Change>
BOOL CGVLImageWnd::ChangeSelectionStyle(StyleTarget target, Change change)
{
    if (!m_pAnnotationManager)
        return FALSE;
    BOOL changed = FALSE;
    CLQGraphicObjectPtrArray& selected = m_pAnnotationManager->GetSelectedObjectList();
    for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
        CLQGraphicObjectBaseProperty* property = selected[i] ? selected[i]->GetObjectProperty() : nullptr;
        auto* typed = IsStyleTarget(property, target) ? dynamic_cast<Property*>(property) : nullptr;
        if (!typed)
            continue;
        change(*typed);
        changed = TRUE;
    }
    if (changed)
        InvalidateRect(nullptr, FALSE);
    return changed;
}

template <class Property> Property* CGVLImageWnd::LatestSelectionStyle(StyleTarget target)
{
    CLQGraphicObjectPtrArray& selected = m_pAnnotationManager->GetSelectedObjectList();
    for (INT_PTR i = selected.GetSize() - 1; i >= 0; --i) {
        CLQGraphicObjectBaseProperty* property = selected[i] ? selected[i]->GetObjectProperty() : nullptr;
        if (auto* typed = IsStyleTarget(property, target) ? dynamic_cast<Property*>(property) : nullptr)
            return typed;
    }
    return nullptr;
}

namespace {

using TextStyle = CLQGraphicObjectTextBoxProperty;
using FillStyle = CLQGraphicObjectFillProperty;
using LineStyle = CLQGraphicObjectLineProperty;
using AnyStyle = CLQGraphicObjectBaseProperty;

COLORREF toColorRef(const Gdiplus::Color& color) { return RGB(color.GetR(), color.GetG(), color.GetB()); }

// A fill style shows its outline with its own flag; other styles show the whole figure.
void showLine(AnyStyle& style, int show)
{
    if (auto* fill = dynamic_cast<FillStyle*>(&style))
        fill->SetShowLine(show);
    else
        style.SetShow(show);
}

int isLineShown(AnyStyle& style)
{
    if (auto* fill = dynamic_cast<FillStyle*>(&style))
        return fill->IsShowLine();
    return style.IsShow();
}

} // namespace

template <class Property, class Value, class Reader>
BOOL CGVLImageWnd::ReadSelectionStyle(StyleTarget target, Value* value, Value fallback, Reader read)
{
    if (!m_pAnnotationManager || !value)
        return FALSE;
    *value = fallback;
    Property* style = LatestSelectionStyle<Property>(target);
    if (!style)
        return FALSE;
    *value = static_cast<Value>(read(*style));
    return TRUE;
}

BOOL CGVLImageWnd::SetSelectionFont(const CHARFORMAT2A& format)
{
    return ChangeSelectionStyle<TextStyle>(StyleTarget::Text, [&](TextStyle& s) { s.SetFont(format); });
}

BOOL CGVLImageWnd::GetSelectionFont(CHARFORMAT2A& format)
{
    TextStyle* style = m_pAnnotationManager ? LatestSelectionStyle<TextStyle>(StyleTarget::Text) : nullptr;
    if (!style)
        return FALSE;
    style->GetFont(format);
    return TRUE;
}

BOOL CGVLImageWnd::SetSelectionFontSize(const CHARFORMAT2A& format)
{
    return ChangeSelectionStyle<TextStyle>(StyleTarget::Text, [&](TextStyle& s) { s.SetFontSize(format); });
}

BOOL CGVLImageWnd::GetSelectionFontSize(CHARFORMAT2A& format)
{
    TextStyle* style = m_pAnnotationManager ? LatestSelectionStyle<TextStyle>(StyleTarget::Text) : nullptr;
    if (!style)
        return FALSE;
    style->GetFontSize(format);
    return TRUE;
}

BOOL CGVLImageWnd::SetSelectionFontBold(BOOL bold)
{
    return ChangeSelectionStyle<TextStyle>(StyleTarget::Text, [&](TextStyle& s) { s.SetFontBold(bold); });
}

BOOL CGVLImageWnd::GetSelectionFontBold(BOOL* value)
{
    return ReadSelectionStyle<TextStyle>(StyleTarget::Text, value, FALSE,
                                         [](auto& s) { return s.IsFontBold(); });
}

BOOL CGVLImageWnd::SetSelectionFontItalic(BOOL italic)
{
    return ChangeSelectionStyle<TextStyle>(StyleTarget::Text, [&](TextStyle& s) { s.SetFontItalic(italic); });
}

BOOL CGVLImageWnd::GetSelectionFontItalic(BOOL* value)
{
    return ReadSelectionStyle<TextStyle>(StyleTarget::Text, value, FALSE,
                                         [](auto& s) { return s.IsFontItalic(); });
}

BOOL CGVLImageWnd::SetSelectionFontUnderline(BOOL underline)
{
    return ChangeSelectionStyle<TextStyle>(StyleTarget::Text,
                                           [&](TextStyle& s) { s.SetFontUnderline(underline); });
}

BOOL CGVLImageWnd::GetSelectionFontUnderline(BOOL* value)
{
    return ReadSelectionStyle<TextStyle>(StyleTarget::Text, value, FALSE,
                                         [](auto& s) { return s.IsFontUnderline(); });
}

BOOL CGVLImageWnd::SetSelectionTextAlign(LQAlignStyle align)
{
    return ChangeSelectionStyle<TextStyle>(StyleTarget::Text, [&](TextStyle& s) { s.SetAlignStyle(align); });
}

BOOL CGVLImageWnd::GetSelectionTextAlign(LQAlignStyle* value)
{
    return ReadSelectionStyle<TextStyle>(StyleTarget::Text, value, static_cast<LQAlignStyle>(0),
                                         [](auto& s) { return s.GetAlignStyle(); });
}

BOOL CGVLImageWnd::SetSelectionFontColor(COLORREF color)
{
    return ChangeSelectionStyle<TextStyle>(StyleTarget::Text, [&](TextStyle& s) {
        s.SetFontColor(static_cast<DWORD>(color));
        s.SetFontXOR(0);
    });
}

BOOL CGVLImageWnd::GetSelectionFontColor(COLORREF* value)
{
    return ReadSelectionStyle<TextStyle>(StyleTarget::Text, value, static_cast<COLORREF>(-1),
                                         [](auto& s) { return toColorRef(s.GetFontColor()); });
}

BOOL CGVLImageWnd::SetSelectionFontXOR(BOOL xorFont)
{
    return ChangeSelectionStyle<TextStyle>(StyleTarget::Text, [&](TextStyle& s) { s.SetFontXOR(xorFont); });
}

BOOL CGVLImageWnd::SetSelectionLineColor(COLORREF color)
{
    return ChangeSelectionStyle<AnyStyle>(StyleTarget::Any, [&](AnyStyle& s) {
        showLine(s, 1);
        s.SetLineColor(static_cast<DWORD>(color));
    });
}

BOOL CGVLImageWnd::GetSelectionLineColor(COLORREF* value)
{
    return ReadSelectionStyle<AnyStyle>(StyleTarget::Any, value, static_cast<COLORREF>(-1),
                                        [](auto& s) { return toColorRef(s.GetLineColor()); });
}

BOOL CGVLImageWnd::SetSelectionNoLine(BOOL noLine)
{
    return ChangeSelectionStyle<AnyStyle>(StyleTarget::Any, [&](AnyStyle& s) { showLine(s, !noLine); });
}

BOOL CGVLImageWnd::GetSelectionNoLine(BOOL* value)
{
    return ReadSelectionStyle<AnyStyle>(StyleTarget::Any, value, FALSE,
                                        [](auto& s) { return !isLineShown(s); });
}

BOOL CGVLImageWnd::SetSelectionFillColor(COLORREF color)
{
    return ChangeSelectionStyle<FillStyle>(StyleTarget::Fill, [&](FillStyle& s) {
        s.SetFillColor(static_cast<DWORD>(color));
        s.SetFill(1);
    });
}

BOOL CGVLImageWnd::GetSelectionFillColor(COLORREF* value)
{
    return ReadSelectionStyle<FillStyle>(StyleTarget::Fill, value, static_cast<COLORREF>(-1),
                                         [](auto& s) { return toColorRef(s.GetFillColor()); });
}

BOOL CGVLImageWnd::SetSelectionNoFill(BOOL noFill)
{
    return ChangeSelectionStyle<FillStyle>(StyleTarget::Fill, [&](FillStyle& s) { s.SetFill(!noFill); });
}

BOOL CGVLImageWnd::GetSelectionNoFill(BOOL* value)
{
    return ReadSelectionStyle<FillStyle>(StyleTarget::Fill, value, FALSE,
                                         [](auto& s) { return !s.IsFill(); });
}

BOOL CGVLImageWnd::SetSelectionLineWeight(float weight)
{
    return ChangeSelectionStyle<AnyStyle>(StyleTarget::Any, [&](AnyStyle& s) {
        showLine(s, 1);
        s.SetLineWeight(weight);
    });
}

BOOL CGVLImageWnd::GetSelectionLineWeight(float* value)
{
    return ReadSelectionStyle<AnyStyle>(StyleTarget::Any, value, 0.0f,
                                        [](auto& s) { return s.GetLineWeight(); });
}

BOOL CGVLImageWnd::SetSelectionDashStyle(LQDashStyle dash)
{
    return ChangeSelectionStyle<LineStyle>(StyleTarget::Line, [&](LineStyle& s) {
        showLine(s, 1);
        s.SetDashStyle(dash);
    });
}

BOOL CGVLImageWnd::GetSelectionDashStyle(LQDashStyle* value)
{
    return ReadSelectionStyle<LineStyle>(StyleTarget::Line, value, static_cast<LQDashStyle>(0),
                                         [](auto& s) { return s.GetDashStyle(); });
}

BOOL CGVLImageWnd::SetSelectionArrowStyle(LQArrowStyle arrow)
{
    return ChangeSelectionStyle<LineStyle>(StyleTarget::PlainLine, [&](LineStyle& s) {
        s.SetShow(1);
        s.SetArrowStyle(arrow);
    });
}

BOOL CGVLImageWnd::GetSelectionArrowStyle(LQArrowStyle* value)
{
    return ReadSelectionStyle<LineStyle>(StyleTarget::PlainLine, value, LQAS_DEFAULT,
                                         [](auto& s) { return s.GetArrowStyle(); });
}
