/*
 * Fits a line segment to measured device points and offers it as a drawable shape, a set of
 * results and dimensions. Calculate() makes the fit and stores the ends as result points 0 and 1,
 * which drawing, construction and cloning read later and which they check for first.
 * Calculate(flags) derives the results that depend on the measure system and refreshes the drawn
 * points. The dimensions are driven by one static table that ties element ids to the method adding
 * the dimension and to its appearance. The object is both a graphic line and a measurement, so
 * assignment and archiving handle two bases.
 */
#include <gaugeengine/CGEMeasureObjectLine.h>

#include <gaugeengine/GEMeasureDXF.h>

#include "CGEMeasureObjectHelper.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureArchive.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasureNominalForms.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasureObjectPropertyManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEMeasureResults.h>
#include <gaugeengine/CGEMeasureSystem.h>
#include <gaugeengine/CGEMeasureUnit.h>
#include <gaugeengine/CGEResultAngle.h>
#include <gaugeengine/CGEResultDiff.h>
#include <gaugeengine/CGEResultLength.h>
#include <gaugeengine/CGEResultPoint.h>
#include <gaugeengine/CGEResultPolar.h>
#include <gaugeengine/CGEResultProfile.h>
#include <gaugeengine/CGEResultTolerance.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEMeasureStringIDs.h>
#include <gaugeengine/GEResources.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/LQDIMStyle.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqip/LQLineBestFitHT.h>
#include <lqmath/GeometryConstruct.h>
#include <lqmath/GeometryFit.h>
#include <lqmath/GeometryForm.h>

#include <algorithm>
#include <cmath>

namespace {

// Constructed during static initialisation, so the kind id is tied to its creator without any call
// from elsewhere.
GEMeasureCreatorRegistration registration(GEID_MEASURE_LINE, [](CLQGraphicObjectManager* manager) {
    // The cast fixes the lambda's return type as the shape base instead of the concrete class.
    return static_cast<CLQGraphicObjectBase*>(new CGEMeasureObjectLine(manager));
});

} // namespace

// Both constructors do the same setup and differ only in whether a manager reaches the line base.
// Initialize is called by its qualified name; even a virtual call would stop at this class while
// the constructor runs, so a derived class has to do its own setup afterwards.
CGEMeasureObjectLine::CGEMeasureObjectLine()
{
    SetShape(CLQGUID(GEID_MEASURE_LINE));
    SetGraphicObject(this);
    CGEMeasureObjectLine::Initialize();
}

CGEMeasureObjectLine::CGEMeasureObjectLine(CLQGraphicObjectManager* manager) : CLQGraphicObjectLine(manager)
{
    SetShape(CLQGUID(GEID_MEASURE_LINE));
    SetGraphicObject(this);
    CGEMeasureObjectLine::Initialize();
}

CGEMeasureObjectLine::~CGEMeasureObjectLine() = default;

int CGEMeasureObjectLine::Initialize()
{
    SetControlHandleCount(0);
    SetMeasureSelectionStyle(GetObjectProperty());

    SetMeasureStep(1);
    // Two points are the least that define a line; Calculate() refuses a smaller group on its own
    // as well.
    SetDeviceMinCount(2, 0);

    CGEResultPtrArray& results = GetResults();
    // The accessors further down address these results through constants such as kMidPoint and
    // kAngle, so check any change to this list or its order against those constants.
    results.Add(new CGEResultPoint(CLQGUID(GEID_RESULT_POINT), this, GEMC_NOT_SET));
    results.Add(new CGEResultPolar(CLQGUID(GEID_RESULT_POLAR_POINT), this));
    results.Add(new CGEResultLength(CLQGUID(GEID_RESULT_DISTANCE), this));
    results.Add(new CGEResultDiff(CLQGUID(GEID_RESULT_DISTANCE_DIFFERENCE), this));
    results.Add(new CGEResultAngle(CLQGUID(GEID_RESULT_ANGLE), this));
    results.Add(new CGEResultTolerance(CLQGUID(GEID_RESULT_STRAIGHTNESS), this, GEMC_NOT_SET));
    results.Add(new CGEResultProfile(CLQGUID(GEID_RESULT_PROFILE), this, GEMC_NOT_SET));

    // The tool is looked up by the same id that the constructors set as the shape.
    SetMeasureTool(GetGEMeasureProgramToolManager().FindTool(CLQGUID(GEID_MEASURE_LINE)));
    SetCalcMethod(0);
    return 1;
}

