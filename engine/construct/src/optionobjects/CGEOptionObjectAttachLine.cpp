/*
 * Extends two lines to the point where they cross. QueryCanConstruct decides from the 3D device
 * points whether the selected pair qualifies, while Calculate works on 2D points prepared by the
 * crossing-lines base and returns each extension as a pair of points.
 */
#include <gaugeengine/CGEOptionObjectAttachLine.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/GeometryConstruct.h>

#include <algorithm>

CGEOptionObjectAttachLine::CGEOptionObjectAttachLine(CLQGraphicObjectManager* manager)
    : CGEOptionObjectCrossingLines(manager, GEID_OPTION_ATTACH_LINE, "Attach Line Option", kLine1, kLine2)
{
}

CGEOptionObjectAttachLine::CGEOptionObjectAttachLine(CGEOptionObjectAttachLine& other)
    : CGEOptionObjectCrossingLines(other.GetGraphicManager(), GEID_OPTION_ATTACH_LINE, "Attach Line Option",
                                   kLine1, kLine2)
{
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectAttachLine::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    if (selected.GetSize() != 2)
        return 0;
    LQPoint3D ends[2][2];
    for (int i = 0; i < 2; ++i) {
        CGEMeasureBase* line = selected[i];
        if (!line || !CGEHelper::IsLineObject(line))
            return 0;
        const LQPoint3DArray* points = line->GetDevicePointArray(0);
        if (!points || points->GetSize() < 2)
            return 0;
        ends[i][0] = (*points)[0];
        ends[i][1] = (*points)[1];
    }
    LQPoint3D x;
    if (GetIntersectingPoint(ends[0][0], ends[0][1], ends[1][0], ends[1][1], x) <= 0)
        return 0;
    int inside = 0;
    for (auto& end : ends) {
        const double length = GetDistance(end[0], end[1]);
        // The crossing lies within a line if neither end is farther from it than the line is long.
        // On a line from 0 to 10, a crossing at 4 gives 4 and 6 and counts as inside; one at 13
        // gives 13 and 3 and does not.
        if (length >= std::max(GetDistance(x, end[0]), GetDistance(x, end[1])))
            ++inside;
    }
    // When both lines already reach the crossing, there is nothing to extend.
    return inside == 2 ? 0 : 1;
}

int CGEOptionObjectAttachLine::Calculate()
{
    LQPointF p[4], x, u0, u1;
    const int crossing = PrepareCrossing(p, x, u0, u1);
    if (crossing < 2)
        return crossing;
    // The crossing is added twice because the results are read as two pairs, each running from the
    // crossing to the nearer end of one line.
    AddResult(x);
    AddResult(geoption::Nearer(x, p[0], p[1], 1));
    AddResult(x);
    AddResult(geoption::Nearer(x, p[2], p[3], 1));
    m_drawGuide = 2;
    return Succeed();
}

CLQGraphicObjectBase* CGEOptionObjectAttachLine::GetClone() { return new CGEOptionObjectAttachLine(*this); }
