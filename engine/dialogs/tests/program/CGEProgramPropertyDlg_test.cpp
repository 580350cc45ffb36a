#include <gaugeengine/CGEProgramPropertyDlg.h>

#include "../../../core/src/facade/CGEManageState.h"
#include "../../../program/tests/GEProgramTestSupport.h"

#include <gaugeengine/CGEActionConstruct.h>
#include <gaugeengine/CGEActionDelete.h>
#include <gaugeengine/CGEActionInput.h>
#include <gaugeengine/CGEActionManager.h>
#include <gaugeengine/CGEActionMeasure.h>
#include <gaugeengine/CGEActionProgram.h>
#include <gaugeengine/CGEEngineDialogs.h>
#include <gaugeengine/CGEEngineDialogProvider.h>
#include <gaugeengine/CGEGaugeEngineUI.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEPartProgram.h>
#include <gaugeengine/CGEProgramPropertyUIOption.h>
#include <gaugeengine/GEFacadeResources.h>
#include <gaugeengine/GEKindIDs.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CFileDialog.h>

#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportInplaceEdit.h>
#include <lqui/LQUiReportRow.h>

#include <gdi/BitmapFile.h>

#include <lqreportmanager/CLQReportPropertyManager.h>

#include <testsupport/TempDir.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

namespace {

// Holds the program under test and runs a wizard on it. The program outlives each dialog made in a
// test, so its contents can be checked after the dialog is gone.
struct ProgramPropertyDlg : public GEProgramScene
{
    CGEManageState state; // the wizard's templates are the engine's
    CGEPartProgram program;

