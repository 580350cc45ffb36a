#pragma once
// The coordinate systems a measure is evaluated in: its own (the system whose id it holds; the active
// one for an id the coordinate-system manager does not hold) for results, the active one for drawing.
// Result points stay in the machine system; these answer transformed copies.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/LQPoint3D.h>

class CGEMeasureBase;
class CGEMeasureObjectManager;

class GAUGEENGINE_EXPORT CGEMeasureSystem
{
public:
    CGEMeasureSystem() = delete;

    static LQPoint3D ToMeasureSystem(const CGEMeasureBase& measure, LQPoint3D point);
    // A direction in degrees, answered in [0, 360).
    static double ToMeasureSystem(const CGEMeasureBase& measure, double angle);
    static LQPoint3D ToActiveSystem(LQPoint3D point);
    static double ToActiveSystem(double angle);
    // The measure view the measure's canvas geometry is drawn in: its shape's manager when that is a
    // measure-object manager, else the process's one.
    static CGEMeasureObjectManager* GetMeasureView(const CGEMeasureBase& measure);
};
