// The stage navigator dialog offscreen: its progress label, the sharpness test of live frames, the counter
// wait after ALIGN (driven through WM_TIMER against a scripted stage), the moved live copies, the drawing
// preview and the field-of-view frame, the rescan groups, and what never closes it.

#include <quendalnavigator/CGVLNavigatorDlg.h>

#include "MeasuringImageScene.h"
#include "QuendalSimCam.h"

#include <quendalresults/CGVLResultRecordItemColor.h>
#include <quendalresults/CGVLResultRescanRecord.h>
#include <quendalresults/CGVLResultRescanWnd.h>
#include <quendalresults/IGVLResultManager.h>

#include <testsupport/ResultModelScene.h>

#include <gaugeengine/CGEDXFReader.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <lqdisplay/CLQGraphicObjectLine.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lquiex/CLQReportControl.h>

#include <lqui/LQUiColorRef.h>
#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRecordItem.h>

#include <lqdata/CLQImage.h>

#include <mfcwnd/CStatic.h>
#include <mfcwnd/WindowFunctions.h>

#include <mfc/CBitmap.h>
#include <mfc/CDC.h>

#include <gdi/BitmapFile.h>

#include <QCoreApplication>
#include <QPainter>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <mfcwnd/CWinApp.h>

#include <win32/Resource.h>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <cmath>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using lqtest::ResultElementSpec;
using lqtest::ResultModelScene;

// A stage whose 2-D readings come from a script (the last one repeats) and which records its commands.
class ScriptedStage : public CLQStageBase
{
public:
    // SetName gives the stage the name that dialog code can tell stages by: "Test Stage" leads to
    // no request for the reset button, "Union DM" does.
    explicit ScriptedStage(const char* name) { SetName(name); }
    int SetPos(double, LQSAxisType) override { return 0; }
    int CheckPos(LQSAxisType) override { return 0; }
    LQPoint3D Get3DPos(int) override { return position; }
    LQPointD Get2DPos(int) override
    {
        // Counts every call, also one answered from an empty script, so a test can prove that a
        // finished wait has stopped reading the stage.
        ++readings;
        // An empty script reads as the origin, which the counter wait takes as zero, so it ends at
        // the first check.
        if (readings2D.empty())
            return LQPointD(0, 0);
        const LQPointD q = readings2D.front();
        // The last reading stays in the list and repeats. With {(0, 2), (0, 0)} the calls return
        // (0, 2), (0, 0), (0, 0) and so on, so a loop that ticks until zero comes to an end.
        if (readings2D.size() > 1)
            readings2D.erase(readings2D.begin());
        return q;
    }
    LQStatus Command(int command, WPARAM, LPARAM) override
    {
        commands.push_back(command);
        // The count is taken while the dialog is still inside its call to the stage, so it shows
        // the value at the moment of the reset and not after the handler has moved on. Without a
        // retry function the entry is -1, which keeps both lists equally long.
        commandAtRetry.push_back(retry ? retry() : -1);
        return 1;
    }

    std::vector<LQPointD> readings2D;
    LQPoint3D position;
    int readings = 0;
    std::vector<int> commands;
    // The dialog's retry count when each command came.
    std::function<int()> retry;
    std::vector<int> commandAtRetry;
};

// The slots the rescan window registers in.
class ResultSlots : public IGVLResultManager
{
public:
    void RegisterResultWnd(Slot slot, CGVLResultWnd* window) override { windows[slot] = window; }
    void UnregisterResultWnd(CGVLResultWnd* window) override
    {
        // The slot keeps its key and only its window becomes null, so GetResultWndOf answers null
        // for it just as for a slot that was never filled. One window may sit in several slots;
        // the loop clears them all.
        for (auto& [slot, w] : windows)
            if (w == window)
                w = nullptr;
    }
    CGVLResultWnd* GetResultWndOf(Slot slot) const override
    {
        const auto found = windows.find(slot);
        return found == windows.end() ? nullptr : found->second;
    }
    void DeleteSelectedResults(BOOL) override {}
    LRESULT ClearResults() override { return 0; }
    int GetResultCount() const override { return 0; }
    int GetSelectedCount(CGVLResultWnd*) const override { return 0; }
    int CollectSelectedIds(CGVLResultWnd*, CLQGUIDArray&) override { return 0; }
    int CollectSelectedMeasures(CGVLResultWnd*, CGEMeasurePtrArray&) override { return 0; }
    void SelectMeasuresIn(CGVLResultWnd*, const CLQGUIDArray&) override {}
    void ShowSelectionInStatistic() override {}
    void RedrawResults() override {}
    void SelectPane(UINT) override {}

    std::map<Slot, CGVLResultWnd*> windows;
};

// Makes a distinct element id for each n; equal n gives an equal id.
CLQGUID kind(DWORD n)
{
    GUID g{};
    g.Data1 = 0x7E570100 + n;
    return CLQGUID(g);
}

// A 32-bit frame of one row whose first and second bytes alternate between 0 and the given steps.
CLQImage stripes(int step0, int step1, int width = 64)
{
    // With one row there are only horizontal neighbours, and each neighbouring pair differs by
    // exactly the steps. The mean difference is therefore known without rounding: steps 38 and 0
    // give 63 pairs of 38 at the default width.
    CLQImage frame;
    frame.Create(LQCM_RGBA8, width, 1, 1);
    for (int x = 0; x < width; ++x) {
        BYTE* p = frame.GetAt(x, 0);
        p[0] = static_cast<BYTE>(x % 2 ? step0 : 0);
        p[1] = static_cast<BYTE>(x % 2 ? step1 : 0);
    }
    return frame;
}

// The same of another pixel format, every channel of the pixel stepping alike.
CLQImage greyStripes(int model, int step, int width = 64)
{
    CLQImage frame;
    frame.Create(model, width, 1, 1);
    for (int x = 0; x < width; ++x)
        for (int c = 0; c < frame.GetByteCount(); ++c)
            frame.GetAt(x, 0)[c] = static_cast<BYTE>(x % 2 ? step : 0);
    return frame;
}

