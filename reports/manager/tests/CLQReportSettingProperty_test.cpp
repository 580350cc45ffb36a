/*
 * Checks how a report setting is stored, read back, compared, validated and turned into workbook
 * paths, together with cell references, user data rows and macro formats. FilledSetting supplies
 * values away from the defaults, so a member lost in a write or read shows up when the result is
 * compared with the original. Storage goes through an archive whose root carries a header and one
 * setting element; a read refuses a file without them and then leaves the object as it was. A
 * derived workbook path is kept by the setting once asked for, so the order of setters and getters
 * matters in those tests. Expected dates are fixed at 5 March 2024, which needs a fixed clock.
 */
#include <lqreportmanager/CLQHardnessReportSettingProperty.h>
#include <lqreportmanager/CLQReportMacroManager.h>
#include <lqreportmanager/CLQReportSettingProperty.h>
#include <lqreportmanager/CLQReprtCellType.h>

#include "ReportTestFolders.h"

#include <testsupport/ArchiveKeys.h>
#include <testsupport/DamagedArchives.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/LQDataType.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <regex>

namespace {

using lqtest::AttributeNames;
using Names = std::vector<std::string>;

// Adds nothing to the folder fixture but a suite name of its own for these tests.
class ReportSetting : public ReportFolders
{
};

// A setting with every stored member away from its default, and two user-data rows.
CLQReportSettingProperty FilledSetting()
{
    // A newly stored member needs a line here as well; left at its default, it would compare equal
    // even if Write or Read skipped it.
    CLQReportSettingProperty s;
    s.SetName("Line Widths");
    s.SetIncludeStatisticResult(0);
    s.SetRowPos2("12");
    s.SetColPos2("AB");
    s.SetUse(0);
    s.SetExcelFileMode(1);
    s.SetNewExcelFolderName("/data/out");
    s.SetExistExcelPathName("/data/book.xls");
    s.SetUseExcelTemplateFile(1);
    s.SetExcelTemplateFile("/data/model.xls");
    s.SetExcelSuffixMode(2);
    s.SetExcelPrefix("Lot");
    s.SetSheetNameMode(1);
    s.SetSheetNewName("New");
    s.SetSheetExistName("Old");
    s.SetDataSheetPrefix("Page");
    s.SetDataSheetSuffixMode(3);
    s.SetPositionMode(2);
    s.SetRowPos("4");
    s.SetColPos("C");
    s.SetOutDirection(1);
    s.SetScriptName("script.vbs");
    s.SetSendReportInfo(0);
    s.SetSendMeasureData(0);
    s.SetSendSelectOnly(1);
    s.SetSendImage(1);
    s.SetImagePos("D4:50%");
    s.SetSendDiagramImage(1);
    s.SetDiagramPos("E5");
    s.SetSendHistogram(1);
    s.SetHistogramPos("F6");
    s.SetResultWindowID(3);
    s.SetAddToDataSheet(1);
    s.SetSendNewItemOnly(1);
    s.SetSendResultColumnHeader(0);
    s.SetXSLFileName("Form2");
    s.SetFileNumberIndex(9);
    s.SetCurrentDataSheetIndex(2);
    s.SetDataSheetMaxCount(5);
    CLQInfoItem row;
    row.SetName("Operator");
    row.SetContents("Kim & Lee \xEF\xBC\x86 \xEB\xB0\x95"); // an ASCII and a full-width ampersand, Hangul
    row.SetVisible(1);
    row.SetType(LQINFOITEM_USER_DEFINE);
    row.SetColumnPos("B");
    row.SetRowPos("2");
    s.AddUserDataItem(row);
    // The second row reuses the object, so it keeps the contents, visibility and positions of the
    // first; only name and type differ.
    row.SetName("Lot");
    row.SetType(0);
    s.AddUserDataItem(row);
    s.GetUserDataProperty()->SetReportType(LQREPORTTYPE_BASIC);
    s.GetUserDataProperty()->SetBasicTemplatePath("/t/basic.xlt");
    s.GetUserDataProperty()->SetUserScriptPath("/t/user.vbs");
    return s;
}

TEST_F(ReportSetting, FileHoldsEveryKeyInOrderAndReadsBackEqual)
{
    // Const, so the test also fixes that Write can be called on a setting that must not change.
    const CLQReportSettingProperty written = FilledSetting();
    const CString path = (Folder() + "/a.rpt").c_str();
    ASSERT_EQ(written.Write(path), 1);

    CLQArchiveManager archive;
    ASSERT_EQ(archive.Read(path), 1);
    const CLQArchiveElement* root = archive.GetRootElement("");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "LQReport Property");
    EXPECT_EQ(AttributeNames(root), Names{"File Header"});
    CString header;
    root->GetAttribute("File Header")->GetData().GetData(header);
    EXPECT_EQ(header, "LQReport Property File");
    ASSERT_EQ(root->GetChildCount(), 1);
    const CLQArchiveElement* property = root->GetChild("RP Property");
    ASSERT_NE(property, nullptr);
    // Both order and spelling are compared. Spellings such as "PR Excel Prefix" and "RP Positin
    // Mode" belong to the file format: with a changed key, Read would miss the value in existing
    // files and silently keep the one the object already had.
    const Names keys = {"RP Doc Type",
                        "RP Name",
                        "RP Property ID",
                        "RP Use",
                        "RP File Mode",
                        "RP New Excel Folder Name",
                        "RP Exist Excel Path Name",
                        "RP Copy Base Excel",
                        "RP Copy Base Excel Name",
                        "RP Excel Suffix Mode",
                        "PR Excel Prefix",
                        "RP Sheet Mode",
                        "RP Sheet New Name",
                        "RP Sheet Exist Name",
                        "RP Data Sheet Prefix",
                        "RP Data Sheet Suffix Mode",
                        "RP Positin Mode",
                        "RP Row Pos",
                        "RP Col Pos",
                        "RP Out Direction",
                        "RP Script Name",
                        "RP Send Report Info",
                        "RP Send Measure Data",
                        "RP Send Select Only",
                        "RP Send Image",
                        "RP Image Position",
                        "RP Send Diagram Image",
                        "RP Diagram Position",
                        "RP Send Histogram",
                        "RP Histogram Position",
                        "RP Result ID",
                        "RP Add To Data Sheet",
                        "RP Send New Item Only",
                        "RP Send Result Column Header",
                        "Default Property",
                        "RP XSL File Name",
                        "RP File Name Index",
                        "RP Data Sheet Index",
                        "RP Data Sheet Max",
                        "RP Row Pos Statistic",
                        "RP Col Pos Statistic",
                        "RP Include Statistic"};
    EXPECT_EQ(AttributeNames(property), keys);
    // The data types are part of the format too, because Read does not take a value of the wrong
    // kind. The two suffix modes are unsigned, while the position mode is signed.
    EXPECT_EQ(property->GetAttribute("RP Property ID")->GetData().GetDataType(), LQDT_GUID);
    EXPECT_EQ(property->GetAttribute("RP Excel Suffix Mode")->GetData().GetDataType(), LQDT_UINT);
    EXPECT_EQ(property->GetAttribute("RP Data Sheet Suffix Mode")->GetData().GetDataType(), LQDT_UINT);
    EXPECT_EQ(property->GetAttribute("RP Positin Mode")->GetData().GetDataType(), LQDT_INT);
    // The user data sits between "RP Use" and "RP File Mode" in the record; children follow attributes.
    ASSERT_EQ(property->GetChildCount(), 1);
    const CLQArchiveElement* userData = property->GetChild("RP User Data");
    ASSERT_NE(userData, nullptr);
    const CLQArchiveElement* report = userData->GetChild("Report Property");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(AttributeNames(report), (Names{"Report Type", "User Template Path", "User Script Path",
                                             "Basic Template Path", "Basic Script Path"}));
    ASSERT_EQ(report->GetChildCount(), 2);
    // Rows are stored as children named after their index, counted from 0.
    EXPECT_EQ(report->GetChild(0)->GetName(), "0");
    EXPECT_EQ(report->GetChild(1)->GetName(), "1");
    EXPECT_EQ(AttributeNames(report->GetChild(0)),
              (Names{"Name", "Contents", "Visible", "Type", "Column Pos", "Row Pos"}));
    CString contents;
    report->GetChild(0)->GetAttribute("Contents")->GetData().GetData(contents);
    EXPECT_EQ(contents, "Kim & Lee \xEF\xBC\x86 \xEB\xB0\x95") << "contents are stored unchanged";

