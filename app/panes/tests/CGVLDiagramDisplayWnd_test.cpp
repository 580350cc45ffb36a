/*
 * Tests the diagram window on the real measure and align managers, with a stage driver loaded from
 * a test library where a position is needed. The fixture replaces the pane hooks with recorders,
 * makes circles from device points and reads the painted buffer back as an image. The tests cover
 * zoom keeping, fitting the layout to measures and stage, drawing, selection, the overlap menu and
 * the style setters. Most expected positions follow from a 1000 x 1000 canvas that is scaled and
 * centred in the window.
 */
#include "PaneTestScene.h"

#include <quendalpanes/CGVLDiagramDisplayWnd.h>

#include <quendalhub/CGVLActionManager.h>
#include <quendalhub/GVLMessages.h>

#include <quendalservices/CGVLStageMonitor.h>

#include <gaugeengine/CGEActionMeasure.h>
#include <gaugeengine/CGEAlignObjectManager.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEMeasureObjectCircle.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEResultBase.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageConfig.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqdisplay/CLQGraphicObjectPolyline.h>
#include <lqdisplay/CLQGraphicObjectPtrArray.h>
#include <lqdisplay/LQGraphicObjectManagerMessages.h>

#include <lqui/LQUiCommandBars.h>

#include <lqdata/CLQGUIDArray.h>

