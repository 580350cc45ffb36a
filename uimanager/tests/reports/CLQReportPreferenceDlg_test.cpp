/*
 * Exercises the report setting dialogs by working their controls while they are really open.
 * WhenModal must be given its script before DoModal, because DoModal returns only once the script
 * has closed the dialog. The scripts copy what they see into locals, and the checks on settings
 * and files follow after the dialog is gone. Nested dialogs work the same way, with a second
 * script registered from inside the first. The settings and their files come from the fixture, and
 * the dialogs act directly on them.
 */
#include <lquimanager/CLQNewReportPreferenceDlg.h>
#include <lquimanager/CLQReportManagerUI.h>
#include <lquimanager/CLQReportPreferenceDlg.h>

#include "ReportDialogTestSupport.h"

#include <mfcwnd/CListBox.h>
#include <mfcwnd/OwnerDraw.h>

#include <win32/WindowInput.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// The setting lists of the list dialog, on the fixture's settings A, B (in use) and C (hidden).
class ReportDialogs : public ReportSettingsFixture
{
protected:
    static CListBox* List(CDialog* dialog, UINT id)
    {
        // The cast yields null for a missing control as well as for one that is no list box.
        // Entries reads that as an empty list, while Select fails the test.
        return dynamic_cast<CListBox*>(dialog->GetDlgItem(int(id)));
    }
    static std::set<std::string> Entries(CDialog* dialog, UINT id)
    {
        // A set makes the comparisons independent of the order in which the list box holds its
        // entries.
        std::set<std::string> texts;
        CListBox* list = List(dialog, id);
        for (int i = 0; list && i < list->GetCount(); ++i) {
            CString text;
            list->GetText(i, text);
            texts.insert(text.GetString());
        }
        return texts;
    }
    // Selects as a click does: the dialog hears the selection change.
    static void Select(CDialog* dialog, UINT id, const char* text)
    {
        CListBox* list = List(dialog, id);
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->GetCount(); ++i) {
            CString each;
            list->GetText(i, each);
            // The comparison respects case, so a setting renamed from "A" to "a" has to be
            // selected as "a".
            if (each == text) {
                // SetCurSel alone sends no notification to the parent, so LBN_SELCHANGE is sent by
                // hand. Without it the dialog would not learn which entry the next button press is
                // meant for.
                list->SetCurSel(i);
                dialog->SendMessage(WM_COMMAND, MAKEWPARAM(int(id), LBN_SELCHANGE),
                                    reinterpret_cast<LPARAM>(list->m_hWnd));
            }
        }
        ASSERT_GE(list->GetCurSel(), 0) << text;
        // The buttons follow in the next idle pass.
        Idle(dialog);
    }
    // Renames the selected entry through the rename dialog.
    static void Rename(CDialog* dialog, const char* name)
    {
        // This has to come before the click on Rename, which opens the inner dialog and returns
        // only after it closes. While the inner script runs, ModalDialog gives the rename dialog
        // instead of the list dialog.
        uimtest::WhenModal([name] {
            CDialog* rename = uimtest::ModalDialog();
            uimtest::Type(rename, 16551, name);
            uimtest::Click(rename, IDOK);
        });
        uimtest::Click(dialog, IDC_LQREPORT_PREF_RENAME);
    }
};

TEST_F(ReportDialogs, TheListsFollowTheInUseFlagAndTheShowingListKeepsOneEntry)
{
    // B leaves the showing list first, so A is its last entry.
    Setting("B")->SetUse(0);
    // One sample of the four buttons that depend on the selection, taken once per list.
    struct Enabled
    {
        bool toShowing, toHidden, rename, erase;
    };
    Enabled lastShowing{}, hidden{};
    std::set<std::string> showingTexts, hiddenTexts;
    int showingSelAfterHidden = 0;
    uimtest::WhenModal([&] {
        CDialog* d = uimtest::ModalDialog();
        showingTexts = Entries(d, IDC_LQREPORT_PREF_SHOWING);
        hiddenTexts = Entries(d, IDC_LQREPORT_PREF_HIDDEN);
        // The idle pass runs first so that the sample shows the buttons as they stand after the
        // latest command, not before it.
        const auto state = [d] {
            Idle(d);
            return Enabled{uimtest::IsEnabled(d, IDC_LQREPORT_PREF_TO_SHOWING),
                           uimtest::IsEnabled(d, IDC_LQREPORT_PREF_TO_HIDDEN),
                           uimtest::IsEnabled(d, IDC_LQREPORT_PREF_RENAME),
                           uimtest::IsEnabled(d, IDC_LQREPORT_PREF_DELETE)};
        };
        Select(d, IDC_LQREPORT_PREF_SHOWING, "A");
        lastShowing = state();
        // Neither the arrow nor Delete moves the last showing entry when pressed anyway.
        d->SendMessage(WM_COMMAND, MAKEWPARAM(int(IDC_LQREPORT_PREF_TO_HIDDEN), BN_CLICKED), 0);
        // Both commands go straight to the dialog and so get past the disabled buttons. The
        // refusal therefore has to come from the command handling itself, not just from the button
        // state.
        d->SendMessage(WM_COMMAND, MAKEWPARAM(int(IDC_LQREPORT_PREF_DELETE), BN_CLICKED), 0);
        Select(d, IDC_LQREPORT_PREF_HIDDEN, "C");
        // Selecting in the hidden list clears the selection in the showing list, so one entry at
        // most is the target of Rename and Delete. GetCurSel reports the cleared list as -1.
        showingSelAfterHidden = List(d, IDC_LQREPORT_PREF_SHOWING)->GetCurSel();
        hidden = state();
        uimtest::Click(d, IDOK);
    });
    CLQReportPreferenceDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(showingTexts, (std::set<std::string>{"A"}));
    EXPECT_EQ(hiddenTexts, (std::set<std::string>{"B", "C"}));
    EXPECT_FALSE(lastShowing.toShowing);
    EXPECT_FALSE(lastShowing.toHidden);
    EXPECT_TRUE(lastShowing.rename);
    EXPECT_FALSE(lastShowing.erase);
    EXPECT_EQ(showingSelAfterHidden, -1);
    EXPECT_TRUE(hidden.toShowing);
    EXPECT_TRUE(hidden.erase);
    // All three settings still exist and A is still in use, which proves that the forced move and
    // the forced delete both did nothing, even after OK.
    EXPECT_EQ(Manager().GetPropertyCount(), 3);
    EXPECT_EQ(Setting("A")->IsUse(), 1);
}