    CLQReportSettingProperty read;
    ASSERT_EQ(read.Read(path), 1);
    EXPECT_TRUE(read == written);
    // The identifier is stored with the setting, so reading restores it in place of the one the
    // new object was created with.
    EXPECT_EQ(read.GetID(), written.GetID());
    EXPECT_EQ(read.GetUserDataItem(0)->GetContents(), "Kim & Lee \xEF\xBC\x86 \xEB\xB0\x95");

    // A new setting round-trips as well, its defaults included.
    const CLQReportSettingProperty fresh;
    ASSERT_EQ(fresh.Write(path), 1);
    // Rows held stay when the file has none.
    CLQReportSettingProperty back = FilledSetting();
    // Without this call the object would keep FilledSetting's two rows and differ from fresh,
    // which has none. Its other stored members are overwritten by the keys in the file.
    back.RemoveAllRecordItems();
    ASSERT_EQ(back.Read(path), 1);
    EXPECT_TRUE(back == fresh);
}

TEST_F(ReportSetting, ForeignFilesAreRejectedAndChangeNothing)
{
    const std::string path = Folder() + "/x.rpt";
    const auto rejected = [&](const char* what) {
        // Starts from a filled setting, so that even one member reset or taken over by a refused
        // read breaks the comparison.
        CLQReportSettingProperty s = FilledSetting();
        const CLQReportSettingProperty before = s;
        EXPECT_EQ(s.Read(CString(path)), 0) << what;
        EXPECT_TRUE(s == before) << what;
        // The derived class must refuse the same files; only its return value is checked.
        CLQHardnessReportSettingProperty h;
        EXPECT_EQ(h.Read(CString(path)), 0) << what;
    };
    // Has to come first, while nothing has been written to the path. Each later step overwrites
    // the file of the step before.
    rejected("missing file");
    {
        CLQArchiveManager archive;
        CLQArchiveElement* root = archive.AddRootElement("LQReport Property");
        root->AddAttribute(CLQDataCell(CString("Other File")), "File Header");
        // A complete setting sits under the correct root name, so the header text alone must cause
        // the refusal.
        FilledSetting().Write(root);
        ASSERT_EQ(archive.Write(path.c_str()), 1);
    }
    rejected("another header");
    {
        CLQArchiveManager archive;
        ASSERT_EQ(archive.Write(path.c_str()), 1);
    }
    rejected("no root element");
    {
        CLQArchiveManager archive;
        // Root name and header are both right here; what is absent is the "RP Property" element.
        archive.AddRootElement("LQReport Property")
            ->AddAttribute(CLQDataCell(CString("LQReport Property File")), "File Header");
        ASSERT_EQ(archive.Write(path.c_str()), 1);
    }
    rejected("no setting inside");
    std::ofstream(path, std::ios::trunc) << "not an archive";
    rejected("text file");
}

