// The report exports with real result windows: the table a setting takes, its placement in the report,
// the images of the image windows, the grid report and the start of the report program.
// With LQ_REPORT_EXPORT_DIR set, the ReportFiles tests leave their CSV and XML files there with what they
// should hold, for a reader other than ours (report_files_check.py).

#include <quendalexport/CGVLResultExportManager.h>

#include <quendalresults/CGVLResultBasicWnd.h>
#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalresults/CGVLResultRecord.h>
#include <quendalresults/CGVLResultStatisticWnd.h>

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalsettings/CGVLConfig.h>

#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <gaugeengine/CGEReportStruct.h>

#include <lqreportmanager/CLQExcelGridItemData.h>
#include <lqreportmanager/CLQExcelGridManagerProperty.h>
#include <lqreportmanager/CLQExcelReportProperty.h>
#include <lqreportmanager/CLQImageItem.h>
#include <lqreportmanager/CLQReportManager.h>
#include <lqreportmanager/CLQReportSettingProperty.h>
#include <lqreportmanager/CLQReportTable.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lquiex/CLQReportColumn.h>
#include <lquiex/CLQReportControl.h>

#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRecordItem.h>
#include <lqui/LQUiReportRow.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQImage.h>

#include <mfcwnd/CMDIFrameWnd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Ids built from different numbers differ only in Data1, so the same n in two places names the
// same column. The grid tests rely on that: a mapping with columnId(3) finds the column that
// FillBasic captioned "Value".
CLQGUID columnId(int n)
{
    GUID g{};
    g.Data1 = static_cast<DWORD>(0x5EED0000 + n);
    return CLQGUID(g);
}

// A column for Fill. The caption is only pointed at, so its text has to live until Fill has built
// the column; the literals and the constant kTrickyCells used here do.
struct Column
{
    CLQGUID id;
    const char* caption;
    BOOL visible = TRUE;
};

// A row of cell texts; fewer texts than columns leave the last cells without an item.
struct Row
{
    Texts cells;
    std::vector<Texts> children = {};
    // Says something only for a row with children: FALSE adds it collapsed, so the tests can see
    // whether its child rows are still exported.
    BOOL expanded = TRUE;
};

// Makes one text item per cell, in order, and leaves the new record to the caller. Fill passes it
// on either to a parent's child list or to the report itself.
CGVLResultRecord* recordOf(const Texts& cells)
{
    auto* record = new CGVLResultRecord(nullptr, nullptr, nullptr);
    for (const std::string& text : cells)
        record->AddItem(new LQUiReportRecordItemText(text.c_str()));
    return record;
}

// Replaces the whole content of a result window, so a test may fill the same window again. Text
// number i of a row belongs to column number i, counting hidden columns too, which is why rows in
// FillBasic carry a text for the hidden column as well.
void Fill(CGVLResultWnd& window, const std::vector<Column>& columns, const std::vector<Row>& rows)
{
    CLQReportControl* report = window.GetReportControl();
    report->GetColumns()->RemoveAll();
    report->GetRecords()->RemoveAll();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The index i ties the column to the record item at the same position; reordering the
        // columns alone would show the texts under the wrong captions.
        auto* column = new CLQReportColumn(static_cast<int>(i), columns[i].caption, 50);
        column->SetID(columns[i].id);
        report->AddColumn(column);
        column->SetVisible(columns[i].visible);
    }
    for (const Row& row : rows) {
        CGVLResultRecord* record = recordOf(row.cells);
        for (const Texts& child : row.children)
            record->GetChilds()->Add(recordOf(child));
        // The children are already in place here, so the expanded state is set on a complete
        // record before the report gets it.
        record->SetExpanded(row.expanded);
        report->AddRecord(record);
    }
    // Comes once, after the last record, so that the rows are there when a test picks one by its
    // index through GetRows.
    report->Populate();
}

Texts Header(const CLQReportTable& table)
{
    Texts texts;
    for (INT_PTR i = 0; i < table.GetHeader().GetSize(); ++i)
        texts.push_back(table.GetHeader()[i].GetValue().str());
    return texts;
}

// Copies the table into plain strings so that a test can compare all rows at once. A table without
// rows gives an empty vector, and an empty cell gives an empty string, so a short row still shows
// its full width.
std::vector<Texts> Rows(const CLQReportTable& table)
{
    std::vector<Texts> rows;
    for (int r = 0; r < table.GetRowCount(); ++r) {
        // Declared inside the loop so that each GetRow call fills an empty row, not one that holds
        // the cells of the row before.
        CLQReportTableRow cells;
        table.GetRow(r, &cells);
        Texts texts;
        for (INT_PTR i = 0; i < cells.GetSize(); ++i)
            texts.push_back(cells[i].GetValue().str());
        rows.push_back(texts);
    }
    return rows;
}

// Gives the addresses of one placed list, such as "B3", and not the data that goes there; the data
// is in m_strData of the same items.
Texts Cells(const CGEReportStructResultItem& items)
{
    Texts cells;
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        cells.push_back(items[i].m_strCell.str());
    return cells;
}

Texts ImageCells(CGEReportStruct& report)
{
    Texts cells;
    const CGEReportStructImageItemArray& images = *report.GetImage()->GetResultArray();
    for (INT_PTR i = 0; i < images.GetSize(); ++i)
        cells.push_back(images[i].m_strCell.str());
    return cells;
}

