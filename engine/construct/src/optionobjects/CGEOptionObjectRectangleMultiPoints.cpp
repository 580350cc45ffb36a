/*
 * Builds a rectangle preview from points that are shared out among its sides. SetPointOrder stores
 * one list of point numbers per side; Calculate turns the lists into one input group per side,
 * fits a rectangle to them and keeps four corners as the result. Every side has its own colour,
 * pen, brush and marker paths. The markers must be resized when the input groups change, since a
 * point without a path is silently not drawn. With m_lineSide set, the first two points of side 0
 * are shown as a line instead of markers.
 */
#include <gaugeengine/CGEOptionObjectRectangleMultiPoints.h>

#include "GEOptionOutline.h"

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/CGEOptionObjectRectangle5Points.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/GeometryFit.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>

#include <gdi/GdiplusColor.h>
#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>

#include <algorithm>

namespace {

constexpr float kPointRadius = 4.0f;
constexpr float kSideWidth = 2.0f;
constexpr float kLineSideWidth = 3.0f;
// A marker list is sized to its side's points; a count past this is not a preview.
constexpr int kMaxMarkers = 1 << 16;

// The side named by the first set nibble bit of id, starting at `first`; -1 for none.
int SideOf(unsigned long id, unsigned long first)
{
    // The sides' bits lie one nibble apart: with first 0x10000, an id of 0x100000 gives side 1. If
    // several are set, the lowest side wins.
    for (int side = 0; side < CGEOptionObjectRectangleMultiPoints::kSides; ++side)
        if (id & (first << (4 * side)))
            return side;
    return -1;
}

// The cell's array; a cell of the array's own type without data is an empty one (a side the user has
// emptied), which the cell itself does not hand out.
template <class A> int ReadArray(CLQDataCell& value, A& array, LQDataType type)
{
    if (value.GetData(array))
        return 1;
    // The type must match as well as the size, or any unreadable cell would pass for an emptied
    // side and wipe the caller's list.
    if (value.GetDataType() != type || value.GetDataSize() != 0)
        return 0;
    array.RemoveAll();
    return 1;
}

} // namespace

CGEOptionObjectRectangleMultiPoints::CGEOptionObjectRectangleMultiPoints(CLQGraphicObjectManager* manager)
    : CGEOptionObjectRectangleMultiPoints(manager, GEID_OPTION_RECTANGLE_MULTI_POINTS, 0)
{
}

CGEOptionObjectRectangleMultiPoints::CGEOptionObjectRectangleMultiPoints(CLQGraphicObjectManager* manager,
                                                                         const CLQGUID& kind, int lineSide)
    : CGEOptionObjectShape(manager, kind), m_lineSide(lineSide)
{
    // The base constructor has only run its own Initialize, so the per-side state is set up here,
    // before any setter can index it.
    CGEOptionObjectRectangleMultiPoints::Initialize();
}

// The kind and the line side go through the constructor because AssignFields does not copy
// m_lineSide.
CGEOptionObjectRectangleMultiPoints::CGEOptionObjectRectangleMultiPoints(
    CGEOptionObjectRectangleMultiPoints& other)
    : CGEOptionObjectRectangleMultiPoints(other.GetGraphicManager(), other.GetShape(), other.m_lineSide)
{
    CGEOptionObjectShape::operator=(other);
}

CGEOptionObjectRectangleMultiPoints::~CGEOptionObjectRectangleMultiPoints() { ClearSides(); }

int CGEOptionObjectRectangleMultiPoints::Initialize()
{
    CGEOptionObjectShape::Initialize();
    m_selectedIndices.RemoveAll();
    m_order.RemoveAll();
    // One empty list per side must exist from the start: SetPointOrder ignores a side that has no
    // list, and Calculate refuses to run with fewer than kSides of them.
    for (int side = 0; side < kSides; ++side)
        m_order.Add(CLQIntArray());
    ClearSides();
    SetInputIndex(kSides);
    CreateGuidePath(0);
    CreateInputPath(0);
    CreateResultPath(1);
    CreateSelectedPath(0);
    return 1;
}

