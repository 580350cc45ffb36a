/*
 * Finds the line of a given length that spans two crossing lines with both ends equally far from
 * the crossing. Calculate gets the crossing and angle from the inherited PrepareLines, turns the
 * length into a distance along each line and cuts both lines at that distance. Diameter, guides
 * and storage come from the gage circle class.
 */
#include <gaugeengine/CGEOptionObjectGageLine.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/GeometryConstruct.h>

#include <cmath>
#include <numbers>

namespace {

// Sine of degrees brought into -180 to 180, exact where the preview needs it.
float Sine(float degrees)
{
    float h = std::fmod(degrees, 360.0f);
    if (h > 180.0f)
        h -= 360.0f;
    else if (h < -180.0f)
        h += 360.0f;
    // Computed in floating point, the sine of 180 degrees is a tiny non-zero number; as a divisor
    // it would give a huge distance instead of a refusal.
    if (h == 0.0f || h == 180.0f || h == -180.0f)
        return 0.0f;
    if (h == 90.0f)
        return 1.0f;
    if (h == -90.0f)
        return -1.0f;
    return static_cast<float>(std::sin(h * std::numbers::pi / 180.0));
}

} // namespace

CGEOptionObjectGageLine::CGEOptionObjectGageLine(CLQGraphicObjectManager* manager)
    : CGEOptionObjectGageCircle(manager, GEID_OPTION_GAGE_LINE)
{
}

CGEOptionObjectGageLine::CGEOptionObjectGageLine(CGEOptionObjectGageLine& other)
    : CGEOptionObjectGageCircle(other.GetGraphicManager(), GEID_OPTION_GAGE_LINE)
{
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectGageLine::Calculate()
{
    LQPointF p[4];
    if (!BeginWithInputs(p, 4))
        return 0;
    LQPointF x;
    if (!PrepareLines(p, x))
        return 0;
    const float half = m_angle / 2.0f;
    if (half == 0.0f)
        return 0;
    const float s = Sine(half);
    // Half the length divided by the sine of half the angle: length 10 at 60 degrees gives 5 / 0.5
    // = 10 from the crossing. A zero or negative sine ends in the refusal below.
    const float d = s != 0.0f ? m_diameter / 2.0f / s : 0.0f;
    if (!(d > 0.0f) || !std::isfinite(d))
        return 0;
    LQPointF a, b, c, e;
    if (GetIntersectingPointFromCircleLine(x, d, p[0], p[1], a, b) != 2 ||
        GetIntersectingPointFromCircleLine(x, d, p[2], p[3], c, e) != 2)
        return 0;
    // Each circle cuts its line on both sides of the crossing; the cut nearer the line's second
    // point is kept.
    const LQPointF r0 = geoption::Nearer(p[1], a, b, 0), r1 = geoption::Nearer(p[3], c, e, 0);
    AddResult(r0);
    AddResult(r1);
    if (m_angle >= kGuideAngle) {
        // The line ends take the places of the circle's feet, so the inherited guide path joins
        // them to the crossing.
        AddGuide(r0);
        AddGuide(r1);
    }
    return Succeed();
}

void CGEOptionObjectGageLine::PrepareResultPath(float scale)
{
    ResetResultPath();
    LQPointFArray res;
    PrepareResultPoints(res, scale, 0);
    LinePath(GetResultPaths(), 0, res[0], res[1]);
}

CLQGraphicObjectBase* CGEOptionObjectGageLine::GetClone() { return new CGEOptionObjectGageLine(*this); }
