/*
 * Fits a line to at least three points, by a direct fit as method 0 and a Hough transform fit
 * otherwise, and builds the parallel band holding the deviations. Calculate writes two result
 * points and four guide points per method at fixed offsets, failed methods included, and the
 * drawing and bounding functions index by 2 * m and 4 * m. Unlike the circle preview, the methods
 * share one input group, which is put in order along the line of method 0.
 */
#include <gaugeengine/CGEOptionObjectOptimumLine.h>

#include "GEOptimumPreview.h"
#include "GEOptionObjectSupport.h"

#include <gaugeengine/CGEMeasureUnit.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqip/LQLineBestFitHT.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>
#include <lqmath/GeometryFit.h>
#include <lqmath/GeometryForm.h>

#include <lqdata/LQPoint3DArray.h>

#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr unsigned int kStringStraightness = 18759;
constexpr float kMarkerRadius = 3.0f;

// Cosine and sine of the normal (degrees), exact at multiples of 90.
LQPointF unitOf(double degrees)
{
    // Calculated cosines at right angles would leave a tiny remainder instead of zero and tilt the
    // band of a horizontal or vertical line slightly.
    const double quarter = degrees / 90.0;
    if (quarter == std::round(quarter)) {
        static const LQPointF kAxes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        // The double modulo handles negative angles: -90 gives quarter -1, then index 3, which is
        // (0, -1).
        return kAxes[((static_cast<int>(quarter) % 4) + 4) % 4];
    }
    const double a = degrees * std::numbers::pi / 180.0;
    return LQPointF(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)));
}

// A negative distance moves the point against u, which is how the minus side of the band comes
// about.
LQPointF moved(const LQPointF& p, const LQPointF& u, double d)
{
    return LQPointF(static_cast<float>(p.X + u.X * d), static_cast<float>(p.Y + u.Y * d));
}

// The points in their order along the line from p1 (the geometry library's sorting takes two lines).
void sortAlong(LQPointFArray& points, const LQPointF& p1, const LQPointF& p2)
{
    const double dx = p2.X - p1.X, dy = p2.Y - p1.Y;
    std::vector<LQPointF> v(points.GetData(), points.GetData() + points.GetSize());
    std::stable_sort(v.begin(), v.end(), [&](const LQPointF& a, const LQPointF& b) {
        // Compares projections onto p1-p2 without dividing by the length; that factor is the same
        // for both sides and cannot change the order. For p1 (0, 0) and p2 (2, 0), points at X 3
        // and 1 give 6 and 2, so the second comes first.
        return (a.X - p1.X) * dx + (a.Y - p1.Y) * dy < (b.X - p1.X) * dx + (b.Y - p1.Y) * dy;
    });
    for (size_t i = 0; i < v.size(); ++i)
        points[static_cast<INT_PTR>(i)] = v[i];
}

} // namespace

CGEOptionObjectOptimumLine::CGEOptionObjectOptimumLine(CLQGraphicObjectManager* manager)
    : CGEOptionObjectOptimumBase(manager, CLQGUID(GEID_OPTION_OPTIMUM_LINE), kMethods)
{
    CGEOptionObjectOptimumLine::Initialize();
}

CGEOptionObjectOptimumLine::CGEOptionObjectOptimumLine(CGEOptionObjectOptimumLine& other)
    : CGEOptionObjectOptimumBase(other)
{
    // Runs before the assignment, since it resets the chosen method, the fits and the alignments
    // that the copy brings in.
    CGEOptionObjectOptimumLine::Initialize();
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectOptimumLine::Initialize()
{
    CGEOptionObjectOptimumBase::Initialize();
    for (int& align : m_align)
        align = GEOptimumPreview::kAlignRight;
    SetInputIndex(1);
    SetResultIndex(2);
    CreateGuidePath(2);
    CreateInputPath(1);
    CreateResultPath(2);
    CreateSelectedPath(0);
    return 1;
}

int CGEOptionObjectOptimumLine::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    return geoption::AllPoints(selected, 3);
}

