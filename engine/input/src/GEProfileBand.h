#pragma once
// The band of the arc and circle profiles: two edges at radius 1 and radius 2, symmetric about the arc
// or circle of radius R, half their distance apart the half band width. Radii never go below 0, so a
// band edge dragged past the centre stops at it.

#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <gaugeengine/GEArchive.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQPointF.h>

#include <algorithm>
#include <cmath>
#include <utility>

// The arc or circle moved to radius R: the edges at R -/+ the half width, on the sides they had.
inline void GEKeepBand(float R, float halfWidth, float& radius1, float& radius2)
{
    const float h = std::min(halfWidth, R);
    if (radius1 < radius2) {
        radius1 = R - h;
        radius2 = R + h;
    } else {
        radius1 = R + h;
        radius2 = R - h;
    }
}

// One edge dragged to distance d from the centre: that edge at d, the other mirrored about R.
inline void GEDragBandEdge(float R, float d, float& moved, float& other, float& halfWidth)
{
    halfWidth = std::min(std::fabs(R - d), R);
    moved = d > R ? R + halfWidth : R - halfWidth;
    other = d > R ? R - halfWidth : R + halfWidth;
}

// The band opened while creating: radius 1 at the drag distance d, radius 2 its mirror 2R - d.
inline void GEOpenBand(float R, float d, float& radius1, float& radius2, float& halfWidth)
{
    radius1 = std::clamp(d, 0.0f, 2.0f * R);
    radius2 = 2.0f * R - radius1;
    halfWidth = std::fabs(radius1 - radius2) * 0.5f;
}

// p moved along its radius from the centre to radius r (p at radius R).
inline LQPointF GEPointAtRadius(const LQPointF& centre, const LQPointF& p, float r, float R)
{
    if (!(R > 0.0f))
        return centre;
    const float k = r / R;
    return LQPointF(centre.X + (p.X - centre.X) * k, centre.Y + (p.Y - centre.Y) * k);
}

// The active calibration's orientation in degrees; 0 without one.
inline double GECalibrationOrientationDegrees()
{
    CLQCalibrationManager& calibration = LQF_GetCalibrationManager();
    if (!calibration.CheckActiveCalibration())
        return 0.0;
    return calibration.GetActiveCalibrationGroup().GetOrientationRAD() * 180.0 / 3.14159265358979323846;
}

// Within the 8 x 8 pixel square about a control point.
inline bool GEInHandleSquare(const LQPointF& handle, const LQPointF& p)
{
    return std::fabs(p.X - handle.X) <= 4.0f && std::fabs(p.Y - handle.Y) <= 4.0f;
}

// The band's keys of an arc or circle profile's archive child: "Center Point", "Radius 1", "Radius 2".
inline void GEWriteBand(CLQArchiveElement* own, const LQPointF& centre, float radius1, float radius2)
{
    WriteArchiveAttribute(own, "Center Point", centre);
    WriteArchiveAttribute(own, "Radius 1", radius1);
    WriteArchiveAttribute(own, "Radius 2", radius2);
}

// A missing key leaves its member as it was; "Center Point" reads as a float or a double point.
inline void GEReadBand(CLQArchiveElement* own, LQPointF& centre, float& radius1, float& radius2)
{
    ReadArchiveAttribute(own, "Center Point", centre);
    ReadArchiveAttribute(own, "Radius 1", radius1);
    ReadArchiveAttribute(own, "Radius 2", radius2);
}

// Reverses the scan of a band: the points first .. first + count - 1 of the radius-1 edge change places
// with the `count` points after them, and the radii change too, so the edge through the first points stays
// the radius-1 edge and a later move keeps the reversed direction.
inline void GESwapBandEdges(CLQGraphicObjectBase& shape, int first, int count, float& radius1, float& radius2)
{
    for (int k = first; k < first + count; ++k) {
        const LQPointF p = shape.GetPoint(k);
        shape.SetPoint(shape.GetPoint(k + count), k);
        shape.SetPoint(p, k + count);
    }
    std::swap(radius1, radius2);
}
