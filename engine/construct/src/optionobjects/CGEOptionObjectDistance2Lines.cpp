#include <gaugeengine/CGEOptionObjectDistance2Lines.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/Geometry2D.h>
#include <lqmath/GeometryConstruct.h>

#include <lqdata/LQPoint3F.h>

namespace {

// Result paths of the minimum, average and maximum distance.
constexpr CGEOptionObjectShape::OptionLine kResultLines[] = {{CGEOptionObjectDistance2Lines::kMinimum, 0, 1},
                                                             {CGEOptionObjectDistance2Lines::kAverage, 2, 3},
                                                             {CGEOptionObjectDistance2Lines::kMaximum, 4, 5}};

LQPoint3F Widen(const LQPointF& p) { return LQPoint3F(p.X, p.Y, 0.0f); }

} // namespace

CGEOptionObjectDistance2Lines::CGEOptionObjectDistance2Lines(CLQGraphicObjectManager* manager)
    : CGEOptionObjectShape(manager, GEID_OPTION_DISTANCE_2LINES)
{
    CGEOptionObjectDistance2Lines::Initialize();
}

CGEOptionObjectDistance2Lines::CGEOptionObjectDistance2Lines(CGEOptionObjectDistance2Lines& other)
    : CGEOptionObjectShape(other)
{
    CGEOptionObjectDistance2Lines::Initialize();
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectDistance2Lines::Initialize()
{
    CGEOptionObjectShape::Initialize();
    m_option = kAverage;
    CreateGuidePath(0);
    CreateInputPath(2);
    CreateResultPath(3);
    return 1;
}

void CGEOptionObjectDistance2Lines::SetOption(unsigned long, CLQDataCell& value)
{
    ReadBits(value, m_option);
}

int CGEOptionObjectDistance2Lines::Calculate()
{
    BeginCalculate(1);
    if (GetPointCount() < 4)
        return 0;
    const LQPointF a1 = ShapePoint(0), a2 = ShapePoint(1), b1 = ShapePoint(2), b2 = ShapePoint(3);
    for (const LQPointF& p : {a1, a2, b1, b2})
        AddInput(p);
    GetResultGroup(0)->SetSize(6);
    LQPointF d1, d2, e1, e2;
    if (GetAngleBisectorLine(a1, a2, b1, b2, d1, d2, 0) < 1)
        return 0;
    const LQPointF from[6] = {a1, b1, GetMiddlePoint(a1, a2), GetMiddlePoint(b1, b2), a2, b2};
    LQPointF feet[6];
    for (int i = 0; i < 6; ++i)
        if (GetPerpendicularPoint(d1, d2, from[i], feet[i]) < 1)
            return 0;
    if (GetAngleBisectorLine(a1, a2, b1, b2, e1, e2, 1) < 1)
        return 0;
    for (int k = 0; k < 3; ++k) {
        const LQPointF mid = GetMiddlePoint(feet[2 * k], feet[2 * k + 1]);
        LQPoint3F t1, t2, s1, s2;
        if (GetParallelLines(Widen(e1), Widen(e2), Widen(mid), t1, t2) < 1 ||
            GetIntersectingPoint(Widen(a1), Widen(a2), t1, t2, s1) < 1 ||
            GetIntersectingPoint(Widen(b1), Widen(b2), t1, t2, s2) < 1)
            return 0;
        SetResultPoint(LQPointF(s1.X, s1.Y), 0, 2 * k);
        SetResultPoint(LQPointF(s2.X, s2.Y), 0, 2 * k + 1);
    }
    return Succeed();
}

void CGEOptionObjectDistance2Lines::PrepareInputPath(float scale) { PrepareLinePairInput(scale); }

void CGEOptionObjectDistance2Lines::PrepareResultPath(float scale)
{
    PrepareOptionLines(scale, m_option, kResultLines);
}

void CGEOptionObjectDistance2Lines::DrawResult(Gdiplus::Graphics& graphics,
                                               CGEOptionObjectBaseProperty* property)
{
    DrawOptionLines(graphics, property, m_option, kResultLines);
}

int CGEOptionObjectDistance2Lines::GetInputBoundRect(LQRectF& rect)
{
    return IsInputComplete() ? BoxOf(rect, *GetInputGroup(0), 0, 4) : 0;
}

int CGEOptionObjectDistance2Lines::GetResultBoundRect(LQRectF& rect)
{
    return GetOptionLinesBound(rect, m_option, kResultLines);
}

int CGEOptionObjectDistance2Lines::ReadKeys(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Distance Option", m_option);
    return 1;
}

void CGEOptionObjectDistance2Lines::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Distance Option", m_option);
}

void CGEOptionObjectDistance2Lines::AssignFields(CGEOptionObjectShape& other)
{
    if (auto* o = dynamic_cast<CGEOptionObjectDistance2Lines*>(&other))
        m_option = o->m_option;
}

CLQGraphicObjectBase* CGEOptionObjectDistance2Lines::GetClone()
{
    return new CGEOptionObjectDistance2Lines(*this);
}