int CGEOptionObjectOptimumLine::GetTextAlign(int method) const
{
    return method >= 0 && method < kMethods ? m_align[method] : GEOptimumPreview::kAlignRight;
}

int CGEOptionObjectOptimumLine::Calculate()
{
    BeginCalculate(1);
    SetResultIndex(2);
    ResetFits();
    const int count = GetPointCount();
    if (count < 3)
        return 0;
    LQPointFArray& input = *GetInputGroup(0);
    for (int i = 0; i < count; ++i)
        input.Add(ShapePoint(i));
    // Taken before sortAlong reorders the input. The order is irrelevant to the deviations, and
    // both kinds of fit are measured against the same points.
    const LQPoint3DArray points3 = GEOptimumPreview::ToPoints3D(input);
    for (int k = 0; k < kMethods; ++k) {
        LQPointF p1, p2;
        int fitted = 0;
        if (k == 0) {
            fitted = GetLineFromMultiPoints(input, p1, p2, nullptr, 0) > 0;
        } else {
            // The fit receives a writable buffer, so it gets a copy and the shared input stays as
            // it is.
            LQPointFArray copy;
            copy.Copy(input);
            fitted =
                LQF_GetLineBestFitHT(p1, p2, copy.GetData(), static_cast<int>(copy.GetSize()), kAngleBins,
                                     kRasterSize, static_cast<float>(CGEMeasureUnit::GetPixelSize())) > 0;
        }
        // Two equal end points have no direction, and the angle, the normal and the band below
        // depend on one.
        fitted = fitted && std::isfinite(p1.X) && std::isfinite(p1.Y) && std::isfinite(p2.X) &&
                 std::isfinite(p2.Y) && (p1.X != p2.X || p1.Y != p2.Y);
        if (!fitted) {
            // A failed method keeps its places.
            for (int i = 0; i < 2; ++i)
                AddResult(LQPointF());
            // The zeros hold the places: the guides of method 1 start at point 4 whether or not
            // method 0 succeeded.
            for (int i = 0; i < 4; ++i)
                AddGuide(LQPointF());
            continue;
        }
        AddResult(p1);
        AddResult(p2);
        // The shared input is sorted once, by method 0. If that method fails, the points stay in
        // the order they were added.
        if (k == 0)
            sortAlong(input, p1, p2);
        // The band is shifted along the normal, a quarter turn from the line. The wrap keeps it at
        // 180 or below: a line at 135 degrees gives 225 and becomes -135.
        double normal = GetLineAngle(p1, p2) + 90.0;
        if (normal > 180.0)
            normal -= 360.0;
        const LQPointF u = unitOf(normal);
        LQPoint3DArray extremes;
        const LQSizeD profile =
            GetLineProfile(GEOptimumPreview::ToPoint3D(p1), GEOptimumPreview::ToPoint3D(p2), points3, nullptr,
                           k == 0 ? &extremes : nullptr);
        // Signed distances from the line, plus along the normal and minus usually against it. For
        // a line at 0 degrees the normal is (0, 1), so plus 0.2 raises Y by 0.2.
        const double plus = profile.Width, minus = profile.Height;
        // The order is plus edge, then minus edge, each from p1 to p2; PrepareGuidePath joins the
        // points in these pairs.
        AddGuide(moved(p1, u, plus));
        AddGuide(moved(p2, u, plus));
        AddGuide(moved(p1, u, minus));
        AddGuide(moved(p2, u, minus));
        // Extremes were requested for method 0 alone, so for another method the array is empty and
        // this adds nothing.
        for (INT_PTR i = 0; i < extremes.GetSize(); ++i)
            GetResultGroup(1)->Add(
                LQPointF(static_cast<float>(extremes[i].X), static_cast<float>(extremes[i].Y)));
        SetFit(k, GEOptimumPreview::MakeTexts(kStringStraightness, plus, minus));
        // Brought into 0 to 2 pi so that the quadrant tests below can work: -45 degrees becomes
        // 315.
        double rad = GetLineRAD(p1, p2);
        if (rad < 0.0)
            rad += 2.0 * std::numbers::pi;
        // The side depends on the slope and not on which end comes first: 45 and 225 degrees both
        // align right, 135 and 315 both left. Exactly 0 and 180 count as right, 90 and 270 as
        // left.
        const bool right =
            rad < std::numbers::pi / 2.0 || (rad >= std::numbers::pi && rad < 1.5 * std::numbers::pi);
        m_align[k] = right ? GEOptimumPreview::kAlignRight : GEOptimumPreview::kAlignLeft;
    }
    return Succeed();
}

