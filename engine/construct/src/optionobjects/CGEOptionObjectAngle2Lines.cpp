/*
 * Constructs the angle between two crossing lines as arcs around their crossing point. Calculate
 * turns four points into a radius, a start angle, signed sweeps and sixteen result points. The
 * path and bound-rect methods pick from those points by fixed index, so the result order and the
 * index tables must change together. The option bits choose which of the four arcs appear and
 * whether the section points replace the object's own.
 */
#include <gaugeengine/CGEOptionObjectAngle2Lines.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/Geometry2D.h>
#include <lqmath/GeometryConstruct.h>

#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The bit of each arc in drawing order and the result points of its second end mark.
constexpr unsigned long kArcBits[4] = {
    CGEOptionObjectAngle2Lines::kAngle1, CGEOptionObjectAngle2Lines::kAngle2,
    CGEOptionObjectAngle2Lines::kAcute, CGEOptionObjectAngle2Lines::kObtuse};
// Each entry starts a pair: arc k has its mark between points kMarkPoints[k] and kMarkPoints[k] +
// 1, so the last pair is 14 and 15, the end of the result array.
constexpr int kMarkPoints[4] = {8, 10, 12, 14};

// Sweep from start to a, turned the short way across 0.
float Sweep(float start, float a)
{
    // From 350 to 10 the difference is -340; a lies below 170, so 360 is added and the sweep is
    // 20. From 10 to 350 it is 340; a lies above 190, so the sweep becomes -20. A start of exactly
    // 180 needs no correction, since angles from 0 to 360 then differ from it by at most 180.
    float sweep = a - start;
    if (start < 180.0f && a > start + 180.0f)
        sweep -= 360.0f;
    else if (start > 180.0f && a < start - 180.0f)
        sweep += 360.0f;
    return sweep;
}

// The point at distance d from x on the line x-towards, on towards' side.
LQPointF MarkPoint(const LQPointF& x, const LQPointF& towards, float d)
{
    LQPointF a, b;
    // A circle around x cuts the line on both sides of x, so the cut nearer to towards is taken.
    // With no cut, x itself is returned and the mark shrinks towards it.
    if (GetIntersectingPointFromCircleLine(x, d, x, towards, a, b) < 1)
        return x;
    return geoption::Nearer(towards, a, b, 1);
}

} // namespace

CGEOptionObjectAngle2Lines::CGEOptionObjectAngle2Lines(CLQGraphicObjectManager* manager)
    : CGEOptionObjectShape(manager, GEID_OPTION_ANGLE_2LINES)
{
    CGEOptionObjectAngle2Lines::Initialize();
}

CGEOptionObjectAngle2Lines::CGEOptionObjectAngle2Lines(CGEOptionObjectAngle2Lines& other)
    : CGEOptionObjectShape(other)
{
    // Must come before the assignment: run after it, Initialize would put the defaults over the
    // copied section, option and angles.
    CGEOptionObjectAngle2Lines::Initialize();
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectAngle2Lines::Initialize()
{
    CGEOptionObjectShape::Initialize();
    m_section.RemoveAll();
    m_option = kAngle1;
    m_start = m_sweep1 = m_sweep2 = m_acute = m_obtuse = 0.0f;
    // Five guide paths: one to the start of the arcs and one to the end of each arc. The twelve
    // result paths are three for each of the four arcs: the arc, then its two end marks.
    CreateGuidePath(5);
    CreateInputPath(2);
    CreateResultPath(12);
    return 1;
}

int CGEOptionObjectAngle2Lines::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    return geoption::AllLinesOrDistances(selected, 2);
}

void CGEOptionObjectAngle2Lines::SetOption(unsigned long, CLQDataCell& value)
{
    // The bits can switch between the section and the object's own points, so the geometry has to
    // be worked out again and not just redrawn.
    if (ReadBits(value, m_option))
        Calculate();
}

int CGEOptionObjectAngle2Lines::GetRadius(float& radius)
{
    radius = GetRadiusValue();
    return 1;
}

