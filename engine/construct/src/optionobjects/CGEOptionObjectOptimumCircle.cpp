/*
 * Fits a circle to at least four points by four methods and keeps the outcome of each, so that
 * choosing another method needs no new fit. Calculate stores circles and deviation bands as
 * squares given by two opposite corners, in fixed places per method, and the path and bounding
 * functions find them again by index. A method that fails still fills its places, since otherwise
 * the indexes of the later ones would shift. Fit is the step the arc class replaces.
 */
#include <gaugeengine/CGEOptionObjectOptimumCircle.h>

#include "GEOptimumPreview.h"
#include "GEOptionObjectSupport.h"

#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/CLQGeometryObject.h>
#include <lqmath/GeometryFit.h>
#include <lqmath/GeometryForm.h>

#include <lqdata/LQPoint3DArray.h>

#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr unsigned int kStringCircularity = 18760;
constexpr float kMarkerRadius = 3.0f;
// Group 0 holds the circle squares of the four methods; groups 1 to 4 hold the support points of
// methods 0 to 3.
constexpr int kResultGroups = 5;

// The points in the order they go round the centre, starting at the first one (the geometry library has
// no sorting of circle points, so it is done here).
void sortAround(LQPointFArray& points, const LQPointF& centre)
{
    if (points.GetSize() < 2)
        return;
    const double first = std::atan2(points[0].Y - centre.Y, points[0].X - centre.X);
    std::vector<std::pair<double, LQPointF>> keyed;
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        double a = std::atan2(points[i].Y - centre.Y, points[i].X - centre.X) - first;
        // Brings the angle into one turn counted from the first point. With the first point at 170
        // degrees, one at -170 gives -340 and becomes 20, so it follows closely instead of sorting
        // ahead of the start.
        if (a < 0.0)
            a += 2.0 * 3.141592653589793;
        keyed.emplace_back(a, points[i]);
    }
    // Points at equal angles keep their input order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        points[i] = keyed[static_cast<size_t>(i)].second;
}

} // namespace

CGEOptionObjectOptimumCircle::CGEOptionObjectOptimumCircle(CLQGraphicObjectManager* manager)
    : CGEOptionObjectOptimumCircle(manager, CLQGUID(GEID_OPTION_OPTIMUM_CIRCLE))
{
}

CGEOptionObjectOptimumCircle::CGEOptionObjectOptimumCircle(CLQGraphicObjectManager* manager,
                                                           const CLQGUID& kind)
    : CGEOptionObjectOptimumBase(manager, kind, kMethods)
{
    CGEOptionObjectOptimumCircle::Initialize();
}

CGEOptionObjectOptimumCircle::CGEOptionObjectOptimumCircle(CGEOptionObjectOptimumCircle& other)
    : CGEOptionObjectOptimumBase(other)
{
    // Has to run before the assignment: it sets the methods back to the default and clears the
    // fits, which would wipe what had just been copied.
    CGEOptionObjectOptimumCircle::Initialize();
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectOptimumCircle::Initialize()
{
    CGEOptionObjectOptimumBase::Initialize();
    SetInputIndex(kMethods);
    SetResultIndex(kResultGroups);
    CreateGuidePath(2);
    CreateInputPath(1);
    CreateResultPath(2);
    CreateSelectedPath(0);
    return 1;
}

int CGEOptionObjectOptimumCircle::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    // The same minimum of four that Calculate and IsInputComplete demand.
    return geoption::AllPoints(selected, 4);
}

int CGEOptionObjectOptimumCircle::GetTextAlign() const { return GEOptimumPreview::kAlignRight; }

int CGEOptionObjectOptimumCircle::GetCircle(int method, LQPointF& centre, float& radius) const
{
    // Method 2 reads points 4 and 5 of group 0, so six must be there.
    if (!HasCircle(method) || GetResultPointCount(0) < 2 * method + 2)
        return 0;
    const LQPointF a = GetResultPoint(0, 2 * method), b = GetResultPoint(0, 2 * method + 1);
    // Corners (2, 3) and (12, 13) give centre (7, 8) and radius 5.
    centre = LQPointF((a.X + b.X) * 0.5f, (a.Y + b.Y) * 0.5f);
    radius = (b.X - a.X) * 0.5f;
    return 1;
}

