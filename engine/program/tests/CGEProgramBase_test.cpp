#include <gaugeengine/CGEProgramBase.h>

#include <gaugeengine/CGEActionAlign.h>
#include <gaugeengine/CGEActionConstruct.h>
#include <gaugeengine/CGEActionCreator.h>
#include <gaugeengine/CGEActionDelete.h>
#include <gaugeengine/CGEActionMeasure.h>
#include <gaugeengine/CGEProgramBaseAssignCommandAll.h>
#include <gaugeengine/GEActionKinds.h>

#include "GEProgramTestSupport.h"

#include <gaugeengine/CGEActionInput.h>
#include <gaugeengine/CGEEngineDialogs.h>
#include <gaugeengine/CGEGaugeEngineUI.h>
#include <gaugeengine/CGEInputObjectBaseProperty.h>
#include <gaugeengine/CGEPartProgram.h>
#include <gaugeengine/CGEProgramPropertyUIOption.h>
#include <gaugeengine/GEFacadeResources.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEKindIDs.h>

#include <testsupport/TempDir.h>

#include <filesystem>
#include <memory>
#include <regex>

namespace {

using Actions = GEProgramScene;

// Makes a measure of a built-in kind and gives it the tool registered under the same id. The
// caller owns the result and releases it with Free.
CGEMeasureBase* NewMeasure(const GUID& kind)
{
    CGEMeasureBase* measure = GetGEMeasureObjectManager().CreateMeasure(CLQGUID(kind));
    measure->SetMeasureTool(GetGEMeasureProgramToolManager().FindTool(CLQGUID(kind)));
    return measure;
}

// Empties the measure before deleting it. Tests call this right after recording or writing a
// measure, which shows that the step or element does not depend on the caller's object.
void Free(CGEMeasureBase* measure)
{
    measure->RemoveAll();
    delete measure;
}

TEST_F(Actions, TheCreatorMakesTheRecordedKindsOnly)
{
    CGEActionCreator creator;
    for (const GUID& kind : {GEACTION_PROGRAM, GEACTION_MEASURE, GEACTION_CONSTRUCT, GEACTION_RELATION,
                             GEACTION_INPUT, GEACTION_ALIGN, GEACTION_DELETE}) {
        // The creator hands over ownership, so the caller deletes the action.
        CLQAction* action = creator.CreateAction(CLQGUID(kind));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->GetActionID(), CLQGUID(kind));
        delete action;
    }
    for (const GUID& kind :
         {GEACTION_RESERVED, GEACTION_ELEMENT_CONSTRUCT, GEACTION_ELEMENT_RELATION, GEACTION_ELEMENT_DELETE})
        EXPECT_EQ(creator.CreateAction(CLQGUID(kind)), nullptr);
    // The one registered at load answers through the framework.
    CLQAction* made = LQF_CreateAction(CLQGUID(GEACTION_MEASURE));
    EXPECT_NE(dynamic_cast<CGEActionMeasure*>(made), nullptr);
    delete made;
}

TEST_F(Actions, RecordingTakesTheToolIdOffTheCallersArray)
{
    const CLQGUID tool(1), first(1), second(1);
    CGEActionManager steps;
    CGEMeasurePtrArray none;
    // The first round records an align step and the second a construct step, so the manager ends
    // with align at index 0 and construct at index 1.
    for (int construct = 0; construct < 2; ++construct) {
        CLQGUIDArray ids;
        for (const CLQGUID& id : {tool, first, second})
            ids.Add(id);
        ASSERT_EQ(construct ? steps.AddConstructAction(ids, none) : steps.AddAlignAction(ids), 1);
        // Three ids go in and two stay: the tool id is taken from the front of the caller's own
        // array. A caller that needs the full list afterwards has to keep a copy.
        ASSERT_EQ(ids.GetCount(), 2);
        EXPECT_EQ(ids[0], first);
        CLQAction* added = steps.GetAction(steps.GetActionCount() - 1);
        CLQGUIDArray& refs = construct ? static_cast<CGEActionConstruct*>(added)->GetRefObjectIDs()
                                       : static_cast<CGEActionAlign*>(added)->GetRefObjectIDs();
        ASSERT_EQ(refs.GetCount(), 2);
        EXPECT_EQ(refs[1], second);
    }
    CLQGUIDArray empty;
    // Without a first entry there is no tool id to take, so nothing is recorded.
    EXPECT_EQ(steps.AddAlignAction(empty), 0);
    // Index 1 is the construct step, recorded with an empty result array, so there is no element 0
    // to delete.
    EXPECT_EQ(steps.DeleteElementAction(steps.GetAction(1)->GetID(), 0), 0); // no results
}