// Fixture with one image window, a rescan list and the dialog. Tests put live copies on the image
// with AddCopy, start a step with StartAlignment or SendPreview, and then drive the dialog by
// messages. The hooks write what the dialog asks of the program into m_tasks and m_tool, and
// m_boxes holds the scripted answers and the questions asked.
class Navigator : public MeasuringImageScene
{
protected:
    void SetUp() override
    {
        MeasuringImageScene::SetUp();
        // The slots are in place before the rescan pane is created, because the pane registers
        // itself there and the dialog looks the list up through them.
        SetGVLResultManager(&m_slots);
        m_rescan = std::make_unique<CGVLResultRescanWnd>();
        ASSERT_EQ(m_rescan->CreatePane(m_frame.get()), m_rescan.get());
        m_rescan->MoveWindow(0, 0, 600, 300);
        // The cross-hair position belongs to a global manager, so it is given a known value here
        // and set back in TearDown.
        GetGEInputObjectManager().SetCrossHairPosition(LQPoint3D(320, 240, 0));

        CGVLNavigatorHooks hooks;
        // std::to_string writes six decimals and keeps the sign of a negative zero, so the
        // recorded text tells "0.000000" from "-0.000000".
        hooks.exportDXF = [this](double a) { m_tasks.push_back("export " + std::to_string(a)); };
        hooks.importDXF = [this](double a) { m_tasks.push_back("import " + std::to_string(a)); };
        hooks.reimportDXF = [this](double a) { m_tasks.push_back("reimport " + std::to_string(a)); };
        hooks.selectInputTool = [this](const CLQGUID& tool) { m_tool = tool; };
        // The hooks belong to the class and not to one dialog, and they capture this fixture.
        // TearDown has to replace them, or they would point to a destroyed fixture in the next
        // test.
        CGVLNavigatorDlg::SetHooks(hooks);

        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
        ASSERT_NE(child, nullptr);
        m_wnd = child->GetContainer().GetActiveImageWnd();
        ASSERT_NE(m_wnd, nullptr);

        m_dlg = std::make_unique<CGVLNavigatorDlg>();
        ASSERT_TRUE(m_dlg->Create(CGVLNavigatorDlg::IDD, nullptr));
    }
    void TearDown() override
    {
        // A failed assertion in SetUp still leads to TearDown, so the dialog and the image window
        // may be null here.
        if (m_dlg)
            m_dlg->DestroyWindow();
        m_dlg.reset();
        if (m_wnd)
            m_wnd->SetVideoWindow(FALSE);
        CGVLNavigatorDlg::SetHooks({});
        // The manager holds a plain pointer to the stage that m_stage owns. It is cleared before
        // the fixture's members are destroyed.
        LQF_GetStageManager().SetActiveStage(nullptr);
        GetGEInputObjectManager().SetCrossHairPosition(LQPoint3D());
        // The rescan window goes while the slots are still the current result manager, so it can
        // unregister from the same object it registered in.
        m_rescan.reset();
        SetGVLResultManager(nullptr);
        MeasuringImageScene::TearDown();
    }

    // A live copy (a line on the image) of a new engine point measure with these results.
    CGVLLabelLink* AddCopy(const lqtest::ResultSpecs& results, LQPointF from = {100, 100},
                           LQPointF to = {200, 100})
    {
        // The copy and the measure are two separate objects: the measure lives in the engine's
        // manager, the line in the image window's annotations. The label link joins them, and the
        // dialog's progress, the moved copies and the rescan rows are all tested through such
        // links.
        CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
        CLQGraphicObjectBase* shape = measures.CreateObject(CLQGUID(GEID_MEASURE_POINT));
        auto* measure = dynamic_cast<CGEMeasureBase*>(shape);
        EXPECT_NE(measure, nullptr);
        measures.AddObject(shape);
        CGETool tool;
        // Names count up within a test, so the first copy is M1 and the second M2, whatever their
        // results are.
        tool.SetName(("M" + std::to_string(++m_made)).c_str());
        measure->SetMeasureTool(&tool);
        // An empty result list is allowed: the copy then counts for the progress but carries no
        // values.
        ResultModelScene::Recompute(measure, results);
        auto* copy = new CLQGraphicObjectLine;
        copy->AddPoint_Manual(from);
        // The two points are given in image pixels, and tests read them back by index to see how
        // far a copy was moved.
        copy->AddPoint_Manual(to);
        copy->SetFinished(1);
        m_wnd->GetAnnotationManager()->AddObject(copy);
        return m_wnd->GetLabelLinks().AddTail(copy, shape);
    }
    static lqtest::ResultSpecs Values(std::initializer_list<double> values)
    {
        std::vector<ResultElementSpec> elements;
        DWORD n = 0;
        for (double v : values) {
            ResultElementSpec spec;
            // Ids start again at kind(1) in each call, so two measures, or two results put
            // together from two calls, hold elements with the same ids.
            spec.id = kind(++n);
            spec.measure = v;
            elements.push_back(spec);
        }
        // The inner braces make one result that holds all the elements. A test that needs a second
        // result has to append it.
        return {elements};
    }
    void SetDone(int done)
    {
        // Marks the first copies as done and clears the mark on the others, so the share can also
        // go down between calls.
        for (int i = 0; i < m_wnd->GetLabelLinks().GetCount(); ++i)
            m_wnd->GetLabelLinks().GetAt(i)->m_nChanged = i < done ? 1 : 0;
    }
    // A button's click as its notification reaches the dialog (BN_CLICKED is 0).
    void Click(UINT id) { m_dlg->SendMessage(WM_COMMAND, id, 0); }
    // Runs one step of the counter wait at once, without waiting for real time to pass. When no
    // wait is running, the tick has no effect.
    void Tick() { m_dlg->SendMessage(WM_TIMER, CGVLNavigatorDlg::kCounterTimer, 0); }
    // Has to come before the click on ALIGN, since the wait makes its first check within that
    // click. The returned reference stays valid until the next call or the end of the fixture.
    ScriptedStage& UseStage(const char* name)
    {
        m_stage = std::make_unique<ScriptedStage>(name);
        LQF_GetStageManager().SetActiveStage(m_stage.get());
        return *m_stage;
    }
    // Sends the drawing preview as the DXF reader does: a 263 x 131 bitmap and the drawing's extents.
    LRESULT SendPreview(RECT extents, QImage thumbnail = QImage())
    {
        // Without a picture of its own a test gets a plain white one, so a pixel of another colour
        // in the mosaic can only come from a pasted camera frame.
        if (thumbnail.isNull()) {
            thumbnail = QImage(GEDXF_THUMBNAIL_WIDTH, GEDXF_THUMBNAIL_HEIGHT, QImage::Format_RGB32);
            thumbnail.fill(Qt::white);
        }
        CBitmap bitmap;
        bitmap.Attach(CreateBitmapFromImage(thumbnail));
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        // The structure holds addresses of locals, among them the extents parameter. They are
        // valid only because SendMessage is synchronous; a posted message would find them gone.
        GEDXFPreviewData data{&dc, &bitmap, &extents};
        // The size is the mark by which the dialog tells a preview from other data, so it must be
        // that of GEDXFPreviewData exactly.
        COPYDATASTRUCT copy{0, static_cast<DWORD>(sizeof data), &data};
        return m_dlg->SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
    }
    // Runs what has been queued, such as posted messages. SendPreview and the close button both
    // leave work in the queue, so their effects are checked after this.
    void Pump() { QCoreApplication::processEvents(); }
    // The text colour a status text answers when it paints.
    COLORREF TextColour(UINT id)
    {
        auto* text = dynamic_cast<CStatic*>(m_dlg->GetDlgItem(id));
        CStatic::CtlColors colors{CStatic::CLR_NONE, CStatic::CLR_NONE};
        // CLR_NONE stands both for a control that is not a CStatic and for one that sets no colour
        // of its own, so a comparison with a real colour fails in either case.
        return text && text->CtlColor(colors) ? colors.text : CStatic::CLR_NONE;
    }
    CLQReportControl* Report() { return m_rescan->GetReportControl(); }
    // Group 0 is the sample, the reference for the groups after it. A group row is itself the row
    // of the first element and its children hold the rest, so three elements make one group with
    // two children.
    LQUiReportRecord* Group(int index) { return Report()->GetRecords()->GetAt(index); }
    static CString Cell(LQUiReportRecord* row, int cell) { return row->GetItem(cell)->GetCaption(nullptr); }
    static COLORREF GroupColour(LQUiReportRecord* row)
    {
        return dynamic_cast<CGVLResultRecordItemColor*>(row->GetItem(CGVLResultRescanRecord::kItemColor))
            ->GetColor();
    }

