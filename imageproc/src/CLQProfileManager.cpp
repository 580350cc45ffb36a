/*
 * Finds edge points by laying scan lines through an image: a single line, parallel lines across a
 * box, or radial lines across a ring or an arc. The box and radial scans configure one profile per
 * call and reuse it for their lines; scanLine appends what each line finds. The Min, Max and Mean
 * variants run the box scan and pick one of its points. The Info methods do not search for edges:
 * they turn a few given points into the outline of a scan band and order its two sides by
 * comparing mean gray values. Without a created image the finders return 0.
 */
#include <lqip/CLQProfileManager.h>

#include <lqip/CLQProfile.h>

#include <lqdata/CLQGImage.h>
#include <lqdata/LQPoint.h>

#include <gdi/CRgn.h>
#include <lqmath/Geometry2D.h>

#include <QPainterPath>
#include <QPolygon>
#include <QRegion>

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Mean gray value of the pixels of region inside the image; 0 when none is (or the image is not 8-bit gray).
double regionMean(const CLQGImage& image, const QRegion& region)
{
    if (image.GetDataFormat() != LQIDF_GRAY8)
        return 0.0;
    // Clipping comes first because the region may reach outside the image, where GetLine and
    // row[x] must not be used.
    const QRegion inside = region.intersected(QRect(0, 0, image.Width(), image.Height()));
    double sum = 0;
    long long count = 0;
    // The rectangles of a QRegion do not overlap, so no pixel enters the sum twice.
    for (const QRect& r : inside) {
        // QRect's bottom() and right() name the last row and column inside the rectangle, hence <=
        // in both loops.
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const BYTE* row = image.GetLine(y);
            for (int x = r.left(); x <= r.right(); ++x)
                sum += row[x];
        }
        count += static_cast<long long>(r.width()) * r.height();
    }
    return count ? sum / static_cast<double>(count) : 0.0;
}

// Consecutive corners are joined by edges, so they must be listed in order around the outline.
// They pass through whole-pixel points on the way.
QRegion polygonRegion(std::initializer_list<LQPointF> corners)
{
    std::vector<POINT> pts;
    for (const LQPointF& c : corners) {
        const CPoint p = c;
        pts.push_back(POINT{p.x, p.y});
    }
    CRgn rgn;
    rgn.CreatePolygonRgn(pts.data(), static_cast<int>(pts.size()), WINDING);
    return rgn.Region();
}

QRegion ellipseRegion(LQPoint c, int r)
{
    CRgn rgn;
    rgn.CreateEllipticRgn(c.X - r, c.Y - r, c.X + r, c.Y + r);
    return rgn.Region();
}

// The sector of the circle about c with radius r from the ray through `from` by sweep (radians, growing
// angle in image coordinates, as GetArcFrom3Points delivers its bounding points).
QRegion pieRegion(LQPoint c, int r, float fromAngle, float sweep)
{
    // An empty region lets the caller subtract it without effect, so a ring whose inner radius
    // rounds to 0 becomes the full sector.
    if (r <= 0)
        return QRegion();
    QPainterPath path;
    path.moveTo(c.X, c.Y);
    // Qt counts degrees counter-clockwise on screen, our angles grow clockwise on screen.
    path.arcTo(QRectF(c.X - r, c.Y - r, 2.0 * r, 2.0 * r), -fromAngle * 180.0 / std::numbers::pi,
               -sweep * 180.0 / std::numbers::pi);
    // arcTo has already drawn the first edge from the centre to the start of the arc; closing adds
    // the second edge back to the centre.
    path.closeSubpath();
    return QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
}

int roundHalfAway(float v) { return static_cast<int>(std::lround(v)); }

// A profile that searches as the manager's settings say. Nobody outside the scan sees its statistics.
void configure(CLQProfile& profile, const CLQProfileManagerInfo& s)
{
    profile.SetStatisticsOnDemand(1);
    profile.GetProfileInfo().Set_General(s.GetProfileInfo());
    profile.GetProfileInfo().Set_Custom(s.GetProfileInfo());
}

// The radii of the scan band about radius R, the inner one at least 1.
void bandRadii(float R, const CLQProfileManagerInfo& s, float& inner, float& outer)
{
    // With a scan length of 20, R = 50 gives a band from 40 to 60, while R = 5 gives -5, raised to
    // 1, and 15. After such a raise the band is no longer centred on R.
    inner = R - static_cast<float>(s.GetScanLength()) * 0.5f;
    if (inner < 1)
        inner = 1;
    outer = R + static_cast<float>(s.GetScanLength()) * 0.5f;
}

void replacePoints(LQPointFArray& points, std::initializer_list<LQPointF> with)
{
    // The initializer list holds its own copies of the points, so clearing the array first does
    // not disturb values that came from it.
    points.RemoveAll();
    for (const LQPointF& p : with)
        points.Add(p);
}