// Three sessions run in a row and build on each other. Cancel leaves A and B showing, OK then
// leaves Z showing with B and C hidden, and the last session moves B back before it saves.
TEST_F(ReportDialogs, MovesAndRenamesReachTheSettingsOnOkAndTheFilesOnlyOnSave)
{
    const auto before = Files();
    // Cancel drops the rename and the move.
    uimtest::WhenModal([&] {
        CDialog* d = uimtest::ModalDialog();
        Select(d, IDC_LQREPORT_PREF_SHOWING, "A");
        Rename(d, "Z");
        uimtest::Click(d, IDC_LQREPORT_PREF_TO_HIDDEN);
        uimtest::Click(d, IDCANCEL);
    });
    {
        CLQReportPreferenceDlg dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    // Setting finds an entry by its current name and gives null if none has it, so this shows that
    // the cancelled rename never reached the setting.
    EXPECT_NE(Setting("A"), nullptr);
    EXPECT_EQ(Setting("A")->IsUse(), 1);

    // OK gives the names and flags to the settings and writes nothing.
    uimtest::WhenModal([&] {
        CDialog* d = uimtest::ModalDialog();
        Select(d, IDC_LQREPORT_PREF_SHOWING, "A");
        Rename(d, "Z");
        Select(d, IDC_LQREPORT_PREF_SHOWING, "B");
        uimtest::Click(d, IDC_LQREPORT_PREF_TO_HIDDEN);
        uimtest::Click(d, IDOK);
    });
    {
        CLQReportPreferenceDlg dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    ASSERT_NE(Setting("Z"), nullptr);
    EXPECT_EQ(Setting("A"), nullptr);
    EXPECT_EQ(Setting("Z")->IsUse(), 1);
    EXPECT_EQ(Setting("B")->IsUse(), 0);
    // The setting is already called Z here, yet the set of file names is unchanged, so names in
    // memory and on disk may differ until Save.
    EXPECT_EQ(Files(), before);

    // Save writes every file with its new name, and is enabled only while something is unsaved.
    bool saveBefore = true, saveAfterMove = false, saveAfterSave = true;
    // The three flags start out opposite to the expected values, so a script that never ran would
    // fail the checks below.
    uimtest::WhenModal([&] {
        CDialog* d = uimtest::ModalDialog();
        Idle(d);
        saveBefore = uimtest::IsEnabled(d, IDC_LQREPORT_PREF_SAVE);
        Select(d, IDC_LQREPORT_PREF_HIDDEN, "B");
        uimtest::Click(d, IDC_LQREPORT_PREF_TO_SHOWING);
        Idle(d);
        saveAfterMove = uimtest::IsEnabled(d, IDC_LQREPORT_PREF_SAVE);
        uimtest::Click(d, IDC_LQREPORT_PREF_SAVE);
        Idle(d);
        saveAfterSave = uimtest::IsEnabled(d, IDC_LQREPORT_PREF_SAVE);
        // Cancel comes after Save on purpose: what has been saved stays on disk.
        uimtest::Click(d, IDCANCEL);
    });
    {
        CLQReportPreferenceDlg dialog;
        dialog.DoModal();
    }
    EXPECT_FALSE(saveBefore);
    EXPECT_TRUE(saveAfterMove);
    EXPECT_FALSE(saveAfterSave);
    // Saving replaces the file of the old name instead of adding one: Z.rpt is there and A.rpt is
    // gone.
    EXPECT_EQ(Files(), (std::set<std::string>{"B.rpt", "C.rpt", "Z.rpt"}));
}

// Each row leaves A as it was, so the next row can start from the same settings. The row "c"
// clashes with the hidden setting C, which shows that the check ignores case and covers both
// lists.
TEST_F(ReportDialogs, ARenameToNoFileNameOrAnotherSettingsNameIsRefused)
{
    const struct
    {
        const char* name;
        const char* message;
    } cases[] = {{"", "There's no name."},
                 {"a/b", "There's no name."},
                 {"..", "There's no name."},
                 {"c", "The item with the same name already exists."},
                 {"B", "The item with the same name already exists."}};
    for (const auto& c : cases) {
        // A recorder per row starts its count at zero, so exactly one box must belong to this
        // name.
        uimtest::BoxRecorder boxes;
        std::set<std::string> showing;
        uimtest::WhenModal([&] {
            CDialog* d = uimtest::ModalDialog();
            Select(d, IDC_LQREPORT_PREF_SHOWING, "A");
            Rename(d, c.name);
            showing = Entries(d, IDC_LQREPORT_PREF_SHOWING);
            uimtest::Click(d, IDOK);
        });
        CLQReportPreferenceDlg dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes.boxes[0].text, c.message) << c.name;
        EXPECT_EQ(showing, (std::set<std::string>{"A", "B"})) << c.name;
        EXPECT_NE(Setting("A"), nullptr);
    }
    // Its own name in another case is no clash.
    uimtest::WhenModal([&] {
        CDialog* d = uimtest::ModalDialog();
        Select(d, IDC_LQREPORT_PREF_SHOWING, "A");
        Rename(d, "a");
        uimtest::Click(d, IDOK);
    });
    CLQReportPreferenceDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_NE(Setting("a"), nullptr);
}

// Unlike moves and renames, a delete does not wait for OK or Save. C is hidden, so the rule that
// keeps the last showing entry does not apply.
TEST_F(ReportDialogs, DeleteRemovesTheSettingAndItsFileEvenWhenCancelled)
{
    uimtest::WhenModal([&] {
        CDialog* d = uimtest::ModalDialog();
        Select(d, IDC_LQREPORT_PREF_HIDDEN, "C");
        uimtest::Click(d, IDC_LQREPORT_PREF_DELETE);
        uimtest::Click(d, IDCANCEL);
    });
    CLQReportPreferenceDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Setting("C"), nullptr);
    EXPECT_EQ(Manager().GetPropertyCount(), 2);
    EXPECT_EQ(Files(), (std::set<std::string>{"A.rpt", "B.rpt"}));
}

