/*
 * Constructs an arc through three points taken in a chosen order. Calculate puts the points into
 * the input group in that order and stores the centre, radius, start and sweep; BuildArc turns
 * these into the path used both for drawing and for the bound rect. The selected point only marks
 * an input and does not change the arc.
 */
#include <gaugeengine/CGEOptionObjectArc3Points.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>

#include <lqdata/CLQDataCell.h>

#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>

namespace {

constexpr float kPointRadius = 4.0f;

void DefaultOrder(CLQIntArray& order)
{
    // Cleared first, because Initialize can run on an object whose order is already filled.
    order.RemoveAll();
    for (int i = 0; i < 3; ++i)
        order.Add(i);
}

} // namespace

CGEOptionObjectArc3Points::CGEOptionObjectArc3Points(CLQGraphicObjectManager* manager)
    : CGEOptionObjectShape(manager, GEID_OPTION_ARC_3POINTS)
{
    CGEOptionObjectArc3Points::Initialize();
}

CGEOptionObjectArc3Points::CGEOptionObjectArc3Points(CGEOptionObjectArc3Points& other)
    : CGEOptionObjectShape(other)
{
    // Resets the order, selection and angles, so it has to run before the assignment and not after
    // it.
    CGEOptionObjectArc3Points::Initialize();
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectArc3Points::Initialize()
{
    CGEOptionObjectShape::Initialize();
    m_selected = 0;
    DefaultOrder(m_order);
    m_start = m_sweep = 0.0f;
    // This shape has no guide: it shows the arc, its three points and the selected mark.
    CreateGuidePath(0);
    CreateInputPath(3);
    CreateResultPath(1);
    CreateSelectedPath(1);
    return 1;
}

int CGEOptionObjectArc3Points::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    return geoption::AllPoints(selected, 3);
}

void CGEOptionObjectArc3Points::SetOption(unsigned long id, CLQDataCell& value)
{
    // One entry serves two options: the helper hands the value either to the selection, which
    // leaves the arc alone, or to the order, which recalculates it.
    geoption::SelectOrOrder(
        id, value, [this](int index) { SetSelectedPoint(index); },
        [this](CLQIntArray& order) { SetPointOrder(order); });
}

int CGEOptionObjectArc3Points::GetRadius(float& radius)
{
    radius = GetRadiusValue();
    return 1;
}

void CGEOptionObjectArc3Points::SetSelectedPoint(int index)
{
    m_selected = index;
    SelectInputPoint(index, 3);
}

void CGEOptionObjectArc3Points::SetPointOrder(CLQIntArray& order)
{
    // An order that is too short is ignored and the old one stays. Of a longer one, Calculate uses
    // the first three entries as point indexes.
    if (order.GetSize() < 3)
        return;
    m_order.Copy(order);
    Calculate();
}

int CGEOptionObjectArc3Points::Calculate()
{
    BeginCalculate(0);
    // The order can come from an archive or from SetOption, so its entries are checked before they
    // index the points.
    if (GetPointCount() < 3 || !IsOrderInside(m_order, 3))
        return 0;
    for (int k = 0; k < 3; ++k)
        AddInput(ShapePoint(m_order[k]));
    LQPointF centre;
    float radius = 0.0f, start = 0.0f, end = 0.0f, sweep = 0.0f;
    // Three points on one line lie on no circle. A result of 0 or less stops here, before the
    // radius and angles are stored.
    if (GetArcFrom3Points(In(0), In(1), In(2), centre, radius, start, end, sweep) <= 0)
        return 0;
    SetRadiusValue(radius);
    m_start = start;
    m_sweep = sweep;
    // The centre is the only result point; BuildArc reads it as Res(0) and takes the rest from the
    // radius and the two angles.
    AddResult(centre);
    return Succeed();
}

void CGEOptionObjectArc3Points::PrepareInputPath(float scale)
{
    ResetInputPath();
    LQPointFArray in;
    PrepareInputPoints(in, scale, 0);
    for (int i = 0; i < 3; ++i)
        DotPath(GetInputPaths(), i, in[i], kPointRadius);
}

void CGEOptionObjectArc3Points::BuildArc(Gdiplus::GraphicsPath& path, float scale)
{
    // Only the centre and radius are scaled. The angles are turned round for the clockwise GDI+
    // direction: a start of 30 with a sweep of 90 becomes 330 and -90.
    const LQPointF c(Res(0).X * scale, Res(0).Y * scale);
    const float r = GetRadiusValue() * scale;
    CLQGeometryObject::GetArcPath(path, LQRectF(LQPointF(c.X - r, c.Y - r), LQPointF(c.X + r, c.Y + r)),
                                  360.0f - m_start, -m_sweep, 1);
}

void CGEOptionObjectArc3Points::PrepareResultPath(float scale)
{
    ResetResultPath();
    if (Gdiplus::GraphicsPath* path = PathAt(GetResultPaths(), 0))
        BuildArc(*path, scale);
}

void CGEOptionObjectArc3Points::DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property)
{
    if (property)
        FillPath(graphics, property->GetInputBrush(), GetInputPaths(), property->GetInputPen());
}

void CGEOptionObjectArc3Points::_Draw(Gdiplus::Graphics& graphics, CLQGraphicObjectBaseProperty* property)
{
    auto* style = dynamic_cast<CGEOptionObjectBaseProperty*>(property);
    if (!style)
        return;
    // Later parts cover earlier ones, so the points lie over the arc and the selected mark over
    // both. The arc also needs a successful calculation, while the points are drawn without one.
    if (IsResultComplete() && IsCalculated())
        DrawResult(graphics, style);
    if (IsInputComplete())
        DrawInput(graphics, style);
    if (IsSelectedComplete())
        DrawSelected(graphics, style);
}

int CGEOptionObjectArc3Points::GetResultBoundRect(LQRectF& rect)
{
    if (!IsResultComplete())
        return 0;
    // Measures the arc path at scale 1, so the rect is in unscaled coordinates and follows the
    // swept part rather than the whole circle.
    Gdiplus::GraphicsPath path;
    BuildArc(path, 1.0f);
    Gdiplus::RectF bounds;
    path.GetBounds(&bounds);
    rect = LQRectF(bounds);
    return 1;
}

int CGEOptionObjectArc3Points::ReadKeys(CLQArchiveElement* element)
{
    // Emptied first so that no entry of the present order remains among those read.
    m_order.RemoveAll();
    ReadArchiveAttribute(element, "Selected Point", m_selected);
    ReadArchiveAttribute(element, "Point Order", m_order);
    ReadArchiveAttribute(element, "Start Angle", m_start);
    ReadArchiveAttribute(element, "Sweep Angle", m_sweep);
    // Filling m_selected alone would not update the selected mark, so the value just read goes
    // through the setter.
    SetSelectedPoint(m_selected);
    return 1;
}

void CGEOptionObjectArc3Points::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Selected Point", m_selected);
    WriteArchiveAttribute(element, "Point Order", m_order);
    WriteArchiveAttribute(element, "Start Angle", m_start);
    WriteArchiveAttribute(element, "Sweep Angle", m_sweep);
}

void CGEOptionObjectArc3Points::AssignFields(CGEOptionObjectShape& other)
{
    if (auto* o = dynamic_cast<CGEOptionObjectArc3Points*>(&other)) {
        m_selected = o->m_selected;
        m_order.Copy(o->m_order);
        m_start = o->m_start;
        m_sweep = o->m_sweep;
    }
}

CLQGraphicObjectBase* CGEOptionObjectArc3Points::GetClone() { return new CGEOptionObjectArc3Points(*this); }
