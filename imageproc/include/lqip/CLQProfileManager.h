#pragma once
// Profile scans: one edge point per scan line along a line, across a rotated box, and along radial lines
// of a circle or an arc, plus the preparation of box, circle and arc scans from a drawn shape.
// Scans return 1 when at least one point was found, 0 otherwise and at once when no created image is set.
// A null settings pointer means the default settings (FindProfileLine: a fresh profile's own defaults).
// Every scan answers the edge where the profile places it between the samples (CLQProfile::
// FindSubPixelPoint), so that fits through many points are not held to the pixel grid.

#include <lqip/lqip_export.h>

#include <lqip/CLQProfileManagerInfo.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQPointFArray.h>

class CLQGImage;
class CLQProfile;

class LQIP_EXPORT CLQProfileManager
{
public:
    CLQProfileManager();
    CLQProfileManager(const CLQProfileManager& other) = default;
    CLQProfileManager& operator=(const CLQProfileManager& other) = default;
    virtual ~CLQProfileManager();

    CLQProfileManagerInfo& GetDefaultInfo() { return m_defaultInfo; }
    void SetDefaultInfo(const CLQProfileManagerInfo& info) { m_defaultInfo = info; }
    // Not owned; must outlive the scans.
    void SetImage(CLQGImage* image) { m_image = image; }
    CLQGImage* GetImage() const { return m_image; }

    int FindProfileLine(LQPointF& point, LQPointF p1, LQPointF p2, CLQProfileInfo* info);
    // Lines parallel to p2->p3, spaced by the scan interval along p1->p2 from p1 (0 for an interval below 1).
    int FindProfileBox(LQPointFArray& points, LQPointF p1, LQPointF p2, LQPointF p3,
                       CLQProfileManagerInfo* info);
    // The box point nearest to / farthest from the line p1-p2, or nearest to the mean distance; the first
    // wins ties; point untouched on 0.
    int FindProfileBoxMin(LQPointF& point, LQPointF p1, LQPointF p2, LQPointF p3,
                          CLQProfileManagerInfo* info);
    int FindProfileBoxMean(LQPointF& point, LQPointF p1, LQPointF p2, LQPointF p3,
                           CLQProfileManagerInfo* info);
    int FindProfileBoxMax(LQPointF& point, LQPointF p1, LQPointF p2, LQPointF p3,
                          CLQProfileManagerInfo* info);
    // Radial lines from radius r1 to r2 (reversed when reverse is nonzero), angles from 0 to 2 pi in steps of
    // interval / mean radius. 0 for a mean radius of 0 or below or an interval below 1.
    int FindProfileCircle(LQPointFArray& points, LQPointF centre, float r1, float r2, int reverse,
                          CLQProfileManagerInfo* info);
    // As the circle, from startDegrees over sweepDegrees (downward for a negative sweep).
    int FindProfileArc(LQPointFArray& points, LQPointF centre, float r1, float r2, float startDegrees,
                       float sweepDegrees, int reverse, CLQProfileManagerInfo* info);

    // In: points 0 and 1 of the drawn line. Out: p1, p2, A1, A2, B2, B1 with side A the brighter for
    // direction 0 and the darker for direction 1. 1, or 0 without an image.
    int FindProfileBoxInfo(LQPointFArray& points, CLQProfileManagerInfo* info);
    // In: points 0 and 1 of a drawn diameter. Out: centre, r1 (on the darker ring for direction 0), r2 and
    // p1, p2, i1, i2, o1, o2.
    int FindProfileCircleInfo(LQPointF& centre, float& r1, float& r2, LQPointFArray& points,
                              CLQProfileManagerInfo* info);
    // In: three points on the arc. Out: centre, r1 (on the brighter ring for direction 0), r2 and p0, p1, p2,
    // i0, i1, i2, o0, o1, o2.
    int FindProfileArcInfo(LQPointF& centre, float& r1, float& r2, LQPointFArray& points,
                           CLQProfileManagerInfo* info);

private:
    int ready() const;
    CLQProfileManagerInfo& settings(CLQProfileManagerInfo* info) { return info ? *info : m_defaultInfo; }
    // One scan line into points; 1 when it gave a point.
    int scanLine(CLQProfile& profile, LQPointFArray& points, LQPointF start, LQPointF end);
    int scanRadial(LQPointFArray& points, LQPointF centre, float r1, float r2, float from, float to, int up,
                   int reverse, CLQProfileManagerInfo& info);

    CLQProfileManagerInfo m_defaultInfo;
    CLQGImage* m_image = nullptr;
};