TEST_F(ReportDialogs, ANewNameMustBeAFileNameNoSettingHoldsInAnyCase)
{
    const struct
    {
        const char* name;
        const char* message; // null: taken
        // The text left in the edit field after the refusal: a malformed name such as "x/y" stays
        // for correction, while a clashing "c" is cleared.
        const char* editAfter;
    } cases[] = {{"", "There's no name.", ""},
                 {"x/y", "There's no name.", "x/y"},
                 {"report", nullptr, ""},
                 {"c", "The item with the same name already exists.", ""}};
    for (const auto& c : cases) {
        uimtest::BoxRecorder boxes;
        CString edit;
        uimtest::WhenModal([&] {
            CDialog* d = uimtest::ModalDialog();
            uimtest::Type(d, IDC_LQREPORT_NEW_NAME, c.name);
            uimtest::Click(d, IDOK);
            // A refused name leaves the dialog open, so the script must cancel it or DoModal would
            // not return. An accepted name has already closed it.
            if (!boxes.boxes.empty()) {
                edit = uimtest::ItemText(d, IDC_LQREPORT_NEW_NAME);
                uimtest::Click(d, IDCANCEL);
            }
        });
        CLQNewReportPreferenceDlg dialog;
        const INT_PTR result = dialog.DoModal();
        if (!c.message) {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(dialog.m_strName, c.name);
            EXPECT_TRUE(boxes.boxes.empty());
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << c.name;
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes.boxes[0].text, c.message) << c.name;
        EXPECT_EQ(edit, c.editAfter) << c.name;
    }
}

// No script is registered here, so a call that opened a modal dialog would have nothing to close
// it. The facade is one shared object, and both calls must return the same address.
TEST_F(ReportDialogs, TheFacadeAnswersLibraryMessagesAndTheEngineCallsWithOne)
{
    CLQReportManagerUI& ui = LQF_GetReportManagerUI();
    EXPECT_EQ(&ui, &LQF_GetReportManagerUI());
    uimtest::BoxRecorder boxes;
    EXPECT_EQ(ui.OnMSGReceive(4026, 12305, 0), 1);
    EXPECT_EQ(ui.ShowPropertyDlg(), 1);
    EXPECT_EQ(ui.ShowPropertyManagerDlg(), 1);
    EXPECT_TRUE(boxes.boxes.empty());
}

} // namespace
