/*
 * Checks the palette lists and the managers built on them: order, indexes, command identifiers,
 * tool files and the merging of update files. A list keeps a tool's position apart from its index,
 * and a manager turns the index into a command identifier by adding the first value of its range.
 * Tools reach a manager through its show and hide lists, come from built-in tables in Initialize
 * or from a file in Read, and go back to disk in Write. The tests set the command range before
 * they fill or read a manager whose identifiers they check. Error reports are gathered by a
 * callback, change messages by a small window.
 */
#include <gaugeengine/CGEToolManager.h>

#include "GEToolTestSupport.h"

#include <gaugeengine/CGEAlignToolManager.h>
#include <gaugeengine/CGEConstructToolManager.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGERelationToolManager.h>
#include <gaugeengine/CGETemplateProgramToolManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEMessages.h>

#include <lqbase/CLQErrorReceiver.h>
#include <lqbase/CLQString.h>
#include <lqdata/CLQArchiveManager.h>

#include <mfcwnd/CWnd.h>
#include <testsupport/DamagedArchives.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

CGETool* toolAt(unsigned int index, const GUID& kind);
// One is added so that index 0 does not give an all-zero id: toolAt(5) has the id {6, 0, 0}. With
// kNoIndex the sum would wrap to 0, so those calls pass an id of their own.
CGETool* toolAt(unsigned int index) { return toolAt(index, GUID{index + 1, 0, 0, {0}}); }

// Returns a raw pointer that the caller must hand to a list or own itself.
CGETool* toolAt(unsigned int index, const GUID& kind)
{
    auto* tool = new CGETool;
    tool->SetToolType(GETOOL_MEASURE_PROGRAM);
    tool->SetToolID(CLQGUID(kind));
    tool->SetID(index);
    return tool;
}

// Gives the indexes in list order, so one comparison checks both which tools are there and how
// they are arranged.
std::vector<unsigned int> indexes(const CGEToolPtrArray& list)
{
    std::vector<unsigned int> out;
    for (const CGETool* tool : list)
        out.push_back(tool->GetID());
    return out;
}

// Collects what the error receiver is told.
struct ErrorLog
{
    // The receiver is shared by the whole process and keeps a pointer to this object. The
    // destructor therefore clears the callback, or a later report would reach a dead object.
    ErrorLog() { LQF_GetErrorReceiver().SetCallback(this, &ErrorLog::Receive); }
    ~ErrorLog() { LQF_GetErrorReceiver().SetCallback(nullptr, nullptr); }
    static LQStatus CALLBACK Receive(void* context, LQStatus, UINT, LONG, LPCSTR text)
    {
        // A static function has no object of its own; context carries the log that was registered.
        static_cast<ErrorLog*>(context)->texts.emplace_back(text);
        return LQ_SUCCESS;
    }
    std::vector<std::string> texts;
};

// A window that runs a check whenever a message reaches it.
class ProbeWnd : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Standard window messages such as WM_CREATE lie below this span, so creating the window
        // leaves messages empty.
        if (message >= 2000 && message < 0x8000) {
            messages.push_back(message);
            // Runs inside the handling of the message, so it sees the sender's state at that
            // moment and not after the sender's call has returned.
            if (probe)
                probe();
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> messages;
    std::function<void()> probe;
};

// --- lists ---------------------------------------------------------------------------------------------

TEST(CGEToolPtrArray, AToolWithoutIndexTakesTheLowestFreeOne)
{
    CGEToolPtrArray list;
    for (unsigned int i : {0u, 1u, 3u})
        list.AddTool(toolAt(i));
    CGETool* added = toolAt(CGETool::kNoIndex, GUID{99, 0, 0, {0}});
    // The return value is the position, 3, behind the three tools already there; the index is 2,
    // the lowest number not in use.
    EXPECT_EQ(list.AddTool(added), 3);
    EXPECT_EQ(added->GetID(), 2u);
}