// Until creation is complete the bounds come from the device points, because there may be no
// fitted line to measure yet; nested plays no part in that case.
int CGEMeasureObjectLine::GetBoundRect(LQRectF& rect, int nested)
{
    if (!IsCreatingComplete())
        return GetDeviceBoundRect(rect);
    return CLQGraphicObjectBase::GetBoundRect(rect, nested);
}

int CGEMeasureObjectLine::GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId)
{
    return CLQGraphicObjectLine::GetDIMData(data, dimensionId) ? 1 : 0;
}

// The object is passed twice, once for each of its two bases. Read and Write must keep using the
// same archive name, or stored lines are no longer found.
int CGEMeasureObjectLine::Read(CLQArchiveElement* element)
{
    return CGEMeasureArchive::Read(*this, *this, element, kArchiveName) ? 1 : 0;
}

void* CGEMeasureObjectLine::WriteDXF(void* model, void* layer) { return GEWriteDXFLine(*this, model, layer); }

int CGEMeasureObjectLine::Write(CLQArchiveElement* element)
{
    return CGEMeasureArchive::Write(*this, *this, element, kArchiveName) ? 1 : 0;
}

// The cross-cast yields null when the other object has no measure part; then only the shape is
// assigned and the measurement here stays as it is. Assigning an object to itself changes nothing,
// since the helper compares the addresses of both parts.
CLQGraphicObjectBase& CGEMeasureObjectLine::operator=(CLQGraphicObjectBase& other)
{
    CGEMeasureObjectHelper::Assign<CLQGraphicObjectLine>(*this, &other,
                                                         dynamic_cast<CGEMeasureBase*>(&other));
    return *this;
}

// Mirror of the assignment above, entered from the measure side: the shape part is the one that
// may be absent. For an object that has both parts the two operators do the same work.
CGEMeasureBase& CGEMeasureObjectLine::operator=(CGEMeasureBase& other)
{
    CGEMeasureObjectHelper::Assign<CLQGraphicObjectLine>(*this, dynamic_cast<CLQGraphicObjectBase*>(&other),
                                                         &other);
    return *this;
}

CLQGraphicObjectBase* CGEMeasureObjectLine::GetClone()
{
    auto* clone = new CGEMeasureObjectLine(GetGraphicManager());
    // Assigning through the shape base selects the operator that takes a CLQGraphicObjectBase, not
    // the class's own copy assignment, which would be the closer match for *this.
    static_cast<CLQGraphicObjectBase&>(*clone) = *this;
    return clone;
}

// Appends to the array without clearing it, and adds either both ends or nothing. The copies are
// flattened: an end at (1.5, 2.5, 7) arrives as (1.5, 2.5, 0). Use GetConstructLine where z or
// full double precision matters.
void CGEMeasureObjectLine::GetResultPoints(LQPoint3DArray& points)
{
    if (GetResultPointCount() < 2)
        return;
    points.Add(CGEMeasureObjectHelper::To2DPoint(CGEMeasureBase::GetResultPoint(0)));
    points.Add(CGEMeasureObjectHelper::To2DPoint(CGEMeasureBase::GetResultPoint(1)));
}

// Replaces coordinates only; the number of device points stays the same and the fit is not
// repeated here.
void CGEMeasureObjectLine::SetDevicePoints(LQPoint3DArray& points)
{
    CGEMeasureObjectHelper::OverwriteGroup(*this, 0, points);
}

// A line through just two points meets both exactly, so a profile says something only when there
// are more points than the minimum. With a minimum of 2, three points give 1 and two give 0.
int CGEMeasureObjectLine::HasProfileOption()
{
    return GetDevicePointCount(-1) > GetDeviceMinCount(-1) ? 1 : 0;
}