TEST_F(Actions, MeasureStepsKeepWhatTheyCannotMakeAndWritingChangesNothing)
{
    // A measure of a kind no class makes here, as another system stored it.
    CLQArchiveElement stored;
    CLQGUID unknownKind(1);
    {
        CGEActionMeasure step;
        // Writing an empty step first gives the element its ordinary frame; the unknown id and its
        // record are then added by hand.
        step.Write(&stored);
        WriteArchiveAttribute(&stored, "Measure ID", unknownKind);
        CLQArchiveElement* base = stored.AddChild("Measure Base");
        WriteArchiveAttribute(base, "Foreign Value", 42);
    }
    CGEActionMeasure read;
    // The read succeeds although no measure could be made. An unknown kind must not fail the step,
    // or the program holding it could not be loaded.
    ASSERT_EQ(read.Read(&stored), 1);
    EXPECT_EQ(read.GetMeasure(), nullptr);
    // With no measure to ask, the step answers with a general name.
    EXPECT_EQ(read.GetMeasureName(), CString("Measure"));
    CLQArchiveElement again;
    read.Write(&again);
    CLQGUID id;
    ASSERT_EQ(ReadArchiveAttribute(&again, "Measure ID", id), 1);
    EXPECT_EQ(id, unknownKind);
    int value = 0;
    // The record comes back with its foreign attribute, so the step holds on to the element it
    // read and not just to the id.
    ASSERT_NE(again.GetChild("Measure Base"), nullptr);
    EXPECT_EQ(ReadArchiveAttribute(again.GetChild("Measure Base"), "Foreign Value", value), 1);
    EXPECT_EQ(value, 42);

    // An attached measure is not written and stays attached.
    CGEMeasureBase* line = NewMeasure(GEID_MEASURE_LINE);
    CGEActionMeasure attached;
    attached.AttachMeasure(line);
    CLQArchiveElement written;
    attached.Write(&written);
    // Neither the record nor the id is written, so reading this element back would give a step
    // without a measure.
    EXPECT_EQ(written.GetChild("Measure Base"), nullptr);
    EXPECT_EQ(written.GetAttribute("Measure ID"), nullptr);
    EXPECT_EQ(attached.GetMeasure(), line);
    EXPECT_EQ(attached.IsAttached(), 1);
    // Detaching returns the pointer and leaves the measure alive. It comes before Free, so the
    // step does not keep a pointer to a deleted object.
    EXPECT_EQ(attached.DetachMeasure(), line);
    Free(line);

    // An owned measure round-trips with its kind.
    CGEMeasureBase* circle = NewMeasure(GEID_MEASURE_CIRCLE);
    CGEActionMeasure owned;
    // Unlike AttachMeasure, this leaves the step with a measure of its own: the original is freed
    // on the next line and the step is still written with its circle.
    owned.SetMeasure(circle);
    Free(circle);
    CLQArchiveElement element;
    owned.Write(&element);
    CGEActionMeasure back;
    back.Read(&element);
    ASSERT_NE(back.GetMeasure(), nullptr);
    EXPECT_EQ(back.GetMeasureID(), CLQGUID(GEID_MEASURE_CIRCLE));
    // Reading keeps the stored object id, so references from other steps to this measure still
    // match after loading.
    EXPECT_EQ(back.GetMeasure()->GetID(), owned.GetMeasure()->GetID());

    // A known kind whose own record is damaged was read as a default circle, and a save put that in the
    // record's place: it is kept as read too.
    CLQArchiveElement* own = element.GetChild("Measure Base")->GetChild("Measure Object Circle Ver.2");
    ASSERT_NE(own, nullptr);
    // Renaming the child hides it from the reader, which looks for the Ver.2 name, while the kind
    // id beside it still says circle.
    own->SetName("Measure Object Circle Ver.1");
    CGEActionMeasure damaged;
    ASSERT_EQ(damaged.Read(&element), 1);
    EXPECT_EQ(damaged.GetMeasure(), nullptr);
    CLQArchiveElement rewritten;
    damaged.Write(&rewritten);
    ASSERT_NE(rewritten.GetChild("Measure Base"), nullptr);
    // The child returns under its altered name, proof that the stored element was kept rather than
    // rebuilt from a new circle.
    EXPECT_NE(rewritten.GetChild("Measure Base")->GetChild("Measure Object Circle Ver.1"), nullptr);
    // id still holds the unknown kind from above, so the comparison below passes only if this read
    // replaces it.
    EXPECT_EQ(ReadArchiveAttribute(&rewritten, "Measure ID", id), 1);
    EXPECT_EQ(id, CLQGUID(GEID_MEASURE_CIRCLE));
}

