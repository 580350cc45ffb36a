#include <gaugeengine/CGEInputObjectCircleProfile.h>

#include "GEProfileTestView.h"

#include <gaugeengine/CGEInputObjectCircleProfileProperty.h>

#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdata/CLQArchiveManager.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

LQPointF Minus(const LQPointF& a, const LQPointF& b) { return LQPointF(a.X - b.X, a.Y - b.Y); }

struct CircleProfile : public GEProfileTestView
{
    CGEInputObjectCircleProfile circle{&inputs};

    CircleProfile() { Scan(circle).SetScanLDUse(0); }
    // Two clicks on a diameter of the circle of radius R about (cx, cy), the band dragged open to
    // radius 1 = r1, and the final click.
    void Make(CGEInputObjectCircleProfile& probe, float cx, float cy, float R, float r1)
    {
        const LQPointF p0(cx - R, cy), p1(cx + R, cy), band(cx + r1, cy);
        probe.AddPoint(p0);
        probe.MoveControlHandleOffset(1, Minus(p1, p0));
        probe.AddPoint(p1);
        probe.MoveControlHandleOffset(3, Minus(band, probe.GetPoint(3)));
        probe.AddPoint(band);
    }
};

TEST_F(CircleProfile, ChangeDirectionReversesEveryProfile)
{
    Show(Ring(200, 100.0, 100.0, 45.0, 55.0));
    EXPECT_EQ(circle.ChangeDirection(), 0);
    Make(circle, 100.0f, 100.0f, 50.0f, 35.0f);
    ASSERT_EQ(circle.IsFinished(), 1);
    EXPECT_NEAR(circle.GetRadius2(), 65.0f, 1e-4f);
    // From radius 1 outwards the ring's inner edge comes first; reversed, its outer edge.
    for (double expected : {45.0, 55.0}) {
        ASSERT_EQ(circle.Process(), 1);
        ASSERT_GT(circle.GetResultPointCount(0), 50);
        for (double r : Radii(circle, 100.0, 100.0))
            EXPECT_NEAR(r, expected, 1.5);
        ASSERT_EQ(circle.ChangeDirection(), 1);
    }
}

TEST_F(CircleProfile, EdgeAccuracyOnANoisyBlurredDisk)
{
    // A disk of radius 80.37 about (320.41, 240.77), blurred by sigma 1, 200 grey levels, noise sigma 2;
    // with spots, five small dark spots sit in the band ahead of the edge on five profiles.
    constexpr double kCx = 320.41, kCy = 240.77, kR = 80.37;
    const LQPoint3D truth = DeviceOf(kCx, kCy);
    struct Spot
    {
        double x, y;
    };
    std::vector<Spot> spots;
    const double step = 5.0 / 80.0; // scan interval over the band's mean radius
    for (int k : {5, 25, 45, 65, 85})
        spots.push_back({kCx + 75.0 * std::cos(k * step), kCy + 75.0 * std::sin(k * step)});
    for (int withSpots : {0, 1}) {
        double centreSquares = 0.0, radiusSquares = 0.0;
        for (unsigned seed = 1; seed <= 8; ++seed) {
            const auto disk = lqtest::CircleDistance(kCx, kCy, kR);
            auto d = [&](double x, double y) {
                for (const Spot& s : spots)
                    if (withSpots && std::hypot(x - s.x, y - s.y) <= 2.0)
                        return -5.0;
                return disk(x, y);
            };
            Show(lqtest::MakeBlurredEdge(640, 480, d, 1.0, 28, 200, 2.0, seed));
            CGEInputObjectCircleProfile probe(&inputs);
            Scan(probe).SetScanLDUse(0);
            Make(probe, 320.0f, 241.0f, 80.0f, 70.0f);
            ASSERT_EQ(probe.Process(), 1);
            // Every point a spot produces (a spot may also leave its profile without one) is excluded.
            int spotPoints = 0;
            for (const CGEDevicePoint& p : probe.GetResultPointArray()) {
                const LQPointF q = PixelOf(p.GetPoint());
                if (std::fabs(std::hypot(q.X - kCx, q.Y - kCy) - kR) > 1.0) {
                    ++spotPoints;
                    EXPECT_EQ(p.IsInclude(), 0) << "seed " << seed;
                }
            }
            if (withSpots) {
                EXPECT_GE(spotPoints, 4) << "seed " << seed;
            } else {
                EXPECT_EQ(spotPoints, 0) << "seed " << seed;
            }
            const CGEBestFitInfo* fit = probe.GetBestFitInfo();
            ASSERT_EQ(fit->IsFound(), 1);
            const LQPoint3D c = fit->GetPoint(0);
            centreSquares += std::pow(std::hypot(c.X - truth.X, c.Y - truth.Y), 2);
            radiusSquares += std::pow(fit->GetValue(0) - kR, 2);
        }
        EXPECT_LE(std::sqrt(centreSquares / 8.0), 0.05) << (withSpots ? "with spots" : "clean");
        EXPECT_LE(std::sqrt(radiusSquares / 8.0), 0.05) << (withSpots ? "with spots" : "clean");
    }
}

