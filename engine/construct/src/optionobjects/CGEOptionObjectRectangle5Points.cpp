/*
 * Builds a rectangle preview from five points taken in an order the user can change. Calculate
 * arranges the points by m_order, passes them to FitOutline and stores the four corners; the path
 * functions then draw the points, the outline and a guide line from each point to a corner.
 * FitOutline and BuildOutline hold the steps specific to the shape, and the rest works with any
 * outline of four points. A nonzero m_lineSide marks a form whose first two positions make up a
 * line.
 */
#include <gaugeengine/CGEOptionObjectRectangle5Points.h>

#include "GEOptionObjectSupport.h"
#include "GEOptionOutline.h"

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/GeometryFit.h>

#include <lqdata/CLQDataCell.h>

#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>

namespace {

constexpr float kPointRadius = 4.0f;
// The corner each input position's guide line runs to: positions 0 and 1 meet corner 0, 2 corner 1, ...
constexpr int kGuideCorner[CGEOptionObjectRectangle5Points::kPointCount] = {0, 0, 1, 2, 3};

// Position k uses point k until another order is set or read.
void DefaultOrder(CLQIntArray& order)
{
    order.RemoveAll();
    for (int i = 0; i < CGEOptionObjectRectangle5Points::kPointCount; ++i)
        order.Add(i);
}

} // namespace

CGEOptionObjectRectangle5Points::CGEOptionObjectRectangle5Points(CLQGraphicObjectManager* manager)
    : CGEOptionObjectRectangle5Points(manager, GEID_OPTION_RECTANGLE_5POINTS, 0)
{
}

CGEOptionObjectRectangle5Points::CGEOptionObjectRectangle5Points(CLQGraphicObjectManager* manager,
                                                                 const CLQGUID& kind, int lineSide)
    : CGEOptionObjectShape(manager, kind), m_lineSide(lineSide)
{
    CGEOptionObjectRectangle5Points::Initialize();
}

// Builds the object through the full constructor first, because the line side decides how many
// input paths are created and AssignFields does not carry it over. The assignment then brings in
// the data.
CGEOptionObjectRectangle5Points::CGEOptionObjectRectangle5Points(CGEOptionObjectRectangle5Points& other)
    : CGEOptionObjectRectangle5Points(other.GetGraphicManager(), other.GetShape(), other.m_lineSide)
{
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectRectangle5Points::Initialize()
{
    CGEOptionObjectShape::Initialize();
    // The line forms select their first free point.
    m_selected = m_lineSide ? 2 : 0;
    DefaultOrder(m_order);
    CreateGuidePath(kPointCount);
    // Four paths are one line and three dots; without a line side there are five dots.
    CreateInputPath(m_lineSide ? 4 : kPointCount);
    CreateResultPath(1);
    CreateSelectedPath(1);
    return 1;
}

void CGEOptionObjectRectangle5Points::RemoveAll() { m_order.RemoveAll(); }

int CGEOptionObjectRectangle5Points::Read(CLQArchiveElement* element)
{
    // The order is emptied before loading, so no entry from the previous state is left when the
    // stored one is read.
    RemoveAll();
    return CGEOptionObjectShape::Read(element);
}

int CGEOptionObjectRectangle5Points::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    return geoption::AllPoints(selected, kPointCount);
}

void CGEOptionObjectRectangle5Points::SetOption(unsigned long id, CLQDataCell& value)
{
    // Passes both actions along, and the helper picks one by id: selecting a point or setting the
    // order.
    geoption::SelectOrOrder(
        id, value, [this](int index) { SetSelectedPoint(index); },
        [this](CLQIntArray& order) { SetPointOrder(order); });
}

void CGEOptionObjectRectangle5Points::SetSelectedPoint(int index)
{
    m_selected = index;
    SelectInputPoint(index, kPointCount);
}

void CGEOptionObjectRectangle5Points::SetPointOrder(CLQIntArray& order)
{
    // A list that is too short is ignored, and the present order and result stay as they are.
    if (order.GetSize() < kPointCount)
        return;
    m_order.Copy(order);
    // The order decides which point takes which role in the fit, so the outline has to be worked
    // out again.
    Calculate();
}

int CGEOptionObjectRectangle5Points::Calculate()
{
    BeginCalculate(1);
    // Guards the ShapePoint calls below, which use the order's entries as point indexes.
    if (GetPointCount() < kPointCount || !IsOrderInside(m_order, kPointCount))
        return 0;
    LQPointF in[kPointCount];
    for (int k = 0; k < kPointCount; ++k) {
        // With the order 2, 0, 1, 3, 4 the third point takes position 0.
        in[k] = ShapePoint(m_order[k]);
        AddGuide(in[k]);
        AddInput(in[k]);
    }
    LQPointFArray outline;
    // When the fit fails, the five guide and input points are already stored, but there is no
    // result and Succeed is not reached.
    if (FitOutline(in, outline) <= 0 || outline.GetSize() < 4)
        return 0;
    for (int k = 0; k < 4; ++k) {
        // The corners follow the five points in the guide list, at 5 to 8, where PrepareGuidePath
        // looks for them.
        AddGuide(outline[k]);
        AddResult(outline[k]);
    }
    return Succeed();
}

