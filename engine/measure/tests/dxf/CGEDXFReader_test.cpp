/*
 * Builds small drawings from group-code records, feeds them to the DXF reader and checks what
 * arrives: input objects at pixels, measures at device points, and a thumbnail with its extents. A
 * drawing point is turned by the import angle, set against the stage position and scaled by the
 * calibration to a pixel around the cross-hair; the measures then report it in the stage's output
 * unit. The preview dialog receives the thumbnail as a message during the import, so its fields
 * hold the latest one when the call returns. Measures of earlier imports stay in the manager, so
 * tests that count them clear it or allow for them.
 */
#include <gaugeengine/CGEDXFReader.h>

#include "GEDXFTestDrawing.h"
#include "GEDXFTestScene.h"

#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEToolPtrArray.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <mfcwnd/CDialog.h>

#include <win32/Message.h>

#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <utility>
#include <vector>

namespace {

// The import dialog: keeps what the thumbnail message brings, black pixels read during the call.
class PreviewDialog : public CDialog
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_COPYDATA)
            return CDialog::WindowProc(message, wParam, lParam);
        ++messages;
        const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        size = copy->cbData;
        // This copies the structure, not the bitmap or device context its pointers lead to, so the
        // pixels are collected before the call returns.
        data = *static_cast<const GEDXFPreviewData*>(copy->lpData);
        // Emptied per message, so after several imports the set describes the last thumbnail and
        // not the sum of them.
        black.clear();
        for (int y = 0; y < GEDXF_THUMBNAIL_HEIGHT; ++y)
            for (int x = 0; x < GEDXF_THUMBNAIL_WIDTH; ++x)
                if (data.dc->GetPixel(x, y) == RGB(0, 0, 0))
                    black.emplace(x, y);
        return 1;
    }
    bool Black(int x, int y) const { return black.count({x, y}) > 0; }

    int messages = 0;
    DWORD size = 0;
    GEDXFPreviewData data{};
    std::set<std::pair<int, int>> black;
};

// A stage standing at one position, in its output unit (millimetres unless set).
class StandingStage : public CLQStageBase
{
public:
    explicit StandingStage(LQCalibrationUnit output = LQCU_MM)
    {
        CLQStageConfig config;
        config.SetOutputFormat(output);
        // The output unit belongs to a configuration, so one is added and made active before the
        // stage can report in that unit.
        SetActiveConfig(AddConfig(config));
    }
    int SetPos(double, LQSAxisType) override { return 1; }
    int CheckPos(LQSAxisType) override { return 1; }
    LQPoint3D Get3DPos(int) override { return at; }
    LQPoint3D at;
};

// The live image: the cross-hair at pixel (100, 100), 0.01 mm per pixel, no stage (origin), the seven
// measure tools in the palette. A drawing millimetre (x, y) lies at pixel (100 + 100 x, 100 - 100 y).
struct DXFImport : public ::testing::Test
{
    // Members are initialised in the order of their declaration: the application has to exist
    // before the managers are fetched and the dialog is constructed.
    int app = (lqtest::TestApp(), 0);
    CGEInputObjectManager& inputs = GetGEInputObjectManager();
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    CGEDXFReader& reader = GetGEDXFReader();
    PreviewDialog dialog;

    DXFImport()
    {
        GEDXFTestScene(LQPoint3D(100.0, 100.0, 0.0));
        dialog.Create(nullptr, "", 0, RECT{0, 0, 10, 10}, nullptr, 0);
    }
    ~DXFImport() override
    {
        // The input manager may still be in the middle of creating an object, so that is ended
        // before the objects are deleted. The rest returns the shared managers to an empty state
        // with the cross-hair and the device position at zero.
        inputs.CancelCreatingObject();
        inputs.DeleteAllObjects();
        inputs.SetCrossHairPosition(LQPoint3D());
        logic.SetActiveProgram(nullptr, nullptr);
        measures.DeleteAllObjects();
        GetGEMeasureProgramToolManager().RemoveAll();
        LQF_GetCalibrationManager().RemoveAll();
        LQF_GetStageManager().SetActiveStage(nullptr);
        GetGEInputManager().SetDevicePosition(LQPoint3D());
    }

