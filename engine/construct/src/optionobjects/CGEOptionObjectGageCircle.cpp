/*
 * Places a circle of a given diameter against two crossing lines and draws guides from the
 * crossing to the points where it touches them. Calculate reads two points for each line, finds
 * the centre, stores the circle as the corners of its square and then calls PrepareLines for the
 * crossing and the angle. PrepareLines must run before m_angle is tested, since it sets that value
 * and adds the first guide point. Setting the diameter recalculates at once.
 */
#include <gaugeengine/CGEOptionObjectGageCircle.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/Geometry2D.h>
#include <lqmath/GeometryConstruct.h>

CGEOptionObjectGageCircle::CGEOptionObjectGageCircle(CLQGraphicObjectManager* manager)
    : CGEOptionObjectGageCircle(manager, GEID_OPTION_GAGE_CIRCLE)
{
}

// Lets a derived class reuse the setup under its own kind.
CGEOptionObjectGageCircle::CGEOptionObjectGageCircle(CLQGraphicObjectManager* manager, const CLQGUID& kind)
    : CGEOptionObjectShape(manager, kind)
{
    CGEOptionObjectGageCircle::Initialize();
}

CGEOptionObjectGageCircle::CGEOptionObjectGageCircle(CGEOptionObjectGageCircle& other)
    : CGEOptionObjectShape(other)
{
    CGEOptionObjectGageCircle::Initialize();
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectGageCircle::Initialize()
{
    CGEOptionObjectShape::Initialize();
    m_diameter = 0.0f;
    // Placeholder that stands until PrepareLines measures an angle.
    m_angle = -1.0f;
    CreateGuidePath(2);
    CreateInputPath(2);
    CreateResultPath(1);
    return 1;
}

int CGEOptionObjectGageCircle::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    return geoption::AllLinesOrDistances(selected, 2);
}

void CGEOptionObjectGageCircle::SetOption(unsigned long, CLQDataCell& value)
{
    float diameter = 0.0f;
    // A cell that can't be read as a float leaves the diameter and the current result untouched.
    if (ReadFloat(value, diameter))
        SetGageDiameter(diameter);
}

void CGEOptionObjectGageCircle::SetGageDiameter(float diameter)
{
    // Stored before the calculation that reads it. A zero or negative value is kept too, but
    // Calculate then returns 0.
    m_diameter = diameter;
    Calculate();
}

int CGEOptionObjectGageCircle::GetRadius(float& radius)
{
    radius = m_diameter / 2.0f;
    return 1;
}

int CGEOptionObjectGageCircle::PrepareLines(LQPointF points[4], LQPointF& crossing)
{
    // Any bisector type other than a crossing is refused before a guide is added or m_angle
    // changes.
    if (GetAngleBisectorLineType(points[0], points[1], points[2], points[3], crossing) != LQBLT_CROSSING)
        return 0;
    AddGuide(crossing);
    // The line points are aligned to the crossing first, because the angle is then measured from
    // these same points.
    AlignLinePoints(crossing, points[0], points[1], points[2], points[3]);
    GetIntersectingAngle(points[0], points[1], points[2], points[3], m_angle);
    return 1;
}

int CGEOptionObjectGageCircle::Calculate()
{
    LQPointF p[4];
    if (!BeginWithInputs(p, 4))
        return 0;
    const float r = m_diameter / 2.0f;
    // Written as a negated comparison so that NaN is refused along with zero and negative radii.
    if (!(r > 0.0f))
        return 0;
    LQPointF centre, topLeft, bottomRight, x;
    if (GetGageCircleFrom2Lines(p[0], p[1], p[2], p[3], r, centre) <= 0 ||
        !CircleSquare(centre, r, topLeft, bottomRight))
        return 0;
    AddResult(topLeft);
    AddResult(bottomRight);
    if (!PrepareLines(p, x))
        return 0;
    // Guides 1 and 2 are the feet of the perpendiculars from the centre. Below kGuideAngle they
    // are left out and the group holds just the crossing.
    if (m_angle >= kGuideAngle) {
        LQPointF foot1, foot2;
        if (!GetPerpendicularPoint(p[0], p[1], centre, foot1) ||
            !GetPerpendicularPoint(p[2], p[3], centre, foot2))
            return 0;
        AddGuide(foot1);
        AddGuide(foot2);
    }
    return Succeed();
}

void CGEOptionObjectGageCircle::PrepareGuidePath(float scale)
{
    ResetGuidePath();
    LQPointFArray g;
    PrepareGuidePoints(g, scale);
    LinePath(GetGuidePaths(), 0, g[0], g[1]);
    LinePath(GetGuidePaths(), 1, g[0], g[2]);
}

void CGEOptionObjectGageCircle::PrepareInputPath(float scale) { PrepareLinePairInput(scale); }

void CGEOptionObjectGageCircle::PrepareResultPath(float scale)
{
    ResetResultPath();
    LQPointFArray res;
    PrepareResultPoints(res, scale, 0);
    CirclePath(GetResultPaths(), 0, res[0], res[1]);
}

int CGEOptionObjectGageCircle::GetGuideBoundRect(LQRectF& rect)
{
    return IsGuideComplete() ? BoxOf(rect, GetGuidePoints(), 0, 3) : 0;
}

int CGEOptionObjectGageCircle::GetResultBoundRect(LQRectF& rect)
{
    // The stored corners are those of the square around the circle, so they already are its
    // bounds: a diameter of 10 reaches 5 to each side of the centre.
    return IsResultComplete() ? BoxOf(rect, {Res(0), Res(1)}) : 0;
}

int CGEOptionObjectGageCircle::ReadKeys(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Gage Diameter", m_diameter);
    return 1;
}

void CGEOptionObjectGageCircle::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Gage Diameter", m_diameter);
}

void CGEOptionObjectGageCircle::AssignFields(CGEOptionObjectShape& other)
{
    if (auto* o = dynamic_cast<CGEOptionObjectGageCircle*>(&other)) {
        m_diameter = o->m_diameter;
        // The angle is a calculated value, copied so that it agrees with the copied diameter and
        // points.
        m_angle = o->m_angle;
    }
}

CLQGraphicObjectBase* CGEOptionObjectGageCircle::GetClone() { return new CGEOptionObjectGageCircle(*this); }