TEST_F(ReportSetting, ADamagedSettingFileIsRefusedWholeAndKeptAside)
{
    const std::string path = Folder() + "/x.rpt";
    ASSERT_EQ(FilledSetting().Write(CString(path.c_str())), 1);
    CLQReportSettingProperty s;
    const CLQReportSettingProperty before = s;
    // The first callback tells whether a read was accepted, the second checks the object
    // afterwards. Both capture s by reference, so a change left behind by a refused read shows
    // against the copy taken before.
    lqtest::ExpectDamagedRefused(
        path, lqtest::FileText(path), [&] { return s.Read(CString(path.c_str())) == 1; },
        [&] { EXPECT_TRUE(s == before); });
}

TEST_F(ReportSetting, MissingKeysKeepTheirValues)
{
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("LQReport Property");
    root->AddAttribute(CLQDataCell(CString("LQReport Property File")), "File Header");
    CLQArchiveElement* property = root->AddChild("RP Property");
    property->AddAttribute(CLQDataCell(CString("Old")), "RP Name");
    // A value of the wrong kind is not taken either.
    property->AddAttribute(CLQDataCell(CString("7")), "RP File Name Index");
    const std::string path = Folder() + "/old.rpt";
    ASSERT_EQ(archive.Write(path.c_str()), 1);

    CLQReportSettingProperty s;
    const CLQGUID id = s.GetID();
    // Two attributes are enough for success: absent keys are not an error, which lets files with
    // fewer keys still be read.
    ASSERT_EQ(s.Read(CString(path)), 1);
    EXPECT_EQ(s.GetName(), "Old");
    // The file has no "RP Property ID", so the identifier the object already had stays.
    EXPECT_EQ(s.GetID(), id);
    // The text "7" is not converted to a number, so the index stays at 1, its value in a new
    // setting.
    EXPECT_EQ(s.GetFileNumberIndex(), 1);
    EXPECT_EQ(s.GetExcelPrefix(), "Report");
    EXPECT_EQ(s.GetUserDataProperty()->GetReportType(), LQREPORTTYPE_USER);
}

