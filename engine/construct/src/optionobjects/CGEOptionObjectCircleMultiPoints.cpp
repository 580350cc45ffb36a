#include <gaugeengine/CGEOptionObjectCircleMultiPoints.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/GeometryFit.h>

#include <gdi/GdiplusGraphicsPath.h>

#include <algorithm>

CGEOptionObjectCircleMultiPoints::CGEOptionObjectCircleMultiPoints(CLQGraphicObjectManager* manager)
    : CGEOptionObjectShape(manager, GEID_OPTION_CIRCLE_MULTI_POINTS)
{
    CGEOptionObjectCircleMultiPoints::Initialize();
}

CGEOptionObjectCircleMultiPoints::CGEOptionObjectCircleMultiPoints(CGEOptionObjectCircleMultiPoints& other)
    : CGEOptionObjectShape(other)
{
    CGEOptionObjectCircleMultiPoints::Initialize();
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectCircleMultiPoints::Initialize()
{
    CGEOptionObjectShape::Initialize();
    m_option = kCircleBits[0];
    std::fill(std::begin(m_found), std::end(m_found), 0);
    CreateGuidePath(0);
    CreateInputPath(1);
    CreateResultPath(4);
    CreateSelectedPath(0);
    return 1;
}

int CGEOptionObjectCircleMultiPoints::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    return geoption::PointsOrPolyFirst(selected, 3);
}

void CGEOptionObjectCircleMultiPoints::SetOption(unsigned long, CLQDataCell& value)
{
    ReadBits(value, m_option);
}

int CGEOptionObjectCircleMultiPoints::HasCircle(int method) const
{
    return method >= 0 && method < 4 ? m_found[method] : 0;
}

int CGEOptionObjectCircleMultiPoints::Calculate()
{
    BeginCalculate(0);
    std::fill(std::begin(m_found), std::end(m_found), 0);
    if (GetPointCount() < 4)
        return 0;
    for (int i = 0; i < GetPointCount(); ++i)
        AddInput(ShapePoint(i));
    LQPointF topLeft, bottomRight;
    for (int k = 0; k < 4; ++k) {
        LQPointF centre, a, b;
        float radius = 0.0f;
        if (GetCircleFromMultiPoints(*GetInputGroup(0), centre, radius, k) > 0 &&
            CircleSquare(centre, radius, a, b)) {
            m_found[k] = 1;
            topLeft = a;
            bottomRight = b;
        }
        AddResult(topLeft);
        AddResult(bottomRight);
    }
    return Succeed();
}

void CGEOptionObjectCircleMultiPoints::PrepareInputPath(float scale) { PrepareCrossHairInput(scale); }

void CGEOptionObjectCircleMultiPoints::PrepareResultPath(float scale)
{
    ResetResultPath();
    LQPointFArray res;
    PrepareResultPoints(res, scale, 0);
    for (int k = 0; k < 4; ++k)
        if (Shows(k))
            CirclePath(GetResultPaths(), k, res[2 * k], res[2 * k + 1]);
}

void CGEOptionObjectCircleMultiPoints::DrawResult(Gdiplus::Graphics& graphics,
                                                  CGEOptionObjectBaseProperty* property)
{
    if (m_option & (kCircleBits[0] | kCircleBits[1] | kCircleBits[2] | kCircleBits[3]))
        CGEOptionObjectShape::DrawResult(graphics, property);
}

int CGEOptionObjectCircleMultiPoints::GetInputBoundRect(LQRectF& rect) { return GetInputPointsBound(rect); }

int CGEOptionObjectCircleMultiPoints::GetResultBoundRect(LQRectF& rect)
{
    if (!IsResultComplete())
        return 0;
    int used = 0;
    for (int k = 0; k < 4; ++k)
        if (Shows(k))
            Join(rect, used, LQRectF(Res(2 * k), Res(2 * k + 1)));
    return used > 0;
}

int CGEOptionObjectCircleMultiPoints::ReadKeys(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Circle Option", m_option);
    return 1;
}

void CGEOptionObjectCircleMultiPoints::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Circle Option", m_option);
}

void CGEOptionObjectCircleMultiPoints::AssignFields(CGEOptionObjectShape& other)
{
    if (auto* o = dynamic_cast<CGEOptionObjectCircleMultiPoints*>(&other)) {
        m_option = o->m_option;
        std::copy(std::begin(o->m_found), std::end(o->m_found), std::begin(m_found));
    }
}

CLQGraphicObjectBase* CGEOptionObjectCircleMultiPoints::GetClone()
{
    return new CGEOptionObjectCircleMultiPoints(*this);
}
