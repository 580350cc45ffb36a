#pragma once
// What the three zone kinds of the edit views share. A scene of an edit view is one edit-object manager:
// object 0 the zone, objects 1 to n the input points of the element's points, in order.

#include <gaugeengine/CGEDevicePointRefArray.h>

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>

#include <functional>
#include <vector>

class CGEBestFitInfo;
class CGEEditBase;
class CLQGraphicObjectManager;

class CGEEditZone
{
public:
    CGEEditZone() = delete;

    // The zone's manager; null without shape or manager.
    static CLQGraphicObjectManager* GetManager(const CGEEditBase& zone);
    // The edit objects of the manager from the second on, in order.
    static std::vector<CGEEditBase*> GetInputPoints(CLQGraphicObjectManager& manager);
    // Device point 0 of each of them that is included.
    static LQPoint3DArray GetIncludedPoints(CLQGraphicObjectManager& manager);
    // Replaces the input points of the manager by one per element point (skipped when the manager makes
    // none): device point 0 the point with its include flag, device point 1 its projection, finished.
    static void SetInputPoints(CLQGraphicObjectManager& manager, const CGEDevicePointRefArray& points,
                               const std::function<LQPoint3D(const LQPoint3D&)>& project);
    // Of the two crossings of the line from the centre through p with the circle, the one nearer p
    // (the second on a tie); the circle's point along +x for p at the centre.
    static LQPoint3D ProjectOnCircle(const LQPoint3D& centre, double radius, const LQPoint3D& p);
    // Gives every input point its projection on the new fit as device point 1 (included) and the record
    // the largest deviation ("Distance Max"), their population standard deviation ("Distance Sigma")
    // and the largest as the zone distance, so every point lies inside. `deviation` answers a point's
    // deviation and writes its projection.
    static void UpdateStatistics(CLQGraphicObjectManager& manager, CGEBestFitInfo& info,
                                 const std::function<double(const LQPoint3D&, LQPoint3D&)>& deviation);
    // The zone's shape points become float copies of its device points.
    static void SetShapePoints(CGEEditBase& zone);
    // Degrees into [0, 360).
    static double NormalizeAngle(double degrees);
};