// Construct, relation and delete steps once dropped the results of kinds this build cannot make, so saving
// a program from a newer build lost them.
TEST_F(Actions, StepResultsOfUnknownKindsAreKeptInTheirPlacesAndWrittenBackUnchanged)
{
    struct Case
    {
        GUID kind;
        const char* list;
    };
    // Construct and relation steps store their measures under one list name, the delete step under
    // another.
    for (const Case c : {Case{GEACTION_CONSTRUCT, "Result"}, Case{GEACTION_RELATION, "Result"},
                         Case{GEACTION_DELETE, "Delete Measures"}}) {
        SCOPED_TRACE(c.list);
        CGEActionCreator creator;
        std::unique_ptr<CLQAction> step(creator.CreateAction(CLQGUID(c.kind)));
        ASSERT_NE(step, nullptr);
        CLQArchiveElement stored;
        // Writing the empty step creates the list element, which the test then fills as a stored
        // program would have it.
        step->Write(&stored);
        CLQArchiveElement* list = stored.GetChild(c.list);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetChildCount(), 0);
        // A circle, a measure of a kind no class makes here, a line.
        CGEMeasureBase* circle = NewMeasure(GEID_MEASURE_CIRCLE);
        CGEMeasureBase* line = NewMeasure(GEID_MEASURE_LINE);
        // The children are named by their position, so the foreign record at 1 sits between two
        // that can be made.
        WriteArchiveChild(list, "0", *circle);
        CLQArchiveElement* foreign = list->AddChild("1");
        WriteArchiveAttribute(foreign, "Shape", CLQGUID(1));
        WriteArchiveAttribute(foreign, "Foreign Value", 42);
        WriteArchiveChild(list, "2", *line);
        Free(circle);
        Free(line);

        std::unique_ptr<CLQAction> read(creator.CreateAction(CLQGUID(c.kind)));
        ASSERT_EQ(read->Read(&stored), 1);
        // The clone goes through the same checks, since a copied step must carry the records it
        // could not turn into measures as well.
        std::unique_ptr<CLQAction> clone(read->GetClone());
        for (CLQAction* back : {read.get(), clone.get()}) {
            // A relation step has to pass this cast too: deletion is null for it, and the
            // expression below would use that pointer otherwise.
            auto* construct = dynamic_cast<CGEActionConstruct*>(back);
            auto* deletion = dynamic_cast<CGEActionDelete*>(back);
            // Two of the three entries become measures. The third is not counted here, yet the
            // list written below has three children again.
            EXPECT_EQ((construct ? construct->GetResultMeasures() : deletion->GetDeleteMeasures()).GetSize(),
                      2);
            CLQArchiveElement again;
            back->Write(&again);
            CLQArchiveElement* written = again.GetChild(c.list);
            ASSERT_NE(written, nullptr);
            ASSERT_EQ(written->GetChildCount(), 3);
            CLQGUID shape;
            int value = 0;
            EXPECT_EQ(ReadArchiveAttribute(written->GetChild("1"), "Foreign Value", value), 1);
            EXPECT_EQ(value, 42);
            // Checking both ends shows that the foreign record has not shifted its neighbours: the
            // circle is still 0 and the line still 2.
            ASSERT_EQ(ReadArchiveAttribute(written->GetChild("0"), "Shape", shape), 1);
            EXPECT_EQ(shape, CLQGUID(GEID_MEASURE_CIRCLE));
            ASSERT_EQ(ReadArchiveAttribute(written->GetChild("2"), "Shape", shape), 1);
            EXPECT_EQ(shape, CLQGUID(GEID_MEASURE_LINE));
        }
    }
}