int CGEOptionObjectAngle2Lines::Calculate()
{
    BeginCalculate(1);
    const bool section = (m_option & kSection) != 0;
    // The object's own four points are required even when the section supplies the geometry.
    if (GetPointCount() < 4 || (section && m_section.GetSize() < 4))
        return 0;
    LQPointF i0, i1, i2, i3;
    const LQPointFArray& from = section ? m_section : GetPointArray();
    i0 = from[0], i1 = from[1], i2 = from[2], i3 = from[3];
    for (const LQPointF& p : {i0, i1, i2, i3})
        AddInput(p);
    // For failures after the inputs were added: section points are taken out of the input group
    // again, while the object's own points stay there.
    auto fail = [&] {
        if (section)
            GetInputGroup(0)->RemoveAll();
        return 0;
    };

    LQPointF x;
    // Lines that do not cross, such as parallel ones, have no vertex to centre the arcs on.
    if (GetAngleBisectorLineType(i0, i1, i2, i3, x) != LQBLT_CROSSING)
        return fail();
    AlignLinePoints(x, i0, i1, i2, i3);
    LQPointF m1, m2;
    // The midpoints set the radius. If the crossing lies outside both segments, each segment's own
    // midpoint counts; otherwise, for both lines, the middle between the crossing and the second
    // point. With the crossing at 0 and a segment from 4 to 10, the distance is 7 in the first
    // case and 5 in the second.
    if (!PtInLine(x, i0, i1) && !PtInLine(x, i2, i3)) {
        m1 = GetMiddlePoint(i0, i1);
        m2 = GetMiddlePoint(i2, i3);
    } else {
        m1 = GetMiddlePoint(x, i1);
        m2 = GetMiddlePoint(x, i3);
    }
    // The line with the nearer midpoint becomes the first, so that m1 lies at radius r itself and
    // can start the arcs. Distances 8 and 5 swap the lines and give r = 5. The inputs added above
    // keep their original order.
    const float d1 = geoption::Distance(x, m1), d2 = geoption::Distance(x, m2);
    if (d1 > d2) {
        std::swap(i0, i2);
        std::swap(i1, i3);
        std::swap(m1, m2);
    }
    const float r = std::min(d1, d2);
    LQPointF res[16];
    res[0] = x;
    res[1] = m1;
    // The circle cuts the second line on opposite sides of the crossing. The swap below settles
    // which cut comes first, whatever order they were returned in, because res[2] ends the first
    // arc and res[3] the second.
    if (GetIntersectingPointFromCircleLine(x, r, i2, i3, res[2], res[3]) != 2)
        return fail();
    if (PtInLine(x, i3, res[3]))
        std::swap(res[2], res[3]);

    float a2 = 0.0f, a3 = 0.0f;
    if (!GetIntersectingAngleXAxis(x, res[1], m_start) || !GetIntersectingAngleXAxis(x, res[2], a2) ||
        !GetIntersectingAngleXAxis(x, res[3], a3))
        return fail();
    // With a start of 0 and ends at 50 and 230, the sweeps are 50 and -130. The ends lie opposite
    // each other, so the sizes add up to 180.
    m_sweep1 = Sweep(m_start, a2);
    m_sweep2 = Sweep(m_start, a3);

    // The end marks cross the arc by a tenth of the shorter line on either side: with r = 50 and a
    // shorter line of 40, they run from 46 to 54.
    const float m = std::min(geoption::Distance(i0, i1), geoption::Distance(i2, i3));
    const float inner = r - 0.1f * m, outer = r + 0.1f * m;
    res[6] = MarkPoint(x, res[1], inner);
    res[7] = MarkPoint(x, res[1], outer);
    res[8] = MarkPoint(x, res[2], inner);
    res[9] = MarkPoint(x, res[2], outer);
    res[10] = MarkPoint(x, res[3], outer);
    res[11] = MarkPoint(x, res[3], inner);
    // The smaller sweep by size is the acute one; two equal sweeps make the second one acute.
    // Points 4 and 5 become the acute and obtuse ends, and 12 to 15 repeat the mark points in that
    // order, so drawing can index by arc alone. Sweeps of 50 and -130 copy 8 to 11 unchanged.
    const bool firstAcute = std::fabs(m_sweep1) < std::fabs(m_sweep2);
    m_acute = firstAcute ? m_sweep1 : m_sweep2;
    m_obtuse = firstAcute ? m_sweep2 : m_sweep1;
    res[4] = firstAcute ? res[2] : res[3];
    res[5] = firstAcute ? res[3] : res[2];
    const int order[4] = {8, 9, 10, 11};
    const int swapped[4] = {10, 11, 8, 9};
    for (int k = 0; k < 4; ++k)
        res[12 + k] = res[firstAcute ? order[k] : swapped[k]];

    SetRadiusValue(r);
    for (const LQPointF& p : res)
        AddResult(p);
    // The guide takes the crossing, the arc start and the four arc ends, which is why guide path 1
    // + k runs to guide point 2 + k.
    for (int k = 0; k < 6; ++k)
        AddGuide(res[k]);
    return Succeed();
}

void CGEOptionObjectAngle2Lines::PrepareGuidePath(float scale)
{
    ResetGuidePath();
    if (!AnyAngle())
        return;
    LQPointFArray g;
    PrepareGuidePoints(g, scale);
    LinePath(GetGuidePaths(), 0, g[0], g[1]);
    for (int k = 0; k < 4; ++k)
        if (m_option & kArcBits[k])
            LinePath(GetGuidePaths(), 1 + k, g[0], g[2 + k]);
}

void CGEOptionObjectAngle2Lines::PrepareInputPath(float scale) { PrepareLinePairInput(scale); }

