/*
 * Implements a rectangle drawn with two clicks and kept as corner points in order round the
 * outline, so that it can also stand at an angle. The first click stores provisional points, mouse
 * moves drag the far corner through MoveControlHandleOffset, and the second click adds the last
 * corner and finishes the shape. Drawing, hit testing and handle positions all start from
 * PrepareDrawPoints, while edits write the stored points and must then rebuild the path. The
 * corner helpers take a table of point indexes, which separates the rectangle logic from where its
 * corners are stored.
 */
#include <lqdisplay/CLQGraphicObjectBox.h>

#include "LQGraphicObjectSupport.h"
#include "LQShapeSupport.h"

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>

#include <algorithm>
#include <cmath>

CLQGraphicObjectBox::CLQGraphicObjectBox()
{
    CLQGraphicObjectBox::Initialize();
    SetShape(LQGUID_GRAPHIC_BOX);
}

CLQGraphicObjectBox::CLQGraphicObjectBox(CLQGraphicObjectBox& other) : CLQGraphicObjectBase()
{
    // The base is default-constructed, so the state of the other box arrives only through the
    // assignment below. That runs last, so whatever it copies replaces the defaults set here.
    CLQGraphicObjectBox::Initialize();
    SetShape(LQGUID_GRAPHIC_BOX);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQGraphicObjectBox::CLQGraphicObjectBox(CLQGraphicObjectManager* manager) : CLQGraphicObjectBase(manager)
{
    CLQGraphicObjectBox::Initialize();
    SetShape(LQGUID_GRAPHIC_BOX);
}

namespace {

// Handles 0 to 7 run round the outline and 8 rotates. The modulo arithmetic on handle indexes
// relies on this layout.
constexpr int kBoxHandles = 9;
constexpr int kRotateHandle = 8;
constexpr float kSideLabelLength = 4.0f;
const int kBoxCorners[4] = {0, 1, 2, 3};

LQPointF sum(LQPointF a, LQPointF b) { return LQPointF(a.X + b.X, a.Y + b.Y); }
LQPointF difference(LQPointF a, LQPointF b) { return LQPointF(a.X - b.X, a.Y - b.Y); }

// The foot of the perpendicular from p on the line a-b (a when they coincide).
LQPointF project(LQPointF p, LQPointF a, LQPointF b)
{
    LQPointF foot;
    GetPerpendicularPoint(a, b, p, foot);
    return foot;
}

} // namespace

int CLQGraphicObjectBox::Initialize()
{
    m_handleCount = kBoxHandles;
    m_rotateHandleIndex = kRotateHandle;
    AdoptObjectProperty(new CLQGraphicObjectFillProperty);
    return 1;
}

void CLQGraphicObjectBox::AddPoint(const LQPointF& point)
{
    if (IsFinished())
        return;
    const int n = GetPointCount();
    if (n == 0) {
        // p0 stays; p1 and p2 follow the mouse as the opposite corners' row and corner.
        AddPoint_Manual(point);
        AddPoint_Manual(point);
        AddPoint_Manual(point);
        PrepareDrawPath();
        // Handle 4 is corner 2, the one opposite p0. It is the only handle MoveControlHandleOffset
        // accepts until creation is complete.
        SetSelectedControlHandle(4);
        return;
    }
    if (n != 3)
        return;
    // The click is where the mouse left the corner; without a move in between it places it.
    SetPoint(LQPointF(point.X, GetPoint(1).Y), 1);
    SetPoint(point, 2);
    const LQPointF p0 = GetPoint(0), p1 = GetPoint(1), p2 = GetPoint(2);
    // A box without width or height is not finished; it keeps its three points and waits for
    // another click.
    if (p0 == p1 || p1 == p2)
        return;
    // The fourth corner completes the parallelogram: p0 (10,20), p1 (50,20) and p2 (50,60) give
    // (10,60).
    AddPoint_Manual(difference(sum(p0, p2), p1));
    SetFinished(1);
    PrepareDrawPath();
}

int CLQGraphicObjectBox::PrepareDrawPoints(LQPointFArray& points, float scale)
{
    const int n = CLQGraphicObjectBase::PrepareDrawPoints(points, scale);
    // While the box is being created only three points are stored, so the fourth is derived for
    // drawing without being saved. The returned count includes it.
    if (n == 3)
        points.Add(difference(sum(points[0], points[2]), points[1]));
    return static_cast<int>(points.GetSize());
}

void CLQGraphicObjectBox::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray points;
    if (GetPointCount() >= 3 && PrepareDrawPoints(points, GetDisplayScale()) > 3)
        CLQGeometryObject::GetRectPath(path, points.GetData(), 4, 0.0f, 1.0f);
}

