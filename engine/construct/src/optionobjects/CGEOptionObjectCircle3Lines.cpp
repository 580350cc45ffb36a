#include <gaugeengine/CGEOptionObjectCircle3Lines.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/CLQGeometryObject.h>
#include <lqmath/GeometryConstruct.h>

#include <gdi/GdiplusGraphicsPath.h>

CGEOptionObjectCircle3Lines::CGEOptionObjectCircle3Lines(CLQGraphicObjectManager* manager)
    : CGEOptionObjectShape(manager, GEID_OPTION_CIRCLE_3LINES)
{
    CGEOptionObjectCircle3Lines::Initialize();
}

CGEOptionObjectCircle3Lines::CGEOptionObjectCircle3Lines(CGEOptionObjectCircle3Lines& other)
    : CGEOptionObjectShape(other)
{
    CGEOptionObjectCircle3Lines::Initialize();
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectCircle3Lines::Initialize()
{
    CGEOptionObjectShape::Initialize();
    m_option = kCircleBits[0];
    CreateGuidePath(1);
    CreateInputPath(3);
    CreateResultPath(5);
    CreateSelectedPath(0);
    return 1;
}

int CGEOptionObjectCircle3Lines::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    return geoption::AllLinesOrDistances(selected, 3);
}

void CGEOptionObjectCircle3Lines::SetOption(unsigned long, CLQDataCell& value) { ReadBits(value, m_option); }

int CGEOptionObjectCircle3Lines::AnyCircle() const
{
    for (unsigned long bit : kCircleBits)
        if (m_option & bit)
            return 1;
    return 0;
}

int CGEOptionObjectCircle3Lines::Calculate()
{
    LQPointF p[6];
    if (!BeginWithInputs(p, 6))
        return 0;
    using Circle = int (*)(const LQPointF&, const LQPointF&, const LQPointF&, const LQPointF&,
                           const LQPointF&, const LQPointF&, LQPointF&, float&);
    const Circle circles[5] = {GetCircumCircleFrom3Lines, GetInCircleFrom3Lines, GetExCircleFrom3Lines,
                               GetExCircleFrom3Lines, GetExCircleFrom3Lines};
    // The line order of each circle: the escribed ones touch their first line's side.
    const int lines[5][3] = {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {1, 0, 2}, {2, 0, 1}};
    for (int k = 0; k < 5; ++k) {
        const int a = 2 * lines[k][0], b = 2 * lines[k][1], c = 2 * lines[k][2];
        LQPointF centre, topLeft, bottomRight;
        float radius = 0.0f;
        if (circles[k](p[a], p[a + 1], p[b], p[b + 1], p[c], p[c + 1], centre, radius) <= 0 ||
            !CircleSquare(centre, radius, topLeft, bottomRight))
            return 0;
        AddResult(topLeft);
        AddResult(bottomRight);
    }
    const int corners[3][2] = {{0, 2}, {0, 4}, {2, 4}};
    for (const auto& pair : corners) {
        LQPointF x;
        if (GetIntersectingPoint(p[pair[0]], p[pair[0] + 1], p[pair[1]], p[pair[1] + 1], x) <= 0)
            return 0;
        AddGuide(x);
    }
    return Succeed();
}

void CGEOptionObjectCircle3Lines::PrepareGuidePath(float scale)
{
    ResetGuidePath();
    if (!AnyCircle())
        return;
    LQPointFArray g;
    PrepareGuidePoints(g, scale);
    if (Gdiplus::GraphicsPath* path = PathAt(GetGuidePaths(), 0))
        CLQGeometryObject::GetPolygonPath(*path, g.GetData(), 3, 0, 1);
}

void CGEOptionObjectCircle3Lines::PrepareInputPath(float scale)
{
    ResetInputPath();
    LQPointFArray in;
    PrepareInputPoints(in, scale, 0);
    for (int i = 0; i < 3; ++i)
        LinePath(GetInputPaths(), i, in[2 * i], in[2 * i + 1]);
}

void CGEOptionObjectCircle3Lines::PrepareResultPath(float scale)
{
    ResetResultPath();
    LQPointFArray res;
    PrepareResultPoints(res, scale, 0);
    for (int k = 0; k < 5; ++k)
        if (m_option & kCircleBits[k])
            CirclePath(GetResultPaths(), k, res[2 * k], res[2 * k + 1]);
}

void CGEOptionObjectCircle3Lines::DrawGuide(Gdiplus::Graphics& graphics,
                                            CGEOptionObjectBaseProperty* property)
{
    if (AnyCircle())
        CGEOptionObjectShape::DrawGuide(graphics, property);
}

void CGEOptionObjectCircle3Lines::DrawResult(Gdiplus::Graphics& graphics,
                                             CGEOptionObjectBaseProperty* property)
{
    if (AnyCircle())
        CGEOptionObjectShape::DrawResult(graphics, property);
}

int CGEOptionObjectCircle3Lines::GetGuideBoundRect(LQRectF& rect)
{
    return IsGuideComplete() ? BoxOf(rect, GetGuidePoints(), 0, 3) : 0;
}

int CGEOptionObjectCircle3Lines::GetInputBoundRect(LQRectF& rect)
{
    return IsInputComplete() ? BoxOf(rect, *GetInputGroup(0), 0, 6) : 0;
}

int CGEOptionObjectCircle3Lines::GetResultBoundRect(LQRectF& rect)
{
    if (!IsResultComplete())
        return 0;
    int used = 0;
    for (int k = 0; k < 5; ++k)
        if (m_option & kCircleBits[k])
            Join(rect, used, LQRectF(Res(2 * k), Res(2 * k + 1)));
    return used > 0;
}

int CGEOptionObjectCircle3Lines::ReadKeys(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Circle Option", m_option);
    return 1;
}

void CGEOptionObjectCircle3Lines::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Circle Option", m_option);
}

void CGEOptionObjectCircle3Lines::AssignFields(CGEOptionObjectShape& other)
{
    if (auto* o = dynamic_cast<CGEOptionObjectCircle3Lines*>(&other))
        m_option = o->m_option;
}

CLQGraphicObjectBase* CGEOptionObjectCircle3Lines::GetClone()
{
    return new CGEOptionObjectCircle3Lines(*this);
}