    // Declared before m_rescan, so it is destroyed after it: members go in reverse order, and the
    // window never outlives the slots it is registered in.
    ResultSlots m_slots;
    std::unique_ptr<CGVLResultRescanWnd> m_rescan;
    std::unique_ptr<CGVLNavigatorDlg> m_dlg;
    std::unique_ptr<ScriptedStage> m_stage;
    CGVLImageWnd* m_wnd = nullptr;
    std::vector<std::string> m_tasks;
    CLQGUID m_tool;
    int m_made = 0;
};

// ---- progress -----------------------------------------------------------------------------------------

TEST_F(Navigator, ProgressShowsTheShareOfDoneCopiesAndFinishesWhenAllAreDone)
{
    // Three copies give a share that is not whole: 2 of 3 is 66.67 percent, but the text must read
    // 66.00, because the percentage is cut to a whole number before it is printed with two
    // decimals.
    for (int i = 0; i < 3; ++i)
        AddCopy(Values({1.0}));
    // These extents have 2530 x 1210 units, which fit the picture at a scale of exactly 0.1. The
    // message also starts the tracking step, without which UpdateProgress does nothing.
    SendPreview(RECT{0, 0, 2530, 1210});
    ASSERT_TRUE(m_dlg->IsTrackingMode());

    SetDone(2);
    m_dlg->UpdateProgress();
    EXPECT_STREQ(m_dlg->GetPercentText().GetString(), "66.00%");
    // A COLORREF is laid out as 0x00BBGGRR, so this is red 200 and green 200, a yellow.
    EXPECT_EQ(m_dlg->GetUpdateColor(), 0x0000C8C8u);
    EXPECT_EQ(TextColour(CGVLNavigatorDlg::kUpdateTextId), 0x0000C8C8u);
    EXPECT_EQ(GetWindowTextString(m_dlg->GetDlgItem(CGVLNavigatorDlg::kUpdateTextId)->GetSafeHwnd()),
              "66.00%");
    EXPECT_TRUE(m_dlg->IsTrackingMode());
    EXPECT_FALSE(::IsWindowEnabled(m_dlg->GetFinishButton().GetSafeHwnd()));

    SetDone(3);
    // The last copy does three things in one call: it turns the colour green, enables FINISH and
    // ends the tracking mode.
    m_dlg->UpdateProgress();
    EXPECT_STREQ(m_dlg->GetPercentText().GetString(), "100.00%");
    EXPECT_EQ(m_dlg->GetUpdateColor(), 0x0089F3B9u);
    EXPECT_TRUE(::IsWindowEnabled(m_dlg->GetFinishButton().GetSafeHwnd()));
    EXPECT_FALSE(m_dlg->IsTrackingMode());
}

TEST_F(Navigator, ProgressColoursFollowThePercentage)
{
    // With 100 copies the number done is the percentage itself, so each case hits a limit exactly.
    // The copies carry no results, which shows that progress counts copies and not values.
    for (int i = 0; i < 100; ++i)
        AddCopy({});
    SendPreview(RECT{0, 0, 2530, 1210});
    // The cases come in pairs around the limits: 90, 80, 60 and 40 belong to the upper colour, 89,
    // 79, 59 and 39 to the lower one. 100 is left out because it would end the tracking mode for
    // the cases that follow.
    const struct
    {
        int done;
        COLORREF colour;
        const char* text;
    } cases[] = {
        {90, 0x0089F3B9, "90.00%"}, {89, 0x005CEFA5, "89.00%"}, {80, 0x005CEFA5, "80.00%"},
        {79, 0x0000C8C8, "79.00%"}, {60, 0x0000C8C8, "60.00%"}, {59, 0x00009BC8, "59.00%"},
        {40, 0x00009BC8, "40.00%"}, {39, 0x004E8FF0, "39.00%"}, {0, 0x004E8FF0, "0.00%"},
    };
    for (const auto& c : cases) {
        SetDone(c.done);
        m_dlg->UpdateProgress();
        EXPECT_STREQ(m_dlg->GetPercentText().GetString(), c.text) << c.done;
        EXPECT_EQ(m_dlg->GetUpdateColor(), c.colour) << c.done;
    }
    EXPECT_TRUE(m_dlg->IsTrackingMode());
}

TEST_F(Navigator, ProgressWithoutCopiesShowsZeroAndDoesNotFinish)
{
    SendPreview(RECT{0, 0, 2530, 1210});
    // With no copies the share would be zero divided by zero. It has to count as 0 percent, and
    // "all of none" must not finish the step.
    m_dlg->UpdateProgress();
    EXPECT_STREQ(m_dlg->GetPercentText().GetString(), "0.00%");
    EXPECT_EQ(m_dlg->GetUpdateColor(), CGVLNavigatorDlg::kColorOrange);
    EXPECT_TRUE(m_dlg->IsTrackingMode());
    EXPECT_FALSE(::IsWindowEnabled(m_dlg->GetFinishButton().GetSafeHwnd()));
}

TEST_F(Navigator, ProgressDuringTheAlignmentStepChangesNothing)
{
    AddCopy({});
    // The only copy is done, so outside the alignment step this call would show 100 percent and
    // enable FINISH.
    SetDone(1);
    m_dlg->StartAlignment(GVLNAVIGATOR_IMPORT);
    m_dlg->UpdateProgress();
    EXPECT_STREQ(m_dlg->GetPercentText().GetString(), "0.00%");
    EXPECT_FALSE(::IsWindowEnabled(m_dlg->GetFinishButton().GetSafeHwnd()));
}

// ---- sharp frames -------------------------------------------------------------------------------------

