#include <lquimanager/CLQCalibrationObjectAOICircle.h>

#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQCalibrationObjectManager.h>
#include <lquimanager/LQCalibrationObjectKinds.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/ArchiveRoundTrip.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr float kTolerance = 1e-4f;

// A ring drawn with the mouse on a calibration object manager: a click on point 0, a move and a click
// on point 1, then (use-defined scan length off) a move of the ring handle by `ring` and a click.
class Ring : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        m_manager.Initialize();
        LQF_GetCalibrationManagerUI().SetCreateGObject(1);
    }
    void TearDown() override
    {
        LQF_GetCalibrationManagerUI().SetCreateGObject(0);
        LQF_GetCalibrationManager().SetUseProfileDefined(1);
    }
    CLQCalibrationObjectAOICircle* Draw(int useDefined, LQPointF p0, LQPointF p1, LQPointF ring = {})
    {
        LQF_GetCalibrationManager().SetUseProfileDefined(useDefined);
        m_manager.SetCreatingGraphicObjectShape(LQGUID_CALIBRATION_AOICIRCLE);
        m_manager.OnLButtonDown(MK_LBUTTON, p0);
        m_manager.OnMouseMove(0, p1);
        m_manager.OnLButtonDown(MK_LBUTTON, p1);
        if (!useDefined) {
            m_manager.OnMouseMove(0, LQPointF(p1.X + ring.X, p1.Y + ring.Y));
            m_manager.OnLButtonDown(MK_LBUTTON, LQPointF(p1.X + ring.X, p1.Y + ring.Y));
        }
        const int count = m_manager.GetObjectCount(1);
        return count > 0 ? dynamic_cast<CLQCalibrationObjectAOICircle*>(m_manager.GetObject(count - 1))
                         : nullptr;
    }
    // r1, r2, w and the ring points as the definition gives them.
    static void ExpectRing(CLQCalibrationObjectAOICircle& ring, float r1, float r2, float w,
                           bool copies = false)
    {
        ASSERT_EQ(ring.GetPointCount(), 6);
        EXPECT_NEAR(ring.GetRadius1(), r1, kTolerance);
        EXPECT_NEAR(ring.GetRadius2(), r2, kTolerance);
        EXPECT_NEAR(ring.GetDistance(), w, kTolerance);
        const LQPointF p0 = ring.GetPoint(0), p1 = ring.GetPoint(1);
        const LQPointF c((p0.X + p1.X) / 2, (p0.Y + p1.Y) / 2);
        const float d = std::hypot(p0.X - c.X, p0.Y - c.Y);
        EXPECT_NEAR(std::fabs(ring.GetRadius1() - d), w, kTolerance);
        EXPECT_NEAR(std::fabs(ring.GetRadius2() - d), w, kTolerance);
        const struct
        {
            int index;
            LQPointF through;
            float radius;
        } points[] = {{2, p1, r1}, {3, p0, r1}, {4, p1, r2}, {5, p0, r2}};
        if (copies) {
            // A ring finished on its first drag keeps the copies it was made of: 0, 1, 0, 1.
            for (int i = 2; i < 6; ++i)
                EXPECT_EQ(ring.GetPoint(i), ring.GetPoint(i % 2)) << i;
            return;
        }
        for (const auto& p : points) {
            const LQPointF expected(c.X + p.radius / d * (p.through.X - c.X),
                                    c.Y + p.radius / d * (p.through.Y - c.Y));
            EXPECT_NEAR(ring.GetPoint(p.index).X, expected.X, kTolerance) << p.index;
            EXPECT_NEAR(ring.GetPoint(p.index).Y, expected.Y, kTolerance) << p.index;
        }
    }

    CLQCalibrationObjectManager m_manager;
};

} // namespace