// Returns 0 and marks the calculation as failed when the group is missing, has fewer than two
// points, holds a NaN or infinite coordinate, or when the fit finds no line. The finite check
// covers all points before the fit, as one bad coordinate would spread into every sum it enters.
int CGEMeasureObjectLine::Calculate()
{
    CGEMeasureBase::Calculate();
    LQPoint3DArray* group = GetDevicePointArray(-1);
    if (!group || group->GetSize() < 2 || !CGEMeasureObjectHelper::IsFinite(*group)) {
        SetCalcFailed(1);
        return 0;
    }
    const LQPoint3DArray& points = *group;
    LQPoint3D start;
    LQPoint3D end;
    const int method = GetCalcMethod();
    int fitted = 0;
    // Only the Hough fit needs the angle steps, the raster limit and the pixel size. Any other
    // method number is passed on unchanged to GetLineFromMultiPoints.
    if (method == kHoughMethod)
        fitted = LQF_GetLineBestFitHT(start, end, points.GetData(), static_cast<int>(points.GetSize()),
                                      kHoughAngleSteps, kHoughMaxRaster, CGEMeasureUnit::GetPixelSize());
    else
        fitted = GetLineFromMultiPoints(points, start, end, nullptr, method);
    if (fitted < 1) {
        SetCalcFailed(1);
        return 0;
    }

    // The segment rises the way the measurement went: from the lowest z when the last point lies higher.
    double zmin = points[0].Z;
    double zmax = points[0].Z;
    for (INT_PTR i = 1; i < points.GetSize(); ++i) {
        zmin = std::min(zmin, points[i].Z);
        zmax = std::max(zmax, points[i].Z);
    }
    // Only the first and last points decide the direction, while the ends take the extremes of all
    // points. Heights 1, 5, 3 give start 1 and end 5; heights 3, 5, 1 give start 5 and end 1.
    // Equal first and last heights count as not rising, so 2, 4, 2 runs from 4 down to 2.
    const int rising = points[0].Z < points[points.GetSize() - 1].Z;
    start.Z = rising ? zmin : zmax;
    end.Z = rising ? zmax : zmin;

    // Comes after the z values are set, so that the profile and the distance below use the final
    // ends.
    const LQSizeD profile = GetLineProfile(start, end, points, nullptr, nullptr);
    SetCalcFailed(0);
    // The order matters: start becomes the point read as index 0 and end the one read as index 1.
    AddResultPoint(start);
    AddResultPoint(end);
    SetResultDistance(GetDistance(start, end));
    // Width holds the plus side and Height the signed minus side, so the subtraction gives the
    // full spread: 0.03 and -0.02 make 0.05.
    SetResultStraightness(profile.Width - profile.Height);
    SetResultLineProfile(profile);
    return 1;
}

// When the base returns 0 the method stops, so no derived result is written and the drawing is not
// refreshed. The fit and check flags are tested separately; a call may ask for either or both.
int CGEMeasureObjectLine::Calculate(int flags)
{
    if (!CGEMeasureBase::Calculate(flags))
        return 0;
    if (flags & GEMCALC_FIT) {
        // The stored result points stay untouched; only these local copies are converted. Mid
        // point, polar form, difference and angle must all come from the converted ends, or they
        // would refer to different systems.
        const LQPoint3D s = CGEMeasureSystem::ToMeasureSystem(*this, CGEMeasureBase::GetResultPoint(0));
        const LQPoint3D e = CGEMeasureSystem::ToMeasureSystem(*this, CGEMeasureBase::GetResultPoint(1));
        const LQPoint3D mid = GetMiddlePoint(s, e);
        double angle = 0.0;
        GetPolarAngle(s, e, angle);
        const LQPointD polar = GetPolarCoordinate(mid);
        SetResultMidPoint(mid);
        SetResultMidPolar(LQPoint3D(polar.X, polar.Y, 0.0));
        // Start minus end, so the sign is opposite to the direction of the line: from (1, 2) to
        // (4, 6) the x and y differences are -3 and -4.
        SetResultDistanceDiff(LQSize3D(s.X - e.X, s.Y - e.Y, s.Z - e.Z));
        SetResultAngle(angle);
    }
    if (flags & GEMCALC_CHECK)
        ResetDrawPoints();
    return 1;
}

// With fewer than two result points nothing is added after the reset, yet the path is still
// prepared and the nested objects are still moved. Both steps follow the new points because they
// are meant to reflect them.
void CGEMeasureObjectLine::ResetDrawPoints()
{
    ResetPoints();
    if (GetResultPointCount() >= 2) {
        LQPoint3DArray ends;
        CGEMeasureObjectHelper::AppendResultPoints(*this, ends, 0, 1);
        CGEHelper::ConvertToGraphicPoint(ends, GetPointArray(), CGEMeasureSystem::GetMeasureView(*this), 1);
    }
    PrepareDrawPath();
    MoveNestedObjects();
}

