/*
 * Opens the Excel grid manager dialog through the report manager facade on a model of known
 * results, works on its grid, tabs, lists and file commands from inside the modal loop, and checks
 * what is left. The fixture fills the model before a test, and its Run queues the steps before the
 * blocking call that opens the dialog, so they work on the live window. Values needed later are
 * copied to locals of the test, since the dialog has closed once Run returns. File choices are
 * scripted through a static hook of the file dialog, which the fixture clears after each test.
 */
#include <lquimanager/CLQExcelGridCtrl.h>
#include <lquimanager/CLQReportExcelGridManagerDlg.h>
#include <lquimanager/CLQReportManagerUI.h>

#include "../common/UIManagerTestSupport.h"

#include <lqdata/CLQArchiveManager.h>
#include <lqreportmanager/CLQExcelGridManagerProperty.h>
#include <lquiex/CLQListCtrl.h>
#include <lquiex/CLQSubListCtrl.h>

#include <lqui/LQUiTabCtrl.h>

#include <mfcwnd/CFileDialog.h>
#include <mfcwnd/WindowFunctions.h>

#include <testsupport/TempDir.h>

#include <QFileDialog>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Only a name that starts with a bracket gets a fresh identifier: "Diameter" stays a plain label,
// while "[Diameter]" is a result that a cell can bind to. The name must not be null, since its
// first character is read; an empty one is fine, as that character is then the terminator.
CLQResultWindowItem Result(const char* name, int index = 0)
{
    CLQResultWindowItem item;
    item.SetItemName(name);
    item.SetItemIndex(index);
    if (name[0] == '[') {
        CLQGUID id;
        id.Create();
        item.SetItemID(id);
    }
    return item;
}

// Basic results in three columns (a name column and two results), statistic results in two, two images.
void FillModel(CLQExcelGridManagerProperty& model)
{
    CLQResultWindowArray* basic = model.GetBasicResultItemArray();
    // The array is flat and the column count folds it into rows: nine names in three columns give
    // the headings Item, Value, Tolerance and then the rows Diameter and Radius. The list shows
    // only the last two, so its cell (1, 1) is "[Radius]" and (1, 2) is empty, which the tests
    // below rely on.
    basic->SetColumnCount(3);
    for (const char* name :
         {"Item", "Value", "Tolerance", "Diameter", "[Diameter]", "[Tol D]", "Radius", "[Radius]", ""})
        basic->Add(Result(name, 1));
    CLQResultWindowArray* statistic = model.GetStatisticResultItemArray();
    // Four names in two columns give the headings and a single row, so "[Mean]" is at row 0,
    // column 1 of the statistic list.
    statistic->SetColumnCount(2);
    for (const char* name : {"Statistic", "Value", "Mean", "[Mean]"})
        statistic->Add(Result(name, 2));
    // The images have no heading entries in front, so "[Image 1]" is list row 0 and "[Chart]" list
    // row 1.
    model.GetImageResultItemArray()->Add(Result("[Image 1]", 0));
    model.GetImageResultItemArray()->Add(Result("[Chart]", 100));
}

// Null when no modal dialog is up or when the active one is of another kind, so the result also
// tells whether the grid manager is still the active dialog.
CLQReportExcelGridManagerDlg* Manager()
{
    return dynamic_cast<CLQReportExcelGridManagerDlg*>(uimtest::ModalDialog());
}

void Select(CLQGridCtrl* grid, int r1, int c1, int r2, int c2) { grid->SetSelectedRange(r1, c1, r2, c2); }

// Index 0 is the heading line itself, so reading starts at 1 and the result has one entry fewer
// than the grid's count: 31 grid rows give the texts "1" to "30".
std::vector<std::string> Headings(CLQGridCtrl* grid, bool rows)
{
    std::vector<std::string> texts;
    const int count = rows ? grid->GetRowCount() : grid->GetColumnCount();
    for (int i = 1; i < count; ++i)
        texts.push_back((rows ? grid->GetItemText(i, 0) : grid->GetItemText(0, i)).str());
    return texts;
}

// The expected row headings, from 1 up to and including the count; a count of zero gives an empty
// list.
std::vector<std::string> Numbers(int count)
{
    std::vector<std::string> texts;
    for (int i = 1; i <= count; ++i)
        texts.push_back(std::to_string(i));
    return texts;
}

