/*
 * Gives box-shaped profile inputs their shared behaviour: building the box click by click,
 * checking it before a scan, drawing it, and storing or copying it. Points 0 and 1 are the ends of
 * the centre line, 2 and 5 lie on either side of point 0, and 3 and 4 on either side of point 1.
 * Scans run from side 5-4 to side 2-3, so the point order carries the direction. Draw works from
 * segment lists that PrepareDrawPath caches, so it shows the points as of that method's last run.
 */
#include <gaugeengine/CGEInputBoxBase.h>

#include "GEInputArchive.h"

#include <gaugeengine/CGEInputObjectLineProfileProperty.h>

#include <gaugeengine/CGEInputToolManager.h>

#include <lqip/CLQImageTracker.h>
#include <lqip/CLQProfileManager.h>

#include <lqmath/Geometry2D.h>

#include <lqdata/CLQArchiveElement.h>

#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>
#include <gdi/GdiplusPen.h>

#include <utility>

namespace {

// The shortest profile across the box that a scan takes (pixels).
constexpr float kMinProfileLength = 5.0f;

// Point reflection: the result lies as far beyond centre as p lies before it.
LQPointF Mirror(LQPointF centre, LQPointF p) { return LQPointF(2 * centre.X - p.X, 2 * centre.Y - p.Y); }

void AddSegment(LQPointFArray& segments, LQPointF a, LQPointF b)
{
    segments.Add(a);
    segments.Add(b);
}

// The array holds flat start/end pairs, hence the step of two; a trailing point without a partner
// is skipped.
void DrawSegments(Gdiplus::Graphics& g, Gdiplus::Pen* pen, const LQPointFArray& segments)
{
    if (!pen)
        return;
    for (INT_PTR i = 0; i + 1 < segments.GetSize(); i += 2)
        g.DrawLine(pen, Gdiplus::PointF(segments[i].X, segments[i].Y),
                   Gdiplus::PointF(segments[i + 1].X, segments[i + 1].Y));
}

} // namespace

CGEInputBoxBase::CGEInputBoxBase(CLQGraphicObjectManager* manager) : CLQGraphicObjectRectangleEx(manager)
{
    SetGraphicObject(this);
}

void CGEInputBoxBase::InitializeBox(CLQGraphicObjectBaseProperty& property)
{
    SetGraphicObject(this);
    SetObjectProperty(&property);
    CreateResultPath();
    CreateTextPath();
    // The tool is looked up by shape, so a derived constructor has to call SetShape before its
    // Initialize gets here.
    SetInputTool(GetGEInputToolManager().FindTool(GetShape()));
}

CGEInputObjectLineProfileProperty* CGEInputBoxBase::GetLineProfileProperty() const
{
    return dynamic_cast<CGEInputObjectLineProfileProperty*>(GetObjectProperty());
}

// ---- creation and direction ----------------------------------------------------------------------------

void CGEInputBoxBase::AddPoint(const LQPointF& point)
{
    auto* style = dynamic_cast<CGEInputObjectProfileBaseProperty*>(GetObjectProperty());
    if (!style || IsFinished())
        return;
    // The point count is the creation stage: 0 before the first click, then 2, 4 and finally 6. A
    // refused click leaves the count alone, so the stage can be repeated.
    switch (GetPointCount()) {
    case 0:
        // Added twice: one copy stays as the start of the centre line, the other is its end, still
        // to be moved.
        AddPoint_Manual(point);
        AddPoint_Manual(point);
        PrepareDrawPath();
        SetSelectedControlHandle(3);
        break;
    case 2: {
        const LQPointF p0 = GetPoint(0), p1 = GetPoint(1);
        if (p1 == p0)
            return;
        // Points 2 and 3 start on the centre line, so the box has no width until they are moved.
        AddPoint_Manual(p0);
        AddPoint_Manual(p1);
        if (style->GetProfileManagerInfo().GetScanLDUse()) {
            // The scan fits the band to the image around the centre line.
            AddPoint_Manual(p0);
            AddPoint_Manual(p1);
            SetFinished(1);
            PrepareDrawPath();
            break;
        }
        PrepareDrawPath();
        SetSelectedControlHandle(2);
        break;
    }
    case 4:
        if (GetPoint(2) == GetPoint(0) || GetPoint(3) == GetPoint(1))
            return;
        // Point 4 has to be added before point 5, since the index decides the corner. With p0 (0,
        // 0), p1 (10, 0), p2 (0, 4) and p3 (10, 4), point 4 becomes (10, -4) and point 5 (0, -4).
        AddPoint_Manual(Mirror(GetPoint(1), GetPoint(3)));
        AddPoint_Manual(Mirror(GetPoint(0), GetPoint(2)));
        SetFinished(1);
        PrepareDrawPath();
        break;
    default:
        break;
    }
}

int CGEInputBoxBase::ChangeDirection()
{
    if (!IsCreatingComplete())
        return 0;
    LQPointFArray& p = GetPointArray();
    std::swap(p[2], p[5]);
    std::swap(p[3], p[4]);
    return 1;
}

// ---- scan ----------------------------------------------------------------------------------------------