TEST_F(Actions, RenewedIdsKeepReferencesWithinTheProgramAndNoneOutside)
{
    CGEProgramBase program;
    CGEMeasureBase* line = NewMeasure(GEID_MEASURE_LINE);
    const CLQGUID old = line->GetID();
    const CLQGUID foreign(1);
    // The measure step and the delete step below end up with measures of the same id, which is
    // what ties them together within the program.
    program.GetActionManager().AddMeasureAction(line);
    CGEMeasurePtrArray deleted;
    deleted.Add(line);
    program.GetActionManager().AddDeleteAction(deleted);
    Free(line);
    CLQGUIDArray ids;
    // The first id is the tool and is taken off on recording, so the step's references are old at
    // index 0 and foreign at index 1.
    for (const CLQGUID& id : {CLQGUID(GEID_MEASURE_LINE), old, foreign})
        ids.Add(id);
    program.GetActionManager().AddAlignAction(ids);

    // Gives the program's objects new ids and carries the change into the steps that refer to
    // them. The three steps must agree afterwards, or the deletion and the alignment would point
    // at nothing.
    program.UpdateObjectsID();
    auto* measured = static_cast<CGEActionMeasure*>(program.GetActionManager().GetAction(0));
    auto* deletion = static_cast<CGEActionDelete*>(program.GetActionManager().GetAction(1));
    auto* align = static_cast<CGEActionAlign*>(program.GetActionManager().GetAction(2));
    const CLQGUID renewed = measured->GetMeasure()->GetID();
    EXPECT_NE(renewed, old);
    EXPECT_EQ(deletion->GetDeleteMeasures()[0]->GetID(), renewed);
    EXPECT_EQ(align->GetRefObjectIDs()[0], renewed);
    // A reference to an object outside the program is not kept, and it must not fall onto the
    // renewed line either.
    EXPECT_NE(align->GetRefObjectIDs()[1], foreign);
    EXPECT_NE(align->GetRefObjectIDs()[1], renewed);
    // The mapping from old to new ids can still be asked after the renewal; an id that was not
    // part of it gives a default id.
    EXPECT_EQ(program.FindNewID(old, 0), renewed);
    EXPECT_EQ(program.FindNewID(CLQGUID(1), 0), CLQGUID());
}

TEST_F(Actions, ProgramsWriteOnlyWhenModifiedAndReadBackEqual)
{
    lqtest::TempDir dir;
    const CString path((dir.Path() / "program").string().c_str());
    CGEProgramBase program;
    // A new program counts as unmodified, so Write returns 0 and creates no file.
    EXPECT_EQ(program.Write(path), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.File("program.dat")));

    // From here on the program has something to save; no explicit SetModified is needed before the
    // Write below.
    program.CreateDefaultProgram(CLQGUID(GEID_MEASURE_ARC));
    program.GetAssignCommand().SetPrint(1);
    program.GetAssignCommand().GetAssignCommandSaveAsFile().SetPrefix("Run");
    ASSERT_EQ(program.Write(path), 1);
    CGEProgramBase read;
    ASSERT_EQ(read.Read(path), 1);
    EXPECT_EQ(read.GetID(), program.GetID());
    EXPECT_EQ(read.GetProgramID(), CLQGUID(GEID_MEASURE_ARC));
    EXPECT_EQ(read.GetMeasureCount(), 1);
    EXPECT_EQ(read.GetAssignCommand().IsPrint(), 1);
    EXPECT_EQ(read.GetAssignCommand().GetAssignCommandSaveAsFile().GetPrefix(), CString("Run"));
    EXPECT_EQ(read.Read(CString((dir.Path() / "missing").string().c_str())), 0);
    // A failed read leaves the program empty: no step of the one loaded before remains.
    EXPECT_EQ(read.GetActionCount(), 0);
}

