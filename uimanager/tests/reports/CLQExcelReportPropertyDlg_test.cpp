/*
 * Runs the dialog that edits a list of Excel reports and checks the caller's list, the settings
 * file and the modified flag. Run opens the dialog modally over m_reports and carries out a test's
 * step while it is open, so a step must end with OK or Cancel or DoModal would not return. Field
 * edits are kept per entry and written to the file by OK, while New and Delete reach the caller's
 * list at once. The file's existence therefore serves as the sign that something was saved.
 */
#include <lquimanager/CLQExcelReportPropertyDlg.h>
#include <lquimanager/CLQNewReportPreferenceDlg.h>

#include "ReportDialogTestSupport.h"

#include <lqreportmanager/CLQExcelReportPropertyArray.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CFileDialog.h>

#include <QFileDialog>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A list of the grid reports "A" and "B" kept in the test's folder.
class ExcelReportDialog : public ReportSettingsFixture
{
protected:
    // The two entries are only put in the list, not written, so no settings file exists until a
    // dialog saves one.
    void SetUp() override
    {
        ReportSettingsFixture::SetUp();
        m_reports.SetFolder(CString(Folder().c_str()));
        for (const char* name : {"A", "B"}) {
            CLQExcelReportProperty entry;
            entry.SetName(name);
            entry.SetPrefix(CString(name) + "-prefix");
            m_reports.Add(entry);
        }
    }
    void TearDown() override
    {
        // The hook is static and would otherwise stay in force for later tests.
        CFileDialog::SetTestHook({});
        ReportSettingsFixture::TearDown();
    }
    bool Written() const { return fs::exists(m_reports.GetFilePath().GetString()); }
    static CComboBox* Names(CDialog* d)
    {
        return dynamic_cast<CComboBox*>(d->GetDlgItem(IDC_LQEXCEL_REPORT_NAME));
    }
    static void SelectName(CDialog* d, int index)
    {
        CComboBox* names = Names(d);
        names->SetCurSel(index);
        // SetCurSel alone sends no notification; without this message the dialog would not load
        // the entry now selected.
        d->SendMessage(WM_COMMAND, MAKEWPARAM(int(IDC_LQEXCEL_REPORT_NAME), CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(names->m_hWnd));
    }
    // Runs the name dialog of New or Rename with `name` typed.
    static void Name(CDialog* d, UINT button, const char* name)
    {
        uimtest::WhenModal([name] {
            CDialog* dialog = uimtest::ModalDialog();
            uimtest::Type(dialog, IDC_LQREPORT_NEW_NAME, name);
            uimtest::Click(dialog, IDOK);
        });
        // The click opens a second modal dialog and returns only when that one closes, so the
        // typing had to be arranged beforehand.
        uimtest::Click(d, int(button));
    }
    // The dialog object lives only within this call, so a step must copy whatever the test wants
    // to check afterwards into variables of its own.
    INT_PTR Run(std::function<void(CDialog*)> step)
    {
        uimtest::WhenModal([step] { step(uimtest::ModalDialog()); });
        CLQExcelReportPropertyDlg dialog(nullptr, &m_reports);
        return dialog.DoModal();
    }
    CLQExcelReportPropertyArray m_reports;
};

TEST_F(ExcelReportDialog, OpensOnTheSelectedIndexOrTheFirstEntry)
{
    // Index 1 is kept, 5 lies outside the list of two and falls back to the first entry, and -1
    // means no selection with an empty prefix.
    const struct
    {
        int selectIndex;
        int selected;
        const char* prefix;
    } cases[] = {{1, 1, "B-prefix"}, {5, 0, "A-prefix"}, {-1, -1, ""}};
    for (const auto& c : cases) {
        m_reports.SetSelectIndex(c.selectIndex);
        // -2 cannot be mistaken for the -1 of an empty selection.
        int selected = -2;
        CString prefix;
        EXPECT_EQ(Run([&](CDialog* d) {
                      selected = Names(d)->GetCurSel();
                      prefix = uimtest::ItemText(d, IDC_LQEXCEL_REPORT_PREFIX);
                      uimtest::Click(d, IDC_LQEXCEL_REPORT_CANCEL);
                  }),
                  IDCANCEL);
        EXPECT_EQ(selected, c.selected) << c.selectIndex;
        EXPECT_EQ(prefix, c.prefix) << c.selectIndex;
    }
    EXPECT_FALSE(Written());
}

TEST_F(ExcelReportDialog, EditsOfEachEntryAreStoredWhenAnotherIsChosenAndOkWritesThem)
{
    m_reports.SetSelectIndex(0);
    EXPECT_EQ(Run([&](CDialog* d) {
                  Name(d, IDC_LQEXCEL_REPORT_RENAME, "A2");
                  uimtest::Type(d, IDC_LQEXCEL_REPORT_SHEET, "Sheet A");
                  // Choosing B must store the sheet name typed for A before B's fields replace it;
                  // B's own edit is stored by OK, without another change of selection.
                  SelectName(d, 1);
                  uimtest::Type(d, IDC_LQEXCEL_REPORT_SHEET, "Sheet B");
                  uimtest::Click(d, IDC_LQEXCEL_REPORT_OK);
              }),
              IDOK);
    ASSERT_EQ(m_reports.GetSize(), 2);
    EXPECT_EQ(m_reports[0].GetName(), "A2");
    EXPECT_EQ(m_reports[0].GetSheetName(), "Sheet A");
    // The rename changes the name only: the prefix keeps its old text although it was made from
    // the old name.
    EXPECT_EQ(m_reports[0].GetPrefix(), "A-prefix");
    EXPECT_EQ(m_reports[1].GetSheetName(), "Sheet B");
    EXPECT_EQ(m_reports.GetSelectIndex(), 1);
    // A second list reads the same folder, so the comparison covers what was really written and
    // not just what is in memory.
    CLQExcelReportPropertyArray read;
    read.SetFolder(CString(Folder().c_str()));
    ASSERT_EQ(read.Read(), 1);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[0], m_reports[0]);
    EXPECT_EQ(read[1], m_reports[1]);
}