TEST(NavigatorFrames, AFrameIsClearWhenItsStrongDifferencesAverageAbove37)
{
    // The difference of two neighbours is the first byte's step plus twice the second's, so {0,
    // 19} gives 38. The frames step evenly, so the mean equals each single difference, and the
    // limit itself, 37, is not yet clear.
    const struct
    {
        int step0, step1;
        BOOL clear;
    } cases[] = {
        {37, 0, FALSE},                   // mean exactly 37
        {38, 0, TRUE},    {30, 0, FALSE}, // no difference above 30
        {0, 19, TRUE},                    // the second byte counts twice: 38
        {0, 15, FALSE},                   // 30
        {255, 255, TRUE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CGVLNavigatorDlg::IsImageClear(stripes(c.step0, c.step1)), c.clear)
            << c.step0 << " " << c.step1;
    // An empty image has no pixels to compare and counts as not clear.
    EXPECT_FALSE(CGVLNavigatorDlg::IsImageClear(CLQImage()));
    // Grey and 24-bit frames count as their 32-bit conversion: every channel steps, so d = 3 x step.
    for (int model : {LQCM_GRAY8, LQCM_RGB8}) {
        // A step of 13 in every channel gives 13 + 2 x 13 = 39, above the limit; 12 gives 36,
        // below it.
        EXPECT_TRUE(CGVLNavigatorDlg::IsImageClear(greyStripes(model, 13))) << model;  // 39
        EXPECT_FALSE(CGVLNavigatorDlg::IsImageClear(greyStripes(model, 12))) << model; // 36
    }
    // One column: no neighbours at all.
    EXPECT_FALSE(CGVLNavigatorDlg::IsImageClear(stripes(255, 255, 1)));
}

// ---- counter wait -------------------------------------------------------------------------------------

TEST_F(Navigator, WithoutAStageTheCounterWaitEndsAtTheFirstReading)
{
    // Starting the alignment also selects the cross-hair tool through the hook, before ALIGN is
    // clicked.
    m_dlg->StartAlignment(GVLNAVIGATOR_EXPORT);
    EXPECT_TRUE(m_dlg->IsZeroBaseMode());
    EXPECT_EQ(m_tool, CLQGUID(GEID_INPUT_CROSSHAIR_POINT));
    Click(CGVLNavigatorDlg::kAlignId);
    // No tick was sent: the click makes the first check itself, and with no active stage that
    // check already passes.
    EXPECT_FALSE(m_dlg->IsWaitingForCounter());
    EXPECT_FALSE(m_dlg->IsZeroBaseMode());
    EXPECT_FALSE(m_dlg->IsWindowVisible());
    EXPECT_EQ(m_tasks, (std::vector<std::string>{"export 0.000000"}));
    EXPECT_TRUE(m_boxes->Questions().empty());
}

TEST_F(Navigator, ElevenNonZeroReadingsAskAndNoStartsCountingAgain)
{
    ScriptedStage& stage = UseStage("Test Stage");
    stage.readings2D = {LQPointD(0.5, 3.2)};
    // The answer is scripted before the wait starts, because the question comes up inside a Tick.
    m_boxes->Answer({IDNO});
    m_dlg->StartAlignment(GVLNAVIGATOR_IMPORT);
    // Set before the click, so that the reset sent by ALIGN itself is recorded with its count, 0.
    stage.retry = [this] { return m_dlg->GetCounterRetries(); };
    Click(CGVLNavigatorDlg::kAlignId);
    ASSERT_TRUE(m_dlg->IsWaitingForCounter());
    // The list starts with the count after the click, which is already 1, since the click made the
    // first check. The twelve ticks add twelve more values.
    std::vector<int> retries{m_dlg->GetCounterRetries()};
    for (int i = 0; i < 12; ++i) {
        Tick();
        retries.push_back(m_dlg->GetCounterRetries());
    }
    // Readings 1 to 10 count up, the eleventh asks, No restarts at 0, the count goes on from there.
    EXPECT_EQ(retries, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 2}));
    ASSERT_EQ(m_boxes->Questions().size(), 1u);
    // This question is expected in Korean although no test language is set here, while the other
    // questions come in English.
    EXPECT_EQ(m_boxes->Questions()[0], "카운터가 초기화 되지 않고 있습니다.\n모든 작업을 취소하시겠습니까?");
    // The reset at ALIGN, then again at every even count (0 after No included).
    EXPECT_EQ(stage.commandAtRetry, (std::vector<int>{0, 2, 4, 6, 8, 10, 0, 2}));
    for (int c : stage.commands)
        EXPECT_EQ(c, 4);
    EXPECT_TRUE(m_tasks.empty());

    // Zero at last: the alignment ends and the import runs.
    stage.readings2D = {LQPointD(0.4, 0.9)};
    Tick();
    EXPECT_FALSE(m_dlg->IsWaitingForCounter());
    EXPECT_FALSE(m_dlg->IsZeroBaseMode());
    // The import receives a negative zero where the export gets a plain 0.000000, so a change of
    // sign would show up in this text.
    EXPECT_EQ(m_tasks, (std::vector<std::string>{"import -0.000000"}));
    // A late tick after the end must not run the import a second time.
    Tick();
    EXPECT_EQ(m_tasks.size(), 1u);
}

TEST_F(Navigator, YesToTheCounterQuestionGivesUpAndKeepsTheAlignmentStep)
{
    ScriptedStage& stage = UseStage("Test Stage");
    // Only one axis is off, and to the negative side. That alone has to keep the wait going.
    stage.readings2D = {LQPointD(-1.5, 0.0)};
    m_boxes->Answer({IDYES});
    m_dlg->StartAlignment(GVLNAVIGATOR_EXPORT);
    Click(CGVLNavigatorDlg::kAlignId);
    // The click makes the first check and ten ticks make it eleven, which is the one that asks.
    for (int i = 0; i < 10; ++i)
        Tick();
    EXPECT_FALSE(m_dlg->IsWaitingForCounter());
    // Giving up ends only the wait. The dialog stays in the alignment step and no task runs, so
    // the user can click ALIGN again.
    EXPECT_TRUE(m_dlg->IsZeroBaseMode());
    EXPECT_EQ(m_boxes->Questions().size(), 1u);
    EXPECT_TRUE(m_tasks.empty());
    // The wait is over: more ticks read nothing.
    const int readings = stage.readings;
    Tick();
    EXPECT_EQ(stage.readings, readings);
}

TEST_F(Navigator, AUnionDMStageAsksForTheResetButtonOncePerAlign)
{
    ScriptedStage& stage = UseStage("Union DM");
    // The second round shows that the request belongs to each click on ALIGN and is not made only
    // once for the life of the dialog.
    for (int align = 0; align < 2; ++align) {
        m_boxes->ClearQuestions();
        stage.readings2D = {LQPointD(0, 2), LQPointD(0, 2), LQPointD(0, 2), LQPointD(0, 2), LQPointD(0, 0)};
        m_dlg->StartAlignment(GVLNAVIGATOR_EXPORT);
        Click(CGVLNavigatorDlg::kAlignId);
        ASSERT_EQ(m_boxes->Questions().size(), 1u);
        EXPECT_EQ(m_boxes->Questions()[0], "Please push the reset button on the stage.");
        // Ends because the last scripted reading is zero and repeats. On the way the count passes
        // even values, where another stage gets a reset again, yet no second request may appear.
        while (m_dlg->IsWaitingForCounter())
            Tick();
        EXPECT_EQ(m_boxes->Questions().size(), 1u);
    }
    EXPECT_EQ(m_tasks.size(), 2u);
}