int CLQGraphicObjectBox::HitTest(LQRectF rect)
{
    LQPointFArray points;
    if (!IsCreatingComplete() || PrepareDrawPoints(points, GetDisplayScale()) < 4)
        return 0;
    return CLQGeometryHitTest::HitTestRectangle(rect, points.GetData(), LQF_HitWeight(m_property),
                                                LQF_HitTestInner(m_property));
}

int CLQGraphicObjectBox::GetControlHandlePoint(int index, LQPointF& point, LQPointF* centre)
{
    return GetCornerHandlePoint(index, point, centre, kBoxCorners);
}

// The table c names the point that serves as each corner, and its largest entry must be a valid
// index or the call fails with 0. Scale 1 is used because MoveControlHandleOffset writes positions
// derived from this result back as stored points.
int CLQGraphicObjectBox::GetCornerHandlePoint(int index, LQPointF& point, LQPointF* centre, const int c[4])
{
    LQPointFArray points;
    if (PrepareDrawPoints(points, 1.0f) <= std::max({c[0], c[1], c[2], c[3]}))
        return 0;
    LQPointF q[4] = {points[c[0]], points[c[1]], points[c[2]], points[c[3]]};
    if (index == kRotateHandle)
        return GetRotateControlHandlePoint(q, point, centre);
    if (index < 0 || index >= kRotateHandle)
        return 0;
    // Even handles are the corners, odd ones the middles of the sides that follow them.
    const LQPointF a = q[index / 2], b = q[(index / 2 + 1) % 4];
    point = index % 2 == 0 ? a : GetMiddlePoint(a, b);
    return 1;
}

void CLQGraphicObjectBox::MoveControlHandleOffset(int index, LQPointF offset)
{
    LQPointF old;
    if (!GetControlHandlePoint(index, old, nullptr))
        return;
    const LQPointF target = sum(old, offset);
    // During creation p0 stays fixed and p1 keeps its row, so the preview remains axis-parallel.
    if (!IsCreatingComplete()) {
        if (index != 4 || GetPointCount() != 3)
            return;
        SetPoint(LQPointF(target.X, GetPoint(1).Y), 1);
        SetPoint(target, 2);
        OnSetCursor(target);
        PrepareDrawPath();
        return;
    }
    MoveCornerHandle(index, target, kBoxCorners);
    PrepareDrawPath();
    // Nested objects follow only after the corners have their new positions.
    MoveNestedObjects();
}