// Sets `point` to the first of `points` whose key is lowest and below `bound`.
template <class KeyFn> void pickLowest(LQPointF& point, const LQPointFArray& points, float bound, KeyFn key)
{
    // The strict comparison keeps the first of several equal keys. When no key lies below the
    // bound, `point` keeps its former value.
    float best = bound;
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const float k = key(points[i]);
        if (k < best) {
            best = k;
            point = points[i];
        }
    }
}

} // namespace

CLQProfileManager::CLQProfileManager() = default;

CLQProfileManager::~CLQProfileManager() = default;

int CLQProfileManager::ready() const { return m_image && m_image->IsCreated(); }

int CLQProfileManager::scanLine(CLQProfile& profile, LQPointFArray& points, LQPointF start, LQPointF end)
{
    LQPointF found;
    // No settings are passed here: the callers put them into the profile through configure
    // beforehand. A line that yields no profile or no edge point is skipped, so `points` can hold
    // fewer entries than there were scan lines, and its indices do not tell which line a point
    // came from.
    if (!profile.Create(m_image, start, end, nullptr) || !profile.FindSubPixelPoint(found))
        return 0;
    points.Add(found);
    return 1;
}

int CLQProfileManager::FindProfileLine(LQPointF& point, LQPointF p1, LQPointF p2, CLQProfileInfo* info)
{
    if (!ready())
        return 0;
    CLQProfile profile;
    profile.SetStatisticsOnDemand(1);
    // Unlike the multi-line scans, this one hands the caller's settings directly to Create instead
    // of going through configure.
    if (!profile.Create(m_image, p1, p2, info))
        return 0;
    return profile.FindSubPixelPoint(point);
}

int CLQProfileManager::FindProfileBox(LQPointFArray& points, LQPointF p1, LQPointF p2, LQPointF p3,
                                      CLQProfileManagerInfo* info)
{
    if (!ready())
        return 0;
    // Results of an earlier call are dropped here, after the image check: without an image the
    // array stays untouched, whereas a refused interval leaves it empty.
    points.RemoveAll();
    CLQProfileManagerInfo& s = settings(info);
    // An interval below 1 would never end the scan.
    if (s.GetScanInterval() < 1)
        return 0;
    CLQProfile profile;
    configure(profile, s);
    const float a12 = GetLineRAD(p1, p2), len12 = GetDistance(p1, p2);
    const float a23 = GetLineRAD(p2, p3), len23 = GetDistance(p2, p3);
    // The fourth corner completes the parallelogram. For p1 (0,0), p2 (100,0) and p3 (100,20) it
    // is (0,20); an interval of 5 then gives 20 lines at t = 0, 5, ..., 95, each running from the
    // p1-p2 side to the opposite one. No line is laid at t = len12, and coinciding p1 and p2 give
    // no line at all.
    const LQPointF p4 = GetDisplacementPoint(p1, a23, len23);
    const float step = static_cast<float>(s.GetScanInterval());
    for (float t = 0; t < len12; t += step) {
        scanLine(profile, points, GetDisplacementPoint(p1, a12, t), GetDisplacementPoint(p4, a12, t));
        // For a very large t the addition can be lost in float rounding; without this exit the
        // loop would then repeat the same line forever.
        if (t + step == t)
            break;
    }
    return points.GetSize() > 0;
}

// Picks the found point nearest to the line p1-p2, the side where the scan lines start. `point` is
// left alone when the box scan finds nothing.
int CLQProfileManager::FindProfileBoxMin(LQPointF& point, LQPointF p1, LQPointF p2, LQPointF p3,
                                         CLQProfileManagerInfo* info)
{
    LQPointFArray points;
    if (!FindProfileBox(points, p1, p2, p3, info))
        return 0;
    pickLowest(point, points, 2147483648.0f,
               [&](const LQPointF& q) { return GetPerpendicularDistance(p1, p2, q, nullptr); });
    return 1;
}

// Picks the found point farthest from the line p1-p2: distances 2, 7 and 7 become the keys -2, -7
// and -7, and the first 7 wins.
int CLQProfileManager::FindProfileBoxMax(LQPointF& point, LQPointF p1, LQPointF p2, LQPointF p3,
                                         CLQProfileManagerInfo* info)
{
    LQPointFArray points;
    if (!FindProfileBox(points, p1, p2, p3, info))
        return 0;
    // The largest distance as the lowest negated one; the bound lies below every distance, so that points
    // lying on p1-p2 still give the first of them.
    pickLowest(point, points, 1.0f,
               [&](const LQPointF& q) { return -GetPerpendicularDistance(p1, p2, q, nullptr); });
    return 1;
}

