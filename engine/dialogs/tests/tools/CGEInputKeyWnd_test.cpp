/*
 * Checks the window for keyed-in coordinates: its three fields hold a point within fixed limits,
 * and only the commit message makes the bound input process. Stepping or setting a field changes
 * the point alone, and without a bound input a commit does nothing. The number of decimals comes
 * from a shared configuration setting that is read when the window is created.
 */
#include <gaugeengine/CGEInputKeyWnd.h>

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEInputBase.h>

#include <testsupport/TempHome.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

namespace {

// An input that counts how often it is made to process.
class CountingInput : public CGEInputBase
{
public:
    int Process() override
    {
        ++processed;
        return CGEInputBase::Process();
    }
    int processed = 0;
};

struct KeyInWindow : public ::testing::Test
{
    // The comma expression runs TestApp() for its effect and stores a plain 0. As the first member
    // it is initialised before the temporary home and before any window a test creates.
    int app = (lqtest::TestApp(), 0);
    lqtest::TempHome home;
};

TEST_F(KeyInWindow, TheFieldsStopAtTheRangeInStepsOfATenth)
{
    // The setting is shared by the whole process, so it is saved here and put back at the end.
    const CGEResultProperty previous = CGEConfig::ResultProperty;
    CGEConfig::ResultProperty.SetDecimalSize(3, 1);
    CGEInputKeyWnd w;
    ASSERT_EQ(w.Create(static_cast<CWnd*>(nullptr)), 1);
    // Creating the window a second time is allowed and reports success again.
    EXPECT_EQ(w.Create(static_cast<CWnd*>(nullptr)), 1);
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        float low = 0, high = 0;
        w.GetSpin(axis).GetRange(low, high);
        EXPECT_EQ(low, -10000.0f);
        EXPECT_EQ(high, 10000.0f);
        EXPECT_FLOAT_EQ(w.GetSpin(axis).GetDelta(), 0.1f);
        EXPECT_EQ(w.GetEdit(axis).GetMaxDecimalPoint(), 3);
    }
    EXPECT_EQ(w.GetDevicePoint(), LQPoint3D(0, 0, 0));
    struct Case
    {
        float start;
        BOOL up;
        float expected;
    };
    // 9999.95 + 0.1 would be 10000.05 and stops at 10000; a step outwards from either limit stays
    // there.
    const Case cases[] = {
        {0.0f, TRUE, 0.1f},         {0.0f, FALSE, -0.1f},          {9999.95f, TRUE, 10000.0f},
        {10000.0f, TRUE, 10000.0f}, {-10000.0f, FALSE, -10000.0f}, {2.5f, FALSE, 2.4f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.start);
        w.GetSpin(0).SetPos(k.start);
        w.GetSpin(0).Step(k.up);
        EXPECT_NEAR(w.GetDevicePoint().X, k.expected, 1e-3);
    }
    // Each axis is clamped on its own, so 3.0 passes through unchanged.
    w.SetDevicePoint(LQPoint3D(1e9, -1e9, 3.0));
    EXPECT_EQ(w.GetDevicePoint(), LQPoint3D(10000.0, -10000.0, 3.0));
    CGEConfig::ResultProperty = previous;
}

TEST_F(KeyInWindow, TheCommitMessageRunsTheBoundInputOnly)
{
    CGEInputKeyWnd w;
    ASSERT_EQ(w.Create(static_cast<CWnd*>(nullptr)), 1);
    CountingInput input;
    // Nothing bound: nothing runs, and the answer is 0.
    EXPECT_EQ(w.SendMessage(CGEInputKeyWnd::kCommitted, 0, 0), 0);
    w.SetInput(&input);
    // The answer is 0 with or without an input, so only the counter shows whether the input ran.
    EXPECT_EQ(w.SendMessage(CGEInputKeyWnd::kCommitted, 0, 0), 0);
    EXPECT_EQ(input.processed, 1);
    // Stepping a field is no commit.
    w.GetSpin(1).Step(TRUE);
    EXPECT_EQ(input.processed, 1);
    w.SetInput(nullptr);
    w.SendMessage(CGEInputKeyWnd::kCommitted, 0, 0);
    EXPECT_EQ(input.processed, 1);
}

} // namespace