// The marker paths are raw pointers made with new in CreateOrderPath, so they go through
// DeletePath; pens and brushes are owned by smart pointers. Colours fall back to 0.
void CGEOptionObjectRectangleMultiPoints::ClearSides()
{
    for (int side = 0; side < kSides; ++side) {
        m_colors[side] = 0;
        DeleteOrderPenBrush(side);
        DeletePath(m_orderPaths[side]);
    }
}

void CGEOptionObjectRectangleMultiPoints::RemoveAll()
{
    m_selectedIndices.RemoveAll();
    m_order.RemoveAll();
    ClearSides();
}

// Clearing comes first because the base Read can fail before it reaches ReadKeys, and old lists
// would then remain. Colours and pens are dropped too, so SetInfo has to be called again before
// the side markers can be drawn.
int CGEOptionObjectRectangleMultiPoints::Read(CLQArchiveElement* element)
{
    RemoveAll();
    return CGEOptionObjectShape::Read(element);
}

int CGEOptionObjectRectangleMultiPoints::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    return CGEOptionObjectRectangle5Points::QueryCanConstruct(selected);
}

// Bits from 0x1 upwards choose the highlighted points of a side, bits from 0x10000 upwards replace
// its point list. The low group is tested first, so an id with bits of both only selects. A new
// list takes effect at the next Calculate.
void CGEOptionObjectRectangleMultiPoints::SetOption(unsigned long id, CLQDataCell& value)
{
    if (const int side = SideOf(id, 0x1ul); side >= 0) {
        CUIntArray indices;
        if (ReadArray(value, indices, LQDT_UINTARRAY))
            SetSelectedPoint(indices, side);
    } else if (const int listed = SideOf(id, 0x10000ul); listed >= 0) {
        CLQIntArray indices;
        if (ReadArray(value, indices, LQDT_INTARRAY))
            SetPointOrder(indices, listed);
    }
}

// Side bits start at 0x10 here but at 0x1 in SetOption, so 0x10 means side 0 here and side 1
// there.
void CGEOptionObjectRectangleMultiPoints::SetInfo(unsigned long id, CLQDataCell& value)
{
    const int side = SideOf(id, 0x10ul);
    int color = 0;
    if (side < 0 || !value.GetData(color))
        return;
    m_colors[side] = static_cast<COLORREF>(color);
    CreateOrderPenBrush(side);
}

void CGEOptionObjectRectangleMultiPoints::CreateOrderPenBrush(int side)
{
    if (side < 0 || side >= kSides)
        return;
    DeleteOrderPenBrush(side);
    Gdiplus::Color color;
    color.SetFromCOLORREF(m_colors[side]);
    // The line side gets the 3 pixel wide pen and no brush; DrawInput relies on the same condition
    // when it chooses between outlining and filling.
    const bool line = m_lineSide && side == 0;
    m_pens[side] = std::make_unique<Gdiplus::Pen>(color, line ? kLineSideWidth : kSideWidth);
    if (!line)
        m_brushes[side] = std::make_unique<Gdiplus::SolidBrush>(color);
}

void CGEOptionObjectRectangleMultiPoints::DeleteOrderPenBrush(int side)
{
    if (side < 0 || side >= kSides)
        return;
    m_pens[side].reset();
    m_brushes[side].reset();
}

COLORREF CGEOptionObjectRectangleMultiPoints::GetSideColor(int side) const
{
    return side >= 0 && side < kSides ? m_colors[side] : 0;
}

const Gdiplus::Pen* CGEOptionObjectRectangleMultiPoints::GetSidePen(int side) const
{
    return side >= 0 && side < kSides ? m_pens[side].get() : nullptr;
}

const Gdiplus::Brush* CGEOptionObjectRectangleMultiPoints::GetSideBrush(int side) const
{
    return side >= 0 && side < kSides ? m_brushes[side].get() : nullptr;
}

int CGEOptionObjectRectangleMultiPoints::GetOrderPathCount(int side) const
{
    return side >= 0 && side < kSides ? static_cast<int>(m_orderPaths[side].size()) : 0;
}

// GetOrderPathCount gives 0 for a side out of range, so the index test also rejects a bad side.
// The path stays owned by this object and is gone after the next resize.
const Gdiplus::GraphicsPath* CGEOptionObjectRectangleMultiPoints::GetOrderPath(int side, int index) const
{
    if (index < 0 || index >= GetOrderPathCount(side))
        return nullptr;
    return m_orderPaths[side][static_cast<std::size_t>(index)];
}