#include <mfc/CMenu.h>

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Holds the window, the stage and what the hooks reported. Tests call Create themselves, so that
// settings, measures and the stage can be prepared before the window exists.
class DiagramSurface : public PaneTestScene
{
protected:
    void SetUp() override
    {
        PaneTestScene::SetUp();
        CGVLConfig::DiagramProperty.Initialize();
        CGVLPaneHooks& hooks = CGVLPaneLinks::Hooks();
        // The hooks capture the fixture and write to its members, so they must not be called once
        // the test is over.
        hooks.selectMeasures = [this](const CLQGUIDArray& ids) { m_selected.push_back(list(ids)); };
        hooks.unselectMeasures = [this](const CLQGUIDArray& ids) { m_unselected.push_back(list(ids)); };
        hooks.deleteSelectedResults = [this] { ++m_deletes; };
    }
    void TearDown() override
    {
        // The window goes first because its destruction still uses the diagram settings and the
        // managers that are emptied below.
        m_wnd.reset();
        // A test's menu hook may hold references to local variables of that test, which are gone
        // by now.
        LQUiCommandBars::SetPopupMenuHook({});
        // The monitor stops watching before the active stage is taken away.
        GetGVLStageMonitor().Stop();
        LQF_GetStageManager().SetActiveStage(nullptr);
        GetGEMeasureObjectManager().RemoveAll();
        GetGEAlignObjectManager().RemoveAll();
        PaneTestScene::TearDown();
    }
    static std::vector<CLQGUID> list(const CLQGUIDArray& ids)
    {
        std::vector<CLQGUID> out;
        for (INT_PTR i = 0; i < ids.GetCount(); ++i)
            out.push_back(ids[i]);
        return out;
    }
    CGVLDiagramDisplayWnd& Create()
    {
        m_wnd = std::make_unique<CGVLDiagramDisplayWnd>();
        // EXPECT is used here because ASSERT returns without a value and does not compile in a
        // function that returns a reference.
        EXPECT_TRUE(m_wnd->Create(&Parent()));
        m_wnd->MoveWindow(0, 0, 300, 300);
        return *m_wnd;
    }
    // The test stage active (millimetres), watched by the stage monitor, at (x, y).
    void StageAt(double x, double y)
    {
        namespace fs = std::filesystem;
        // The driver is installed and loaded on the first call only; later calls in the same test
        // just move the stage.
        if (!m_stage) {
            const fs::path drivers = m_home->Path() / "Stage";
            const fs::path settings = m_home->Path() / "StageSettings";
            fs::create_directories(drivers);
            fs::create_directories(settings);
            fs::copy_file(LQ_TEST_STAGE_DRIVER, drivers / "test.so", fs::copy_options::overwrite_existing);
            std::ofstream(drivers / "StageDevice.cfg") << "[Test]\nFile Name = test.so\n";
            std::ofstream(settings / "ActiveStage") << "Test Stage";
            LQF_GetStageManager().LoadDrivers(drivers.string().c_str(), settings.string().c_str());
            m_stage = LQF_GetStageManager().GetActiveStage();
            ASSERT_NE(m_stage, nullptr);
            m_stage->LoadDefaultConfig();
            // Input and output both in millimetres, so the coordinates given to StageAt arrive
            // without conversion.
            m_stage->GetActiveConfig()->SetInputFormat(LQCU_MM);
            m_stage->GetActiveConfig()->SetOutputFormat(LQCU_MM);
            GetGVLStageMonitor().Start();
        }
        // A local copy lets the lambda capture the pointer by value instead of capturing the
        // fixture.
        CLQStageBase* stage = m_stage;
        // Reported from the stage's own thread, as its poller does.
        std::thread([=] { stage->OnChangePos(x, y, 0.0, 1); }).join();
        // The join above makes sure that the report has ended before the position is compared. A
        // failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(GetGVLStageMonitor().GetPosition(), LQPoint3D(x, y, 0.0));
    }
    static CGEMeasureObjectCircle* Circle(double cx, double cy, double r)
    {
        CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
        // CreateObject returns a general measure type, so the cast both checks the kind and gives
        // access to the circle.
        auto* circle =
            dynamic_cast<CGEMeasureObjectCircle*>(measures.CreateObject(CLQGUID(GEID_MEASURE_CIRCLE)));
        EXPECT_NE(circle, nullptr);
        if (!circle)
            return nullptr;
        measures.AddObject(circle);
        // Three points 120 degrees apart are enough to finish a circle and spread its extent
        // around the centre.
        for (double degrees : {10.0, 130.0, 250.0})
            circle->AddDevicePoint(LQPoint3D(cx + r * std::cos(degrees * kPi / 180),
                                             cy + r * std::sin(degrees * kPi / 180), 0.0),
                                   -1);
        EXPECT_TRUE(circle->IsFinished());
        return circle;
    }
    static CLQGUID Id(CGEMeasureObjectCircle* circle)
    {
        // The cast names the base whose GetID is wanted; this is the id that the selection lists
        // carry.
        return static_cast<CLQGraphicObjectBase*>(circle)->GetID();
    }
    // The canvas point of a device point in the part coordinate system.
    static LQPointF Canvas(double x, double y)
    {
        LQPointF p;
        // The conversion uses the measure manager's present layout, so a result holds only until
        // the next fit that lays the diagram out again.
        CGEHelper::ConvertToGraphicPoint(LQPoint3D(x, y, 0.0), p, &GetGEMeasureObjectManager(), 0);
        return p;
    }
    QImage Paint()
    {
        // Asks for a new drawing, so the image shows settings and objects changed since the last
        // one.
        m_wnd->ForceInvalidate();
        return m_wnd->ClientBufferImage();
    }
    // Pixels clearly of the hue of a pure blue pen (anti-aliased edges included).
    static int CountBlue(const QImage& image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // The condition adds 1 or 0. A pen of RGB(0, 0, 200) differs by 200 and counts;
                // mixed half with white it is about (128, 128, 228), differs by 100 and still
                // counts. Greys differ by 0 and do not.
                n += qBlue(p) - qRed(p) > 60 && qBlue(p) - qGreen(p) > 60;
            }
        return n;
    }

    std::unique_ptr<CGVLDiagramDisplayWnd> m_wnd;
    // Null until the first StageAt; the stage belongs to the stage manager and is not deleted
    // here.
    CLQStageBase* m_stage = nullptr;
    // One inner list per hook call, in the order the ids were passed, so tests can check both the
    // number of calls and the order.
    std::vector<std::vector<CLQGUID>> m_selected;
    std::vector<std::vector<CLQGUID>> m_unselected;
    int m_deletes = 0;
};