// Maps a method to its squares in the flat guide list. Methods 0 and 3 have an outer and an inner
// square, 1 just the outer, 2 just the inner, which puts them at points 0-3, 8-11, 4-5 and 6-7.
// The method is not checked here, so callers rule out -1 first.
void CGEOptionObjectOptimumCircle::GuideSquares(int method, int& first, int& count)
{
    static const int kFirst[kMethods] = {0, 4, 6, 8}, kCount[kMethods] = {2, 1, 1, 2};
    first = kFirst[method];
    count = kCount[method];
}

int CGEOptionObjectOptimumCircle::Fit(const LQPointFArray& points, int method, LQPointF& centre,
                                      float& radius)
{
    return GetCircleFromMultiPoints(points, centre, radius, method) > 0;
}

int CGEOptionObjectOptimumCircle::Calculate()
{
    BeginCalculate(1);
    // The loop below dereferences input groups 0 to 3 and result groups 1 to 4, so the group
    // counts have to be set before it.
    SetInputIndex(kMethods);
    SetResultIndex(kResultGroups);
    ResetFits();
    const int count = GetPointCount();
    if (count < 4)
        return 0;
    LQPointFArray points;
    for (int i = 0; i < count; ++i)
        points.Add(ShapePoint(i));
    for (int k = 0; k < kMethods; ++k) {
        // Each method gets its own copy, because the points are sorted round that method's centre
        // and the centres differ.
        LQPointFArray& input = *GetInputGroup(k);
        input.Copy(points);
        LQPointF centre, a, b;
        float r = 0.0f;
        // A failed method keeps its places with empty squares.
        LQPointF outer[2], inner[2];
        // A radius that is zero, negative or not finite counts as a failed fit even when the fit
        // itself reported success.
        if (Fit(points, k, centre, r) && std::isfinite(r) && r > 0.0f && CircleSquare(centre, r, a, b)) {
            AddResult(a);
            AddResult(b);
            sortAround(input, centre);
            LQPoint3DArray extremes;
            // Width and Height serve as signed deviations from the radius, outward and inward.
            // With radius 10, plus 0.2 and minus -0.3 the band runs from 9.7 to 10.2. The extreme
            // points are requested for method 0 alone.
            const LQSizeD profile =
                GetCircleProfile(GEOptimumPreview::ToPoint3D(centre), r, GEOptimumPreview::ToPoints3D(input),
                                 nullptr, k == 0 ? &extremes : nullptr);
            const double plus = profile.Width, minus = profile.Height;
            CircleSquare(centre, static_cast<float>(r + plus), outer[0], outer[1]);
            // Clamped at zero, so a deviation larger than the radius cannot produce a negative
            // circle.
            CircleSquare(centre, static_cast<float>(std::max(0.0, r + minus)), inner[0], inner[1]);
            LQPointFArray& support = *GetResultGroup(k + 1);
            if (k == 0) {
                for (INT_PTR i = 0; i < extremes.GetSize(); ++i)
                    support.Add(
                        LQPointF(static_cast<float>(extremes[i].X), static_cast<float>(extremes[i].Y)));
            } else {
                // The points on the band's edges the method rests on.
                const double tolerance = 1e-4 * std::max(1.0, static_cast<double>(r));
                // The tolerance grows with the radius, as float rounding does: 0.005 at radius 50.
                // Below radius 1 it stays at 0.0001.
                for (INT_PTR i = 0; i < input.GetSize(); ++i) {
                    const double d = std::hypot(input[i].X - centre.X, input[i].Y - centre.Y) - r;
                    const bool onOuter = std::fabs(d - plus) <= tolerance,
                               onInner = std::fabs(d - minus) <= tolerance;
                    // Method 1 rests on the inner edge, method 2 on the outer, method 3 on both.
                    if ((k == 1 && onInner) || (k == 2 && onOuter) || (k == 3 && (onInner || onOuter)))
                        support.Add(input[i]);
                }
            }
            SetFit(k, GEOptimumPreview::MakeTexts(kStringCircularity, plus, minus));
        } else {
            // Two equal corners mark the failure: ReadKeys takes a square without width as not
            // found.
            AddResult(LQPointF());
            AddResult(LQPointF());
        }
        // The number and order of points added here must agree with the table in GuideSquares: 4,
        // 2, 2 and 4, twelve in total.
        if (k == 0 || k == 3) {
            AddGuide(outer[0]), AddGuide(outer[1]), AddGuide(inner[0]), AddGuide(inner[1]);
        } else {
            const LQPointF* band = k == 1 ? outer : inner;
            AddGuide(band[0]), AddGuide(band[1]);
        }
    }
    return Succeed();
}