TEST(CGEToolPtrArray, ReadsTheChildrenNamedByPositionOnly)
{
    CLQArchiveManager archive;
    CLQArchiveElement* parent = archive.AddRootElement("List");
    CLQArchiveElement* tools = parent->AddChild("Tool");
    // There is no child "2", so "3" is not taken and two tools are read. The written tools have no
    // index of their own and receive 0 and 1.
    for (const char* name : {"0", "1", "3"}) {
        CGETool tool;
        WriteArchiveChild(tools, name, tool);
    }
    CGEToolPtrArray list;
    // Gives Read something to replace: index 5 must be gone afterwards.
    list.AddTool(toolAt(5));
    ASSERT_EQ(list.Read(parent), 1);
    EXPECT_EQ(list.GetSize(), 2);
    EXPECT_EQ(indexes(list), (std::vector<unsigned int>{0, 1}));

    CLQArchiveManager empty;
    CLQArchiveElement* none = empty.AddRootElement("List");
    // Without a "Tool" child the read fails, and the list ends up empty instead of keeping its two
    // tools.
    EXPECT_EQ(list.Read(none), 0);
    EXPECT_EQ(list.GetSize(), 0);
}

TEST(CGEToolPtrArray, AnEmptyListWritesAnEmptyToolChild)
{
    CGEToolPtrArray list;
    CLQArchiveManager archive;
    CLQArchiveElement* parent = archive.AddRootElement("List");
    // The empty child is what tells an empty list from an absent one: Read returns 1 with it and 0
    // without it.
    ASSERT_EQ(list.Write(parent), 1);
    ASSERT_NE(parent->GetChild("Tool"), nullptr);
    EXPECT_EQ(parent->GetChild("Tool")->GetChildCount(), 0);
    CGEToolPtrArray read;
    EXPECT_EQ(read.Read(parent), 1);
    EXPECT_EQ(read.GetSize(), 0);
}

TEST(CGEToolPtrArray, MovesRemovesAndAssignsWithoutLosingTools)
{
    CGEToolPtrArray list;
    for (unsigned int i : {0u, 1u, 2u})
        list.AddTool(toolAt(i));
    const CLQGUID first = list[0]->GetToolID();
    EXPECT_EQ(list.MoveTool(first, 0), 1);
    EXPECT_EQ(indexes(list), (std::vector<unsigned int>{0, 1, 2}));
    // The target is the position after the move: taking index 0 out of {0, 1, 2} and placing it at
    // 2 gives {1, 2, 0}.
    EXPECT_EQ(list.MoveTool(first, 2), 1);
    EXPECT_EQ(indexes(list), (std::vector<unsigned int>{1, 2, 0}));
    EXPECT_EQ(list.MoveTool(CLQGUID(GUID{77, 0, 0, {0}}), 0), 0);
    EXPECT_EQ(list.RemoveTool(first, 1), 1);
    EXPECT_EQ(list.RemoveTool(first, 1), 0);

    CGEToolPtrArray& same = list;
    // An assignment that freed its own tools before copying would have nothing left to copy.
    list = same;
    EXPECT_EQ(indexes(list), (std::vector<unsigned int>{1, 2}));
    std::unique_ptr<CGEToolPtrArray> clone(list.GetClone());
    EXPECT_EQ(indexes(*clone), indexes(list));
    // The clone holds tools of its own, so the two lists can be changed and destroyed
    // independently.
    EXPECT_NE((*clone)[0], list[0]);
}

// --- managers ------------------------------------------------------------------------------------------

using ToolManager = ToolLanguages;

TEST_F(ToolManager, InitializeFollowsTheBuiltInTables)
{
    CGEInputToolManager input;
    input.Initialize();
    // The two lists share one run of indexes: 7 shown and 10 hidden tools use each number from 0
    // to 16 once.
    EXPECT_EQ(indexes(input.GetShowTools()), (std::vector<unsigned int>{0, 1, 6, 9, 14, 15, 16}));
    EXPECT_EQ(indexes(input.GetHideTools()), (std::vector<unsigned int>{2, 3, 4, 5, 7, 8, 10, 11, 12, 13}));
    input.Initialize();
    EXPECT_EQ(input.GetShowToolCount() + input.GetHideToolCount(), 17) << "a second start adds nothing";

    CGEMeasureProgramToolManager programs;
    programs.Initialize();
    std::vector<std::string> shown, hidden;
    for (const CGETool* t : programs.GetShowTools())
        shown.emplace_back(t->GetName());
    for (const CGETool* t : programs.GetHideTools())
        hidden.emplace_back(t->GetName());
    EXPECT_EQ(shown, (std::vector<std::string>{"Point", "Line", "Circle", "Polyline", "Polygon"}));
    EXPECT_EQ(hidden, (std::vector<std::string>{"Ellipse", "Rectangle", "Slot", "Arc"}));

    CGEPartProgramToolManager parts;
    parts.Initialize();
    EXPECT_EQ(parts.GetToolType(), GETOOL_PART_PROGRAM);
    EXPECT_EQ(parts.GetShowToolCount() + parts.GetHideToolCount(), 0);
}

