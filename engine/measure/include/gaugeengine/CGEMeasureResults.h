#pragma once
// Typed access to a measure's result at a fixed index, for the result accessors of the measured
// elements: each setter writes the value when the result at the index has that class, each getter reads
// it back and answers 0 (a zero point, a zero pair) when it is missing.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQSize3D.h>
#include <lqdata/LQSizeD.h>

class CGEMeasureBase;

class GAUGEENGINE_EXPORT CGEMeasureResults
{
public:
    CGEMeasureResults() = delete;

    // CGEResultPoint.
    static void SetPoint(const CGEMeasureBase& measure, int index, const LQPoint3D& point);
    static LQPoint3D GetPoint(const CGEMeasureBase& measure, int index);
    static double GetPosition(const CGEMeasureBase& measure, int index);
    // CGEResultPolar.
    static void SetPolar(const CGEMeasureBase& measure, int index, const LQPoint3D& polar);
    static LQPoint3D GetPolar(const CGEMeasureBase& measure, int index);
    // CGEResultLength, CGEResultArea, CGEResultCMILArea, CGEResultAngle, CGEResultTolerance.
    static void SetLength(const CGEMeasureBase& measure, int index, double value);
    static double GetLength(const CGEMeasureBase& measure, int index);
    static void SetArea(const CGEMeasureBase& measure, int index, double value);
    static double GetArea(const CGEMeasureBase& measure, int index);
    static void SetCMILArea(const CGEMeasureBase& measure, int index, double value);
    static double GetCMILArea(const CGEMeasureBase& measure, int index);
    static void SetAngle(const CGEMeasureBase& measure, int index, double value);
    static double GetAngle(const CGEMeasureBase& measure, int index);
    static void SetTolerance(const CGEMeasureBase& measure, int index, double value);
    static double GetTolerance(const CGEMeasureBase& measure, int index);
    // The result point of the index for a construction: 0 without it, 1 with (written unless null).
    static int OfferResultPoint(CGEMeasureBase& measure, int index, LQPoint3D* point);
    // CGEResultProfile: (plus, minus).
    static void SetProfile(const CGEMeasureBase& measure, int index, const LQSizeD& profile);
    static LQSizeD GetProfile(const CGEMeasureBase& measure, int index);
    // CGEResultDiff: (X, Y, Z).
    static void SetDiff(const CGEMeasureBase& measure, int index, const LQSize3D& diff);
    static LQSize3D GetDiff(const CGEMeasureBase& measure, int index);
};