void CGEOptionObjectOptimumLine::PrepareGuidePath(float scale)
{
    ResetGuidePath();
    const int m = GetChosenMethod();
    LQPointFArray guide;
    // Method 1 uses guide points 4 to 7, so it needs eight.
    if (m < 0 || !HasLine(m) || PrepareGuidePoints(guide, scale) < 4 * m + 4)
        return;
    LinePath(GetGuidePaths(), 0, guide[4 * m], guide[4 * m + 1]);
    LinePath(GetGuidePaths(), 1, guide[4 * m + 2], guide[4 * m + 3]);
}

void CGEOptionObjectOptimumLine::PrepareInputPath(float scale)
{
    ResetInputPath();
    LQPointFArray input;
    if (PrepareInputPoints(input, scale, 0) <= 3)
        return;
    if (Gdiplus::GraphicsPath* path = PathAt(GetInputPaths(), 0))
        CLQGeometryObject::GetPolylinePath(*path, input.GetData(), static_cast<int>(input.GetSize()), 1.0f);
}

void CGEOptionObjectOptimumLine::PrepareResultPath(float scale)
{
    ResetResultPath();
    const int m = GetChosenMethod();
    LQPointFArray result, markers;
    // Four points are the line ends of methods 0 and 1; the second reads result[2] and result[3].
    if (m < 0 || !HasLine(m) || PrepareResultPoints(result, scale, 0) < 4)
        return;
    LinePath(GetResultPaths(), 0, result[2 * m], result[2 * m + 1]);
    PrepareResultPoints(markers, scale, 1);
    for (INT_PTR i = 0; i < markers.GetSize(); ++i)
        DotPath(GetResultPaths(), 1, markers[i], kMarkerRadius);
}

int CGEOptionObjectOptimumLine::GetInputBoundRect(LQRectF& rect) { return GetInputPointsBound(rect); }

int CGEOptionObjectOptimumLine::GetGuideBoundRect(LQRectF& rect)
{
    const int m = GetChosenMethod();
    if (m < 0 || !HasLine(m) || !IsGuideComplete())
        return 0;
    return BoxOf(rect, GetGuidePoints(), 4 * m, 4);
}

int CGEOptionObjectOptimumLine::GetResultBoundRect(LQRectF& rect)
{
    const int m = GetChosenMethod();
    if (m < 0 || !HasLine(m) || !IsResultComplete())
        return 0;
    return BoxOf(rect, {Res(2 * m), Res(2 * m + 1)});
}

int CGEOptionObjectOptimumLine::ReadKeys(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Line Option", m_methods);
    // A stored preview holds its lines but not which fits succeeded: a line of some length counts.
    for (int k = 0; k < kMethods; ++k)
        SetFound(k, GetResultPointCount(0) >= 2 * k + 2 &&
                        (Res(2 * k).X != Res(2 * k + 1).X || Res(2 * k).Y != Res(2 * k + 1).Y));
    return 1;
}

void CGEOptionObjectOptimumLine::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Line Option", m_methods);
}

void CGEOptionObjectOptimumLine::AssignFields(CGEOptionObjectShape& other)
{
    CGEOptionObjectOptimumBase::AssignFields(other);
    // The alignments exist in this class alone, so a source of another kind leaves them unchanged.
    if (auto* o = dynamic_cast<CGEOptionObjectOptimumLine*>(&other))
        std::copy(std::begin(o->m_align), std::end(o->m_align), std::begin(m_align));
}

CLQGraphicObjectBase* CGEOptionObjectOptimumLine::GetClone() { return new CGEOptionObjectOptimumLine(*this); }