// A null pointer is allowed and turns the call into a question whether a mid point exists. The
// point comes from the unconverted result points, so it can differ from GetResultMidPoint, which
// is in the measure system.
int CGEMeasureObjectLine::GetConstructMidPoint(LQPoint3D* point)
{
    if (GetResultPointCount() < 2)
        return 0;
    if (point)
        *point = GetMiddlePoint(CGEMeasureBase::GetResultPoint(0), CGEMeasureBase::GetResultPoint(1));
    return 1;
}

int CGEMeasureObjectLine::GetConstructSegmentPoint(LQPoint3D* point, double ratio)
{
    if (GetResultPointCount() < 2)
        return 0;
    if (point)
        *point = GetSegmentPoint(CGEMeasureBase::GetResultPoint(0), CGEMeasureBase::GetResultPoint(1), ratio);
    return 1;
}

// Appends the unrounded 3-D ends; as in the two methods above, null only asks whether they exist.
int CGEMeasureObjectLine::GetConstructLine(LQPoint3DArray* points)
{
    if (GetResultPointCount() < 2)
        return 0;
    if (points)
        CGEMeasureObjectHelper::AppendResultPoints(*this, *points, 0, 1);
    return 1;
}

// ---- dimensions --------------------------------------------------------------------------------------

namespace {

// Rows of the dimension table.
enum DIMRow : int
{
    // These values index the table in GetDIMGroups, so both must keep the same order: ROW_ANGLE is
    // 4 and picks the fifth entry. Insert a new row at the same place in both.
    ROW_POINT,
    ROW_DISTANCE,
    ROW_DIFF_X,
    ROW_DIFF_Y,
    ROW_ANGLE,
    ROW_STRAIGHTNESS,
    ROW_PROFILE_PLUS,
    ROW_PROFILE_MINUS,
};

} // namespace

const std::vector<GEMeasureDIMGroup<CGEMeasureObjectLine>>& CGEMeasureObjectLine::GetDIMGroups()
{
    using L = CGEMeasureObjectLine;
    // Built on the first call and shared by all lines, so an entry can hold nothing that belongs
    // to one object; the adding methods are therefore stored as member pointers. The first entry
    // lists five ids because position and polar values share a single dimension.
    static const std::vector<GEMeasureDIMGroup<L>> groups = {
        {{CLQGUID(GEID_RESULT_X), CLQGUID(GEID_RESULT_Y), CLQGUID(GEID_RESULT_POSITION),
          CLQGUID(GEID_RESULT_POLAR_RADIUS), CLQGUID(GEID_RESULT_POLAR_AZIMUTH)},
         &L::AddDIMPoint,
         0,
         GEID_DIM_LINE,
         LQDIM_LABEL_LINE,
         80.0f,
         -135.0f,
         1,
         IDS_GE_DIM_LINEAR_INFO},
        {{CLQGUID(GEID_RESULT_DISTANCE)},
         &L::AddDIMDistance,
         0,
         GEID_DIM_LENGTH,
         LQDIM_LENGTH_ALIGNED,
         20.0f,
         0.0f,
         0,
         IDS_GE_DIM_DISTANCE},
        {{CLQGUID(GEID_RESULT_DISTANCE_DIFFERENCE_X)},
         &L::AddDIMDiffX,
         0,
         GEID_DIM_LENGTH,
         LQDIM_LENGTH_X,
         20.0f,
         0.0f,
         0,
         IDS_GE_DIM_DISTANCE_DIFF_X},
        {{CLQGUID(GEID_RESULT_DISTANCE_DIFFERENCE_Y)},
         &L::AddDIMDiffY,
         0,
         GEID_DIM_LENGTH,
         LQDIM_LENGTH_Y,
         20.0f,
         0.0f,
         0,
         IDS_GE_DIM_DISTANCE_DIFF_Y},
        {{CLQGUID(GEID_RESULT_ANGLE)},
         &L::AddDIMAngle,
         0,
         GEID_DIM_TEXT,
         LQDIM_TEXT_LINE,
         0.0f,
         0.0f,
         0,
         IDS_GE_DIM_ANGLE},
        {{CLQGUID(GEID_RESULT_STRAIGHTNESS)},
         &L::AddDIMStraightness,
         0,
         GEID_DIM_STRAIGHTNESS,
         LQDIM_STRAIGHTNESS,
         0.0f,
         0.0f,
         0,
         IDS_GE_DIM_STRAIGHTNESS},
        {{CLQGUID(GEID_RESULT_PROFILE_PLUS)},
         &L::AddDIMProfilePlus,
         0,
         GEID_DIM_STRAIGHTNESS,
         LQDIM_STRAIGHTNESS_PLUS,
         0.0f,
         0.0f,
         0,
         IDS_GE_DIM_PROFILE_PLUS},
        {{CLQGUID(GEID_RESULT_PROFILE_MINUS)},
         &L::AddDIMProfileMinus,
         0,
         GEID_DIM_STRAIGHTNESS,
         LQDIM_STRAIGHTNESS_MINUS,
         0.0f,
         0.0f,
         0,
         IDS_GE_DIM_PROFILE_MINUS},
    };
    return groups;
}