    // Returns the reader's result: 1 when the drawing was taken, even if single entities were
    // skipped, and 0 when it was refused as a whole.
    int Import(const GEDXFTestRecords& entities, const GEDXFTestRecords& blocks = {}, double angle = 0.0)
    {
        return reader.ReadBytes(GEDXFTestAscii(GEDXFTestFile(entities, blocks)), &dialog, nullptr, angle,
                                &inputs);
    }
    // The measures of a kind that received points, in creation order.
    std::vector<CGEMeasureBase*> Measured(const GUID& kind) const
    {
        // An active tool keeps a current measure that may have no points yet. Asking for at least
        // one device point leaves it out, so the counts cover what the import filled.
        std::vector<CGEMeasureBase*> out;
        for (int i = 0; i < measures.GetObjectCount(1); ++i)
            if (CGEMeasureBase* m = measures.GetMeasure(measures.GetObject(i));
                m && m->GetGraphicObject()->GetShape() == CLQGUID(kind) && m->GetDevicePointCount(0) > 0)
                out.push_back(m);
        return out;
    }
    // Gives the empty id when there is no current measure or it has no tool.
    CLQGUID CurrentTool() const
    {
        CGEMeasureBase* m = logic.GetCurrentMeasure();
        return m && m->GetMeasureTool() ? m->GetMeasureTool()->GetToolID() : CLQGUID();
    }
};

void ExpectPoint(const LQPoint3D& p, double x, double y, double tolerance = 1e-6)
{
    EXPECT_NEAR(p.X, x, tolerance);
    EXPECT_NEAR(p.Y, y, tolerance);
}

TEST_F(DXFImport, ALineMeasuresAtItsDrawingPointsAndTheActiveToolComesBack)
{
    // A circle tool is active beforehand, so the line import has to switch tools and then return
    // to this one.
    ASSERT_EQ(logic.CreateAndActiveProgram(CLQGUID(GEID_MEASURE_CIRCLE)), 1);
    ASSERT_EQ(Import(GEDXFTestLine(1, 2, 3, 4)), 1);
    const auto lines = Measured(GEID_MEASURE_LINE);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0]->GetDevicePointCount(0), 2);
    ExpectPoint(lines[0]->GetDevicePoint(0, 0), 1, 2);
    ExpectPoint(lines[0]->GetDevicePoint(1, 0), 3, 4);
    EXPECT_EQ(lines[0]->IsCalcFailed(), 0);
    EXPECT_EQ(lines[0]->GetResultPointCount(), 2); // measured with two points: its minimum was 2
    EXPECT_EQ(CurrentTool(), CLQGUID(GEID_MEASURE_CIRCLE));
    EXPECT_EQ(dialog.messages, 1);
    EXPECT_EQ(dialog.size, sizeof(GEDXFPreviewData));
    // The message carries the addresses of the reader's own bitmap and extents, so they show the
    // state of the latest import.
    EXPECT_EQ(dialog.data.bitmap, &reader.GetThumbnail());
    EXPECT_EQ(dialog.data.extents, &reader.GetExtents());
}

TEST_F(DXFImport, PointsLandOnTheirPixelsTurnedByTheImportAngle)
{
    StandingStage stage;
    // With the stage at (5, 7) the drawing point (5, 7) is 0 mm away from it and must land on the
    // cross-hair pixel (100, 100), while the measure still reports (5, 7).
    stage.at = LQPoint3D(5.0, 7.0, 0.0);
    LQF_GetStageManager().SetActiveStage(&stage);
    GetGEInputManager().SetDevicePosition(stage.at);
    ASSERT_EQ(Import(GEDXFTestPoint(5, 7)), 1);
    // At the stage position: the cross-hair pixel.
    ASSERT_GE(inputs.GetObjectCount(0), 1);
    EXPECT_EQ(inputs.GetObject(0)->GetPoint(0), LQPointF(100.0f, 100.0f));
    ASSERT_EQ(Measured(GEID_MEASURE_POINT).size(), 1u);
    ExpectPoint(Measured(GEID_MEASURE_POINT)[0]->GetDevicePoint(0, 0), 5, 7);
    // The stage is taken away and the device position set to zero, so the second import counts
    // from the drawing origin again.
    LQF_GetStageManager().SetActiveStage(nullptr);
    GetGEInputManager().SetDevicePosition(LQPoint3D());
    measures.DeleteAllObjects();
    logic.SetActiveProgram(nullptr, nullptr);

    // Turned by 90 degrees about the drawing origin before the calibration.
    ASSERT_EQ(Import(GEDXFTestPoint(10, 0), {}, 90.0), 1);
    ASSERT_EQ(Measured(GEID_MEASURE_POINT).size(), 1u);
    // A quarter turn counterclockwise takes (10, 0) to (0, 10). The wider tolerance leaves room
    // for single-precision pixels.
    ExpectPoint(Measured(GEID_MEASURE_POINT)[0]->GetDevicePoint(0, 0), 0, 10, 1e-5);
    EXPECT_EQ(reader.GetAngle(), 90.0);
    // Without a current measure before the entity nothing is activated again.
    EXPECT_EQ(CurrentTool(), CLQGUID(GEID_MEASURE_POINT));
}

