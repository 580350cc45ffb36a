// Running names: the counters per kind, and the renaming pass after results were deleted.

#include <quendalhub/CGVLRunningNames.h>

#include "../../../engine/core/tests/bases/GETestMeasure.h"

#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdata/CLQGUIDArray.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const CLQGUID kCircle(GEID_MEASURE_CIRCLE);
const CLQGUID kLine(GEID_MEASURE_LINE);

// Measures of tool kinds, each in a program of its own unless told to share the previous one's.
class Elements
{
public:
    CGEProgramBase* Add(const CLQGUID& kind, const char* name, bool samePrograms = false)
    {
        if (!samePrograms || m_programs.empty()) {
            m_programs.push_back(std::make_unique<CGEProgramBase>(GETOOL_MEASURE_PROGRAM));
            m_programs.back()->SetProgramName(name);
        }
        CGETool tool;
        tool.SetToolID(kind);
        auto measure = std::make_unique<GETestMeasure>(kind, 1, 1);
        measure->SetMeasureTool(&tool);
        measure->SetProgramBase(m_programs.back().get());
        m_list.Add(measure.get());
        m_measures.push_back(std::move(measure));
        return m_programs.back().get();
    }
    const CGEMeasurePtrArray& List() const { return m_list; }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& p : m_programs)
            names.emplace_back(p->GetProgramName().GetString());
        return names;
    }

private:
    std::vector<std::unique_ptr<CGEProgramBase>> m_programs;
    std::vector<std::unique_ptr<GETestMeasure>> m_measures;
    CGEMeasurePtrArray m_list;
};

TEST(RunningNames, CountPerKindAndStartAgainOnceAllAreGone)
{
    CGVLRunningNames names;
    EXPECT_EQ(names.NextNumber(kCircle), 1);
    EXPECT_EQ(names.NextNumber(kCircle), 2);
    EXPECT_EQ(names.NextNumber(kLine), 1);
    EXPECT_EQ(names.NextNumber(kCircle), 3);
    ASSERT_EQ(names.Entries().size(), 2u);
    EXPECT_EQ(names.Entries()[0].kind, kCircle); // in the order kinds first came

    // "Circle 1" deleted: the next is "Circle 3" again.
    names.ReleaseNumber(kCircle);
    EXPECT_EQ(names.NextNumber(kCircle), 3);
    // All circles deleted: back to 1, the lines count on.
    for (int i = 0; i < 3; ++i)
        names.ReleaseNumber(kCircle);
    EXPECT_EQ(names.Entries()[0].live, 0);
    EXPECT_EQ(names.NextNumber(kCircle), 1);
    EXPECT_EQ(names.NextNumber(kLine), 2);
    // An unknown kind gives nothing back and changes nothing.
    names.ReleaseNumber(CLQGUID(GEID_MEASURE_POINT));
    EXPECT_EQ(names.Entries().size(), 2u);

    // Clearing all results (a null list) only empties the counters.
    EXPECT_EQ(names.RenumberElements(nullptr), 1);
    EXPECT_TRUE(names.Entries().empty());
    EXPECT_EQ(names.NextNumber(kLine), 1);
}

TEST(RunningNames, RenamingCountsEachKindFromOneInListOrder)
{
    const struct
    {
        std::vector<std::pair<const char*, bool>> lines; // name, in the same program as the previous
        std::vector<std::string> renamed;
    } cases[] = {
        // The two circles left after "Circle 1" went.
        {{{"Circle 2", false}, {"Circle 3", false}}, {"Circle 1", "Circle 2"}},
        // Digits and blanks go before the number; another ending stays.
        {{{"Line 12", false}, {"Line2D", false}, {"Line  7 ", false}}, {"Line 1", "Line2D 2", "Line 3"}},
        // Only digits and blanks: an empty base.
        {{{"12 3", false}}, {" 1"}},
        // A program of several measures is renamed once, by its first measure.
        {{{"Pair 4", false}, {"", true}, {"Line 9", false}}, {"Pair 1", "Line 2"}},
        // A name given without a number during replay gets one now.
        {{{"Line", false}}, {"Line 1"}},
    };
    for (const auto& c : cases) {
        Elements elements;
        for (const auto& [name, shared] : c.lines)
            elements.Add(kLine, name, shared);
        CGVLRunningNames::Rename(elements.List());
        EXPECT_EQ(elements.Names(), c.renamed) << c.lines.front().first;
    }
}

TEST(RunningNames, KindsAreCountedApartWhenRenaming)
{
    Elements elements;
    elements.Add(kCircle, "Circle 4");
    elements.Add(kLine, "Line 2");
    elements.Add(kCircle, "Circle 6");
    CGVLRunningNames::Rename(elements.List());
    EXPECT_EQ(elements.Names(), (std::vector<std::string>{"Circle 1", "Line 1", "Circle 2"}));
}

TEST(RunningNames, ReleasingBeforeRenamingLeavesTheCountersAsReleased)
{
    CGVLRunningNames names;
    for (int i = 0; i < 3; ++i)
        names.NextNumber(kCircle);
    CLQGUIDArray deleted;
    deleted.Add(kCircle);
    // The measure-object manager is empty here, so nothing is renamed.
    EXPECT_EQ(names.RenumberElements(&deleted), 1);
    ASSERT_EQ(names.Entries().size(), 1u);
    EXPECT_EQ(names.Entries()[0].last, 2);
    EXPECT_EQ(names.Entries()[0].live, 2);
    EXPECT_EQ(names.NextNumber(kCircle), 3);
}

} // namespace
