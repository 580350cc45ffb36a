/*
 * Drives the main frame with a scripted pedal device and with MES links, and checks what reaches
 * its input steps, its message boxes and the module. Input enters as a function code, a window
 * message or a raw HID report, and shows up in the counters of CountingFrame or in a list of
 * recorded calls. Options, pedal device, frame services and result columns are process-wide, so a
 * test sets what the frame needs before creating it. TearDown drops the frame first and resets the
 * shared state afterwards.
 */
#include "FrameTestScene.h"
#include "ResultPaneRows.h"

#include <quendalresults/CGVLResultBasicWnd.h>
#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalsettings/CGVLConfig.h>

#include <lqreportmanager/CLQReportPropertyManager.h>

#include <quendalexport/CGVLResultExportManager.h>

#include <testsupport/ResultModelScene.h>

#include <gaugeengine/GEResultIDs.h>

#include <gaugeengine/GEKindIDs.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

// These expected texts are compared as whole strings, so a changed word or line break in the
// program's message fails the tests that use them.
const std::string kNoSetting = "No report property is selected.\nSelects report property first!";
const std::string kMESMissing =
    "The CARVOY communication module does not exist. Reinstall it as the manual describes.";
const std::string kMESStopped =
    "The MES module stopped answering and was shut down. Measuring goes on without it.";
const std::string kMESDamaged =
    "The CARVOY communication module is damaged. Reinstall it as the manual describes.";

// Counts the two input steps the button functions 6 and 7 run.
class CountingFrame : public CGVLMainFrameWnd
{
public:
    // Neither override calls the base class, so a step raises its count and does no measuring.
    void AddActiveInputPoints() override { ++points; }
    void FinishMultiPoints() override { ++finishes; }
    int points = 0;
    int finishes = 0;
};

// Hands out its reports, then reports the device gone.
class ScriptedPedal : public win32::HidReportSource
{
public:
    explicit ScriptedPedal(std::deque<std::vector<BYTE>> reports) : m_reports(std::move(reports)) {}
    // Gives one report per call, in order, cut to the buffer size. The last argument is ignored,
    // so a call does not wait; an empty queue gives -1 at once.
    int Read(BYTE* buffer, std::size_t size, int) override
    {
        if (m_reports.empty())
            return -1;
        // Moved out before pop_front, which destroys the front element.
        std::vector<BYTE> next = std::move(m_reports.front());
        m_reports.pop_front();
        const std::size_t n = std::min(size, next.size());
        std::copy(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(n), buffer);
        return static_cast<int>(n);
    }

private:
    std::deque<std::vector<BYTE>> m_reports;
};

// Builds a report of zeros with the key usage at index 2, where a HID boot keyboard report holds
// its first key. The length must be at least 3. keyReport(0) is a report with no key down.
std::vector<BYTE> keyReport(BYTE usage, std::size_t length = 8)
{
    std::vector<BYTE> report(length, 0);
    report[2] = usage;
    return report;
}

// An MES module giving one answer to Start and recording what it is asked.
class FakeMESLink : public CGVLMESLink
{
public:
    explicit FakeMESLink(Answer answer) : m_answer(answer) {}
    Answer Start() override
    {
        calls.push_back("start");
        return m_answer;
    }
    // Only the message number is kept, so WM_KEYDOWN (0x100) is recorded as "offer 256".
    void OfferMessage(const MSG& msg) override { calls.push_back("offer " + std::to_string(msg.message)); }
    void End() override { calls.push_back("end"); }
    std::vector<std::string> calls;

private:
    Answer m_answer;
};

