/*
 * Covers the execution property: two flags, manual and automatic, each with its own list of steps.
 * It checks the defaults, reading from a sparse element, finding and removing steps, and then a
 * full round trip, a clone and the order in which the parts are written. The lists are reached by
 * reference, so changes made through the getters act on the property itself.
 */
#include <gaugeengine/CGEExecutionProperty.h>

#include <gaugeengine/GEArchive.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CGEExecutionProperty, DefaultsAndListOperations)
{
    CGEExecutionProperty p;
    EXPECT_EQ(p.IsAutoExecution(), 1);
    EXPECT_EQ(p.IsManualExecution(), 0);
    EXPECT_EQ(p.GetManualExecutions().GetCount(), 0);
    EXPECT_EQ(p.GetAutoExecutions().GetCount(), 0);

    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Execution");
    CLQArchiveElement* manual = e->AddChild("Manual Executions");
    WriteArchiveAttribute(manual, "0", static_cast<int>(GEEXECUTION_GET_POINT));
    WriteArchiveAttribute(manual, "1", static_cast<int>(GEEXECUTION_FINISH));
    // This step is put in before the read because the element has no child for automatic steps;
    // the list must come back empty rather than keep it.
    p.GetAutoExecutions().Add(GEEXECUTION_FINISH);
    ASSERT_EQ(p.Read(e), 1);
    EXPECT_EQ(p.GetAutoExecutions().GetCount(), 0); // emptied by the read
    CGEExecutionArray& steps = p.GetManualExecutions();
    ASSERT_EQ(steps.GetCount(), 2);
    EXPECT_EQ(steps.Find(GEEXECUTION_FINISH), 1);
    // A step that is not in the list is found at -1.
    EXPECT_EQ(steps.Find(GEEXECUTION_NONE), -1);
    steps.Remove(GEEXECUTION_GET_POINT);
    ASSERT_EQ(steps.GetCount(), 1);
    EXPECT_EQ(steps[0], GEEXECUTION_FINISH);
    // Removing a step that is no longer there changes nothing. The first removal had already moved
    // the finish step to index 0.
    steps.Remove(GEEXECUTION_GET_POINT);
    EXPECT_EQ(steps.GetCount(), 1);
}

TEST(CGEExecutionProperty, RecordAssignmentAndComparison)
{
    CGEExecutionProperty written;
    written.SetManualExecution(1);
    CGEExecutionArray steps;
    steps.Add(GEEXECUTION_NONE);
    steps.Add(GEEXECUTION_GET_POINT);
    written.SetManualExecutions(steps);
    steps.RemoveAll();
    steps.Add(GEEXECUTION_GET_POINT);
    steps.Add(GEEXECUTION_FINISH);
    written.SetAutoExecutions(steps);
    written.SetAutoExecution(0);

    CGEExecutionProperty read;
    EXPECT_TRUE(read != written);
    lqtest::ArchiveRoundTrip(written, read);
    EXPECT_TRUE(read == written);
    // The caller owns the clone, so it is held in a unique_ptr.
    std::unique_ptr<CGEExecutionProperty> clone(written.GetClone());
    EXPECT_TRUE(*clone == written);
    clone->GetAutoExecutions().Remove(GEEXECUTION_FINISH);
    EXPECT_TRUE(*clone != written); // lists compare by value

    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Execution");
    ASSERT_EQ(written.Write(e), 1);
    // Flags are attributes and lists are child elements, each counted on its own. The manual part
    // therefore has index 0 in both and the automatic part index 1.
    EXPECT_EQ(e->GetAttribute(0)->GetName(), "Manual Execution");
    EXPECT_EQ(e->GetChild(0)->GetName(), "Manual Executions");
    EXPECT_EQ(e->GetAttribute(1)->GetName(), "Auto Execution");
    EXPECT_EQ(e->GetChild(1)->GetName(), "Auto Executions");
}

} // namespace
