/*
 * Pins down how an option record is written, read back and limited in its steps and mode flags,
 * and how the pointer array loads and copies such records. Archives are built in memory, so each
 * test controls exactly which attributes the reader meets.
 */
#include <gaugeengine/CGEOptionDataBase.h>

#include <gaugeengine/CGEOptionDataPtrArray.h>

#include <lqdata/CLQArchiveManager.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CGEOptionDataBase, FreshRecordArchiveForm)
{
    CGEOptionDataBase record;
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Option");
    ASSERT_EQ(record.Write(e), 1);
    // The order counts as well as the names, since each attribute is compared by index.
    const char* names[] = {"Measure Step", "Method", "Option Type", "Option", "Offset"};
    ASSERT_EQ(e->GetAttributeCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(e->GetAttribute(i)->GetName(), names[i]);
    ASSERT_NE(e->GetChild("Multi Mode"), nullptr);
    EXPECT_EQ(e->GetChild("Multi Mode")->GetAttributeCount(), 1);
    EXPECT_EQ(e->GetChild("Multi Mode")->GetAttribute(0)->GetName(), "0");
}

TEST(CGEOptionDataBase, ReadsStepsAndFlagsByPosition)
{
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Option");
    e->AddAttribute(CLQDataCell(2), "Measure Step");
    CLQArchiveElement* modes = e->AddChild("Multi Mode");
    // The names are arbitrary on purpose: flags are matched by position.
    modes->AddAttribute(CLQDataCell(1), "a");
    modes->AddAttribute(CLQDataCell(0), "b");
    modes->AddAttribute(CLQDataCell(1), "c");
    CGEOptionDataBase record;
    ASSERT_EQ(record.Read(e), 1);
    EXPECT_EQ(record.GetMeasureStep(), 2);
    EXPECT_EQ(record.IsMultiMode(0), 1);
    EXPECT_EQ(record.IsMultiMode(1), 0);
    // The third flag was stored as 1 but lies beyond the two steps, so it reads as 0.
    EXPECT_EQ(record.IsMultiMode(2), 0);

    struct Case
    {
        int stored;
        int steps;
    };
    for (const Case c : {Case{-3, 1}, Case{2000000000, CGEOptionDataBase::kMaxMeasureSteps}}) {
        // Removed first, so that the element holds a single step count when it is read again.
        e->RemoveAttribute("Measure Step");
        e->AddAttribute(CLQDataCell(c.stored), "Measure Step");
        ASSERT_EQ(record.Read(e), 1);
        EXPECT_EQ(record.GetMeasureStep(), c.steps) << c.stored;
    }
}

TEST(CGEOptionDataBase, MultiModesAndSteps)
{
    CGEOptionDataBase record;
    record.SetMeasureStep(3);
    record.SetMultiModes(1);
    EXPECT_EQ(record.IsMultiModes(), 1);
    // Setting the step count clears the flags even when the count does not change.
    record.SetMeasureStep(3);
    EXPECT_EQ(record.IsMultiModes(), 0);
    // Index 7 is out of range for three steps, so the write has no effect.
    record.SetMultiMode(1, 7);
    EXPECT_EQ(record.IsMultiMode(7), 0);
    // A count of 0 brings IsMultiModes back to 1, unlike the 3 above.
    record.SetMeasureStep(0);
    EXPECT_EQ(record.IsMultiModes(), 1);
    std::unique_ptr<CGEOptionDataBase> made(CGEOptionDataBase::CreateOptionData(GEOPTION_BASE));
    ASSERT_NE(made, nullptr);
    // An unknown kind gives null and no record.
    EXPECT_EQ(CGEOptionDataBase::CreateOptionData(static_cast<GEOptionType>(-1)), nullptr);
}

TEST(CGEOptionDataPtrArray, SkipsKindsItCannotMake)
{
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Options");
    CGEOptionDataBase first;
    first.SetCalcMethod(2);
    first.Write(e->AddChild("0"));
    // The list cannot make kind 12, so this child is skipped and the record of child "2" moves up
    // to index 1.
    e->AddChild("1")->AddAttribute(CLQDataCell(12), "Option Type");
    CGEOptionDataBase last;
    last.SetOffset(LQPoint3D(1, 2, 3));
    last.Write(e->AddChild("2"));
    CGEOptionDataPtrArray list;
    ASSERT_EQ(list.Read(e), 1);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[0]->GetCalcMethod(), 2);
    EXPECT_EQ(list[1]->GetOffset(), LQPoint3D(1, 2, 3));
    CGEOptionDataPtrArray copy;
    copy = list;
    // Assignment makes new records, so each list deletes its own.
    EXPECT_NE(copy[0], list[0]);
    copy.DeleteAll();
    list.DeleteAll();
    CLQArchiveManager empty;
    // An element without children makes Read return 0.
    EXPECT_EQ(list.Read(empty.AddRootElement("Options")), 0);
}

} // namespace
