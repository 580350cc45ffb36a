/*
 * Offers the maximum, average and minimum distance between two measured elements, one flag for
 * each. QueryCanConstruct judges the pair by the types in the record, and CreatePreview picks a
 * preview kind, puts the pair in the order that kind needs and supplies points, radii and angles.
 * GetOptionDatas clones the record once for each flag set. Types come from the record but geometry
 * from the measure list, so both must name the same elements in the same order.
 */
#include <gaugeengine/CGEOptionDistanceDlg.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEOptionBase.h>
#include <gaugeengine/CGEOptionDataDistance.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQDataCell.h>
#include <lqmath/CLQGeometryDatum.h>

namespace {
constexpr const char* kKey = "ConstructOption\\Distance Dialog";
constexpr const char* kValue = "Distance Option";
constexpr UINT kGroup = 19109, kMaximum = 19110, kAverage = 19111, kMinimum = 19112;

// A distance element is treated as a line throughout, so a distance paired with a circle gets the
// line and circle preview.
bool IsLine(GEObjectType t) { return t == GEOBJECT_LINE || t == GEOBJECT_DISTANCE; }
bool IsRound(GEObjectType t) { return t == GEOBJECT_CIRCLE || t == GEOBJECT_ARC; }
// Closed elements whose construct centre stands for them.
bool IsCentreKind(GEObjectType t)
{
    return t == GEOBJECT_ELLIPSE || t == GEOBJECT_RECTANGLE || t == GEOBJECT_SLOT || t == GEOBJECT_POLYLINE ||
           t == GEOBJECT_POLYGON || t == GEOBJECT_PLANE;
}

} // namespace

CGEOptionDistanceDlg::CGEOptionDistanceDlg(CGEMeasurePtrArray* measures, CGEOptionDataDistance* record,
                                           CWnd* parent)
    : CGEOptionDisplayDialog(kTemplate, measures, parent), m_record(record)
{
    // The default 0x1 ticks only the average box, and the mask 0x111 covers the three bits bound
    // below.
    InitFlagsKey(kTemplate, kKey, kValue, 0x1, 0x111);
    BindCheckBoxes({{kMaximum, 0x100}, {kAverage, 0x1}, {kMinimum, 0x10}});
}

CGEOptionDistanceDlg::~CGEOptionDistanceDlg() { WriteFlags(kValue); }

// The range tests depend on the enum order from GEOBJECT_POINT to GEOBJECT_DISTANCE. A line needs
// a line, circle or arc as partner, a circle or arc takes anything in the range, and other kinds
// need a circle or arc. So point with circle passes, while point with point and line with point do
// not.
int CGEOptionDistanceDlg::QueryCanConstruct()
{
    if (!m_record)
        return 0;
    const GEObjectType a = m_record->GetObjectType(0), b = m_record->GetObjectType(1);
    if (a < GEOBJECT_POINT || a > GEOBJECT_DISTANCE)
        return 0;
    if (IsLine(a))
        return IsLine(b) || IsRound(b);
    if (IsRound(a))
        return b >= GEOBJECT_POINT && b <= GEOBJECT_DISTANCE;
    return IsRound(b);
}

BOOL CGEOptionDistanceDlg::OnInitDialog()
{
    CGEOptionDisplayDialog::OnInitDialog();
    InitOptionControls({kGroup, kMaximum, kAverage, kMinimum});
    return CreatePreview();
}