// Replaces the side's whole set, so pointers handed out earlier by GetOrderPath become invalid. A
// count of 0 leaves the set empty.
void CGEOptionObjectRectangleMultiPoints::CreateOrderPath(int side, int n)
{
    if (side < 0 || side >= kSides)
        return;
    PathSet& set = m_orderPaths[side];
    DeletePath(set);
    for (int i = 0; i < std::min(n, kMaxMarkers); ++i)
        set.push_back(new Gdiplus::GraphicsPath);
}

// Counts come from the input groups, so this has to run after they are filled.
void CGEOptionObjectRectangleMultiPoints::SizeOrderPaths()
{
    for (int side = 0; side < kSides; ++side)
        CreateOrderPath(side, GetInputPointCount(side));
}

// The indices are positions within the side's input group, not point numbers from the order list.
// Those out of range are dropped: on a side with 3 points, {0, 2, 5} highlights the first and
// third. Before the groups are filled nothing can be selected.
void CGEOptionObjectRectangleMultiPoints::SetSelectedPoint(CUIntArray& indices, int side)
{
    GetSelectedPoints().RemoveAll();
    const int count = GetInputPointCount(side);
    for (INT_PTR i = 0; i < indices.GetSize(); ++i)
        if (indices[i] < static_cast<UINT>(count))
            GetSelectedPoints().Add(GetInputPoint(side, static_cast<int>(indices[i])));
    CreateSelectedPath(GetSelectedPointCount());
    if (IsSelectedComplete())
        PrepareSelectedPath(GetDisplayScale());
}

// Stores the list unchecked; Calculate tests the point numbers against the points present at that
// time.
void CGEOptionObjectRectangleMultiPoints::SetPointOrder(CLQIntArray& indices, int side)
{
    if (side >= 0 && side < m_order.GetSize())
        m_order[side].Copy(indices);
}

int CGEOptionObjectRectangleMultiPoints::Calculate()
{
    BeginCalculate(0);
    if (GetInputIndex() != kSides)
        SetInputIndex(kSides);
    // BeginCalculate empties group 0 only, so points of the other sides would pile up from one
    // calculation to the next without this loop.
    for (int side = 0; side < kSides; ++side)
        GetInputGroup(side)->RemoveAll();
    const int count = GetPointCount();
    if (count < CGEOptionObjectRectangle5Points::kPointCount || m_order.GetSize() < kSides)
        return 0;
    // The lists come from a dialog or a file: one naming a point the preview was not given has no
    // rectangle.
    for (int side = 0; side < kSides; ++side)
        if (!IsOrderInside(m_order[side], static_cast<int>(m_order[side].GetSize())))
            return 0;
    LQPointFArray* sides[kSides];
    // The lists {0,1}, {2}, {3} and {4,5} give groups of 2, 1, 1 and 2 points, and SizeOrderPaths
    // later makes the same numbers of markers.
    for (int side = 0; side < kSides; ++side) {
        sides[side] = GetInputGroup(side);
        for (INT_PTR i = 0; i < m_order[side].GetSize(); ++i)
            sides[side]->Add(ShapePoint(m_order[side][i]));
    }
    LQPointFArray outline;
    // The size test protects the loop below, which reads four corners. On failure the input groups
    // stay filled, but the calculated flag is still 0.
    if (FitOutline(sides, outline) <= 0 || outline.GetSize() < 4)
        return 0;
    for (int k = 0; k < 4; ++k)
        AddResult(outline[k]);
    SizeOrderPaths();
    return Succeed();
}

// Expects the sides in order 0 to 3; the centre and the extra value that the fit also returns are
// not used.
int CGEOptionObjectRectangleMultiPoints::FitOutline(LQPointFArray* const* sides, LQPointFArray& outline)
{
    LQPointF centre;
    float value = 0.0f;
    return GetRectangleFromMultiPoints(*sides[0], *sides[1], *sides[2], *sides[3], centre, outline, value);
}

int CGEOptionObjectRectangleMultiPoints::BuildOutline(Gdiplus::GraphicsPath& path, const LQPointF* outline)
{
    return geoption::RectangleOutline(path, outline);
}