int CGEOptionObjectOptimumCircle::IsInputComplete()
{
    for (int k = 0; k < kMethods; ++k)
        if (GetInputPointCount(k) < 4)
            return 0;
    return 1;
}

void CGEOptionObjectOptimumCircle::PrepareGuidePath(float scale)
{
    ResetGuidePath();
    const int m = GetChosenMethod();
    if (m < 0 || !HasCircle(m))
        return;
    LQPointFArray guide;
    PrepareGuidePoints(guide, scale);
    int first = 0, count = 0;
    GuideSquares(m, first, count);
    // The size test guards against a guide list shorter than the table expects; for the second
    // square of method 3 it needs points 10 and 11.
    for (int i = 0; i < count && first + 2 * i + 1 < guide.GetSize(); ++i)
        CirclePath(GetGuidePaths(), i, guide[first + 2 * i], guide[first + 2 * i + 1]);
}

void CGEOptionObjectOptimumCircle::PrepareInputPath(float scale)
{
    ResetInputPath();
    const int m = GetChosenMethod();
    LQPointFArray input;
    if (m < 0 || PrepareInputPoints(input, scale, m) <= 3)
        return;
    // For a fitted method the points were left in their order round the centre, so the joined line
    // goes round instead of crossing the circle.
    if (Gdiplus::GraphicsPath* path = PathAt(GetInputPaths(), 0)) {
        if (IsClosedInput())
            CLQGeometryObject::GetPolygonPath(*path, input.GetData(), static_cast<int>(input.GetSize()), 0.0f,
                                              1.0f);
        else
            CLQGeometryObject::GetPolylinePath(*path, input.GetData(), static_cast<int>(input.GetSize()),
                                               1.0f);
    }
}

void CGEOptionObjectOptimumCircle::PrepareResultPath(float scale)
{
    ResetResultPath();
    const int m = GetChosenMethod();
    LQPointFArray result, markers;
    // Eight is two corners for each of the four methods, failed ones included, so result[2 * m +
    // 1] stays in range up to method 3.
    if (m < 0 || !HasCircle(m) || PrepareResultPoints(result, scale, 0) < 8)
        return;
    CirclePath(GetResultPaths(), 0, result[2 * m], result[2 * m + 1]);
    PrepareResultPoints(markers, scale, m + 1);
    for (INT_PTR i = 0; i < markers.GetSize(); ++i)
        DotPath(GetResultPaths(), 1, markers[i], kMarkerRadius);
}

int CGEOptionObjectOptimumCircle::GetInputBoundRect(LQRectF& rect)
{
    const int m = GetChosenMethod();
    return m >= 0 && GetInputGroup(m) ? BoxOf(rect, *GetInputGroup(m), 0, GetInputPointCount(m)) : 0;
}

int CGEOptionObjectOptimumCircle::GetGuideBoundRect(LQRectF& rect)
{
    const int m = GetChosenMethod();
    if (m < 0 || !HasCircle(m) || !IsGuideComplete())
        return 0;
    int first = 0, count = 0;
    GuideSquares(m, first, count);
    // GuideSquares counts squares while BoxOf takes points, hence the doubling.
    return BoxOf(rect, GetGuidePoints(), first, 2 * count);
}

int CGEOptionObjectOptimumCircle::GetResultBoundRect(LQRectF& rect)
{
    const int m = GetChosenMethod();
    if (m < 0 || !HasCircle(m) || !IsResultComplete())
        return 0;
    return BoxOf(rect, {Res(2 * m), Res(2 * m + 1)});
}

int CGEOptionObjectOptimumCircle::ReadKeys(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Circle Option", m_methods);
    // A stored preview holds its squares but not which fits succeeded: a square of some size counts.
    for (int k = 0; k < kMethods; ++k)
        SetFound(k, GetResultPointCount(0) >= 2 * k + 2 && Res(2 * k + 1).X > Res(2 * k).X);
    return 1;
}

void CGEOptionObjectOptimumCircle::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Circle Option", m_methods);
}

CLQGraphicObjectBase* CGEOptionObjectOptimumCircle::GetClone()
{
    return new CGEOptionObjectOptimumCircle(*this);
}
