/*
 * Builds a circle by one of several methods: a fit through points, a circle touching or
 * surrounding the triangle of three lines, the circle through a rectangle's corners, or the
 * largest circle inside a polygon of lines. QueryCanConstruct picks the method from the number and
 * types of the measures. The option value then steers the rest: AddMeasures feeds the points that
 * method needs, GetDeviceMinCount says how many these are, and Calculate computes centre and
 * radius. Lines are stored as consecutive point pairs, an order Calculate relies on.
 */
#include <gaugeengine/CGEConstructObjectCircle.h>

#include "GEConstructFrame.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEMeasureUnit.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryConstruct.h>
#include <lqmath/GeometryFit.h>
#include <lqmath/GeometryForm.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_CIRCLE, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectCircle(manager));
});

using O = CGEConstructObjectCircle;

// AddMeasures, GetDeviceMinCount and Calculate share this test, so a further three-line method has
// to be added here as well as to the branches in Calculate.
bool isThreeLines(unsigned long option)
{
    return option == O::kCircumscribed || option == O::kInscribed || option == O::kEscribed1 ||
           option == O::kEscribed2 || option == O::kEscribed3;
}

// The vertices of the polygon the lines (consecutive point pairs) enclose: the lines sorted by the angle
// of their middles about the points' centre, each cut with the next.
bool polygonOfLines(const LQPoint3DArray& p, LQPoint3DArray& vertices)
{
    const INT_PTR n = p.GetSize() / 2;
    LQPoint3D reference;
    // Fewer than four lines are refused here; three lines have methods of their own.
    if (n < 4 || GetPointFromMultiPoints(p, reference) < 1)
        return false;
    std::vector<double> key(static_cast<size_t>(n));
    for (INT_PTR i = 0; i < n; ++i)
        if (!GetIntersectingAngleXAxis(reference, GetMiddlePoint(p[2 * i], p[2 * i + 1]), key[size_t(i)]))
            return false;
    std::vector<INT_PTR> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), INT_PTR(0));
    // The lines may be selected in any order; sorting by angle makes neighbours in the list
    // neighbours on the polygon. If the middles of a square's sides lie at 0, 90, 180 and 270
    // degrees, they are taken as 270, 180, 90, 0. The stable sort keeps the selection order for
    // equal angles.
    std::stable_sort(order.begin(), order.end(),
                     [&](INT_PTR a, INT_PTR b) { return key[size_t(a)] > key[size_t(b)]; });
    for (size_t k = 0; k < order.size(); ++k) {
        // The remainder closes the polygon: with four lines, k = 3 pairs the last line with the
        // first. n lines therefore give n vertices.
        const INT_PTR i = order[k], j = order[(k + 1) % order.size()];
        LQPoint3D x;
        // Neighbouring lines without a crossing end the search. The vertices found so far stay in
        // the array, so the caller must go by the return value.
        if (!GetIntersectingPoint(p[2 * i], p[2 * i + 1], p[2 * j], p[2 * j + 1], x))
            return false;
        vertices.Add(x);
    }
    return true;
}

} // namespace

CGEConstructObjectCircle::CGEConstructObjectCircle()
{
    SetShape(CLQGUID(GEID_CONSTRUCT_CIRCLE));
    CGEConstructObjectCircle::Initialize();
}

CGEConstructObjectCircle::CGEConstructObjectCircle(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectCircle(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_CIRCLE));
    CGEConstructObjectCircle::Initialize();
}

CGEConstructObjectCircle::CGEConstructObjectCircle(CGEConstructObjectCircle& other)
    : CGEConstructObjectCircle(other.GetGraphicManager())
{
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectCircle::Initialize()
{
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_CIRCLE, false);
    return 1;
}

