/*
 * Checks that circle centres and radii are recovered from marks on an image, and that the small
 * marker pictures are painted where they belong. The acquisition tests drive one object manager
 * with simulated mouse clicks, show a rendered disc through the shared image tracker and compare
 * the fitted ellipse with the numbers the disc was rendered from. An image has to be in the
 * tracker before a ring is fitted, since without one the fit gives no result. The tracker and the
 * calibration managers outlive a test, so the fixture puts their state back afterwards.
 */
#include <lquimanager/CLQCalibrationCircleAcquisition.h>

#include <lquimanager/CLQCalibrationImageStatic.h>
#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQCalibrationObjectAOICircle.h>
#include <lquimanager/CLQCalibrationObjectCircle.h>
#include <lquimanager/CLQCalibrationObjectEllipse.h>
#include <lquimanager/CLQCalibrationObjectManager.h>
#include <lquimanager/LQCalibrationObjectKinds.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqip/CLQImageTracker.h>

#include <testsupport/CalibrationScene.h>
#include <testsupport/EdgeImages.h>
#include <testsupport/TestApp.h>

#include <QImage>
#include <QPainter>

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The tracker is handed the address of m_image and the UI manager that of m_manager, so both
// members must stay alive until TearDown has detached them.
class Acquisition : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        m_manager.Initialize();
        LQF_GetCalibrationManagerUI().SetGraphicManager(&m_manager);
        LQF_GetCalibrationManagerUI().SetCreateGObject(1);
    }
    void TearDown() override
    {
        // The image is detached here because m_image dies with the fixture right after TearDown,
        // and the tracker would carry a dangling pointer into the next test.
        LQF_GetImageTracker().SetImage(static_cast<CLQImage*>(nullptr));
        LQF_GetImageTracker().Release();
        LQF_GetCalibrationManagerUI().SetCreateGObject(0);
        LQF_GetCalibrationManagerUI().SetGraphicManager(nullptr);
        // Ring switches this to 0; setting it to 1 keeps that choice from leaking into tests that
        // run later.
        LQF_GetCalibrationManager().SetUseProfileDefined(1);
    }
    void ShowDisc(double cx, double cy, double r, double sigma, double noise)
    {
        // The picture goes into the member, not into a local, because the tracker gets its address
        // and the fit needs it after this method has returned.
        m_image =
            lqtest::MakeBlurredEdge(640, 480, lqtest::CircleDistance(cx, cy, r), sigma, 40, 160, noise, 7);
        CLQImageTracker& tracker = LQF_GetImageTracker();
        tracker.Initialize(LQITSM_IMAGE, 0);
        tracker.SetImage(&m_image);
    }
    // A ring about (cx, cy) on the nominal radius d, its start radius d + from, drawn as the mouse would.
    CLQCalibrationObjectAOICircle* Ring(float cx, float cy, float d, float from)
    {
        // With the defined profile off, a third click sets the start radius. With it on, as in the
        // last test, the shape is complete after two clicks.
        LQF_GetCalibrationManager().SetUseProfileDefined(0);
        m_manager.SetCreatingGraphicObjectShape(LQGUID_CALIBRATION_AOICIRCLE);
        // p0 and p1 are the ends of a horizontal diameter. For cx 321, d 100 and from -20 the
        // three clicks fall at x 221, 421 and 401, which makes the start radius 80.
        const LQPointF p0(cx - d, cy), p1(cx + d, cy);
        m_manager.OnLButtonDown(MK_LBUTTON, p0);
        m_manager.OnMouseMove(0, p1);
        m_manager.OnLButtonDown(MK_LBUTTON, p1);
        const LQPointF ring(cx + d + from, cy);
        m_manager.OnMouseMove(0, ring);
        m_manager.OnLButtonDown(MK_LBUTTON, ring);
        // The new ring is the last one in the list. An empty list or an object of another type
        // gives nullptr, so callers check before use.
        const int count = m_manager.GetObjectCount(1);
        return count ? dynamic_cast<CLQCalibrationObjectAOICircle*>(m_manager.GetObject(count - 1)) : nullptr;
    }

    CLQCalibrationObjectManager m_manager;
    CLQGImage m_image;
};

} // namespace