TEST_F(Navigator, AlignMovesTheLiveCopiesBackByTheOldStagePosition)
{
    m_wnd->SetVideoWindow(TRUE);
    ScriptedStage& stage = UseStage("Test Stage");
    // 1 mm right and 0.5 mm up at ALIGN; 0.01 mm per pixel.
    stage.readings2D = {LQPointD(1.0, 0.5), LQPointD(0, 0)};
    CGVLLabelLink* link = AddCopy(Values({1.0}), LQPointF(400, 300), LQPointF(450, 320));
    m_dlg->StartAlignment(GVLNAVIGATOR_IMPORT);
    Click(CGVLNavigatorDlg::kAlignId);
    ASSERT_FALSE(m_dlg->IsZeroBaseMode());
    const LQPointF a = link->m_pLabel->GetPoint(0), b = link->m_pLabel->GetPoint(1);
    // 1 mm is 100 pixels, so X goes from 400 to 300. 0.5 mm is 50 pixels, and as image rows count
    // downwards Y goes from 300 up to 350. Both ends of the line must move alike.
    EXPECT_NEAR(a.X, 300, 1e-3);
    EXPECT_NEAR(a.Y, 350, 1e-3);
    EXPECT_NEAR(b.X, 350, 1e-3);
    EXPECT_NEAR(b.Y, 370, 1e-3);
}

// ---- preview and field of view ------------------------------------------------------------------------

class NavigatorCamera : public Navigator
{
protected:
    void SetUp() override
    {
        // The camera is loaded after the dialog exists. The width is checked because the expected
        // position and size of the frame are worked out from it.
        Navigator::SetUp();
        ASSERT_TRUE(m_camera.Load(QUENDAL_SIMCAM_PLUGIN));
        ASSERT_GT(LQF_GetAcquisitionManager().GetWidth(), 0);
    }
    void TearDown() override
    {
        // The video stops before the base class takes the image window and the dialog down, so
        // that no frame arrives for a window that is gone.
        LQF_GetAcquisitionManager().StopVideo();
        Navigator::TearDown();
    }
    // Where the field of view lands for the stage at the origin: the cross-hair pixel scaled into the
    // picture with the offsets, less half the camera image.
    POINT ExpectedFrame(const RECT& extents, double k, double ox, double oy)
    {
        const LQPoint3D cross = GetGEInputObjectManager().GetCrossHairPosition(1);
        const double wc = LQF_GetAcquisitionManager().GetWidth(),
                     hc = LQF_GetAcquisitionManager().GetHeight();
        // Cut towards zero once, at the end: -0.4 becomes 0, where rounding down would give -1.
        // The frame can start left of or above the picture, so this matters for negative values.
        return POINT{static_cast<LONG>(std::trunc((cross.X - extents.left) * k + ox - wc * k * 0.5)),
                     static_cast<LONG>(std::trunc((cross.Y - extents.top) * k + oy - hc * k * 0.5))};
    }
    QuendalSimCam m_camera;
};

TEST_F(NavigatorCamera, TheDrawingFitsTheWidthOrTheHeightOfThePicture)
{
    // The drawing has 253 x 121 pixels of the 263 x 131 picture, starting at 4, 4. The smaller of
    // the two factors wins: the wide case has 253 / 2530 = 0.1 against 121 / 100 = 1.21. Its
    // height is then 10 pixels, and centring gives 4 + 55.5 = 59.5.
    const struct
    {
        RECT extents;
        double k, ox, oy;
    } cases[] = {
        // Wide: k = 0.1 from the width, centred vertically.
        {RECT{0, 0, 2530, 100}, 0.1, 4, 4 + (121 - 10) * 0.5},
        // Tall: k = 0.1 from the height, centred horizontally.
        {RECT{0, 0, 100, 1210}, 0.1, 4 + (253 - 10) * 0.5, 4},
        // Equal factors take the height's.
        {RECT{100, 50, 2630, 1260}, 0.1, 4 + (253 - 253) * 0.5, 4},
    };
    for (const auto& c : cases) {
        SendPreview(c.extents);
        Pump();
        const CImageLayer* frame = m_dlg->GetPicture().FindLayer(CGVLNavigatorDlg::kCurrentLayer);
        ASSERT_NE(frame, nullptr);
        const POINT expected = ExpectedFrame(c.extents, c.k, c.ox, c.oy);
        EXPECT_EQ(frame->m_ptPosition.x, expected.x) << c.extents.right;
        EXPECT_EQ(frame->m_ptPosition.y, expected.y) << c.extents.right;
        const double wc = LQF_GetAcquisitionManager().GetWidth();
        // The camera image shrinks by the same factor as the drawing, and its size is cut to whole
        // pixels.
        EXPECT_EQ(frame->GetBitmapDimension().cx, static_cast<int>(wc * c.k));
        EXPECT_TRUE(frame->m_bVisible);
    }
}