TEST_F(DiagramSurface, CreationSetsTheCanvasAndTheTimerRestoresTheSavedZoomOnce)
{
    // Set before Create, as a zoom left over from an earlier session would be.
    CGVLConfig::DiagramProperty.m_fZoom = 1.5f;
    CGVLDiagramDisplayWnd& wnd = Create();
    EXPECT_EQ(wnd.GetCanvasSize(), LQSize(1000, 1000));
    EXPECT_EQ(wnd.GetBKColor(), RGB(255, 255, 255));
    EXPECT_TRUE(wnd.GetDisplayProperty().IsGraphicWndOnly());
    EXPECT_FLOAT_EQ(wnd.GetZoomStep(), 0.8f);
    EXPECT_FLOAT_EQ(wnd.GetZoomMax(), 8.0f);
    EXPECT_FLOAT_EQ(wnd.GetZoomMin(), 0.01f);
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    EXPECT_EQ(wnd.GetMeasureObjectManager(), &measures);
    EXPECT_EQ(wnd.GetActiveGraphicManager(), &measures);
    EXPECT_EQ(wnd.GetGraphicManager(0), &measures);
    EXPECT_EQ(wnd.GetGraphicManager(1), &GetGEAlignObjectManager());
    EXPECT_EQ(measures.GetMSGReceiveWnd(), &wnd);
    EXPECT_EQ(GetGEAlignObjectManager().GetMSGReceiveWnd(), &wnd);
    EXPECT_EQ(measures.GetState(), LQGOM_STATE_SELECT_EDIT);

    // Sent directly, so the test need not wait for a real timer to run out.
    wnd.SendMessage(WM_TIMER, CGVLDiagramDisplayWnd::kZoomRestoreTimer);
    EXPECT_FLOAT_EQ(wnd.GetScale(), 1.5f);
    // Once only: a wheel step afterwards is not undone by a second timer message.
    wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    const float wheeled = wnd.GetScale();
    EXPECT_GT(wheeled, 1.5f);
    // The wheel has changed only the window's scale; the stored zoom still holds the old value and
    // is written when the window goes.
    EXPECT_FLOAT_EQ(CGVLConfig::DiagramProperty.GetZoom(), 1.5f);
    m_wnd.reset();
    // Going, the surface keeps its zoom and empties both managers.
    EXPECT_FLOAT_EQ(CGVLConfig::DiagramProperty.GetZoom(), wheeled);
}

TEST_F(DiagramSurface, WithoutMeasuresTheExtentIsTheWholeCanvasAndTakesInTheOrigin)
{
    CGVLDiagramDisplayWnd& wnd = Create();
    const LQRectF extent = wnd.GetLayoutExtent();
    // The canvas at one unit per pixel about (0.5, 0.5), 0.1 more on each side.
    EXPECT_NEAR(extent.X, -499.6f, 1e-3);
    EXPECT_NEAR(extent.Y, -499.6f, 1e-3);
    // The numbers follow from the centre 0.5, half the canvas and the margin: 0.5 - 500 - 0.1 =
    // -499.6 for the near edges, and 1000 + 2 x 0.1 = 1000.2 for the sides. The origin lies
    // inside.
    EXPECT_NEAR(extent.Width, 1000.2f, 1e-3);
    EXPECT_NEAR(extent.Height, 1000.2f, 1e-3);
}

TEST_F(DiagramSurface, TheLargerSideSpansTheCanvasLessItsHundredthOfTheGridPitch)
{
    // Circles whose extents are about 100, 1000 and 20000 units wide: 999, 990 and 833 pixels.
    struct Case
    {
        double radius;
        double span;
    } cases[] = {{50.0, 999.0}, {500.0, 990.1}, {10000.0, 833.3}};
    for (const Case& c : cases) {
        GetGEMeasureObjectManager().RemoveAll();
        Circle(3000.0, 2000.0, c.radius);
        // The stage stands at the circle's centre, so it cannot widen the extent beyond the
        // circle.
        StageAt(3000.0, 2000.0);
        CGVLDiagramDisplayWnd& wnd = Create();
        // The reset matters: without it the extent would keep the area around the origin from the
        // window's start, as the first fit takes that in.
        wnd.FitDiagram(TRUE);
        const LQRectF extent = wnd.GetLayoutExtent();
        const double side = std::max(extent.Width, extent.Height);
        // The extent may be a little larger than the diameter, so the tolerance grows with the
        // radius.
        EXPECT_NEAR(side, 2 * c.radius, 0.02 * c.radius + 1.0) << c.radius;
        const LQPointF a = Canvas(extent.X, extent.Y), b = Canvas(extent.X + side, extent.Y + side);
        // For a side of 1000 this is 1000 / (1 + 0.01) = 990.1 pixels, and for 20000 it is 1000 /
        // 1.2 = 833.3. The larger the extent, the more room is left at the edge.
        EXPECT_NEAR(b.X - a.X, 1000.0 / (1.0 + side * 0.001 / 100.0), 0.01) << c.radius;
        EXPECT_NEAR(b.X - a.X, c.span, 1.0) << c.radius;
        // The extent's centre is the canvas centre.
        const LQPointF centre = Canvas(extent.X + extent.Width / 2, extent.Y + extent.Height / 2);
        EXPECT_NEAR(centre.X, 500.0, 0.01);
        EXPECT_NEAR(centre.Y, 500.0, 0.01);
        // The next case needs a new window, and the old one has to be gone before the measures are
        // replaced.
        m_wnd.reset();
    }
}