TEST_F(ToolManager, AFirstStartReadsNothingAndBuildsTheAlignTools)
{
    CGEAlignToolManager align;
    align.SetCmdIDRange(LQRange<unsigned int>(1640, 1669));
    // Without a name the manager uses its own file in the Tools folder. A file that does not exist
    // is not treated as damaged, so nothing is set aside.
    EXPECT_EQ(align.Read(CString()), 0);
    EXPECT_FALSE(fs::exists(Folder("Tools") + "AlignTool.cfg.damaged"));
    align.Initialize();
    ASSERT_EQ(align.GetShowToolCount(), 9);
    // Nine tools from 1640 on take 1640 to 1648, so the last identifier belongs to index 8.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(align.GetShowTools()[i]->GetCmdID(), 1640u + i);
    EXPECT_EQ(align.FindTool(1648u)->GetToolID(), CLQGUID(GEID_ALIGN_KEY));
}

TEST_F(ToolManager, ARelationManagerIsEmptyUntilInitialized)
{
    CGERelationToolManager relations;
    EXPECT_EQ(relations.GetShowToolCount() + relations.GetHideToolCount(), 0);
    relations.Initialize();
    EXPECT_EQ(relations.GetShowToolCount(), 5);

    // Hiding a tool before showing the rest leaves it in one list only; RemoveAll changes nothing.
    CGEToolPtrArray shown, hidden;
    // Fills the local list with clones, so editing it does not touch the manager until the lists
    // are set again.
    relations.GetShowTools(shown);
    hidden.AddTool(shown[0]);
    // The tool now belongs to hidden; leaving it in shown as well would put it in both lists.
    shown.RemoveAt(0);
    relations.SetHideTools(hidden);
    relations.SetShowTools(shown);
    relations.RemoveAll();
    EXPECT_EQ(relations.GetShowToolCount(), 4);
    EXPECT_EQ(relations.GetHideToolCount(), 1);
    relations.SetShowTools(relations.GetShowTools());
    // Passing the manager one of its own lists must neither empty it nor copy the shown tools into
    // the hidden list, so the counts stay 4 and 1.
    relations.SetHideTools(relations.GetShowTools());
    EXPECT_EQ(relations.GetShowToolCount(), 4);
    EXPECT_EQ(relations.GetHideToolCount(), 1);
}

TEST_F(ToolManager, AToolFileKeepsOrderIndexesAndPutsMissingBuiltInToolsBack)
{
    CGEConstructToolManager written;
    written.Initialize();
    written.GetShowTools().RemoveTool(CLQGUID(GEID_CONSTRUCT_ATTACH_LINE), 1);
    // Raises the highest index to 24, so the built-in tool put back on reading gets 24 + 1 = 25,
    // not the number freed by the removal above.
    written.GetShowTools().FindTool(CLQGUID(GEID_CONSTRUCT_OFFSET))->SetID(24);
    written.GetShowTools().MoveTool(CLQGUID(GEID_CONSTRUCT_ANGLE), 0);
    ASSERT_EQ(written.Write(CString()), 1);

    CLQArchiveManager archive;
    ASSERT_GT(archive.Read(CString((Folder("Tools") + "ConstructTool.cfg").c_str())), 0);
    // The file has a common root and below it one child named after the kind of manager.
    CLQArchiveElement* own = archive.GetRootElement("Tool Manager")->GetChild("Construct Tool Manager");
    ASSERT_NE(own, nullptr);
    int type = 0;
    ReadArchiveAttribute(own, "Tool Type", type);
    EXPECT_EQ(type, GETOOL_CONSTRUCT);
    ASSERT_NE(own->GetChild("Hide Tools"), nullptr);

    CGEConstructToolManager read;
    read.SetCmdIDRange(LQRange<unsigned int>(1670, 1699));
    ASSERT_EQ(read.Read(CString()), 1);
    ASSERT_EQ(read.GetShowToolCount(), 22);
    EXPECT_EQ(read.GetShowTools()[0]->GetToolID(), CLQGUID(GEID_CONSTRUCT_ANGLE));
    // The tool missing from the file is appended at position 21, behind the 21 that were stored,
    // so the saved order is not disturbed.
    const CGETool* attach = read.GetShowTools()[21];
    EXPECT_EQ(attach->GetToolID(), CLQGUID(GEID_CONSTRUCT_ATTACH_LINE));
    EXPECT_EQ(attach->GetID(), 25u);
    // The two ids name one tool: a search for the first returns the tool stored under the second.
    EXPECT_EQ(read.FindTool(CLQGUID(GEID_CONSTRUCT_DISTANCE_EX))->GetToolID(),
              CLQGUID(GEID_CONSTRUCT_DISTANCE));

    // A file of another manager is no construct file.
    CGEAlignToolManager align;
    EXPECT_EQ(align.Read(CString((Folder("Tools") + "ConstructTool.cfg").c_str())), 0);
}