TEST_F(ReportSetting, DerivedWorkbookNames)
{
    const std::string out = Folder() + "/Out";
    // File mode 0 builds a path from folder, prefix and suffix, mode 1 returns the existing
    // workbook's path, and mode 2 gives an empty path. Suffix mode 0 adds nothing, 1 adds date and
    // time, 2 adds the file number: "/Out", the default prefix "Report" and index 7 give
    // "/Out/Report7.xls".
    const struct
    {
        int fileMode;
        unsigned suffixMode;
        const char* folder;
        std::string expected;
    } cases[] = {
        {0, 2, "/Out", out + "/Report7.xls"},
        {0, 0, "/Out", out + "/Report.xls"},
        {0, 1, "/Out", out + "/Report20240305-140709.xls"},
        {0, 2, "/Out/", out + "/Report7.xls"},
        // A folder stored with a backslash keeps it and gains nothing.
        {0, 2, "/Out\\", out + "\\Report7.xls"},
        {1, 2, "/Out", "/data/book.xls"},
        {2, 2, "/Out", ""},
    };
    for (const auto& c : cases) {
        // A new object for each case, because the first derived name is kept and would otherwise
        // leak into the next case.
        CLQReportSettingProperty s;
        s.SetExcelFileMode(c.fileMode);
        s.SetExcelSuffixMode(c.suffixMode);
        s.SetNewExcelFolderName((Folder() + c.folder).c_str());
        s.SetExistExcelPathName("/data/book.xls");
        s.SetFileNumberIndex(7);
        EXPECT_EQ(std::string(s.GetExcelSaveBookName()), c.expected) << c.fileMode << " " << c.suffixMode;
        // Nothing has been set as the current workbook yet, so this getter falls back to the same
        // derived path.
        EXPECT_EQ(std::string(s.GetCurrentBookPathName()), c.expected);
        if (c.fileMode == 0 && std::string(c.folder) == "/Out") {
            EXPECT_EQ(std::string(s.GetNewExcelFolderName()), out + "/") << "the stored folder gains its /";
        }
        // Only the file mode 2 case derives an empty path, and it is the one that reports 1.
        EXPECT_EQ(s.CheckValidProperty(), c.expected.empty() ? 1u : 0u);
    }

    CLQReportSettingProperty s;
    s.SetNewExcelFolderName((out).c_str());
    s.SetExcelSuffixMode(2);
    s.SetFileNumberIndex(7);
    // The log file goes beside the workbook, so this call already derives the workbook name, with
    // index 7, and the setting keeps it.
    EXPECT_EQ(std::string(s.GetExcelLogFilePath()), out + "/ExcelReport.log");
    // The first name sticks until replaced.
    s.SetFileNumberIndex(8);
    EXPECT_EQ(std::string(s.GetCurrentBookPathName()), out + "/Report7.xls");
    // Clearing the kept name forces a new derivation. File mode 2 then derives nothing, so there
    // is no folder for a log file either.
    s.SetCurrentBookPathName("");
    s.SetExcelFileMode(2);
    EXPECT_EQ(s.GetExcelLogFilePath(), "");
}