TEST(CLQCalibrationImageStatic, EachKindMarksItsPlace)
{
    lqtest::TestApp();
    // A 160 x 120 video window (units of 10 pixels) inside the 2-pixel margin.
    const QColor grey(178, 178, 178), red(255, 0, 0), white(Qt::white);
    // A position is 2 + 10 * units: (82, 62) is the middle of the window, (32, 62) lies 3 units in
    // from the left and (132, 62) 3 units in from the right. The last three rows expect white:
    // kind 1 must leave the left place empty, and kinds 0 and 10, outside the range 1 to 9, must
    // draw no mark in the middle.
    const struct
    {
        int kind;
        QPoint at;
        QColor colour;
    } cases[] = {{1, {82, 62}, grey},  {2, {32, 62}, grey}, {3, {132, 62}, grey}, {4, {82, 32}, grey},
                 {5, {82, 92}, grey},  {6, {82, 62}, red},  {7, {32, 62}, red},   {8, {132, 62}, red},
                 {9, {52, 62}, red},   {9, {112, 62}, red}, {1, {32, 62}, white}, {0, {82, 62}, white},
                 {10, {82, 62}, white}};
    for (const auto& c : cases) {
        QImage image(164, 124, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        CLQCalibrationImageStatic::Render(painter, image.rect(), c.kind);
        painter.end();
        EXPECT_EQ(QColor(image.pixel(c.at)), c.colour) << c.kind << " at " << c.at.x() << "," << c.at.y();
        // Pixel (2, 2) is the top left corner of the window, and the frame is expected there even
        // for kinds 0 and 10, which draw no mark.
        EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(Qt::black)) << "the frame, kind " << c.kind;
    }
}

TEST_F(Acquisition, ThreePointsAndEllipsePointsFollowTheirFormulas)
{
    auto* circle =
        dynamic_cast<CLQCalibrationObjectCircle*>(m_manager.CreateObject(LQGUID_CALIBRATION_CIRCLE));
    ASSERT_NE(circle, nullptr);
    const LQPointF c(123.4f, 56.7f);
    const float r = 40.0f;
    LQPointF centre;
    float radius = 0;
    // Points 120 degrees apart are spread evenly round the circle, which keeps the centre well
    // determined in float arithmetic.
    for (float degrees : {10.0f, 130.0f, 250.0f}) {
        const float t = degrees * 3.14159265f / 180.0f;
        circle->AddPoint_Manual(LQPointF(c.X + r * std::cos(t), c.Y + r * std::sin(t)));
    }
    // Three points are not enough by themselves: until the object is marked finished the result is
    // 0.
    EXPECT_EQ(CLQCalibrationCircleAcquisition::FromCircle(circle, centre, radius, 1), 0) << "unfinished";
    circle->SetFinished(1);
    ASSERT_EQ(CLQCalibrationCircleAcquisition::FromCircle(circle, centre, radius, 1), 1);
    EXPECT_NEAR(centre.X, c.X, 1e-4f);
    EXPECT_NEAR(centre.Y, c.Y, 1e-4f);
    EXPECT_NEAR(radius, r, 1e-4f);
    delete circle;

    LQPointF points[6];
    const float a = 50.0f, b = 30.0f, degrees = 30.0f;
    CLQCalibrationCircleAcquisition::EllipsePoints(c, a, b, degrees, points);
    const float t = degrees * 3.14159265f / 180.0f;
    const LQPointF major(std::cos(t), std::sin(t)), minor(std::sin(t), -std::cos(t));
    // The order counts: first the two ends of the major axis, then the corners of the enclosing
    // rectangle, going round from +a +b. At 30 degrees major is (0.866, 0.5), so the first point
    // is (123.4 + 43.3, 56.7 + 25) = (166.7, 81.7).
    const LQPointF expected[6] = {{c.X + a * major.X, c.Y + a * major.Y},
                                  {c.X - a * major.X, c.Y - a * major.Y},
                                  {c.X + a * major.X + b * minor.X, c.Y + a * major.Y + b * minor.Y},
                                  {c.X - a * major.X + b * minor.X, c.Y - a * major.Y + b * minor.Y},
                                  {c.X - a * major.X - b * minor.X, c.Y - a * major.Y - b * minor.Y},
                                  {c.X + a * major.X - b * minor.X, c.Y + a * major.Y - b * minor.Y}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(points[i].X, expected[i].X, 1e-4f) << i;
        EXPECT_NEAR(points[i].Y, expected[i].Y, 1e-4f) << i;
    }
}