TEST_F(DiagramSurface, TheStageGrowsTheExtentOnlyFromOutsideAndResetShrinksIt)
{
    Circle(200.0, 200.0, 10.0);
    StageAt(200.0, 200.0);
    CGVLDiagramDisplayWnd& wnd = Create();
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    // The first fit also takes in (0, 0), where the empty extent lay.
    LQRectF extent = wnd.GetLayoutExtent();
    EXPECT_TRUE(extent.PtInRect(LQPointF(0.0f, 0.0f)));
    EXPECT_GT(extent.X + extent.Width, 210.0f);

    // Inside: nothing is laid out again.
    StageAt(100.0, 50.0);
    // 123 is a marker: a new layout would overwrite it, so finding it again proves that none took
    // place. The return value cannot show this, as FitDiagram answers 1 in both cases.
    measures.SetUPP(123.0);
    EXPECT_EQ(wnd.FitDiagram(FALSE), 1);
    EXPECT_EQ(measures.GetUPP(), 123.0);
    EXPECT_EQ(wnd.GetLayoutExtent(), extent);

    // Outside: the extent grows to the stage and keeps what it had.
    StageAt(-400.0, 600.0);
    EXPECT_EQ(wnd.FitDiagram(FALSE), 1);
    EXPECT_NE(measures.GetUPP(), 123.0);
    const LQRectF grown = wnd.GetLayoutExtent();
    // The edges move exactly to the stage, to -400 in X and 600 in Y, with no margin added beyond
    // it.
    EXPECT_FLOAT_EQ(grown.X, -400.0f);
    EXPECT_FLOAT_EQ(grown.Y + grown.Height, 600.0f);
    EXPECT_LE(grown.Y, extent.Y);
    // The small addition allows for rounding in the float sums.
    EXPECT_GE(grown.X + grown.Width + 1e-3f, extent.X + extent.Width);

    // Reset: the circle and the stage only.
    StageAt(200.0, 200.0);
    // The stage is back inside the circle, so after the reset the extent depends on the circle
    // alone.
    EXPECT_EQ(wnd.FitDiagram(TRUE), 1);
    const LQRectF shrunk = wnd.GetLayoutExtent();
    EXPECT_NEAR(shrunk.X + shrunk.Width / 2, 200.0, 1.0);
    // The circle is 20 units wide, so anything under 40 shows that the earlier growth to -400 and
    // 600 has been dropped.
    EXPECT_LT(shrunk.Width, 40.0f);
    EXPECT_FALSE(shrunk.PtInRect(LQPointF(0.0f, 0.0f)));
    // The refresh message fits without reset and answers 1.
    StageAt(900.0, 200.0);
    EXPECT_EQ(wnd.SendMessage(GVLMSG_REFRESH_DIAGRAM), 1);
    EXPECT_GE(wnd.GetLayoutExtent().X + wnd.GetLayoutExtent().Width, 900.0f);
}

TEST_F(DiagramSurface, AntiAliasingGoesOffAboveThreeHundredObjectsAndComesBackBelow)
{
    CGVLDiagramDisplayWnd& wnd = Create();
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    struct Case
    {
        int objects;
        int qualityBefore;
        // The rows show that 300 is a neutral point: 301 objects switch the quality off, 299
        // switch it on, and at exactly 300 it stays as it was, whether 0 or 1. This keeps the
        // setting from flipping back and forth around the limit.
        int qualityAfter;
    } cases[] = {{301, 1, 0}, {300, 0, 0}, {300, 1, 1}, {299, 0, 1}, {299, 1, 1}};
    for (const Case& c : cases) {
        // Starts each row from zero, so the number of objects is exactly the one in the table.
        measures.RemoveAll();
        // Unfinished measures count too.
        for (int i = 0; i < c.objects; ++i)
            measures.AddObject(measures.CreateObject(CLQGUID(GEID_MEASURE_CIRCLE)));
        measures.SetDisplayQualityHigh(c.qualityBefore);
        // The quality is decided during the fit, so the value set just above is the state the fit
        // finds.
        wnd.FitDiagram(TRUE);
        EXPECT_EQ(measures.IsDisplayQualityHigh(), c.qualityAfter) << c.objects << " " << c.qualityBefore;
    }
}

