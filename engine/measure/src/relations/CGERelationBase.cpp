/*
 * Holds what the five relation kinds share, driven by one row of a constant table per kind. The
 * row supplies the identifiers, symbol, caption, archive name and point counts, so the shared code
 * rarely has to ask which kind it is working for. A derived constructor passes its row in, names
 * itself as the graphic object, and then has the shape and the measure set up from the row. Later
 * its Calculate stores result points and one tolerance value, which the drawing, dimension, clone
 * and DXF methods here read back. The static queries decide beforehand whether a selection suits a
 * kind.
 */
#include <gaugeengine/CGERelationBase.h>

#include <gaugeengine/CGEGraphicObject2LinesEx.h>
#include <gaugeengine/CGEGraphicObject2PointsEx.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasureObjectPropertyManager.h>
#include <gaugeengine/GEDXF.h>

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEOptionDataOrientation.h>
#include <gaugeengine/CGERelationToolManager.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGEResultTolerance.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResources.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQGUIDArray.h>
#include <lqdata/LQPointFArray.h>

#include <algorithm>

namespace {

// The last three numbers in a row are the point groups, the smallest number of device points in a
// group, and the result points a finished relation must have. Flatness has 1, 3, 2: one group of
// at least three points, giving the two ends of a line. Concentricity has 2, 1, 3: one centre in
// each of two groups, giving both centres and their middle. These must agree with what the kind's
// Calculate reads and adds.
constexpr GERelationKind kKinds[] = {
    {GERELATION_PARALLELISM, GEID_RELATION_PARALLELISM, GEID_RESULT_PARALLELISM, GESYMBOL_PARALLELISM, 18763,
     "Parallelism", 2, 2, 3},
    {GERELATION_PERPENDICULARITY, GEID_RELATION_PERPENDICULARITY, GEID_RESULT_PERPENDICULARITY,
     GESYMBOL_PERPENDICULARITY, 18764, "Perpendicularity", 2, 2, 3},
    {GERELATION_ANGULARITY, GEID_RELATION_ANGULARITY, GEID_RESULT_ANGULARITY, GESYMBOL_ANGULARITY, 18765,
     "Angularity", 2, 2, 3},
    {GERELATION_CONCENTRICITY, GEID_RELATION_CONCENTRICITY, GEID_RESULT_CONCENTRICITY, GESYMBOL_CONCENTRICITY,
     18766, "Concentricity", 2, 1, 3},
    {GERELATION_FLATNESS, GEID_RELATION_FLATNESS, GEID_RESULT_FLATNESS, 0, 18761, "Flatness", 1, 3, 2},
};

constexpr int kToolTypeMeasureProgram = GETOOL_MEASURE_PROGRAM;
constexpr float kDIMLength = 40.0f;
constexpr float kDIMAngle = 45.0f;

bool isAngleKind(GERelationValue v)
{
    return v == GERELATION_PARALLELISM || v == GERELATION_PERPENDICULARITY || v == GERELATION_ANGULARITY;
}

// Exactly two measures, both of the kind.
template <class Test> int twoOf(CGEMeasurePtrArray& measures, Test test)
{
    // The size is tested first, so the two elements are not read from a shorter array.
    return measures.GetSize() == 2 && test(measures[0]) && test(measures[1]) ? 1 : 0;
}

// This name is the key of the stored child element, so a changed name in the table makes
// ReadRelation miss relations that were saved under the former one.
CString archiveName(const GERelationKind& kind) { return CString("Relation Object ") + kind.name; }

} // namespace

// The pointer leads into the constant table, so the caller must not free it. An unknown identifier
// gives nullptr, which CreateRelation checks; the relation constructors dereference the result
// directly, so their identifiers must stay in the table.
const GERelationKind* CGERelationBase::FindRelationKind(const CLQGUID& kind)
{
    for (const GERelationKind& k : kKinds)
        if (kind == CLQGUID(k.kind))
            return &k;
    return nullptr;
}

int CGERelationBase::QueryCanLines(CGEMeasurePtrArray& measures)
{
    return twoOf(measures, [](const CGEMeasureBase* m) {
        return CGEHelper::IsLineObject(m) || CGEHelper::IsDistanceObject(m);
    });
}

