/*
 * Drives the report property dialog and its hardness variant through their controls, tool bar and
 * nested dialogs, then checks the controls, the settings in the manager and the files on disk. The
 * fixture's Run queues a step and blocks in DoModal, so the step works inside the live dialog and
 * has to see to its closing. Nested dialogs follow the same order: their handler is queued before
 * the command that opens them. Input made in code is followed by the notification a user's input
 * would cause, as the dialog reacts to those. The last test uses the facade's show calls instead
 * and swaps the language module.
 */
#include <lquimanager/CLQHardnessReportPropertyDlg.h>
#include <lquimanager/CLQNewReportPreferenceDlg.h>
#include <lquimanager/CLQReportExcelPropertyDlg.h>
#include <lquimanager/CLQReportManagerUI.h>
#include <lquimanager/CLQReportPreferenceDlg.h>
#include <lquimanager/CLQUIManager.h>

#include "ReportDialogTestSupport.h"

#include <lqreportmanager/CLQExcelReportPropertyArray.h>
#include <lqreportmanager/CLQHardnessReportSettingProperty.h>
#include <lqreportmanager/LQInfoItemType.h>
#include <lquiex/CLQToolBarEx.h>
#include <lquiex/LQMessageBox.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CFileDialog.h>
#include <mfcwnd/CListBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace fs = std::filesystem;

