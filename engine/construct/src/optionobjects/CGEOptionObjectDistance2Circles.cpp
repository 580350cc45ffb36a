#include <gaugeengine/CGEOptionObjectDistance2Circles.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/GeometryConstruct.h>

#include <algorithm>

namespace {

constexpr float kMarkRadius = 4.0f;
constexpr float kExtension = 1.3f;

// Result paths of the average, maximum and minimum distance.
constexpr CGEOptionObjectShape::OptionLine kResultLines[] = {
    {CGEOptionObjectDistance2Circles::kAverage, 0, 1},
    {CGEOptionObjectDistance2Circles::kMaximum, 2, 3},
    {CGEOptionObjectDistance2Circles::kMinimum, 4, 5}};

} // namespace

CGEOptionObjectDistance2Circles::CGEOptionObjectDistance2Circles(CLQGraphicObjectManager* manager)
    : CGEOptionObjectDistance2Circles(manager, GEID_OPTION_DISTANCE_2CIRCLES)
{
}

CGEOptionObjectDistance2Circles::CGEOptionObjectDistance2Circles(CLQGraphicObjectManager* manager,
                                                                 const CLQGUID& kind)
    : CGEOptionObjectShape(manager, kind)
{
    CGEOptionObjectDistance2Circles::Initialize();
}