TEST_F(Ring, DrawingGivesTheRingTheScanLengthSettingAsks)
{
    // Centre (150, 100), d = 50; the ring handle starts under the mouse, on point 1 (200, 100).
    const struct
    {
        int useDefined;
        LQPointF ring;
        float r1, r2, w;
    } cases[] = {
        {1, {}, 50, 50, 0},        // one drag: a ring of width 0 on the nominal circle
        {0, {-20, 0}, 30, 70, 20}, // inside: searched outwards
        {0, {20, 0}, 70, 30, 20},  // outside: searched inwards
        {0, {80, 0}, 100, 0, 50},  // never beyond 2d, so r2 never turns negative
    };
    for (const auto& c : cases) {
        CLQCalibrationObjectAOICircle* ring =
            Draw(c.useDefined, LQPointF(100, 100), LQPointF(200, 100), c.ring);
        ASSERT_NE(ring, nullptr) << c.ring.X;
        EXPECT_TRUE(ring->IsFinished());
        ExpectRing(*ring, c.r1, c.r2, c.w, c.useDefined == 1);
        EXPECT_NEAR(ring->GetCenter().X, 150.0f, kTolerance);
    }
}

TEST_F(Ring, DegenerateDragsDoNotAdvanceCreation)
{
    LQF_GetCalibrationManager().SetUseProfileDefined(1);
    CLQGraphicObjectBase* creating = m_manager.SetCreatingGraphicObjectShape(LQGUID_CALIBRATION_AOICIRCLE);
    ASSERT_NE(creating, nullptr);
    m_manager.OnLButtonDown(MK_LBUTTON, LQPointF(100, 100));
    m_manager.OnLButtonDown(MK_LBUTTON, LQPointF(100, 100));
    EXPECT_EQ(creating->GetPointCount(), 2);
    EXPECT_FALSE(creating->IsFinished());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    m_manager.OnMouseMove(0, LQPointF(nan, 100.0f));
    EXPECT_EQ(creating->GetPoint(1).X, 100.0f);
    EXPECT_EQ(m_manager.GetObjectCount(1), 0);
    m_manager.CancelCreatingObject();
}

TEST_F(Ring, HandlesReshapeTheRingAndKeepItsDirection)
{
    CLQCalibrationObjectAOICircle* ring = Draw(0, LQPointF(100, 100), LQPointF(200, 100), LQPointF(-20, 0));
    ASSERT_NE(ring, nullptr);
    ExpectRing(*ring, 30, 70, 20);

    // Point 0 moves: the centre follows, w and the outward search stay.
    ring->MoveControlHandleOffset(0, LQPointF(-20, 0));
    ExpectRing(*ring, 40, 80, 20);
    EXPECT_NEAR(ring->GetCenter().X, 140.0f, kTolerance);

    // Handle 1 onto point 0 would leave no diameter: ignored.
    const LQPointF p0 = ring->GetPoint(0), p1 = ring->GetPoint(1);
    ring->MoveControlHandleOffset(1, {p0.X - p1.X, p0.Y - p1.Y});
    EXPECT_EQ(ring->GetPoint(1), p1);
    ExpectRing(*ring, 40, 80, 20);

    // Handle 4 onto the centre: r2 = 0, w = d, r1 = 2d.
    const LQPointF p4 = ring->GetPoint(4);
    ring->MoveControlHandleOffset(4, {140.0f - p4.X, 100.0f - p4.Y});
    ExpectRing(*ring, 120, 0, 60);

    // Handle 2 inside: the start radius moves, the end radius mirrors it.
    const LQPointF p2 = ring->GetPoint(2);
    ring->MoveControlHandleOffset(2, LQPointF((140.0f + 50.0f) - p2.X, 0.0f));
    ExpectRing(*ring, 50, 70, 10);

    // A whole move carries the centre.
    ring->MoveOffset(LQPointF(5, 7));
    EXPECT_NEAR(ring->GetCenter().X, 145.0f, kTolerance);
    EXPECT_NEAR(ring->GetCenter().Y, 107.0f, kTolerance);
    ExpectRing(*ring, 50, 70, 10);
}