namespace {

// Ids of the two dialogs that the shared checks use.
struct DialogIds
{
    const char* name;
    // Selects the dialog class that Run creates, so it has to match the dialog that the ids belong
    // to.
    bool hardness;
    UINT row, column, imageCell, save, sheetName, model;
};
// The values are matched by position, so they must keep the order of the struct's fields: row,
// column, image cell, save, sheet name, model.
constexpr DialogIds kExcel{"report", false, 12565, 12567, 12577, 12584, 12558, 12551};
constexpr DialogIds kHardness{"hardness", true, 12635, 12637, 12647, 12653, 12628, 12621};

// Shared by the tests of both dialogs; a derived fixture changes only the kind of settings and
// reuses the helpers, since these work on the common base class of the dialogs.
class ReportPropertyDialog : public ReportSettingsFixture
{
protected:
    void TearDown() override
    {
        // Cleared so that a path chosen in one test cannot answer a file dialog in the next.
        CFileDialog::SetTestHook({});
        ReportSettingsFixture::TearDown();
    }
    static CLQReportExcelPropertyDlg* Dialog()
    {
        // The hardness dialog passes this cast too, because it derives from the report dialog. The
        // result is null while a dialog of another kind is the active one.
        return dynamic_cast<CLQReportExcelPropertyDlg*>(uimtest::ModalDialog());
    }
    static CComboBox* Combo(CDialog* d, UINT id) { return dynamic_cast<CComboBox*>(d->GetDlgItem(int(id))); }
    // Types into an editable drop-down as the user does: the dialog hears the edit change.
    static CString TypeCombo(CDialog* d, UINT id, const char* text)
    {
        CComboBox* combo = Combo(d, id);
        // No case expects this text, so a missing control shows up as a failed comparison and not
        // as a crash.
        if (!combo)
            return "?";
        combo->GetComboWidget()->setEditText(QString::fromUtf8(text));
        // The message is handled before SendMessage returns, so the text read below is already
        // corrected by the dialog: "1a2" typed into a row comes back as "12".
        d->SendMessage(WM_COMMAND, MAKEWPARAM(int(id), CBN_EDITCHANGE),
                       reinterpret_cast<LPARAM>(combo->m_hWnd));
        return combo->GetWindowText();
    }
    static void SelectCombo(CDialog* d, CComboBox* combo, int index)
    {
        // Selecting in code sends no CBN_SELCHANGE, so the message has to follow by hand; without
        // it the dialog would not learn of the new choice.
        combo->SetCurSel(index);
        d->SendMessage(WM_COMMAND, MAKEWPARAM(int(combo->GetDlgCtrlID()), CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(combo->m_hWnd));
    }
    static void Command(CDialog* d, UINT id)
    {
        // Sent with a zero window handle, as for a menu or tool bar command, so it also works for
        // commands that have no control in the dialog.
        d->SendMessage(WM_COMMAND, MAKEWPARAM(int(id), BN_CLICKED), 0);
    }
    static CString Shown(CLQReportExcelPropertyDlg* d)
    {
        CComboBox* combo = d->GetPropertyCombo();
        CString text;
        // With nothing selected the index is negative and there is no entry to read, so the result
        // stays empty.
        if (combo->GetCurSel() >= 0)
            combo->GetLBText(combo->GetCurSel(), text);
        return text;
    }
    // A name that is not listed selects nothing and raises no error; the caller notices it from
    // what Shown returns afterwards.
    static void SelectSetting(CLQReportExcelPropertyDlg* d, const char* name)
    {
        CComboBox* combo = d->GetPropertyCombo();
        for (int i = 0; i < combo->GetCount(); ++i) {
            CString text;
            combo->GetLBText(i, text);
            if (text == name)
                SelectCombo(d, combo, i);
        }
    }
    // The id of the dialog's control that has (or, the window being inactive, will get) the focus.
    static int FocusId(CDialog* d)
    {
        // The focus may be on an inner widget of a control, such as the edit part of a drop-down,
        // so the search climbs until it meets a window whose parent is the dialog. Zero means that
        // none was found.
        for (QWidget* w = d->focusWidget(); w; w = w->parentWidget())
            if (auto* wnd = dynamic_cast<CWnd*>(w); wnd && wnd->GetParent() == d)
                return int(wnd->GetDlgCtrlID());
        return 0;
    }
    // Answers the next question of the extended message box with `button`; its text goes to `text`.
    static void Answer(int button, std::vector<std::string>* texts)
    {
        // Has to be called before the click or selection that raises the question, because that
        // call blocks until the box is answered. Texts are appended, so the size of the vector
        // counts the questions asked, and the vector must live until then.
        uimtest::WhenModal([button, texts] {
            CDialog* box = uimtest::ModalDialog();
            texts->push_back(GetWindowTextString(::GetDlgItem(box->m_hWnd, LQMB_ID_MESSAGE)).GetString());
            uimtest::Click(box, button);
        });
    }
    // The next file dialog chooses this path.
    static void ChooseFile(const std::string& path)
    {
        CFileDialog::SetTestHook([path](QFileDialog& dialog) {
            dialog.selectFile(QString::fromStdString(path));
            return IDOK;
        });
    }
    // Runs a dialog of the kind on `A`'s manager, `step` inside it; its result.
    INT_PTR Run(const DialogIds& ids, std::function<void(CLQReportExcelPropertyDlg*)> step)
    {
        // Records A as the setting used last, which is the one the dialog opens on.
        Manager().SaveLastPropertyName(Setting("A"));
        uimtest::WhenModal([step] { step(Dialog()); });
        if (ids.hardness) {
            CLQHardnessReportPropertyDlg dialog(nullptr, nullptr, 0);
            return dialog.DoModal();
        }
        CArray<CLQResultWndItem> windows;
        for (int id : {4, 7}) {
            CLQResultWndItem item;
            // Gives "Result 4" and "Result 7". Their ids differ from their positions 0 and 1, so
            // the two cannot be confused unnoticed.
            item.m_strName.Format("Result %d", id);
            item.m_nID = id;
            windows.Add(item);
        }
        CLQReportExcelPropertyDlg dialog(nullptr, nullptr);
        dialog.SetResutlItems(windows);
        return dialog.DoModal();
    }
    // Reads the setting's own file, for example A.rpt, into a new object, so a value seen here was
    // really written and is not just held in memory by the manager.
    CLQReportSettingProperty Stored(const char* name)
    {
        CLQReportSettingProperty s;
        s.Read((DocReport() + name + ".rpt").c_str());
        return s;
    }
};

// Rows keep their digits, lose leading zeros and fall back to "0" if nothing is left. Columns keep
// their letters in upper case, at most two of them: "ab3c" loses the 3, becomes "ABC" and is cut
// to "AB".
TEST_F(ReportPropertyDialog, RowAndColumnTextsKeepToTheirRulesInBothDialogs)
{
    const struct
    {
        bool row;
        const char* typed;
        const char* shown;
    } cases[] = {{true, "1a2", "12"},   {true, "007", "7"}, {true, "abc", "0"}, {true, "19", "19"},
                 {false, "ab3c", "AB"}, {false, "x", "X"},  {false, "3b", "B"}, {false, "AA", "AA"}};
    for (const DialogIds* ids : {&kExcel, &kHardness}) {
        std::vector<std::string> shown;
        int modified = 0;
        Run(*ids, [&](CLQReportExcelPropertyDlg* d) {
            for (const auto& c : cases)
                shown.push_back(TypeCombo(d, c.row ? ids->row : ids->column, c.typed).GetString());
            modified = d->IsModified();
            d->EndDialog(IDCANCEL);
        });
        // The loop below pairs texts and cases by index, so a step that ended early must stop the
        // test here.
        ASSERT_EQ(shown.size(), std::size(cases));
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], cases[i].shown) << ids->name << " " << cases[i].typed;
        EXPECT_EQ(modified, 1) << ids->name;
    }
}