// fromStdString reads the bytes as UTF-8, so the texts outside ASCII in kTrickyCells reach the
// JSON file unchanged.
QJsonArray JsonTexts(const Texts& texts)
{
    QJsonArray array;
    for (const std::string& text : texts)
        array.append(QString::fromStdString(text));
    return array;
}

// The function returns void because ASSERT_TRUE needs that. A file that cannot be opened marks the
// test as failed and leaves this function, but the calling test goes on.
void WriteJson(const std::filesystem::path& path, const QJsonObject& object)
{
    QFile file(QString::fromStdString(path.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(object).toJson());
}

const CLQGUID kAlign(kGVLColumnAlign);
const CLQGUID kIcon(kGVLColumnIcon);
const CLQGUID kDiagram(kGVLColumnDiagram);

// Every test works on the one export manager that GetGVLResultExportManager returns. SetUp
// therefore points it at this test's folders and callbacks, and TearDown takes all of them back so
// that nothing carries over to the next test.
class ReportExport : public lqtest::TempRegistry
{
protected:
    // A failed ASSERT here keeps the test body from running, while TearDown still runs. The base
    // class comes before the first use of m_home, and the scripted message boxes are in place
    // before any window is created.
    void SetUp() override
    {
        lqtest::TestApp();
        TempRegistry::SetUp();
        m_boxes = std::make_unique<lqtest::ScriptedMessageBoxes>();
        m_parent = std::make_unique<CWnd>();
        ASSERT_TRUE(m_parent->Create(nullptr, "parent", WS_VISIBLE, RECT{0, 0, 900, 300}, nullptr, 0));
        m_basic = std::make_unique<CGVLResultBasicWnd>();
        m_statistic = std::make_unique<CGVLResultStatisticWnd>();
        ASSERT_TRUE(m_basic->CreatePane(m_parent.get()));
        ASSERT_TRUE(m_statistic->CreatePane(m_parent.get()));
        // Only the path is set here. AnInvalidSettingWritesNothing accepts a folder that is absent
        // or empty, so creating it is left to the export.
        m_folder = m_home->Path() / "Report";
        CGVLResultExportManager& manager = Manager();
        manager.SetReportFolder(m_folder.string().c_str());
        manager.SetProgramFolder((m_home->Path() / "bin").string().c_str());
        // A known version spares the tests the version probe. With 10 the program is
        // GVReportExcel2002, the name that the test with a real script uses for its file.
        manager.SetExcelVersion(10.0f);
        // Stands in for starting a process: it notes the call and answers that the start worked.
        // The third parameter, a callback taking an int, is ignored. The lambda holds this, so it
        // must not stay in the manager after the test.
        manager.SetProgramRunner(
            [this](const CString& program, const CStringArray& args, std::function<void(int)>) {
                m_started.push_back(program.str());
                // The arguments are those of the latest start only, while m_started grows by one
                // entry with each start.
                m_arguments.clear();
                for (INT_PTR i = 0; i < args.GetSize(); ++i)
                    m_arguments.push_back(args[i].str());
                return TRUE;
            });
        // An opener that does nothing keeps the report manager from opening a file through this
        // hook during a test.
        LQF_GetReportManager().SetFileOpener([](const CString&) {});
    }
    // Callbacks go first, because they capture the fixture or local variables of a test that has
    // already ended. The windows follow, children before their parent, and the message boxes stay
    // until the windows are gone.
    void TearDown() override
    {
        CGVLResultExportManager& manager = Manager();
        manager.SetProgramRunner(nullptr);
        manager.SetProgramFolder(CString());
        manager.SetReportFolder(CString());
        manager.SetExcelVersion(0.0f);
        manager.SetExcelVersionProbe(nullptr);
        manager.SetImageChooser(nullptr);
        // The diagram test passes the address of a local object, which no longer exists at this
        // point, so the manager must let go of it before the next test.
        manager.SetDiagramObjectManager(nullptr);
        LQF_GetReportManager().SetFileOpener(nullptr);
        m_frame.reset();
        // Closing the frame can leave objects waiting for deleteLater. Sending the deferred
        // deletes now destroys them while the rest of the fixture still exists, instead of at some
        // moment in a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CGVLImageWndContainer::SetCurrentContainer(nullptr);
        m_basic.reset();
        m_statistic.reset();
        m_parent.reset();
        m_boxes.reset();
        TempRegistry::TearDown();
    }
    static CGVLResultExportManager& Manager() { return GetGVLResultExportManager(); }

    // A setting for that window with everything sent but report information and images.
    static CLQReportSettingProperty Setting(int window)
    {
        CLQReportSettingProperty setting;
        setting.SetResultWindowID(window);
        setting.SetSendReportInfo(0);
        // The start cell is A1 unless a test sets another one, which is why the data sheet test
        // expects its first result cell to end in "!A1".
        setting.SetColPos("A");
        setting.SetRowPos("1");
        return setting;
    }
    // Seven columns of which three are exported: Align, Icon and Diagram are left out by id and
    // "Hidden" by its visibility. The "Line" row has six texts for seven columns, so it has no
    // Nominal item, and the "Program" row is collapsed over one child. That makes four exported
    // rows from three top records.
    void FillBasic()
    {
        Fill(*m_basic,
             {{kAlign, "Align"},
              {kIcon, "Icon"},
              {columnId(1), "Tool"},
              {kDiagram, "Diagram"},
              {columnId(2), "Hidden", FALSE},
              {columnId(3), "Value"},
              {columnId(4), "Nominal"}},
             {{{"a", "i", "Circle", "d", "h", "1.5", "1.0"}},
              {{"a", "i", "Line", "d", "h", "2.5"}},
              {{"a", "i", "Program", "d", "h", "3", "3"}, {{"a", "i", "Child", "d", "h", "4", "4"}}, FALSE}});
    }
    // `count` image windows of one view each, each showing an image of its own width.
    void OpenImageWindows(int count)
    {
        // One view per window makes GetAt(0) the only view. The layout is a global setting and has
        // to be in place before the frames are created.
        CGVLConfig::MultiViewProperty.m_size = CSize(1, 1);
        m_frame = std::make_unique<CMDIFrameWnd>();
        ASSERT_TRUE(m_frame->Create(nullptr, "frame", WS_VISIBLE, RECT{0, 0, 800, 600}));
        for (int i = 0; i < count; ++i) {
            CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
            ASSERT_NE(child, nullptr);
            CLQImage image;
            // The width tells the windows apart later: window 0 gets 40, window 1 gets 50 and
            // window 2 gets 60 pixels. The tests compare these numbers with m_nWidth to see which
            // window an exported image came from.
            image.Create(LQCM_GRAY8, 40 + 10 * i, 30, 1);
            ASSERT_TRUE(child->GetContainer().GetAt(0)->SetImage(image));
        }
        // The count is asked without naming a frame, so image windows left over from an earlier
        // test would show up here too.
        ASSERT_EQ(CGVLImageWndContainer::GetImageWindowCount(), count);
    }
    // Builds the path of an exported file from the manager's present time stamp, so it belongs
    // after the export whose file is meant. It uses m_folder and does not follow a report folder
    // that a test has changed.
    std::string Stamped(const char* suffix) const
    {
        return (m_folder / (Manager().GetTimeStamp().str() + suffix)).string();
    }
    // Where the file checks leave their files: the reader's folder, else the test's own.
    std::filesystem::path ExportFolder(const char* name) const
    {
        // With the variable set, the files land outside the test's own home and remain for the
        // other reader. Each name gets its own subfolder, so the cases do not overwrite each
        // other.
        const char* shared = std::getenv("LQ_REPORT_EXPORT_DIR");
        const std::filesystem::path folder = (shared ? std::filesystem::path(shared) : m_home->Path()) / name;
        std::filesystem::create_directories(folder);
        return folder;
    }

    std::unique_ptr<lqtest::ScriptedMessageBoxes> m_boxes;
    std::unique_ptr<CWnd> m_parent;
    std::unique_ptr<CGVLResultBasicWnd> m_basic;
    std::unique_ptr<CGVLResultStatisticWnd> m_statistic;
    // Stays null until OpenImageWindows is called; tests without images never create a frame.
    std::unique_ptr<CMDIFrameWnd> m_frame;
    std::filesystem::path m_folder;
    // Full program paths, one for each start since the test began or last cleared the list.
    std::vector<std::string> m_started;
    std::vector<std::string> m_arguments;
};

// 138 selects the basic window and 139 the statistic window. The return value 1 means that a table
// was built; its content is then compared as plain text, header and rows apart.
TEST_F(ReportExport, TheTableLeavesOutAlignIconAndDiagramAndKeepsEveryRowAsWideAsTheHeader)
{
    FillBasic();
    CLQReportSettingProperty basic = Setting(138);
    CLQReportTable table;
    ASSERT_EQ(Manager().BuildReportTable(table, &basic), 1);
    EXPECT_EQ(Header(table), (Texts{"Tool", "Value", "Nominal"}));
    // The collapsed program row brings its child; a missing item gives an empty cell.
    EXPECT_EQ(
        Rows(table),
        (std::vector<Texts>{
            {"Circle", "1.5", "1.0"}, {"Line", "2.5", ""}, {"Program", "3", "3"}, {"Child", "4", "4"}}));
    table.RemoveAll();

    // Any other window: every shown column, the three left out there too.
    Fill(*m_statistic, {{columnId(9), "Name"}, {columnId(1), "Mean"}, {kIcon, "Icon"}, {columnId(2), "Max"}},
         {{{"Avg", "1", "i", "2"}}});
    CLQReportTable statistic;
    CLQReportSettingProperty statisticSetting = Setting(139);
    ASSERT_EQ(Manager().BuildReportTable(statistic, &statisticSetting), 1);
    EXPECT_EQ(Header(statistic), (Texts{"Name", "Mean", "Max"}));
    EXPECT_EQ(Rows(statistic), (std::vector<Texts>{{"Avg", "1", "2"}}));
    statistic.RemoveAll();

    // For none of these numbers is a table built. The result 0 differs from a table with no rows
    // left to send, for which BuildReportTable still returns 1.
    for (int window : {137, 145, 0}) {
        CLQReportSettingProperty none = Setting(window);
        CLQReportTable empty;
        EXPECT_EQ(Manager().BuildReportTable(empty, &none), 0) << window;
    }
}

TEST_F(ReportExport, NewOnlySendsEachRowOnceAndSelectedOnlyMarksTheRowsItSkips)
{
    FillBasic();
    CLQReportControl* report = m_basic->GetReportControl();
    // Row 1 counts from zero, so this selects "Line", the row without a Nominal item.
    report->SelectRow(report->GetRows()->GetAt(1));
    CLQReportSettingProperty setting = Setting(138);
    setting.SetSendSelectOnly(1);
    setting.SetSendNewItemOnly(1);
    CLQReportTable selected;
    ASSERT_EQ(Manager().BuildReportTable(selected, &setting), 1);
    EXPECT_EQ(Rows(selected), (std::vector<Texts>{{"Line", "2.5", ""}}));
    selected.RemoveAll();

    // With the selection limit off, "Circle", "Program" and "Child" would qualify, yet none comes
    // back: the first call marked them as reported although it only skipped them.
    setting.SetSendSelectOnly(0);
    CLQReportTable again;
    ASSERT_EQ(Manager().BuildReportTable(again, &setting), 1);
    EXPECT_TRUE(Rows(again).empty()) << "every row was reported, sent or not";
    again.RemoveAll();

    // The basic report says so and still writes the report and starts the program.
    ASSERT_EQ(Manager().SendToExcelBasic(&setting), 1);
    EXPECT_EQ(m_boxes->Questions(), Texts{"There's no result items to send to excel."});
    EXPECT_TRUE(std::filesystem::exists(Stamped(".xml")));
}

// The table is built by hand, so this checks PlaceResultTable alone, without a window or the row
// filters of BuildReportTable.
TEST_F(ReportExport, ThePlacementRunsAlongARowOrDownAColumnFromTheStartCell)
{
    CLQReportTable table;
    for (const char* text : {"H1", "H2", "H3"})
        table.GetHeader().Add(CLQReportTableItem(text));
    for (int r = 0; r < 2; ++r) {
        auto* row = new CLQReportTableRow;
        for (const char* text : {"v1", "v2", "v3"})
            row->Add(CLQReportTableItem(text));
        table.AddRow(row);
    }
    // Direction 1 gives one list per column running down, direction 0 one list per row running
    // along, and each further list starts one column or one row on. Letters carry past Z: from ZY
    // the next are ZZ and AAA. Without the header, two rows give two lists instead of three. Any
    // other direction, here 5, takes no step, so everything stays at C2.
    const struct
    {
        const char* column;
        const char* row;
        int direction;
        int header;
        // A sheet name is put before each address, as in "Data1!A1"; an empty one leaves the bare
        // address.
        const char* sheet;
        std::vector<Texts> cells;
    } cases[] = {
        {"B", "3", 1, 1, "", {{"B3", "B4", "B5"}, {"C3", "C4", "C5"}, {"D3", "D4", "D5"}}},
        {"A",
         "1",
         0,
         1,
         "Data1",
         {{"Data1!A1", "Data1!B1", "Data1!C1"},
          {"Data1!A2", "Data1!B2", "Data1!C2"},
          {"Data1!A3", "Data1!B3", "Data1!C3"}}},
        {"ZY", "7", 0, 0, "", {{"ZY7", "ZZ7", "AAA7"}, {"ZY8", "ZZ8", "AAA8"}}},
        {"C", "2", 5, 1, "", {{"C2", "C2", "C2"}, {"C2", "C2", "C2"}, {"C2", "C2", "C2"}}},
    };
    for (const auto& c : cases) {
        CLQReportSettingProperty setting = Setting(138);
        setting.SetColPos(c.column);
        setting.SetRowPos(c.row);
        setting.SetOutDirection(c.direction);
        setting.SetSendResultColumnHeader(c.header);
        CGEReportStruct report;
        CGVLResultExportManager::PlaceResultTable(report, table, setting, c.sheet);
        const CGEReportStructResultArray& lists = *report.GetResult()->GetResultArray();
        // Has to stop the case when the count is wrong, because the lines below index both the
        // lists and the expected cells by it.
        ASSERT_EQ(lists.GetSize(), static_cast<INT_PTR>(c.cells.size())) << c.column;
        for (INT_PTR i = 0; i < lists.GetSize(); ++i)
            EXPECT_EQ(Cells(lists[i]), c.cells[static_cast<std::size_t>(i)]) << c.column << " list " << i;
        // The first item shows whether the header was placed: H1 when it was sent, v1 of the first
        // data row when it was not.
        EXPECT_EQ(lists[0][0].m_strData, c.header ? "H1" : "v1");
    }
    table.RemoveAll();
}

TEST_F(ReportExport, SeveralImagesFollowTheImageCellOneStepOrOneBlockApart)
{
    FillBasic();
    OpenImageWindows(3);
    // A single cell moves one column and one row for each image, so C5 is followed by D6 and E7,
    // each keeping ":50%". A cell without a scale gets ":100%". A block is repeated directly below
    // itself: A1:D10 is ten rows high, so the next one is A11:D20.
    const struct
    {
        const char* position;
        std::vector<int> chosen;
        Texts cells;
    } cases[] = {
        {"C5:50%", {0, 1, 2}, {"C5:50%", "D6:50%", "E7:50%"}},
        {"B2", {1}, {"B2:100%"}},
        {"A1:D10", {0, 2}, {"A1:D10", "A11:D20"}},
    };
    for (const auto& c : cases) {
        // Plays the selection dialog: it is offered all three images, marks the chosen ones and
        // answers 1 for OK. It captures the case by reference and is replaced in the next round,
        // before that case is gone.
        Manager().SetImageChooser([&c](CArray<CLQImageItem>& images) -> INT_PTR {
            EXPECT_EQ(images.GetSize(), 3);
            for (int i : c.chosen)
                images[i].m_bSelected = 1;
            return 1;
        });
        CLQReportSettingProperty setting = Setting(138);
        setting.SetSendImage(1);
        setting.SetImagePos(c.position);
        ASSERT_EQ(Manager().SendToExcelBasic(&setting), 1) << c.position;
        CGEReportStruct report;
        // FillReport goes through the image choice itself, which the Cancel case below depends on.
        // Calling it on a fresh report makes the placed cells visible to the test.
        Manager().FillReport(&report, &setting);
        EXPECT_EQ(ImageCells(report), c.cells) << c.position;
        const CGEReportStructImageItemArray& images = *report.GetImage()->GetResultArray();
        for (INT_PTR i = 0; i < images.GetSize(); ++i) {
            EXPECT_EQ(images[i].m_strType, "VIDEO");
            EXPECT_EQ(images[i].m_strImageType, "JPG");
            EXPECT_EQ(images[i].m_nWidth, 40 + 10 * c.chosen[static_cast<std::size_t>(i)]);
            // Files are numbered by their place among the chosen images, not by window. Choosing
            // windows 0 and 2 gives "(1).jpg" with width 40 and "(2).jpg" with width 60.
            const std::string file = "(" + std::to_string(i + 1) + ").jpg";
            EXPECT_EQ(images[i].m_strPathName.str(), Stamped(file.c_str()));
            EXPECT_TRUE(std::filesystem::exists(Stamped(file.c_str())));
        }
    }
    // The dialog answered Cancel: no image.
    Manager().SetImageChooser([](CArray<CLQImageItem>&) -> INT_PTR { return 2; });
    CLQReportSettingProperty setting = Setting(138);
    setting.SetSendImage(1);
    setting.SetImagePos("C5");
    CGEReportStruct report;
    Manager().FillReport(&report, &setting);
    EXPECT_TRUE(ImageCells(report).empty());
}

TEST_F(ReportExport, OneImageWindowGoesUnaskedAndADiagramThatCannotBeDrawnIsLeftOut)
{
    FillBasic();
    OpenImageWindows(1);
    // Makes the test fail if the manager asks at all; with a single image window there is nothing
    // to choose.
    Manager().SetImageChooser([](CArray<CLQImageItem>&) -> INT_PTR {
        ADD_FAILURE() << "one image is sent without asking";
        return 1;
    });
    // A manager without a display window cannot draw its objects.
    CLQGraphicObjectManager diagram;
    Manager().SetDiagramObjectManager(&diagram);
    CLQReportSettingProperty setting = Setting(138);
    setting.SetSendImage(1);
    setting.SetSendDiagramImage(1);
    setting.SetImagePos("C5:50%");
    // A drawn diagram would add a second image at H2 and a "(D).jpg" file. The checks below find
    // neither, while the send still returns 1.
    setting.SetDiagramPos("H2");
    setting.SetAddToDataSheet(1);
    setting.SetDataSheetPrefix("Data");
    ASSERT_EQ(Manager().SendToExcelBasic(&setting), 1);
    CGEReportStruct report;
    Manager().FillReport(&report, &setting);
    // The name is read from the report instead of being spelled out, as the manager forms it at
    // the send. Both the image cell and the first result cell must carry it.
    const CString sheet = report.GetConfig()->GetExcelDataSheetName();
    ASSERT_FALSE(sheet.IsEmpty());
    EXPECT_EQ(ImageCells(report), Texts{sheet.str() + "!C5:50%"}) << "the position as it is";
    EXPECT_EQ((*report.GetImage()->GetResultArray())[0].m_strPathName.str(), Stamped("(1).jpg"));
    EXPECT_FALSE(std::filesystem::exists(Stamped("(D).jpg")));
    ASSERT_GT(report.GetResult()->GetResultArray()->GetSize(), 0);
    EXPECT_EQ(Cells((*report.GetResult()->GetResultArray())[0])[0], sheet.str() + "!A1");
    EXPECT_TRUE(m_boxes->Questions().empty());
}

TEST_F(ReportExport, TheReportProgramFollowsTheExcelVersion)
{
    FillBasic();
    const std::string bin = (m_home->Path() / "bin").string();
    // From 11 upwards the two tested versions share one program. 10.5 lies between known versions
    // and 8 below them; both have no program, so the send returns 0 and shows the message.
    const struct
    {
        float version;
        const char* program;
    } cases[] = {
        {9.0f, "VARezizeZozov2000"},
        {10.0f, "GVReportExcel2002"},
        {11.0f, "VIDoraduRoduv2003"},
        {16.0f, "VIDoraduRoduv2003"},
        {10.5f, nullptr},
        {8.0f, nullptr},
    };
    for (const auto& c : cases) {
        m_started.clear();
        m_boxes->ClearQuestions();
        Manager().SetExcelVersion(c.version);
        CLQReportSettingProperty setting = Setting(138);
        EXPECT_EQ(Manager().SendToExcelBasic(&setting), c.program ? 1 : 0) << c.version;
        if (c.program) {
            EXPECT_EQ(m_started, Texts{bin + "/" + c.program}) << c.version;
            EXPECT_EQ(m_arguments, Texts{Stamped(".xml")}) << "the report, one argument";
            EXPECT_TRUE(m_boxes->Questions().empty()) << c.version;
        } else {
            EXPECT_TRUE(m_started.empty()) << c.version;
            EXPECT_EQ(m_boxes->Questions(), Texts{"Microsoft Excel Not Installed properly."}) << c.version;
        }
    }
    // Unknown: asked again at the send.
    Manager().SetExcelVersion(0.0f);
    // The probe counts its calls. Version 0 makes the first send ask; its answer is kept, so the
    // second send does not ask again and the count stays at 1.
    int asked = 0;
    Manager().SetExcelVersionProbe([&asked] {
        ++asked;
        return 10.0f;
    });
    CLQReportSettingProperty setting = Setting(138);
    EXPECT_EQ(Manager().SendToExcelBasic(&setting), 1);
    EXPECT_EQ(Manager().SendToExcelBasic(&setting), 1);
    EXPECT_EQ(asked, 1);

    // A missing report is said and starts nothing.
    m_started.clear();
    m_boxes->ClearQuestions();
    const std::string missing = (m_folder / "gone.xml").string();
    // Calls the start step directly with a path that was never written, since a normal send writes
    // its own report first.
    EXPECT_EQ(Manager().RunReportProgram(missing.c_str()), 0);
    EXPECT_TRUE(m_started.empty());
    ASSERT_EQ(m_boxes->Questions().size(), 1u);
    EXPECT_NE(m_boxes->Questions()[0].find(missing), std::string::npos);
}

TEST_F(ReportExport, TheStandInReportProgramGetsThePathAsItsOneArgument)
{
    FillBasic();
    // Removes the recording runner of SetUp, so the manager really starts a process in this test.
    Manager().SetProgramRunner(nullptr);
    const std::filesystem::path bin = m_home->Path() / "bin";
    std::filesystem::create_directories(bin);
    const std::filesystem::path program = bin / "GVReportExcel2002";
    const std::filesystem::path record = m_home->Path() / "arguments.txt";
    {
        // The inner block closes the stream before the file is started, so the script is complete
        // and no longer open for writing.
        std::ofstream script(program);
        // The script appends each argument on a line of its own. If the path were split into
        // several arguments, the first line would hold only a part of it and the comparison at the
        // end would fail.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << record.string()
               << "'; done\n";
    }
    CLQReportSettingProperty setting = Setting(138);
    // Not executable: the start fails and says which program.
    EXPECT_EQ(Manager().SendToExcelBasic(&setting), 0);
    ASSERT_EQ(m_boxes->Questions().size(), 1u);
    EXPECT_NE(m_boxes->Questions()[0].find(program.string()), std::string::npos);

    // A file made by ofstream has no execute permission; adding it is the only change between the
    // failing and the working send.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    m_boxes->ClearQuestions();
    ASSERT_EQ(Manager().SendToExcelBasic(&setting), 1);
    QElapsedTimer timer;
    timer.start();
    std::string line;
    // The send returns without waiting for the script, so the test looks for its output for up to
    // ten seconds. Events are processed in between, and the file is opened anew each time because
    // it may not exist yet. After a timeout the line is empty and the comparison below fails.
    while (timer.elapsed() < 10000) {
        QCoreApplication::processEvents();
        std::ifstream in(record);
        if (std::getline(in, line) && !line.empty())
            break;
        QThread::msleep(20);
    }
    EXPECT_EQ(line, Stamped(".xml"));
    EXPECT_TRUE(m_boxes->Questions().empty());
}

TEST_F(ReportExport, AnInvalidSettingWritesNothing)
{
    FillBasic();
    CLQReportSettingProperty setting = Setting(138);
    // This mode needs an existing workbook, and the path set next is empty, so the setting is
    // refused before a report is written or a program started.
    setting.SetExcelFileMode(1);
    setting.SetExistExcelPathName(CString());
    EXPECT_EQ(Manager().SendToExcelBasic(&setting), 0);
    EXPECT_EQ(m_boxes->Questions(), Texts{"Error :\nThere is no Excel file."});
    EXPECT_FALSE(std::filesystem::exists(m_folder) && !std::filesystem::is_empty(m_folder));
    EXPECT_TRUE(m_started.empty());
}

// Adds what the grid report needs: a model file written to disk, which the manager reads back by
// path, and the properties that name the workbook.
class GridReport : public ReportExport
{
protected:
    // One entry of the model. Type 0 sends the name as fixed text, type 1 takes a value from the
    // basic window, type 2 one from the statistic window, and type 3 places an image.
    struct Mapping
    {
        LQExcelGridItemDataType type;
        const char* name;
        const char* cell;
        CLQGUID id;
        // For types 1 and 2 this is the row, counted from zero. For type 3 it selects the picture:
        // 1 is the diagram, and 3 is the second image window.
        int index;
    };
    std::string WriteModel(const std::vector<Mapping>& mappings)
    {
        CLQExcelGridManagerProperty model;
        for (const Mapping& m : mappings) {
            auto* item = new CLQExcelGridItemData;
            item->SetDataType(m.type);
            item->SetName(m.name);
            item->SetCellPos(m.cell);
            item->SetCellID(m.id);
            item->SetCellIndex(m.index);
            model.GetGridItemArray()->Add(item);
        }
        CLQArchiveManager archive;
        // The element name matters: the test with the unreadable models writes a well-formed
        // archive under another root name, and the manager refuses it.
        CLQArchiveElement* root = archive.AddRootElement("Excel Grid Manager");
        model.Write(archive.AddChild(root, "Report Grid Manager Property"));
        // The path is the same for every call, so a second model replaces the first; send with one
        // before writing the next.
        const std::string path = (m_home->Path() / "grid.ses").string();
        // EXPECT is used because ASSERT cannot return from a function that has a result.
        EXPECT_EQ(archive.Write(path.c_str()), 1);
        return path;
    }
    CLQExcelReportProperty Property(const std::string& model) const
    {
        CLQExcelReportProperty property;
        property.SetExcelGridScriptFilePath(model.c_str());
        property.SetSheetName("Sheet1");
        property.SetFolder((m_home->Path() / "books").string().c_str());
        // Prefix and suffix mode together give numbered workbooks such as "Rep(3).xls".
        property.SetPrefix("Rep");
        property.SetSuffixMode(2);
        return property;
    }
    static std::vector<std::pair<std::string, std::string>> Values(CGEReportStruct& report)
    {
        std::vector<std::pair<std::string, std::string>> values;
        const CGEReportStructItemArray& items = *report.GetUserData()->GetItemArray();
        for (INT_PTR i = 0; i < items.GetSize(); ++i)
            values.emplace_back(items[i].m_strCell.str(), items[i].m_strData.str());
        return values;
    }
};

TEST_F(GridReport, ValuesImagesAndTheNextFreeNumberedWorkbook)
{
    FillBasic();
    Fill(*m_statistic, {{columnId(9), "Name"}, {columnId(1), "Mean"}},
         {{{"Avg", "1.25"}}, {{"Max", "2"}}, {{"Sample", "5"}}});
    OpenImageWindows(2);
    const std::filesystem::path books = m_home->Path() / "books";
    std::filesystem::create_directories(books);
    // With numbers 1 and 2 taken, the export has to choose 3; the content of these files plays no
    // part.
    for (const char* name : {"Rep(1).xls", "Rep(2).xls"})
        std::ofstream(books / name) << "x";

    const std::string model = WriteModel({
        {0, "Fixed, \"text\"", "A1", CLQGUID(), -1},
        {1, "", "B2", columnId(3), 1}, // the Value of the second basic row
        {1, "", "B3", columnId(4), 1}, // that row has no Nominal: nothing
        {1, "", "B4", columnId(3), 9}, // no such row
        {2, "", "C2", columnId(1), 0}, // statistic by position
        {2, "", "C4", columnId(1), 2}, // the last statistic row
        {2, "", "C5", columnId(1), 3}, // past the rows
        {3, "", "E1", CLQGUID(), 3},   // the second image window
        {3, "", "E9", CLQGUID(), 4},   // no third window
        {3, "", "E20", CLQGUID(), 0},
    });
    const CLQExcelReportProperty property = Property(model);
    CGEReportStruct report;
    ASSERT_EQ(Manager().SendToExcelGrid(&report, &property), 1);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Of the seven text and value mappings, four arrive. B3, B4 and C5 are missing altogether, as
    // an absent item or row adds no entry, not even an empty one.
    EXPECT_EQ(Values(report), (Pairs{{"A1", "Fixed, \"text\""}, {"B2", "2.5"}, {"C2", "1.25"}, {"C4", "5"}}));
    const CGEReportStructItemArray& values = *report.GetUserData()->GetItemArray();
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        EXPECT_TRUE(values[i].m_nType == 6 && values[i].m_nVisible == 1 &&
                    values[i].m_strName == values[i].m_strData);
    EXPECT_EQ(report.GetConfig()->GetExcelPathName().str(), (books / "Rep(3).xls").string());
    EXPECT_EQ(report.GetConfig()->GetExcelSheetName(), "Sheet1");
    EXPECT_EQ(ImageCells(report), Texts{"E1"});
    const CGEReportStructImageItem& image = (*report.GetImage()->GetResultArray())[0];
    // Here the number in the file name is the index of the mapping, 3, although this is the only
    // image in the report. The basic report numbers its images from 1 instead.
    EXPECT_EQ(image.m_strPathName.str(), Stamped("(3).jpg"));
    EXPECT_EQ(image.m_nWidth, 50) << "from the second window";
    EXPECT_EQ(m_arguments, Texts{Stamped(".xml")});
    EXPECT_TRUE(m_boxes->Questions().empty());

    // A diagram that cannot be rendered ends the send.
    m_started.clear();
    // Index 1 asks for the diagram, and this test has set no object manager to draw it. Unlike the
    // basic report, which leaves the diagram out and goes on, the grid report returns 0.
    const std::string withDiagram = WriteModel({{3, "", "A1", CLQGUID(), 1}});
    const CLQExcelReportProperty second = Property(withDiagram);
    CGEReportStruct nothing;
    EXPECT_EQ(Manager().SendToExcelGrid(&nothing, &second), 0);
    EXPECT_TRUE(m_started.empty());
}

TEST_F(GridReport, AnUnreadableGridModelIsSaidAndSendsNothing)
{
    const std::string damaged = (m_home->Path() / "damaged.ses").string();
    std::ofstream(damaged) << "not a grid model";
    const std::string other = (m_home->Path() / "other.ses").string();
    {
        CLQArchiveManager archive;
        archive.AddRootElement("Something Else");
        ASSERT_EQ(archive.Write(other.c_str()), 1);
    }
    // Three ways to fail: no file, a file that is no archive, and an archive with a different
    // root. Each must give exactly one message that contains the path.
    for (const std::string& path : {(m_home->Path() / "missing.ses").string(), damaged, other}) {
        m_boxes->ClearQuestions();
        const CLQExcelReportProperty property = Property(path);
        CGEReportStruct report;
        EXPECT_EQ(Manager().SendToExcelGrid(&report, &property), 0) << path;
        ASSERT_EQ(m_boxes->Questions().size(), 1u) << path;
        EXPECT_NE(m_boxes->Questions()[0].find(path), std::string::npos);
    }
    EXPECT_TRUE(m_started.empty());
    // Null pointers are answered with 0 as well, without a report or a property being needed.
    EXPECT_EQ(Manager().SendToExcelGrid(nullptr, nullptr), 0);
}

// Texts a spreadsheet or a CSV reader gets wrong when they are written carelessly.
const Texts kTrickyCells = {"Tool, left", "He said \"hi\"", "two\nlines", "=SUM(A1)", "5 µm", "지름", "-3.5"};

using ReportFiles = ReportExport;

TEST_F(ReportFiles, CsvHoldsTheHeaderAndEveryRowWithItsExactTexts)
{
    std::vector<Column> columns = {{kAlign, "Align"}, {kIcon, "Icon"}};
    // The awkward texts serve as captions too, so the header record is put to the same test as the
    // data.
    for (std::size_t i = 0; i < kTrickyCells.size(); ++i)
        columns.push_back({columnId(static_cast<int>(i)), kTrickyCells[i].c_str()});
    // The first record has only the two left-out cells, the second one real text, and the third
    // all of them. The first must still come out as a full line of empty fields.
    Fill(*m_basic, columns, {{Texts{"a", "i"}}, {Texts{"a", "i", "only one"}}, {[] {
                                 Texts row = {"a", "i"};
                                 row.insert(row.end(), kTrickyCells.begin(), kTrickyCells.end());
                                 return row;
                             }()}});
    const std::filesystem::path folder = ExportFolder("csv");
    const std::filesystem::path csv = folder / "results.csv";
    CLQReportSettingProperty setting = Setting(138);
    ASSERT_EQ(Manager().SaveResultsAsText(csv.string().c_str(), &setting), 1);

    // What a reader gets: the formula guard's apostrophe on the one text that is not a number.
    Texts guarded = kTrickyCells;
    // Index 3 is "=SUM(A1)", which would be read as a formula. "-3.5" also begins with a sign but
    // is a number, so it stays without an apostrophe.
    guarded[3] = "'" + guarded[3];
    Texts second(kTrickyCells.size(), "");
    second[0] = "only one";
    // Header first, then the three rows in the order in which they were filled.
    QJsonArray records = {JsonTexts(guarded), JsonTexts(Texts(kTrickyCells.size(), "")), JsonTexts(second),
                          JsonTexts(guarded)};
    WriteJson(folder / "results.csv.json", QJsonObject{{"records", records}});
}

TEST_F(ReportFiles, ReportXmlPlacesEveryCellWhereItsColumnLettersSay)
{
    std::vector<Column> columns;
    for (std::size_t i = 0; i < kTrickyCells.size(); ++i)
        columns.push_back({columnId(static_cast<int>(i)), kTrickyCells[i].c_str()});
    Fill(*m_basic, columns, {{kTrickyCells}, {Texts{"1", "2"}}});
    // Seven columns make the letters carry on the way: X runs on to Z and then AA to AD, and ZX
    // runs over ZZ to AAA and on to AAD. The "down" case stays within single letters, from B to H.
    const struct
    {
        const char* name;
        const char* column;
        int row;
        int direction;
    } cases[] = {{"down", "B", 3, 1}, {"along", "X", 2, 0}, {"past-zz", "ZX", 1, 0}};
    for (const auto& c : cases) {
        const std::filesystem::path folder = ExportFolder(c.name);
        // Each case gets its own report folder, so the XML file lies next to the JSON file that
        // describes it. TearDown resets the folder.
        Manager().SetReportFolder(folder.string().c_str());
        CLQReportSettingProperty setting = Setting(138);
        setting.SetSendResultColumnHeader(1);
        setting.SetColPos(c.column);
        setting.SetRowPos(std::to_string(c.row).c_str());
        setting.SetOutDirection(c.direction);
        ASSERT_EQ(Manager().SendToExcelBasic(&setting), 1) << c.name;
        Texts second(kTrickyCells.size(), "");
        second[0] = "1";
        second[1] = "2";
        // Written after the send, because the XML file is named after the time stamp of that send.
        WriteJson(folder / "expected.json",
                  QJsonObject{{"xml", QString::fromStdString(Manager().GetTimeStamp().str() + ".xml")},
                              {"column", c.column},
                              {"row", c.row},
                              {"direction", c.direction},
                              {"header", JsonTexts(kTrickyCells)},
                              {"rows", QJsonArray{JsonTexts(kTrickyCells), JsonTexts(second)}}});
    }
}

} // namespace