// The result is a point that was really found, not an averaged position. Distances 2, 3 and 10
// have the mean 5, so the point at distance 3 is taken.
int CLQProfileManager::FindProfileBoxMean(LQPointF& point, LQPointF p1, LQPointF p2, LQPointF p3,
                                          CLQProfileManagerInfo* info)
{
    LQPointFArray points;
    if (!FindProfileBox(points, p1, p2, p3, info))
        return 0;
    float sum = 0;
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        sum += GetPerpendicularDistance(p1, p2, points[i], nullptr);
    // FindProfileBox returned nonzero, which means at least one point, so the divisor is not 0.
    const float mean = sum / static_cast<float>(points.GetSize());
    pickLowest(point, points, 2147483648.0f, [&](const LQPointF& q) {
        return std::fabs(mean - GetPerpendicularDistance(p1, p2, q, nullptr));
    });
    return 1;
}

int CLQProfileManager::scanRadial(LQPointFArray& points, LQPointF centre, float r1, float r2, float from,
                                  float to, int up, int reverse, CLQProfileManagerInfo& s)
{
    const float meanRadius = (r1 + r2) * 0.5f;
    // A non-positive radius or an interval below 1 would never end the scan (or never start it sensibly).
    if (!(meanRadius > 0) || s.GetScanInterval() < 1)
        return 0;
    // The interval is an arc length at the mean radius. With radii 40 and 60 and an interval of 5
    // the step is 0.1 radians, so a full circle gets 63 lines, from 0 to 6.2; they lie closer
    // together at the inner radius and further apart at the outer one.
    const float step = static_cast<float>(s.GetScanInterval()) / meanRadius;
    CLQProfile profile;
    configure(profile, s);
    // Lines run from r1 to r2, or from r2 to r1 with `reverse`. r1 may be the larger radius, so
    // `reverse` does not by itself mean inward.
    auto line = [&](float a) {
        const LQPointF q1 = GetDisplacementPoint(centre, a, r1);
        const LQPointF q2 = GetDisplacementPoint(centre, a, r2);
        if (reverse)
            scanLine(profile, points, q2, q1);
        else
            scanLine(profile, points, q1, q2);
    };
    // A step too small to change the angle ends the loop after one line.
    if (up) {
        for (float a = from; a <= to; a += step) {
            line(a);
            if (a + step == a)
                break;
        }
    } else {
        for (float a = from; a >= to; a -= step) {
            line(a);
            if (a - step == a)
                break;
        }
    }
    return points.GetSize() > 0;
}

int CLQProfileManager::FindProfileCircle(LQPointFArray& points, LQPointF centre, float r1, float r2,
                                         int reverse, CLQProfileManagerInfo* info)
{
    if (!ready())
        return 0;
    points.RemoveAll();
    return scanRadial(points, centre, r1, r2, 0.0f, 2 * kPi, 1, reverse, settings(info));
}

int CLQProfileManager::FindProfileArc(LQPointFArray& points, LQPointF centre, float r1, float r2,
                                      float startDegrees, float sweepDegrees, int reverse,
                                      CLQProfileManagerInfo* info)
{
    if (!ready())
        return 0;
    points.RemoveAll();
    const float a0 = startDegrees * kPi * (1.0f / 180.0f);
    const float a1 = a0 + sweepDegrees * kPi * (1.0f / 180.0f);
    // The sign of the sweep chooses the loop in scanRadial: from 90 degrees with a sweep of -30
    // the angle falls to 60. A sweep of 0 takes the falling loop and scans one line.
    return scanRadial(points, centre, r1, r2, a0, a1, sweepDegrees > 0, reverse, settings(info));
}

// Takes the two end points of a base line from `points` and replaces the whole array with six: the
// base line, then the band's four corners in order around its outline.
int CLQProfileManager::FindProfileBoxInfo(LQPointFArray& points, CLQProfileManagerInfo* info)
{
    if (!ready() || points.GetSize() < 2)
        return 0;
    const CLQProfileManagerInfo& s = settings(info);
    const LQPointF p1 = points[0], p2 = points[1];
    const float a = GetLineRAD(p1, p2);
    // Half the scan length lies on each side of the base line, so a length of 20 shifts it by 10
    // both ways.
    const float h = static_cast<float>(s.GetScanLength()) / 2;
    LQPointF A1 = GetDisplacementPoint(p1, a - kPi / 2, h), A2 = GetDisplacementPoint(p2, a - kPi / 2, h);
    LQPointF B1 = GetDisplacementPoint(p1, a + kPi / 2, h), B2 = GetDisplacementPoint(p2, a + kPi / 2, h);
    const double mA = regionMean(*m_image, polygonRegion({A1, A2, p2, p1}));
    const double mB = regionMean(*m_image, polygonRegion({B1, B2, p2, p1}));
    // Equal means cause no swap. This covers images other than 8-bit gray, for which regionMean
    // gives 0 on both sides.
    if (s.GetScanDirection() == LQSD_BLACK_TO_WHITE ? mA < mB : mA > mB) {
        std::swap(A1, B1);
        std::swap(A2, B2);
    }
    replacePoints(points, {p1, p2, A1, A2, B2, B1});
    return 1;
}