TEST_F(DiagramSurface, StackedCrossHairPositionsAreDrawnExceptForThePointInput)
{
    // A blue that CountBlue recognises, set before the window is made.
    CGVLConfig::DiagramProperty.m_crInputPoint = RGB(0, 0, 200);
    CGVLDiagramDisplayWnd& wnd = Create();
    // At a quarter the 1000-pixel canvas takes 250 pixels and fits whole into the 300-pixel
    // window, so neither position can fall outside the image.
    wnd.Zoom(0.25f);
    CGEInputBase input;
    // Both positions stay on the stack for all rows. Only the tool kind changes, so a difference
    // in the picture comes from the kind.
    input.GetResultStackArray().Add(LQPoint3D(100.0, 100.0, 0.0));
    input.GetResultStackArray().Add(LQPoint3D(-150.0, 50.0, 0.0));
    GetGEInputManager().SetActiveInput(&input);
    struct Case
    {
        const GUID& kind;
        bool drawn;
    } cases[] = {{GEID_INPUT_CROSSHAIR_POINT, false},
                 {GEID_INPUT_CROSSHAIR_LINE_POINT, true},
                 {GEID_INPUT_CROSSHAIR_CIRCLE_POINT, true},
                 {GEID_INPUT_CROSSHAIR_EDGE_POINT, true},
                 {GEID_INPUT_CROSSHAIR_INTERSECT_POINT, true},
                 {GEID_INPUT_CROSSHAIR_RECTANGLE_POINT, true},
                 {GEID_INPUT_CLICK_POINT, false}};
    for (const Case& c : cases) {
        CGETool tool;
        tool.SetToolID(CLQGUID(c.kind));
        input.SetInputTool(&tool);
        EXPECT_EQ(CountBlue(Paint()) > 0, c.drawn) << CLQGUID(c.kind).ToString().GetString();
    }
    // The input is a local variable, and the manager must not keep its address after the test body
    // ends.
    GetGEInputManager().SetActiveInput(nullptr);
}

TEST_F(DiagramSurface, TheAxesReachTheOriginOutsideTheCanvasAndTheStageHasItsMarker)
{
    // The measure right of and below the origin: the origin lies left of and above the canvas, about
    // (-200, -200); at a quarter the 250-pixel canvas sits at (175, 175) in the 600-pixel window.
    Circle(140.0, -140.0, 100.0);
    StageAt(140.0, -140.0);
    CGVLDiagramDisplayWnd& wnd = Create();
    wnd.MoveWindow(0, 0, 600, 600);
    wnd.FitDiagram(TRUE);
    wnd.Zoom(0.25f);
    ASSERT_FLOAT_EQ(wnd.GetScale(), 0.25f);
    // The circle reaches from 40 to 240 in X, so about 200 units fill the 1000 pixels, or 5 pixels
    // per unit. X = 0 lies 40 units left of that, near canvas position -200.
    const LQPointF origin = Canvas(0.0, 0.0);
    // Makes sure that the origin really is outside the canvas; with it inside, the test would
    // prove nothing about axes drawn beyond the edge.
    ASSERT_LT(origin.X, -100.0f);
    ASSERT_LT(origin.Y, -100.0f);
    const QImage image = Paint();
    // The offset is (600 - 250) / 2 = 175. An origin at -200 on the canvas comes out at 175 - 50 =
    // 125, still inside the window, so its pixels can be read.
    const int ox = 175 + static_cast<int>(std::lround(origin.X * 0.25f));
    const int oy = 175 + static_cast<int>(std::lround(origin.Y * 0.25f));
    // A pixel on a line differs from its neighbour five pixels off it.
    const auto onLine = [&](int x, int y, int dx, int dy) {
        // Comparing with a neighbour avoids fixing the colours of the lines or of the background.
        return image.pixel(x, y) != image.pixel(x + dx, y + dy);
    };
    // Both axes run from the origin outside the canvas into it.
    for (int t : {5, 30, 100})
        EXPECT_TRUE(onLine(ox + t, oy, 0, 5) && onLine(ox, oy + t, 5, 0)) << t;
    // The stage marker: an 18-pixel square about the stage's canvas point.
    const LQPointF stage = Canvas(140.0, -140.0);
    const int sx = 175 + static_cast<int>(std::lround(stage.X * 0.25f));
    const int sy = 175 + static_cast<int>(std::lround(stage.Y * 0.25f));
    // Half of 18 is 9, so the left edge is looked for at sx - 9 and the top edge at sy - 9, each
    // compared with a pixel five further out.
    EXPECT_TRUE(onLine(sx - 9, sy + 4, -5, 0));
    EXPECT_TRUE(onLine(sx + 4, sy - 9, 0, -5));
}