TEST_F(Acquisition, TheRingFindsTheCentreOfARenderedDisc)
{
    const struct
    {
        double cx, cy, r, sigma, noise;
        float from; // ring start radius (inside: outwards, outside: inwards)
        double tolerance;
    } cases[] = {{320.3, 240.7, 100.0, 0.7, 0.0, -20.0f, 0.02},
                 {320.3, 240.7, 100.0, 0.7, 0.0, 20.0f, 0.02},
                 {300.61, 250.27, 60.0, 0.7, 0.0, -15.0f, 0.02},
                 {310.5, 235.25, 180.0, 0.7, 0.0, 25.0f, 0.02},
                 {320.3, 240.7, 100.0, 1.5, 3.0, -20.0f, 0.05}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << " from " << c.from << " sigma " << c.sigma);
        ShowDisc(c.cx, c.cy, c.r, c.sigma, c.noise);
        // The ring is drawn 1.2 pixels right of the true centre and 0.8 above it, about 1.44 in
        // all. Handing back the drawn centre would miss the tolerance, while a start 20 pixels off
        // the edge still keeps at least 18.5 pixels of distance to it.
        CLQCalibrationObjectAOICircle* ring = Ring(float(c.cx + 1.2), float(c.cy - 0.8), float(c.r), c.from);
        ASSERT_NE(ring, nullptr);
        LQPointF centre;
        float a = 0, b = 0, degrees = 0;
        LQPointFArray edge;
        ASSERT_EQ(CLQCalibrationCircleAcquisition::FitRing(ring, centre, a, b, degrees, &edge), 1);
        EXPECT_NEAR(centre.X, c.cx, c.tolerance);
        EXPECT_NEAR(centre.Y, c.cy, c.tolerance);
        // a and b are half axes, so their sum stands for the diameter: 200 for r 100, allowed to
        // be off by 0.02 without noise and by 0.2 with it. The angle goes unchecked, as it means
        // little for a nearly round ellipse.
        EXPECT_NEAR((a + b), 2 * c.r, 2 * c.r * (c.noise > 0 ? 1e-3 : 1e-4));
        // The same edge points, fitted by OpenCV.
        std::vector<cv::Point2f> points;
        for (INT_PTR i = 0; i < edge.GetSize(); ++i)
            points.emplace_back(edge[i].X, edge[i].Y);
        // cv::fitEllipse needs at least five points and throws on fewer; this check ends the test
        // before it gets there.
        ASSERT_GE(points.size(), 6u);
        const cv::RotatedRect reference = cv::fitEllipse(points);
        EXPECT_NEAR(centre.X, reference.center.x, 0.02);
        EXPECT_NEAR(centre.Y, reference.center.y, 0.02);
        m_manager.DeleteAllObjects();
    }
}

TEST_F(Acquisition, DiscsOfTheCalibrationSceneFromFiftyToFourHundredPixels)
{
    // One pixel a micrometre; the disc's centre lands off the pixel grid.
    lqtest::CalibrationScene scene;
    // The largest disc is 800 pixels across and its outer start ring 850, so 900 leaves a border
    // around both.
    scene.width = scene.height = 900;
    scene.uppX = scene.uppY = 1.0;
    const LQPointD centre(0.37, -0.21);
    const struct
    {
        double r, sigma, noise;
        float from;
        // The relative tolerance applies to the diameter. At r 50 an edge 0.006 pixels too far in
        // shortens a + b by 0.012; 1.5e-4 of 100 allows 0.015, where 1e-4 would allow just 0.010.
        double tolerance, relative;
    } cases[] = {// At 50 pixels the profiles' edge lies about 0.006 pixels inside the disc's.
                 {50, 0.7, 0, -12.0f, 0.02, 1.5e-4},
                 {50, 0.7, 0, 12.0f, 0.02, 1.5e-4},
                 {400, 0.7, 0, -25.0f, 0.02, 1e-4},
                 {400, 0.7, 0, 25.0f, 0.02, 1e-4},
                 {400, 1.5, 3, -25.0f, 0.05, 1e-3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << " from " << c.from << " noise " << c.noise);
        scene.sigma = c.sigma;
        scene.noise = c.noise;
        m_image = scene.Disc(centre, 2 * c.r);
        CLQImageTracker& tracker = LQF_GetImageTracker();
        tracker.Initialize(LQITSM_IMAGE, 0);
        tracker.SetImage(&m_image);
        // The expected centre comes from the scene's own projection, so the test need not know
        // where the scene puts its origin.
        const LQPointD truth = scene.PixelOf(centre);
        CLQCalibrationObjectAOICircle* ring =
            Ring(float(truth.X + 1.1), float(truth.Y - 0.7), float(c.r), c.from);
        ASSERT_NE(ring, nullptr);
        LQPointF found;
        float a = 0, b = 0, degrees = 0;
        ASSERT_EQ(CLQCalibrationCircleAcquisition::FitRing(ring, found, a, b, degrees), 1);
        EXPECT_NEAR(found.X, truth.X, c.tolerance);
        EXPECT_NEAR(found.Y, truth.Y, c.tolerance);
        EXPECT_NEAR(a + b, 2 * c.r, 2 * c.r * c.relative);
        m_manager.DeleteAllObjects();
    }
}