// Steps through single characters, so both ends must be one-letter texts in ascending order. A
// heading beyond "Z" has to be appended by hand, as the insert test does with "AA".
std::vector<std::string> Letters(const char* from, const char* to)
{
    std::vector<std::string> texts;
    for (char c = from[0]; c <= to[0]; ++c)
        texts.push_back(std::string(1, c));
    return texts;
}

// The model belongs to the fixture and outlives every Run, so a test can open the dialog several
// times on the same data and check afterwards that the caller's copy was left alone.
class ExcelGridManager : public uimtest::UIFolder
{
protected:
    void SetUp() override
    {
        uimtest::UIFolder::SetUp();
        FillModel(m_model);
    }
    void TearDown() override
    {
        // The hook is static: left in place, it would answer the file dialogs of later tests with
        // a path from this one.
        CFileDialog::SetTestHook({});
        uimtest::UIFolder::TearDown();
    }
    // Runs the dialog through the facade with the steps, then closes it.
    INT_PTR Run(const std::function<void(CLQReportExcelGridManagerDlg*)>& steps)
    {
        // Queued first, because the facade call below does not return before the dialog is closed.
        // The steps are captured by value, while the locals they refer to stay alive in the
        // waiting test.
        uimtest::WhenModal([steps] {
            CLQReportExcelGridManagerDlg* d = Manager();
            ASSERT_NE(d, nullptr);
            steps(d);
            // The steps may have closed the dialog themselves. Ending it only while it is active
            // and its loop still runs keeps a result they caused, such as IDOK, from being
            // replaced by IDCANCEL.
            if (Manager() == d && d->ContinueModal())
                d->EndDialog(IDCANCEL);
        });
        return LQF_GetReportManagerUI().ShowExcelGridManager(nullptr, &m_model);
    }
    static void ChooseFile(const std::string& path)
    {
        // The path is captured by value, since the hook runs only later, when the dialog under
        // test opens its file dialog; IDOK then stands for the user accepting the choice.
        CFileDialog::SetTestHook([path](QFileDialog& dialog) {
            dialog.selectFile(QString::fromStdString(path));
            return IDOK;
        });
    }

    CLQExcelGridManagerProperty m_model;
    lqtest::TempDir m_dir;
};

} // namespace

// Reads the untouched grid first and then inserts a column and a row at the selected cell, so the
// two sets of headings can be compared with the ones the dialog opened with.
TEST_F(ExcelGridManager, AFreshGridIsAWorksheetAndInsertsRenumber)
{
    std::vector<std::string> rows, columns, tabs, afterColumn, afterRow;
    std::string basicCell, imageName;
    Run([&](CLQReportExcelGridManagerDlg* d) {
        CLQGridCtrl* grid = d->GetGrid();
        rows = Headings(grid, true);
        columns = Headings(grid, false);
        for (int i = 0; i < d->GetTab()->GetItemCount(); ++i) {
            char text[64] = {};
            TCITEM tab{};
            // GetItem copies the text only if the mask asks for it, and the size bounds the copy
            // into the caller's buffer. The buffer is cleared for each tab, so a failed read gives
            // an empty text and not the previous tab's.
            tab.mask = TCIF_TEXT;
            tab.pszText = text;
            tab.cchTextMax = sizeof text;
            d->GetTab()->GetItem(i, &tab);
            tabs.push_back(text);
        }
        basicCell = d->GetBasicList()->GetItemText(1, 1).str();
        imageName = d->GetImageList()->GetItemText(1, 0).str();
        // Row 4, column 3 is cell C4. The column is inserted there first, which makes 27 columns
        // of 26, and then the row, which makes 31 rows of 30.
        Select(grid, 4, 3, 4, 3);
        d->OnBnClickedInsertColumn();
        afterColumn = Headings(grid, false);
        d->OnBnClickedInsertRow();
        afterRow = Headings(grid, true);
    });
    EXPECT_EQ(rows, Numbers(30));
    EXPECT_EQ(columns, Letters("A", "Z"));
    EXPECT_EQ(tabs, (std::vector<std::string>{"Basic Result", "Statistic Result", "Image"}));
    EXPECT_EQ(basicCell, "[Radius]");
    EXPECT_EQ(imageName, "[Chart]");
    // The new third column reads "C", the following ones run on from "D" to "AA".
    std::vector<std::string> shifted = Letters("A", "Z");
    // Headings follow the position and do not travel with their columns, so the 27th column needs
    // a two-letter name.
    shifted.push_back("AA");
    EXPECT_EQ(afterColumn, shifted);
    EXPECT_EQ(afterRow, Numbers(31));
}