TEST_F(ReportSetting, LastNumberedWorkbook)
{
    CLQReportSettingProperty s;
    s.SetNewExcelFolderName((Folder() + "/").c_str());
    s.SetExcelPrefix("R");
    EXPECT_EQ(s.GetLastNumberMacroPath(), "");
    // The temporary stream creates an empty file and closes it at once; only the existence of the
    // files matters here.
    std::ofstream(Folder() + "/R1.xls");
    std::ofstream(Folder() + "/R2.xls");
    std::ofstream(Folder() + "/R4.xls");
    // Numbers are tried upwards from 1 and the search ends at the first gap: R3.xls is absent, so
    // the answer is R2.xls and R4.xls is not reached.
    EXPECT_EQ(std::string(s.GetLastNumberMacroPath()), Folder() + "/R2.xls");
}

TEST_F(ReportSetting, ValidityCodesInOrder)
{
    // One code is returned, for the first check that fails. Most of the failing cases also lack a
    // sheet name, so getting 1, 2, 5 or 6 instead of 4 shows that those checks run before the
    // sheet name check. Moving a check would change the code a caller sees.
    const struct
    {
        const char* what;
        std::function<void(CLQReportSettingProperty&)> change;
        int code;
    } cases[] = {
        {"new setting: no folder", [](CLQReportSettingProperty&) {}, 1},
        {"folder only: no sheet name", [](CLQReportSettingProperty& s) { s.SetNewExcelFolderName("/o"); }, 4},
        {"no prefix",
         [](CLQReportSettingProperty& s) {
             s.SetNewExcelFolderName("/o");
             s.SetExcelPrefix("");
         },
         2},
        {"existing workbook without path", [](CLQReportSettingProperty& s) { s.SetExcelFileMode(1); }, 3},
        {"model workbook without path",
         [](CLQReportSettingProperty& s) {
             s.SetNewExcelFolderName("/o");
             s.SetUseExcelTemplateFile(1);
         },
         5},
        {"paging without prefix before the sheet name",
         [](CLQReportSettingProperty& s) {
             s.SetNewExcelFolderName("/o");
             s.SetAddToDataSheet(1);
             s.SetDataSheetPrefix("");
         },
         6},
        {"existing sheet needs no new name",
         [](CLQReportSettingProperty& s) {
             s.SetNewExcelFolderName("/o");
             // In this mode the empty new sheet name is not looked at, so the result is 0, where
             // the folder-only case above gives 4.
             s.SetSheetNameMode(1);
         },
         0},
        {"complete",
         [](CLQReportSettingProperty& s) {
             s.SetNewExcelFolderName("/o");
             s.SetSheetNewName("Sheet1");
         },
         0},
    };
    for (const auto& c : cases) {
        CLQReportSettingProperty s;
        c.change(s);
        EXPECT_EQ(s.ValidCheck(), c.code) << c.what;
    }
}