TEST_F(NavigatorCamera, ADrawingWithoutWidthOrHeightShowsThePreviewWithoutAFrame)
{
    QImage drawing(GEDXF_THUMBNAIL_WIDTH, GEDXF_THUMBNAIL_HEIGHT, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    // One black pixel marks the drawing, so the test can see that it reaches the picture at its
    // own place.
    drawing.setPixel(10, 10, qRgb(0, 0, 0));
    // No width, no height, and both negative. No scale can be worked out from any of them, so the
    // field of view has no place in the picture.
    for (RECT extents : {RECT{5, 5, 5, 400}, RECT{5, 5, 400, 5}, RECT{10, 10, 0, 0}}) {
        SendPreview(extents, drawing);
        // A position message is still accepted in this state. It must not create the frame layer
        // or paste anything.
        EXPECT_EQ(m_dlg->SendMessage(GVLMSG_NAVIGATOR_POSITION, 0, 0), 1);
        Pump();
        CImageLayerCtrl& picture = m_dlg->GetPicture();
        EXPECT_EQ(picture.FindLayer(CGVLNavigatorDlg::kCurrentLayer), nullptr);
        const CImageLayer* diagram = picture.FindLayer(CGVLNavigatorDlg::kDiagramLayer);
        ASSERT_NE(diagram, nullptr);
        EXPECT_TRUE(diagram->m_bVisible);
        EXPECT_EQ(picture.GetBackBuffer().pixel(10, 10), qRgb(0, 0, 0));
        // Nothing pasted: the mosaic stays white.
        EXPECT_EQ(m_dlg->GetMosaic().pixel(130, 65), qRgb(255, 255, 255));
    }
}

TEST_F(NavigatorCamera, ABlankCameraStillFailsAndLeavesTheMosaicWhite)
{
    // The simulated camera's stills are blank and 24-bit.
    ASSERT_EQ(LQF_GetAcquisitionManager().PlayVideo(), 1);
    SendPreview(RECT{0, 0, 2530, 1210});
    Pump();
    // A blank still has no differences between neighbours, so it is not clear and is not pasted.
    EXPECT_STREQ(m_dlg->GetClearText().GetString(), "Fail");
    EXPECT_EQ(m_dlg->GetClearColor(), CGVLNavigatorDlg::kColorOrange);
    const QImage& mosaic = m_dlg->GetMosaic();
    // Every fifth pixel in both directions is enough to find a pasted frame, and ASSERT stops at
    // the first wrong one instead of reporting thousands.
    for (int y = 0; y < mosaic.height(); y += 5)
        for (int x = 0; x < mosaic.width(); x += 5)
            ASSERT_EQ(mosaic.pixel(x, y), qRgb(255, 255, 255)) << x << " " << y;
}

TEST_F(NavigatorCamera, TheLastLiveFrameIsPastedWhereTheCameraIs)
{
    m_wnd->SetVideoWindow(TRUE);
    m_wnd->StartVideo();
    // The steady clock does not jump when the system time is changed. After three seconds the loop
    // gives up and the assertion below reports the lack of frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The events have to be processed while waiting, so that frames can be delivered to this
    // thread.
    while (m_camera.Written() < 2 && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_GE(m_camera.Written(), 2);
    // Stopping here leaves the last live frame in place, and nothing new can replace it while the
    // mosaic is examined.
    LQF_GetAcquisitionManager().StopVideo();
    SendPreview(RECT{0, 0, 2530, 1210});
    Pump();
    EXPECT_STREQ(m_dlg->GetClearText().GetString(), "Ok");
    EXPECT_EQ(m_dlg->GetClearColor(), CGVLNavigatorDlg::kColorGreen);
    EXPECT_EQ(TextColour(CGVLNavigatorDlg::kClearTextId), CGVLNavigatorDlg::kColorGreen);
    const CImageLayer* frame = m_dlg->GetPicture().FindLayer(CGVLNavigatorDlg::kCurrentLayer);
    ASSERT_NE(frame, nullptr);
    const QImage& mosaic = m_dlg->GetMosaic();
    const QRect place(QPoint(frame->m_ptPosition.x, frame->m_ptPosition.y),
                      QSize(frame->GetBitmapDimension().cx, frame->GetBitmapDimension().cy));
    // The frame layer gives the rectangle where the picture was to be pasted. Some coloured pixels
    // must lie inside it and none outside, which checks position and size without comparing the
    // image itself.
    int inside = 0, outside = 0;
    for (int y = 0; y < mosaic.height(); ++y)
        for (int x = 0; x < mosaic.width(); ++x)
            if (mosaic.pixel(x, y) != qRgb(255, 255, 255))
                ++(place.contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
    // The picture's bottom layer shows the mosaic.
    EXPECT_EQ(m_dlg->GetPicture().GetLayer(0).m_nID, CGVLNavigatorDlg::kLiveLayer);
}

TEST_F(Navigator, APreviewOfAnotherSizeIsRefused)
{
    RECT extents{0, 0, 10, 10};
    // Two ints are smaller than the preview structure, so the size test refuses them before any
    // member is read.
    int junk[2]{};
    COPYDATASTRUCT copy{0, sizeof junk, junk};
    EXPECT_EQ(m_dlg->SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy)), 0);
    // The size is right this time but there is no device context and no bitmap, so the content has
    // to be checked as well. Neither message may start the tracking step.
    GEDXFPreviewData empty{nullptr, nullptr, &extents};
    COPYDATASTRUCT none{0, sizeof empty, &empty};
    EXPECT_EQ(m_dlg->SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&none)), 0);
    EXPECT_FALSE(m_dlg->IsTrackingMode());
}

TEST_F(Navigator, PositionsFromAnotherThreadStayWhole)
{
    std::atomic<bool> started{false}, done{false};
    std::thread writer([&] {
        started = true;
        // All three coordinates carry the same number, so a reader that sees two different ones
        // has caught a half-written position.
        for (int i = 0; i < 20000; ++i)
            m_dlg->SetStagePosition(i, i, i);
        done = true;
    });
    // Waits until the writer runs, so that the reads below overlap with its writes.
    while (!started)
        std::this_thread::yield();
    int torn = 0;
    while (!done) {
        const LQPoint3D p = m_dlg->GetStagePosition();
        if (p.X != p.Y || p.Y != p.Z)
            ++torn;
    }
    writer.join();
    // Position changes may have queued work for this thread; it runs here, after the writer has
    // ended.
    Pump();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(m_dlg->GetStagePosition().X, 19999);
}

// ---- rescan groups ------------------------------------------------------------------------------------

TEST_F(Navigator, FinishAddsModifiedGroupsNumberedUpAndMarksWhatDiffers)
{
    // M1 has two elements and M2 one. They fill the group row with 1.5, the first child with 2.0
    // and the second child with 3.0.
    CGVLLabelLink* first = AddCopy(Values({1.5, 2.0}));
    AddCopy(Values({3.0}));
    SendPreview(RECT{0, 0, 2530, 1210});
    ASSERT_EQ(Report()->GetRecords()->GetCount(), 1);
    EXPECT_STREQ(Cell(Group(0), CGVLResultRescanRecord::kItemCaption).GetString(), "Sample Data");
    ASSERT_EQ(Group(0)->GetChilds()->GetCount(), 2);
    // The measure name shows on the first row of each measure only.
    EXPECT_STREQ(Cell(Group(0), CGVLResultRescanRecord::kItemMeasureName).GetString(), "M1");
    EXPECT_STREQ(Cell(Group(0)->GetChilds()->GetAt(0), CGVLResultRescanRecord::kItemMeasureName).GetString(),
                 "");
    EXPECT_STREQ(Cell(Group(0)->GetChilds()->GetAt(1), CGVLResultRescanRecord::kItemMeasureName).GetString(),
                 "M2");

    // The first measure's second value changes.
    ResultModelScene::Recompute(GetGEMeasureObjectManager().GetMeasure(first->m_pMeasure),
                                Values({1.5, 2.5}));
    // The copies are not marked as done, so FINISH is not enabled; the message reaches the dialog
    // all the same. Each click adds one group, and the dialog ends up in the alignment step with
    // the repeat task.
    Click(CGVLNavigatorDlg::kFinishId);
    Click(CGVLNavigatorDlg::kFinishId);
    ASSERT_EQ(Report()->GetRecords()->GetCount(), 3);
    EXPECT_STREQ(Cell(Group(1), CGVLResultRescanRecord::kItemCaption).GetString(), "Modified - 1");
    EXPECT_STREQ(Cell(Group(2), CGVLResultRescanRecord::kItemCaption).GetString(), "Modified - 2");
    EXPECT_TRUE(m_dlg->IsZeroBaseMode());
    EXPECT_EQ(m_dlg->GetTask(), GVLNAVIGATOR_REPEAT);

    LQUiReportRecord* group = Group(1);
    // Red, value 200: one differing element is enough to colour the whole group, though only that
    // element's own cell gets the light red background.
    EXPECT_EQ(GroupColour(group), 0x000000C8u);
    EXPECT_EQ(group->GetItem(CGVLResultRescanRecord::kItemMeasure)->GetBackgroundColor(),
              LQUI_REPORT_COLOR_NONE);
    EXPECT_EQ(
        group->GetChilds()->GetAt(0)->GetItem(CGVLResultRescanRecord::kItemMeasure)->GetBackgroundColor(),
        LQUiColorRef::LIGHTRED);
    EXPECT_EQ(
        group->GetChilds()->GetAt(1)->GetItem(CGVLResultRescanRecord::kItemMeasure)->GetBackgroundColor(),
        LQUI_REPORT_COLOR_NONE);
    // Child rows keep white in the colour column; only the group row carries the verdict.
    EXPECT_EQ(GroupColour(group->GetChilds()->GetAt(0)), 0x00FFFFFFu);

    // The import task starts over at "Modified - 1".
    SendPreview(RECT{0, 0, 2530, 1210});
    EXPECT_EQ(m_dlg->GetModifyCounter(), 0);
    m_dlg->AddModifiedRows();
    EXPECT_STREQ(Cell(Group(1), CGVLResultRescanRecord::kItemCaption).GetString(), "Modified - 1");
}