TEST_F(ToolManager, GetToolAsksTheManagerOfTheKind)
{
    GetGEConstructToolManager().Initialize();
    GetGEInputToolManager().Initialize();
    EXPECT_EQ(CGEToolManager::GetTool(CLQGUID(GEID_CONSTRUCT_DISTANCE_EX)),
              GetGEConstructToolManager().FindTool(CLQGUID(GEID_CONSTRUCT_DISTANCE)));
    // Null even though the input manager has been filled.
    EXPECT_EQ(CGEToolManager::GetTool(CLQGUID(GEID_INPUT_CLICK_POINT)), nullptr);
    // Plane counts as built in although the tables checked above contain no tool of that name.
    EXPECT_EQ(CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(CLQGUID(GEID_MEASURE_PLANE)), 1);
    EXPECT_EQ(CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(CLQGUID(GEID_TEMPLATE_ARC)), 0);
    // These managers are global and outlive the test, so their lists are emptied for whatever runs
    // next.
    for (CGEToolManager* m :
         std::initializer_list<CGEToolManager*>{&GetGEConstructToolManager(), &GetGEInputToolManager()}) {
        CGEToolPtrArray none;
        m->SetShowTools(none);
        m->SetHideTools(none);
    }
}

TEST_F(ToolManager, SetShowToolsTellsTheReceiverAfterTheReplacement)
{
    lqtest::TestApp();
    ProbeWnd receiver;
    receiver.Create(nullptr, "", 0, RECT{0, 0, 10, 10}, nullptr, 0);
    CGEConstructToolManager manager;
    manager.Initialize();
    manager.SetMSGReceiveHWND(receiver.GetSafeHwnd());
    // No count can be -1, so a probe that never ran would show.
    int seen = -1;
    receiver.probe = [&] { seen = manager.GetShowToolCount(); };
    CGEToolPtrArray none;
    manager.SetShowTools(none);
    EXPECT_EQ(receiver.messages, std::vector<UINT>{GEMSG_CONSTRUCT_TOOLS_CHANGED});
    // The count is already 0 while the message is handled; a message sent before the replacement
    // would have seen the old tools.
    EXPECT_EQ(seen, 0);
    // Changing the hidden tools sends nothing. Setting them first and the shown ones second lets
    // the message arrive when both lists are in place.
    manager.SetHideTools(none);
    EXPECT_EQ(receiver.messages.size(), 1u);
}

TEST_F(ToolManager, NoToolGetsAnIndexPastTheRange)
{
    ErrorLog errors;
    CGEMeasureProgramToolManager manager;
    manager.SetCmdIDRange(LQRange<unsigned int>(1550, 1579));
    CGEToolPtrArray many;
    // Add leaves the tools without an index, so the numbers are given out in SetShowTools. The
    // range 1550 to 1579 has 30 places, so the 31st tool is dropped with one report.
    for (unsigned int i = 0; i < 31; ++i)
        many.Add(toolAt(CGETool::kNoIndex, GUID{i + 1, 0, 0, {0}}));
    manager.SetShowTools(many);
    EXPECT_EQ(manager.GetShowToolCount(), 30);
    EXPECT_EQ(errors.texts.size(), 1u);
    // The last place is 1550 + 29 = 1579.
    EXPECT_EQ(manager.FindTool(1579u)->GetID(), 29u);
    EXPECT_EQ(manager.FindTool(1580u), nullptr);
    for (const CGETool* tool : manager.GetShowTools())
        EXPECT_TRUE(manager.IsCmdIDInRange(tool->GetCmdID()));
}