TEST_F(Actions, AMeasureOrTemplateProgramSkipsProgramAndForeignStepsAndGoesOn)
{
    CGEProgramBase program(GETOOL_TEMPLATE);
    // This program is run directly and not by the logic, so it needs the receiver's window itself.
    program.SetMSGReceiveHWND(receiver.GetSafeHwnd());
    CGEProgramBase called;
    program.GetActionManager().AddProgramAction(&called);
    auto* reserved = new CLQStoredAction;
    reserved->SetActionID(CLQGUID(GEACTION_RESERVED));
    program.GetActionManager().AddAction(reserved);
    auto* foreign = new CLQStoredAction;
    foreign->SetActionID(CLQGUID(1));
    program.GetActionManager().AddAction(foreign);
    // No step here waits for points, so one call runs to the end. The three steps give two host
    // messages and two boxes between them.
    program.Execute();
    EXPECT_EQ(receiver.Sequence(), (std::vector<UINT>{GEMSG_HOST_ACTION, GEMSG_HOST_ACTION}));
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(program.IsFinished(), 1);
}

using AssignCommands = GEProgramScene;

TEST_F(AssignCommands, NumberNamesTakeTheNextFreeNumberAndDateNamesHaveNoColon)
{
    lqtest::TempDir dir;
    CGEProgramBaseAssignCommandSaveAsFile file;
    file.SetFolder(CString(dir.Path().string().c_str()));
    file.SetPrefix("");
    file.SetFileNameSuffix(GEFILENAME_SUFFIX_NUMBER);
    answer = IDYES; // the temporary folder lies outside the documents
    const std::string folder = dir.Path().string() + "/";
    // The number is padded with blanks to four characters, so 0 becomes three blanks and a zero;
    // with an empty prefix the name starts with the blanks.
    EXPECT_EQ(std::string(file.GenerateNewName()), folder + "   0.csv");
    EXPECT_EQ(boxes.size(), 1u);
    // Asking for a name also creates the file, so number 0 is taken by now and the search moves on
    // to 1.
    EXPECT_EQ(std::string(file.GenerateNewName()), folder + "   1.csv");
    EXPECT_EQ(boxes.size(), 1u); // asked once per folder
    EXPECT_TRUE(std::filesystem::exists(folder + "   1.csv"));

    file.SetFileNameSuffix(GEFILENAME_SUFFIX_DATE);
    file.SetPrefix("Result");
    const std::string dated(file.GenerateNewName());
    EXPECT_EQ(dated.find(':'), std::string::npos);
    // Eight digits of date, a hyphen and six digits of time: a form without characters that file
    // names may not hold.
    EXPECT_TRUE(std::regex_match(dated, std::regex(".*/Result \\d{8}-\\d{6}\\.csv"))) << dated;
    // A second name in the same second (a file of that name is there) takes the next counter.
    EXPECT_TRUE(std::filesystem::exists(dated));
    const std::string again(file.GenerateNewName());
    EXPECT_NE(again, dated);
    // The counter is optional in the pattern because the clock may pass to the next second between
    // the two calls, and the new time is then free without one.
    EXPECT_TRUE(std::regex_match(again, std::regex(".*/Result \\d{8}-\\d{6}(-\\d+)?\\.csv"))) << again;

    // A prefix is part of a file name and not a path: with a slash or backslash in it, no name is
    // generated and the result is empty.
    for (const char* prefix : {"../up", "sub/name", "a\\b"}) {
        file.SetPrefix(prefix);
        EXPECT_EQ(file.GenerateNewName(), CString()) << prefix;
    }
    CGEProgramBaseAssignCommandSaveAsFile refused;
    // Normalising lets the parent step cancel elsewhere, which leaves /tmp/x, and adds the closing
    // slash. The folder can be asked for even though the user declined it.
    refused.SetFolder("/elsewhere/../tmp/x");
    answer = IDNO;
    EXPECT_EQ(refused.GenerateNewName(), CString());
    EXPECT_EQ(std::string(refused.GetNormalizedFolder()), "/tmp/x/");
}

