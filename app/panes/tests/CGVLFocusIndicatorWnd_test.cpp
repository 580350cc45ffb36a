// The focus indicator: the value of a frame against OpenCV, one value per stage position, the run
// kept within 10 µm sideways, Play, Pause, Reset and Max.

#include "PaneTestScene.h"

#include <quendalpanes/CGVLFocusIndicatorWnd.h>

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/GEKindIDs.h>

#include <lquiex/CLQToolBarEx.h>

#include <lqui/LQUiControl.h>

#include <testsupport/ImageMat.h>
#include <testsupport/TestImages.h>

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// A fixed seed gives mt19937 the same sequence on every run, so a failing comparison can be
// repeated with the same pixels.
CLQGImage randomGray(int width, int height, unsigned seed)
{
    std::mt19937 rng(seed);
    return lqtest::MakeGray(width, height, [&](int, int) { return static_cast<int>(rng() % 256); });
}

// OpenCV's Laplacian with the same kernel, |value| saturated to 8 bits, summed over the pixels the
// image library's filter writes in the area: all but its last two columns and rows, and not the image's
// first column and row.
unsigned long long openCvSum(const CLQGImage& gray, const CRect& area)
{
    const cv::Mat source = lqtest::ToMat(gray, CV_8UC1);
    // The weights add up to zero, so a uniform area yields 0 and only differences between
    // neighbours count. The kernel is symmetric, so it makes no difference that filter2D
    // correlates rather than convolves.
    const cv::Mat kernel = (cv::Mat_<float>(3, 3) << 0, -1, 0, -1, 4, -1, 0, -1, 0);
    cv::Mat signedResult;
    cv::Mat result;
    // The signed 16-bit result is needed because values run from -1020 to 1020 (4 x 255). An 8-bit
    // destination would clip the negative half to 0 before the absolute value is taken.
    cv::filter2D(source, signedResult, CV_16S, kernel);
    cv::convertScaleAbs(signedResult, result);
    unsigned long long sum = 0;
    // For the area (10, 8, 40, 30) this sums rows 8 to 27 and columns 10 to 37. For an area inside
    // the image each summed pixel has all four neighbours in the image, so OpenCV's border
    // handling never enters the sum. std::max<int> is spelled out because the CRect members are
    // LONG.
    for (int y = std::max<int>(area.top, 1); y < area.bottom - 2; ++y)
        for (int x = std::max<int>(area.left, 1); x < area.right - 2; ++x)
            sum += result.at<unsigned char>(y, x);
    return sum;
}

TEST(FocusValue, IsTheLaplacianSummedOverTheArea)
{
    // The first rectangle goes to the pane unclipped; the second is the same area cut to the image
    // by hand, for the reference sum. The 1 x 1 area and the one that clips to (0, 0, 3, 3) leave
    // no pixel to sum, so both must give 0.
    const struct
    {
        int width, height;
        CRect area;
        CRect inside;
    } cases[] = {
        {64, 48, CRect(10, 8, 40, 30), CRect(10, 8, 40, 30)},
        {64, 48, CRect(0, 0, 64, 48), CRect(0, 0, 64, 48)},
        {33, 17, CRect(5, 3, 6, 4), CRect(5, 3, 6, 4)},
        {64, 48, CRect(50, 40, 90, 70), CRect(50, 40, 64, 48)},
        {64, 48, CRect(-5, -5, 3, 3), CRect(0, 0, 3, 3)},
    };
    unsigned seed = 1;
    for (const auto& c : cases) {
        CLQGImage gray = randomGray(c.width, c.height, seed++);
        EXPECT_EQ(CGVLFocusIndicatorWnd::FocusValue(gray, nullptr, c.area), openCvSum(gray, c.inside))
            << c.area.left << "," << c.area.top << " " << c.area.right << "," << c.area.bottom;
    }
    CLQGImage gray = randomGray(16, 16, 9);
    EXPECT_EQ(CGVLFocusIndicatorWnd::FocusValue(gray, nullptr, CRect(20, 20, 30, 30)), 0u)
        << "outside the image";
    // Left and top lie beyond right and bottom here, so the rectangle is inverted and must count
    // as empty rather than wrap around.
    EXPECT_EQ(CGVLFocusIndicatorWnd::FocusValue(gray, nullptr, CRect(8, 8, 4, 4)), 0u) << "an empty area";
}