// The record is optional; without it the method only answers. With it, an accepted selection also
// writes the option, and the multi mode where the number of points is open.
int CGEConstructObjectCircle::QueryCanConstruct(CGEMeasurePtrArray& measures, CGEOptionDataBase* record)
{
    int answer = 0;
    int multi = 0;
    if (measures.GetSize() == 1) {
        const GEObjectType type = measures[0] ? CGEHelper::GetObjectType(measures[0]) : GEOBJECT_NONE;
        if (type == GEOBJECT_RECTANGLE)
            answer = kRectangle;
        else if (type == GEOBJECT_POLYLINE || type == GEOBJECT_POLYGON)
            answer = kFit, multi = 1;
    } else if (measures.GetSize() >= 3) {
        // Points and lines cannot be mixed: 3 points or 3 lines are accepted, but 2 points with 2
        // lines give 0. Any other type, or a null entry, rejects the selection at once.
        int points = 0, lines = 0;
        for (CGEMeasureBase* m : measures) {
            const GEObjectType type = m ? CGEHelper::GetObjectType(m) : GEOBJECT_NONE;
            if (type == GEOBJECT_POINT)
                ++points;
            else if (type == GEOBJECT_LINE)
                ++lines;
            else
                return 0;
        }
        // Three points make a closed group; from the fourth on, multi mode is needed to take them
        // all.
        if (points >= 3 && !lines)
            answer = kFit, multi = points > 3;
        else if (lines == 3 && !points)
            answer = kThreeLines;
        else if (lines >= 4 && !points)
            answer = kLargestInscribed;
    }
    if (record && answer) {
        record->SetOption(static_cast<unsigned long>(answer));
        if (multi)
            record->SetMultiModes(1);
    }
    return answer;
}

void CGEConstructObjectCircle::AddMeasures(CGEMeasurePtrArray& measures)
{
    CGEOptionDataBase* option = GetOptionData();
    CGEMeasureBase* first = GEConstructFrame::FirstMeasure(measures);
    if (!option || !first) {
        GEConstructFrame::Fail(*this);
        return;
    }
    const unsigned long value = option->GetOption();
    if (value == kFit) {
        LQPoint3DArray points;
        LQPoint3D p;
        // Below three measures the points can only come from the corners of a polyline or polygon,
        // so the first measure is asked for them.
        if (measures.GetSize() < 3) {
            if (first->GetConstructPolyPoints(&points))
                for (INT_PTR i = 0; i < points.GetSize(); ++i)
                    GEConstructFrame::AddPoint(*this, points[i]);
            FinishMultiMode();
        } else {
            for (CGEMeasureBase* m : measures)
                if (m && m->GetConstructPoint(&p))
                    GEConstructFrame::AddPoint(*this, p);
            // Outside multi mode the group has to finish through the added points alone; otherwise
            // the check at the end fails the construct.
            if (option->IsMultiModes())
                FinishMultiMode();
        }
    } else if (isThreeLines(value)) {
        GEConstructFrame::AddLinePoints(*this, measures);
    } else if (value == kLargestInscribed) {
        // Every line counts, not only the first four.
        SetMultiModes(1);
        GEConstructFrame::AddLinePoints(*this, measures);
        FinishMultiMode();
    } else if (value == kRectangle) {
        LQPoint3DArray corners;
        if (first->GetConstructRectangle(&corners))
            for (INT_PTR i = 0; i < corners.GetSize() && i < 4; ++i)
                GEConstructFrame::AddPoint(*this, corners[i]);
    }
    if (!IsFinished())
        GEConstructFrame::Fail(*this);
}

// Counts are in points, not measures: three lines need 6, a rectangle 4, and the largest inscribed
// circle 8 for its minimum of four lines. The fit, and an object without option data, use the base
// class's count.
int CGEConstructObjectCircle::GetDeviceMinCount(int group)
{
    CGEOptionDataBase* option = GetOptionData();
    const unsigned long value = option ? option->GetOption() : 0;
    if (isThreeLines(value))
        return 6;
    if (value == kRectangle)
        return 4;
    if (value == kLargestInscribed)
        return 8;
    return CGEMeasureObjectCircle::GetDeviceMinCount(group);
}

int CGEConstructObjectCircle::HasProfileOption()
{
    CGEOptionDataBase* option = GetOptionData();
    return option && option->GetOption() == kFit ? CGEMeasureObjectCircle::HasProfileOption() : 0;
}

