#include <gaugeengine/CGEToolManager.h>

#include <gaugeengine/CGEAlignToolManager.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGERelationToolManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEKindIDs.h>

#include <gtest/gtest.h>

namespace {

CGETool* tool(const GUID& id, const char* name)
{
    auto* t = new CGETool;
    t->SetToolID(CLQGUID(id));
    t->SetName(name);
    return t;
}

TEST(CGEToolManager, FindsShownThenHiddenTools)
{
    CGEToolManager manager(GETOOL_MEASURE_PROGRAM);
    manager.GetShowTools().Add(tool(GEID_MEASURE_CIRCLE, "shown"));
    manager.GetHideTools().Add(tool(GEID_MEASURE_CIRCLE, "hidden"));
    manager.GetHideTools().Add(tool(GEID_MEASURE_LINE, "line"));
    ASSERT_NE(manager.FindTool(CLQGUID(GEID_MEASURE_CIRCLE)), nullptr);
    EXPECT_EQ(manager.FindTool(CLQGUID(GEID_MEASURE_CIRCLE))->GetName(), "shown");
    ASSERT_NE(manager.FindTool(CLQGUID(GEID_MEASURE_LINE)), nullptr);
    EXPECT_EQ(manager.FindTool(CLQGUID(GEID_MEASURE_LINE))->GetName(), "line");
    EXPECT_EQ(manager.FindTool(CLQGUID(GEID_MEASURE_ARC)), nullptr);

    // The manager keeps its own clones; replacing a list by itself keeps it.
    CGEToolPtrArray list;
    list.Add(tool(GEID_MEASURE_ARC, "arc"));
    manager.SetShowTools(list);
    EXPECT_NE(manager.FindTool(CLQGUID(GEID_MEASURE_ARC)), list[0]);
    list.DeleteAll();
    manager.SetHideTools(manager.GetHideTools());
    EXPECT_EQ(manager.GetHideToolCount(), 2);
    EXPECT_EQ(manager.GetShowToolCount(), 1);
}

TEST(CGEToolManager, PalettesHaveTheirToolTypes)
{
    struct Case
    {
        CGEToolManager& manager;
        GEToolType type;
    };
    for (const Case& c :
         {Case{GetGEInputToolManager(), GETOOL_INPUT}, Case{GetGEAlignToolManager(), GETOOL_ALIGN},
          Case{GetGERelationToolManager(), GETOOL_RELATION},
          Case{GetGEMeasureProgramToolManager(), GETOOL_MEASURE_PROGRAM}})
        EXPECT_EQ(c.manager.GetToolType(), c.type);
    EXPECT_EQ(&GetGEInputToolManager(), &GetGEInputToolManager());
}

} // namespace