// Clicks through the choices in one dialog and records the enabled states after each, because
// every state depends on the clicks before it. The expectations are compared after the dialog has
// closed.
TEST_F(ReportPropertyDialog, WorkbookModeSuffixAndExclusiveChecksEnableTheirControls)
{
    struct
    {
        bool fileNumber[4];
        bool existing[9], backToNew[9], backWithModel[9];
        int selectAfterNew = -1, newAfterSelect = -1;
    } seen;
    // folder, its button, prefix, suffix, model check, model, its button, existing workbook, its button
    const UINT modeControls[] = {12546, 12547, 12548, 12549, 12550, 12551, 12552, 12554, 12555};
    // Writes one flag for each entry of modeControls, in its order, so the target needs room for
    // nine.
    const auto state = [&](CDialog* d, bool* into) {
        for (std::size_t i = 0; i < std::size(modeControls); ++i)
            into[i] = uimtest::IsEnabled(d, int(modeControls[i]));
    };
    Run(kExcel, [&](CLQReportExcelPropertyDlg* d) {
        CComboBox* suffix = Combo(d, 12549);
        ASSERT_EQ(suffix->GetCount(), 3); // "None", then the two macros
        for (int i = 0; i < 3; ++i) {
            // Of the three choices only the last one, index 2, makes the file number control 12592
            // available.
            SelectCombo(d, suffix, i);
            seen.fileNumber[i] = uimtest::IsEnabled(d, 12592);
        }
        // 12553 chooses an existing workbook and 12542 goes back to a new one; 12550 then sets the
        // model check, which adds the model file and its button to the enabled controls.
        uimtest::Click(d, 12553);
        state(d, seen.existing);
        uimtest::Click(d, 12542);
        state(d, seen.backToNew);
        uimtest::Click(d, 12550);
        state(d, seen.backWithModel);
        // The checks 12590 and 12582 exclude each other, and both directions are tried: setting
        // 12582 must clear 12590, and setting 12590 again must clear 12582.
        uimtest::Click(d, 12590);
        uimtest::Click(d, 12582);
        seen.newAfterSelect = dynamic_cast<CButton*>(d->GetDlgItem(12590))->GetCheck();
        uimtest::Click(d, 12590);
        seen.selectAfterNew = dynamic_cast<CButton*>(d->GetDlgItem(12582))->GetCheck();
        d->EndDialog(IDCANCEL);
    });
    EXPECT_FALSE(seen.fileNumber[0]);
    EXPECT_FALSE(seen.fileNumber[1]);
    EXPECT_TRUE(seen.fileNumber[2]);
    // Listed in the order of modeControls. With an existing workbook only the last two are live;
    // with a new one the first five are, joined by the next two once the model check is set.
    const bool existing[] = {false, false, false, false, false, false, false, true, true};
    const bool newNoModel[] = {true, true, true, true, true, false, false, false, false};
    const bool newModel[] = {true, true, true, true, true, true, true, false, false};
    for (std::size_t i = 0; i < std::size(modeControls); ++i) {
        EXPECT_EQ(seen.existing[i], existing[i]) << modeControls[i];
        EXPECT_EQ(seen.backToNew[i], newNoModel[i]) << modeControls[i];
        EXPECT_EQ(seen.backWithModel[i], newModel[i]) << modeControls[i];
    }
    EXPECT_EQ(seen.newAfterSelect, 0);
    EXPECT_EQ(seen.selectAfterNew, 0);
}

TEST_F(ReportPropertyDialog, TheExpertButtonShowsAndHidesTheExpertControls)
{
    // The prefix, suffix and file number stay hidden as the template has them.
    struct State
    {
        bool group, transfer, prefixPart;
        CString button;
        int minimumHeight;
    };
    std::vector<State> states;
    Run(kExcel, [&](CLQReportExcelPropertyDlg* d) {
        for (int i = 0; i < 3; ++i) {
            // The first pass records the dialog as opened and each later one clicks first, so the
            // three states read hidden, shown and hidden again.
            if (i)
                uimtest::Click(d, 12739);
            bool prefixPart = false;
            // One visible control of the three is enough to set the flag, so the expected false
            // means that all of them are hidden.
            for (int id : {12548, 12549, 12592})
                prefixPart = prefixPart || d->GetDlgItem(id)->IsWindowVisible();
            // IsWindowVisible returns an integer BOOL, and braced initialization does not allow
            // narrowing it to bool, hence the comparison with FALSE.
            states.push_back({d->GetDlgItem(12562)->IsWindowVisible() != FALSE,
                              d->GetDlgItem(12573)->IsWindowVisible() != FALSE, prefixPart,
                              uimtest::ItemText(d, 12739), d->minimumHeight()});
        }
        d->EndDialog(IDCANCEL);
    });
    ASSERT_EQ(states.size(), 3u);
    // The minimum height grows from 420 to 620 with the expert controls and has to shrink back
    // when they are hidden again.
    const State expected[] = {{false, false, false, "Show Expert Option", 420},
                              {true, true, false, "Hide Expert Option", 620},
                              {false, false, false, "Show Expert Option", 420}};
    for (std::size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(states[i].group, expected[i].group) << i;
        EXPECT_EQ(states[i].transfer, expected[i].transfer) << i;
        EXPECT_EQ(states[i].prefixPart, expected[i].prefixPart) << i;
        EXPECT_EQ(states[i].button, expected[i].button) << i;
        EXPECT_EQ(states[i].minimumHeight, expected[i].minimumHeight) << i;
    }
}