// Treats the first two points as the ends of a diameter. Points (10,20) and (50,20) give the
// centre (30,20) and radius 20; a scan length of 20 then makes the band reach from 10 to 30.
int CLQProfileManager::FindProfileCircleInfo(LQPointF& centre, float& r1, float& r2, LQPointFArray& points,
                                             CLQProfileManagerInfo* info)
{
    if (!ready() || points.GetSize() < 2)
        return 0;
    const CLQProfileManagerInfo& s = settings(info);
    const LQPointF p1 = points[0], p2 = points[1];
    const LQPointF c((p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2);
    const float R = GetDistance(p1, p2) * 0.5f;
    float inner, outer;
    bandRadii(R, s, inner, outer);
    const float e1 = GetLineRAD(c, p1), e2 = GetLineRAD(c, p2);
    LQPointF i1 = GetDisplacementPoint(c, e1, inner), i2 = GetDisplacementPoint(c, e2, inner);
    LQPointF o1 = GetDisplacementPoint(c, e1, outer), o2 = GetDisplacementPoint(c, e2, outer);

    const LQPoint ic(c);
    const int ri = roundHalfAway(inner), ro = roundHalfAway(outer), rm = roundHalfAway(R);
    // Subtracting the discs leaves two rings that meet at the rounded radius R, so the inner and
    // outer half of the band are measured apart.
    const double mIn = regionMean(*m_image, ellipseRegion(ic, rm).subtracted(ellipseRegion(ic, ri)));
    const double mOut = regionMean(*m_image, ellipseRegion(ic, ro).subtracted(ellipseRegion(ic, rm)));
    // The radii and their points must be swapped together. After a swap r1 is the larger radius;
    // scanRadial starts its lines at r1, so this order carries the scan direction on.
    if (s.GetScanDirection() == LQSD_BLACK_TO_WHITE ? mIn > mOut : mIn < mOut) {
        std::swap(inner, outer);
        std::swap(i1, o1);
        std::swap(i2, o2);
    }
    centre = c;
    r1 = inner;
    r2 = outer;
    replacePoints(points, {p1, p2, i1, i2, o1, o2});
    return 1;
}

int CLQProfileManager::FindProfileArcInfo(LQPointF& centre, float& r1, float& r2, LQPointFArray& points,
                                          CLQProfileManagerInfo* info)
{
    if (!ready() || points.GetSize() < 3)
        return 0;
    const CLQProfileManagerInfo& s = settings(info);
    // The points are copied because `points` is both input and output and is cleared at the end.
    const LQPointF p[3] = {points[0], points[1], points[2]};
    LQPointF c = centre, first, second;
    float R = 0, startAngle = 0, endAngle = 0, sweep = 0;
    // Collinear points leave the caller's centre and a zero radius, as the geometry library leaves them.
    GetArcFrom3Points(p[0], p[1], p[2], c, R, first, startAngle, second, endAngle, sweep);
    centre = c;
    float inner, outer;
    bandRadii(R, s, inner, outer);
    LQPointF in[3], out[3];
    for (int k = 0; k < 3; ++k) {
        // Each given point and its two band points share one ray from the centre, so index k links
        // p, in and out.
        const float e = GetLineRAD(c, p[k]);
        in[k] = GetDisplacementPoint(c, e, inner);
        out[k] = GetDisplacementPoint(c, e, outer);
    }
    const LQPoint ic(c);
    const int ri = roundHalfAway(inner), ro = roundHalfAway(outer), rm = roundHalfAway(R);
    const float from = GetLineRAD(c, first);
    const double mIn =
        regionMean(*m_image, pieRegion(ic, rm, from, sweep).subtracted(pieRegion(ic, ri, from, sweep)));
    const double mOut =
        regionMean(*m_image, pieRegion(ic, ro, from, sweep).subtracted(pieRegion(ic, rm, from, sweep)));
    if (s.GetScanDirection() == LQSD_BLACK_TO_WHITE ? mIn < mOut : mIn > mOut) {
        std::swap(inner, outer);
        for (int k = 0; k < 3; ++k)
            std::swap(in[k], out[k]);
    }
    r1 = inner;
    r2 = outer;
    // After the three given points come three at radius r1 and three at r2, also when the sides
    // were swapped.
    replacePoints(points, {p[0], p[1], p[2], in[0], in[1], in[2], out[0], out[1], out[2]});
    return 1;
}