TEST_F(Navigator, ANewSampleStartsTheGroupNumbersOverEvenWithoutTheRescanList)
{
    // With the slots empty the dialog finds no rescan list and can add no rows. The counter must
    // go up and start over all the same, or the numbers would be wrong once a list is there.
    m_slots.windows.clear();
    m_dlg->AddModifiedRows();
    m_dlg->AddModifiedRows();
    EXPECT_EQ(m_dlg->GetModifyCounter(), 2);
    SendPreview(RECT{0, 0, 2530, 1210});
    EXPECT_EQ(m_dlg->GetModifyCounter(), 0);
}

TEST_F(Navigator, AMeasureNameShowsOnlyOnTheRowOfItsVeryFirstElement)
{
    AddCopy(Values({1.0}));
    // M2's first element is not shown: its name shows on no row at all.
    lqtest::ResultSpecs hiddenFirst = Values({2.0, 3.0});
    // A hidden element gets no row, so M2 is left with the row of 3.0, which is not its first
    // element and therefore stays without a name.
    hiddenFirst[0][0].showResult = 0;
    AddCopy(hiddenFirst);
    // M3's second result starts with an element that is not the measure's first.
    lqtest::ResultSpecs twoResults = Values({4.0});
    // Both elements of M3 have the id kind(1), since each call to Values starts counting again, so
    // the id alone does not say which of them is the measure's first.
    twoResults.push_back(Values({5.0})[0]);
    AddCopy(twoResults);
    SendPreview(RECT{0, 0, 2530, 1210});
    m_dlg->AddModifiedRows();
    ASSERT_EQ(Report()->GetRecords()->GetCount(), 2);
    // The sample and the modified group are built by the same rule, so both are checked.
    for (int g = 0; g < 2; ++g) {
        LQUiReportRecord* group = Group(g);
        EXPECT_STREQ(Cell(group, CGVLResultRescanRecord::kItemMeasureName).GetString(), "M1") << g;
        std::vector<std::string> names, values;
        for (int i = 0; i < group->GetChilds()->GetCount(); ++i) {
            LQUiReportRecord* row = group->GetChilds()->GetAt(i);
            names.push_back(Cell(row, CGVLResultRescanRecord::kItemMeasureName).GetString());
            values.push_back(Cell(row, CGVLResultRescanRecord::kItemMeasure).GetString());
        }
        // The children are 3.0 of M2, then 4.0 and 5.0 of M3. Only 4.0 is the first element of its
        // measure and bears a name.
        EXPECT_EQ(names, (std::vector<std::string>{"", "M3", ""})) << g;
        ASSERT_EQ(values.size(), 3u);
        EXPECT_EQ(std::atof(values[0].c_str()), 3.0);
        EXPECT_EQ(std::atof(values[2].c_str()), 5.0);
    }
}

TEST_F(Navigator, EqualValuesStayUncolouredAndTheGroupGreen)
{
    AddCopy(Values({1.5, 2.0}));
    SendPreview(RECT{0, 0, 2530, 1210});
    m_dlg->AddModifiedRows();
    LQUiReportRecord* group = Group(1);
    // Green tells that all elements agree with the sample; no cell gets a background.
    EXPECT_EQ(GroupColour(group), static_cast<COLORREF>(RGB(0, 200, 0)));
    EXPECT_EQ(group->GetItem(CGVLResultRescanRecord::kItemMeasure)->GetBackgroundColor(),
              LQUI_REPORT_COLOR_NONE);
    EXPECT_EQ(
        group->GetChilds()->GetAt(0)->GetItem(CGVLResultRescanRecord::kItemMeasure)->GetBackgroundColor(),
        LQUI_REPORT_COLOR_NONE);
}

TEST_F(Navigator, ElementsBeyondTheSampleGroupCountAsDifferingAndNoGroupMarksNothing)
{
    AddCopy(Values({1.0}));
    SendPreview(RECT{0, 0, 2530, 1210});
    // Two more elements than the sample had.
    AddCopy(Values({1.0, 1.0}));
    m_dlg->AddModifiedRows();
    LQUiReportRecord* group = Group(1);
    ASSERT_EQ(group->GetChilds()->GetCount(), 2);
    EXPECT_EQ(group->GetItem(CGVLResultRescanRecord::kItemMeasure)->GetBackgroundColor(),
              LQUI_REPORT_COLOR_NONE);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(
            group->GetChilds()->GetAt(i)->GetItem(CGVLResultRescanRecord::kItemMeasure)->GetBackgroundColor(),
            LQUiColorRef::LIGHTRED);
    EXPECT_EQ(GroupColour(group), 0x000000C8u);

    // An empty list has no reference: the new group is the first and is not marked.
    Report()->GetRecords()->RemoveAll();
    Report()->Populate();
    m_dlg->AddModifiedRows();
    ASSERT_EQ(Report()->GetRecords()->GetCount(), 1);
    EXPECT_EQ(GroupColour(Group(0)), static_cast<COLORREF>(RGB(0, 200, 0)));
}

// ---- closing ------------------------------------------------------------------------------------------