TEST_F(DiagramSurface, SelectionsAreMirroredAndDeleteGoesThroughTheResults)
{
    CGEMeasureObjectCircle* a = Circle(0.0, 0.0, 10.0);
    CGEMeasureObjectCircle* b = Circle(50.0, 0.0, 10.0);
    CGVLDiagramDisplayWnd& wnd = Create();
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    EXPECT_FALSE(wnd.HasSelection());
    CLQGUIDArray ids;
    // The second circle is added first, so the check of the reported list also proves that the
    // order of selection is kept.
    ids.Add(Id(b));
    ids.Add(Id(a));
    measures.SelectObjects(ids);
    // The message carries the address of the manager's own list in WPARAM, and the window answers
    // 0.
    EXPECT_EQ(wnd.SendMessage(LQGOM_SELECTED, reinterpret_cast<WPARAM>(&measures.GetSelectedObjectList())),
              0);
    EXPECT_TRUE(wnd.HasSelection());
    ASSERT_EQ(m_selected.size(), 1u);
    EXPECT_EQ(m_selected[0], (std::vector<CLQGUID>{Id(b), Id(a)}));

    // This list is put together by hand and the manager still has both circles selected; the
    // window passes on the list it is given.
    CLQGraphicObjectPtrArray gone;
    gone.Add(a);
    EXPECT_EQ(wnd.SendMessage(LQGOM_UNSELECTED, reinterpret_cast<WPARAM>(&gone)), 0);
    ASSERT_EQ(m_unselected.size(), 1u);
    EXPECT_EQ(m_unselected[0], std::vector<CLQGUID>{Id(a)});

    wnd.SendMessage(WM_KEYDOWN, VK_DELETE);
    // The hook only counts, so both circles are still there and selected for the second key press.
    EXPECT_EQ(m_deletes, 1);
    // Without a result manager the measures themselves go.
    CGVLPaneLinks::Hooks().deleteSelectedResults = nullptr;
    wnd.SendMessage(WM_KEYDOWN, VK_DELETE);
    // Both circles are gone, which shows that the fallback works on the manager's selection and
    // not on the list sent with LQGOM_UNSELECTED.
    EXPECT_EQ(measures.GetObjectCount(1), 0);
}

