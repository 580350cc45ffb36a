/*
 * Implements the measured polygon and polyline in one template, parameterised by the graphic shape
 * and by a closed flag. Calculate() stores the centroid as result point 0 and the corners after
 * it, and the rest of the code relies on that layout: drawing, cloning and construction skip index
 * 0 to get the corners. Calculate(flags) then converts the centroid to the measure system and
 * redraws. The closed form also carries an area and a circular mil area, so these are created,
 * calculated and listed for dimensions only when the flag is set.
 */
#include <gaugeengine/CGEMeasureObjectPoly.h>

#include <gaugeengine/GEMeasureDXF.h>

#include "CGEMeasureObjectHelper.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureArchive.h>
#include <gaugeengine/CGEMeasureNominalForms.h>
#include <gaugeengine/CGEMeasureObjectPropertyManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEMeasureResults.h>
#include <gaugeengine/CGEMeasureSystem.h>
#include <gaugeengine/CGEMeasureUnit.h>
#include <gaugeengine/CGEResultArea.h>
#include <gaugeengine/CGEResultCMILArea.h>
#include <gaugeengine/CGEResultLength.h>
#include <gaugeengine/CGEResultPoint.h>
#include <gaugeengine/CGEResultPolar.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEMeasureStringIDs.h>
#include <gaugeengine/GEResources.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQDIMStyle.h>
#include <lqmath/GeometryConstruct.h>

#include <lqdata/CLQGUIDArray.h>

// The flag and the archive name are set before the body runs, and the kind before Initialize is
// called. Initialize needs both flag and kind: it tests m_closed to choose the results and looks
// up the tool by GetShape.
template <class TShape>
CGEMeasureObjectPoly<TShape>::CGEMeasureObjectPoly(CLQGraphicObjectManager* manager, const CLQGUID& kind,
                                                   int closed, const char* archiveName)
    : TShape(manager), m_closed(closed), m_archiveName(archiveName)
{
    TShape::SetShape(kind);
    SetGraphicObject(this);
    CGEMeasureObjectPoly::Initialize();
}

template <class TShape> CGEMeasureObjectPoly<TShape>::~CGEMeasureObjectPoly() = default;

template <class TShape> int CGEMeasureObjectPoly<TShape>::Initialize()
{
    // TShape is a dependent base, so its members are not found by an unqualified name inside the
    // template; they need the TShape prefix. Members of the ordinary base CGEMeasureBase do not.
    TShape::SetControlHandleCount(0);
    SetMeasureSelectionStyle(TShape::GetObjectProperty());

    SetMeasureStep(1);
    SetDeviceMinCount(-1, 0);

    CGEResultPtrArray& results = GetResults();
    results.Add(new CGEResultPoint(CLQGUID(GEID_RESULT_POINT), this, GEMC_NOT_SET));
    results.Add(new CGEResultPolar(CLQGUID(GEID_RESULT_POLAR_POINT), this));
    results.Add(new CGEResultLength(CLQGUID(GEID_RESULT_LENGTH), this));
    // The area results are added last, so the three results before them sit in the same order for
    // open and closed shapes.
    if (m_closed) {
        results.Add(new CGEResultArea(CLQGUID(GEID_RESULT_AREA), this));
        results.Add(new CGEResultCMILArea(CLQGUID(GEID_RESULT_CIRCULAR_MIL), this));
    }

    SetMeasureTool(GetGEMeasureProgramToolManager().FindTool(TShape::GetShape()));
    SetMultiModes(1);
    return 1;
}

template <class TShape> int CGEMeasureObjectPoly<TShape>::GetBoundRect(LQRectF& rect, int nested)
{
    // A shape still being drawn has its extent taken from the device points, as its graphic points
    // are filled from results only.
    if (!TShape::IsCreatingComplete())
        return GetDeviceBoundRect(rect);
    return CLQGraphicObjectBase::GetBoundRect(rect, nested);
}

template <class TShape> int CGEMeasureObjectPoly<TShape>::Read(CLQArchiveElement* element)
{
    // The archive name is passed in by the derived class, so polygon and polyline share this code
    // and still use their own names.
    return CGEMeasureArchive::Read(*this, *this, element, m_archiveName) ? 1 : 0;
}

template <class TShape> void* CGEMeasureObjectPoly<TShape>::WriteDXF(void* model, void* layer)
{
    return GEWriteDXFPoly(*this, model, layer, m_closed);
}