TEST_F(Acquisition, TheFittedEllipseJoinsTheImageAndGivesItsCentre)
{
    ShowDisc(320.3, 240.7, 100.0, 0.7, 0.0);
    CLQCalibrationObjectAOICircle* ring = Ring(321.0f, 240.0f, 100.0f, -20.0f);
    ASSERT_NE(ring, nullptr);
    // On success the ring is removed from the manager, so the ring pointer must not be used after
    // this call.
    CLQCalibrationObjectEllipse* ellipse = CLQCalibrationCircleAcquisition::FromRing(ring);
    ASSERT_NE(ellipse, nullptr);
    // The ring went with the other objects; the ellipse stays.
    ASSERT_EQ(m_manager.GetObjectCount(1), 1);
    EXPECT_EQ(m_manager.GetObject(0), ellipse);
    EXPECT_TRUE(ellipse->IsFinished());
    LQPointF centre;
    ASSERT_EQ(CLQCalibrationCircleAcquisition::FromEllipse(ellipse, centre), 1);
    EXPECT_NEAR(centre.X, 320.3, 0.02);
    EXPECT_NEAR(centre.Y, 240.7, 0.02);
    // Moved, it gives the moved centre.
    ellipse->MoveOffset(LQPointF(5, -3));
    // The centre follows the object's present place and not the original fit: (320.3 + 5, 240.7 -
    // 3) = (325.3, 237.7).
    ASSERT_EQ(CLQCalibrationCircleAcquisition::FromEllipse(ellipse, centre), 1);
    EXPECT_NEAR(centre.X, 325.3, 0.02);
    EXPECT_NEAR(centre.Y, 237.7, 0.02);
}

TEST_F(Acquisition, NoDirectionOrNoImageGivesNoResult)
{
    // No image source: silently nothing.
    CLQCalibrationObjectAOICircle* ring = Ring(320.0f, 240.0f, 100.0f, -20.0f);
    ASSERT_NE(ring, nullptr);
    LQPointF centre;
    float a = 0, b = 0, degrees = 0;
    EXPECT_EQ(CLQCalibrationCircleAcquisition::FitRing(ring, centre, a, b, degrees), 0);
    EXPECT_EQ(CLQCalibrationCircleAcquisition::FromRing(ring), nullptr);

    // Points 3 and 5 at one distance: no search direction.
    ShowDisc(320.3, 240.7, 100.0, 0.7, 0.0);
    LQF_GetCalibrationManager().SetUseProfileDefined(1);
    m_manager.SetCreatingGraphicObjectShape(LQGUID_CALIBRATION_AOICIRCLE);
    m_manager.OnLButtonDown(MK_LBUTTON, LQPointF(220, 240));
    m_manager.OnMouseMove(0, LQPointF(420, 240));
    m_manager.OnLButtonDown(MK_LBUTTON, LQPointF(420, 240));
    // The count is 1 although a ring was drawn further up, so that one has left the list by now
    // and its pointer is stale.
    ASSERT_EQ(m_manager.GetObjectCount(1), 1);
    auto* flat = dynamic_cast<CLQCalibrationObjectAOICircle*>(m_manager.GetObject(0));
    ASSERT_NE(flat, nullptr);
    flat->SetUseDefinedLength(0);
    // An image is shown this time, so the 0 comes from the missing direction and not from the
    // missing image.
    EXPECT_EQ(CLQCalibrationCircleAcquisition::FitRing(flat, centre, a, b, degrees), 0);
}