// Tests both sides of the limit: a selection that covers all rows or all columns is refused as a
// whole with a message, while one that spares a single line goes through without any. Every case
// opens a new dialog with 30 rows and 26 columns.
TEST_F(ExcelGridManager, DeletingRowsAndColumnsKeepsOneOfEach)
{
    const struct
    {
        const char* what;
        bool rows;
        // Grid indexes from 1 with both ends included, so 2 to 30 takes 29 of the 30 rows.
        int from, to; // -1: no selection
        // The headings left along the tested direction; a refused deletion keeps the full 30 or
        // 26.
        int leftOver;
        // The exact text of the expected message, or null if the deletion must pass without one.
        const char* box;
    } cases[] = {
        {"all rows", true, 1, 30, 30, "You cannot delete all columns or rows!"},
        {"29 rows", true, 2, 30, 1, nullptr},
        {"rows without a selection", true, -1, -1, 30,
         "There are no selected cells in the grid!\nYou must select it!"},
        {"all columns", false, 1, 26, 26, "You cannot delete all columns or rows!"},
        {"25 columns", false, 1, 25, 1, nullptr},
    };
    for (const auto& c : cases) {
        uimtest::BoxRecorder boxes;
        std::vector<std::string> headings;
        Run([&](CLQReportExcelGridManagerDlg* d) {
            CLQGridCtrl* grid = d->GetGrid();
            // The selection spans only three cells across the chosen lines, so a deletion goes by
            // the rows or columns it touches and does not need whole lines to be selected.
            if (c.from > 0) {
                if (c.rows)
                    Select(grid, c.from, 1, c.to, 3);
                else
                    Select(grid, 1, c.from, 3, c.to);
            }
            c.rows ? d->OnBnClickedDeleteRow() : d->OnBnClickedDeleteColumn();
            headings = Headings(grid, c.rows);
        });
        EXPECT_EQ(headings.size(), size_t(c.leftOver)) << c.what;
        // The survivor has to be renumbered. When columns 1 to 25 go, the one left used to read
        // "Z" and must now read "A".
        if (c.leftOver == 1)
            EXPECT_EQ(headings[0], c.rows ? "1" : "A") << c.what;
        ASSERT_EQ(boxes.boxes.size(), c.box ? 1u : 0u) << c.what;
        if (c.box)
            EXPECT_EQ(boxes.boxes[0].text, c.box) << c.what;
    }
}

// A typed text binds its cell only if it equals the bracketed name of a known result, letter case
// included. The kind of list the name is found in decides the type of the cell, and FindResult has
// to give the same answer as the typed cell.
TEST_F(ExcelGridManager, TypedAndCutNamesBindOnlyBracketedResults)
{
    const struct
    {
        const char* text;
        int type;
    } cases[] = {{"[Diameter]", LQGRID_DATA_BASIC}, {"[Mean]", LQGRID_DATA_STATISTIC},
                 {"[Image 1]", LQGRID_DATA_IMAGE},  {"[Nothing]", LQGRID_DATA_NONE},
                 {"Diameter", LQGRID_DATA_NONE},    {"[diameter]", LQGRID_DATA_NONE}};
    Run([&](CLQReportExcelGridManagerDlg* d) {
        CLQExcelGridCtrl* grid = d->GetGrid();
        for (const auto& c : cases) {
            // A bound cell first, so that an unknown name is seen to unbind it.
            grid->ValidateAndModifyCellContents(2, 2, "[Radius]");
            ASSERT_EQ(grid->GetCell(2, 2)->GetMeasureType(), LQGRID_DATA_BASIC);
            grid->ValidateAndModifyCellContents(2, 2, c.text);
            const CLQGridCellBase* cell = grid->GetCell(2, 2);
            // Receives the result that FindResult finds. The cell must hold the same identifier,
            // so a binding is checked against the identifier created in Result and not just
            // against the text.
            CLQResultWindowItem expected;
            const int found = d->FindResult(c.text, &expected);
            EXPECT_EQ(cell->GetMeasureType(), c.type) << c.text;
            // The state flag and the type must agree: the flag is set for a bound cell and cleared
            // again once an unknown name replaces the bound one.
            EXPECT_EQ((cell->GetState() & GVIS_MEASURE) != 0, c.type != LQGRID_DATA_NONE) << c.text;
            EXPECT_EQ(cell->GetMeasureID() == expected.GetItemID(), true) << c.text;
            EXPECT_EQ(found, c.type) << c.text;
            if (c.type == LQGRID_DATA_NONE)
                EXPECT_EQ(cell->GetMeasureOrder(), -1) << c.text;
        }
        // Cutting empties and unbinds the selected cells.
        grid->ValidateAndModifyCellContents(3, 3, "[Mean]");
        Select(grid, 3, 3, 3, 3);
        grid->CutSelectedText();
        EXPECT_EQ(grid->GetItemText(3, 3), "");
        EXPECT_EQ(grid->GetCell(3, 3)->GetMeasureType(), LQGRID_DATA_NONE);
        EXPECT_EQ(grid->GetCell(3, 3)->GetState() & GVIS_MEASURE, 0u);
    });
}