TEST_F(DXFImport, TheStagePositionIsTheCrossHairInEveryOutputUnit)
{
    struct Case
    {
        LQCalibrationUnit unit;
        double perMillimetre;
    };
    // A pixel output is no length: the stage position is taken as it stands, as the export does.
    const Case cases[] = {
        {LQCU_PIXEL, 1.0},     {LQCU_NM, 1e6},         {LQCU_UM, 1e3},         {LQCU_MM, 1.0},
        {LQCU_CM, 0.1},        {LQCU_M, 1e-3},         {LQCU_KM, 1e-6},        {LQCU_MIL, 1.0 / 0.0254},
        {LQCU_INCH, 1 / 25.4}, {LQCU_FEET, 1 / 304.8}, {LQCU_YARD, 1 / 914.4}, {LQCU_MILE, 1 / 1609344.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        StandingStage stage(c.unit);
        // The stage reports in its own unit while the drawing is in millimetres. For inches the
        // position (5, 7) mm is handed over as about (0.197, 0.276).
        stage.at = LQPoint3D(5.0 * c.perMillimetre, 7.0 * c.perMillimetre, 0.0);
        LQF_GetStageManager().SetActiveStage(&stage);
        GetGEInputManager().SetDevicePosition(stage.at);
        // The stage position lands on the cross-hair, and a millimetre beside it a millimetre away.
        ASSERT_EQ(Import(GEDXFTestPoint(5, 7)), 1);
        ASSERT_GE(inputs.GetObjectCount(0), 1);
        EXPECT_EQ(inputs.GetObject(0)->GetPoint(0), LQPointF(100.0f, 100.0f));
        ASSERT_EQ(Import(GEDXFTestPoint(6, 7)), 1);
        const auto points = Measured(GEID_MEASURE_POINT);
        // Nothing is deleted between the two imports, so both points are present, in the order
        // they were made.
        ASSERT_EQ(points.size(), 2u);
        // The tolerance is scaled with the unit and is always the same length, a millionth of a
        // millimetre: 1 when the unit is nanometres, 1e-9 when it is metres.
        const double tolerance = 1e-6 * c.perMillimetre;
        ExpectPoint(points[0]->GetDevicePoint(0, 0), stage.at.X, stage.at.Y, tolerance);
        ExpectPoint(points[1]->GetDevicePoint(0, 0), stage.at.X + c.perMillimetre, stage.at.Y, tolerance);
        inputs.DeleteAllObjects();
        measures.DeleteAllObjects();
        logic.SetActiveProgram(nullptr, nullptr);
        // The manager holds a bare pointer to stage, which ends with this pass of the loop, so it
        // is cleared first.
        LQF_GetStageManager().SetActiveStage(nullptr);
    }
}

TEST_F(DXFImport, WithoutACalibrationNothingIsPlaced)
{
    ASSERT_EQ(logic.CreateAndActiveProgram(CLQGUID(GEID_MEASURE_CIRCLE)), 1);
    // Without a calibration there is no scale from millimetres to pixels. Both ways in, by file
    // and by bytes, have to refuse before any object is made or any preview is sent.
    LQF_GetCalibrationManager().RemoveAll();
    lqtest::TempDir dir;
    const std::string path = dir.File("drawing.dxf");
    std::ofstream(path, std::ios::binary) << GEDXFTestAscii(GEDXFTestFile(GEDXFTestPoint(1, 1)));
    EXPECT_EQ(inputs.ReadDXF(path.c_str(), &dialog, nullptr, 0.0), 0);
    EXPECT_EQ(Import(GEDXFTestLine(1, 2, 3, 4)), 0);
    EXPECT_EQ(inputs.GetObjectCount(0), 0);
    EXPECT_TRUE(Measured(GEID_MEASURE_POINT).empty());
    EXPECT_TRUE(Measured(GEID_MEASURE_LINE).empty());
    EXPECT_EQ(dialog.messages, 0);
    // The refused import leaves the tool that was active before it in place.
    EXPECT_EQ(CurrentTool(), CLQGUID(GEID_MEASURE_CIRCLE));
}

TEST_F(DXFImport, PolylinesBecomePolygonsOrPolylines)
{
    // A light polyline through (0, 0), (1, 0) and (1, 1), so that cases differ in the flags alone.
    auto lw = [](int flags) {
        return GEDXFTestRecords{{0, "LWPOLYLINE"}, {90, "3"}, {70, std::to_string(flags)},
                                {10, "0"},         {20, "0"}, {10, "1"},
                                {20, "0"},         {10, "1"}, {20, "1"}};
    };
    struct Case
    {
        GEDXFTestRecords drawing;
        GUID kind;
        bool closedInThumbnail;
    };
    // The same three corners as separate vertex entities, with no closing record, so that a case
    // can add one or leave it off.
    const GEDXFTestRecords vertices{{0, "VERTEX"}, {10, "0"},     {20, "0"}, {0, "VERTEX"}, {10, "1"},
                                    {20, "0"},     {0, "VERTEX"}, {10, "1"}, {20, "1"}};
    const Case cases[] = {
        {lw(1), GEID_MEASURE_POLYGON, true},
        {lw(129), GEID_MEASURE_POLYLINE, false},
        {GEDXFTestRecords{{0, "POLYLINE"}, {66, "1"}, {70, "0"}} + vertices + GEDXFTestRecords{{0, "SEQEND"}},
         GEID_MEASURE_POLYLINE, false},
        // Open at the end of the drawing: ended as by a SEQEND.
        {GEDXFTestRecords{{0, "POLYLINE"}, {66, "1"}, {70, "1"}} + vertices, GEID_MEASURE_POLYGON, true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Import(c.drawing), 1);
        const auto made = Measured(c.kind);
        ASSERT_EQ(made.size(), 1u);
        ASSERT_EQ(made[0]->GetDevicePointCount(0), 3);
        ExpectPoint(made[0]->GetDevicePoint(2, 0), 1, 1);
        EXPECT_EQ(made[0]->IsCalcFailed(), 0);
        EXPECT_TRUE(made[0]->GetGraphicObject()->IsFinished());
        // Pixels (100, 100), (200, 100), (200, 0): the thumbnail's vertices (70, 125), (191, 125),
        // (191, 4); the closing line runs back through (130, 65).
        EXPECT_TRUE(dialog.Black(70, 125));
        // This pixel lies on the edge from (191, 125) up to (191, 4), which is drawn whether the
        // figure is closed or not; the next check is the one that tells them apart.
        EXPECT_TRUE(dialog.Black(191, 60));
        EXPECT_EQ(dialog.Black(130, 65), c.closedInThumbnail);
        // The SEQEND activated the tool that was current: its own.
        if (c.drawing[0].value == "POLYLINE") {
            EXPECT_EQ(CurrentTool(), CLQGUID(c.kind));
        }
        // Cleared so that the next case, which may give the same kind, finds exactly one measure.
        measures.DeleteAllObjects();
        logic.SetActiveProgram(nullptr, nullptr);
    }
}

TEST_F(DXFImport, ArcsAreMeasuredThroughTheirMiddle)
{
    struct Case
    {
        double start, end, middle;
    };
    // 80 to -10 is the arc from 80 to 350, through 215.
    for (const Case& c : {Case{300, 100, 20}, Case{350, 10, 360}, Case{80, 10, 240}, Case{80, -10, 215}}) {
        // When the end angle is smaller than the start, a full turn is added before halving. From
        // 300 to 100 becomes 300 to 460, whose middle 380 is 20 degrees; from 350 to 10 becomes
        // 350 to 370, with the middle at 360.
        ASSERT_EQ(Import({{0, "ARC"},
                          {10, "1"},
                          {20, "1"},
                          {40, "0.5"},
                          {50, std::to_string(c.start)},
                          {51, std::to_string(c.end)}}),
                  1);
        const auto arcs = Measured(GEID_MEASURE_ARC);
        ASSERT_EQ(arcs.size(), 1u) << c.start;
        ASSERT_EQ(arcs[0]->GetDevicePointCount(0), 3);
        const double m = c.middle * M_PI / 180.0;
        // Of the three points given to the arc, the one with index 1 is the middle. For 20 degrees
        // about (1, 1) with radius 0.5 it is (1.470, 1.171).
        ExpectPoint(arcs[0]->GetDevicePoint(1, 0), 1 + 0.5 * std::cos(m), 1 + 0.5 * std::sin(m), 1e-5);
        measures.DeleteAllObjects();
        logic.SetActiveProgram(nullptr, nullptr);
    }
}

TEST_F(DXFImport, CirclesAndEllipsesTakeTheirPointsAndEllipticArcsNothing)
{
    ASSERT_EQ(Import({{0, "CIRCLE"}, {10, "1"}, {20, "1"}, {40, "0.5"}}), 1);
    ASSERT_EQ(Measured(GEID_MEASURE_CIRCLE).size(), 1u);
    // The third point is the top of the circle, the centre's height 1 plus the radius 0.5.
    ExpectPoint(Measured(GEID_MEASURE_CIRCLE)[0]->GetDevicePoint(2, 0), 1, 1.5);
    EXPECT_EQ(Measured(GEID_MEASURE_CIRCLE)[0]->GetResultPointCount() > 0, true);

    const GEDXFTestRecords ellipse{{0, "ELLIPSE"}, {10, "1"},   {20, "1"}, {11, "0.5"},
                                   {21, "0"},      {40, "0.5"}, {41, "0"}, {42, "6.283185307"}};
    ASSERT_EQ(Import(ellipse), 1);
    const auto ellipses = Measured(GEID_MEASURE_ELLIPSE);
    ASSERT_EQ(ellipses.size(), 1u);
    ASSERT_EQ(ellipses[0]->GetDevicePointCount(0), 6);
    // The centre is (1, 1) and the half major axis (0.5, 0), so the first two points are its ends.
    // The ratio 0.5 makes the half minor axis 0.25, which puts the third point at (1, 1.25).
    ExpectPoint(ellipses[0]->GetDevicePoint(0, 0), 1.5, 1, 1e-5);
    ExpectPoint(ellipses[0]->GetDevicePoint(1, 0), 0.5, 1, 1e-5);
    ExpectPoint(ellipses[0]->GetDevicePoint(2, 0), 1, 1.25, 1e-5);
    // The full ellipse has to go first, or it would be found when the partial one is looked for.
    measures.DeleteAllObjects();
    logic.SetActiveProgram(nullptr, nullptr);

    // Start parameter 0.5: nothing made, no extents, nothing drawn.
    GEDXFTestRecords partial = ellipse;
    // Record 6 is group 41, the start parameter. The ellipse becomes an arc, which is passed over
    // while the import as a whole still returns 1.
    partial[6].value = "0.5";
    ASSERT_EQ(Import(partial), 1);
    EXPECT_TRUE(Measured(GEID_MEASURE_ELLIPSE).empty());
    EXPECT_EQ(reader.GetExtents().right, 0);
    EXPECT_TRUE(dialog.black.empty());
}

TEST_F(DXFImport, TheThumbnailFitsTheDrawingAndCentresTheOtherAxis)
{
    struct Case
    {
        double x, y; // the second point (mm); the first is the origin, pixel (100, 100)
        std::pair<int, int> first, second;
    };
    // For (3, 1) the drawing is 300 x 100 pixels. Fitting the width to 253 gives the scale 0.843
    // and a height of 84.3; the spare height is split in two, so Y runs from 22.33 to 106.67, seen
    // as 22 and 106. For (2, 1) the height decides: 121 / 100 = 1.21 makes the width 242.
    const Case cases[] = {
        {3, 1, {4, 106}, {257, 22}},  // three times as wide: X 4 to 257, oy 22.33
        {2, 1, {9, 125}, {251, 4}},   // twice as wide: Y 4 to 125, ox 9.5
        {0, 0, {130, 64}, {130, 64}}, // one point: no scale, both axes centred
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Import(GEDXFTestPoint(0, 0) + GEDXFTestPoint(c.x, c.y)), 1);
        EXPECT_TRUE(dialog.Black(c.first.first, c.first.second)) << c.x;
        EXPECT_TRUE(dialog.Black(c.second.first, c.second.second)) << c.x;
        // A point is drawn as a single pixel, so two points give two black pixels; in the last
        // case both fall on the same one.
        EXPECT_EQ(dialog.black.size(), c.x == 0 ? 1u : 2u);
    }
}

