/*
 * Works out the average, farthest and nearest distance between a point and a circle and prepares
 * the lines that show them. Calculate takes the point and the centre from the shape points, then
 * FinishKernel adds the circle's square, the extension lines and the result points. The groups are
 * filled in a fixed order, and the path, drawing and bounding methods address them by index, so a
 * change of order has to be made in all of them. The option bits choose what is shown; Calculate
 * does not read them.
 */
#include <gaugeengine/CGEOptionObjectDistancePointCircle.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/GeometryConstruct.h>

namespace {

// Passed to DotPath as it stands, without the scale factor that is given to the points.
constexpr float kMarkRadius = 4.0f;
// Length of the extension lines in radii: a radius of 10 hands 13 to GetPerpendicularLines.
constexpr float kExtension = 1.3f;

// Result paths of the average, maximum and minimum distance.
constexpr CGEOptionObjectShape::OptionLine kResultLines[] = {
    {CGEOptionObjectDistancePointCircle::kAverage, 0, 1},
    {CGEOptionObjectDistancePointCircle::kMaximum, 2, 4},
    {CGEOptionObjectDistancePointCircle::kMinimum, 3, 5}};

} // namespace

CGEOptionObjectDistancePointCircle::CGEOptionObjectDistancePointCircle(CLQGraphicObjectManager* manager)
    : CGEOptionObjectDistancePointCircle(manager, GEID_OPTION_DISTANCE_POINT_CIRCLE)
{
}

CGEOptionObjectDistancePointCircle::CGEOptionObjectDistancePointCircle(CLQGraphicObjectManager* manager,
                                                                       const CLQGUID& kind)
    : CGEOptionObjectShape(manager, kind)
{
    // The qualified call names this class's version, as an override in a derived class could not
    // run while this constructor is active.
    CGEOptionObjectDistancePointCircle::Initialize();
}

