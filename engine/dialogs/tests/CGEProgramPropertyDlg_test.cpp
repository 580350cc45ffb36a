/*
 * Drives the program property wizard on a real part program: which page opens first, what Finish
 * stores or refuses, and how deleting a sub-row changes the program's steps. A step is queued
 * first and then the modal loop is entered, so it acts on the open wizard; what it sees goes into
 * locals that are checked after the loop has ended. Message texts are expected in the boxes list.
 * The icon test needs no wizard and calls the save page directly.
 */
#include <gaugeengine/CGEProgramPropertyDlg.h>

#include "../../core/src/CGEManageState.h"
#include "../../program/tests/GEProgramTestSupport.h"

#include <gaugeengine/CGEActionConstruct.h>
#include <gaugeengine/CGEPartProgram.h>
#include <gaugeengine/CGEProgramPropertyUIOption.h>
#include <gaugeengine/GEFacadeResources.h>
#include <gaugeengine/GEKindIDs.h>

#include <mfcwnd/CButton.h>

#include <gdi/BitmapFile.h>

#include <lqreportmanager/CLQReportPropertyManager.h>

#include <testsupport/TempDir.h>

#include <QImage>
#include <QTimer>

#include <functional>

namespace {

struct ProgramPropertyDlg : public GEProgramScene
{
    CGEManageState state; // the wizard's templates are the engine's
    CGEPartProgram program;