class Pedal : public FrameTestScene
{
protected:
    void SetUp() override
    {
        FrameTestScene::SetUp();
        CGVLConfig::SetDefaults();
        // No USB device in the tests unless one is given.
        CGVLMainFrameWnd::SetPedalDevice({[] { return TRUE; }, [] { return nullptr; }});
    }
    void TearDown() override
    {
        // The frame goes before the device and options are reset, so no live frame sees them
        // change.
        m_frame.reset();
        CGVLMainFrameWnd::SetPedalDevice({});
        CGVLConfig::SetDefaults();
        // The column list belongs to a global manager and would otherwise carry over into the next
        // test.
        GetGVLResultColumnManager().GetColumns().clear();
        FrameTestScene::TearDown();
    }
    // Creates the counting variant of the frame and leaves it owned by m_frame; the reference is
    // valid until m_frame is reset.
    CountingFrame& MakeCountingFrame()
    {
        // Without this early reset the new frame would be built while the old one still exists.
        m_frame.reset();
        auto* frame = new CountingFrame;
        m_frame.reset(frame);
        EXPECT_TRUE(frame->LoadFrame(CGVLMainFrameWnd::kResourceId));
        return *frame;
    }
    // Turns the switch on and fills the button functions from index 0. Buttons beyond the list
    // keep their earlier code, and the list must not be longer than m_nButtonFunction.
    static void UsePedal(std::initializer_list<int> functions)
    {
        CGVLMainUIOption& option = CGVLConfig::MainUIOption;
        option.m_bUse4ButtonSwitch = 1;
        int button = 0;
        for (int code : functions)
            option.m_nButtonFunction[button++] = code;
    }
};

TEST_F(Pedal, EachFunctionCodeRunsItsStepOnly)
{
    CountingFrame& frame = MakeCountingFrame();
    const struct
    {
        int code;
        int points;
        int finishes;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0},
                 {6, 1, 0}, {7, 0, 1}, {8, 0, 0}, {9, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        // Cleared for each code, so a step run by one case cannot count for the next.
        frame.points = frame.finishes = 0;
        frame.RunButtonFunction(c.code);
        EXPECT_EQ(frame.points, c.points) << c.code;
        EXPECT_EQ(frame.finishes, c.finishes) << c.code;
    }
    EXPECT_TRUE(m_boxes->Questions().empty()) << "no stage, no rows: nothing to say";

    // A click tool takes its points from the mouse only.
    frame.points = 0;
    frame.m_guidLastInputTool = CLQGUID(GEID_INPUT_CLICK_POINT);
    frame.RunButtonFunction(CGVLMainFrameWnd::kButtonGetPoint);
    EXPECT_EQ(frame.points, 0);

    // With rows and no selected setting the export asks for one.
    ASSERT_TRUE(FillResultPane(*frame.m_pResultBasicWnd, &frame, {"Tool"}, 2));
    frame.RunButtonFunction(CGVLMainFrameWnd::kButtonSendToExcel);
    // Questions pile up over the whole test, so a list of exactly one also shows that the click
    // tool step before it raised no box.
    EXPECT_EQ(m_boxes->Questions(), std::vector<std::string>{kNoSetting});
}