TEST_F(DXFImport, CirclesAndArcsAreDrawnWhereTheDrawingHasThem)
{
    // A circle of radius 1 about the origin fills the thumbnail's height: pixels (0, 0) to (200, 200),
    // k = 0.605, ox = 70: centre (130.5, 64.5), radius 60.5.
    ASSERT_EQ(Import({{0, "CIRCLE"}, {10, "0"}, {20, "0"}, {40, "1"}}), 1);
    // The loop below would pass on an empty picture, so something has to be drawn first.
    EXPECT_FALSE(dialog.black.empty());
    for (const auto& [x, y] : dialog.black) {
        // Two pixels of play allow for rounding and for the way a curve is set on a grid.
        EXPECT_NEAR(std::hypot(x - 130.5, y - 64.5), 60.5, 2.0);
    }
    // The quarter from 0 to 90 degrees is the thumbnail's upper right quarter of that circle.
    ASSERT_EQ(Import({{0, "ARC"}, {10, "0"}, {20, "0"}, {40, "1"}, {50, "0"}, {51, "90"}}), 1);
    ASSERT_FALSE(dialog.black.empty());
    for (const auto& [x, y] : dialog.black) {
        // The centre is at (130.5, 64.5) and rows count downwards, so the upper right quarter
        // means large x and small y, each with a little more than a pixel of margin.
        EXPECT_GE(x, 129);
        EXPECT_LE(y, 66);
    }
}