template <class TShape> int CGEMeasureObjectPoly<TShape>::Write(CLQArchiveElement* element)
{
    return CGEMeasureArchive::Write(*this, *this, element, m_archiveName) ? 1 : 0;
}

template <class TShape>
CLQGraphicObjectBase& CGEMeasureObjectPoly<TShape>::operator=(CLQGraphicObjectBase& other)
{
    // As both halves are needed, the measure half is found by a cast and is null when the source
    // is a plain graphic object.
    CGEMeasureObjectHelper::Assign<TShape>(*this, &other, dynamic_cast<CGEMeasureBase*>(&other));
    return *this;
}

template <class TShape> CGEMeasureBase& CGEMeasureObjectPoly<TShape>::operator=(CGEMeasureBase& other)
{
    CGEMeasureObjectHelper::Assign<TShape>(*this, dynamic_cast<CLQGraphicObjectBase*>(&other), &other);
    return *this;
}

template <class TShape> void CGEMeasureObjectPoly<TShape>::GetResultPoints(LQPoint3DArray& points)
{
    const int count = GetResultPointCount();
    // Index 0 is the centroid, so fewer than two result points means there is no corner to report.
    // With five result points the loop adds the four at indices 1 to 4.
    if (count < 2)
        return;
    for (int i = 1; i < count; ++i)
        points.Add(CGEMeasureObjectHelper::To2DPoint(CGEMeasureBase::GetResultPoint(i)));
}

template <class TShape> void CGEMeasureObjectPoly<TShape>::SetDevicePoints(LQPoint3DArray& points)
{
    CGEMeasureObjectHelper::OverwriteGroup(*this, 0, points);
}

template <class TShape> int CGEMeasureObjectPoly<TShape>::Calculate()
{
    CGEMeasureBase::Calculate();
    LQPoint3DArray* group = GetDevicePointArray(-1);
    // Missing or non-finite points fail here, before any geometry runs on them.
    if (!group || !CGEMeasureObjectHelper::IsFinite(*group)) {
        SetCalcFailed(1);
        return 0;
    }
    // Has to come before the centroid, length and corner results, which are all taken from this
    // same array.
    CGEHelper::Prepare2DPoints(*group);
    const LQPoint3DArray& points = *group;
    LQPoint3D centroid;
    double area = 0.0;
    // Area is asked for only when the shape is closed; an open one passes null and never reads the
    // variable. A return of zero or less counts as failure, and no result point has been added by
    // then.
    if (GetPolyCentroid(points, centroid, m_closed ? &area : nullptr) <= 0) {
        SetCalcFailed(1);
        return 0;
    }
    SetCalcFailed(0);
    // The order is fixed: centroid first, then the corners. A triangle therefore leaves four
    // result points, the centroid at 0 and the corners at 1, 2 and 3.
    AddResultPoint(centroid);
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        AddResultPoint(points[i]);
    SetResultLength(GetPolyLength(points, m_closed));
    if (m_closed) {
        SetResultArea(area);
        // This is a factor for lengths, so it is applied twice to an area. If one unit is 25.4
        // millimetres, an area of 2 becomes 2 * 25.4 * 25.4 = 1290.32 square millimetres before
        // the circular mil conversion.
        const double millimetre = CGEMeasureUnit::ToMillimetre(1.0);
        SetResultCMILArea(CGEMeasureUnit::GetCMILArea(area * millimetre * millimetre));
    }
    return 1;
}

template <class TShape> int CGEMeasureObjectPoly<TShape>::Calculate(int flags)
{
    if (!CGEMeasureBase::Calculate(flags))
        return 0;
    // Only the centroid is converted to the measure system here. Length and area stay as
    // Calculate() stored them, and the corners remain unconverted in the base class's list.
    if (flags & GEMCALC_FIT) {
        const LQPoint3D c = CGEMeasureSystem::ToMeasureSystem(*this, CGEMeasureBase::GetResultPoint(0));
        const LQPointD polar = GetPolarCoordinate(c);
        SetResultCenterPoint(c);
        SetResultCenterPolar(LQPoint3D(polar.X, polar.Y, 0.0));
    }
    if (flags & GEMCALC_CHECK)
        ResetDrawPoints();
    return 1;
}