// The steps share one dialog and build on each other: the list collected at the end holds the
// cells filled along the way, so a step added, dropped or moved can change that expectation.
TEST_F(ExcelGridManager, ListsFillCellsByDoubleClickDropAndUpload)
{
    uimtest::BoxRecorder boxes;
    Run([&](CLQReportExcelGridManagerDlg* d) {
        CLQExcelGridCtrl* grid = d->GetGrid();
        // Double-click: exactly one selected cell.
        Select(grid, 1, 1, 2, 1);
        // With A1 and A2 both selected the double-click brings up a message; with A1 alone the
        // next one fills the cell.
        d->OnDblClickList(LQGRID_DATA_BASIC, 0, 1);
        EXPECT_EQ(boxes.boxes.size(), 1u);
        Select(grid, 1, 1, 1, 1);
        d->OnDblClickList(LQGRID_DATA_STATISTIC, 0, 1);
        EXPECT_EQ(grid->GetItemText(1, 1), "[Mean]");
        EXPECT_EQ(grid->GetCell(1, 1)->GetMeasureType(), LQGRID_DATA_STATISTIC);

        // An image dropped into a 2 x 2 selection merges it and fills its top-left cell.
        ASSERT_TRUE(d->BeginDrag(LQGRID_DATA_IMAGE, 0, 0));
        EXPECT_EQ(d->GetDragKind(), LQGRID_DATA_IMAGE);
        Select(grid, 2, 2, 3, 3);
        // The drop lands on the bottom-right corner of the selection, so the text found in (2, 2)
        // shows that the target comes from the selection and not from the cell under the pointer.
        d->DropAt(CLQCellID(3, 3));
        EXPECT_EQ(d->GetDragKind(), 0);
        EXPECT_EQ(grid->GetItemText(2, 2), "[Image 1]");
        EXPECT_TRUE(grid->GetCell(2, 2)->IsMerged());
        EXPECT_EQ(grid->GetCell(2, 2)->GetMeasureType(), LQGRID_DATA_IMAGE);
        // The basic list's name column cannot be dragged; an empty cell neither.
        EXPECT_FALSE(d->BeginDrag(LQGRID_DATA_BASIC, 0, 0));
        EXPECT_FALSE(d->BeginDrag(LQGRID_DATA_BASIC, 1, 2));
        ASSERT_TRUE(d->BeginDrag(LQGRID_DATA_BASIC, 1, 1));
        // Cell (5, 4) lies outside the selection, which still covers rows and columns 2 to 3, so
        // the drop goes to that one cell and merges nothing.
        d->DropAt(CLQCellID(5, 4));
        EXPECT_EQ(grid->GetItemText(5, 4), "[Radius]");
        EXPECT_EQ(grid->GetCell(5, 4)->GetMeasureType(), LQGRID_DATA_BASIC);
        // Released over a grid cell (screen coordinates), the drag drops there; elsewhere nothing.
        for (const bool overGrid : {false, true}) {
            // The miss is tried first, while (6, 4) is still empty; after a hit the "[Mean]" left
            // there would make its check fail.
            ASSERT_TRUE(d->BeginDrag(LQGRID_DATA_STATISTIC, 0, 1));
            CRect rect;
            ASSERT_TRUE(grid->GetCellRect(6, 4, &rect));
            // The rectangle is in the grid's client coordinates while the release takes screen
            // coordinates, hence the conversion below. The point (-50, -50) is above and to the
            // left of the grid.
            CPoint point = overGrid ? rect.CenterPoint() : CPoint(-50, -50);
            grid->ClientToScreen(&point);
            d->OnDragRelease(point);
            EXPECT_EQ(grid->GetItemText(6, 4), overGrid ? "[Mean]" : "") << overGrid;
            EXPECT_EQ(d->GetDragKind(), 0);
        }

        // Upload Column: the basic list's selected column down from the selected cell, only on its tab.
        QTreeView* view = d->GetBasicList()->GetTreeWidget();
        const QModelIndex index = view->model()->index(0, 2);
        // A real mouse click on the view, so that the list notes the selected column through its
        // own handling, as it does for a user.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        ASSERT_EQ(d->GetBasicList()->GetSelectedColIndex(), 2);
        d->GetTab()->SetCurSel(1);
        Select(grid, 10, 5, 10, 5);
        // Column 2 of the basic list is still selected, but the statistic tab is in front, so the
        // button must leave the cell empty.
        d->OnBnClickedUploadColumn();
        EXPECT_EQ(grid->GetItemText(10, 5), "");
        d->GetTab()->SetCurSel(0);
        d->OnBnClickedUploadColumn();
        // Column 2 holds "[Tol D]" in the Diameter row and nothing in the Radius row, so row 10 is
        // filled and row 11 stays empty.
        EXPECT_EQ(grid->GetItemText(10, 5), "[Tol D]");
        EXPECT_EQ(grid->GetItemText(11, 5), "");
        EXPECT_EQ(grid->GetCell(10, 5)->GetMeasureType(), LQGRID_DATA_BASIC);

        // Saving collects the filled cells only, a merged one as its range.
        d->CollectGridItems();
        // Positions are written with the column letter first: cell (5, 4) comes out as D5 and the
        // merged area from (2, 2) to (3, 3) as B2:C3.
        CLQExcelGridItemArray* items = d->GetModel()->GetGridItemArray();
        std::vector<std::string> cells;
        for (INT_PTR i = 0; i < items->GetSize(); ++i)
            cells.push_back((items->GetAt(i)->GetName() + "@" + items->GetAt(i)->GetCellPos()).str());
        EXPECT_EQ(cells, (std::vector<std::string>{"[Mean]@A1", "[Image 1]@B2:C3", "[Radius]@D5", "[Mean]@D6",
                                                   "[Tol D]@E10"}));
    });
    // The caller's model is not the dialog's.
    EXPECT_EQ(m_model.GetGridItemArray()->GetSize(), 0);
}

