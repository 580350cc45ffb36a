/*
 * Finds the internal and exterior tangent lines of two circles and previews the ones the user asks
 * for. Calculate turns two centres and two radii into input squares, eight result points and a
 * line count per kind. ShownLines then combines those counts with the option bits into a mask, and
 * path building, drawing and bounds all go by that mask, so they agree on which lines exist.
 */
#include <gaugeengine/CGEOptionObjectTangentLine2Circles.h>

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/GeometryConstruct.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// Result paths 0 to 3, each shown while its bit of ShownLines is set.
constexpr CGEOptionObjectShape::OptionLine kLines[] = {{0x1, 0, 1}, {0x2, 2, 3}, {0x4, 4, 5}, {0x8, 6, 7}};

} // namespace

CGEOptionObjectTangentLine2Circles::CGEOptionObjectTangentLine2Circles(CLQGraphicObjectManager* manager)
    : CGEOptionObjectTangentLine2Circles(manager, GEID_OPTION_TANGENT_LINE_2CIRCLES)
{
}

CGEOptionObjectTangentLine2Circles::CGEOptionObjectTangentLine2Circles(CLQGraphicObjectManager* manager,
                                                                       const CLQGUID& kind)
    : CGEOptionObjectShape(manager, kind)
{
    // Runs this class's version even while a derived object is being built; a derived class has to
    // set up its own fields itself.
    CGEOptionObjectTangentLine2Circles::Initialize();
}

CGEOptionObjectTangentLine2Circles::CGEOptionObjectTangentLine2Circles(
    CGEOptionObjectTangentLine2Circles& other)
    : CGEOptionObjectTangentLine2Circles(other.GetGraphicManager())
{
    CGEOptionObjectShape::operator=(other);
}

// Starts with both kinds of line chosen and radii of zero, which Calculate refuses until real ones
// arrive through SetInfo.
int CGEOptionObjectTangentLine2Circles::Initialize()
{
    CGEOptionObjectShape::Initialize();
    m_option = kAll;
    m_radius1 = m_radius2 = 0.0f;
    m_internal = m_exterior = 0;
    CreateInputPath(2);
    // One path for each entry of kLines; the two must grow together.
    CreateResultPath(4);
    return 1;
}

void CGEOptionObjectTangentLine2Circles::SetOption(unsigned long, CLQDataCell& value)
{
    // The id is ignored. The option is applied only in ShownLines, so another choice needs no new
    // tangent calculation.
    ReadBits(value, m_option);
}

void CGEOptionObjectTangentLine2Circles::SetInfo(unsigned long id, CLQDataCell& value)
{
    ReadRadiusInfo(id, value, m_radius1, m_radius2);
}

int CGEOptionObjectTangentLine2Circles::Calculate()
{
    BeginCalculate(1);
    // Cleared before the early returns, so a failed run cannot leave the line counts of the
    // previous circles behind.
    m_internal = m_exterior = 0;
    if (GetPointCount() < 2)
        return 0;
    const LQPointF c1 = ShapePoint(0), c2 = ShapePoint(1);
    // A circle needs a positive radius; the first circle's square stays when the second has none.
    for (const auto& [centre, radius] : {std::pair{c1, m_radius1}, std::pair{c2, m_radius2}}) {
        LQPointF topLeft, bottomRight;
        // Written as a negated comparison so that a NaN radius is refused along with zero and
        // negative ones.
        if (!(radius > 0.0f) || !CircleSquare(centre, radius, topLeft, bottomRight))
            return 0;
        AddInput(topLeft);
        AddInput(bottomRight);
    }
    // The centres serve as start values, so an entry the call leaves unset still holds a defined
    // point.
    LQPointF q[4] = {c1, c2, c1, c2};
    m_internal = GetInternalTangentLinesFromTwoCircles(c1, m_radius1, c2, m_radius2, q[0], q[1], q[2], q[3]);
    // All four points are added whatever the count. The exterior lines therefore always start at
    // result point 4, as kLines expects.
    for (const LQPointF& p : q)
        AddResult(p);
    // Reset to the centres so that no internal tangent point can pass for an exterior one.
    q[0] = q[2] = c1;
    q[1] = q[3] = c2;
    // The count is kept as found: a single exterior line (one circle inside the other, touching) is not
    // shown or offered as two.
    m_exterior = GetExteriorTangentLinesFromTwoCircles(c1, m_radius1, c2, m_radius2, q[0], q[1], q[2], q[3]);
    for (const LQPointF& p : q)
        AddResult(p);
    // Two circles without a common tangent still finish and return 1; only the calculated flag
    // stays 0.
    SetCalculated(m_internal > 0 || m_exterior > 0 ? 1 : 0);
    SetFinished(1);
    return 1;
}