int CGERelationBase::QueryCanCircles(CGEMeasurePtrArray& measures)
{
    return twoOf(measures, [](const CGEMeasureBase* m) {
        return CGEHelper::IsCircleObject(m) || CGEHelper::IsArcObject(m);
    });
}

// Other geometry rejects the whole selection instead of being left out: three points and a circle
// give 0. Types not listed in the switch are passed over without counting, so three points and one
// of those still give 1, and two points give 0.
int CGERelationBase::QueryCanPoints(CGEMeasurePtrArray& measures)
{
    int points = 0;
    for (INT_PTR i = 0; i < measures.GetSize(); ++i) {
        switch (CGEHelper::GetObjectType(measures[i])) {
        case GEOBJECT_POINT:
            ++points;
            break;
        case GEOBJECT_LINE:
        case GEOBJECT_DISTANCE:
        case GEOBJECT_CIRCLE:
        case GEOBJECT_ARC:
        case GEOBJECT_ELLIPSE:
        case GEOBJECT_RECTANGLE:
        case GEOBJECT_SLOT:
        case GEOBJECT_POLYLINE:
        case GEOBJECT_POLYGON:
            return 0;
        default:
            break;
        }
    }
    return points >= 3;
}

int CGERelationBase::GetDefaultMinCount(int) { return m_kind.minCount; }

int CGERelationBase::GetResultMinCount() { return m_kind.resultMinCount; }

void CGERelationBase::GetResultPoints(LQPoint3DArray& points)
{
    // The smaller count covers both cases: a failed calculation may leave fewer points than the
    // kind expects, and surplus points are not passed on.
    const int n = std::min(GetResultPointCount(), m_kind.resultMinCount);
    for (int i = 0; i < n; ++i) {
        const LQPoint3D p = GetResultPoint(i);
        // The coordinates are rounded to float precision and Z is dropped, so the points handed
        // out can differ slightly from the stored result points.
        points.Add(LQPoint3D(double(static_cast<float>(p.X)), double(static_cast<float>(p.Y)), 0.0));
    }
}

void CGERelationBase::SetDevicePoints(LQPoint3DArray& points)
{
    LQPoint3DArray* group = GetDevicePointArray(0);
    if (!group)
        return;
    // Existing points of group 0 are overwritten and none are added or removed: with five points
    // given and three stored, the first three replace the stored ones. Other groups stay as they
    // are.
    const INT_PTR n = std::min(points.GetSize(), group->GetSize());
    for (INT_PTR i = 0; i < n; ++i)
        (*group)[i] = points[i];
}

void CGERelationBase::SetOptionData(CGEOptionDataBase& option)
{
    CGEMeasureBase::SetOptionData(option);
    // The record passed in may come from elsewhere, such as the one CreateRelation fills, so this
    // measure's own step count is written into its record again.
    if (CGEOptionDataBase* own = GetOptionData())
        own->SetMeasureStep(GetMeasureStep());
}

int CGERelationBase::Calculate(int flags)
{
    if (!CGEMeasureBase::Calculate(flags))
        return 0;
    if (flags & GEMCALC_CHECK)
        ResetDrawPoints();
    return 1;
}

// Rebuilds the drawn points from the result points. The old points go first, and the draw path is
// prepared only after the new ones have been converted, because it depends on them.
void CGERelationBase::ResetDrawPoints()
{
    CLQGraphicObjectBase* shape = GetGraphicObject();
    if (!shape)
        return;
    shape->ResetPoints();
    LQPoint3DArray points;
    const int n = std::min(GetResultPointCount(), m_kind.resultMinCount);
    for (int i = 0; i < n; ++i)
        points.Add(GetResultPoint(i));
    auto* view = dynamic_cast<CGEMeasureObjectManager*>(shape->GetGraphicManager());
    CGEHelper::ConvertToGraphicPoint(points, shape->GetPointArray(), view, 1);
    shape->PrepareDrawPath();
    shape->MoveNestedObjects();
}