// Works in three stages on one file: save it and look into it, try to open broken files over an
// unsaved edit, then load the good file. The broken short copy is made from the bytes of the good
// one, so the first stage has to succeed.
TEST_F(ExcelGridManager, SesFilesRoundTripAndADamagedOneChangesNothing)
{
    const fs::path ses = m_dir.Path() / "grid.ses";
    std::string caption;
    Run([&](CLQReportExcelGridManagerDlg* d) {
        CLQExcelGridCtrl* grid = d->GetGrid();
        grid->ValidateAndModifyCellContents(2, 2, "[Diameter]");
        grid->ValidateAndModifyCellContents(2, 4, "note");
        ChooseFile(ses.string());
        d->OnBnClickedSave();
        EXPECT_FALSE(grid->GetModified());
        caption = GetWindowTextString(d->GetSafeHwnd()).str();
    });
    EXPECT_EQ(caption, "Excel Grid Manager - [grid.ses]");
    CLQArchiveManager archive;
    // Read with the archive class directly, which checks the structure on disk apart from the
    // dialog's own loading: the root must have one child for the model and one for the grid.
    ASSERT_GT(archive.Read(ses.string().c_str()), 0);
    const CLQArchiveElement* root = archive.GetRootElement("Excel Grid Manager");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetChild("Report Grid Manager Property"), nullptr);
    EXPECT_NE(root->GetChild("Report Grid Ctrl"), nullptr);

    // Damaged files: bytes that are no archive, a file cut short, another root, a missing file.
    std::ifstream in(ses, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), {});
    CLQArchiveManager other;
    other.AddRootElement("Another Root");
    ASSERT_TRUE(other.Write((m_dir.Path() / "other.ses").string().c_str()));
    std::ofstream(m_dir.Path() / "garbage.ses", std::ios::binary) << "not an archive at all";
    // Keeps the first two thirds of the bytes, so the file starts like a good one and ends too
    // early.
    std::ofstream(m_dir.Path() / "cut.ses", std::ios::binary) << whole.substr(0, whole.size() * 2 / 3);
    for (const char* name : {"garbage.ses", "cut.ses", "other.ses", "missing.ses"}) {
        uimtest::BoxRecorder boxes;
        std::string text, path;
        bool modified = false;
        int basicRows = 0;
        Run([&](CLQReportExcelGridManagerDlg* d) {
            CLQExcelGridCtrl* grid = d->GetGrid();
            // An unsaved edit made before the failing open. The text, the modified flag, the empty
            // path and the two list rows must all survive, so a failed load leaves the session as
            // it was.
            grid->ValidateAndModifyCellContents(7, 7, "kept");
            ChooseFile((m_dir.Path() / name).string());
            d->OnBnClickedOpen();
            text = grid->GetItemText(7, 7).str();
            modified = grid->GetModified();
            path = d->GetPath().str();
            basicRows = d->GetBasicList()->GetItemCount();
        });
        EXPECT_EQ(text, "kept") << name;
        EXPECT_TRUE(modified) << name;
        EXPECT_EQ(path, "") << name;
        EXPECT_EQ(basicRows, 2) << name;
        ASSERT_EQ(boxes.boxes.size(), 1u) << name;
        // The message must name the file that could not be opened.
        EXPECT_NE(boxes.boxes[0].text.find(name), std::string::npos) << name;
    }

    // The good file comes back whole: texts, bindings and the lists of its model.
    m_model.DeleteAll();
    std::string bound, note;
    int type = -1, basicRows = -1;
    Run([&](CLQReportExcelGridManagerDlg* d) {
        ChooseFile(ses.string());
        d->OnBnClickedOpen();
        bound = d->GetGrid()->GetItemText(2, 2).str();
        note = d->GetGrid()->GetItemText(2, 4).str();
        type = d->GetGrid()->GetCell(2, 2)->GetMeasureType();
        basicRows = d->GetBasicList()->GetItemCount();
        EXPECT_EQ(d->GetPath().str(), ses.string());
        // Loading replaces the contents with what is on disk, so nothing counts as unsaved
        // afterwards.
        EXPECT_FALSE(d->GetGrid()->GetModified());
    });
    EXPECT_EQ(bound, "[Diameter]");
    EXPECT_EQ(note, "note");
    EXPECT_EQ(type, LQGRID_DATA_BASIC);
    EXPECT_EQ(basicRows, 2);
}