// Reads five points from in, which carries no length, so the caller must supply that many. The
// centre and the extra value are required by the fit but not used.
int CGEOptionObjectRectangle5Points::FitOutline(const LQPointF* in, LQPointFArray& outline)
{
    LQPointF centre;
    float value = 0.0f;
    return GetRectangleFrom5Points(in[0], in[1], in[2], in[3], in[4], centre, outline, value);
}

int CGEOptionObjectRectangle5Points::BuildOutline(Gdiplus::GraphicsPath& path, const LQPointF* outline)
{
    return geoption::RectangleOutline(path, outline);
}

void CGEOptionObjectRectangle5Points::PrepareGuidePath(float scale)
{
    ResetGuidePath();
    LQPointFArray guide;
    // Nine points are needed: five positions and four corners.
    if (PrepareGuidePoints(guide, scale) < kPointCount + 4)
        return;
    for (int k = 0; k < kPointCount; ++k)
        LinePath(GetGuidePaths(), k, guide[k], guide[kPointCount + kGuideCorner[k]]);
}

void CGEOptionObjectRectangle5Points::PrepareInputPath(float scale)
{
    ResetInputPath();
    LQPointFArray in;
    if (PrepareInputPoints(in, scale, 0) < kPointCount)
        return;
    if (m_lineSide) {
        LinePath(GetInputPaths(), 0, in[0], in[1]);
        // Path 0 is taken by the line, so positions 2, 3 and 4 become dots in paths 1, 2 and 3.
        for (int k = 2; k < kPointCount; ++k)
            DotPath(GetInputPaths(), k - 1, in[k], kPointRadius);
        return;
    }
    for (int k = 0; k < kPointCount; ++k)
        DotPath(GetInputPaths(), k, in[k], kPointRadius);
}

void CGEOptionObjectRectangle5Points::PrepareResultPath(float scale)
{
    ResetResultPath();
    LQPointFArray res;
    // BuildOutline gets a bare pointer, so the four corners must be assured here.
    if (PrepareResultPoints(res, scale, 0) < 4)
        return;
    if (Gdiplus::GraphicsPath* path = PathAt(GetResultPaths(), 0))
        BuildOutline(*path, res.GetData());
}

void CGEOptionObjectRectangle5Points::DrawInput(Gdiplus::Graphics& graphics,
                                                CGEOptionObjectBaseProperty* property)
{
    if (property)
        FillPath(graphics, property->GetInputBrush(), GetInputPaths(), property->GetInputPen());
}

void CGEOptionObjectRectangle5Points::_Draw(Gdiplus::Graphics& graphics,
                                            CLQGraphicObjectBaseProperty* property)
{
    DrawParts(graphics, property, {Part::Guide, Part::Result, Part::Input, Part::Selected});
}

int CGEOptionObjectRectangle5Points::GetGuideBoundRect(LQRectF& rect)
{
    // The box covers the corners as well as the points, since the guide lines reach both.
    return IsGuideComplete() ? BoxOf(rect, GetGuidePoints(), 0, kPointCount + 4) : 0;
}

int CGEOptionObjectRectangle5Points::GetInputBoundRect(LQRectF& rect)
{
    return IsInputComplete() ? BoxOf(rect, *GetInputGroup(0), 0, kPointCount) : 0;
}

int CGEOptionObjectRectangle5Points::GetResultBoundRect(LQRectF& rect)
{
    return IsResultComplete() ? BoxOf(rect, *GetResultGroup(0), 0, 4) : 0;
}

int CGEOptionObjectRectangle5Points::ReadKeys(CLQArchiveElement* element)
{
    // The attribute names have to match those in WriteKeys, or stored previews lose their
    // selection and order.
    ReadArchiveAttribute(element, "Selected Point", m_selected);
    ReadArchiveAttribute(element, "Point Order", m_order);
    return 1;
}

void CGEOptionObjectRectangle5Points::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Selected Point", m_selected);
    WriteArchiveAttribute(element, "Point Order", m_order);
}

void CGEOptionObjectRectangle5Points::AssignFields(CGEOptionObjectShape& other)
{
    // A source of another kind leaves the selection and the order untouched.
    if (auto* o = dynamic_cast<CGEOptionObjectRectangle5Points*>(&other)) {
        m_selected = o->m_selected;
        m_order.Copy(o->m_order);
    }
}

CLQGraphicObjectBase* CGEOptionObjectRectangle5Points::GetClone()
{
    return new CGEOptionObjectRectangle5Points(*this);
}
