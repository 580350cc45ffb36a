#pragma once
// The constructs' test bench: the measured elements' view, reference measures made from device points,
// and constructs made by the view's factory and handed their references as the construct factory does.

#include "../../../measure/tests/objects/MeasureTestView.h"

#include <gaugeengine/CGEConstructToolManager.h>
#include <gaugeengine/CGEMeasureObjectCircle.h>
#include <gaugeengine/CGEMeasureObjectLine.h>
#include <gaugeengine/CGEMeasureObjectPoint.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/GEKindIDs.h>

#include <cmath>
#include <initializer_list>
#include <limits>

// Relative agreement 1e-9 (absolute below 1).
inline ::testing::AssertionResult Near9(double actual, double expected)
{
    if (std::fabs(actual - expected) <= 1e-9 * std::max(1.0, std::fabs(expected)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected;
}

inline ::testing::AssertionResult Near9(const LQPoint3D& actual, const LQPoint3D& expected)
{
    if (Near9(actual.X, expected.X) && Near9(actual.Y, expected.Y))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.X << ", " << actual.Y << ") differs from ("
                                         << expected.X << ", " << expected.Y << ")";
}

inline LQPoint3D P(double x, double y) { return LQPoint3D(x, y, 0.0); }

struct ConstructTestView : public MeasureTestView
{
    // The built-in construct tools, whose copies the constructs carry.
    ConstructTestView() { GetGEConstructToolManager().Initialize(); }

    CGEMeasureObjectPoint* point(double x, double y)
    {
        auto* m = create<CGEMeasureObjectPoint>(GEID_MEASURE_POINT);
        feed(*m, {P(x, y)});
        return m;
    }
    CGEMeasureObjectLine* line(LQPoint3D a, LQPoint3D b)
    {
        auto* m = create<CGEMeasureObjectLine>(GEID_MEASURE_LINE);
        feed(*m, {a, b});
        return m;
    }
    CGEMeasureObjectCircle* circle(double cx, double cy, double r)
    {
        auto* m = create<CGEMeasureObjectCircle>(GEID_MEASURE_CIRCLE);
        feed(*m, circlePoints(cx, cy, r, 3, 90.0));
        return m;
    }
    // A construct of the kind with a copy of the record (null: its own), handed the references.
    template <class Construct>
    Construct* construct(const GUID& kind, CGEOptionDataBase* record,
                         std::initializer_list<CGEMeasureBase*> refs)
    {
        auto* c = create<Construct>(kind);
        if (!c)
            return nullptr;
        if (record)
            c->SetOptionData(*record);
        CGEMeasurePtrArray measures;
        for (CGEMeasureBase* m : refs)
            measures.Add(m);
        c->AddMeasures(measures);
        return c;
    }
    static void select(CGEMeasurePtrArray& measures, std::initializer_list<CGEMeasureBase*> refs)
    {
        measures.RemoveAll();
        for (CGEMeasureBase* m : refs)
            measures.Add(m);
    }
    // A calc-failed construct with no result points.
    static ::testing::AssertionResult Failed(CGEMeasureBase* c)
    {
        if (!c)
            return ::testing::AssertionFailure() << "no construct";
        if (c->IsCalcFailed() && c->GetResultPointCount() == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "failed " << c->IsCalcFailed() << ", " << c->GetResultPointCount() << " result points";
    }
};