// The chosen path runs through a folder that does not exist, so the write must fail. The edit then
// still counts as unsaved, no path is adopted, and a single message names the file.
TEST_F(ExcelGridManager, AFailedWriteKeepsPathCaptionAndModifiedFlag)
{
    uimtest::BoxRecorder boxes;
    bool modified = false;
    std::string path;
    Run([&](CLQReportExcelGridManagerDlg* d) {
        d->GetGrid()->ValidateAndModifyCellContents(2, 2, "x");
        ChooseFile((m_dir.Path() / "no such folder" / "grid.ses").string());
        d->OnBnClickedSaveAs();
        modified = d->GetGrid()->GetModified();
        path = d->GetPath().str();
    });
    EXPECT_TRUE(modified);
    EXPECT_EQ(path, "");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_NE(boxes.boxes[0].text.find("grid.ses"), std::string::npos);
}

// OK with unsaved changes asks first: answering Cancel keeps the dialog open, answering No closes
// it with IDOK. Leaving through OnCancel closes it without a question, even though the same edit
// is pending.
TEST_F(ExcelGridManager, OkAsksAboutModificationsAndEscapeDoesNot)
{
    const struct
    {
        int answer;
        bool closes;
    } cases[] = {{IDCANCEL, false}, {IDNO, true}};
    for (const auto& c : cases) {
        uimtest::BoxRecorder boxes(c.answer);
        bool open = false;
        const INT_PTR result = Run([&](CLQReportExcelGridManagerDlg* d) {
            d->GetGrid()->ValidateAndModifyCellContents(2, 2, "x");
            uimtest::Click(d, IDOK);
            // Read inside the steps, because Run closes a dialog that is still open. The box is
            // part of the condition, so a dialog that merely ignored the click does not count as
            // held open by the question.
            open = d->ContinueModal() && !boxes.boxes.empty();
        });
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_NE(boxes.boxes[0].text.find("There is modified data"), std::string::npos);
        EXPECT_EQ(open, !c.closes);
        // If the question was cancelled, it is Run that ends the dialog, which is why IDCANCEL is
        // the result there.
        EXPECT_EQ(result, c.closes ? IDOK : IDCANCEL);
    }
    uimtest::BoxRecorder boxes(IDYES);
    const INT_PTR escaped = Run([&](CLQReportExcelGridManagerDlg* d) {
        d->GetGrid()->ValidateAndModifyCellContents(2, 2, "x");
        d->OnCancel();
    });
    EXPECT_EQ(escaped, IDCANCEL);
    EXPECT_TRUE(boxes.boxes.empty());
}
