/*
 * Keeps a single stored point, the handle, and derives centre, angle and figure from it and the
 * current display size. PrepareDrawPath turns that state into a path and Draw paints the path as
 * it was last prepared, so code that changes the handle has to prepare again, as
 * MoveControlHandleOffset, ResetHandle and DragHandle do. Angles are in degrees with y pointing
 * down, and coordinates are display pixels, so a change of zoom makes the stored handle stale
 * until ResetHandle runs.
 */
#include <quendalnavigator/CGVLFocusBox.h>

#include <quendalnavigator/CGVLFocusBoxManager.h>

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/GeometryConstruct.h>

#include <gdi/GdiplusColor.h>

#include <cmath>

const CLQGUID GVLGUID_FOCUS_BOX(GUID{
    0x1A234E67, 0x1FE5, 0x4066, {0xA7, 0xA5, 0x63, 0x38, 0xA0, 0x17, 0x35, 0x7F}});

namespace {

// 180 divided by pi: std::atan answers in radians, while RotatePoint is given degrees.
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr Gdiplus::ARGB kLightGreen = 0xFF90EE90;

LQPointF Centre(const LQSizeF& size) { return LQPointF(size.Width * 0.5F, size.Height * 0.5F); }

} // namespace

CGVLFocusBox::CGVLFocusBox(CLQGraphicObjectManager* manager) : CLQGraphicObjectBase(manager)
{
    // Named with its class because a virtual call made during construction reaches no further than
    // this class anyway.
    CGVLFocusBox::Initialize();
    SetShape(GVLGUID_FOCUS_BOX);
}

CGVLFocusBox::~CGVLFocusBox() = default;

int CGVLFocusBox::Initialize()
{
    // The point has to exist before SetPoint can address index 0. A canvas of 1000 x 800 at scale
    // 0.5 is displayed as 500 x 400, which puts the handle at (490, 200).
    m_points.Add(LQPointF(0.0F, 0.0F));
    const LQSizeF size = GetDisplaySize();
    SetPoint(LQPointF(size.Width - 10.0F, size.Height * 0.5F), 0);
    return 1;
}

CGVLFocusBoxManager* CGVLFocusBox::FocusManager() const
{
    // Null for a missing manager and equally for a manager of another class; IsScaled then answers
    // false, so nothing is drawn or hit.
    return dynamic_cast<CGVLFocusBoxManager*>(m_manager);
}

bool CGVLFocusBox::IsScaled() const
{
    const CGVLFocusBoxManager* manager = FocusManager();
    if (!manager)
        return false;
    const LQSizeF upp = manager->GetUnitsPerPixel();
    return upp.Width > 0.0F && upp.Height > 0.0F;
}

LQSizeF CGVLFocusBox::GetDisplaySize() const
{
    CLQDisplayWnd* wnd = m_manager ? m_manager->GetDisplayWnd() : nullptr;
    if (!wnd)
        return LQSizeF(0.0F, 0.0F);
    const LQSize canvas = static_cast<const CLQDisplayWnd*>(wnd)->GetCanvasSize();
    const float scale = wnd->GetScale();
    return LQSizeF(static_cast<float>(canvas.Width) * scale, static_cast<float>(canvas.Height) * scale);
}

// Both differences are taken from the centre, so their signs cancel in the quotient and opposite
// points of one axis share an angle. With the centre at (100, 100), the points (200, 150) and (0,
// 50) both give atan(0.5), about 26.57 degrees.
double CGVLFocusBox::AxisAngle(const LQPointF& centre, const LQPointF& point)
{
    const double dy = static_cast<double>(centre.Y) - static_cast<double>(point.Y);
    const double dx = static_cast<double>(centre.X) - static_cast<double>(point.X);
    // On the vertical the slope is infinite: the axis stands at +90 or -90; on the centre it has no
    // direction and counts as level.
    if (dx == 0.0)
        return dy == 0.0 ? 0.0 : (dy > 0.0 ? 90.0 : -90.0);
    return std::atan(dy / dx) * kDegreesPerRadian;
}

void CGVLFocusBox::DrawLine(Gdiplus::Graphics& g, float, Gdiplus::GraphicsPath& path)
{
    Gdiplus::Pen pen(Gdiplus::Color(kLightGreen), 1.0F);
    g.DrawPath(&pen, &path);
}