// Each case spoils the stored setting A before the dialog opens, so the bad value gets into the
// controls as the dialog fills them. Switching to file mode 1 or to the template file is enough
// for a refusal, because A names no file for either.
TEST_F(ReportPropertyDialog, OkRefusesEachInvalidCodeWithItsMessageAndFocus)
{
    const struct
    {
        std::function<void(CLQReportSettingProperty*)> spoil;
        const char* message;
        // The control that must have the focus after the refusal; with 0 the focus is not checked.
        UINT focus;
    } cases[] = {
        {[](CLQReportSettingProperty* s) { s->SetNewExcelFolderName(""); },
         "You must enter the excel file folder.", 12546},
        {[](CLQReportSettingProperty* s) { s->SetExcelPrefix(""); },
         "You must enter the excel file prefix name.", 12548},
        {[](CLQReportSettingProperty* s) { s->SetExcelFileMode(1); }, "You must enter the excel file path.",
         12554},
        {[](CLQReportSettingProperty* s) { s->SetSheetNewName(""); }, "You must enter the new sheet name.",
         12558},
        {[](CLQReportSettingProperty* s) { s->SetUseExcelTemplateFile(1); },
         "You must enter the model file name.", 12551},
        {[](CLQReportSettingProperty* s) {
             s->SetAddToDataSheet(1);
             s->SetDataSheetPrefix("");
         },
         "You must enter the data sheet prefix.", 0},
    };
    for (const auto& c : cases) {
        // A copy by value that is put back at the end of the case, so every case starts from a
        // valid A with just one thing wrong.
        const CLQReportSettingProperty before = *Setting("A");
        c.spoil(Setting("A"));
        uimtest::BoxRecorder boxes;
        bool open = false;
        int focus = -1;
        const INT_PTR result = Run(kExcel, [&](CLQReportExcelPropertyDlg* d) {
            uimtest::Click(d, IDOK);
            // The message has been answered by now, so the dialog itself must be the active one
            // again and not have closed.
            open = uimtest::ModalDialog() == d;
            focus = FocusId(d);
            // A refused OK leaves the dialog running and Run does not close it, so the step has
            // to; this is where the expected IDCANCEL comes from.
            d->EndDialog(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL) << c.message;
        EXPECT_TRUE(open) << c.message;
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.message;
        EXPECT_EQ(boxes.boxes[0].text, c.message);
        if (c.focus) {
            EXPECT_EQ(focus, int(c.focus)) << c.message;
        }
        *Setting("A") = before;
    }
}

// The two halves mirror each other: a valid stored setting with a bad control is refused, and a
// bad stored setting with a good control is accepted. The check therefore looks at the controls
// and not at the stored values.
TEST_F(ReportPropertyDialog, OkChecksWhatTheControlsHoldAndStoresOnlyAValidSetting)
{
    // The stored setting is valid, the emptied sheet name is not: refused, nothing stored.
    uimtest::BoxRecorder boxes;
    Run(kExcel, [&](CLQReportExcelPropertyDlg* d) {
        uimtest::Type(d, 12558, "");
        uimtest::Click(d, IDOK);
        EXPECT_EQ(uimtest::ModalDialog(), d);
        d->EndDialog(IDCANCEL);
    });
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "You must enter the new sheet name.");
    // The refused edit must not have reached the manager's setting, which still has the name it
    // started with.
    EXPECT_EQ(Setting("A")->GetSheetNewName(), "Sheet");

    // The stored setting lacks its sheet name, the typed one mends it: OK stores and writes it.
    Setting("A")->SetSheetNewName("");
    // The recorder is used for both runs, so the first refusal is dropped before the second run is
    // judged.
    boxes.boxes.clear();
    EXPECT_EQ(Run(kExcel,
                  [&](CLQReportExcelPropertyDlg* d) {
                      uimtest::Type(d, 12558, "Results");
                      uimtest::Click(d, IDOK);
                  }),
              IDOK);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(Setting("A")->GetSheetNewName(), "Results");
    EXPECT_EQ(Stored("A").GetSheetNewName(), "Results");
    // Run had already recorded A as the setting used last; a successful OK must leave that record
    // on A.
    EXPECT_EQ(Manager().GetLastPropertySelectedProperty(), Setting("A")->GetID());
}

// C9 is typed into A and then B is chosen. Cancel goes back to A with C9 still in the control, No
// shows B and drops the edit, and Yes writes C9 to A's file before B is shown.
TEST_F(ReportPropertyDialog, UnsavedEditsAskBeforeAnotherSettingOrCancelDropsThem)
{
    const struct
    {
        int answer;
        const char* shownAfter;
        const char* imageCellAfter; // of the controls
        const char* storedA;        // A's image cell on disk afterwards
    } cases[] = {{IDCANCEL, "A", "C9", "A1"}, {IDNO, "B", "A1", "A1"}, {IDYES, "B", "A1", "C9"}};
    for (const auto& c : cases) {
        std::vector<std::string> asked;
        CString shown, cell;
        Run(kExcel, [&](CLQReportExcelPropertyDlg* d) {
            uimtest::Type(d, 12577, "C9");
            Answer(c.answer, &asked);
            SelectSetting(d, "B");
            shown = Shown(d);
            cell = uimtest::ItemText(d, 12577);
            // Ending the dialog directly raises no further question, even after Cancel, when the
            // edit is still pending; a click on the Cancel button would ask again.
            d->EndDialog(IDCANCEL);
        });
        EXPECT_EQ(asked.size(), 1u) << c.answer;
        EXPECT_EQ(shown, c.shownAfter) << c.answer;
        EXPECT_EQ(cell, c.imageCellAfter) << c.answer;
        EXPECT_EQ(Stored("A").GetImagePos(), c.storedA) << c.answer;
        // The Yes case has changed A in memory and on disk. Both are put back, so that the next
        // case and the second half of the test start from A1.
        Setting("A")->SetImagePos("A1");
        Manager().Write();
    }

    // Cancel asks too; the question's Cancel keeps the dialog and its edits, No closes without them.
    std::vector<std::string> asked;
    CString kept;
    bool stayed = false;
    EXPECT_EQ(Run(kExcel,
                  [&](CLQReportExcelPropertyDlg* d) {
                      uimtest::Type(d, 12577, "D4");
                      // The first press of Cancel is answered with Cancel and the second with No.
                      // Each needs its own handler, queued just before the click.
                      Answer(IDCANCEL, &asked);
                      uimtest::Click(d, IDCANCEL);
                      stayed = uimtest::ModalDialog() == d;
                      kept = uimtest::ItemText(d, 12577);
                      Answer(IDNO, &asked);
                      uimtest::Click(d, IDCANCEL);
                  }),
              IDCANCEL);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0],
              "There is modified data, Click YES button to save file,\nclick NO button if you don't "
              "want to save, or click Cancel to ignore?");
    EXPECT_TRUE(stayed);
    EXPECT_EQ(kept, "D4");
    EXPECT_EQ(Setting("A")->GetImagePos(), "A1");
}