TEST(FocusValue, ABrightImageDoesNotOverflow)
{
    // A checkerboard saturates every filtered pixel: 255 for each, more than a 32-bit int holds in all.
    const int side = 3000;
    // A white pixel among four black ones filters to 1020 and a black one among four white ones to
    // -1020; both saturate to 255.
    CLQGImage board;
    board.Create(side, side, 0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            board.GetLine(y)[x] = (x + y) % 2 ? 255 : 0;
    // One line at the start and two at the end are not written, hence side - 3. That makes 2997 x
    // 2997 = 8,982,009 pixels and a sum of 2,290,412,295, above the int limit of 2,147,483,647.
    // The cast comes before the multiplication so that the product is 64-bit as well.
    const unsigned long long written = static_cast<unsigned long long>(side - 3) * (side - 3);
    EXPECT_EQ(CGVLFocusIndicatorWnd::FocusValue(board, nullptr, CRect(0, 0, side, side)), 255 * written);
}

// Feeds the pane by hand: a test chooses the stage position and one of two images, then looks at
// the focus graph, the readout and the buttons. The flat image has a focus value of 0 and the
// random one a large value, so a test decides which position is the best.
class FocusPane : public PaneTestScene
{
protected:
    void SetUp() override
    {
        PaneTestScene::SetUp();
        // The display settings are shared by the whole program. They are reset here and again in
        // TearDown, so that the decimals one test sets don't reach the next.
        CGEConfig::DROProperty.Initialize();
        // The source is set on the class, not on one pane, and captures this fixture. TearDown has
        // to replace it, or it would outlive the members it reads.
        CGVLFocusIndicatorWnd::SetPositionSource([this](LQPoint3D& position) {
            position = m_position;
            return m_bKnown;
        });
        m_pane = std::make_unique<CGVLFocusIndicatorWnd>();
        ASSERT_NE(m_pane->Create(&Parent()), nullptr);
        m_pane->ShowWindow(SW_SHOW);
        m_sharp = randomGray(64, 48, 5);
        m_flat = lqtest::MakeGray(64, 48, [](int, int) { return 128; });
    }
    void TearDown() override
    {
        // The pane goes before its position source and its parent window, so both are still in
        // place while it is destroyed.
        m_pane.reset();
        CGVLFocusIndicatorWnd::SetPositionSource({});
        CGEConfig::DROProperty.Initialize();
        PaneTestScene::TearDown();
    }
    // The position is stored before the image is handed over, so that a call to the source during
    // this frame already returns the new position.
    void Frame(double x, double y, double z, bool sharp = false)
    {
        m_position = LQPoint3D(x, y, z);
        CRect area(8, 8, 56, 40);
        m_pane->SetFocusImage(sharp ? &m_sharp : &m_flat, nullptr, &area);
    }
    int Count() { return m_pane->GetFocusGraph().GetCount(); }
    // Finds a tool bar button by its command id; the result is nullptr when there is no tool bar
    // or no control with that id.
    LQUiControl* Tool(UINT id)
    {
        CLQToolBarEx* bar = m_pane->GetToolBar();
        for (int i = 0; bar && i < bar->GetControlCount(); ++i)
            if (bar->GetControl(i)->GetID() == id)
                return bar->GetControl(i);
        return nullptr;
    }

    std::unique_ptr<CGVLFocusIndicatorWnd> m_pane;
    LQPoint3D m_position;
    // The source's return value; FALSE stands for a stage whose position is not known.
    BOOL m_bKnown = TRUE;
    CLQGImage m_sharp;
    CLQGImage m_flat;
};

TEST_F(FocusPane, FramesCountOnlyWhilePlayingVisibleAndWithAPosition)
{
    ASSERT_TRUE(m_pane->IsReady());
    EXPECT_TRUE(m_pane->m_bPause) << "the pane starts paused";
    Frame(0, 0, 1);
    EXPECT_EQ(Count(), 0);

    m_pane->Play();
    m_bKnown = FALSE;
    Frame(0, 0, 1);
    EXPECT_EQ(Count(), 0) << "no stage position yet";
    m_bKnown = TRUE;
    Frame(0, 0, 1);
    Frame(0, 0, 1);
    EXPECT_EQ(Count(), 1) << "one value per position";
    Frame(0, 0, 2);
    EXPECT_EQ(Count(), 2);

    m_pane->ShowWindow(SW_HIDE);
    Frame(0, 0, 3);
    EXPECT_EQ(Count(), 2) << "hidden";
    m_pane->ShowWindow(SW_SHOW);
    m_pane->Pause();
    // The position is new and the pane is visible again, so only the pause can keep this value
    // out.
    Frame(0, 0, 3);
    EXPECT_EQ(Count(), 2) << "paused keeps the values";
    EXPECT_TRUE(Tool(CGVLFocusIndicatorWnd::kPauseId)->GetChecked());
    EXPECT_FALSE(Tool(CGVLFocusIndicatorWnd::kPlayId)->GetChecked());
}

TEST_F(FocusPane, TheRunKeepsTenMicrometresSidewaysAndEndsBeyond)
{
    m_pane->Play();
    // Stage positions in millimetres (the output unit without a stage).
    Frame(0, 0, 1);
    // The distance from the start is sqrt(0.006² + 0.008²) = 0.010 mm, exactly the limit, although
    // neither axis reaches it alone.
    Frame(0.006, 0.008, 2);
    Frame(0.010, 0, 3);
    EXPECT_EQ(Count(), 3) << "exactly 10 µm from the start keeps the run";
    // Only 0.0001 mm from the previous frame but 0.0101 mm from the start: the limit is measured
    // from where the run began, so slow drift ends a run too.
    Frame(0.0101, 0, 4);
    EXPECT_EQ(Count(), 1) << "more starts a new run at the new position";
    EXPECT_DOUBLE_EQ(m_pane->GetFocusGraph().GetPosStart().Z, 4);
}

TEST_F(FocusPane, TheReadoutShowsTheBestZAndMaxEntersIt)
{
    EXPECT_FALSE(m_pane->IsCommandEnabled(CGVLFocusIndicatorWnd::kMaxId));
    EXPECT_FALSE(m_pane->IsCommandEnabled(CGVLFocusIndicatorWnd::kResetId));
    m_pane->Play();
    Frame(0, 0, 1.25);
    // The only frame with a focus value above 0, so its Z must win although a later frame follows.
    Frame(0, 0, 2.5, true);
    Frame(0, 0, 3.75);
    EXPECT_EQ(m_pane->GetReadout().GetText(), CString("2.500"));
    EXPECT_TRUE(Tool(CGVLFocusIndicatorWnd::kResetId)->GetEnabled());

    // One decimal and three integer digits. The text is refreshed explicitly afterwards, and the
    // same best Z then reads 2.5 instead of 2.500.
    CGEConfig::DROProperty.SetDecimalSize(1, 3);
    m_pane->RefreshFocusText(TRUE);
    EXPECT_EQ(m_pane->GetReadout().GetText(), CString("2.5"));
    EXPECT_EQ(m_pane->GetReadout().GetDecimalPoint(), 1);
    EXPECT_EQ(m_pane->GetReadout().GetIntegerPoint(), 3);

    // Max enters its point into the current measure, so one has to be active before the command is
    // sent.
    ASSERT_TRUE(GetGEProgramLogicManager().CreateAndActiveProgram(CLQGUID(GEID_MEASURE_CIRCLE)));
    CGEMeasureBase* circle = GetGEProgramLogicManager().GetCurrentMeasure();
    ASSERT_NE(circle, nullptr);
    // Packs the message as a button click does: the command id in the low word, the notification
    // code in the high word. BN_CLICKED is 0, so the value equals the bare id that the Reset
    // command below sends.
    m_pane->SendMessage(
        WM_COMMAND,
        static_cast<WPARAM>(CGVLFocusIndicatorWnd::kMaxId) | (static_cast<WPARAM>(BN_CLICKED) << 16), 0);
    ASSERT_EQ(circle->GetDevicePointCount(-1), 1);
    EXPECT_FLOAT_EQ(circle->GetDevicePoint(0, -1).Z, 2.5F);
    // Entering the point also ends the run; with no values left, Max and Reset are disabled again.
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(m_pane->IsCommandEnabled(CGVLFocusIndicatorWnd::kMaxId));
    EXPECT_FALSE(Tool(CGVLFocusIndicatorWnd::kResetId)->GetEnabled());

    Frame(0, 0, 1);
    m_pane->SendMessage(WM_COMMAND, CGVLFocusIndicatorWnd::kResetId, 0);
    EXPECT_EQ(Count(), 0) << "Reset from the tool bar";
}

} // namespace