// Moves one handle to target and keeps the figure rectangular, working on a copy of the corners.
// An unknown index on a tilted box returns before anything is stored.
void CLQGraphicObjectBox::MoveCornerHandle(int index, LQPointF target, const int c[4])
{
    LQPointF q[4] = {GetPoint(c[0]), GetPoint(c[1]), GetPoint(c[2]), GetPoint(c[3])};
    const LQPointF P = target;
    if (index == kRotateHandle) {
        LQPointF old;
        if (!GetControlHandlePoint(kRotateHandle, old, nullptr))
            return;
        const LQPointF centre = GetMiddlePoint(q[0], q[2]);
        float from = 0, to = 0;
        // The turn is the difference between the handle's old and new angles about the centre, so
        // going from 30 to 75 degrees turns the box by 45. If either angle cannot be found, the
        // points stay as they are.
        if (GetIntersectingAngleXAxis(centre, old, from) && GetIntersectingAngleXAxis(centre, P, to))
            RotatePoints(m_points, centre, to - from);
        SetRotatingCursor();
        return;
    }
    // The comparison is exact, so a box turned even slightly takes the projection branch.
    if (q[0].X == q[3].X && q[0].Y == q[1].Y) {
        // Axis-parallel: copying coordinates keeps it exactly so, where projections would round.
        const bool left = index == 0 || index == 6 || index == 7;
        const bool right = index >= 2 && index <= 4;
        const bool top = index <= 2;
        const bool bottom = index >= 4 && index <= 6;
        if (left)
            q[0].X = q[3].X = P.X;
        if (right)
            q[1].X = q[2].X = P.X;
        if (top)
            q[0].Y = q[1].Y = P.Y;
        if (bottom)
            q[2].Y = q[3].Y = P.Y;
    } else {
        // Each corner that moves with the handle slides along the side it keeps.
        const LQPointF o[4] = {q[0], q[1], q[2], q[3]};
        switch (index) {
        case 0:
            q[1] = project(P, o[1], o[2]);
            q[3] = project(P, o[2], o[3]);
            q[0] = P;
            break;
        case 1:
            q[1] = project(P, o[1], o[2]);
            q[0] = project(P, o[3], o[0]);
            break;
        case 2:
            q[2] = project(P, o[2], o[3]);
            q[0] = project(P, o[3], o[0]);
            q[1] = P;
            break;
        case 3:
            q[1] = project(P, o[0], o[1]);
            q[2] = project(P, o[2], o[3]);
            break;
        case 4:
            q[1] = project(P, o[0], o[1]);
            q[3] = project(P, o[3], o[0]);
            q[2] = P;
            break;
        case 5:
            q[2] = project(P, o[1], o[2]);
            q[3] = project(P, o[3], o[0]);
            break;
        case 6:
            q[0] = project(P, o[0], o[1]);
            q[2] = project(P, o[1], o[2]);
            q[3] = P;
            break;
        case 7:
            q[0] = project(P, o[0], o[1]);
            q[3] = project(P, o[2], o[3]);
            break;
        default:
            return;
        }
    }
    for (int i = 0; i < 4; ++i)
        SetPoint(q[i], c[i]);
    // The cursor is chosen from handle positions read back from the stored points, so this has to
    // follow the SetPoint calls.
    OnSetCursor(P);
}

int CLQGraphicObjectBox::GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId)
{
    // Nested dimension data is copied even when the box is incomplete and the result is 0.
    LQF_CopyNestedDIMData(*this, data, dimensionId);
    return IsCreatingComplete() ? GetCornerDIMData(data, kBoxCorners) : 0;
}

// Pivots are passed in corner order. An unsupported style returns 0 before data is changed.
int CLQGraphicObjectBox::GetCornerDIMData(CLQDIMBaseData& data, const int c[4])
{
    LQPointFArray pivots;
    for (int i = 0; i < 4; ++i)
        pivots.Add(GetPoint(c[i]));
    switch (data.GetStyle()) {
    case LQDIM_LABEL_CENTER:
        // The two distances are the sides that meet at the first corner.
        data.SetPivotLength(
            LQF_HalfDiagonal(GetDistance(pivots[0], pivots[1]), GetDistance(pivots[0], pivots[3])));
        break;
    case LQDIM_LABEL_FOURTH_SIDE:
    case LQDIM_LENGTH_FIRST_SIDE:
    case LQDIM_LENGTH_SECOND_SIDE:
        break;
    case LQDIM_TEXT_SIDE:
        data.SetPivotLength(kSideLabelLength);
        break;
    default:
        return 0;
    }
    data.SetPivotPoints(pivots);
    return 1;
}

CLQGraphicObjectBase* CLQGraphicObjectBox::GetClone() { return CloneAs<CLQGraphicObjectBox>(); }

int CLQGraphicObjectBox::OnSetCursor(const LQPointF& point)
{
    return SetBoxCursor(point, IDC_LQ_CREATE_RECTANGLE);
}

int CLQGraphicObjectBox::SetBoxCursor(const LQPointF& point, UINT creationCursor)
{
    if (!IsFinished())
        return LQF_SetObjectCursor(GetGraphicManager(), creationCursor);
    // The first handle under the point wins, so where handles overlap in a small box the lower
    // index decides and rotation comes last.
    for (int i = 0; i <= kRotateHandle; ++i) {
        LQPointF handle, opposite;
        if (!GetControlHandlePoint(i, handle, nullptr) || !LQF_InHandleSquare(handle, point))
            continue;
        if (i == kRotateHandle)
            return SetSelectRotateCursor();
        // The opposite handle lies four steps on, for example 6 and 2, and the pair gives the
        // resize direction even on a tilted box. The rotate handle has to be dealt with before
        // this, since 8 would wrap to 4.
        if (GetControlHandlePoint((i + 4) % 8, opposite, nullptr))
            return SetSizeCursor(handle, opposite);
    }
    return SetSelectMoveCursor(point);
}