// Gives one bit per line to show. With both options set, crossing circles have 0 internal and 2
// exterior lines, which gives 0x4 | 0x8 = 0xC; a lone internal line gives 0x1.
unsigned long CGEOptionObjectTangentLine2Circles::ShownLines()
{
    if (!IsResultComplete())
        return 0;
    unsigned long shown = 0;
    if (m_option & kInternal)
        shown |= (m_internal > 0 ? 0x1ul : 0) | (m_internal > 1 ? 0x2ul : 0);
    if (m_option & kExterior)
        shown |= (m_exterior > 0 ? 0x4ul : 0) | (m_exterior > 1 ? 0x8ul : 0);
    return shown;
}

void CGEOptionObjectTangentLine2Circles::PrepareInputPath(float scale)
{
    ResetInputPath();
    LQPointFArray in;
    // Each circle takes two corners, so with fewer than four points neither circle is drawn, even
    // if the first one's square is there.
    if (PrepareInputPoints(in, scale, 0) < 4)
        return;
    CirclePath(GetInputPaths(), 0, in[0], in[1]);
    CirclePath(GetInputPaths(), 1, in[2], in[3]);
}

void CGEOptionObjectTangentLine2Circles::PrepareResultPath(float scale)
{
    PrepareOptionLines(scale, ShownLines(), kLines);
}

void CGEOptionObjectTangentLine2Circles::DrawResult(Gdiplus::Graphics& graphics,
                                                    CGEOptionObjectBaseProperty* property)
{
    if (property && ShownLines())
        DrawPath(graphics, property->GetResultPen(), GetResultPaths());
}

int CGEOptionObjectTangentLine2Circles::GetInputBoundRect(LQRectF& rect)
{
    // Covers the four square corners, two per circle, which enclose both circles.
    return IsInputComplete() ? BoxOf(rect, *GetInputGroup(0), 0, 4) : 0;
}

int CGEOptionObjectTangentLine2Circles::GetResultBoundRect(LQRectF& rect)
{
    return GetOptionLinesBound(rect, ShownLines(), kLines);
}

// The line counts are stored with the option and radii because ShownLines reads them without
// recalculating. A stored 5 becomes 2 and a stored -1 becomes 0.
int CGEOptionObjectTangentLine2Circles::ReadKeys(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "TangentLine Option", m_option);
    ReadArchiveAttribute(element, "Radius1", m_radius1);
    ReadArchiveAttribute(element, "Radius2", m_radius2);
    ReadArchiveAttribute(element, "Internal", m_internal);
    ReadArchiveAttribute(element, "Exterior", m_exterior);
    // Two circles have at most two lines of each kind.
    m_internal = std::clamp(m_internal, 0, 2);
    m_exterior = std::clamp(m_exterior, 0, 2);
    return 1;
}

// The key names must match those in ReadKeys exactly.
void CGEOptionObjectTangentLine2Circles::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "TangentLine Option", m_option);
    WriteArchiveAttribute(element, "Radius1", m_radius1);
    WriteArchiveAttribute(element, "Radius2", m_radius2);
    WriteArchiveAttribute(element, "Internal", m_internal);
    WriteArchiveAttribute(element, "Exterior", m_exterior);
}

void CGEOptionObjectTangentLine2Circles::AssignFields(CGEOptionObjectShape& other)
{
    // An object of another type leaves these fields unchanged.
    if (auto* o = dynamic_cast<CGEOptionObjectTangentLine2Circles*>(&other)) {
        m_option = o->m_option;
        m_radius1 = o->m_radius1;
        m_radius2 = o->m_radius2;
        m_internal = o->m_internal;
        m_exterior = o->m_exterior;
    }
}

CLQGraphicObjectBase* CGEOptionObjectTangentLine2Circles::GetClone()
{
    return new CGEOptionObjectTangentLine2Circles(*this);
}