// Redraws from the corner results. With four corners there are five result points, and indices 1
// to 4 are converted to graphic points; including index 0 would draw a line to the centroid.
template <class TShape> void CGEMeasureObjectPoly<TShape>::ResetDrawPoints()
{
    TShape::ResetPoints();
    LQPoint3DArray corners;
    CGEMeasureObjectHelper::AppendResultPoints(*this, corners, 1, GetResultPointCount() - 1);
    CGEHelper::ConvertToGraphicPoint(corners, TShape::GetPointArray(),
                                     CGEMeasureSystem::GetMeasureView(*this), 1);
    TShape::PrepareDrawPath();
    TShape::MoveNestedObjects();
}

template <class TShape> int CGEMeasureObjectPoly<TShape>::GetConstructCenterPoint(LQPoint3D* point)
{
    // A closed shape needs only its centroid, an open one at least one corner besides. The pointer
    // may be null when the caller just wants to know whether a center is available.
    if (GetResultPointCount() < (m_closed ? 1 : 2))
        return 0;
    if (point)
        *point = CGEMeasureBase::GetResultPoint(0);
    return 1;
}

template <class TShape> int CGEMeasureObjectPoly<TShape>::GetConstructPolyPoints(LQPoint3DArray* points)
{
    // Three result points are the centroid plus two corners, the least that forms a segment. As
    // above, a null pointer only asks the question.
    if (GetResultPointCount() < 3)
        return 0;
    if (points)
        CGEMeasureObjectHelper::AppendResultPoints(*this, *points, 1, GetResultPointCount() - 1);
    return 1;
}

// ---- dimensions --------------------------------------------------------------------------------------

template <class TShape>
const std::vector<GEMeasureDIMGroup<CGEMeasureObjectPoly<TShape>>>&
CGEMeasureObjectPoly<TShape>::GetDIMGroups() const
{
    using Row = GEMeasureDIMGroup<CGEMeasureObjectPoly<TShape>>;
    static const std::vector<Row> open = {
        {{CLQGUID(GEID_RESULT_X), CLQGUID(GEID_RESULT_Y), CLQGUID(GEID_RESULT_POSITION),
          CLQGUID(GEID_RESULT_POLAR_RADIUS), CLQGUID(GEID_RESULT_POLAR_AZIMUTH), CLQGUID(GEID_RESULT_LENGTH)},
         &CGEMeasureObjectPoly::AddDIMPoint,
         0,
         GEID_DIM_LINE,
         LQDIM_LABEL_POINT,
         40.0f,
         225.0f,
         1,
         IDS_GE_DIM_POLYLINE_INFO},
    };
    // Same row as the open table plus the two area elements, matching the results Initialize adds
    // for closed shapes. A result added there needs its element here to be shown in this
    // dimension.
    static const std::vector<Row> closed = {
        {{CLQGUID(GEID_RESULT_X), CLQGUID(GEID_RESULT_Y), CLQGUID(GEID_RESULT_POSITION),
          CLQGUID(GEID_RESULT_POLAR_RADIUS), CLQGUID(GEID_RESULT_POLAR_AZIMUTH), CLQGUID(GEID_RESULT_LENGTH),
          CLQGUID(GEID_RESULT_AREA), CLQGUID(GEID_RESULT_CIRCULAR_MIL)},
         &CGEMeasureObjectPoly::AddDIMPoint,
         0,
         GEID_DIM_LINE,
         LQDIM_LABEL_POINT,
         40.0f,
         225.0f,
         1,
         IDS_GE_DIM_POLYGON_INFO},
    };
    return m_closed ? closed : open;
}

template <class TShape> void CGEMeasureObjectPoly<TShape>::AddDIMPoint(CLQGraphicObjectBase* target)
{
    // Both tables keep this dimension in row 0, so one builder serves the open and the closed
    // form.
    const GEMeasureDIMGroup<CGEMeasureObjectPoly>& group = GetDIMGroups()[0];
    CLQGUIDArray elements = group.Group();
    CLQDIMBaseData data = group.Data();
    AddDIMObject(elements, CLQGUID(group.kind), data, target, GELoadString(group.caption));
}

template <class TShape> void CGEMeasureObjectPoly<TShape>::AddDIMObjects(CLQGraphicObjectBase* target)
{
    GEBuildDIMGroups(*this, GetDIMGroups(), target);
}

