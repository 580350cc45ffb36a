// The step list: an accepted step always becomes a history row, a refused one never.

#include <quendalhub/CGVLActionManager.h>
#include <quendalhub/GVLHubLinks.h>

#include "../../../engine/core/tests/bases/GETestMeasure.h"

#include <gaugeengine/CGEActionMeasure.h>
#include <gaugeengine/GEActionKinds.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqframework/ILQActionClient.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct History : IGVLHubHistoryPane
{
    void AddActionRow(CLQAction* action) override { rows.push_back(action); }
    std::vector<CLQAction*> rows;
};

TEST(StepList, OnlyAcceptedStepsBecomeRows)
{
    History history;
    CGVLActionManager steps;
    steps.SetHistoryPane(&history);

    GETestMeasure measure(CLQGUID(GEID_MEASURE_POINT), 1, 1);
    ASSERT_EQ(steps.AddMeasureAction(&measure), 1);
    ASSERT_EQ(history.rows.size(), 1u);
    EXPECT_EQ(history.rows[0], steps.GetAction(0));

    // Refused by the engine: nothing to add, the same step again, a coordinate system without ids.
    EXPECT_EQ(steps.AddAction(nullptr), 0);
    EXPECT_EQ(steps.AddAction(steps.GetAction(0)), 0);
    CLQGUIDArray none;
    EXPECT_EQ(steps.AddAlignAction(none), 0);
    EXPECT_EQ(history.rows.size(), 1u);
    EXPECT_EQ(steps.GetActionCount(), 1);

    // Without a pane the step is still recorded.
    steps.SetHistoryPane(nullptr);
    EXPECT_EQ(steps.AddMeasureAction(&measure), 1);
    EXPECT_EQ(steps.GetActionCount(), 2);
    EXPECT_EQ(history.rows.size(), 1u);
}

TEST(StepList, TheProgramsCreatorMakesNoAction)
{
    // Registered twice, asked once: the engine's own creator still makes the measure step.
    GVLRegisterActionCreator();
    GVLRegisterActionCreator();
    CLQAction* made = LQF_CreateAction(CLQGUID(GEACTION_MEASURE));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<CGEActionMeasure*>(made), nullptr);
    delete made;
    EXPECT_EQ(LQF_CreateAction(CLQGUID(1)), nullptr);
}

} // namespace