TEST_F(AssignCommands, StoredFormRoundTripsAndMissingValuesKeepTheDefaults)
{
    CGEProgramBaseAssignCommandAll commands;
    commands.SetPrint(1);
    commands.GetAssignCommandExcel().SetUse(1);
    commands.GetAssignCommandExcel().SetForm(CLQGUID(1));
    commands.GetAssignCommandSaveAsFile().SetFileType(GEFILETYPE_SELECTED_FILE);
    commands.GetAssignCommandSaveAsFile().SetFilePathName("/data/out.csv");
    CLQArchiveElement element;
    commands.Write(&element);
    // The stored names are checked literally, since files already saved depend on them.
    for (const char* key : {"Print", "DeleteDataReport"})
        EXPECT_NE(element.GetAttribute(key), nullptr) << key;
    ASSERT_NE(element.GetChild("SendToExcel"), nullptr);
    EXPECT_NE(element.GetChild("SendToExcel")->GetAttribute("Form"), nullptr);
    CGEProgramBaseAssignCommandAll read;
    read.Read(&element);
    EXPECT_EQ(read.IsPrint(), 1);
    EXPECT_EQ(read.GetAssignCommandExcel().GetForm(), commands.GetAssignCommandExcel().GetForm());
    EXPECT_EQ(read.GetAssignCommandSaveAsFile().GetFileType(), GEFILETYPE_SELECTED_FILE);
    EXPECT_EQ(read.GetAssignCommandSaveAsFile().GetFilePathName(), CString("/data/out.csv"));

    // An element without attributes or children stands for a record lacking these values; Read
    // then leaves what the constructor set.
    CLQArchiveElement empty;
    CGEProgramBaseAssignCommandAll defaults;
    defaults.Read(&empty);
    EXPECT_EQ(defaults.GetAssignCommandSaveAsFile().GetPrefix(), CString("Result"));
    EXPECT_EQ(defaults.IsPrint(), 0);
}

} // namespace

namespace {

// Takes the place of the engine's dialogs for as long as it lives. The constructor installs it and
// the destructor takes it out again, so the engine keeps no pointer to a local that has gone.
struct FinishingDialogs : public CGEEngineDialogs
{
    FinishingDialogs() { GESetEngineDialogs(this); }
    ~FinishingDialogs() override { GESetEngineDialogs(nullptr); }
    INT_PTR RunProgramProperty(CGEProgramBase*, CGEProgramPropertyUIOption* option, UINT) override
    {
        // The flags are read while the dialog would be open, as the option object belongs to the
        // caller.
        flags = option->GetFlag(4) + option->GetFlag(10) + option->GetFlag(11);
        return GE_ID_WIZFINISH;
    }
    int flags = 0;
};

using PropertyWnd = GEProgramScene;

TEST_F(PropertyWnd, FinishingAPartProgramTurnsItsRecordedInputsToManual)
{
    FinishingDialogs dialogs;
    CGEPartProgram part;
    CLQGraphicObjectBase* click = GetGEInputObjectManager().MakeObject(CLQGUID(GEID_INPUT_CLICK_POINT));
    ASSERT_NE(click, nullptr);
    auto* record = dynamic_cast<CGEInputObjectBaseProperty*>(click->GetObjectProperty());
    ASSERT_NE(record, nullptr);
    // Starts from automatic on and manual off, the exact reverse of what finishing has to leave
    // behind.
    record->GetExecutionProperty().SetAutoExecution(1);
    record->GetExecutionProperty().SetManualExecution(0);
    auto* step = new CGEActionInput;
    step->SetInputObject(click);
    // The object made above belongs to the test; the step goes on with its own input object, which
    // is the one examined at the end.
    delete click;
    part.GetActionManager().AddAction(step);

    EXPECT_EQ(GetGEGaugeEngineUI()->ShowProgramPropertyWnd(&part, nullptr), GE_ID_WIZFINISH);
    EXPECT_EQ(dialogs.flags, 2); // flags 4 and 10 at 1, no flag 11
    EXPECT_EQ(part.IsModified(), 1);
    // Read from the step again, because record belonged to the deleted object.
    auto* kept = dynamic_cast<CGEInputObjectBaseProperty*>(step->GetInputObject()->GetObjectProperty());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetExecutionProperty().IsAutoExecution(), 0);
    EXPECT_EQ(kept->GetExecutionProperty().IsManualExecution(), 1);
    // No input object was added to the manager by recording or reading.
    EXPECT_EQ(GetGEInputObjectManager().GetObjectCount(1), 0);
}

} // namespace