TEST_F(DXFImport, AFirstPointAtPixelZeroCountsForTheExtents)
{
    inputs.SetCrossHairPosition(LQPoint3D(0.0, 0.0, 0.0));
    // With the cross-hair at zero the points are the pixels (0, 0) and (50, 20). If a zero were
    // taken to mean that no point has been seen yet, left and top would come out as 50 and 20.
    ASSERT_EQ(Import(GEDXFTestPoint(0, 0) + GEDXFTestPoint(0.5, -0.2)), 1);
    const RECT& r = reader.GetExtents();
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 50);
    EXPECT_EQ(r.bottom, 20);
}

TEST_F(DXFImport, BlocksAreMeasuredUnderTheirInserts)
{
    const GEDXFTestRecords block = GEDXFTestRecords{{0, "BLOCK"}, {2, "B"}, {70, "0"}, {10, "0"}, {20, "0"}} +
                                   GEDXFTestLine(0, 0, 1, 0) + GEDXFTestRecords{{0, "ENDBLK"}};
    struct Case
    {
        GEDXFTestRecords insert;
        double x0, y0, x1, y1;
    };
    const Case cases[] = {
        {{{0, "INSERT"}, {2, "B"}, {10, "0"}, {20, "0"}}, 0, 0, 1, 0}, // an identity insert changes nothing
        {{{0, "INSERT"}, {2, "B"}, {10, "1"}, {20, "0"}, {50, "90"}}, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        // The second insert turns the block's line by 90 degrees and then moves it by 1 in X: the
        // end (1, 0) becomes (0, 1) and then (1, 1).
        ASSERT_EQ(Import(c.insert, block), 1);
        const auto lines = Measured(GEID_MEASURE_LINE);
        ASSERT_EQ(lines.size(), 1u);
        ExpectPoint(lines[0]->GetDevicePoint(0, 0), c.x0, c.y0, 1e-5);
        ExpectPoint(lines[0]->GetDevicePoint(1, 0), c.x1, c.y1, 1e-5);
        measures.DeleteAllObjects();
        logic.SetActiveProgram(nullptr, nullptr);
    }
    // A block inserting itself is taken once.
    const GEDXFTestRecords self = GEDXFTestRecords{{0, "BLOCK"},  {2, "S"}, {70, "0"}, {10, "0"}, {20, "0"},
                                                   {0, "INSERT"}, {2, "S"}, {10, "5"}, {20, "5"}} +
                                  GEDXFTestLine(0, 0, 1, 0) + GEDXFTestRecords{{0, "ENDBLK"}};
    // Following the inner insert would never end. It is passed over, so the block yields its line
    // once, and the drawing is still accepted.
    ASSERT_EQ(Import({{0, "INSERT"}, {2, "S"}, {10, "0"}, {20, "0"}}, self), 1);
    EXPECT_EQ(Measured(GEID_MEASURE_LINE).size(), 1u);
}

// An insert repeated over a grid of 80 columns and 25 rows: each of the 2000 lines is measured once, at
// its own cell.
TEST_F(DXFImport, AGridInsertMeasuresEveryCellOnce)
{
    const GEDXFTestRecords block = GEDXFTestRecords{{0, "BLOCK"}, {2, "A"}, {70, "0"}, {10, "0"}, {20, "0"}} +
                                   GEDXFTestLine(0, 0, 0.1, 0.05) + GEDXFTestRecords{{0, "ENDBLK"}};
    // Groups 70 and 71 are the numbers of columns and rows, 44 and 45 the distances between them,
    // so the line starts at (0.2 column, 0.2 row).
    const GEDXFTestRecords grid{{0, "INSERT"}, {2, "A"},   {10, "0"},   {20, "0"},
                                {70, "80"},    {71, "25"}, {44, "0.2"}, {45, "0.2"}};
    ASSERT_EQ(Import(grid, block), 1);
    const auto lines = Measured(GEID_MEASURE_LINE);
    ASSERT_EQ(lines.size(), 2000u);
    std::set<std::pair<long, long>> cells;
    for (CGEMeasureBase* line : lines) {
        ASSERT_EQ(line->GetDevicePointCount(0), 2);
        const LQPoint3D a = line->GetDevicePoint(0, 0), b = line->GetDevicePoint(1, 0);
        // The cell is recovered from the start point: (0.4, 0.6) gives column 2 and row 3.
        // Rounding absorbs the small error left by single-precision pixels.
        const long column = std::lround(a.X / 0.2), row = std::lround(a.Y / 0.2);
        ExpectPoint(a, column * 0.2, row * 0.2, 1e-5);
        ExpectPoint(b, a.X + 0.1, a.Y + 0.05, 1e-5);
        EXPECT_TRUE(column >= 0 && column < 80 && row >= 0 && row < 25) << column << " " << row;
        cells.emplace(column, row);
    }
    // There are 80 x 25 = 2000 cells, and 2000 lines starting in 2000 different cells within the
    // grid leave no cell out and none used twice.
    EXPECT_EQ(cells.size(), 2000u);
}

TEST_F(DXFImport, BadDrawingsPlaceNothingAndBadEntitiesAreSkipped)
{
    ASSERT_EQ(logic.CreateAndActiveProgram(CLQGUID(GEID_MEASURE_CIRCLE)), 1);
    // Counted after the circle tool became active, since its waiting measure may be among the
    // objects; the refused drawings must not add to it.
    const int before = measures.GetObjectCount(1);
    const std::string good = GEDXFTestAscii(GEDXFTestFile(GEDXFTestPoint(1, 1)));
    // A file cut off before its end, bytes that are no drawing, and a text file with a number that
    // cannot be read are each refused as a whole, although the first still holds a readable point.
    for (const std::string& bytes : {good.substr(0, good.size() - 8), std::string("\x01\x02garbage\xff", 11),
                                     GEDXFTestAscii(GEDXFTestFile({{0, "POINT"}, {10, "nan"}, {20, "0"}}))}) {
        EXPECT_EQ(reader.ReadBytes(bytes, &dialog, nullptr, 0.0, &inputs), 0);
        EXPECT_EQ(measures.GetObjectCount(1), before);
        EXPECT_EQ(dialog.messages, 0);
    }
    EXPECT_EQ(reader.Read("/nonexistent/drawing.dxf", &dialog, nullptr, 0.0, &inputs), 0);

    // NaN (binary), far away, a radius of 0, an ellipse ratio of 2: skipped; the good point is taken.
    const GEDXFTestRecords entities =
        GEDXFTestRecords{{0, "POINT"}, {10, "nan"}, {20, "0"}} + GEDXFTestPoint(2e6, 0) +
        GEDXFTestRecords{{0, "CIRCLE"}, {10, "0"}, {20, "0"}, {40, "0"}} +
        GEDXFTestRecords{{0, "ELLIPSE"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {40, "2"}} +
        GEDXFTestPoint(1, 1) +
        GEDXFTestRecords{{0, "LWPOLYLINE"}, {90, "2000000000"}, {70, "1"}, {10, "0"}, {20, "0"},
                         {10, "1"},         {20, "0"},          {10, "1"}, {20, "1"}};
    // In binary form the NaN is a stored value and not unreadable text, so it costs just its own
    // entity and the import goes on to the following ones.
    ASSERT_EQ(reader.ReadBytes(GEDXFTestBinary(GEDXFTestFile(entities)), &dialog, nullptr, 0.0, &inputs), 1);
    EXPECT_EQ(Measured(GEID_MEASURE_POINT).size(), 1u);
    EXPECT_TRUE(Measured(GEID_MEASURE_CIRCLE).empty());
    EXPECT_TRUE(Measured(GEID_MEASURE_ELLIPSE).empty());
    ASSERT_EQ(Measured(GEID_MEASURE_POLYGON).size(), 1u);
    // The polyline announces two thousand million vertices and brings three. The points present
    // decide, so the announced count must not be used to reserve memory or to reject the figure.
    EXPECT_EQ(Measured(GEID_MEASURE_POLYGON)[0]->GetDevicePointCount(0), 3);
}

TEST_F(DXFImport, ExportedMeasuresComeBackAsTheSameKindsAtTheSamePlaces)
{
    const GUID kinds[] = {GEID_MEASURE_POINT, GEID_MEASURE_LINE,    GEID_MEASURE_CIRCLE,
                          GEID_MEASURE_ARC,   GEID_MEASURE_POLYGON, GEID_MEASURE_ELLIPSE};
    const GEDXFTestRecords drawing =
        GEDXFTestPoint(1, 2) + GEDXFTestLine(0.5, 0.5, 2, 1.5) +
        GEDXFTestRecords{{0, "CIRCLE"}, {10, "1"}, {20, "-1"}, {40, "0.4"}} +
        GEDXFTestRecords{{0, "ARC"}, {10, "-1"}, {20, "1"}, {40, "0.5"}, {50, "20"}, {51, "160"}} +
        GEDXFTestRecords{{0, "LWPOLYLINE"}, {90, "4"},  {70, "1"},    {10, "-2"}, {20, "-2"}, {10, "-1"},
                         {20, "-2"},        {10, "-1"}, {20, "-1.5"}, {10, "-2"}, {20, "-1"}} +
        GEDXFTestRecords{{0, "ELLIPSE"}, {10, "2"},   {20, "2"}, {11, "0.6"},
                         {21, "0.3"},    {40, "0.5"}, {41, "0"}, {42, "6.283185307"}};
    ASSERT_EQ(Import(drawing), 1);
    // The result points are copied out by kind, because the measures themselves are deleted before
    // the second import.
    std::vector<std::vector<LQPoint3D>> first;
    for (const GUID& kind : kinds) {
        const auto made = Measured(kind);
        ASSERT_EQ(made.size(), 1u);
        // Without result points the comparison at the end would have nothing to compare and would
        // pass.
        ASSERT_GT(made[0]->GetResultPointCount(), 0);
        std::vector<LQPoint3D> results;
        for (int i = 0; i < made[0]->GetResultPointCount(); ++i)
            results.push_back(made[0]->GetResultPoint(i));
        first.push_back(results);
    }
    lqtest::TempDir dir;
    const std::string path = dir.File("measures.dxf");
    ASSERT_EQ(measures.WriteDXF(CString(path.c_str()), 0.0), 1);
    // The first measures are removed after the export, so those found below can only come from the
    // written file.
    measures.DeleteAllObjects();
    logic.SetActiveProgram(nullptr, nullptr);

    ASSERT_EQ(reader.Read(path.c_str(), &dialog, nullptr, 0.0, &inputs), 1);
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        const auto again = Measured(kinds[k]);
        ASSERT_EQ(again.size(), 1u) << k;
        // The number of result points is compared first, which also keeps the index below within
        // both sets.
        ASSERT_EQ(again[0]->GetResultPointCount(), static_cast<int>(first[k].size())) << k;
        // Single precision on the way (dime, the pixels): the ellipse's foci move by less than a micrometre.
        for (std::size_t i = 0; i < first[k].size(); ++i)
            ExpectPoint(again[0]->GetResultPoint(static_cast<int>(i)), first[k][i].X, first[k][i].Y, 1e-3);
    }
}

TEST_F(DXFImport, TheInputManagerReadsDrawingFiles)
{
    lqtest::TempDir dir;
    const std::string path = dir.File("drawing.dxf");
    std::ofstream(path, std::ios::binary) << GEDXFTestAscii(GEDXFTestFile(GEDXFTestPoint(1, 1)));
    // Goes through the input manager, which opens the file and places the points in itself, where
    // the other tests mostly call the reader directly.
    EXPECT_EQ(inputs.ReadDXF(path.c_str(), &dialog, nullptr, 0.0), 1);
    EXPECT_EQ(Measured(GEID_MEASURE_POINT).size(), 1u);
}

} // namespace
