/*
 * Checks that measures and coordinate systems survive being written to a diagram file and read
 * back. The fixture builds scenes by feeding points to the global managers, and Take condenses the
 * managers' content into a Snapshot that can be compared. Loading has two steps: Read fills the
 * CGVLDiagramFile object, and Apply then moves its content into the managers, so a refused file
 * leaves the open diagram alone. Further tests read damaged or foreign files and make a write
 * fail. Because the managers are shared by the tests, they are cleared before and after each one.
 */
#include <quendalsettings/CGVLDiagramFile.h>

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEAlignObjectManager.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

#include <gaugeengine/GEArchive.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/DamagedArchives.h>
#include <testsupport/FileSizeLimit.h>
#include <testsupport/ProgramToolsScene.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// What a diagram shows: per open program its name and the points of its measures' shapes, then the
// coordinate systems with the active one.
struct Snapshot
{
    std::vector<std::string> programs;
    // One entry per measure, running on across the programs, with its coordinates as x0, y0, x1,
    // y1. A measure without a shape leaves an empty entry, so the later ones keep their positions.
    std::vector<std::vector<double>> points;
    std::vector<std::string> systems;
    // Systems are known by name, because Apply makes new objects and a pointer would not match.
    std::string active;
    // Counted in the shape manager and not through the programs, so a shape left over or not
    // registered shows up as well.
    int shapes = 0;
    // Compares member by member and coordinates exactly, so a file format that loses digits would
    // fail the round trip.
    bool operator==(const Snapshot&) const = default;
};

class DiagramFile : public lqtest::ProgramToolsScene
{
protected:
    void SetUp() override
    {
        ProgramToolsScene::SetUp();
        Aligns().RemoveAll();
        // RemoveAll has to be followed by Initialize, which supplies the basic system again: one
        // system is there afterwards, as the round-trip test asserts.
        Aligns().Initialize();
    }
    void TearDown() override
    {
        GetGEProgramLogicManager().RemoveAll();
        Aligns().RemoveAll();
        Aligns().Initialize();
        ProgramToolsScene::TearDown();
    }
    static CGEAlignManager& Aligns() { return GetGEAlignManager(); }
    std::string PathIn(const char* name) const { return (m_home->Path() / name).string(); }

    // A measure of the kind through its program, fed with the device points.
    static CGEMeasureBase* Measure(const GUID& kind, const std::vector<LQPoint3D>& points)
    {
        CGEProgramLogicManager& logic = GetGEProgramLogicManager();
        EXPECT_EQ(logic.CreateAndActiveProgram(CLQGUID(kind)), 1);
        CGEProgramBase* program = logic.GetActiveProgram();
        // The points go to the logic manager, which passes them to the active program, so that
        // program must have been created and activated first. The loop works on copies and leaves
        // the caller's points unchanged.
        for (LQPoint3D point : points)
            logic.AddDevicePoint(point);
        // Null means that no program is active or that it holds no measure; the callers assert on
        // it.
        return program && program->GetMeasureCount() > 0 ? program->GetMeasure(0) : nullptr;
    }
    // A part system with its origin on the measure, active.
    static void AlignOn(CGEMeasureBase* measure)
    {
        // A system is made from the current selection, so the selection is emptied first and then
        // holds just this measure. It is cleared again at the end, so that it does not leak into
        // later steps.
        CGEMeasureObjectManager& shapes = GetGEMeasureObjectManager();
        shapes.UnSelectObjects();
        CLQGUIDArray ids;
        ids.Add(measure->GetID());
        shapes.SelectObjects(ids);
        CGEAlignPtrArray made;
        ASSERT_TRUE(Aligns().CreateAlign(CLQGUID(GEID_ALIGN_XY_ORIGIN), made));
        CGEAlignBase* system = made[0];
        system->GetGraphicObject()->SetExternalDelete(1);
        // The system and its shape are registered separately, the shape here and the system in the
        // align manager below.
        GetGEAlignObjectManager().AddObject(system->GetGraphicObject());
        Aligns().AddAlign(system);
        Aligns().SetActiveAlign(system);
        shapes.UnSelectObjects();
    }
    static Snapshot Take()
    {
        Snapshot s;
        CGEProgramLogicManager& logic = GetGEProgramLogicManager();
        for (int i = 0; i < logic.GetProgramCount(); ++i) {
            CGEProgramBase* program = logic.GetProgram(i);
            // The active program does not count as content. MeasureScene leaves two others, and
            // the file read back holds two programs as well.
            if (program == logic.GetActiveProgram())
                continue;
            s.programs.push_back(program->GetProgramName().GetString());
            for (int m = 0; m < program->GetMeasureCount(); ++m) {
                std::vector<double> coordinates;
                CLQGraphicObjectBase* shape = program->GetMeasure(m)->GetGraphicObject();
                for (int p = 0; shape && p < shape->GetPointCount(); ++p)
                    coordinates.insert(coordinates.end(),
                                       {double(shape->GetPoint(p).X), double(shape->GetPoint(p).Y)});
                s.points.push_back(coordinates);
            }
        }
        for (int i = 0; i < Aligns().GetAlignCount(); ++i) {
            CGEAlignBase* system = Aligns().GetAlign(i);
            s.systems.push_back(system->GetGraphicObject()->GetObjectProperty()->GetName().GetString());
        }
        s.active = Aligns().GetActiveAlign()->GetGraphicObject()->GetObjectProperty()->GetName().GetString();
        s.shapes = GetGEMeasureObjectManager().GetObjectCount(0);
        return s;
    }
    // A circle and a point measured, a part system on the point.
    static void MeasureScene()
    {
        // Three points, 120 degrees apart, on a circle around (5, 3) with radius 2; the first, at
        // 10 degrees, is about (6.97, 3.35). Three points in such a spread determine the circle
        // well.
        std::vector<LQPoint3D> rim;
        for (double degrees : {10.0, 130.0, 250.0})
            rim.emplace_back(5 + 2 * std::cos(degrees * M_PI / 180), 3 + 2 * std::sin(degrees * M_PI / 180),
                             0.0);
        ASSERT_NE(Measure(GEID_MEASURE_CIRCLE, rim), nullptr);
        CGEMeasureBase* point = Measure(GEID_MEASURE_POINT, {LQPoint3D(1.0, 2.0, 0.0)});
        ASSERT_NE(point, nullptr);
        AlignOn(point);
    }
};

