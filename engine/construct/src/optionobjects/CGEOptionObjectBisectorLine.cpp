#include <gaugeengine/CGEOptionObjectBisectorLine.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/GeometryConstruct.h>

CGEOptionObjectBisectorLine::CGEOptionObjectBisectorLine(CLQGraphicObjectManager* manager)
    : CGEOptionObjectCrossingLines(manager, GEID_OPTION_BISECTOR_LINE, "Bisector Line Option", kLine1, kLine2)
{
}

CGEOptionObjectBisectorLine::CGEOptionObjectBisectorLine(CGEOptionObjectBisectorLine& other)
    : CGEOptionObjectCrossingLines(other.GetGraphicManager(), GEID_OPTION_BISECTOR_LINE,
                                   "Bisector Line Option", kLine1, kLine2)
{
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectBisectorLine::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    return geoption::AllLinesOrDistances(selected, 2);
}

int CGEOptionObjectBisectorLine::Calculate()
{
    LQPointF p[4], x, u0, u1;
    const int crossing = PrepareCrossing(p, x, u0, u1);
    if (crossing < 2)
        return crossing;
    LQPointF a, b;
    switch (SelectAngleBisectorLine1(p[0], p[1], p[2], p[3], x, u0, u1, a, b)) {
    case 1:
        m_drawGuide = 2;
        break;
    case 2:
        m_drawGuide = 0;
        break;
    case 3:
        m_drawGuide = 1;
        break;
    default:
        return 0;
    }
    AddResult(a);
    AddResult(b);
    if (SelectAngleBisectorLine2(p[0], p[1], p[2], p[3], x, u0, u1, a, b) < 1)
        return 0;
    AddResult(a);
    AddResult(b);
    return Succeed();
}

void CGEOptionObjectBisectorLine::PrepareGuidePath(float scale)
{
    if (ShowsGuide())
        CGEOptionObjectCrossingLines::PrepareGuidePath(scale);
    else
        ResetGuidePath();
}

void CGEOptionObjectBisectorLine::DrawGuide(Gdiplus::Graphics& graphics,
                                            CGEOptionObjectBaseProperty* property)
{
    if (ShowsGuide())
        CGEOptionObjectCrossingLines::DrawGuide(graphics, property);
}

CLQGraphicObjectBase* CGEOptionObjectBisectorLine::GetClone()
{
    return new CGEOptionObjectBisectorLine(*this);
}