TEST(CLQReprtCellType, CellReferences)
{
    // The part after the colon is a scale if it ends in a percent sign, otherwise the second
    // corner of a range, which makes type 2. An empty part leaves the scale at 1, "x%" has no
    // number and gives 0, and 150% is not capped.
    const struct
    {
        const char* spec;
        int type;
        const char* name;
        float scale;
    } cases[] = {
        {"B3", 1, "B3", 1.0f},  {"B3:50%", 1, "B3", 0.5f}, {"A1:C5", 2, "A1:C5", 1.0f},
        {"B3:", 1, "B3", 1.0f}, {"B3:x%", 1, "B3", 0.0f},  {"C2:150%", 1, "C2", 1.5f},
        {"", 1, "", 1.0f},
    };
    for (const auto& c : cases) {
        const CLQReprtCellType cell(c.spec);
        EXPECT_EQ(cell.GetType(), c.type) << c.spec;
        EXPECT_EQ(cell.GetCellName(), c.name) << c.spec;
        EXPECT_FLOAT_EQ(cell.GetScale(), c.scale) << c.spec;
    }
}

TEST(CLQReprtCellType, FitRect)
{
    const CLQReprtCellType cell("A1");
    // The picture is scaled by the smaller of the two ratios and centred. For 200x200 in a 100x50
    // cell at (10, 20) that is min(0.5, 0.25) = 0.25, giving 50x50 at X = 10 + (100 - 50) / 2 =
    // 35. A 0x0 picture gets the whole cell, a width of 0 alone gives a centred strip of no width,
    // and a cell without width gives an empty rectangle.
    const struct
    {
        LQRectF cell;
        int width, height;
        LQRectF expected;
    } cases[] = {
        {LQRectF(10.0f, 20.0f, 100.0f, 50.0f), 200, 200, LQRectF(35.0f, 20.0f, 50.0f, 50.0f)},
        {LQRectF(0.0f, 0.0f, 100.0f, 50.0f), 400, 100, LQRectF(0.0f, 12.5f, 100.0f, 25.0f)},
        {LQRectF(0.0f, 0.0f, 100.0f, 50.0f), 0, 0, LQRectF(0.0f, 0.0f, 100.0f, 50.0f)},
        {LQRectF(0.0f, 0.0f, 100.0f, 50.0f), 0, 10, LQRectF(50.0f, 0.0f, 0.0f, 50.0f)},
        {LQRectF(0.0f, 0.0f, 0.0f, 50.0f), 10, 10, LQRectF()},
    };
    for (const auto& c : cases) {
        const LQRectF fit = cell.GetFitRect(c.cell, c.width, c.height);
        EXPECT_FLOAT_EQ(fit.X, c.expected.X) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(fit.Y, c.expected.Y) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(fit.Width, c.expected.Width) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(fit.Height, c.expected.Height) << c.width << "x" << c.height;
    }
}

TEST_F(ReportSetting, CopiesAndClones)
{
    CLQReportSettingProperty source = FilledSetting();
    // These three members have no key in the stored record, so they exist only in the object while
    // it is in use.
    source.SetSendResultMeasureName(1);
    source.SetHistogramPathName("/h.png");
    source.SetCurrentBookPathName("/b.xls");

    // The pointer constructor is not a plain copy: it gives the new setting its own identifier and
    // leaves the measure name flag and histogram path at their defaults.
    const CLQReportSettingProperty copy(&source);
    EXPECT_NE(copy.GetID(), source.GetID());
    CLQReportSettingProperty sameID = copy;
    sameID.SetID(source.GetID());
    // The measure name flag is 1 in source and 0 here, yet the two compare equal, so operator==
    // does not look at it.
    EXPECT_TRUE(sameID == source) << "only the identifier differs";
    EXPECT_EQ(copy.IsSendResultMeasureName(), 0);
    EXPECT_EQ(copy.GetHistogramPathName(), "");

    // The clone belongs to the caller, hence the unique_ptr.
    const std::unique_ptr<CLQReportSettingProperty> clone(source.GetClone());
    EXPECT_TRUE(*clone == source);

    CLQHardnessReportSettingProperty hardness;
    const std::unique_ptr<CLQReportSettingProperty> hardClone(hardness.GetClone());
    // GetClone has to be overridden in the derived class; a base clone would lose the hardness
    // type and this cast would give null.
    EXPECT_NE(dynamic_cast<CLQHardnessReportSettingProperty*>(hardClone.get()), nullptr);
}

