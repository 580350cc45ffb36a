/*
 * Runs the part-program and measure-program managers against real files in a temporary folder and
 * checks what is left when a file is missing, damaged or cannot be written. The fixture builds
 * file names from tool ids, so a test can put a file where Load looks for it or inspect what Save
 * left there. The managers are reached through global getters, so a test first sets up the tools
 * or programs it needs and then loads or saves. The boxes and the receiver show what is reported
 * on the way.
 */
#include <gaugeengine/CGEProgramManager.h>

#include <gaugeengine/CGEPartProgram.h>
#include <gaugeengine/CGEToolPtrArray.h>

#include "GEProgramTestSupport.h"

#include <gaugeengine/GEKindIDs.h>

#include <testsupport/DamagedArchives.h>
#include <testsupport/TempDir.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

struct ProgramFiles : public GEProgramScene
{
    // Declared before folder, whose initializer calls dir.Path(): members are initialized in the
    // order of declaration.
    lqtest::TempDir dir;
    std::string folder = dir.Path().string() + "/";

    // folder already ends in a slash. Write on a single program takes this path without .dat and
    // adds the ending itself.
    std::string FileOf(const CLQGUID& id) const { return folder + std::string(id.ToString()) + ".dat"; }
    static std::string Bytes(const std::string& path)
    {
        // A file that cannot be opened reads as an empty string, so comparing with known content
        // also proves that the file exists.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Put(const std::string& path, const std::string& bytes)
    {
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the next call reads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Part-program tools of the palette, each with a new id.
    std::vector<CLQGUID> PartTools(int count)
    {
        CGEToolPtrArray tools;
        std::vector<CLQGUID> ids;
        for (int i = 0; i < count; ++i) {
            auto* tool = new CGETool;
            tool->SetToolType(GETOOL_PART_PROGRAM);
            ids.push_back(tool->GetToolID());
            tools.Add(tool);
        }
        // The manager keeps copies: the local tools are deleted right after this call, yet
        // FindTool still finds their ids later.
        GetGEPartProgramToolManager().SetShowTools(tools);
        tools.DeleteAll();
        return ids;
    }
};

TEST_F(ProgramFiles, UnreadableFilesAreReportedAndNothingIsDeleted)
{
    // ids[0] gets a good file, ids[1] a damaged one and ids[2] none at all.
    const std::vector<CLQGUID> ids = PartTools(3);
    CGEPartProgram good;
    good.SetProgramTool(GetGEPartProgramToolManager().FindTool(ids[0]));
    good.SetModified(1);
    ASSERT_EQ(good.Write(CString((folder + std::string(ids[0].ToString())).c_str())), 1);
    Put(FileOf(ids[1]), "LQ ARCHIVE MANAGER but then nothing a reader can use");

    CGEPartProgramManager& parts = GetGEPartProgramManager();
    // Load returns 1 although two of the three programs could not be read; the failures show in
    // GetUnreadFiles and in a single box.
    ASSERT_EQ(parts.Load(CString(folder.c_str())), 1);
    EXPECT_EQ(parts.GetDefaultProgramCount(), 1);
    EXPECT_NE(dynamic_cast<CGEPartProgram*>(parts.GetDefaultProgram(ids[0])), nullptr);
    EXPECT_EQ(parts.GetIconIndex(ids[1]), -1);
    ASSERT_EQ(parts.GetUnreadFiles().GetSize(), 2);
    EXPECT_EQ(std::string(parts.GetUnreadFiles()[0]), FileOf(ids[1]));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(std::string(ids[2].ToString())), std::string::npos);
    // The tools stay, the one without a file hidden so that it is not offered or reported again; the
    // damaged file is as it was.
    EXPECT_EQ(GetGEPartProgramToolManager().GetShowToolCount(), 2);
    ASSERT_EQ(GetGEPartProgramToolManager().GetHideToolCount(), 1);
    EXPECT_EQ(GetGEPartProgramToolManager().GetHideTools()[0]->GetToolID(), ids[2]);
    // Emptied so that the size below counts the second load alone.
    boxes.clear();
    ASSERT_EQ(parts.Load(CString(folder.c_str())), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].find(std::string(ids[2].ToString())), std::string::npos) << "reported once";
    // Running it is refused with a message, not an empty program.
    boxes.clear();
    EXPECT_EQ(GetGEProgramLogicManager().CreateAndActiveProgram(ids[2]), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("cannot run"), std::string::npos) << boxes[0];
    // Checked last, after two loads: a damaged part program stays in place under its own name.
    EXPECT_EQ(Bytes(FileOf(ids[1])), "LQ ARCHIVE MANAGER but then nothing a reader can use");
}

TEST_F(ProgramFiles, ADamagedProgramFileIsRefusedWholeAndKeptAside)
{
    const std::vector<CLQGUID> ids = PartTools(1);
    CGEPartProgram written;
    written.SetProgramTool(GetGEPartProgramToolManager().FindTool(ids[0]));
    written.SetModified(1);
    const CString base((folder + std::string(ids[0].ToString())).c_str());
    ASSERT_EQ(written.Write(base), 1);
    const std::string file = std::string(base) + ".dat";
    lqtest::ExpectDamagedRefused(
        file, lqtest::FileText(file),
        [&] {
            // A new object for each attempt, so nothing kept from an earlier read can pass for
            // success.
            CGEPartProgram read;
            return read.Read(base) == 1;
        },
        [] {});
}