// Derives the dependent values from the radius, so they cannot disagree: r = 3 gives diameter 6,
// area about 28.27 and circumference about 18.85. Circularity is the profile's width minus its
// height, which makes it 0 for methods that pass an empty profile.
void CGEConstructObjectCircle::SetCircleResults(CGEMeasureObjectCircle& circle, double r,
                                                const LQSizeD& profile)
{
    circle.SetResultRadius(r);
    circle.SetResultDiameter(2.0 * r);
    circle.SetResultArea(CGEMeasureUnit::kPi * r * r);
    circle.SetResultCircumference(CGEMeasureUnit::kTwoPi * r);
    // The CMIL area is worked out from the radius in millimetres, so the conversion comes before
    // squaring.
    const double rmm = CGEMeasureUnit::ToMillimetre(r);
    circle.SetResultCMILArea(CGEMeasureUnit::GetCMILArea(CGEMeasureUnit::kPi * rmm * rmm));
    circle.SetResultCircularity(profile.Width - profile.Height);
    circle.SetResultCircleProfile(profile);
}

int CGEConstructObjectCircle::Calculate()
{
    CGEMeasureBase::Calculate();
    CGEOptionDataBase* option = GetOptionData();
    LQPoint3DArray p;
    // The branches below check the larger counts they need themselves. Too few points, or an
    // option that matches no branch, leave done at 0 and end in failure.
    if (!option || !GEConstructFrame::PlanePoints(*this, -1, 1, p))
        return GEConstructFrame::Fail(*this);
    const unsigned long value = option->GetOption();
    LQPoint3D centre;
    double r = 0.0;
    LQSizeD profile(0.0, 0.0);
    int done = 0;
    if (value == kFit) {
        done = GetCircleFromMultiPoints(p, centre, r, GetCalcMethod(), nullptr);
        // The profile measures the points against the fitted circle, so it needs a successful fit
        // first.
        if (done > 0)
            profile = GetCircleProfile(centre, r, p, nullptr, nullptr);
    } else if (isThreeLines(value) && p.GetSize() >= 6) {
        const LQPoint3D* l1 = &p[0];
        const LQPoint3D* l2 = &p[2];
        const LQPoint3D* l3 = &p[4];
        if (value == kCircumscribed)
            done = GetCircumCircleFrom3Lines(l1[0], l1[1], l2[0], l2[1], l3[0], l3[1], centre, r);
        else if (value == kInscribed)
            done = GetInCircleFrom3Lines(l1[0], l1[1], l2[0], l2[1], l3[0], l3[1], centre, r);
        else if (value == kEscribed1)
            done = GetExCircleFrom3Lines(l1[0], l1[1], l2[0], l2[1], l3[0], l3[1], centre, r);
        else if (value == kEscribed2)
            done = GetExCircleFrom3Lines(l2[0], l2[1], l1[0], l1[1], l3[0], l3[1], centre, r);
        else
            done = GetExCircleFrom3Lines(l3[0], l3[1], l1[0], l1[1], l2[0], l2[1], centre, r);
    } else if (value == kRectangle && p.GetSize() >= 4) {
        // Opposite corners are p[0] and p[2], so the corners must come in order around the
        // rectangle. For (0,0), (4,0), (4,3), (0,3) the centre is (2,1.5) and the radius 2.5.
        // Coinciding corners give radius 0, which counts as failure.
        centre = GetMiddlePoint(p[0], p[2]);
        r = GetDistance(p[0], centre);
        done = r > 0.0;
    } else if (value == kLargestInscribed && p.GetSize() >= 8) {
        LQPoint3DArray vertices;
        done = polygonOfLines(p, vertices) && GetMaximumInCircleFromPoly(vertices, centre, r);
    }
    if (done <= 0)
        return GEConstructFrame::Fail(*this);
    SetCalcFailed(0);
    AddResultPoint(centre);
    SetCircleResults(*this, r, profile);
    return 1;
}

CLQGraphicObjectBase* CGEConstructObjectCircle::GetClone() { return new CGEConstructObjectCircle(*this); }