CLQProfileManagerInfo* CGEInputBoxBase::BeginBoxScan()
{
    CGEInputObjectProfileBaseProperty* style = BeginProfileScan(IsCreatingComplete());
    if (!style)
        return nullptr;
    CLQProfileManagerInfo& info = style->GetProfileManagerInfo();
    if (info.GetScanLDUse()) {
        // Runs ahead of the length check, so that the check and the drawn path both use the points
        // as they stand after this step.
        LQF_GetImageTracker().GetProfileManager().FindProfileBoxInfo(GetPointArray(), &info);
        PrepareDrawPath();
    }
    // Points 3 and 4 face each other across the box, so their distance is the length of a profile:
    // 4.9 is refused, 5.0 accepted. The negated >= also refuses NaN, which a plain < would let
    // through.
    if (!(GetDistance(GetPoint(3), GetPoint(4)) >= kMinProfileLength))
        return nullptr;
    return &info;
}

LQPointF CGEInputBoxBase::GetMenuAnchor() const
{
    auto* style = dynamic_cast<CGEInputObjectProfileBaseProperty*>(GetObjectProperty());
    return GetPoint(style && style->GetProfileManagerInfo().GetScanLDUse() ? 1 : 3);
}

// ---- drawing -------------------------------------------------------------------------------------------

void CGEInputBoxBase::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    m_arrowed.RemoveAll();
    m_plain.RemoveAll();
    LQPointFArray p;
    // Corners up to p[5] are read below, so the count of prepared points is tested as well as the
    // count of placed ones.
    if (GetPointCount() >= 2 && PrepareDrawPoints(p, GetDisplayScale()) >= 6) {
        if (GetPointCount() < 4) {
            AddSegment(m_plain, p[1], p[0]);
        } else {
            // Across the box in the scan direction, from the side p5-p4 to the side p2-p3.
            AddSegment(m_arrowed, p[5], p[2]);
            AddSegment(m_arrowed, p[4], p[3]);
            AddSegment(m_plain, p[3], p[2]);
            AddSegment(m_plain, p[4], p[5]);
        }
        for (const LQPointFArray* segments : {&m_arrowed, &m_plain})
            for (INT_PTR i = 0; i + 1 < segments->GetSize(); i += 2) {
                // Without a new figure for each segment, GDI+ would join its start to the end of
                // the one before.
                path.StartFigure();
                path.AddLine(Gdiplus::PointF((*segments)[i].X, (*segments)[i].Y),
                             Gdiplus::PointF((*segments)[i + 1].X, (*segments)[i + 1].Y));
            }
    }
    PrepareResultPath();
}

void CGEInputBoxBase::Draw(Gdiplus::Graphics& g, float scale)
{
    CGEInputObjectLineProfileProperty* style = GetLineProfileProperty();
    if (!style)
        return;
    if (style->IsLineXOR()) {
        DrawXORFigure(g, *style, m_arrowed, m_plain, {});
    } else {
        // Pens obtained from the style are handed back through its DeletePen once drawing is done.
        Gdiplus::Pen* arrow = style->GetArrowPen();
        Gdiplus::Pen* line = style->GetPen();
        DrawSegments(g, arrow, m_arrowed);
        DrawSegments(g, line, m_plain);
        style->DeletePen(arrow);
        style->DeletePen(line);
    }
    Gdiplus::Pen* result = GetResultPathPen(*style);
    DrawProfileResult(g, result);
    style->DeletePen(result);
    if (IsCreatingComplete())
        DrawProfileMenu(g, m_textPath, GetMenuAnchor(), scale);
}

int CGEInputBoxBase::OnSetCursor(const LQPointF& point)
{
    if (IsFinished())
        return CLQGraphicObjectRectangleEx::OnSetCursor(point);
    SetCreationCursor(GetCreationCursor());
    return 1;
}

// ---- events --------------------------------------------------------------------------------------------

int CGEInputBoxBase::OnPreCreate() { return ProfilePreCreate(); }

int CGEInputBoxBase::OnCreate()
{
    // The base class handles each of these events first; the profile step follows and supplies the
    // return value.
    CLQGraphicObjectRectangleEx::OnCreate();
    return ProfileCreated();
}

int CGEInputBoxBase::OnPrePosChange()
{
    CLQGraphicObjectRectangleEx::OnPrePosChange();
    return ProfilePrePosChange();
}

int CGEInputBoxBase::OnPosChanged(LQRect bounds)
{
    CLQGraphicObjectRectangleEx::OnPosChanged(bounds);
    return ProfilePosChanged();
}

// ---- archive and copies --------------------------------------------------------------------------------

int CGEInputBoxBase::WriteBox(CLQArchiveElement* element, const char* child)
{
    // The box has no keys of its own, hence the empty callback. A null element gives 0.
    return element ? GEWriteShapeInput<CLQGraphicObjectRectangleEx>(*this, element, child,
                                                                    [](CLQArchiveElement*) {})
                   : 0;
}

int CGEInputBoxBase::ReadBox(CLQArchiveElement* element, const char* child)
{
    return element ? GEReadShapeInput<CLQGraphicObjectRectangleEx>(*this, element, child,
                                                                   [](CLQArchiveElement*) {})
                   : 0;
}

void CGEInputBoxBase::AssignBox(CGEInputBoxBase& other)
{
    if (this == &other)
        return;
    // The shape first: its assignment runs the class's Initialize, which would replace the input's
    // copied paths and best-fit record.
    CLQGraphicObjectBase::operator=(other);
    // Both assignments name their base class, which keeps them from dispatching to a derived
    // operator= that would lead back here.
    CGEInputBase::operator=(other);
}