void CGEOptionObjectAngle2Lines::PrepareResultPath(float scale)
{
    ResetResultPath();
    if (!AnyAngle())
        return;
    LQPointFArray res;
    PrepareResultPoints(res, scale, 0);
    const float r = GetRadiusValue() * scale;
    const LQPointF c = res[0];
    const float sweeps[4] = {m_sweep1, m_sweep2, m_acute, m_obtuse};
    for (int k = 0; k < 4; ++k) {
        if (!(m_option & kArcBits[k]))
            continue;
        // The stored angles run opposite to the clockwise angles of GDI+, so the start is mirrored
        // and the sweep negated: a start of 30 with a sweep of 50 becomes 330 and -50.
        ArcPath(GetResultPaths(), 3 * k, LQPointF(c.X - r, c.Y - r), LQPointF(c.X + r, c.Y + r),
                360.0f - m_start, -sweeps[k]);
        LinePath(GetResultPaths(), 3 * k + 1, res[6], res[7]);
        LinePath(GetResultPaths(), 3 * k + 2, res[kMarkPoints[k]], res[kMarkPoints[k] + 1]);
    }
}

void CGEOptionObjectAngle2Lines::DrawGuide(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property)
{
    if (AnyAngle())
        CGEOptionObjectShape::DrawGuide(graphics, property);
}

void CGEOptionObjectAngle2Lines::DrawResult(Gdiplus::Graphics& graphics,
                                            CGEOptionObjectBaseProperty* property)
{
    if (!property || !AnyAngle())
        return;
    // Path 3k is an arc and the two after it are its end marks, which take the second pen.
    for (int i = 0; i < GetResultPathCount(); ++i)
        DrawOne(graphics, i % 3 == 0 ? property->GetResultPen() : property->GetResultPen2(), GetResultPaths(),
                i);
}

int CGEOptionObjectAngle2Lines::GetGuideBoundRect(LQRectF& rect)
{
    if (!IsGuideComplete() || !AnyAngle())
        return 0;
    int used = 0;
    Join(rect, used, LQRectF(Guide(0), Guide(1)));
    for (int k = 0; k < 4; ++k)
        if (m_option & kArcBits[k])
            Join(rect, used, LQRectF(Guide(0), Guide(2 + k)));
    return 1;
}

int CGEOptionObjectAngle2Lines::GetInputBoundRect(LQRectF& rect)
{
    return IsInputComplete() ? BoxOf(rect, *GetInputGroup(0), 0, 4) : 0;
}

int CGEOptionObjectAngle2Lines::GetResultBoundRect(LQRectF& rect)
{
    if (!IsResultComplete() || !AnyAngle())
        return 0;
    const float r = GetRadiusValue();
    const LQPointF c = Res(0);
    int used = 0;
    // Uses the box of the whole circle, so the rect does not depend on the sweep and can be larger
    // than the visible arc.
    Join(rect, used, LQRectF(LQPointF(c.X - r, c.Y - r), LQPointF(c.X + r, c.Y + r)));
    Join(rect, used, LQRectF(Res(6), Res(7)));
    for (int k = 0; k < 4; ++k)
        if (m_option & kArcBits[k])
            Join(rect, used, LQRectF(Res(kMarkPoints[k]), Res(kMarkPoints[k] + 1)));
    return 1;
}

int CGEOptionObjectAngle2Lines::ReadKeys(CLQArchiveElement* element)
{
    // The angles come from Calculate, but reading does not run it; they are restored as stored, so
    // each needs the same key here and in WriteKeys.
    ReadArchiveAttribute(element, "Angle Option", m_option);
    ReadArchiveAttribute(element, "Start Angle", m_start);
    ReadArchiveAttribute(element, "Sweep Angle 1", m_sweep1);
    ReadArchiveAttribute(element, "Sweep Angle 2", m_sweep2);
    ReadArchiveAttribute(element, "Acute Sweep Angle", m_acute);
    ReadArchiveAttribute(element, "Obtuse Sweep Angle", m_obtuse);
    return 1;
}

void CGEOptionObjectAngle2Lines::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Angle Option", m_option);
    WriteArchiveAttribute(element, "Start Angle", m_start);
    WriteArchiveAttribute(element, "Sweep Angle 1", m_sweep1);
    WriteArchiveAttribute(element, "Sweep Angle 2", m_sweep2);
    WriteArchiveAttribute(element, "Acute Sweep Angle", m_acute);
    WriteArchiveAttribute(element, "Obtuse Sweep Angle", m_obtuse);
}

void CGEOptionObjectAngle2Lines::AssignFields(CGEOptionObjectShape& other)
{
    // A source of an unrelated shape class fails the cast and leaves these fields as they are.
    if (auto* o = dynamic_cast<CGEOptionObjectAngle2Lines*>(&other)) {
        m_section.Copy(o->m_section);
        m_option = o->m_option;
        m_start = o->m_start;
        m_sweep1 = o->m_sweep1;
        m_sweep2 = o->m_sweep2;
        m_acute = o->m_acute;
        m_obtuse = o->m_obtuse;
    }
}

CLQGraphicObjectBase* CGEOptionObjectAngle2Lines::GetClone() { return new CGEOptionObjectAngle2Lines(*this); }