TEST_F(Navigator, EnterEscapeAndTheFinishedCloseNeverCloseTheDialog)
{
    AddCopy({});
    SendPreview(RECT{0, 0, 2530, 1210});
    ASSERT_TRUE(m_dlg->IsWindowVisible());
    for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
        MSG msg{};
        msg.hwnd = m_dlg->GetSafeHwnd();
        msg.message = WM_KEYDOWN;
        msg.wParam = key;
        // TRUE means that the message is used up, so the key is not translated any further into an
        // OK or Cancel command.
        EXPECT_TRUE(m_dlg->PreTranslateMessage(&msg));
        m_dlg->SendMessage(WM_KEYDOWN, key, 0);
    }
    // The commands are also sent directly, since they can come by other ways than the keys.
    m_dlg->SendMessage(WM_COMMAND, IDOK, 0);
    m_dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(m_dlg->IsWindowVisible());

    // Finished: the close button asks nothing and changes nothing.
    SetDone(1);
    // This ends the tracking mode, so neither of the two steps that ask on closing is active any
    // more.
    m_dlg->UpdateProgress();
    m_dlg->SendMessage(CGVLNavigatorDlg::kSysCommand, CGVLNavigatorDlg::kSysClose, 0);
    EXPECT_TRUE(m_boxes->Questions().empty());
    EXPECT_TRUE(m_dlg->IsWindowVisible());
}

TEST_F(Navigator, CloseAsksInTheAlignmentAndTrackingStepsAndYesHides)
{
    const struct
    {
        bool align;
        int answer;
        const char* question;
        bool hidden;
    } cases[] = {
        {true, IDNO, "Do you wan't exit the Zero-Base setting mode?", false},
        {true, IDYES, "Do you wan't exit the Zero-Base setting mode?", true},
        {false, IDNO, "Do you wan't exit the DXF Object modify mode?", false},
        {false, IDYES, "Do you wan't exit the DXF Object modify mode?", true},
    };
    for (const auto& c : cases) {
        m_boxes->ClearQuestions();
        // Set before the close request, because the question is answered while the events are
        // being processed.
        m_boxes->Answer({c.answer});
        if (c.align) {
            m_dlg->StartAlignment(GVLNAVIGATOR_EXPORT);
            // The dialog is shown explicitly, so that its being hidden at the end can only come
            // from the answer Yes.
            m_dlg->ShowWindow(SW_SHOW);
        } else {
            SendPreview(RECT{0, 0, 2530, 1210});
        }
        // The close button posts the close request.
        Click(CGVLNavigatorDlg::kCloseId);
        // The click only posts the request; the question does not appear until the queue has run.
        Pump();
        ASSERT_EQ(m_boxes->Questions().size(), 1u);
        EXPECT_EQ(m_boxes->Questions()[0], c.question);
        EXPECT_EQ(!m_dlg->IsWindowVisible(), c.hidden);
        // Yes ends the step as well as hiding the dialog, and No keeps both as they were.
        EXPECT_EQ(c.align ? m_dlg->IsZeroBaseMode() != 0 : m_dlg->IsTrackingMode() != 0, !c.hidden);
        // Back to idle for the next case.
        m_boxes->Answer({IDYES});
        // After a No the step is still active and would carry over into the next case, so the
        // dialog is closed once more with Yes.
        m_dlg->SendMessage(CGVLNavigatorDlg::kSysCommand, CGVLNavigatorDlg::kSysClose, 0);
    }
}

TEST_F(Navigator, KoreanTextsComeWithTheKoreanDisplayLanguage)
{
    void* module = dlopen(QUENDAL_KO_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    const auto handle = static_cast<HMODULE>(module);
    ASSERT_TRUE(RegisterModuleResourcesFromExport(handle));
    // The old handle and language are global state for the whole test program. They are kept here
    // and put back before the module is unloaded.
    const HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(handle);
    CLQAppInfo& info = LQF_GetGlobalAppInfo();
    const UINT language = info.GetCurrentLanguage();
    info.SetCurrentLanguage(18);
    // The dialog from SetUp was built under the previous language. It is made anew after the
    // switch, so that its texts come from the module.
    m_dlg->DestroyWindow();
    m_dlg = std::make_unique<CGVLNavigatorDlg>();
    ASSERT_TRUE(m_dlg->Create(CGVLNavigatorDlg::IDD, nullptr));

    AddCopy(Values({1.0}));
    SendPreview(RECT{0, 0, 2530, 1210});
    m_dlg->AddModifiedRows();
    // Closing the alignment step first, then the tracking that goes on under it.
    m_boxes->Answer({IDYES, IDYES});
    m_dlg->StartAlignment(GVLNAVIGATOR_REPEAT);
    m_dlg->SendMessage(CGVLNavigatorDlg::kSysCommand, CGVLNavigatorDlg::kSysClose, 0);
    m_dlg->SendMessage(CGVLNavigatorDlg::kSysCommand, CGVLNavigatorDlg::kSysClose, 0);
    // Questions and cell texts are copied while the Korean module is still loaded, and the
    // comparisons come after everything has been put back, so a failing one leaves no changed
    // state behind.
    const std::vector<std::string> questions = m_boxes->Questions();
    const CString sample = Cell(Group(0), CGVLResultRescanRecord::kItemCaption);
    const CString modified = Cell(Group(1), CGVLResultRescanRecord::kItemCaption);

    info.SetCurrentLanguage(language);
    // The resource handle is turned away from the module first, then its resources are
    // unregistered, and only then is it unloaded. In another order a lookup could reach into
    // memory that is no longer mapped.
    AfxSetResourceHandle(previous);
    UnregisterModuleResources(handle);
    dlclose(module);
    EXPECT_STREQ(sample.GetString(), "샘플 데이타");
    EXPECT_STREQ(modified.GetString(), "개체갱신 - 1");
    EXPECT_EQ(questions, (std::vector<std::string>{"원점정렬을 취소하시겠습니까?",
                                                   "DXF 객체수정 모드를 종료하시겠습니까?"}));
}

TEST_F(Navigator, TheButtonsWearTheProgramsStripsNotTheUILibrarysOfTheSameIds)
{
    // Four frames each: close and minimise 15 x 16, ALIGN and FINISH 72 x 21.
    for (auto [button, width, height] :
         {std::tuple{&m_dlg->GetCloseButton(), 15, 16}, std::tuple{&m_dlg->GetMinimizeButton(), 15, 16},
          std::tuple{&m_dlg->GetAlignButton(), 72, 21}, std::tuple{&m_dlg->GetFinishButton(), 72, 21}}) {
        // Both libraries use the same bitmap ids, so the frame size serves to tell which strip was
        // loaded.
        EXPECT_EQ(button->GetFrameWidth(), width);
        EXPECT_EQ(button->GetFrameHeight(), height);
    }
}

TEST_F(Navigator, AlignWorksFromTheGuide)
{
    m_dlg->StartAlignment(GVLNAVIGATOR_EXPORT);
    // isVisibleTo asks whether the button would show if the dialog did, so the result does not
    // depend on the dialog being on the screen.
    EXPECT_TRUE(m_dlg->GetAlignButton().isVisibleTo(m_dlg.get()));
    Click(CGVLNavigatorDlg::kAlignId);
    EXPECT_FALSE(m_dlg->IsZeroBaseMode());
}

} // namespace