TEST_F(CircleProfile, AutomaticRangeFindsTheDiskAndScansItWithoutAClick)
{
    Show(Disk(96.3, 104.6, 41.2));
    CGEInputObjectBaseProperty* kind =
        GetGEInputObjectPropertyManager().GetDefaultProperty(CLQGUID(GEID_INPUT_CIRCLE_PROFILE));
    ASSERT_NE(kind, nullptr);
    std::unique_ptr<CLQGraphicObjectBaseProperty> saved(kind->GetClone());
    auto& scan = dynamic_cast<CGEInputObjectProfileBaseProperty*>(kind)->GetProfileManagerInfo();
    scan.SetScanLDUse(1);
    scan.SetScanAutoRange(1);

    inputs.SetState(LQGOM_STATE_SELECT_EDIT);
    inputs.SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_CIRCLE_PROFILE));
    static_cast<CLQGraphicObjectBaseProperty&>(*kind) = *saved;
    ASSERT_EQ(inputs.GetObjectCount(0), 1) << "finished and listed at once";
    auto* found = dynamic_cast<CGEInputObjectCircleProfile*>(inputs.GetObject(0));
    ASSERT_NE(found, nullptr);
    ASSERT_GT(found->GetResultPointCount(1), 20);
    const CGEBestFitInfo* fit = found->GetBestFitInfo();
    ASSERT_EQ(fit->IsFound(), 1);
    EXPECT_NEAR(fit->GetValue(0), 41.2, 0.5);
    const LQPointF centre = PixelOf(fit->GetPoint(0));
    EXPECT_NEAR(centre.X, 96.3, 0.5);
    EXPECT_NEAR(centre.Y, 104.6, 0.5);
}

TEST_F(CircleProfile, TheArchiveKeepsTheBand)
{
    Make(circle, 100.0f, 100.0f, 50.0f, 42.0f);
    CLQArchiveManager archive;
    ASSERT_EQ(circle.Write(archive.AddRootElement("Circle")), 1);
    CGEInputObjectCircleProfile read(&inputs);
    ASSERT_EQ(read.Read(archive.GetRootElement("Circle")), 1);
    EXPECT_EQ(read.GetPointCount(), 6);
    EXPECT_EQ(read.GetCenter(), circle.GetCenter());
    EXPECT_EQ(read.GetRadius1(), 42.0f);
    EXPECT_EQ(read.GetRadius2(), circle.GetRadius2());
    EXPECT_EQ(read.GetHalfWidth(), circle.GetHalfWidth());
    CLQGraphicObjectBase* clone = read.GetClone();
    auto* copy = dynamic_cast<CGEInputObjectCircleProfile*>(clone);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetHalfWidth(), circle.GetHalfWidth());
    delete clone;
}

// A manager that restarts the creation of its kind after each one finishes.
class RestartingManager : public CLQGraphicObjectManager
{
public:
    CLQGraphicObjectBase* CreateObject(const CLQGUID&) override
    {
        auto* probe = new CGEInputObjectCircleProfile(this);
        auto& scan = dynamic_cast<CGEInputObjectProfileBaseProperty*>(probe->GetObjectProperty())
                         ->GetProfileManagerInfo();
        scan.SetScanLDUse(1);
        scan.SetScanAutoRange(1);
        return probe;
    }
};

TEST_F(CircleProfile, AnAutomaticRangeFinishesOnceUnderARestartingManager)
{
    Show(Disk(96.3, 104.6, 41.2));
    RestartingManager manager;
    manager.SetSelectionAfterCreating(0);
    manager.SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_CIRCLE_PROFILE));
    EXPECT_EQ(manager.GetObjectCount(0), 1);
    ASSERT_NE(manager.GetCreatingGraphicObject(), nullptr) << "the next one waits for clicks";
    EXPECT_EQ(manager.GetCreatingGraphicObject()->IsFinished(), 0);
    manager.CancelCreatingObject();
    manager.DeleteAllObjects();
}

} // namespace