    // The step has to end the dialog, by EndDialog or by a Finish that succeeds, or DoModal does
    // not return. The result tells which it was: IDCANCEL from the steps that end it themselves,
    // GE_ID_WIZFINISH from Finish.
    int Run(CGEProgramPropertyDlg& dlg, std::function<void()> step)
    {
        QTimer::singleShot(0, &dlg, std::move(step));
        return static_cast<int>(dlg.DoModal());
    }
};

TEST_F(ProgramPropertyDlg, WithoutTheActionPageTheCommandPageComesFirst)
{
    CGEProgramPropertyUIOption option;
    // With flag 4 cleared the action page is left out, so two pages remain and the command page is
    // the active one.
    option.SetFlag(4, 0);
    option.SetTitle("Edit it");
    CGEProgramPropertyDlg dlg(&program, &option);
    int pages = 0;
    CLQWizardPage* first = nullptr;
    Run(dlg, [&] {
        pages = dlg.GetPageCount();
        first = dlg.GetPage(dlg.GetActiveIndex());
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(first, &dlg.GetCommandPage());
}

TEST_F(ProgramPropertyDlg, SelectFileWithoutAPathKeepsTheWizardOpen)
{
    CGEProgramPropertyUIOption option;
    option.SetFlag(4, 0);
    option.SetFlag(5, 0);
    CGEProgramBaseAssignCommandSaveAsFile& file = program.GetAssignCommand().GetAssignCommandSaveAsFile();
    file.SetUse(1);
    // A selected-file type with an empty path is the combination that Finish has to refuse.
    file.SetFileType(GEFILETYPE_SELECTED_FILE);
    file.SetFilePathName("");
    CGEProgramPropertyDlg dlg(&program, &option);
    bool open = false;
    const int result = Run(dlg, [&] {
        dlg.OnWizardFinish(); // the Finish button
        // Read straight after Finish and before EndDialog, while the refusal can still be told
        // from a closed wizard. The IDCANCEL result confirms it: a Finish that went through would
        // have given GE_ID_WIZFINISH.
        open = dlg.isVisible();
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "No file name exist.");
}

TEST_F(ProgramPropertyDlg, FinishingTheCommandPageStoresWhatItShows)
{
    CLQReportPropertyManager& reports = LQF_GetReportPropertyManager();
    auto* first = new CLQReportSettingProperty;
    first->SetID(CLQGUID(1));
    first->SetName("First form");
    auto* second = new CLQReportSettingProperty;
    second->SetID(CLQGUID(1));
    second->SetName("Second form");
    reports.AddProperty(first);
    reports.AddProperty(second);
    // Both forms were given the same id, so the second one's id is read back only after both are
    // added, and the test works with whatever id it then has. The copy also lets the later
    // comparison do without the form object.
    const CLQGUID secondID = second->GetID();
    CGEProgramBaseAssignCommandAll& commands = program.GetAssignCommand();
    commands.GetAssignCommandExcel().SetUse(1);
    commands.GetAssignCommandExcel().SetForm(secondID);
    commands.GetAssignCommandSaveAsFile().SetUse(1);
    // Given without a closing slash; after Finish the folder is expected as "/data/results/".
    commands.GetAssignCommandSaveAsFile().SetFolder("/data/results");
    commands.GetAssignCommandSaveAsFile().SetFileNameSuffix(GEFILENAME_SUFFIX_NUMBER);
    CGEProgramPropertyUIOption option;
    option.SetFlag(4, 0);
    option.SetFlag(5, 0);
    CGEProgramPropertyDlg dlg(&program, &option);
    const int result = Run(dlg, [&] { dlg.OnWizardFinish(); });
    // The forms are taken out before the expectations, so a failed check leaves none of them in
    // the report manager.
    reports.DeleteProperty(second);
    reports.DeleteProperty(first);
    EXPECT_EQ(result, GE_ID_WIZFINISH);
    EXPECT_EQ(commands.GetAssignCommandExcel().GetForm(), secondID);
    EXPECT_EQ(commands.GetAssignCommandSaveAsFile().GetFolder(), CString("/data/results/"));
    EXPECT_EQ(commands.GetAssignCommandSaveAsFile().GetFileNameSuffix(), GEFILENAME_SUFFIX_NUMBER);
    EXPECT_EQ(commands.GetAssignCommandSaveAsFile().GetFileType(), GEFILETYPE_GENERATE_NEW_NAME);
}

TEST_F(ProgramPropertyDlg, DeletingAConstructsLastSubRowDeletesTheStep)
{
    CGEMeasurePtrArray results;
    CGEMeasureBase* line = measures.CreateMeasure(CLQGUID(GEID_MEASURE_LINE));
    results.Add(line);
    CLQGUIDArray ids;
    ids.Add(CLQGUID(GEID_CONSTRUCT_LINE));
    program.GetActionManager().AddConstructAction(ids, results);
    CLQGUIDArray more;
    more.Add(CLQGUID(GEID_CONSTRUCT_LINE));
    program.GetActionManager().AddConstructAction(more, results);
    // The line is only a template for the two steps and is deleted before the wizard opens; what
    // follows rests on the program's own steps.
    line->RemoveAll();
    delete line;

    CGEProgramPropertyUIOption option;
    CGEProgramPropertyDlg dlg(&program, &option);
    int rows = 0;
    Run(dlg, [&] {
        CGEProgramPropertyActionDlg& page = dlg.GetActionPage();
        LQUiReportRecords* records = page.GetReportControl().GetRecords();
        ASSERT_EQ(records->GetCount(), 2);
        ASSERT_EQ(records->GetAt(0)->GetChilds()->GetCount(), 1);
        // The sub-row is selected, not the step row above it. As it is the step's one child,
        // deleting it must take the whole step along: two rows become one.
        records->GetAt(0)->GetChilds()->GetAt(0)->SetSelected(TRUE);
        page.DeleteSelected();
        // The records are fetched again, so the count does not depend on the pointer taken before
        // the deletion.
        rows = page.GetReportControl().GetRecords()->GetCount();
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(rows, 1);
    // The wizard ended with IDCANCEL, yet the step is gone: a deletion on the action page changes
    // the program at once and Cancel does not bring it back.
    ASSERT_EQ(program.GetActionCount(), 1);
    EXPECT_EQ(static_cast<CGEActionConstruct*>(program.GetActionManager().GetAction(0))
                  ->GetResultMeasures()
                  .GetSize(),
              1);
}

TEST_F(ProgramPropertyDlg, IconsMustBe24BitsAndOfTheirSize)
{
    lqtest::TempDir dir;
    // Writes a plain square bitmap into the temporary folder and returns its path. Format_Indexed8
    // ends up as an 8-bit BMP, Format_RGB888 as a 24-bit one.
    auto save = [&](const char* name, int side, QImage::Format format) {
        QImage image(side, side, format);
        image.fill(Qt::red);
        const std::string path = dir.File(name);
        EXPECT_TRUE(image.save(QString::fromStdString(path), "BMP"));
        return CString(path.c_str());
    };
    CGEProgramPropertySaveDlg page;
    CGETool tool;
    page.SetTool(&tool);
    struct Case
    {
        const char* name;
        int side;
        QImage::Format format;
        int large;
        int loaded;
        const char* box;
    };
    // Each refused file breaks one rule only, so the message shows which check stopped it:
    // eight.bmp has the right size but 8 bits, big.bmp is 16 wide where the large icon needs 32,
    // and small.bmp is 32 wide where the small icon needs 16.
    const Case cases[] = {
        {"eight.bmp", 32, QImage::Format_Indexed8, 1, 0, "bmp file bit count is must 24 bit\nPlease reload"},
        {"big.bmp", 16, QImage::Format_RGB888, 1, 0, "bmp file x,y size is must 32x32\nPlease reload"},
        {"small.bmp", 32, QImage::Format_RGB888, 0, 0, "bmp file x,y size is must 16x16\nPlease reload"},
        {"good.bmp", 32, QImage::Format_RGB888, 1, 1, nullptr},
    };
    for (const Case& c : cases) {
        boxes.clear();
        EXPECT_EQ(page.LoadIcon(save(c.name, c.side, c.format), c.large), c.loaded) << c.name;
        if (c.box) {
            ASSERT_EQ(boxes.size(), 1u) << c.name;
            EXPECT_EQ(boxes[0], c.box);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
    // Of the four cases only good.bmp loads, so the large icon's data comes from it.
    EXPECT_FALSE(tool.GetBitmapData(1).IsEmpty());
    boxes.clear();
    // A file that cannot be read gets its own message, apart from those for bit count and size.
    EXPECT_EQ(page.LoadIcon(CString(dir.File("missing.bmp").c_str()), 1), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "bmp file is error file \nPlease other file select");
}

} // namespace