// Kind, ids and caption come from the row, but data is supplied by the caller and must be formed
// from the same row.
void CGEMeasureObjectLine::AddDIMRow(int row, CLQGraphicObjectBase* target, CLQDIMBaseData data)
{
    const GEMeasureDIMGroup<CGEMeasureObjectLine>& group = GetDIMGroups()[static_cast<std::size_t>(row)];
    CLQGUIDArray ids = group.Group();
    AddDIMObject(ids, CLQGUID(group.kind), data, target, GELoadString(group.caption));
}

// The side picks the deviation: 0 gives both as a pair, a positive value Width, a negative one
// Height. With a profile of 0.03 and -0.02, side 1 gives 0.03 and side -1 gives -0.02. The values
// are narrowed to float.
CLQDIMBaseData CGEMeasureObjectLine::FormDIMData(int row, CLQGraphicObjectBase* target, int side)
{
    CLQDIMBaseData data = GetDIMGroups()[static_cast<std::size_t>(row)].Data();
    data.SetPivotLength(20.0f);
    // A clone's dimension carries the values it shows; the line's own reads them from the results.
    if (target) {
        const LQSizeD profile = GetResultLineProfile();
        if (side == 0)
            data.SetLength(LQSizeF(static_cast<float>(profile.Width), static_cast<float>(profile.Height)));
        else
            data.SetLength(static_cast<float>(side > 0 ? profile.Width : profile.Height));
    }
    return data;
}

// Reached through the member pointer in the table's first entry; each AddDIM method has to name
// the row that points to it.
void CGEMeasureObjectLine::AddDIMPoint(CLQGraphicObjectBase* target)
{
    AddDIMRow(ROW_POINT, target, GetDIMGroups()[ROW_POINT].Data());
}

void CGEMeasureObjectLine::AddDIMDistance(CLQGraphicObjectBase* target)
{
    AddDIMRow(ROW_DISTANCE, target, GetDIMGroups()[ROW_DISTANCE].Data());
}

void CGEMeasureObjectLine::AddDIMDiffX(CLQGraphicObjectBase* target)
{
    AddDIMRow(ROW_DIFF_X, target, GetDIMGroups()[ROW_DIFF_X].Data());
}

void CGEMeasureObjectLine::AddDIMDiffY(CLQGraphicObjectBase* target)
{
    AddDIMRow(ROW_DIFF_Y, target, GetDIMGroups()[ROW_DIFF_Y].Data());
}

void CGEMeasureObjectLine::AddDIMAngle(CLQGraphicObjectBase* target)
{
    AddDIMRow(ROW_ANGLE, target, GetDIMGroups()[ROW_ANGLE].Data());
}

// This and the two profile methods go through FormDIMData instead of taking the plain table data,
// since they need the pivot length and, for a clone, the deviations.
void CGEMeasureObjectLine::AddDIMStraightness(CLQGraphicObjectBase* target)
{
    AddDIMRow(ROW_STRAIGHTNESS, target, FormDIMData(ROW_STRAIGHTNESS, target, 0));
}

void CGEMeasureObjectLine::AddDIMProfilePlus(CLQGraphicObjectBase* target)
{
    AddDIMRow(ROW_PROFILE_PLUS, target, FormDIMData(ROW_PROFILE_PLUS, target, 1));
}

void CGEMeasureObjectLine::AddDIMProfileMinus(CLQGraphicObjectBase* target)
{
    AddDIMRow(ROW_PROFILE_MINUS, target, FormDIMData(ROW_PROFILE_MINUS, target, -1));
}

