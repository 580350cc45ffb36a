// The profile circle acquisition of the calibration wizards on a 5-megapixel frame of the calibration
// scene: the tracker refresh, the radial profiles between the ring's radii and the ellipse fit, with a
// goal of 100 ms. The fit alone runs beside OpenCV's fitEllipse on the same edge points; the two
// centres are checked to agree once and the ratio is printed.

#include "BenchTimes.h"

#include <lquimanager/CLQCalibrationCircleAcquisition.h>
#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQCalibrationObjectAOICircle.h>
#include <lquimanager/CLQCalibrationObjectManager.h>
#include <lquimanager/LQCalibrationObjectKinds.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqip/CLQImageTracker.h>

#include <lqmath/GeometryFit.h>

#include <lqdata/LQPoint3DArray.h>

#include <testsupport/CalibrationScene.h>

#include <opencv2/imgproc.hpp>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double kRadius = 300.0;
// Only printed beside the measured time at the end; a slower run still exits with 0.
constexpr double kGoalMs = 100.0;
const LQPointD kCentre(0.3, -0.4);

CLQGImage& frame()
{
    // Rendered once, on first use, and kept for the whole run, so the pointer the tracker is given
    // stays valid across Ring objects and drawing the disc is not timed again.
    static CLQGImage image = [] {
        lqtest::CalibrationScene scene;
        scene.width = 2592;
        scene.height = 1944;
        scene.uppX = scene.uppY = 1.0;
        scene.sigma = 1.0;
        scene.noise = 2.0;
        scene.seed = 7;
        return scene.Disc(kCentre, 2 * kRadius);
    }();
    return image;
}

// The disc's centre in image pixels. X adds the offset to half the width and Y subtracts it from
// half the height: 1296 + 0.3 = 1296.3 and 972 + 0.4 = 972.4.
LQPointD truth() { return LQPointD(2592 / 2.0 + kCentre.X, 1944 / 2.0 - kCentre.Y); }

// The ring as the mouse draws it: the nominal circle a little off the disc, the search from 20 pixels
// inside the edge outwards.
struct Ring
{
    Ring()
    {
        LQF_GetCalibrationManager().SetUseProfileDefined(0);
        LQF_GetCalibrationManagerUI().SetCreateGObject(1);
        manager.Initialize();
        manager.SetCreatingGraphicObjectShape(LQGUID_CALIBRATION_AOICIRCLE);
        const LQPointD c = truth();
        const float r = static_cast<float>(kRadius);
        // The first two clicks are the ends of a horizontal diameter centred 1.5 pixels right of
        // the disc and 1 pixel above it: x 997.8 and 1597.8 at y 971.4. The third, at x 1577.8,
        // lies 280 pixels from that centre.
        const LQPointF clicks[3] = {LQPointF(float(c.X) + 1.5f - r, float(c.Y) - 1.0f),
                                    LQPointF(float(c.X) + 1.5f + r, float(c.Y) - 1.0f),
                                    LQPointF(float(c.X) + 1.5f + r - 20.0f, float(c.Y) - 1.0f)};
        for (const LQPointF& p : clicks) {
            manager.OnMouseMove(0, p);
            manager.OnLButtonDown(MK_LBUTTON, p);
        }
        // Stays null when the clicks made no object or one of another kind. The manager owns the
        // object, so the pointer must not outlive the ring.
        object = manager.GetObjectCount(1)
                     ? dynamic_cast<CLQCalibrationObjectAOICircle*>(manager.GetObject(0))
                     : nullptr;
        // The tracker is shared by the whole process, so the destructor has to detach the frame
        // again.
        CLQImageTracker& tracker = LQF_GetImageTracker();
        tracker.Initialize(LQITSM_IMAGE, 3600000);
        tracker.SetImage(&frame());
    }
    ~Ring()
    {
        LQF_GetImageTracker().Release();
        LQF_GetImageTracker().SetImage(static_cast<CLQImage*>(nullptr));
        LQF_GetCalibrationManagerUI().SetCreateGObject(0);
        manager.DeleteAllObjects();
    }
    CLQCalibrationObjectManager manager;
    CLQCalibrationObjectAOICircle* object = nullptr;
};