// New makes a copy of the setting on show: the Excel prefix is carried over, while the identifier,
// the name and the contents of date items are the copy's own. A refused name leaves the list and
// the shown setting unchanged.
TEST_F(ReportPropertyDialog, NewCopiesTheCurrentSettingUnderItsOwnIdentifierAndTheNameRule)
{
    CLQInfoItem date;
    date.SetType(LQINFOITEM_DATE);
    date.SetContents("1999.01.01");
    Setting("A")->AddUserDataItem(date);
    Setting("A")->SetExcelPrefix("Run");
    // In lower case, so that "Report" in the first case differs from it only by letter case.
    Setting("A")->SetName("report");
    // Names another setting holds in other letter case are refused as well.
    const struct
    {
        const char* name;
        const char* refusal;
    } cases[] = {{"Report", "The item with the same name already exists."}, {"D", nullptr}};
    for (const auto& c : cases) {
        uimtest::BoxRecorder boxes;
        CString shown;
        int modified = 0;
        Run(kExcel, [&](CLQReportExcelPropertyDlg* d) {
            uimtest::WhenModal([&] {
                CDialog* name = uimtest::ModalDialog();
                uimtest::Type(name, IDC_LQREPORT_NEW_NAME, c.name);
                uimtest::Click(name, IDOK);
                // A refused name leaves the name dialog open. It has to be cancelled here, or the
                // New command that is waiting for it would not return.
                if (!boxes.boxes.empty())
                    uimtest::Click(name, IDCANCEL);
            });
            Command(d, ID_LQREPORT_PROPERTY_NEW);
            shown = Shown(d);
            modified = d->IsModified();
            d->EndDialog(IDCANCEL);
        });
        if (c.refusal) {
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].text, c.refusal);
            EXPECT_EQ(Manager().GetPropertyCount(), 3);
            EXPECT_EQ(shown, "report");
            continue;
        }
        CLQReportSettingProperty* made = Setting(c.name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(shown, c.name);
        // The copy is shown at once and counts as modified.
        EXPECT_EQ(modified, 1);
        EXPECT_FALSE(made->GetID() == Setting("report")->GetID());
        EXPECT_EQ(made->GetExcelPrefix(), "Run");
        ASSERT_EQ(made->GetUserDataCount(), 1);
        // The old date is not copied along: the new setting's item has a new date while the source
        // keeps 1999.01.01, so the two settings do not share their items.
        EXPECT_EQ(made->GetUserDataItem(0)->GetContents(), "2024.03.05");
        EXPECT_EQ(Setting("report")->GetUserDataItem(0)->GetContents(), "1999.01.01");
    }
}