void CGVLFocusBox::PrepareDrawPath()
{
    // Emptied before the checks, so an early return leaves no figure of an earlier state for Draw
    // to paint.
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    if (!m_manager || !m_manager->GetDisplayWnd() || !IsScaled() || GetPointCount() < 1)
        return;
    const LQSizeF size = GetDisplaySize();
    const LQPointF c = Centre(size);
    const LQPointF h = GetPoint(0);
    const auto angle = static_cast<float>(AxisAngle(c, h));

    // The four half-axes: the handle laid level, pushed a canvas width further out, turned to each of
    // the four directions and then onto the axis angle, so they reach past the canvas edge.
    LQPointF ends[4];
    // Opposite directions stand in pairs: 0 and 180 make the handle's axis, 90 and 270 the one
    // across it.
    const float turns[4] = {0.0F, 180.0F, 90.0F, 270.0F};
    for (int i = 0; i < 4; ++i) {
        // The width can be added to X only while the handle lies level, hence the turn back by the
        // angle first. On a 400 x 200 display with the handle at (390, 100), X becomes 790, and
        // the 180 degree turn about (200, 100) gives -390; both ends lie outside the canvas.
        LQPointF p = h;
        RotatePoint(c, -angle, p);
        p.X += size.Width;
        if (turns[i] != 0.0F)
            RotatePoint(c, turns[i], p);
        RotatePoint(c, angle, p);
        ends[i] = p;
    }
    for (const LQPointF& end : ends)
        CLQGeometryObject::GetLinePath(path, c, end, 1.0F);

    CLQGeometryObject::GetRectPath(path, LQRectF(c.X - 5.0F, c.Y - 5.0F, 10.0F, 10.0F), 0.0F, 1.0F);
    CLQGeometryObject::GetRectPath(path, LQRectF(h.X - 5.0F, h.Y - 5.0F, 10.0F, 10.0F), 0.0F, 1.0F);

    // The axis mover stays vertical on screen whatever the angle.
    const LQPointF top(h.X, h.Y - 20.0F);
    const LQPointF bottom(h.X, h.Y + 20.0F);
    CLQGeometryObject::GetLinePath(path, top, bottom, 1.0F);
    CLQGeometryObject::GetLinePath(path, top, LQPointF(h.X - 5.0F, h.Y - 15.0F), 1.0F);
    CLQGeometryObject::GetLinePath(path, top, LQPointF(h.X + 5.0F, h.Y - 15.0F), 1.0F);
    CLQGeometryObject::GetLinePath(path, bottom, LQPointF(h.X - 5.0F, h.Y + 15.0F), 1.0F);
    CLQGeometryObject::GetLinePath(path, bottom, LQPointF(h.X + 5.0F, h.Y + 15.0F), 1.0F);
}

void CGVLFocusBox::Draw(Gdiplus::Graphics& g, float scale)
{
    if (m_figurePath && m_figurePath->GetPointCount() > 0)
        DrawLine(g, scale, *m_figurePath);
}

// Index 0 is the one valid handle. On FALSE the caller's point is left untouched, and the centre
// argument is not filled in either case.
int CGVLFocusBox::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    if (index != 0 || GetPointCount() < 1)
        return FALSE;
    point = GetPoint(0);
    return TRUE;
}

void CGVLFocusBox::MoveControlHandleOffset(int index, LQPointF offset)
{
    LQPointF p;
    if (!GetControlHandlePoint(index, p, nullptr))
        return;
    p.X += offset.X;
    p.Y += offset.Y;
    // Asked before the limits are applied and before the handle is stored, so the wanted position
    // is compared with the old handle square.
    OnSetCursor(p);
    const LQSizeF size = GetDisplaySize();
    const LQPointF c = Centre(size);
    // X and Y are limited separately, so the distance to the centre may change, unlike in
    // DragHandle. On a 400 x 200 display, (390, 100) moved by (30, -150) would be (420, -50) and
    // ends at (400, 0).
    if (p.X <= c.X)
        p.X = c.X;
    else if (p.X >= size.Width)
        p.X = size.Width;
    if (p.Y <= 0.0F)
        p.Y = 0.0F;
    else if (p.Y >= size.Height)
        p.Y = size.Height;
    SetPoint(p, 0);
    PrepareDrawPath();
}

int CGVLFocusBox::HitTest(LQRectF rect)
{
    if (!IsScaled() || GetPointCount() < 1)
        return FALSE;
    return CLQGeometryHitTest::HitTestPoint(rect, GetPoint(0), 1.0F);
}

// The centre is tied to the canvas, so moving the object as a whole comes down to moving its
// handle.
void CGVLFocusBox::MoveOffset(LQPointF offset) { MoveControlHandleOffset(0, offset); }

int CGVLFocusBox::OnPreCreate()
{
    // The constructor has already placed the handle, so creation is finished at once, without
    // waiting for mouse points.
    if (m_manager)
        m_manager->FinishCreatingObject(this);
    SetFinished(1);
    return TRUE;
}

int CGVLFocusBox::OnSetCursor(const LQPointF& point)
{
    const LQPointF h = GetPoint(0);
    // Left and top edges belong to the square, right and bottom do not: a handle at X 390 covers
    // 382 up to, but not including, 398.
    if (h.X - 8.0F <= point.X && point.X < h.X + 8.0F && h.Y - 8.0F <= point.Y && point.Y < h.Y + 8.0F)
        return SetSizeCursorNS();
    // The base shows the move cursor only where the object is hit, tested in image pixels; the box shows
    // it anywhere off the handle square, so it is asked at the handle itself.
    const float scale = GetDisplayScale();
    return SetSelectMoveCursor(scale > 0.0F ? LQPointF(h.X / scale, h.Y / scale) : h);
}

void CGVLFocusBox::ResetHandle()
{
    // The display size is read afresh because the zoom changed it. The handle returns to the
    // centre's height, so an axis angle set earlier is lost and reads 0 again.
    const LQSizeF size = GetDisplaySize();
    SetPoint(LQPointF(size.Width - 10.0F, size.Height * 0.5F), 0);
    PrepareDrawPath();
}

void CGVLFocusBox::DragHandle(const LQPointF& mouse)
{
    const LQPointF c = Centre(GetDisplaySize());
    if (mouse.X <= c.X || GetPointCount() < 1)
        return;
    LQPointF h = GetPoint(0);
    // Turning by the difference of the two angles keeps the handle's distance to the centre. With
    // centre (200, 100), handle (390, 100) and mouse (300, 150) the turn is 26.57 degrees and the
    // handle lands near (369.9, 185).
    const auto turn = static_cast<float>(AxisAngle(c, mouse) - AxisAngle(c, h));
    RotatePoint(c, turn, h);
    SetPoint(h, 0);
    PrepareDrawPath();
}