TEST_F(Ring, TheDisplayFormAddsTheGuidePointsAndTheBoundHoldsTheOuterCircle)
{
    CLQCalibrationObjectAOICircle* ring = Draw(0, LQPointF(100, 100), LQPointF(200, 100), LQPointF(-20, 0));
    ASSERT_NE(ring, nullptr);
    LQPointFArray shown;
    ASSERT_EQ(ring->PrepareDrawPoints(shown, 2.0f), 10);
    // Display points 6 to 9 are 2 to 5 turned by 90 degrees about the middle of 0 and 1.
    const LQPointF m((shown[0].X + shown[1].X) / 2, (shown[0].Y + shown[1].Y) / 2);
    for (int i = 2; i <= 5; ++i) {
        EXPECT_NEAR(std::hypot(shown[i + 4].X - m.X, shown[i + 4].Y - m.Y),
                    std::hypot(shown[i].X - m.X, shown[i].Y - m.Y), kTolerance);
        EXPECT_NEAR((shown[i].X - m.X) * (shown[i + 4].X - m.X) + (shown[i].Y - m.Y) * (shown[i + 4].Y - m.Y),
                    0.0f, 1e-2f);
    }
    LQRectF bound;
    ASSERT_EQ(ring->GetBoundRect(bound, 0), 1);
    // Radius 70 about (150, 100), weight 2 grows it by 0.5.
    EXPECT_NEAR(bound.X, 150.0f - 70.5f, kTolerance);
    EXPECT_NEAR(bound.Width, 141.0f, kTolerance);
    // The outer circle is hit (in display pixels at scale 1); the empty middle is not.
    EXPECT_EQ(ring->HitTest(LQRectF(215, 95, 10, 10)), 1);
    EXPECT_EQ(ring->HitTest(LQRectF(145, 95, 10, 10)), 0);
}

TEST_F(Ring, TheArchiveKeepsTheRingAndRefusesDamagedValues)
{
    CLQCalibrationObjectAOICircle* ring = Draw(0, LQPointF(100, 100), LQPointF(200, 100), LQPointF(20, 0));
    ASSERT_NE(ring, nullptr);
    CLQCalibrationObjectAOICircle read;
    lqtest::ArchiveRoundTrip(*ring, read);
    EXPECT_EQ(read.GetShape(), LQGUID_CALIBRATION_AOICIRCLE);
    ExpectRing(read, 70, 30, 20);
    EXPECT_NEAR(read.GetCenter().X, 150.0f, kTolerance);

    // A non-finite or negative radius is left out; a missing child answers 0 with the start values.
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Settings");
    ASSERT_EQ(ring->Write(root), 1);
    CLQArchiveElement* child = root->GetChild("Calibration Object AOI Circle");
    ASSERT_NE(child, nullptr);
    child->RemoveAttribute("Radius 1");
    child->AddAttribute(CLQDataCell(std::numeric_limits<float>::infinity()), "Radius 1");
    child->RemoveAttribute("Distance");
    child->AddAttribute(CLQDataCell(-3.0f), "Distance");
    CLQCalibrationObjectAOICircle damaged;
    EXPECT_EQ(damaged.Read(root), 1);
    EXPECT_EQ(damaged.GetRadius1(), 0.0f);
    EXPECT_EQ(damaged.GetDistance(), 0.0f);
    EXPECT_NEAR(damaged.GetRadius2(), 30.0f, kTolerance);

    CLQArchiveManager bare;
    CLQArchiveElement* plain = bare.AddRootElement("Settings");
    CLQGraphicObjectCircle circle;
    ASSERT_EQ(circle.Write(plain), 1);
    CLQCalibrationObjectAOICircle withoutChild;
    EXPECT_EQ(withoutChild.Read(plain), 0);
    EXPECT_EQ(withoutChild.GetRadius2(), 0.0f);
}