// A palette that grew past its range once kept 30 tools on reading, and the file written at shutdown lost
// the rest for good.
TEST_F(ToolManager, ToolsPastTheRangeAreReadKeptAndFoundByTheirIdentifiers)
{
    // Part programs have no built-in tools that a read would add past the range.
    ErrorLog errors;
    const std::string file = Folder("Tools") + "Many.cfg";
    fs::create_directories(Folder("Tools"));
    {
        // Without a command range this manager accepts all 34 tools, with the indexes 0 to 33.
        CGEPartProgramToolManager unbounded;
        CGEToolPtrArray many;
        for (unsigned int i = 0; i < 34; ++i)
            many.Add(toolAt(i));
        unbounded.SetShowTools(many);
        ASSERT_EQ(unbounded.Write(CString(file.c_str())), 1);
    }
    CGEPartProgramToolManager manager;
    manager.SetCmdIDRange(LQRange<unsigned int>(1580, 1609));
    ASSERT_EQ(manager.Read(CString(file.c_str())), 1);
    ASSERT_EQ(manager.GetShowToolCount(), 34);
    // 1580 + 33 = 1613 lies past the end of the range at 1609, yet the tool is found by it.
    EXPECT_EQ(manager.FindTool(1613u), manager.GetShowTools()[33]);
    EXPECT_FALSE(manager.IsCmdIDInRange(manager.GetShowTools()[33]->GetCmdID()));
    // One below the range: 1579 - 1580 in unsigned arithmetic wraps to the value of kNoIndex and
    // must not match a tool.
    EXPECT_EQ(manager.FindTool(1579u), nullptr);
    // A reorder through clones, as the palette's pane does, keeps them too.
    CGEToolPtrArray reordered;
    manager.GetShowTools(reordered);
    reordered.MoveTool(reordered[33]->GetToolID(), 0);
    manager.SetShowTools(reordered);
    ASSERT_EQ(manager.GetShowToolCount(), 34);
    // The move changes the position only; the tool keeps index 33 and with it its command
    // identifier.
    EXPECT_EQ(manager.GetShowTools()[0]->GetID(), 33u);
    ASSERT_EQ(manager.Write(CString(file.c_str())), 1);
    CGEPartProgramToolManager again;
    again.SetCmdIDRange(LQRange<unsigned int>(1580, 1609));
    ASSERT_EQ(again.Read(CString(file.c_str())), 1);
    EXPECT_EQ(again.GetShowToolCount(), 34);
    // A new tool still gets no command past the range.
    CGEToolPtrArray more;
    again.GetShowTools(more);
    // The refused AddTool does not take the tool over, so the test keeps ownership and frees it.
    std::unique_ptr<CGETool> extra(toolAt(CGETool::kNoIndex, GUID{900, 0, 0, {0}}));
    EXPECT_LT(more.AddTool(extra.get()), 0);
    // Reading tools past the range and refusing the new one both happen without a report.
    EXPECT_TRUE(errors.texts.empty()) << errors.texts.front();
}

TEST_F(ToolManager, AnUnreadableToolFileIsKeptAsideAndReported)
{
    ErrorLog errors;
    const std::string file = Folder("Tools") + "RelationTool.cfg";
    fs::create_directories(Folder("Tools"));
    std::ofstream(file) << "not a tool file";
    CGERelationToolManager relations;
    EXPECT_EQ(relations.Read(CString()), 0);
    EXPECT_FALSE(fs::exists(file));
    // The damaged bytes are kept under the new name, so a later write to the usual name does not
    // destroy them.
    EXPECT_TRUE(fs::exists(file + ".damaged"));
    EXPECT_EQ(errors.texts.size(), 1u);
}

