/*
 * Shows one input point of a fit as a small circle at device point 0 with a line to device point
 * 1. Whether the point takes part is a flag on device point 0, and the colours are derived from
 * it. SetInclude is the place where flag and colours are set together, so reading and assigning,
 * which bring in a flag, call it again afterwards.
 */
#include <gaugeengine/CGEEditObjectInputPoint.h>

#include <lqdisplay/CLQGraphicObjectFillProperty.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>

#include <lqdata/CLQArchiveElement.h>

#include <algorithm>

namespace {

constexpr Gdiplus::ARGB kHandleColor = 0xFF00C000u;
constexpr float kHandleWidth = 3.0f;

} // namespace

CGEEditObjectInputPoint::CGEEditObjectInputPoint(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectLine(manager)
{
    SetShape(EditInputPointKind());
    SetGraphicObject(this);
    // The qualified name states what happens anyway during construction: a further derived
    // override would not be reached.
    CGEEditObjectInputPoint::Initialize();
}

CGEEditObjectInputPoint::CGEEditObjectInputPoint(CGEEditObjectInputPoint& other)
    : CGEEditObjectInputPoint(other.GetGraphicManager())
{
    *this = static_cast<CLQGraphicObjectBase&>(other);
}

CGEEditObjectInputPoint::~CGEEditObjectInputPoint() = default;

int CGEEditObjectInputPoint::Initialize()
{
    m_handleCount = 1;
    // The style has to be in place before SetInclude, which looks it up to colour it.
    AdoptObjectProperty(new CLQGraphicObjectFillProperty);
    SetInclude(0);
    return 1;
}

// Without a device point there is nowhere to keep the flag, so the colours are left alone too.
// With a style of another type the flag is still set.
void CGEEditObjectInputPoint::SetInclude(int include)
{
    if (GetDevicePointCount() == 0)
        return;
    GetDevicePoint(0).SetInclude(include);
    const Gdiplus::Color colour(include ? kIncludedColor : kExcludedColor);
    if (auto* style = dynamic_cast<CLQGraphicObjectFillProperty*>(GetObjectProperty())) {
        style->SetLineColor(colour);
        style->SetFillColor(colour);
    }
}

int CGEEditObjectInputPoint::IsInclude()
{
    return GetDevicePointCount() > 0 ? GetDevicePoint(0).IsInclude() : 0;
}

void CGEEditObjectInputPoint::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray points;
    if (PrepareDrawPoints(points, GetDisplayScale()) < 2)
        return;
    CLQGeometryObject::GetLinePath(path, points[0], points[1], 1.0f);
    // The radius is not multiplied by the display scale, so the circle keeps its size at any zoom
    // while its centre moves with the scaled points.
    CLQGeometryObject::GetCirclePath(path, points[0], kPointRadius, 1.0f);
}

void CGEEditObjectInputPoint::Draw(Gdiplus::Graphics& g, float)
{
    auto* style = dynamic_cast<CLQGraphicObjectFillProperty*>(GetObjectProperty());
    if (!IsCreatingComplete() || !m_figurePath || !style)
        return;
    // The line has no area, so filling the path fills the circle alone.
    Gdiplus::Brush* brush = style->GetBrush();
    // Brush and pen are given back to the style at the end, so don't add a return between here and
    // there.
    Gdiplus::Pen* pen = style->GetPen();
    if (brush)
        g.FillPath(brush, m_figurePath);
    if (pen)
        g.DrawPath(pen, m_figurePath);
    style->DeleteBrush(brush);
    style->DeletePen(pen);
}

void CGEEditObjectInputPoint::DrawControlHandle(Gdiplus::Graphics& g, float scale)
{
    LQPointF p;
    if (!IsSelected() || !GetControlHandlePoint(0, p, nullptr))
        return;
    Gdiplus::Pen pen(Gdiplus::Color(kHandleColor), kHandleWidth);
    // As with the circle, the position is scaled and the handle's radius is not.
    g.DrawEllipse(&pen, Gdiplus::RectF(p.X * scale - kHandleRadius, p.Y * scale - kHandleRadius,
                                       2 * kHandleRadius, 2 * kHandleRadius));
}

int CGEEditObjectInputPoint::HitTest(LQRectF rect)
{
    LQPointFArray points;
    if (!IsCreatingComplete() || PrepareDrawPoints(points, GetDisplayScale()) < 2)
        return 0;
    // A thicker line is easier to hit; without a style the tolerance falls back to 1.
    const float tolerance = GetObjectProperty() ? GetObjectProperty()->GetLineWeight() : 1.0f;
    return CLQGeometryHitTest::HitTestCircle(rect, points[0], kPointRadius, tolerance, 0) ||
                   CLQGeometryHitTest::HitTestLine(rect, points[0], points[1], tolerance)
               ? 1
               : 0;
}

int CGEEditObjectInputPoint::GetBoundRect(LQRectF& rect, int)
{
    if (GetDevicePointCount() < 2)
        return 0;
    const LQPoint3D a = GetDevicePoint(0).GetPoint(), b = GetDevicePoint(1).GetPoint();
    // Taking the smaller coordinates as the corner keeps width and height from going negative:
    // points 10,2 and 4,7 give left 4, top 2, width 6 and height 5.
    const float left = static_cast<float>(std::min(a.X, b.X)), top = static_cast<float>(std::min(a.Y, b.Y));
    rect = LQRectF(left, top, static_cast<float>(std::max(a.X, b.X)) - left,
                   static_cast<float>(std::max(a.Y, b.Y)) - top);
    return 1;
}

// The base part goes straight into the element and the edit part into a child of its own, the
// layout Read expects.
int CGEEditObjectInputPoint::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQGraphicObjectBase::Write(element);
    CLQArchiveElement* child = element->AddChild(kArchiveName);
    return child ? CGEEditBase::Write(child) : 0;
}

int CGEEditObjectInputPoint::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQGraphicObjectBase::Read(element);
    CLQArchiveElement* child = element->GetChild(kArchiveName);
    // By now the base part has been read, so a 0 from here doesn't mean that the object is
    // unchanged.
    if (!child)
        return 0;
    CGEEditBase::Read(child);
    // Not a no-op: it applies the colours that belong to the flag just read.
    SetInclude(IsInclude());
    return 1;
}

CLQGraphicObjectBase& CGEEditObjectInputPoint::operator=(CLQGraphicObjectBase& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectBase::operator=(other);
    // The base assignment deals with the general graphic state, so this object's own kind is set
    // again after it.
    SetShape(EditInputPointKind());
    if (auto* edit = dynamic_cast<CGEEditBase*>(&other))
        CGEEditObjectInputPoint::operator=(*edit);
    return *this;
}

CGEEditBase& CGEEditObjectInputPoint::operator=(CGEEditBase& other)
{
    CGEEditBase::operator=(other);
    // Brings the colours in line with the flag taken from the other object.
    SetInclude(IsInclude());
    return *this;
}

CLQGraphicObjectBase* CGEEditObjectInputPoint::GetClone() { return CloneAs<CGEEditObjectInputPoint>(); }