CGEOptionObjectDistance2Circles::CGEOptionObjectDistance2Circles(CGEOptionObjectDistance2Circles& other)
    : CGEOptionObjectShape(other)
{
    CGEOptionObjectDistance2Circles::Initialize();
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectDistance2Circles::Initialize()
{
    CGEOptionObjectShape::Initialize();
    m_option = kAverage;
    m_radius1 = m_radius2 = 0.0f;
    CreateGuidePath(6);
    CreateInputPath(2);
    CreateResultPath(3);
    return 1;
}

void CGEOptionObjectDistance2Circles::SetOption(unsigned long, CLQDataCell& value)
{
    ReadBits(value, m_option);
}

void CGEOptionObjectDistance2Circles::SetInfo(unsigned long id, CLQDataCell& value)
{
    ReadRadiusInfo(id, value, m_radius1, m_radius2);
}

int CGEOptionObjectDistance2Circles::Calculate()
{
    BeginCalculate(1);
    if (GetPointCount() < 2)
        return 0;
    const LQPointF c1 = ShapePoint(0), c2 = ShapePoint(1);
    AddGuide(c1);
    AddGuide(c2);
    AddResult(c1);
    AddResult(c2);
    LQPointF corners[4];
    if (!CircleSquare(c1, m_radius1, corners[0], corners[1]) ||
        !CircleSquare(c2, m_radius2, corners[2], corners[3]))
        return 0;
    for (const LQPointF& p : corners)
        AddInput(p);
    LQPointF a, b, c, d;
    if (GetIntersectingPointFromCircleLine(c1, m_radius1, c1, c2, a, b) != 2 ||
        GetIntersectingPointFromCircleLine(c2, m_radius2, c1, c2, c, d) != 2)
        return 0;
    const LQPointF far1 = geoption::Farther(c2, a, b, 1), near1 = far1 == b ? a : b;
    const LQPointF far2 = geoption::Farther(c1, c, d, 1), near2 = far2 == d ? c : d;
    const float length = kExtension * std::max(m_radius1, m_radius2);
    LQPointF ends[4][2];
    const LQPointF through[4] = {far1, far2, near1, near2};
    for (int k = 0; k < 4; ++k) {
        if (GetPerpendicularLines(c1, c2, through[k], length, ends[k][0], ends[k][1]) < 1)
            return 0;
        AddGuide(ends[k][0]);
        AddGuide(ends[k][1]);
    }
    AddResult(ends[0][0]);
    AddResult(ends[1][0]);
    AddResult(ends[2][1]);
    AddResult(ends[3][1]);
    return Succeed();
}

void CGEOptionObjectDistance2Circles::PrepareGuidePath(float scale)
{
    ResetGuidePath();
    LQPointFArray g;
    PrepareGuidePoints(g, scale);
    if (m_option & kAverage) {
        DotPath(GetGuidePaths(), 0, g[0], kMarkRadius);
        DotPath(GetGuidePaths(), 1, g[1], kMarkRadius);
    }
    if (m_option & kMinimum) {
        LinePath(GetGuidePaths(), 2, g[6], g[7]);
        LinePath(GetGuidePaths(), 3, g[8], g[9]);
    }
    if (m_option & kMaximum) {
        LinePath(GetGuidePaths(), 4, g[2], g[3]);
        LinePath(GetGuidePaths(), 5, g[4], g[5]);
    }
}

void CGEOptionObjectDistance2Circles::PrepareInputPath(float scale)
{
    ResetInputPath();
    LQPointFArray in;
    PrepareInputPoints(in, scale, 0);
    CirclePath(GetInputPaths(), 0, in[0], in[1]);
    CirclePath(GetInputPaths(), 1, in[2], in[3]);
}

void CGEOptionObjectDistance2Circles::PrepareResultPath(float scale)
{
    PrepareOptionLines(scale, m_option, kResultLines);
}

void CGEOptionObjectDistance2Circles::DrawGuide(Gdiplus::Graphics& graphics,
                                                CGEOptionObjectBaseProperty* property)
{
    if (!property || !(m_option & kAny))
        return;
    if (m_option & kAverage) {
        FillOne(graphics, property->GetGuideBrush(), GetGuidePaths(), 0);
        FillOne(graphics, property->GetGuideBrush(), GetGuidePaths(), 1);
    }
    for (int i = 2; i < 6; ++i)
        if (m_option & (i < 4 ? kMinimum : kMaximum))
            DrawOne(graphics, property->GetGuidePen(), GetGuidePaths(), i);
}

void CGEOptionObjectDistance2Circles::DrawResult(Gdiplus::Graphics& graphics,
                                                 CGEOptionObjectBaseProperty* property)
{
    DrawOptionLines(graphics, property, m_option, kResultLines);
}

int CGEOptionObjectDistance2Circles::GetGuideBoundRect(LQRectF& rect)
{
    if (!IsGuideComplete() || !(m_option & (kMinimum | kMaximum)))
        return 0;
    int used = 0;
    LQRectF part;
    if ((m_option & kMaximum) && BoxOf(part, GetGuidePoints(), 2, 4))
        Join(rect, used, part);
    if ((m_option & kMinimum) && BoxOf(part, GetGuidePoints(), 6, 4))
        Join(rect, used, part);
    return used > 0;
}

int CGEOptionObjectDistance2Circles::GetInputBoundRect(LQRectF& rect)
{
    return IsInputComplete() ? BoxOf(rect, *GetInputGroup(0), 0, 4) : 0;
}

int CGEOptionObjectDistance2Circles::GetResultBoundRect(LQRectF& rect)
{
    return GetOptionLinesBound(rect, m_option, kResultLines);
}

int CGEOptionObjectDistance2Circles::ReadKeys(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Distance Option", m_option);
    ReadArchiveAttribute(element, "Radius1", m_radius1);
    ReadArchiveAttribute(element, "Radius2", m_radius2);
    return 1;
}

void CGEOptionObjectDistance2Circles::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Distance Option", m_option);
    WriteArchiveAttribute(element, "Radius1", m_radius1);
    WriteArchiveAttribute(element, "Radius2", m_radius2);
}

void CGEOptionObjectDistance2Circles::AssignFields(CGEOptionObjectShape& other)
{
    if (auto* o = dynamic_cast<CGEOptionObjectDistance2Circles*>(&other)) {
        m_option = o->m_option;
        m_radius1 = o->m_radius1;
        m_radius2 = o->m_radius2;
    }
}

CLQGraphicObjectBase* CGEOptionObjectDistance2Circles::GetClone()
{
    return new CGEOptionObjectDistance2Circles(*this);
}