// Walks the same table that showing and hiding use, so a new dimension needs a table entry to take
// part in all three.
void CGEMeasureObjectLine::AddDIMObjects(CLQGraphicObjectBase* target)
{
    GEBuildDIMGroups(*this, GetDIMGroups(), target);
}

void CGEMeasureObjectLine::ShowDIMObject(const CLQGUID& elementId)
{
    GEShowDIMGroup(*this, GetDIMGroups(), elementId, &CGEMeasureObjectLine::ResetDIMObject);
}

void CGEMeasureObjectLine::HideDIMObject(const CLQGUID& elementId, const CLQGUID& dimensionId)
{
    GEHideDIMGroup(*this, GetDIMGroups(), elementId, dimensionId, &CGEMeasureObjectLine::ResetDIMObject);
}

// ---- results -----------------------------------------------------------------------------------------

void CGEMeasureObjectLine::SetResultMidPoint(const LQPoint3D& point)
{
    CGEMeasureResults::SetPoint(*this, kMidPoint, point);
}

LQPoint3D CGEMeasureObjectLine::GetResultMidPoint() { return CGEMeasureResults::GetPoint(*this, kMidPoint); }

void CGEMeasureObjectLine::SetResultMidPolar(const LQPoint3D& polar)
{
    CGEMeasureResults::SetPolar(*this, kMidPolar, polar);
}

LQPoint3D CGEMeasureObjectLine::GetResultMidPolar() { return CGEMeasureResults::GetPolar(*this, kMidPolar); }

void CGEMeasureObjectLine::SetResultDistance(const double& value)
{
    CGEMeasureResults::SetLength(*this, kDistance, value);
}

double CGEMeasureObjectLine::GetResultDistance() { return CGEMeasureResults::GetLength(*this, kDistance); }

void CGEMeasureObjectLine::SetResultDistanceDiff(const LQSize3D& diff)
{
    CGEMeasureResults::SetDiff(*this, kDistanceDiff, diff);
}

LQSize3D CGEMeasureObjectLine::GetResultDistanceDiff()
{
    return CGEMeasureResults::GetDiff(*this, kDistanceDiff);
}

void CGEMeasureObjectLine::SetResultAngle(const double& value)
{
    CGEMeasureResults::SetAngle(*this, kAngle, value);
}

double CGEMeasureObjectLine::GetResultAngle() { return CGEMeasureResults::GetAngle(*this, kAngle); }

// The position has no result of its own; it is read from the mid point's result.
double CGEMeasureObjectLine::GetResultPosition() { return CGEMeasureResults::GetPosition(*this, kMidPoint); }

void CGEMeasureObjectLine::SetResultStraightness(const double& value)
{
    CGEMeasureResults::SetTolerance(*this, kStraightness, value);
}

double CGEMeasureObjectLine::GetResultStraightness()
{
    return CGEMeasureResults::GetTolerance(*this, kStraightness);
}

void CGEMeasureObjectLine::SetResultLineProfile(const LQSizeD& profile)
{
    CGEMeasureResults::SetProfile(*this, kLineProfile, profile);
}

LQSizeD CGEMeasureObjectLine::GetResultLineProfile()
{
    return CGEMeasureResults::GetProfile(*this, kLineProfile);
}

// Keeps the two nominal forms of the mid point in step: a changed point nominal goes to the polar
// result, and ChangedPolarNominal does the reverse.
void CGEMeasureObjectLine::ChangedPointNominal(LQPointD nominal)
{
    CGEMeasureNominalForms::PointToPolar(*this, kMidPolar, nominal, 0);
}

void CGEMeasureObjectLine::ChangedPolarNominal(LQPointD nominal)
{
    CGEMeasureNominalForms::PolarToPoint(*this, kMidPoint, nominal, 0);
}

// Produces a plain graphic line for the target manager, without the measurement, unlike GetClone.
// Returns null without a target or without both ends, before anything is allocated.
CLQGraphicObjectBase* CGEMeasureObjectLine::GetGraphicClone(CLQGraphicObjectManager* target)
{
    if (!target || GetResultPointCount() < 2)
        return nullptr;
    LQPoint3DArray ends;
    CGEMeasureObjectHelper::AppendResultPoints(*this, ends, 0, 1);
    return CGEMeasureDIMGroups::FinishGraphicClone(*this, new CLQGraphicObjectLine(target), ends, target);
}