// The files differ from an acceptable one in one way each: unreadable contents, an identifier
// already in the list, a name that differs from B only by letter case, and a name with a slash.
// The last file has nothing against it and must be appended.
TEST_F(ReportPropertyDialog, AppendTakesOnlyAReadableSettingWhoseIdentifierAndNameAreFree)
{
    fs::create_directories(Folder() + "/in");
    const auto file = [&](const char* name) { return Folder() + "/in/" + name + ".rpt"; };
    std::ofstream(file("junk")) << "not a setting";
    // The copy has both A's identifier and A's name. The expected message is the one about the
    // property being in the list already, so the identifier is checked before the name.
    fs::copy_file(DocReport() + "A.rpt", file("again"));
    // The file name and the name stored inside are independent: lower.rpt holds a setting called
    // "b". It is the stored name that the dialog judges and shows.
    const auto write = [&](const char* fileName, const char* name) {
        CLQReportSettingProperty s;
        s.SetName(name);
        ASSERT_EQ(s.Write(file(fileName).c_str()), 1);
    };
    write("lower", "b");
    write("slash", "x/y");
    write("fresh", "D");
    const struct
    {
        const char* file;
        const char* refusal; // null: appended
    } cases[] = {{"junk", "The report property file cannot be read."},
                 {"again", "The report property of this file is already in the list."},
                 {"lower", "The item with the same name already exists."},
                 {"slash", "There's no name."},
                 {"fresh", nullptr}};
    for (const auto& c : cases) {
        uimtest::BoxRecorder boxes;
        CString shown;
        Run(kExcel, [&](CLQReportExcelPropertyDlg* d) {
            ChooseFile(file(c.file));
            Command(d, ID_LQREPORT_PROPERTY_APPEND);
            shown = Shown(d);
            // This bypasses the OK button and its checks, so an appended setting has to be in the
            // manager already by now.
            d->EndDialog(IDOK);
        });
        if (c.refusal) {
            ASSERT_EQ(boxes.boxes.size(), 1u) << c.file;
            EXPECT_EQ(boxes.boxes[0].text, c.refusal) << c.file;
            EXPECT_EQ(Manager().GetPropertyCount(), 3) << c.file;
            EXPECT_EQ(shown, "A") << c.file;
        } else {
            EXPECT_TRUE(boxes.boxes.empty());
            EXPECT_EQ(Manager().GetPropertyCount(), 4);
            EXPECT_EQ(shown, "D");
            const CLQReportSettingProperty* appended = Setting("D");
            ASSERT_NE(appended, nullptr);
            // Compares the exact class, so a derived one would fail here; the hardness test below
            // expects the derived class in the same situation.
            EXPECT_EQ(typeid(*appended), typeid(CLQReportSettingProperty));
        }
    }
}

// Save exists twice, as a button and as a tool bar command, and both must follow the modified
// flag: off on opening, on after an edit, off again once saved.
TEST_F(ReportPropertyDialog, SaveIsLiveWhileModifiedAndTheToolBarCarriesTheCommands)
{
    struct
    {
        // Both start as true, so a state that was never read fails the checks that expect Save to
        // be disabled before the edit and after saving.
        bool button = true, bar = true;
    } before, edited, saved;
    std::vector<UINT> ids;
    CString selectTip;
    const auto state = [](CLQReportExcelPropertyDlg* d) {
        // The enabled states are brought up to date in idle processing, so that has to run before
        // they are read.
        Idle(d);
        bool bar = false;
        for (int i = 0; i < d->GetToolBar()->GetControlCount(); ++i)
            if (d->GetToolBar()->GetControl(i)->GetID() == ID_LQREPORT_PROPERTY_SAVE)
                bar = d->GetToolBar()->GetControl(i)->GetEnabled();
        // The struct has no name of its own, so its type is taken from one of the variables.
        return decltype(before){uimtest::IsEnabled(d, 12584), bar};
    };
    Run(kExcel, [&](CLQReportExcelPropertyDlg* d) {
        CLQToolBarEx* bar = d->GetToolBar();
        ASSERT_NE(bar, nullptr);
        for (int i = 0; i < bar->GetControlCount(); ++i)
            ids.push_back(bar->GetControl(i)->GetID());
        selectTip = bar->GetControl(0)->GetTooltip();
        before = state(d);
        uimtest::Type(d, 12577, "E5");
        edited = state(d);
        // A click on the bar's Save button.
        for (int i = 0; i < bar->GetControlCount(); ++i)
            if (bar->GetControl(i)->GetID() == ID_LQREPORT_PROPERTY_SAVE)
                QTest::mouseClick(bar, Qt::LeftButton, {},
                                  QPoint(bar->GetControl(i)->GetRect().CenterPoint().x,
                                         bar->GetControl(i)->GetRect().CenterPoint().y));
        // The click on the bar must really save: this turns off both forms of the command and puts
        // E5 into A's file.
        saved = state(d);
        d->EndDialog(IDCANCEL);
    });
    EXPECT_EQ(ids, (std::vector<UINT>{12050, 12051, 12052, 12053, 12054}));
    EXPECT_EQ(selectTip, "Selects a report property to modify.");
    EXPECT_FALSE(before.button);
    EXPECT_FALSE(before.bar);
    EXPECT_TRUE(edited.button);
    EXPECT_TRUE(edited.bar);
    EXPECT_FALSE(saved.button);
    EXPECT_FALSE(saved.bar);
    EXPECT_EQ(Stored("A").GetImagePos(), "E5");
}

