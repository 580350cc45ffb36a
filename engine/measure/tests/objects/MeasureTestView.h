#pragma once
// The measured elements' test bench: the process's measure view on a 400 x 300 pixel canvas, one device
// unit per pixel with the device origin at the canvas centre (canvas = (x + 200, 150 - y)), the built-in
// result names, results kept to 15 decimals, no coordinate system but the machine one, and the output unit
// and the active calibration under the test's control (both put back afterwards). Measures are made by the
// view's factory and fed device points as the program logic feeds them.

#include "../../../core/tests/results/EngineResultFixture.h"
#include "OwningObjectManager.h"

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEAlignObjectXYOrigin.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEMeasureObjectManager.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageConfig.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqdisplay/CLQDisplayWnd.h>

#include <mfcwnd/CWnd.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// A stage that never moves; only its output unit matters here.
class MeasureTestStage : public CLQStageBase
{
public:
    int SetPos(double, LQSAxisType) override { return 1; }
    int CheckPos(LQSAxisType) override { return 1; }
};

struct MeasureTestView : public EngineResults
{
    // The application comes before the windows.
    int app = (lqtest::TestApp(), 0);
    CWnd parent;
    CLQDisplayWnd wnd;
    MeasureTestStage stage;

    MeasureTestView()
    {
        parent.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 400, 300}, nullptr, 0);
        wnd.Create(&parent);
        wnd.SetCanvasSize(LQSize(400, 300));
        CGEMeasureObjectManager& view = GetGEMeasureObjectManager();
        view.SetDisplayWnd(&wnd);
        view.SetMeasuresMBR(LQRectF(-1.0f, -1.0f, 2.0f, 2.0f));
        view.SetUPP(1.0);
        GetGEAlignManager().RemoveAll();
    }
    void SetUp() override
    {
        EngineResults::SetUp();
        SetDecimals(15);
    }
    ~MeasureTestView() override
    {
        LQF_GetStageManager().SetActiveStage(nullptr);
        LQF_GetCalibrationManager().RemoveAll();
        GetGEAlignManager().RemoveAll();
        CGEMeasureObjectManager& view = GetGEMeasureObjectManager();
        view.UnSelectObjects();
        view.DeleteAllObjects();
        view.SetDisplayWnd(nullptr);
    }

    // Device points and results from now on in the unit.
    void setOutputUnit(LQCalibrationUnit unit)
    {
        ASSERT_TRUE(stage.GetActiveConfig());
        stage.GetActiveConfig()->SetOutputFormat(unit);
        LQF_GetStageManager().SetActiveStage(&stage);
    }

    // An active calibration of the pixel size (x and y) in the unit.
    void setCalibration(double upp, LQCalibrationUnit unit)
    {
        CLQCalibration calibration;
        calibration.SetUPP(unit, CLQUPP(upp, upp));
        CLQCalibrationGroup group;
        group.Add(calibration, 1);
        CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
        calibrations.RemoveAll();
        calibrations.AddGroup(group, 1);
    }

    // A part system of the origin and X direction (degrees), made the active one.
    CGEAlignBase* usePartSystem(LQPointD origin, double rotation)
    {
        auto* system = new CGEAlignObjectXYOrigin();
        CLQGUID id;
        id.Create();
        system->CGEAlignBase::SetID(id);
        system->GetGeometryDatum().SetOrigin(origin);
        system->GetGeometryDatum().SetXYRotation(rotation);
        GetGEAlignManager().AddAlign(system);
        GetGEAlignManager().SetActiveAlign(system);
        return system;
    }

    // A new measure of the kind from the view's factory, added to the view.
    template <class Measure> Measure* create(const GUID& kind)
    {
        CGEMeasureObjectManager& view = GetGEMeasureObjectManager();
        CLQGraphicObjectBase* shape = view.CreateObject(CLQGUID(kind));
        auto* measure = dynamic_cast<Measure*>(shape);
        if (!measure) {
            delete shape;
            return nullptr;
        }
        view.AddObject(shape);
        return measure;
    }

    // Feeds the points one by one into the current group, as the program logic does: the points after
    // the one that finished the measure are not taken.
    template <class Measure> static void feed(Measure& measure, const std::vector<LQPoint3D>& points)
    {
        for (const LQPoint3D& p : points) {
            measure.AddDevicePoint(p, -1);
            if (measure.IsFinished())
                break;
        }
    }

    // n points on the circle about (cx, cy) of radius r from `start` degrees over `sweep` degrees (the
    // last point included).
    static std::vector<LQPoint3D> circlePoints(double cx, double cy, double r, int n, double start = 0.0,
                                               double sweep = 360.0)
    {
        std::vector<LQPoint3D> points;
        const double step = sweep / (sweep == 360.0 ? n : n - 1);
        for (int i = 0; i < n; ++i) {
            const double a = (start + step * i) * 3.141592653589793 / 180.0;
            points.push_back(LQPoint3D(cx + r * std::cos(a), cy + r * std::sin(a), 0.0));
        }
        return points;
    }
};

// Relative agreement as the figures are stated: |a - b| <= 1e-12 |b| (1e-13 absolute about zero).
inline ::testing::AssertionResult Near12(double actual, double expected)
{
    const double tolerance = 1e-12 * std::fabs(expected) + 1e-13;
    if (std::fabs(actual - expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " differs from " << expected << " by " << actual - expected;
}