TEST_F(Pedal, OnlyThePedalsFourKeysCountAndOnlyWhileItIsOn)
{
    CountingFrame& frame = MakeCountingFrame();
    // SendMessage returns after the frame has handled the message, so the counters can be read
    // right away.
    const auto press = [&frame](WORD makeCode, WORD virtualKey) {
        frame.SendMessage(CGVLMainFrameWnd::kPedalInputMessage, makeCode, virtualKey);
    };
    // Button 1 gets a function while the switch option keeps its default, so the press must have
    // no effect.
    CGVLConfig::MainUIOption.m_nButtonFunction[0] = CGVLMainFrameWnd::kButtonGetPoint;
    press(0x10, 'Q');
    EXPECT_EQ(frame.points, 0) << "the pedal is off";

    UsePedal({CGVLMainFrameWnd::kButtonGetPoint, CGVLMainFrameWnd::kButtonNone, CGVLMainFrameWnd::kButtonNone,
              CGVLMainFrameWnd::kButtonEndMeasure});
    // Q is button 1 and adds the point; R is button 4 and finishes. The mixed pair and the A key
    // must add nothing, which leaves both counts at 1.
    press(0x10, 'Q');
    press(0x13, 'R');
    press(0x10, 'W'); // make code of Q with the key of W
    press(0x1E, 'A');
    EXPECT_EQ(frame.points, 1);
    EXPECT_EQ(frame.finishes, 1);
    // The same keys by number: 0x51, 0x57, 0x45 and 0x52 are Q, W, E and R.
    const int buttons[] = {
        CGVLMainFrameWnd::PedalButton(0x10, 0x51), CGVLMainFrameWnd::PedalButton(0x11, 0x57),
        CGVLMainFrameWnd::PedalButton(0x12, 0x45), CGVLMainFrameWnd::PedalButton(0x13, 0x52)};
    EXPECT_EQ(std::vector<int>(std::begin(buttons), std::end(buttons)), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Pedal, TheReaderThreadsKeyDownsReachTheFrame)
{
    UsePedal({CGVLMainFrameWnd::kButtonGetPoint, CGVLMainFrameWnd::kButtonEndMeasure});
    CGVLMainFrameWnd::SetPedalDevice(
        {[] { return TRUE; },
         [] {
             // Usage 0x14 is Q and 0x1A is W. The empty report releases Q, so the last one is a
             // new key down. The W report has 9 bytes instead of 8; if it were accepted, button 2
             // would raise finishes.
             return std::make_unique<ScriptedPedal>(std::deque<std::vector<BYTE>>{
                 keyReport(0x14), keyReport(0), keyReport(0x1A, 9), keyReport(0x14)});
         }});
    CountingFrame& frame = MakeCountingFrame();
    QElapsedTimer clock;
    clock.start();
    // Key downs arrive through the event loop, so it is pumped until both are in or five seconds
    // have passed. The W report comes before the second Q, so it has had its turn when the loop
    // ends with two points.
    while (frame.points < 2 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(frame.points, 2) << "Q down twice";
    EXPECT_EQ(frame.finishes, 0) << "a report of another length is dropped";
}

TEST_F(Pedal, AHIDLayerThatCannotStartSaysSoAndTheFrameGoesOn)
{
    // The opener is null, so the frame must not try to open a device once the first function has
    // said FALSE.
    CGVLMainFrameWnd::SetPedalDevice({[] { return FALSE; }, nullptr});
    CGVLMainFrameWnd& frame = MakeFrame();
    EXPECT_NE(frame.GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_boxes->Questions(),
              std::vector<std::string>{"Error registration sensor for 4 Button Switch "});
}

TEST_F(Pedal, TheMESModuleIsAskedOnlyWhileItRuns)
{
    // A missing module gets no further call after Start, while a damaged one shows its message and
    // is still offered input and ended.
    const struct
    {
        CGVLMESLink::Answer answer;
        std::vector<std::string> boxes;
        std::vector<std::string> calls;
    } cases[] = {
        {CGVLMESLink::kNotConfigured, {}, {"start"}},
        {CGVLMESLink::kMissing, {kMESMissing}, {"start"}},
        {CGVLMESLink::kDamaged, {kMESDamaged}, {"start", "offer 256", "end"}},
        {CGVLMESLink::kStarted, {}, {"start", "offer 256", "end"}},
    };
    for (const auto& c : cases) {
        // Shared with the services, so the recorded calls can still be read after the frame has
        // closed.
        auto link = std::make_shared<FakeMESLink>(c.answer);
        CGVLMainFrameServices services;
        services.mesLink = link;
        CGVLMainFrameWnd::SetServices(services);
        m_boxes->ClearQuestions();
        CGVLMainFrameWnd& frame = MakeFrame();
        MSG msg{};
        msg.hwnd = frame.GetSafeHwnd();
        msg.message = WM_KEYDOWN;
        // Called directly, since no message loop delivers this key; the link must see it as the
        // offer.
        frame.PreTranslateMessage(&msg);
        frame.SendMessage(WM_CLOSE);
        QCoreApplication::processEvents();
        EXPECT_EQ(m_boxes->Questions(), c.boxes) << c.answer;
        EXPECT_EQ(link->calls, c.calls) << c.answer;
        m_frame.reset();
    }
}

TEST_F(Pedal, TheFramesMESLinkStartsTheHostAndHandsItEveryFinishedMeasure)
{
    const struct
    {
        const char* module;
        std::vector<std::string> calls;
        std::vector<std::string> boxes;
    } cases[] = {
        // The stage's unit without a stage is millimetres.
        {QUENDAL_FAKE_MES_RECORDING,
         {"StartModule", "IsRequest", "GetItemValue", "SetValue 1500", "EndModule"},
         {}},
        // The module dies in its first call: one message, and the next measurement is not offered.
        {QUENDAL_FAKE_MES_ABORTING, {"StartModule", "IsRequest"}, {kMESStopped}},
    };
    lqtest::ResultElementSpec x;
    x.id = CLQGUID(GEID_RESULT_X);
    // The 1.5 set here is what the module gets as "SetValue 1500", a factor of 1000.
    x.measure = 1.5;
    lqtest::ResultModelScene scene;
    CGEMeasureBase* measure = scene.AddMeasure("Point", {{x}});
    for (const auto& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const std::string dir = folder.path().toStdString();
        ::chmod(dir.c_str(), 0700);
        // The link is given just the folder, so module and host must lie in it under these fixed
        // names.
        ASSERT_TRUE(QFile::copy(c.module, folder.filePath("CarvoyMES.so")));
        ASSERT_TRUE(QFile::copy(QUENDAL_MES_HOST, folder.filePath("QuendalMESHost")));
        ::chmod((dir + "/CarvoyMES.so").c_str(), 0755);
        ::chmod((dir + "/QuendalMESHost").c_str(), 0755);
        // Log path and index go into the environment before the frame is made, because a child
        // process receives its environment when it starts.
        const std::string log = dir + "/calls.log";
        ::setenv("QUENDAL_FAKE_MES_LOG", log.c_str(), 1);
        ::setenv("QUENDAL_FAKE_MES_INDEX", "0", 1);
        m_boxes->ClearQuestions();

        CGVLMainFrameServices services;
        services.mesLink = CreateGVLMESHostLink(CString(dir.c_str()));
        CGVLMainFrameWnd::SetServices(services);
        CGVLMainFrameWnd& frame = MakeFrame();
        // Two measurements are added: the recording module must hear both, while the aborting one
        // dies on the first and must not get the second.
        GetGVLResultExportManager().AddMeasureResults(measure);
        GetGVLResultExportManager().AddMeasureResults(measure);
        frame.SendMessage(WM_CLOSE);
        QCoreApplication::processEvents();
        // Nothing reaches the module once it has ended.
        GetGVLResultExportManager().AddMeasureResults(measure);
        m_frame.reset();
        ::unsetenv("QUENDAL_FAKE_MES_LOG");
        ::unsetenv("QUENDAL_FAKE_MES_INDEX");

        std::vector<std::string> calls;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            calls.push_back(line);
        // For the recording module the three calls of the second measurement go in before the last
        // entry, giving eight calls with EndModule at the end. The aborting module keeps its two
        // entries and gets no EndModule.
        std::vector<std::string> expected = c.calls;
        // A sound module hears both measurements before its end.
        if (c.boxes.empty())
            expected.insert(expected.end() - 1, {"IsRequest", "GetItemValue", "SetValue 1500"});
        EXPECT_EQ(calls, expected) << c.module;
        EXPECT_EQ(m_boxes->Questions(), c.boxes) << c.module;
    }
}

} // namespace