void CGERelationBase::AddRelationDIM(CLQGraphicObjectBase* target)
{
    CLQDIMBaseData data(static_cast<LQDIMStyle>(2), kDIMLength, kDIMAngle);
    CLQGUIDArray ids;
    ids.Add(CLQGUID(m_kind.result));
    AddDIMObject(ids, CLQGUID(GEID_DIM_LINE), data, target, GELoadString(m_kind.caption));
}

void CGERelationBase::AddDIMObjects(CLQGraphicObjectBase* target)
{
    AddRelationDIM(target);
    CLQGraphicObjectBase* shape = GetGraphicObject();
    // With no target the canvas is repainted here. GetGraphicClone passes its clone as target, and
    // then no repaint is asked for.
    if (!target && shape && shape->GetGraphicManager())
        shape->GetGraphicManager()->RepaintCanvas();
}

void CGERelationBase::ShowDIMObject(const CLQGUID& kind)
{
    if (kind != CLQGUID(m_kind.result))
        return;
    // One dimension per value: showing it again keeps the one there is.
    CGEResultElement* row = GetMeasureResultElement(kind);
    CLQGraphicObjectBase* shape = GetGraphicObject();
    CLQGraphicObjectManager* manager = shape ? shape->GetGraphicManager() : nullptr;
    // A stored identifier alone is not enough: if the manager no longer finds that object, a new
    // dimension is made.
    if (row && row->GetDIMID() != CLQGUID() && manager && manager->FindObject(row->GetDIMID()))
        return;
    AddDIMObjects(nullptr);
}

void CGERelationBase::HideDIMObject(const CLQGUID& kind, const CLQGUID& dim)
{
    if (kind != CLQGUID(m_kind.result))
        return;
    CLQGraphicObjectBase* shape = GetGraphicObject();
    if (shape && shape->GetGraphicManager())
        shape->GetGraphicManager()->DeleteObject(dim);
    // The row must forget the deleted dimension, as ShowDIMObject looks at this identifier to
    // decide whether one is already there.
    if (CGEResultElement* row = GetMeasureResultElement(kind))
        row->SetDIMID(CLQGUID());
}

// Builds a plain drawing of the relation, with no measure behind it: two points for concentricity,
// two lines for the angle kinds and a simple line for flatness. The result points become its
// points, so flatness copies two and the others up to three. The clone is added to the manager
// before its dimensions are attached, and the pointer returned is that same object.
CLQGraphicObjectBase* CGERelationBase::GetGraphicClone(CLQGraphicObjectManager* manager)
{
    if (!manager)
        return nullptr;
    CLQGraphicObjectBase* clone = nullptr;
    const auto* own = dynamic_cast<CGEGraphicObjectSymbolDIM*>(GetGraphicObject());
    if (m_kind.value == GERELATION_CONCENTRICITY)
        clone = new CGEGraphicObject2PointsEx(manager);
    else if (isAngleKind(m_kind.value))
        clone = new CGEGraphicObject2LinesEx(manager);
    else
        clone = new CLQGraphicObjectLine(manager);
    // The flatness clone is a simple line, so this cast yields null for it and no symbol is
    // copied.
    if (auto* symbolic = dynamic_cast<CGEGraphicObjectSymbolDIM*>(clone); symbolic && own)
        symbolic->SetGeometrySymbol(own->GetGeometrySymbol());
    const int n = std::min(GetResultPointCount(), m_kind.resultMinCount);
    for (int i = 0; i < n; ++i) {
        const LQPoint3D p = GetResultPoint(i);
        clone->GetPointArray().Add(LQPointF(static_cast<float>(p.X), static_cast<float>(p.Y)));
    }
    clone->SetFinished(1);
    manager->AddObject(clone);
    AddDIMObjects(clone);
    return clone;
}

void CGERelationBase::SetRelationValue(double value)
{
    if (auto* result = dynamic_cast<CGEResultTolerance*>(GetMeasureResult(0)))
        result->SetTolerance(value);
}

double CGERelationBase::GetRelationValue() const
{
    const auto* result = dynamic_cast<const CGEResultTolerance*>(GetMeasureResult(0));
    // A missing tolerance result also reads as 0.0, so zero alone does not prove that a value was
    // calculated.
    return result ? result->GetTolerance() : 0.0;
}