// A deletion in the list dialog takes effect at once, so A is gone from the manager and from the
// drop-down whichever button closes that dialog. The property dialog then has to move on to a
// setting that still exists.
TEST_F(ReportPropertyDialog, TheSettingListDialogsDeletionsLeaveTheDropDownEvenWhenCancelled)
{
    const struct
    {
        int result;
        const char* shownAfter;
    } cases[] = {{IDCANCEL, "B"}, {IDOK, "B"}};
    for (const auto& c : cases) {
        std::vector<std::string> entries;
        CString shown;
        Run(kExcel, [&](CLQReportExcelPropertyDlg* d) {
            uimtest::WhenModal([&] {
                CDialog* list = uimtest::ModalDialog();
                auto* showing = dynamic_cast<CListBox*>(list->GetDlgItem(IDC_LQREPORT_PREF_SHOWING));
                for (int i = 0; i < showing->GetCount(); ++i) {
                    CString text;
                    showing->GetText(i, text);
                    if (text == "A")
                        showing->SetCurSel(i);
                }
                // Selecting in code sends no LBN_SELCHANGE either, so it is sent by hand for the
                // dialog to notice the choice.
                list->SendMessage(WM_COMMAND, MAKEWPARAM(int(IDC_LQREPORT_PREF_SHOWING), LBN_SELCHANGE),
                                  reinterpret_cast<LPARAM>(showing->m_hWnd));
                // Lets the idle-time updates run on the new selection before Delete is clicked.
                Idle(list);
                uimtest::Click(list, IDC_LQREPORT_PREF_DELETE);
                uimtest::Click(list, c.result);
            });
            Command(d, ID_LQREPORT_PROPERTY_MANAGER);
            CComboBox* combo = d->GetPropertyCombo();
            for (int i = 0; i < combo->GetCount(); ++i) {
                CString text;
                combo->GetLBText(i, text);
                entries.push_back(text.GetString());
            }
            shown = Shown(d);
            // What is shown now is a setting the manager still holds.
            uimtest::Type(d, 12577, "G7");
            uimtest::Click(d, IDOK);
        });
        // The fixture starts with three settings, but the drop-down does not offer all of them:
        // with A deleted, B is the only entry left.
        EXPECT_EQ(entries, (std::vector<std::string>{"B"})) << c.result;
        EXPECT_EQ(shown, c.shownAfter) << c.result;
        EXPECT_EQ(Setting("A"), nullptr);
        ASSERT_NE(Setting("B"), nullptr);
        // G7 was typed after the deletion. Finding it in B shows that OK wrote to the setting on
        // show and not to the deleted one.
        EXPECT_EQ(Setting("B")->GetImagePos(), "G7");
        // A again for the next case.
        CLQReportSettingProperty* a = new CLQReportSettingProperty(*Setting("B"));
        CLQGUID id;
        // The copy still has B's identifier and needs its own before it is added, since settings
        // are told apart by it.
        id.Create();
        a->SetID(id);
        a->SetName("A");
        Manager().AddProperty(a);
        Setting("B")->SetImagePos("A1");
    }
}

// The hardness tester's settings, read as its kind.
class HardnessPropertyDialog : public ReportPropertyDialog
{
protected:
    // Makes the fixture's manager hold hardness settings, so the tests below can cast A to the
    // hardness class.
    CLQReportPropertyManager::LQReportType ReportType() const override
    {
        return CLQReportPropertyManager::LQREPORT_HARDNESS;
    }
};

// The values set here, apart from the statistic flag, have no control in the hardness dialog, so
// saving must carry them over from the setting. The flag has a control and is followed through a
// save and a reopening.
TEST_F(HardnessPropertyDialog, SavingKeepsTheValuesWithoutControlsAndRoundTripsTheStatisticFlag)
{
    ASSERT_EQ(Manager().GetPropertyCount(), 3);
    CLQReportSettingProperty* a = Setting("A");
    ASSERT_NE(dynamic_cast<CLQHardnessReportSettingProperty*>(a), nullptr);
    a->SetXSLFileName("Form9");
    a->SetResultWindowID(7);
    a->SetSheetExistName("Old");
    a->SetRowPos2("5");
    a->SetColPos2("C");
    a->SetDataSheetPrefix("Pg");
    a->SetCurrentDataSheetIndex(3);
    a->SetDataSheetMaxCount(4);
    a->SetAddToDataSheet(1);
    a->SetIncludeStatisticResult(1);
    Run(kHardness, [&](CLQReportExcelPropertyDlg* d) {
        EXPECT_EQ(d->GetDlgItem(12583), nullptr);
        uimtest::Type(d, 12647, "F6");
        // A click toggles the check, so the flag set to 1 above must be stored as 0.
        uimtest::Click(d, 12670);
        // Save is enabled only once the modified state has been picked up in idle processing;
        // without this the click below could meet a disabled button.
        Idle(d);
        uimtest::Click(d, 12653);
        d->EndDialog(IDCANCEL);
    });
    const CLQReportSettingProperty stored = Stored("A");
    EXPECT_EQ(stored.GetImagePos(), "F6");
    EXPECT_EQ(stored.IsIncludeStatisticResult(), 0);
    EXPECT_EQ(stored.GetXSLFileName(), "Form9");
    EXPECT_EQ(stored.GetResultWindowID(), 7);
    EXPECT_EQ(stored.GetSheetExistName(), "Old");
    EXPECT_EQ(stored.GetRowPos2(), "5");
    EXPECT_EQ(stored.GetColPos2(), "C");
    EXPECT_EQ(stored.GetDataSheetPrefix(), "Pg");
    EXPECT_EQ(stored.GetCurrentDataSheetIndex(), 3);
    EXPECT_EQ(stored.GetDataSheetMaxCount(), 4);
    EXPECT_EQ(stored.IsAddToDataSheet(), 1);

    // Reopened, the check shows the stored flag; an empty data-sheet prefix with paging is refused.
    a->SetDataSheetPrefix("");
    uimtest::BoxRecorder boxes;
    int statistic = -1;
    bool open = false;
    Run(kHardness, [&](CLQReportExcelPropertyDlg* d) {
        statistic = dynamic_cast<CButton*>(d->GetDlgItem(12670))->GetCheck();
        // Adding to data sheets is still switched on from the first half, so the prefix emptied
        // above makes OK refuse.
        uimtest::Click(d, IDOK);
        open = uimtest::ModalDialog() == d;
        d->EndDialog(IDCANCEL);
    });
    EXPECT_EQ(statistic, 0);
    EXPECT_TRUE(open);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "You must enter the data sheet prefix.");
}