TEST_F(DiagramSurface, TheOverlappedMenuNamesProgramsMeasuresAndResultsAndTogglesTheChoice)
{
    CGEMeasureObjectCircle* loose = Circle(0.0, 0.0, 10.0);
    CGEMeasureObjectCircle* owned = Circle(1.0, 0.0, 10.0);
    // A local object that the circle only points to; it is detached at the end of the test, before
    // it goes out of scope.
    CGEProgramBase program(GETOOL_MEASURE_PROGRAM);
    program.SetProgramName("Gauge");
    owned->SetProgramBase(&program);
    CGVLDiagramDisplayWnd& wnd = Create();
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    // A part of the owned circle's drawing, listed by its style's name.
    auto* part = new CLQGraphicObjectPolyline(&measures);
    // The parent id ties the part to the owned circle, whose program and measure name appear in
    // the part's menu text.
    part->SetParentID(Id(owned));
    ASSERT_NE(part->GetObjectProperty(), nullptr);
    part->GetObjectProperty()->SetName("Radius");
    measures.AddObject(part);
    CLQGUIDArray ids;
    ids.Add(Id(loose));
    measures.SelectObjects(ids);

    std::vector<std::string> texts;
    std::vector<UINT> states;
    // Stands in for the user: it receives the finished menu, records the text and check mark of
    // each item, and returns the chosen command.
    LQUiCommandBars::SetPopupMenuHook([&](const CMenu& menu) -> UINT {
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            CString text;
            menu.GetMenuString(i, text, MF_BYPOSITION);
            texts.push_back(text.GetString());
            states.push_back(menu.GetMenuState(i, MF_BYPOSITION) & MF_CHECKED);
        }
        // Commands count from 1 in menu order, so 3 is the item recorded as texts[2].
        return 3;
    });
    CLQGraphicObjectPtrArray& under = measures.GetOverlappedObjectList();
    under.RemoveAll();
    under.Add(loose);
    // The null entry must be passed over: four entries give only three menu items.
    under.Add(nullptr);
    under.Add(owned);
    under.Add(part);
    EXPECT_EQ(wnd.SendMessage(LQGOM_OVERLAPPED, reinterpret_cast<WPARAM>(&under)), 0);

    // Builds the ending of a measure's item, " (name : value)", from the first element of its
    // first result, so the test does not depend on formatted numbers.
    const auto result = [](CGEMeasureBase* m) {
        CGEResultElement* e = m->GetMeasureResult(0)->GetResultElement(0);
        return std::string(" (") + e->GetName().GetString() + " : " + e->GetStringMeasure().GetString() + ")";
    };
    ASSERT_EQ(texts.size(), 3u);
    // Last to first: the part, the owned circle, the loose one.
    const std::string named = "Gauge<" + std::string(owned->GetMeasureName().GetString()) + ">";
    EXPECT_EQ(texts[0], "Select - " + named + " (Radius)");
    EXPECT_EQ(texts[1], "Select - " + named + result(owned));
    // The loose circle has no program, so its name part is empty and two spaces come before the
    // bracket. It is the only one selected, so its item offers "Unselect" and carries the check
    // mark.
    EXPECT_EQ(texts[2], "Unselect - " + result(loose));
    EXPECT_EQ(states, (std::vector<UINT>{0, 0, MF_CHECKED}));
    // The third item was chosen: the loose circle is deselected.
    EXPECT_FALSE(loose->IsSelected());
    EXPECT_FALSE(wnd.HasSelection());
    // Must come before the local program is destroyed, because the circle lives on in the manager
    // until TearDown.
    owned->SetProgramBase(nullptr);
}

TEST_F(DiagramSurface, StyleGettersAnswerFromTheLastSelectedAndSettersChangeAll)
{
    CGEMeasureObjectCircle* a = Circle(0.0, 0.0, 10.0);
    CGEMeasureObjectCircle* b = Circle(50.0, 0.0, 10.0);
    CGVLDiagramDisplayWnd& wnd = Create();
    // The three variables start at values other than those expected below, so the checks prove
    // that the getters write their outputs even when they return FALSE.
    COLORREF colour = 0;
    float weight = 1.0f;
    int hidden = 5;
    // Nothing selected: FALSE with the outputs at their first values.
    EXPECT_FALSE(wnd.GetSelectedLineColor(colour));
    EXPECT_EQ(colour, static_cast<COLORREF>(-1));
    EXPECT_FALSE(wnd.GetSelectedLineWeight(weight));
    EXPECT_EQ(weight, 0.0f);
    EXPECT_FALSE(wnd.IsSelectedLineHidden(hidden));
    EXPECT_EQ(hidden, 0);
    EXPECT_FALSE(wnd.SetSelectedLineColor(RGB(1, 2, 3)));

    a->GetObjectProperty()->SetLineWeight(2.0f);
    b->GetObjectProperty()->SetLineWeight(3.0f);
    CLQGUIDArray ids;
    ids.Add(Id(a));
    ids.Add(Id(b));
    GetGEMeasureObjectManager().SelectObjects(ids);
    ASSERT_TRUE(wnd.GetSelectedLineWeight(weight));
    // The circles have weights 2 and 3, and the one selected last gives the answer.
    EXPECT_FLOAT_EQ(weight, 3.0f);

    // Hidden lines come back with a colour.
    ASSERT_TRUE(wnd.SetSelectedLineHidden(TRUE));
    ASSERT_TRUE(wnd.IsSelectedLineHidden(hidden));
    EXPECT_EQ(hidden, 1);
    // Setting a colour does two things to a hidden line: it makes the line visible again and gives
    // it the new colour, on both selected circles.
    ASSERT_TRUE(wnd.SetSelectedLineColor(RGB(10, 20, 30)));
    for (CGEMeasureObjectCircle* c : {a, b}) {
        const Gdiplus::Color line = c->GetObjectProperty()->GetLineColor();
        EXPECT_EQ(RGB(line.GetR(), line.GetG(), line.GetB()), RGB(10, 20, 30));
    }
    ASSERT_TRUE(wnd.IsSelectedLineHidden(hidden));
    EXPECT_EQ(hidden, 0);
    ASSERT_TRUE(wnd.GetSelectedLineColor(colour));
    EXPECT_EQ(colour, RGB(10, 20, 30));
}