TEST_F(DiagramFile, WriteThenReadGivesTheSameMeasuresAndSystems)
{
    MeasureScene();
    const Snapshot before = Take();
    // These counts make sure that the later comparison is not one of two empty snapshots: a circle
    // and a point, and the basic system plus the part system.
    ASSERT_EQ(before.programs.size(), 2u);
    ASSERT_EQ(before.systems.size(), 2u);
    ASSERT_EQ(before.shapes, 2);
    const std::string path = PathIn("plate.df");
    ASSERT_TRUE(CGVLDiagramFile::Write(path.c_str()));

    // The managers are emptied so that whatever Take finds after Apply can only come from the
    // file.
    GetGEProgramLogicManager().RemoveAll();
    Aligns().RemoveAll();
    Aligns().Initialize();
    CGVLDiagramFile file;
    ASSERT_TRUE(file.Read(path.c_str()));
    EXPECT_EQ(file.GetProgramCount(), 2);
    // Reading changes nothing yet.
    EXPECT_EQ(GetGEProgramLogicManager().GetProgramCount(), 0);
    EXPECT_EQ(Aligns().GetAlignCount(), 1);

    std::vector<CGEProgramBase*> added;
    file.Apply(added);
    EXPECT_EQ(added.size(), 2u);
    // Apply hands the programs over and leaves the file object empty, so the pointers in added
    // refer to programs that now belong to the open diagram.
    EXPECT_EQ(file.GetProgramCount(), 0);
    EXPECT_EQ(Take(), before);
    // The measures come back finished, with results.
    for (CGEProgramBase* program : added)
        EXPECT_GT(program->GetMeasure(0)->GetResults().GetSize(), 0);
}

TEST_F(DiagramFile, DamagedOrForeignFilesAreRefusedWhole)
{
    // One measure keeps the file, and so the cases cut from it, small.
    ASSERT_NE(Measure(GEID_MEASURE_POINT, {LQPoint3D(1.0, 2.0, 0.0)}), nullptr);
    const std::string path = PathIn("plate.df");
    ASSERT_TRUE(CGVLDiagramFile::Write(path.c_str()));
    const std::string whole = lqtest::FileText(path);
    const Snapshot before = Take();

    // The list starts with damaged forms of a good file. The two cases added below are well-formed
    // archives, which have to be refused for their content: a different root name, and the right
    // root with version 0.
    std::vector<lqtest::DamagedFile> cases = lqtest::DamagedArchives(whole);
    {
        CLQArchiveManager foreign;
        foreign.AddRootElement("LQ Graphic Manager");
        const std::string other = PathIn("other.df");
        ASSERT_TRUE(foreign.Write(other.c_str()));
        cases.push_back({"another root", lqtest::FileText(other)});
    }
    {
        CLQArchiveManager old;
        CLQArchiveElement* root = old.AddRootElement(CGVLDiagramFile::kRoot);
        WriteArchiveAttribute(root, "File Version", 0);
        root->AddChild("Programs");
        const std::string other = PathIn("version0.df");
        ASSERT_TRUE(old.Write(other.c_str()));
        cases.push_back({"version 0", lqtest::FileText(other)});
    }
    for (const lqtest::DamagedFile& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case overwrites the same path, so the single check for a ".damaged" copy at the
        // end covers them all.
        lqtest::PutFile(path, c.bytes);
        CGVLDiagramFile file;
        EXPECT_FALSE(file.Read(path.c_str()));
        EXPECT_EQ(file.GetProgramCount(), 0);
        std::vector<CGEProgramBase*> added;
        // Applying after a refused read has to be harmless: it adds no program and leaves the
        // diagram as it was.
        file.Apply(added);
        EXPECT_TRUE(added.empty());
        EXPECT_EQ(Take(), before);
    }
    CGVLDiagramFile file;
    EXPECT_FALSE(file.Read(PathIn("missing.df").c_str()));
    // No copy is left beside a file the user merely tried to open.
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

TEST_F(DiagramFile, AFailedWriteKeepsTheOlderFile)
{
    MeasureScene();
    const std::string path = PathIn("plate.df");
    ASSERT_TRUE(CGVLDiagramFile::Write(path.c_str()));
    const std::string whole = lqtest::FileText(path);
    {
        // The limit lets the write begin and then run out of room, which is harder on an existing
        // file than a failure to open. The block ends the limit before the file is read back.
        // IsActive is asserted because without a working limit the write would succeed.
        lqtest::FileSizeLimit limit(64);
        ASSERT_TRUE(limit.IsActive());
        EXPECT_FALSE(CGVLDiagramFile::Write(path.c_str()));
    }
    EXPECT_EQ(lqtest::FileText(path), whole);
    // A missing folder is reported as a failure and is not created.
    EXPECT_FALSE(CGVLDiagramFile::Write(PathIn("no/such/folder/plate.df").c_str()));
}

} // namespace