// Whatever way a setting enters the hardness dialog, it must end up as the hardness class, even if
// the file was written by the plain base class.
TEST_F(HardnessPropertyDialog, NewAndAppendMakeHardnessSettings)
{
    const std::string path = Folder() + "/D.rpt";
    {
        CLQReportSettingProperty s;
        s.SetName("D");
        ASSERT_EQ(s.Write(path.c_str()), 1);
    }
    // E is created as a copy of A. The default mark must not be copied with it, or two settings
    // would claim to be the default.
    Setting("A")->SetDefaultProperty(1);
    Run(kHardness, [&](CLQReportExcelPropertyDlg* d) {
        ChooseFile(path);
        Command(d, ID_LQREPORT_PROPERTY_APPEND);
        // The append has put D on show, so A is chosen again to be the one that New copies.
        SelectSetting(d, "A");
        uimtest::WhenModal([&] {
            CDialog* name = uimtest::ModalDialog();
            uimtest::Type(name, IDC_LQREPORT_NEW_NAME, "E");
            uimtest::Click(name, IDOK);
        });
        Command(d, ID_LQREPORT_PROPERTY_NEW);
        // Closing with IDCANCEL does not take the additions back: both settings must be in the
        // manager afterwards.
        d->EndDialog(IDCANCEL);
    });
    for (const char* name : {"D", "E"}) {
        ASSERT_NE(Setting(name), nullptr) << name;
        EXPECT_NE(dynamic_cast<CLQHardnessReportSettingProperty*>(Setting(name)), nullptr) << name;
    }
    EXPECT_EQ(Setting("E")->GetDefaultProperty(), 0);
}

// The facade's report dialogs with the library's templates present and missing.
class ReportFacade : public uimtest::UIFolder
{
};

// Runs the same three show calls twice. With the templates in place each returns what its dialog
// ended with; without them no dialog can be created and each returns -1, as DoModal does in MFC.
TEST_F(ReportFacade, TheShowCallsPassTheDialogsResultAndMinusOneWithoutTheirTemplates)
{
    CLQReportManagerUI& ui = LQF_GetReportManagerUI();
    CArray<CLQResultWndItem> windows;
    CStringArray sheets;
    CLQExcelReportPropertyArray reports;
    const std::function<INT_PTR()> calls[] = {
        [&] { return ui.ShowExcelProperyt(nullptr, windows, nullptr); },
        [&] { return ui.ShowHardnessReportProperyt(nullptr, windows, sheets, nullptr); },
        [&] { return ui.ShowExcelGridProperty(nullptr, &reports); },
    };
    for (const auto& call : calls) {
        // Queued anew for each call, since every call opens a dialog of its own.
        uimtest::WhenModal([] { uimtest::ModalDialog()->EndDialog(IDOK); });
        EXPECT_EQ(call(), IDOK);
    }
    // A language module without the dialogs: none of them can be created.
    fs::remove(m_folder.Module(CLQUIManager::GetModuleHandle(), "KOR"));
    // The target must have been removed before, because copy_file reports an error if the file
    // exists.
    fs::copy_file(fs::path(LQ_UIM_TEST_MODULES) / "liblqUIManager APP.so",
                  m_folder.Module(CLQUIManager::GetModuleHandle(), "KOR"));
    // The swapped file comes into use with the change of language. The check below makes sure that
    // the change took place, so that a -1 is not read off a failed switch.
    LQF_GetUIManager().UpdateLanguage(uimtest::kKorean);
    ASSERT_EQ(LQF_GetUIManager().GetLanguage(), uimtest::kKorean);
    for (const auto& call : calls)
        EXPECT_EQ(call(), -1);
}

} // namespace