// Compares each axis on its own, not the distance; a NaN coordinate counts as a miss.
bool near(LQPointF a, LQPointD b, double tolerance)
{
    return std::fabs(a.X - b.X) <= tolerance && std::fabs(a.Y - b.Y) <= tolerance;
}

void BM_ProfileCircleAcquisition(benchmark::State& state)
{
    Ring ring;
    LQPointF centre;
    float a = 0, b = 0, degrees = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CLQCalibrationCircleAcquisition::FitRing(ring.object, centre, a, b, degrees));
    // Checks the last iteration's centre. Returning the drawn circle unchanged would fail, since
    // it is 1.5 pixels off in X against a tolerance of 0.05.
    if (!ring.object || !near(centre, truth(), 0.05))
        state.SkipWithError("the acquisition missed the disc");
}

// The edge points of one acquisition, for both fits.
const LQPointFArray& edge()
{
    // Acquired once and shared, so both fits get identical points. The array is returned by value
    // and outlives the ring that produced it.
    static LQPointFArray points = [] {
        Ring ring;
        LQPointFArray found;
        LQPointF centre;
        float a = 0, b = 0, degrees = 0;
        CLQCalibrationCircleAcquisition::FitRing(ring.object, centre, a, b, degrees, &found);
        return found;
    }();
    return points;
}

void BM_OurEllipseFit(benchmark::State& state)
{
    // The fit takes 3D points, so the edge is lifted to Z = 0 here, before the timed loop.
    LQPoint3DArray points;
    for (INT_PTR i = 0; i < edge().GetSize(); ++i)
        points.Add(LQPoint3D(double(edge()[i].X), double(edge()[i].Y), 0.0));
    LQPoint3D centre, f1, f2;
    double a = 0, b = 0, angle = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetEllipseFromMultiPoints(points, centre, f1, f2, a, b, angle));
    // Checked once against OpenCV on the same points.
    std::vector<cv::Point2f> cvPoints;
    for (INT_PTR i = 0; i < edge().GetSize(); ++i)
        cvPoints.emplace_back(edge()[i].X, edge()[i].Y);
    // cv::fitEllipse throws on fewer than five points, so a failed acquisition has to be caught
    // before the call.
    if (cvPoints.size() < 6) {
        state.SkipWithError("no edge points");
        return;
    }
    const cv::RotatedRect reference = cv::fitEllipse(cvPoints);
    if (std::fabs(centre.X - reference.center.x) > 0.02 || std::fabs(centre.Y - reference.center.y) > 0.02)
        state.SkipWithError("the fits disagree");
    state.counters["points"] = static_cast<double>(cvPoints.size());
}

void BM_OpenCVFitEllipse(benchmark::State& state)
{
    std::vector<cv::Point2f> points;
    for (INT_PTR i = 0; i < edge().GetSize(); ++i)
        points.emplace_back(edge()[i].X, edge()[i].Y);
    if (points.size() < 6) {
        state.SkipWithError("no edge points");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(cv::fitEllipse(points));
}

} // namespace

// UseRealTime appends "/real_time" to the reported name, which the lookup in main relies on; the
// millisecond unit is what makes the printed figure milliseconds.
BENCHMARK(BM_ProfileCircleAcquisition)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OurEllipseFit)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_OpenCVFitEllipse)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed. The final 0
    // keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Keeps OpenCV's fit on one thread, so the ratio does not depend on the number of cores.
    cv::setNumThreads(1);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Without a result under this name, as when a filter leaves the benchmark out, the summary
    // line is skipped.
    if (const auto* run = reporter.Find("BM_ProfileCircleAcquisition/real_time"))
        std::printf("%-44s %8.1f ms (goal %.0f ms)\n", "profile circle acquisition, 2592 x 1944",
                    run->GetAdjustedRealTime(), kGoalMs);
    reporter.PrintRatio("ellipse fit / cv::fitEllipse", "BM_OurEllipseFit", "BM_OpenCVFitEllipse");
    benchmark::Shutdown();
    return 0;
}