int CGEOptionDistanceDlg::CreatePreview()
{
    CGEMeasureBase* m0 = Measure(0);
    CGEMeasureBase* m1 = Measure(1);
    if (!m_record || !m0 || !m1)
        return 0;
    const GEObjectType t0 = m_record->GetObjectType(0), t1 = m_record->GetObjectType(1);
    // The pair as the preview receives it, and what previews it.
    CGEMeasureBase* first = nullptr;
    CGEMeasureBase* second = nullptr;
    GEObjectType firstType = GEOBJECT_NONE;
    enum class Kind
    {
        None,
        Lines,
        Circles,
        Arcs,
        CircleArc,
        ToCircle,
        ToArc,
    } kind = Kind::None;
    // Swapping happens only here, and the type travels with its measure. For an arc followed by a
    // circle, first becomes the circle and second the arc, as the CircleArc branch below expects.
    auto pair = [&](CGEMeasureBase* a, GEObjectType ta, CGEMeasureBase* b, Kind k) {
        first = a;
        firstType = ta;
        second = b;
        kind = k;
    };
    // The exact pairs are tested before the broad ones. The later test for any type with a circle
    // would otherwise also catch two circles and show them with a line or point preview.
    if (IsLine(t0) && IsLine(t1))
        pair(m0, t0, m1, Kind::Lines);
    else if (t0 == GEOBJECT_CIRCLE && t1 == GEOBJECT_CIRCLE)
        pair(m0, t0, m1, Kind::Circles);
    else if (t0 == GEOBJECT_ARC && t1 == GEOBJECT_ARC)
        pair(m0, t0, m1, Kind::Arcs);
    else if (t0 == GEOBJECT_CIRCLE && t1 == GEOBJECT_ARC)
        pair(m0, t0, m1, Kind::CircleArc);
    else if (t0 == GEOBJECT_ARC && t1 == GEOBJECT_CIRCLE)
        pair(m1, t1, m0, Kind::CircleArc);
    else if (t1 == GEOBJECT_CIRCLE && t0 != GEOBJECT_NONE)
        pair(m0, t0, m1, Kind::ToCircle);
    else if (t1 == GEOBJECT_ARC && t0 != GEOBJECT_NONE)
        pair(m0, t0, m1, Kind::ToArc);
    else if (t0 == GEOBJECT_CIRCLE && (IsLine(t1) || (t1 >= GEOBJECT_POINT && t1 <= GEOBJECT_DISTANCE)))
        pair(m1, t1, m0, Kind::ToCircle);
    else if (t0 == GEOBJECT_ARC && (IsLine(t1) || (t1 >= GEOBJECT_POINT && t1 <= GEOBJECT_DISTANCE)))
        pair(m1, t1, m0, Kind::ToArc);
    if (kind == Kind::None)
        return 0;
    // Looks at the type after the swap, so a circle followed by a point still gets the point and
    // circle preview.
    const bool pointLike = firstType == GEOBJECT_POINT || IsCentreKind(firstType);
    GUID previewKind{};
    switch (kind) {
    case Kind::Lines:
        previewKind = GEID_OPTION_DISTANCE_2LINES;
        break;
    case Kind::Circles:
        previewKind = GEID_OPTION_DISTANCE_2CIRCLES;
        break;
    case Kind::Arcs:
        previewKind = GEID_OPTION_DISTANCE_2ARCS;
        break;
    case Kind::CircleArc:
        previewKind = GEID_OPTION_DISTANCE_CIRCLE_ARC;
        break;
    case Kind::ToCircle:
        previewKind = pointLike ? GEID_OPTION_DISTANCE_POINT_CIRCLE : GEID_OPTION_DISTANCE_LINE_CIRCLE;
        break;
    case Kind::ToArc:
        previewKind = pointLike ? GEID_OPTION_DISTANCE_POINT_ARC : GEID_OPTION_DISTANCE_LINE_ARC;
        break;
    // Already excluded above; listed so that the switch covers each enumerator.
    case Kind::None:
        return 0;
    }
    CGEOptionBase* preview = CreatePreviewObject(previewKind);
    if (!preview)
        return 0;
    LQPoint3D centre;
    // An element that cannot supply a centre falls back to its result points.
    if (IsCentreKind(firstType) && first->GetConstructCenterPoint(&centre))
        AddPoint(*preview, centre);
    else
        AddResultPoints(*preview, first);
    // The second element's points must follow the first's, since the values set below also tell
    // the two apart by this order.
    AddResultPoints(*preview, second);
    switch (kind) {
    case Kind::ToCircle:
        preview->SetRadius(static_cast<float>(second->GetResultRadius()));
        break;
    case Kind::ToArc:
        SetFloatInfo(*preview, 0x100, ArcStartInfo(second, true));
        // The sweep is negated to match the mirrored start angle: a sweep of 90 is passed as -90.
        SetFloatInfo(*preview, 0x10000, -second->GetResultSweepAngle());
        preview->SetRadius(static_cast<float>(second->GetResultRadius()));
        break;
    case Kind::Circles:
        SetFloatInfo(*preview, 0x1, first->GetResultRadius());
        SetFloatInfo(*preview, 0x10, second->GetResultRadius());
        break;
    case Kind::CircleArc:
        SetFloatInfo(*preview, 0x1, first->GetResultRadius());
        SetFloatInfo(*preview, 0x10, second->GetResultRadius());
        SetFloatInfo(*preview, 0x100, ArcStartInfo(second, true));
        SetFloatInfo(*preview, 0x10000, -second->GetResultSweepAngle());
        break;
    case Kind::Arcs:
        SetFloatInfo(*preview, 0x1, first->GetResultRadius());
        SetFloatInfo(*preview, 0x10, second->GetResultRadius());
        // With two arcs, 0x100 and 0x10000 belong to the first and the ids one hex digit higher to
        // the second. In the circle and arc case the same two ids describe the second element, the
        // only arc there.
        SetFloatInfo(*preview, 0x100, ArcStartInfo(first, true));
        SetFloatInfo(*preview, 0x1000, ArcStartInfo(second, true));
        SetFloatInfo(*preview, 0x10000, -first->GetResultSweepAngle());
        SetFloatInfo(*preview, 0x100000, -second->GetResultSweepAngle());
        break;
    default:
        break;
    }
    // Stays last, because it calculates from everything set above.
    return FinishPreview(preview);
}

void CGEOptionDistanceDlg::GetOptionDatas(CGEOptionDataPtrArray& records)
{
    // Fixes the order of the records as average, maximum, minimum. Flags 0x110 give the record for
    // 0x100 and then the one for 0x10. Without a source record nothing is added.
    for (unsigned long bit : {0x1ul, 0x100ul, 0x10ul})
        if ((m_optionFlags & bit) && m_record) {
            CGEOptionDataBase* record = m_record->GetClone();
            record->SetOption(bit);
            records.Add(record);
        }
}