CGEOptionObjectDistancePointCircle::CGEOptionObjectDistancePointCircle(
    CGEOptionObjectDistancePointCircle& other)
    : CGEOptionObjectShape(other)
{
    // Has to come before the assignment, because Initialize puts m_option back to kAverage and
    // would wipe out a copied choice.
    CGEOptionObjectDistancePointCircle::Initialize();
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectDistancePointCircle::Initialize()
{
    CGEOptionObjectShape::Initialize();
    m_option = kAverage;
    // Slot 0 is the extension line at the point, 1 the dot on the point, 2 the far extension line
    // and 3 the near one. PrepareGuidePath and DrawGuide use the same numbers.
    CreateGuidePath(4);
    CreateInputPath(2);
    CreateResultPath(3);
    return 1;
}

void CGEOptionObjectDistancePointCircle::SetOption(unsigned long, CLQDataCell& value)
{
    ReadBits(value, m_option);
}

int CGEOptionObjectDistancePointCircle::GetRadius(float& radius)
{
    radius = GetRadiusValue();
    return 1;
}

int CGEOptionObjectDistancePointCircle::Calculate()
{
    BeginCalculate(1);
    // Too few points is a failure, not a success with nothing computed.
    if (GetPointCount() < 2)
        return 0;
    const LQPointF p = ShapePoint(0), centre = ShapePoint(1);
    // The point goes first into all three groups, so index 0 means the point in each of them; the
    // centre follows as result 1.
    AddGuide(p);
    AddInput(p);
    AddResult(p);
    AddResult(centre);
    return FinishKernel(p, centre);
}

// Takes the point and centre as arguments and appends to groups that the caller has already
// started. A zero return can leave some points behind, so the groups count as finished when
// Succeed has been reached.
int CGEOptionObjectDistancePointCircle::FinishKernel(const LQPointF& p, const LQPointF& centre)
{
    const float r = GetRadiusValue();
    LQPointF topLeft, bottomRight, a, b;
    if (!CircleSquare(centre, r, topLeft, bottomRight))
        return 0;
    // The square's corners end the input group, where PrepareInputPath looks for the circle.
    AddInput(topLeft);
    AddInput(bottomRight);
    // Cuts the circle with the line through the point and the centre. With the point at (0, 0),
    // the centre at (10, 0) and a radius of 4, the cuts are (6, 0) and (14, 0), which gives
    // distances of 6, 14 and an average of 10.
    if (GetIntersectingPointFromCircleLine(centre, r, p, centre, a, b) < 1)
        return 0;
    const LQPointF farSide = geoption::Farther(p, a, b, 1), nearSide = farSide == b ? a : b;
    const float length = kExtension * r;
    LQPointF ends[3][2];
    // This order fixes the guide indices: 1 and 2 at the point, 3 and 4 at the far side, 5 and 6
    // at the near side.
    const LQPointF through[3] = {p, farSide, nearSide};
    for (int k = 0; k < 3; ++k) {
        if (GetPerpendicularLines(p, centre, through[k], length, ends[k][0], ends[k][1]) < 1)
            return 0;
        AddGuide(ends[k][0]);
        AddGuide(ends[k][1]);
    }
    // Results 2 to 5 match kResultLines: 2 and 4 join the first ends at the point and the far
    // side, 3 and 5 join the second ends at the point and the near side. The two lines therefore
    // use different ends of the extension lines.
    AddResult(ends[0][0]);
    AddResult(ends[0][1]);
    AddResult(ends[1][0]);
    AddResult(ends[2][1]);
    return Succeed();
}

void CGEOptionObjectDistancePointCircle::PrepareGuidePath(float scale)
{
    // Cleared before the option test, so switching all options off also removes paths from an
    // earlier call.
    ResetGuidePath();
    if (!(m_option & kAny))
        return;
    LQPointFArray g;
    PrepareGuidePoints(g, scale);
    LinePath(GetGuidePaths(), 0, g[1], g[2]);
    if (m_option & kAverage)
        DotPath(GetGuidePaths(), 1, g[0], kMarkRadius);
    if (m_option & kMaximum)
        LinePath(GetGuidePaths(), 2, g[3], g[4]);
    if (m_option & kMinimum)
        LinePath(GetGuidePaths(), 3, g[5], g[6]);
}

void CGEOptionObjectDistancePointCircle::PrepareInputPath(float scale)
{
    ResetInputPath();
    LQPointFArray in;
    PrepareInputPoints(in, scale, 0);
    // The last two inputs are the circle's square. With three inputs one point precedes them and
    // becomes a dot; otherwise the first two inputs are drawn as a line.
    const int first = GetInputNeeded() - 2;
    if (first == 1)
        DotPath(GetInputPaths(), 0, in[0], kMarkRadius);
    else
        LinePath(GetInputPaths(), 0, in[0], in[1]);
    CirclePath(GetInputPaths(), 1, in[first], in[first + 1]);
}

void CGEOptionObjectDistancePointCircle::PrepareResultPath(float scale)
{
    PrepareOptionLines(scale, m_option, kResultLines);
}

void CGEOptionObjectDistancePointCircle::DrawGuide(Gdiplus::Graphics& graphics,
                                                   CGEOptionObjectBaseProperty* property)
{
    if (!property || !(m_option & kAny))
        return;
    DrawOne(graphics, property->GetGuidePen(), GetGuidePaths(), 0);
    if (m_option & kAverage)
        FillOne(graphics, property->GetGuideBrush(), GetGuidePaths(), 1);
    if (m_option & kMaximum)
        DrawOne(graphics, property->GetGuidePen(), GetGuidePaths(), 2);
    if (m_option & kMinimum)
        DrawOne(graphics, property->GetGuidePen(), GetGuidePaths(), 3);
}

void CGEOptionObjectDistancePointCircle::DrawInput(Gdiplus::Graphics& graphics,
                                                   CGEOptionObjectBaseProperty* property)
{
    if (!property)
        return;
    FillOne(graphics, property->GetInputBrush(), GetInputPaths(), 0);
    DrawOne(graphics, property->GetInputPen(), GetInputPaths(), 1);
}

void CGEOptionObjectDistancePointCircle::DrawResult(Gdiplus::Graphics& graphics,
                                                    CGEOptionObjectBaseProperty* property)
{
    DrawOptionLines(graphics, property, m_option, kResultLines);
}

void CGEOptionObjectDistancePointCircle::_Draw(Gdiplus::Graphics& graphics,
                                               CLQGraphicObjectBaseProperty* property)
{
    auto* style = dynamic_cast<CGEOptionObjectBaseProperty*>(property);
    if (!style)
        return;
    // Inputs are painted first and results last, so results lie on top. Each group has its own
    // completeness test and can be missing without stopping the others.
    if (IsInputComplete())
        DrawInput(graphics, style);
    if (IsGuideComplete())
        DrawGuide(graphics, style);
    if (IsResultComplete())
        DrawResult(graphics, style);
}

int CGEOptionObjectDistancePointCircle::GetGuideBoundRect(LQRectF& rect)
{
    if (!IsGuideComplete() || !(m_option & (kMinimum | kMaximum)))
        return 0;
    int used = 0;
    Join(rect, used, LQRectF(Guide(1), Guide(2)));
    if (m_option & kMaximum)
        Join(rect, used, LQRectF(Guide(3), Guide(4)));
    if (m_option & kMinimum)
        Join(rect, used, LQRectF(Guide(5), Guide(6)));
    return 1;
}

int CGEOptionObjectDistancePointCircle::GetInputBoundRect(LQRectF& rect)
{
    // The corners of the circle's square are among these inputs, so the box covers the whole
    // circle.
    return IsInputComplete() ? BoxOf(rect, *GetInputGroup(0), 0, GetInputNeeded()) : 0;
}

int CGEOptionObjectDistancePointCircle::GetResultBoundRect(LQRectF& rect)
{
    return GetOptionLinesBound(rect, m_option, kResultLines);
}

int CGEOptionObjectDistancePointCircle::ReadKeys(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Distance Option", m_option);
    return 1;
}

void CGEOptionObjectDistancePointCircle::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Distance Option", m_option);
}

void CGEOptionObjectDistancePointCircle::AssignFields(CGEOptionObjectShape& other)
{
    // A shape of another type leaves the option unchanged.
    if (auto* o = dynamic_cast<CGEOptionObjectDistancePointCircle*>(&other))
        m_option = o->m_option;
}

CLQGraphicObjectBase* CGEOptionObjectDistancePointCircle::GetClone()
{
    return new CGEOptionObjectDistancePointCircle(*this);
}