    int Run(CGEProgramPropertyDlg& dlg, std::function<void()> step)
    {
        // DoModal blocks, so the step is queued first and runs once the modal loop turns. The step
        // has to end the dialog itself, through EndDialog or a successful finish, or DoModal does
        // not return. Tying the timer to the dialog drops the step if the dialog is destroyed
        // first.
        QTimer::singleShot(0, &dlg, std::move(step));
        return static_cast<int>(dlg.DoModal());
    }
};

TEST_F(ProgramPropertyDlg, WithoutTheActionPageTheCommandPageComesFirst)
{
    CGEProgramPropertyUIOption option;
    // Flag 4 controls the action page. In the tests below flag 5 does the same for the save page
    // and flag 6 for the command page, so one flag at 0 leaves two of three pages.
    option.SetFlag(4, 0);
    option.SetTitle("Edit it");
    CGEProgramPropertyDlg dlg(&program, &option);
    int pages = 0;
    CLQWizardPage* first = nullptr;
    Run(dlg, [&] {
        // The page count and active page are read while the wizard runs and compared after it has
        // closed.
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
    file.SetFileType(GEFILETYPE_SELECTED_FILE);
    file.SetFilePathName("");
    CGEProgramPropertyDlg dlg(&program, &option);
    bool open = false;
    const int result = Run(dlg, [&] {
        dlg.OnWizardFinish(); // the Finish button
        // Visibility is taken before EndDialog, since only then does it tell whether the finish
        // was refused. The IDCANCEL checked below comes from the step's own EndDialog; an accepted
        // finish would have given GE_ID_WIZFINISH.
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
    // The id is read back from the property and copied, so it stays usable after the property is
    // deleted further down.
    const CLQGUID secondID = second->GetID();
    CGEProgramBaseAssignCommandAll& commands = program.GetAssignCommand();
    commands.GetAssignCommandExcel().SetUse(1);
    commands.GetAssignCommandExcel().SetForm(secondID);
    commands.GetAssignCommandSaveAsFile().SetUse(1);
    // The folder is given without a closing slash; finishing stores it as "/data/results/", which
    // the check below expects.
    commands.GetAssignCommandSaveAsFile().SetFolder("/data/results");
    commands.GetAssignCommandSaveAsFile().SetFileNameSuffix(GEFILENAME_SUFFIX_NUMBER);
    CGEProgramPropertyUIOption option;
    option.SetFlag(4, 0);
    option.SetFlag(5, 0);
    CGEProgramPropertyDlg dlg(&program, &option);
    const int result = Run(dlg, [&] { dlg.OnWizardFinish(); });
    // The report manager is reached through a global accessor, so both forms are taken out again
    // before the test ends.
    reports.DeleteProperty(second);
    reports.DeleteProperty(first);
    EXPECT_EQ(result, GE_ID_WIZFINISH);
    EXPECT_EQ(commands.GetAssignCommandExcel().GetForm(), secondID);
    EXPECT_EQ(commands.GetAssignCommandSaveAsFile().GetFolder(), CString("/data/results/"));
    EXPECT_EQ(commands.GetAssignCommandSaveAsFile().GetFileNameSuffix(), GEFILENAME_SUFFIX_NUMBER);
    // The test never sets the file type: this is the choice left after finishing with a folder and
    // a suffix.
    EXPECT_EQ(commands.GetAssignCommandSaveAsFile().GetFileType(), GEFILETYPE_GENERATE_NEW_NAME);
}

// Two construct steps with one result each show as two rows with one sub-row each. Removing the
// only sub-row of the first leaves that step without a result, so the whole step goes and the
// second stays untouched.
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
    // The source line is destroyed before the wizard opens, so the steps must not depend on it
    // from here on.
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
        // Only the sub-row is selected, not its parent, so the parent's removal can come only from
        // its last result going.
        records->GetAt(0)->GetChilds()->GetAt(0)->SetSelected(TRUE);
        page.DeleteSelected();
        rows = page.GetReportControl().GetRecords()->GetCount();
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(rows, 1);
    ASSERT_EQ(program.GetActionCount(), 1);
    // The cast holds because the test adds construct steps only. The survivor still has its one
    // result.
    EXPECT_EQ(static_cast<CGEActionConstruct*>(program.GetActionManager().GetAction(0))
                  ->GetResultMeasures()
                  .GetSize(),
              1);
}

TEST_F(ProgramPropertyDlg, IconsMustBe24BitsAndOfTheirSize)
{
    lqtest::TempDir dir;
    // Writes a filled square bitmap of the given side and pixel format into the temporary folder
    // and returns its path.
    auto save = [&](const char* name, int side, QImage::Format format) {
        QImage image(side, side, format);
        image.fill(Qt::red);
        const std::string path = dir.File(name);
        EXPECT_TRUE(image.save(QString::fromStdString(path), "BMP"));
        return CString(path.c_str());
    };
    CGEProgramPropertySaveDlg page;
    CGETool tool;
    // The page is used without a window. It needs the tool before LoadIcon, because the loaded
    // bitmap ends up there.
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
    // Each failing case breaks one rule and keeps the other: the first has the right size but 8
    // bits per pixel, the next two have 24 bits but the wrong side length. A large value of 1 asks
    // for 32 x 32 and 0 for 16 x 16.
    const Case cases[] = {
        {"eight.bmp", 32, QImage::Format_Indexed8, 1, 0, "bmp file bit count is must 24 bit\nPlease reload"},
        {"big.bmp", 16, QImage::Format_RGB888, 1, 0, "bmp file x,y size is must 32x32\nPlease reload"},
        {"small.bmp", 32, QImage::Format_RGB888, 0, 0, "bmp file x,y size is must 16x16\nPlease reload"},
        {"good.bmp", 32, QImage::Format_RGB888, 1, 1, nullptr},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the size of 1 counts only the message of this load.
        boxes.clear();
        EXPECT_EQ(page.LoadIcon(save(c.name, c.side, c.format), c.large), c.loaded) << c.name;
        if (c.box) {
            ASSERT_EQ(boxes.size(), 1u) << c.name;
            EXPECT_EQ(boxes[0], c.box);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
    // Only the last case loads, so the large bitmap found here comes from good.bmp.
    EXPECT_FALSE(tool.GetBitmapData(1).IsEmpty());
    boxes.clear();
    // A file that cannot be read is reported with a message of its own, apart from those for bit
    // count and size.
    EXPECT_EQ(page.LoadIcon(CString(dir.File("missing.bmp").c_str()), 1), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "bmp file is error file \nPlease other file select");
}

} // namespace

namespace {

// The engine's dialogs as a person would answer them.
struct AnsweringDialogs : public CGEEngineDialogs
{
    // Registers itself for as long as it lives. A test therefore declares it before running the
    // wizard, and the destructor takes the pointer away before the object is gone.
    AnsweringDialogs() { GESetEngineDialogs(this); }
    ~AnsweringDialogs() override { GESetEngineDialogs(nullptr); }
    INT_PTR RunInputToolProperty(CLQGUID& tool) override
    {
        asked.push_back("input");
        tool = inputTool;
        return IDOK;
    }
    INT_PTR RunMeasureToolProperty(CGEMeasureBase* measure) override
    {
        asked.push_back("measure tool");
        // Changes the measure it was handed, as the real dialog would, so the test can follow the
        // new name through the page and the steps.
        measure->SetMeasureName(newName);
        return IDOK;
    }
    INT_PTR RunProgramToolProperty(CGEProgramBase* program) override
    {
        asked.push_back("program tool");
        program->SetProgramName(newName);
        return IDOK;
    }
    INT_PTR RunMeasureModeProperty(CGEMeasureBase*) override
    {
        asked.push_back("measure mode");
        return IDOK;
    }
    INT_PTR RunOptimumLine(CGEMeasurePtrArray& list, int& method) override
    {
        asked.push_back("line method");
        // The method is passed both ways: the incoming value is kept for the test before the
        // chosen one replaces it.
        shownMethod = method;
        EXPECT_EQ(list.GetSize(), 1);
        method = chosenMethod;
        return IDOK;
    }
    CLQGUID inputTool;
    CString newName = "Renamed";
    // Stays at -1 if the line method dialog is never asked for, which keeps it apart from the
    // methods 1 and 3 used in the test.
    int shownMethod = -1;
    int chosenMethod = 3;
    std::vector<std::string> asked;
};

// One step of every kind the page shows: input, measure (a line), program, construct with one result,
// delete of the same line; the line is the measure of the measure step and of the delete step.
struct ActionPage : public ProgramPropertyDlg
{
    // The order of these calls fixes the numbers used in the tests. Steps are input 0, measure 1,
    // program 2, construct 3 and delete 4. On the page the construct and delete steps each have a
    // sub-row, so the delete step is row 5 and its measure row 6.
    ActionPage()
    {
        CGEActionManager& actions = program.GetActionManager();
        actions.AddAction(new CGEActionInput);
        CGEMeasureBase* line = measures.CreateMeasure(CLQGUID(GEID_MEASURE_LINE));
        actions.AddMeasureAction(line);
        // A local object that ends with the constructor, so the step has to keep what it needs
        // from it.
        CGEProgramBase called(GETOOL_MEASURE_PROGRAM);
        called.SetProgramName("Called");
        actions.AddProgramAction(&called);
        CGEMeasurePtrArray results;
        results.Add(line);
        CLQGUIDArray ids;
        ids.Add(CLQGUID(GEID_CONSTRUCT_LINE));
        actions.AddConstructAction(ids, results);
        actions.AddDeleteAction(results);
        // The array holds plain pointers, so it is emptied before the line it points to is
        // deleted.
        results.RemoveAll();
        line->RemoveAll();
        delete line;
    }
    // The hook is static and the tests' hooks capture local variables by reference, so it must not
    // stay set after a test.
    ~ActionPage() override { CFileDialog::SetTestHook(nullptr); }

    // The page's rows in list order, sub-rows after their row.
    static std::vector<CGEActionRecord*> Rows(CGEProgramPropertyActionDlg& page)
    {
        // The list is a snapshot of record pointers. The tests fetch it again after an edit or
        // rename instead of relying on the old pointers.
        std::vector<CGEActionRecord*> rows;
        LQUiReportRecords* records = page.GetReportControl().GetRecords();
        for (int i = 0; i < records->GetCount(); ++i) {
            rows.push_back(static_cast<CGEActionRecord*>(records->GetAt(i)));
            LQUiReportRecords* children = records->GetAt(i)->GetChilds();
            for (int k = 0; k < children->GetCount(); ++k)
                rows.push_back(static_cast<CGEActionRecord*>(children->GetAt(k)));
        }
        return rows;
    }
    static void Select(CGEProgramPropertyActionDlg& page, CGEActionRecord* row)
    {
        // Leaves exactly the given row selected. A null row matches none, so passing nullptr
        // clears the selection.
        for (CGEActionRecord* other : Rows(page))
            other->SetSelected(other == row);
        // The selection was set in code, not by a click, so the buttons are brought up to date by
        // hand.
        page.UpdateButtons();
    }
    // Column 1 holds the name.
    static CString Name(CGEActionRecord* row) { return row->GetItem(1)->GetCaption(nullptr); }
    static bool Enabled(CGEProgramPropertyActionDlg& page, int id)
    {
        return page.GetDlgItem(id)->isEnabled();
    }

    // Runs the wizard on the action page only and calls step with it.
    void OnPage(CGEProgramPropertyUIOption& option,
                const std::function<void(CGEProgramPropertyActionDlg&)>& step)
    {
        // Turns off the save and command pages in the caller's option, which leaves the action
        // page as the only one. Other flags the test has set, such as flag 7, stay as they are.
        option.SetFlag(5, 0);
        option.SetFlag(6, 0);
        CGEProgramPropertyDlg dlg(&program, &option);
        // The page reference is valid only inside the step, because the dialog is a local of this
        // method. Checks on the program can follow after it.
        Run(dlg, [&] {
            step(dlg.GetActionPage());
            dlg.EndDialog(IDCANCEL);
        });
    }
};

// Walks the selection over all seven rows and compares the buttons with a table, then tries two
// rows, no row, and an option that forbids deleting.
TEST_F(ActionPage, EachButtonServesItsRows)
{
    CGEProgramPropertyUIOption option;
    OnPage(option, [&](CGEProgramPropertyActionDlg& page) {
        const std::vector<CGEActionRecord*> rows = Rows(page);
        // input, measure, program, construct, its result, delete, its measure
        ASSERT_EQ(rows.size(), 7u);
        EXPECT_EQ(page.GetReportControl().GetImageManager()->GetCount(), 8); // the 16 x 16 icons
        EXPECT_EQ(Name(rows[2]), CString("Called"));
        struct Case
        {
            int row;
            bool edit, rename, measure, method;
        };
        // Only the measure row offers all the buttons. The construct and delete rows themselves
        // offer nothing but Delete, yet the construct's result in row 4 can be edited and renamed,
        // while the deleted measure in row 6 cannot.
        const Case cases[] = {
            {0, true, false, false, false},  {1, true, true, true, true},   {2, true, true, false, false},
            {3, false, false, false, false}, {4, true, true, false, false}, {5, false, false, false, false},
            {6, false, false, false, false},
        };
        for (const Case& c : cases) {
            Select(page, rows[static_cast<std::size_t>(c.row)]);
            EXPECT_EQ(Enabled(page, CGEProgramPropertyActionDlg::kEdit), c.edit) << c.row;
            EXPECT_EQ(Enabled(page, CGEProgramPropertyActionDlg::kRename), c.rename) << c.row;
            EXPECT_TRUE(Enabled(page, CGEProgramPropertyActionDlg::kDelete)) << c.row;
            EXPECT_EQ(Enabled(page, CGEProgramPropertyActionDlg::kMeasure), c.measure) << c.row;
            EXPECT_EQ(Enabled(page, CGEProgramPropertyActionDlg::kMethod), c.method) << c.row;
        }
        // Row 6 is still selected from the last case, so adding row 0 makes two.
        rows[0]->SetSelected(TRUE); // two rows: only Delete
        page.UpdateButtons();
        EXPECT_FALSE(Enabled(page, CGEProgramPropertyActionDlg::kEdit));
        EXPECT_TRUE(Enabled(page, CGEProgramPropertyActionDlg::kDelete));
        Select(page, nullptr);
        EXPECT_FALSE(Enabled(page, CGEProgramPropertyActionDlg::kDelete));
    });
    CGEProgramPropertyUIOption locked;
    // With flag 7 off the button is disabled and a direct call of DeleteSelected does nothing
    // either, so the program keeps its five steps.
    locked.SetFlag(7, 0);
    OnPage(locked, [&](CGEProgramPropertyActionDlg& page) {
        Select(page, Rows(page)[0]);
        EXPECT_FALSE(Enabled(page, CGEProgramPropertyActionDlg::kDelete));
        page.DeleteSelected();
        EXPECT_EQ(program.GetActionCount(), 5);
    });
}

TEST_F(ActionPage, TheListStretchesAndTheButtonsKeepToTheRight)
{
    CGEProgramPropertyUIOption option;
    OnPage(option, [&](CGEProgramPropertyActionDlg& page) {
        CWnd* edit = page.GetDlgItem(CGEProgramPropertyActionDlg::kEdit);
        // Both rectangles are taken before the resize, as the checks compare against them.
        const QRect list = page.GetReportControl().geometry();
        const QRect button = edit->geometry();
        page.resize(page.width() + 100, page.height() + 40);
        EXPECT_EQ(page.GetReportControl().geometry().size(), list.size() + QSize(100, 40));
        // The button moves by the added width alone: one at x = 300 goes to x = 400 and keeps its
        // y and its size, while the list takes up both the 100 and the 40.
        EXPECT_EQ(edit->geometry(), button.translated(100, 0));
    });
}

TEST_F(ActionPage, AnInputRowLeftWithoutToolGoesButItsStepStays)
{
    AnsweringDialogs dialogs;
    CGEProgramPropertyUIOption option;
    OnPage(option, [&](CGEProgramPropertyActionDlg& page) {
        Select(page, Rows(page)[0]);
        page.EditSelected();
        // One of the seven rows is gone from the list, although the program still has its five
        // steps when the wizard has closed. Row count and step count can therefore differ after an
        // edit.
        EXPECT_EQ(Rows(page).size(), 6u);
    });
    EXPECT_EQ(dialogs.asked, std::vector<std::string>{"input"});
    EXPECT_EQ(program.GetActionCount(), 5);
}

// A measure and the delete step that refers to it must show the same name. The test renames the
// measure twice, first through the tool dialog and then in place, and looks at rows 1 and 6 after
// each.
TEST_F(ActionPage, ANameFromTheToolDialogOrTheListReachesTheDeletedMeasure)
{
    AnsweringDialogs dialogs;
    CGEProgramPropertyUIOption option;
    OnPage(option, [&](CGEProgramPropertyActionDlg& page) {
        std::vector<CGEActionRecord*> rows = Rows(page);
        Select(page, rows[1]);
        page.EditSelected();
        rows = Rows(page);
        EXPECT_EQ(Name(rows[1]), CString("Renamed"));
        EXPECT_EQ(Name(rows[6]), CString("Renamed"));
        EXPECT_NE(Name(rows[4]), CString("Renamed")); // the construct's result is a measure of its own

        // In place: the edit opens on the name, Enter gives it to the measure and on to the delete step.
        CGEActionReportControl& list = page.GetReportControl();
        page.RenameSelected();
        LQUiReportInplaceEdit* edit = list.GetInplaceEdit();
        ASSERT_TRUE(edit && edit->IsEditing());
        EXPECT_EQ(edit->GetWindowText(), CString("Renamed"));
        // The cursor stands behind the seventh and last letter of "Renamed".
        EXPECT_EQ(edit->GetEditWidget()->cursorPosition(), 7);
        edit->SetWindowText("Edge");
        // Moving the edit to no item ends it and takes over the typed text.
        list.EditItem(nullptr);
        rows = Rows(page);
        EXPECT_EQ(Name(rows[1]), CString("Edge"));
        EXPECT_EQ(Name(rows[6]), CString("Edge"));
        EXPECT_FALSE(rows[1]->GetItem(1)->IsEditable()); // a click does not rename
    });
    // Steps are counted without sub-rows: the deleted measure shown in row 6 belongs to step 4.
    auto* step = static_cast<CGEActionMeasure*>(program.GetActionManager().GetAction(1));
    EXPECT_EQ(step->GetMeasureNameOnly(), CString("Edge"));
    auto* deletion = static_cast<CGEActionDelete*>(program.GetActionManager().GetAction(4));
    EXPECT_EQ(deletion->GetDeleteMeasures()[0]->GetMeasureName(), CString("Edge"));
}

TEST_F(ActionPage, MethodAndMeasureRunTheirDialogsOnTheMeasure)
{
    AnsweringDialogs dialogs;
    auto* step = static_cast<CGEActionMeasure*>(program.GetActionManager().GetAction(1));
    ASSERT_NE(step->GetMeasure()->GetOptionData(), nullptr);
    // Starts from method 1, so the test can tell the value the dialog was shown from the 3 it
    // hands back.
    step->GetMeasure()->GetOptionData()->SetCalcMethod(1);
    CGEProgramPropertyUIOption option;
    OnPage(option, [&](CGEProgramPropertyActionDlg& page) {
        Select(page, Rows(page)[1]);
        page.MethodSelected();
        page.MeasureSelected();
        // The calls are made directly, past the disabled buttons, so the page itself has to turn
        // them down. The list of asked dialogs stays at two entries.
        Select(page, Rows(page)[2]); // not a measure: neither runs
        page.MethodSelected();
        page.MeasureSelected();
    });
    EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"line method", "measure mode"}));
    EXPECT_EQ(dialogs.shownMethod, 1);
    EXPECT_EQ(step->GetMeasure()->GetOptionData()->GetCalcMethod(), 3);
}

TEST_F(ActionPage, ADoubleClickEditsTheRow)
{
    AnsweringDialogs dialogs;
    CGEProgramPropertyUIOption option;
    OnPage(option, [&](CGEProgramPropertyActionDlg& page) {
        CGEActionReportControl& list = page.GetReportControl();
        // Row 2 is the program step; the rows before it have no sub-rows, so the numbering matches
        // that of the steps.
        const CRect cell = list.GetItemRect(list.GetRows()->GetAt(2), list.GetColumns()->GetAt(1));
        // The view hands the list its mouse messages in the list's client coordinates.
        const LPARAM at = MAKELPARAM(cell.left + 20, cell.top + cell.Height() / 2);
        // Windows sends a button press ahead of a double click. The press selects the row, which
        // the enabled Rename button shows, and the double click then edits it.
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        EXPECT_TRUE(Enabled(page, CGEProgramPropertyActionDlg::kRename));
        list.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        // The double click opens the tool dialog and must not start renaming in place as well.
        EXPECT_FALSE(list.GetInplaceEdit() && list.GetInplaceEdit()->IsEditing());
    });
    EXPECT_EQ(dialogs.asked, std::vector<std::string>{"program tool"});
    auto* call = static_cast<CGEActionProgram*>(program.GetActionManager().GetAction(2));
    EXPECT_EQ(call->GetProgramName(), CString("Renamed"));
}

TEST_F(ActionPage, TheProviderRunsTheWizardWithItsIcon)
{
    // Here the engine's own provider is registered instead of the answering one, so the real route
    // from the engine's interface to the wizard is run.
    GESetEngineDialogs(&GetGEEngineDialogProvider());
    CGEProgramPropertyUIOption option;
    option.SetFlag(4, 0);
    option.SetFlag(6, 0);
    program.GetProgramTool().SetName("Part");
    program.GetProgramTool().SetDescription("Made by hand");
    bool icon = false;
    // The wizard is created inside ShowProgramPropertyWnd, so there is no dialog to tie the timer
    // to. The step has to look it up among the application's windows.
    QTimer::singleShot(0, [&] {
        auto* dlg = dynamic_cast<CGEProgramPropertyDlg*>(QApplication::activeModalWidget());
        // If the active modal widget is not the wizard, the visible top-level windows are searched
        // for it.
        if (!dlg)
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* found = dynamic_cast<CGEProgramPropertyDlg*>(top); found && found->isVisible())
                    dlg = found;
        ASSERT_NE(dlg, nullptr);
        icon = !dlg->windowIcon().isNull();
        dlg->OnWizardFinish();
    });
    // Returns only after the queued step has finished the wizard, so the captured icon flag is set
    // by then.
    const INT_PTR result = GetGEGaugeEngineUI()->ShowProgramPropertyWnd(&program, &option);
    GESetEngineDialogs(nullptr);
    EXPECT_EQ(result, GE_ID_WIZFINISH);
    EXPECT_TRUE(icon);
    EXPECT_EQ(program.IsModified(), 1);
}

TEST_F(ActionPage, TheCommandPageTakesEachClickAndSharesOneSaveDialog)
{
    CGEProgramPropertyUIOption option;
    option.SetFlag(4, 0);
    option.SetFlag(5, 0);
    option.SetFlag(8, 0);
    CGEProgramBaseAssignCommandAll& commands = program.GetAssignCommand();
    CGEProgramBaseAssignCommandSaveAsFile& file = commands.GetAssignCommandSaveAsFile();
    lqtest::TempDir dir;
    const CString old(dir.File("old.csv").c_str());
    const CString chosen(dir.File("new.csv").c_str());
    // Creates both files on disk. The QFile is a temporary and closes at the end of the statement.
    for (const CString& path : {old, chosen})
        QFile(path.GetString()).open(QIODevice::WriteOnly);
    // The command starts switched off although it already has a path, so its inner controls have
    // to start disabled.
    file.SetUse(0);
    file.SetFilePathName(old);
    QString title;
    QString initial;
    // Runs in place of the file dialog's own loop. Title and preselected file are read before
    // selectFile changes the selection.
    CFileDialog::SetTestHook([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        initial = dialog.selectedFiles().value(0);
        dialog.selectFile(chosen.GetString());
        return IDOK;
    });
    CGEProgramPropertyDlg dlg(&program, &option);
    Run(dlg, [&] {
        CGEProgramPropertyCommandDlg& page = dlg.GetCommandPage();
        EXPECT_FALSE(page.GetSendToExcelBox().isEnabled());
        EXPECT_FALSE(page.GetDlgItem(19180)->isEnabled()); // switched off with the outer box
        // Each click reaches the command data at once, as the checks read it before the finish.
        // The outer box enables only 19176, because 19180 belongs to the inner choice of a
        // selected file.
        page.GetSaveAsFileBox().GetTitleButton().GetButtonWidget()->click();
        EXPECT_EQ(file.IsUse(), 1);
        EXPECT_TRUE(page.GetDlgItem(19176)->isEnabled());
        EXPECT_FALSE(page.GetDlgItem(19180)->isEnabled());
        // The two choices exclude each other: picking the selected file disables 19176 and enables
        // 19180.
        page.GetSelectFileBox().GetTitleButton().GetButtonWidget()->click();
        EXPECT_EQ(file.GetFileType(), GEFILETYPE_SELECTED_FILE);
        EXPECT_FALSE(page.GetDlgItem(19176)->isEnabled());
        ASSERT_TRUE(page.GetDlgItem(19180)->isEnabled());
        auto* edit = dynamic_cast<CGECSVFileBrowseEdit*>(page.GetDlgItem(19180));
        ASSERT_NE(edit, nullptr);
        // Opens the shared save dialog, which the hook answers with new.csv. The edit shows that
        // path at once, and the command data is checked for it after the finish.
        edit->GetBrowseButton()->click();
        EXPECT_EQ(edit->GetWindowText(), chosen);
        dlg.OnWizardFinish();
    });
    EXPECT_EQ(title, QString("CSV Save..."));
    EXPECT_TRUE(initial.endsWith("old.csv")) << initial.toStdString();
    EXPECT_EQ(file.GetFilePathName(), chosen);
    // Two calls give the same address, so one dialog object serves them both.
    EXPECT_EQ(&CGECSVFileBrowseEdit::GetSaveDialog(), &CGECSVFileBrowseEdit::GetSaveDialog());
}

TEST_F(ActionPage, TheSavePageLoadsAnIconThroughTheOpenDialog)
{
    lqtest::TempDir dir;
    QImage image(16, 16, QImage::Format_RGB888);
    image.fill(Qt::blue);
    const std::string path = dir.File("small.bmp");
    ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
    // Answers the open dialog with the bitmap saved above, whose 16 x 16 size and 24 bits fit the
    // small icon.
    CFileDialog::SetTestHook([&](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(path));
        return IDOK;
    });
    CGEProgramPropertyUIOption option;
    option.SetFlag(4, 0);
    option.SetFlag(6, 0);
    CGEProgramPropertyDlg dlg(&program, &option);
    Run(dlg, [&] {
        CGEProgramPropertySaveDlg& page = dlg.GetSavePage();
        // The argument 0 asks for the small icon, and the result 1 means that it was loaded.
        EXPECT_EQ(page.BrowseIcon(0), 1);
        // Typing changes the program's tool right away: the wizard is ended with IDCANCEL, and the
        // name is still "Typed" afterwards, as is the loaded icon.
        dynamic_cast<CEdit*>(page.GetDlgItem(19197))->SetWindowText("Typed");
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(program.GetProgramTool().GetBitmapData(0).IsEmpty());
    EXPECT_EQ(program.GetProgramTool().GetName(), CString("Typed"));
}

} // namespace