TEST_F(ExcelReportDialog, TheModelCheckOrTheSuffixAloneIsAChangeOkWrites)
{
    // One of the changes picks suffix index 2, so the macro manager must offer enough items for
    // it.
    ASSERT_GE(LQF_GetReportMacroManager().GetItemCount(), 2);
    const std::function<void(CDialog*)> changes[] = {
        [](CDialog* d) { uimtest::Click(d, IDC_LQEXCEL_REPORT_MODEL_CHECK); },
        [](CDialog* d) {
            auto* suffix = dynamic_cast<CComboBox*>(d->GetDlgItem(IDC_LQEXCEL_REPORT_SUFFIX));
            suffix->SetCurSel(2);
            d->SendMessage(WM_COMMAND, MAKEWPARAM(int(IDC_LQEXCEL_REPORT_SUFFIX), CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(suffix->m_hWnd));
        },
    };
    m_reports.SetSelectIndex(0);
    for (const auto& change : changes) {
        // Each pass starts without a file, so its presence afterwards proves that this one change
        // was enough to make OK write.
        fs::remove(m_reports.GetFilePath().GetString());
        int modified = 0;
        Run([&](CDialog* d) {
            change(d);
            modified = dynamic_cast<CLQExcelReportPropertyDlg*>(d)->IsModified();
            uimtest::Click(d, IDC_LQEXCEL_REPORT_OK);
        });
        EXPECT_EQ(modified, 1);
        EXPECT_TRUE(Written());
    }
    // Both hold at the end because the second pass works on the entry as the first one left it.
    EXPECT_EQ(m_reports[0].IsUseModelFile(), 1);
    EXPECT_EQ(m_reports[0].GetSuffixMode(), 2u);

    // Opening and closing with OK, nothing changed, writes nothing.
    fs::remove(m_reports.GetFilePath().GetString());
    Run([](CDialog* d) { uimtest::Click(d, IDC_LQEXCEL_REPORT_OK); });
    EXPECT_FALSE(Written());
}

TEST_F(ExcelReportDialog, NewAndDeleteChangeTheCallersListAtOnce)
{
    m_reports.RemoveAll();
    int selectedAfterNew = -1, countAfterNew = 0;
    EXPECT_EQ(Run([&](CDialog* d) {
                  Name(d, IDC_LQEXCEL_REPORT_NEW, "First");
                  selectedAfterNew = Names(d)->GetCurSel();
                  countAfterNew = Names(d)->GetCount();
                  Name(d, IDC_LQEXCEL_REPORT_NEW, "Second");
                  SelectName(d, 0);
                  uimtest::Click(d, IDC_LQEXCEL_REPORT_DELETE);
                  // Deleting the selected entry selects no neighbour, although "Second" is still
                  // in the list.
                  EXPECT_EQ(Names(d)->GetCurSel(), -1);
                  uimtest::Click(d, IDC_LQEXCEL_REPORT_CANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(selectedAfterNew, 0);
    EXPECT_EQ(countAfterNew, 1);
    // Cancel takes back neither the additions nor the deletion; it only leaves the file unwritten.
    ASSERT_EQ(m_reports.GetSize(), 1);
    EXPECT_EQ(m_reports[0].GetName(), "Second");
    EXPECT_FALSE(Written());
}

TEST_F(ExcelReportDialog, AChosenFolderEndsInASeparatorAndTheSameFolderIsNoChange)
{
    const std::string out = Folder() + "/out";
    fs::create_directories(out);
    const struct
    {
        const char* before;
        std::string shown;
        int modified;
    } cases[] = {{"", out + "/", 1}, {"same", out + "/", 0}};
    // The folder is set on entry 0, so the dialog must open on that entry.
    m_reports.SetSelectIndex(0);
    for (const auto& c : cases) {
        // The text in before is only a switch: empty clears the stored folder, anything else
        // stores the output folder with its separator.
        m_reports[0].SetFolder(*c.before ? CString((out + "/").c_str()) : CString());
        // Answers the folder dialog in the user's place. The path is chosen without a trailing
        // slash, so the dialog must add one before it compares; otherwise the second case would
        // count as a change.
        CFileDialog::SetTestHook([out](QFileDialog& dialog) {
            dialog.selectFile(QString::fromStdString(out));
            return IDOK;
        });
        CString shown;
        int modified = -1;
        Run([&](CDialog* d) {
            uimtest::Click(d, IDC_LQEXCEL_REPORT_FOLDER_BROWSE);
            shown = uimtest::ItemText(d, IDC_LQEXCEL_REPORT_FOLDER);
            modified = dynamic_cast<CLQExcelReportPropertyDlg*>(d)->IsModified();
            uimtest::Click(d, IDC_LQEXCEL_REPORT_CANCEL);
        });
        EXPECT_EQ(shown, c.shown.c_str()) << c.before;
        EXPECT_EQ(modified, c.modified) << c.before;
    }
}

} // namespace