void CGERelationBase::InitializeShape()
{
    CLQGraphicObjectBase* shape = GetGraphicObject();
    if (!shape)
        return;
    shape->SetControlHandleCount(0);
    // Flatness has symbol 0 and leaves here, so it gets neither the selection style nor a symbol.
    if (!m_kind.symbol)
        return;
    SetMeasureSelectionStyle(shape->GetObjectProperty());
    if (auto* symbolic = dynamic_cast<CGEGraphicObjectSymbolDIM*>(shape))
        symbolic->SetGeometrySymbol(static_cast<GEGeometrySymbol>(m_kind.symbol));
}

void CGERelationBase::InitializeMeasure()
{
    // The record first, so that it learns the groups made next.
    if (isAngleKind(m_kind.value)) {
        CGEOptionDataOrientation orientation;
        SetOptionData(orientation);
    }
    SetMeasureStep(m_kind.groups);
    // Parallelism asks for two points in group 0 and two in group 1; flatness asks for three in
    // group 0 alone.
    for (int i = 0; i < m_kind.groups; ++i)
        SetDeviceMinCount(m_kind.minCount, i);
    // SetRelationValue and GetRelationValue expect this result at index 0, so it has to be the
    // first one added. A second call of this method would add another.
    GetResults().Add(new CGEResultTolerance(CLQGUID(m_kind.result), this, GEMC_NOT_SET));
    if (const CGETool* tool = GetGERelationToolManager().FindTool(CLQGUID(m_kind.kind))) {
        // The tool found is const and belongs to the tool manager, so the type is changed on a
        // copy.
        CGETool copy(*tool);
        copy.SetToolType(static_cast<GEToolType>(kToolTypeMeasureProgram));
        SetMeasureTool(&copy);
    }
    SetDXFColor(1);
}

// Copies the graphic half and then, if the source is also a measure, the measure half. Both calls
// name the base class on purpose: the derived assignment operators call this method, so
// dispatching to them would recurse.
void CGERelationBase::AssignFrom(CLQGraphicObjectBase& other)
{
    CLQGraphicObjectBase* shape = GetGraphicObject();
    if (!shape || &other == shape)
        return;
    shape->CLQGraphicObjectBase::operator=(other);
    if (auto* measure = dynamic_cast<CGEMeasureBase*>(&other))
        CGEMeasureBase::operator=(*measure);
}

int CGERelationBase::ReadRelation(CLQArchiveElement* element)
{
    CLQGraphicObjectBase* shape = GetGraphicObject();
    if (!element || !shape)
        return 0;
    // The graphic part sits in the element itself and the measure part in a named child. If the
    // child is absent the method returns 0, but the graphic part has been read by then.
    shape->CLQGraphicObjectBase::Read(element);
    CLQArchiveElement* child = element->GetChild(archiveName(m_kind));
    if (!child)
        return 0;
    CGEMeasureBase::Read(child);
    return 1;
}

int CGERelationBase::WriteRelation(CLQArchiveElement* element)
{
    CLQGraphicObjectBase* shape = GetGraphicObject();
    if (!element || !shape)
        return 0;
    shape->CLQGraphicObjectBase::Write(element);
    CLQArchiveElement* child = element->AddChild(archiveName(m_kind));
    if (!child)
        return 0;
    CGEMeasureBase::Write(child);
    return 1;
}

void* CGERelationBase::WriteRelationDXF(void* model, void* layer)
{
    // The first two result points become the ends of the line: both centres for concentricity, the
    // fitted line's ends for flatness. With fewer than two there is nothing to write.
    if (!model || !layer || GetResultPointCount() < 2)
        return nullptr;
    LQPoint3DArray ends;
    ends.Add(GetResultPoint(0));
    ends.Add(GetResultPoint(1));
    GEConvertDXFPoints(*this, ends);
    return GEWriteDXFLineBlock(model, layer, m_kind.name, ends[0], ends[1], GetDXFColor());
}

// Marks the calculation as failed and returns 0, so that a Calculate can end with "return Fail()".
// CreateRelation tests the mark.
int CGERelationBase::Fail()
{
    SetCalcFailed(1);
    return 0;
}