TEST_F(ReportSetting, HardnessSettingKeepsItsStyleSheet)
{
    CLQHardnessReportSettingProperty h;
    EXPECT_EQ(h.GetXSLFileName(), "GVLHT_Form1");
    EXPECT_EQ(h.GetExcelSuffixMode(), 1u);
    const CString path = (Folder() + "/h.rpt").c_str();
    ASSERT_EQ(h.Write(path), 1);
    // Plain and hardness settings share one file format, so either class reads the other's file
    // and takes the style sheet name from it.
    CLQReportSettingProperty plain;
    ASSERT_EQ(plain.Read(path), 1);
    EXPECT_EQ(plain.GetXSLFileName(), "GVLHT_Form1");
    CLQHardnessReportSettingProperty back;
    // Cleared first, so that the final comparison proves the name came from the file and not from
    // the constructor's default.
    back.SetXSLFileName("");
    ASSERT_EQ(back.Read(path), 1);
    EXPECT_TRUE(back == h);
}

TEST_F(ReportSetting, DefaultSettingModelMovesToTheReportFolder)
{
    CLQReportSettingProperty s;
    // The flag is what triggers the move. FilledSetting does not set it, and its template path
    // comes back unchanged.
    s.SetDefaultProperty(1);
    s.SetExcelTemplateFile("C:\\Program\\Report\\Model.xls");
    const CString path = (Folder() + "/d.rpt").c_str();
    ASSERT_EQ(s.Write(path), 1);
    CLQReportSettingProperty read;
    ASSERT_EQ(read.Read(path), 1);
    // Only the part after the last backslash survives; the stored folder is replaced by the report
    // folder of the current user.
    EXPECT_EQ(std::string(read.GetExcelTemplateFile()), DocReport() + "Model.xls");
}

TEST_F(ReportSetting, UserDataRowsAndDates)
{
    CLQReportUserDataProperty three;
    for (const char* name : {"a", "b", "c"}) {
        CLQInfoItem row;
        row.SetName(name);
        three.Add(row);
    }
    CLQReportUserDataProperty two;
    CLQInfoItem row;
    row.SetName("x");
    row.SetContents("stored");
    two.Add(row);
    // The contents "stored" carry over into this date row, so a date read back later must have
    // replaced them.
    row.SetName("d");
    row.SetType(LQINFOITEM_DATE);
    two.Add(row);

    CLQArchiveManager archive;
    CLQArchiveElement* withRows = archive.AddRootElement("With");
    two.Write(withRows);
    CLQArchiveElement* withoutRows = archive.AddRootElement("Without");
    // Writes a user data object without rows, the counterpart for the read that must keep what the
    // target holds.
    CLQReportUserDataProperty().Write(withoutRows);

    CLQReportUserDataProperty target = three;
    ASSERT_EQ(target.Read(withRows), 1);
    // Stored rows replace those held instead of being appended: three rows become two, not five.
    ASSERT_EQ(target.GetCount(), 2);
    EXPECT_EQ(target.GetFieldName(0), "x");
    EXPECT_EQ(target.GetFieldContents(0), "stored");
    EXPECT_EQ(target.GetFieldContents(1), "2024.03.05") << "a date row shows the day it was read";
    EXPECT_EQ(target.GetFieldContentsOfType(LQINFOITEM_DATE), "2024.03.05");

    // Three rows again, because the previous read left only two.
    target = three;
    ASSERT_EQ(target.Read(withoutRows), 1);
    EXPECT_EQ(target.GetCount(), 3);
    EXPECT_EQ(target.GetFieldName(2), "c");

    // With three rows, index 3 is one past the end. GetAt throws, while the position getter gives
    // an empty text and the setter returns 0.
    EXPECT_THROW(target.GetAt(3), CInvalidArgException);
    EXPECT_EQ(target.GetUserDataRowPos(3), "");
    EXPECT_EQ(target.SetUserDataRowPos(3, "1"), 0);
}