template <class TShape> void CGEMeasureObjectPoly<TShape>::ShowDIMObject(const CLQGUID& elementId)
{
    GEShowDIMGroup(*this, GetDIMGroups(), elementId, &CGEMeasureObjectPoly::ResetDIMObject);
}

template <class TShape>
void CGEMeasureObjectPoly<TShape>::HideDIMObject(const CLQGUID& elementId, const CLQGUID& dimensionId)
{
    GEHideDIMGroup(*this, GetDIMGroups(), elementId, dimensionId, &CGEMeasureObjectPoly::ResetDIMObject);
}

// ---- results -----------------------------------------------------------------------------------------

template <class TShape> void CGEMeasureObjectPoly<TShape>::SetResultCenterPoint(const LQPoint3D& point)
{
    CGEMeasureResults::SetPoint(*this, kCenterPoint, point);
}

template <class TShape> LQPoint3D CGEMeasureObjectPoly<TShape>::GetResultCenterPoint()
{
    return CGEMeasureResults::GetPoint(*this, kCenterPoint);
}

template <class TShape> void CGEMeasureObjectPoly<TShape>::SetResultCenterPolar(const LQPoint3D& polar)
{
    CGEMeasureResults::SetPolar(*this, kCenterPolar, polar);
}

template <class TShape> LQPoint3D CGEMeasureObjectPoly<TShape>::GetResultCenterPolar()
{
    return CGEMeasureResults::GetPolar(*this, kCenterPolar);
}

template <class TShape> void CGEMeasureObjectPoly<TShape>::SetResultLength(const double& value)
{
    CGEMeasureResults::SetLength(*this, kLength, value);
}

template <class TShape> double CGEMeasureObjectPoly<TShape>::GetResultLength()
{
    return CGEMeasureResults::GetLength(*this, kLength);
}

template <class TShape> double CGEMeasureObjectPoly<TShape>::GetResultPosition()
{
    return CGEMeasureResults::GetPosition(*this, kCenterPoint);
}

template <class TShape> void CGEMeasureObjectPoly<TShape>::SetResultArea(const double& value)
{
    CGEMeasureResults::SetArea(*this, kArea, value);
}

template <class TShape> double CGEMeasureObjectPoly<TShape>::GetResultArea()
{
    return CGEMeasureResults::GetArea(*this, kArea);
}

template <class TShape> void CGEMeasureObjectPoly<TShape>::SetResultCMILArea(const double& value)
{
    CGEMeasureResults::SetCMILArea(*this, kCMILArea, value);
}

template <class TShape> double CGEMeasureObjectPoly<TShape>::GetResultCMILArea()
{
    return CGEMeasureResults::GetCMILArea(*this, kCMILArea);
}

template <class TShape> void CGEMeasureObjectPoly<TShape>::ChangedPointNominal(LQPointD nominal)
{
    // Point and polar nominals of the center describe the same position, so a change to one is
    // written to the other; the method below covers the opposite direction.
    CGEMeasureNominalForms::PointToPolar(*this, kCenterPolar, nominal, 0);
}

template <class TShape> void CGEMeasureObjectPoly<TShape>::ChangedPolarNominal(LQPointD nominal)
{
    CGEMeasureNominalForms::PolarToPoint(*this, kCenterPoint, nominal, 0);
}

template <class TShape>
CLQGraphicObjectBase* CGEMeasureObjectPoly<TShape>::GetGraphicClone(CLQGraphicObjectManager* target)
{
    const int count = GetResultPointCount();
    // Two result points are the minimum, because index 0 is the centroid and a clone without
    // corners would have nothing to draw.
    if (!target || count < 2)
        return nullptr;
    LQPoint3DArray corners;
    CGEMeasureObjectHelper::AppendResultPoints(*this, corners, 1, count - 1);
    auto* clone = new TShape(target);
    // One handle for each corner: six result points mean five corners and five handles.
    clone->SetControlHandleCount(count - 1);
    return CGEMeasureDIMGroups::FinishGraphicClone(*this, clone, corners, target);
}

// The member definitions live in this source file, so other files can link only against the shapes
// instantiated here. Another shape type needs its own line.
template class CGEMeasureObjectPoly<CLQGraphicObjectPolygon>;
template class CGEMeasureObjectPoly<CLQGraphicObjectPolyline>;