void CGEOptionObjectRectangleMultiPoints::PrepareInputPath(float scale)
{
    for (int side = 0; side < kSides; ++side) {
        PathSet& set = m_orderPaths[side];
        ResetPath(set);
        LQPointFArray points;
        PrepareInputPoints(points, scale, side);
        int first = 0;
        // The line takes path 0 for both its points, and path 1 stays reset, so every later point
        // i still matches path i. With 4 points the line is in path 0 and the dots are in paths 2
        // and 3.
        if (m_lineSide && side == 0 && points.GetSize() >= 2) {
            LinePath(set, 0, points[0], points[1]);
            first = 2;
        }
        for (int i = first; i < static_cast<int>(points.GetSize()); ++i)
            DotPath(set, i, points[i], kPointRadius);
    }
}

void CGEOptionObjectRectangleMultiPoints::PrepareResultPath(float scale)
{
    ResetResultPath();
    LQPointFArray res;
    if (PrepareResultPoints(res, scale, 0) < 4)
        return;
    if (Gdiplus::GraphicsPath* path = PathAt(GetResultPaths(), 0))
        BuildOutline(*path, res.GetData());
}

void CGEOptionObjectRectangleMultiPoints::DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty*)
{
    for (int side = 0; side < kSides; ++side) {
        // The line side is outlined only; a marker side needs both its pen and its brush.
        if (m_lineSide && side == 0) {
            DrawPath(graphics, m_pens[side].get(), m_orderPaths[side]);
        } else if (m_pens[side] && m_brushes[side]) {
            FillPath(graphics, m_brushes[side].get(), m_orderPaths[side], m_pens[side].get());
        }
    }
}

// Later parts are painted over earlier ones, so markers cover the outline and highlighted points
// cover the markers.
void CGEOptionObjectRectangleMultiPoints::_Draw(Gdiplus::Graphics& graphics,
                                                CLQGraphicObjectBaseProperty* property)
{
    DrawParts(graphics, property, {Part::Result, Part::Input, Part::Selected});
}

int CGEOptionObjectRectangleMultiPoints::GetInputBoundRect(LQRectF& rect)
{
    if (!IsInputComplete())
        return 0;
    int used = 0;
    for (int side = 0; side < GetInputIndex(); ++side) {
        LQRectF box;
        // A side without points yields no box and is skipped, so it cannot stretch the result. If
        // no side has points, rect is left as it was.
        if (BoxOf(box, *GetInputGroup(side), 0, GetInputPointCount(side)))
            Join(rect, used, box);
    }
    return used > 0 ? 1 : 0;
}

int CGEOptionObjectRectangleMultiPoints::GetResultBoundRect(LQRectF& rect)
{
    return IsResultComplete() ? BoxOf(rect, *GetResultGroup(0), 0, 4) : 0;
}

int CGEOptionObjectRectangleMultiPoints::ReadKeys(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Selected Point Index", m_selectedIndices);
    // Without this child the lists stay as Read cleared them, with no entry per side, and
    // Calculate returns 0.
    if (CLQArchiveElement* order = element->GetChild("Point Order"))
        m_order.Read(order);
    SizeOrderPaths();
    return 1;
}

void CGEOptionObjectRectangleMultiPoints::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Selected Point Index", m_selectedIndices);
    if (CLQArchiveElement* order = element->AddChild("Point Order"))
        m_order.Write(order);
}

// Runs after the base parts have been assigned, so the markers are counted from the input groups
// as they then stand. A preview of another type changes nothing.
void CGEOptionObjectRectangleMultiPoints::AssignFields(CGEOptionObjectShape& other)
{
    auto* o = dynamic_cast<CGEOptionObjectRectangleMultiPoints*>(&other);
    if (!o)
        return;
    // Colours, pens and brushes stay the copy's own to set; the markers start empty, one per point.
    RemoveAll();
    m_selectedIndices.Copy(o->m_selectedIndices);
    m_order = o->m_order;
    SizeOrderPaths();
}

CLQGraphicObjectBase* CGEOptionObjectRectangleMultiPoints::GetClone()
{
    return new CGEOptionObjectRectangleMultiPoints(*this);
}