// A cut palette once gave the tools before the cut, and the write at shutdown lost the rest.
TEST_F(ToolManager, ADamagedToolFileIsRefusedWholeKeptAsideAndReported)
{
    ErrorLog errors;
    const std::string file = Folder("Tools") + "MeasureProgramTool.cfg";
    CGEMeasureProgramToolManager saved;
    CGEToolPtrArray list;
    for (unsigned int i = 0; i < 3; ++i)
        list.Add(toolAt(CGETool::kNoIndex, GUID{i + 1, 0, 0, {0}}));
    saved.SetShowTools(list);
    ASSERT_EQ(saved.Write(CString()), 1);
    ASSERT_TRUE(fs::exists(file));
    CGEMeasureProgramToolManager manager;
    CGEToolPtrArray one;
    // An id that is not in the file, so what the manager held before a read can be told from what
    // was read.
    one.Add(toolAt(CGETool::kNoIndex, GUID{9, 0, 0, {0}}));
    manager.SetShowTools(one);
    const int before = manager.GetShowToolCount();
    std::size_t reports = errors.texts.size();
    // The first lambda reads, the second checks that a refused read left the earlier list alone
    // and added exactly one report.
    lqtest::ExpectDamagedRefused(
        file, lqtest::FileText(file), [&] { return manager.Read(CString()) == 1; },
        [&] {
            EXPECT_EQ(manager.GetShowToolCount(), before);
            EXPECT_NE(manager.FindTool(CLQGUID(GUID{9, 0, 0, {0}})), nullptr);
            EXPECT_EQ(errors.texts.size(), ++reports);
        });
    // The three saved tools have replaced the earlier one by now, so the intact text was read as
    // well and the refusals before it did no lasting harm.
    for (unsigned int i = 0; i < 3; ++i)
        EXPECT_NE(manager.FindTool(CLQGUID(GUID{i + 1, 0, 0, {0}})), nullptr) << i;
    EXPECT_EQ(manager.FindTool(CLQGUID(GUID{9, 0, 0, {0}})), nullptr);
}

// The measure-program update folder: files merged once, then removed.
struct MeasureUpdate : ToolManager
{
    std::string folder() const { return Folder("Tools") + "Update/Measure/"; }
    // Returns void because ASSERT_EQ leaves the function with a plain return.
    void writeUpdate(const char* name, const GUID& kind)
    {
        CGEMeasureProgramToolManager other;
        CGEToolPtrArray list;
        // AddTool gives the tool index 0, the lowest free one. That number is already taken in the
        // receiving manager, so the merge has to assign another.
        list.AddTool(toolAt(CGETool::kNoIndex, kind));
        other.SetShowTools(list);
        fs::create_directories(folder());
        ASSERT_EQ(other.Write(CString((folder() + name).c_str())), 1);
    }
};

TEST_F(MeasureUpdate, AFolderWithoutToolFilesStays)
{
    CGEMeasureProgramToolManager manager;
    // The folder does not exist yet; Update returns 0 as it does for a folder without tool files.
    EXPECT_EQ(manager.Update(CString()), 0);
    fs::create_directories(folder());
    std::ofstream(folder() + "readme.txt") << "x";
    EXPECT_EQ(manager.Update(CString()), 0);
    EXPECT_TRUE(fs::exists(folder() + "readme.txt"));
}

TEST_F(MeasureUpdate, MergedToolsTakeTheNextIndexOfBothListsAndOnlyMergedFilesGo)
{
    ErrorLog errors;
    writeUpdate("a.cfg", GUID{501, 0, 0, {0}});
    writeUpdate("b.cfg", GEID_MEASURE_CIRCLE); // already there: nothing merged, the file still goes
    // Stays where it is and accounts for the one report expected at the end; the duplicate and the
    // link cause none.
    std::ofstream(folder() + "c.cfg") << "damaged";
    // A link is not followed: neither it nor what it names is merged or deleted.
    const std::string outside = Folder("Tools") + "Outside.cfg";
    fs::copy_file(folder() + "a.cfg", outside);
    fs::create_symlink(outside, folder() + "link.cfg");
    CGEMeasureProgramToolManager manager;
    manager.SetCmdIDRange(LQRange<unsigned int>(1550, 1579));
    manager.Initialize();
    EXPECT_EQ(manager.Update(CString()), 1);
    ASSERT_EQ(manager.GetShowToolCount(), 6);
    // Five shown and four hidden built-in tools use 0 to 8, so the merged tool gets 9 and the
    // identifier 1550 + 9 = 1559.
    EXPECT_EQ(manager.GetShowTools()[5]->GetID(), 9u);
    EXPECT_EQ(manager.FindTool(1559u), manager.GetShowTools()[5]);
    EXPECT_FALSE(fs::exists(folder() + "a.cfg"));
    EXPECT_FALSE(fs::exists(folder() + "b.cfg"));
    EXPECT_TRUE(fs::exists(folder() + "c.cfg"));
    EXPECT_TRUE(fs::is_symlink(folder() + "link.cfg"));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_EQ(errors.texts.size(), 1u);
}

} // namespace