TEST_F(ProgramFiles, ADamagedBuiltInMeasureProgramIsRebuiltAndItsFileKeptAside)
{
    const CLQGUID point(GEID_MEASURE_POINT);
    // A built-in measure program can be made again from its id, so here the damaged file moves to
    // a .damaged name and the program is still available after Load.
    Put(FileOf(point), "garbage");
    CGEMeasureProgramManager& programs = GetGEMeasureProgramManager();
    ASSERT_EQ(programs.Load(CString(folder.c_str())), 1);
    CGEProgramBase* rebuilt = programs.GetDefaultProgram(point);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->GetMeasureCount(), 1);
    EXPECT_EQ(Bytes(FileOf(point) + ".damaged"), "garbage");

    // Saving writes the rebuilt program and then nothing more until a change.
    ASSERT_EQ(programs.Save(CString(folder.c_str())), 1);
    EXPECT_TRUE(std::filesystem::exists(FileOf(point)));
    const auto written = std::filesystem::last_write_time(FileOf(point));
    // Taking the file away shows whether the second Save writes: a program still marked as
    // modified would bring it back.
    std::filesystem::remove(FileOf(point));
    ASSERT_EQ(programs.Save(CString(folder.c_str())), 1);
    EXPECT_FALSE(std::filesystem::exists(FileOf(point)));
    (void)written;

    // A clone has a new own id and new measure ids; the default keeps its own.
    CGEProgramBase* clone = programs.CreateProgram(point);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone->GetID(), rebuilt->GetID());
    EXPECT_NE(clone->GetMeasure(0)->GetID(), rebuilt->GetMeasure(0)->GetID());
    // An id without a default program gives null, not an empty program.
    EXPECT_EQ(programs.CreateProgram(CLQGUID(1)), nullptr);
    // The caller owns what CreateProgram returns and has to delete it.
    clone->RemoveAll();
    delete clone;
}

TEST_F(ProgramFiles, BuiltInProgramsWithoutFilesAreMadeSilently)
{
    CGEMeasureProgramManager& programs = GetGEMeasureProgramManager();
    // A missing file is no failure for a built-in program, while for a part program it counts as
    // unread.
    ASSERT_EQ(programs.Load(CString(folder.c_str())), 1);
    EXPECT_NE(programs.GetDefaultProgram(CLQGUID(GEID_MEASURE_POINT)), nullptr);
    EXPECT_EQ(programs.GetUnreadFiles().GetSize(), 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ProgramFiles, AFailedSaveKeepsTheOldFileAndIsReported)
{
    CGEMeasureProgramManager& programs = GetGEMeasureProgramManager();
    programs.SetMSGReceiveHWND(receiver.GetSafeHwnd());
    auto* program = new CGEProgramBase;
    program->CreateDefaultProgram(CLQGUID(GEID_MEASURE_LINE));
    // The manager keeps this very object, not a copy: the update at the end of the test is seen
    // through program.
    programs.AddNewProgram(program);
    EXPECT_EQ(receiver.Count(GEMSG_MEASUREPROGRAMS_CHANGED), 1);
    // With equal counts, an icon index valid in one list is valid in the other.
    EXPECT_EQ(programs.GetImageList(1).GetImageCount(), programs.GetImageList(0).GetImageCount());

    const std::string blocked = folder + "blocked/";
    std::filesystem::create_directories(blocked);
    Put(FileOf(CLQGUID(GEID_MEASURE_LINE)), "old");
    std::filesystem::permissions(blocked,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Permission bits do not stop root from writing, so the failure can be checked only for other
    // users.
    const bool root = ::geteuid() == 0;
    if (!root) {
        EXPECT_EQ(programs.Save(CString(blocked.c_str())), 0);
        EXPECT_EQ(programs.GetUnsavedFiles().GetSize(), 1);
        // The program stays marked as modified, so it is still due at the next save.
        EXPECT_EQ(program->IsModified(), 1);
        EXPECT_FALSE(boxes.empty());
    }
    std::filesystem::permissions(blocked, std::filesystem::perms::owner_all);
    EXPECT_EQ(Bytes(FileOf(CLQGUID(GEID_MEASURE_LINE))), "old");

    // The edited program is taken over by the default of the same id, which keeps its own id.
    CGEProgramBase edited;
    edited.CreateDefaultProgram(CLQGUID(GEID_MEASURE_LINE));
    edited.SetProgramName("Edited line");
    const CLQGUID own = program->GetID();
    EXPECT_EQ(programs.UpdateDefaultProgramInfo(&edited), 1);
    EXPECT_EQ(program->GetID(), own);
    EXPECT_EQ(program->GetProgramName(), CString("Edited line"));
    CGEProgramBase unknown(GETOOL_NONE);
    EXPECT_EQ(programs.UpdateDefaultProgramInfo(&unknown), 0);
}

} // namespace
