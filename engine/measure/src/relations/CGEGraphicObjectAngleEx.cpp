/*
 * Draws an angle graphic as three separate lines from six points, paired 0-1, 2-3 and 4-5.
 * PrepareDrawPath rebuilds the path from the scaled points, and Draw walks its subpaths, giving
 * the first one the object's own style, dashed with arrows by default, and the others a plain
 * solid one. Hit testing works on the points rather than the path, so it needs no prepared path.
 */
#include <gaugeengine/CGEGraphicObjectAngleEx.h>

#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectDrawUtil.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>

namespace {

constexpr int kAnglePoints = 6;

} // namespace

CGEGraphicObjectAngleEx::CGEGraphicObjectAngleEx() : CGEGraphicObjectAngleEx(nullptr) {}

CGEGraphicObjectAngleEx::CGEGraphicObjectAngleEx(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectLine(manager)
{
    CGEGraphicObjectAngleEx::Initialize();
    SetShape(GEID_GRAPHIC_ANGLE_EX);
}

CGEGraphicObjectAngleEx::CGEGraphicObjectAngleEx(CGEGraphicObjectAngleEx& other)
    : CGEGraphicObjectAngleEx(nullptr)
{
    *this = other;
}

CGEGraphicObjectAngleEx& CGEGraphicObjectAngleEx::operator=(CGEGraphicObjectAngleEx& other)
{
    CLQGraphicObjectBase::operator=(other);
    return *this;
}

int CGEGraphicObjectAngleEx::Initialize()
{
    if (auto* style = dynamic_cast<CLQGraphicObjectLineProperty*>(m_property)) {
        // Detached while it changes, so the changes do not mark the manager modified.
        style->SetOwner(nullptr);
        style->SetDashStyle(LQDS_DASH);
        style->SetArrowStyle(static_cast<LQArrowStyle>(LQAS_START_ARROW_LINE | LQAS_END_ARROW_LINE));
        style->SetOwner(this);
    }
    return 1;
}

void CGEGraphicObjectAngleEx::PrepareDrawPath()
{
    // With too few points the previous path stays; once ResetFigurePath has run, the second test
    // leaves it empty instead.
    if (GetPointCount() < kAnglePoints)
        return;
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray points;
    if (PrepareDrawPoints(points, GetDisplayScale()) < kAnglePoints)
        return;
    // The other lines are added only after the first one succeeds, because Draw tells them apart
    // by position and would otherwise put the arrows on the wrong line.
    if (CLQGeometryObject::GetLinePath(path, points[0], points[1], 1.0f)) {
        CLQGeometryObject::GetLinePath(path, points[2], points[3], 1.0f);
        CLQGeometryObject::GetLinePath(path, points[4], points[5], 1.0f);
    }
}

void CGEGraphicObjectAngleEx::Draw(Gdiplus::Graphics& g, float)
{
    if (!m_property || !m_figurePath)
        return;
    Gdiplus::Pen* pen = m_property->GetPen();
    if (!pen)
        return;
    Gdiplus::GraphicsPathIterator figures(m_figurePath);
    Gdiplus::GraphicsPath segment;
    BOOL closed = FALSE;
    for (int i = 0; figures.NextSubpath(&segment, &closed) > 0; ++i) {
        // The pen keeps this change, so subpath 2 is also solid and without arrows.
        if (i == 1) {
            CLQGraphicObjectDrawUtil::SetDashStyle(*pen, LQDS_SOLID);
            CLQGraphicObjectDrawUtil::SetArrowStyle(
                *pen, static_cast<LQArrowStyle>(LQAS_START_FLAT | LQAS_END_FLAT));
        }
        g.DrawPath(pen, &segment);
    }
    m_property->DeletePen(pen);
}

int CGEGraphicObjectAngleEx::HitTest(LQRectF rect)
{
    LQPointFArray points;
    if (!IsCreatingComplete() || PrepareDrawPoints(points, GetDisplayScale()) < kAnglePoints)
        return 0;
    const float w = m_property ? m_property->GetLineWeight() : 1.0f;
    // Steps by two, so the gaps between the lines, such as 1 to 2, are no hit.
    for (int i = 0; i < kAnglePoints; i += 2)
        if (CLQGeometryHitTest::HitTestLine(rect, points[i], points[i + 1], w))
            return 1;
    return 0;
}

CLQGraphicObjectBase* CGEGraphicObjectAngleEx::GetClone() { return CloneAs<CGEGraphicObjectAngleEx>(); }