TEST(CLQReportUserDataProperty, ComparisonAndColumns)
{
    CLQReportUserDataProperty a;
    a.SetUserTemplatePath("/T/Form.xlt");
    CLQReportUserDataProperty b = a;
    b.SetUserTemplatePath("/t/form.XLT");
    EXPECT_TRUE(a == b) << "paths compare ignoring case";
    CLQInfoItem row;
    row.SetName("N");
    b.Add(row);
    EXPECT_TRUE(a != b);
    a.Add(row);
    // Each object now has one row, so the count no longer tells them apart and only the case of
    // the row name does.
    a.GetAt(0).SetName("n");
    EXPECT_TRUE(a != b) << "row names compare exactly";

    // The generic template path is routed by report type. With type 5 there is no path to route
    // to, so the set is dropped and the get gives an empty text.
    a.SetReportType(5);
    a.SetTemplatePath("/ignored");
    EXPECT_EQ(a.GetTemplatePath(), "");
    a.SetReportType(LQREPORTTYPE_BASIC);
    a.SetTemplatePath("/basic");
    EXPECT_EQ(a.GetBasicTemplatePath(), "/basic");

    a.AddUserReportColumn(CLQInfoColumnItem("Check", 4, LQINFOCOLUMN_CHECK, ""));
    a.AddUserReportColumn(CLQInfoColumnItem("Index", 2, LQINFOCOLUMN_INDEX, ""));
    // The result is the column number stored in the item, not its place in the list: "Check" was
    // added first but gives 4. Titles are matched ignoring case, and -1 means not found.
    EXPECT_EQ(a.FindUserReportColumn("CHECK"), 4);
    EXPECT_EQ(a.FindUserReportIndexColumn(), 2);
    EXPECT_EQ(a.FindUserReportCheckColumn(), 4);
    EXPECT_EQ(a.FindUserReportColumn("none"), -1);
    const CLQReportUserDataProperty copy = a;
    EXPECT_EQ(copy.GetUserReportColumnCount(), 2) << "columns are copied";
}

TEST_F(ReportSetting, MacroFormats)
{
    CLQReportMacroManager macros;
    macros.Initialize();
    ASSERT_EQ(macros.GetItemCount(), 2);
    // The unsigned literal selects the lookup by identifier and the CString the one by keyword.
    // Identifiers start at 1, while GetItem counts from 0, so GetItem(2) is already past the end.
    EXPECT_EQ(macros.FintItem(2u)->GetKeyword(), "NUMBER");
    EXPECT_EQ(macros.FintItem(CString("DATE"))->GetID(), 1u);
    EXPECT_EQ(macros.FintItem(CString("date")), nullptr);
    EXPECT_EQ(macros.GetItem(2), nullptr);
    // The first group matches the day of the year: 31 + 29 + 5 = 65 for 5 March 2024, followed by
    // month and day.
    EXPECT_EQ(CLQReportMacroManager::GetFormatString(1), "065-03-05");
    EXPECT_EQ(CLQReportMacroManager::GetFormatString(2), "");
    EXPECT_EQ(CLQReportSettingProperty::GetDocTypeString(0), "EXCEL");
    EXPECT_EQ(CLQReportSettingProperty::GetDocTypeString(1), "");
}

} // namespace