TEST_F(DiagramSurface, LineSettersKeepTheRecordedStepInStepAndFontSettersDoNot)
{
    CGEMeasureObjectCircle* circle = Circle(0.0, 0.0, 10.0);
    auto* step = new CGEActionMeasure;
    step->SetMeasure(circle);
    ASSERT_NE(step->GetMeasure(), nullptr);
    ASSERT_EQ(GetGVLActionManager().AddAction(step), 1);
    CGVLDiagramDisplayWnd& wnd = Create();
    CLQGUIDArray ids;
    ids.Add(Id(circle));
    GetGEMeasureObjectManager().SelectObjects(ids);
    // Reads through the step each time, so it reports the weight of the recorded measure and not
    // that of the circle on show.
    const auto recordedWeight = [&] {
        return step->GetMeasure()->GetGraphicObject()->GetObjectProperty()->GetLineWeight();
    };
    ASSERT_TRUE(wnd.SetSelectedLineWeight(4.5f));
    EXPECT_FLOAT_EQ(recordedWeight(), 4.5f);
    // A font change is the shown object's alone.
    circle->GetObjectProperty()->SetLineWeight(2.0f);
    wnd.SetSelectedFontBold(TRUE);
    // The shown circle was set to 2.0 directly, behind the window's back. If the font setter
    // copied the style to the step, 2.0 would appear here instead of 4.5.
    EXPECT_FLOAT_EQ(recordedWeight(), 4.5f);
    // The fixture's own clean-up does not empty the action manager, so the test does it here.
    GetGVLActionManager().RemoveAll();
}

TEST_F(DiagramSurface, ThePointsOfTheMeasureInProgressAreDrawnInTheirColour)
{
    CGVLConfig::DiagramProperty.m_crMeasurePoint = RGB(0, 0, 200);
    CGVLDiagramDisplayWnd& wnd = Create();
    wnd.Zoom(0.25f);
    // The baseline: with no measure in progress nothing blue is drawn, so blue found later must
    // come from the point.
    EXPECT_EQ(CountBlue(Paint()), 0);
    ASSERT_TRUE(GetGEProgramLogicManager().CreateAndActiveProgram(CLQGUID(GEID_MEASURE_CIRCLE)));
    LQPoint3D p(20.0, 30.0, 0.0);
    // One point is not enough to finish a circle, so the measure stays in progress while the
    // window is painted.
    GetGEProgramLogicManager().AddDevicePoint(p);
    ASSERT_NE(GetGEProgramLogicManager().GetCurrentMeasure(), nullptr);
    EXPECT_GT(CountBlue(Paint()), 0);
}

TEST_F(DiagramSurface, TheRightButtonPansAndGivesTheMouseBackToTheMeasures)
{
    CGVLDiagramDisplayWnd& wnd = Create();
    // Pressing the button switches the window to hand mode at once, before the mouse has moved.
    wnd.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 50));
    EXPECT_TRUE(wnd.IsMouseScroll());
    EXPECT_EQ(wnd.GetActionMode(), LQDWAM_HAND);
    wnd.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(60, 60));
    // Releasing it must end both the scrolling and the hand mode, or the measures would no longer
    // get the mouse.
    EXPECT_FALSE(wnd.IsMouseScroll());
    EXPECT_EQ(wnd.GetActionMode(), static_cast<LQDisplayWndActionMode>(4));
}

} // namespace
