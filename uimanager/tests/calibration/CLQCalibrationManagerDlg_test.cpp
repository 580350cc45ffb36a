/*
 * Exercises the calibration manager window against a real store in a temporary folder: filling the
 * tree, selecting, renaming, deleting, exporting, importing, closing and returning from a wizard.
 * Most checks compare two texts, one describing the store and one describing the tree, so a change
 * that reaches one but not the other shows up. Dialogs that block are answered by a handler
 * installed before the call that opens them. Selections in the tree are followed by an explicit
 * call to the selection handler, which passes the choice on to the store.
 */
#include <lquimanager/CLQCalibrationManagerDlg.h>

#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQCalibrationNewDeviceDlg.h>
#include <lquimanager/CLQUIRenameDlg.h>

#include "CalibrationTestSupport.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lquiex/LQUIExMessages.h>

#include <mfcwnd/CFileDialog.h>
#include <mfcwnd/WindowFunctions.h>

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class ManagerWindow : public uimtest::CalibrationStore
{
protected:
    void TearDown() override
    {
        // The hook is static and would outlast this test, so it is cleared before the store itself
        // is torn down.
        CFileDialog::SetTestHook({});
        uimtest::CalibrationStore::TearDown();
    }
    // The window belongs to the UI object; the pointer is borrowed, and after a close a new one
    // has to be fetched by another call.
    CLQCalibrationManagerDlg* Open()
    {
        CLQCalibrationManagerUI& ui = LQF_GetCalibrationManagerUI();
        ui.ShowManagerWnd(1);
        return ui.GetManagerWnd();
    }
    // The next file dialog answers with this path (an empty path: Cancel).
    static void ChooseFile(const std::string& path)
    {
        // The path is captured by value because the hook runs later, when the caller's string may
        // be gone. The hook stays in place until another replaces it, so each export or import
        // sets its own.
        CFileDialog::SetTestHook([path](QFileDialog& dialog) {
            if (path.empty())
                return IDCANCEL;
            dialog.selectFile(QString::fromStdString(path));
            return IDOK;
        });
    }
    static bool Enabled(CDialog* d, UINT id) { return uimtest::IsEnabled(d, static_cast<int>(id)); }
    static void Press(CDialog* d, UINT id) { uimtest::Click(d, static_cast<int>(id)); }
    // Texts of the tree, a lens after its camera, the emphasised one marked with '!'.
    static std::string TreeText(CLQCalibrationManagerDlg* w)
    {
        std::string text;
        QTreeWidget* tree = w->GetTree().GetTreeWidget();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* camera = tree->topLevelItem(i);
            text += camera->text(0).toStdString() + (camera->font(0).bold() ? "!" : "") + "[";
            for (int j = 0; j < camera->childCount(); ++j) {
                QTreeWidgetItem* lens = camera->child(j);
                const bool emphasised =
                    lens->font(0).bold() && lens->foreground(0).color() == QColor(0, 0, 255);
                text += lens->text(0).toStdString() + (emphasised ? "!" : "") + ";";
            }
            text += "]";
        }
        return text;
    }
};

} // namespace

TEST_F(ManagerWindow, AnEmptyStoreAsksForACameraAtOnceAndCancelLeavesTheButtonsOff)
{
    StartStore();
    bool asked = false;
    // Installed before Open() because the question for a camera comes up while the window is still
    // opening and would block there without an answer.
    uimtest::WhenModal([&] {
        CDialog* d = uimtest::ModalDialog();
        asked = GetWindowTextString(d->m_hWnd) == "New Camera";
        uimtest::Click(d, IDCANCEL);
    });
    CLQCalibrationManagerDlg* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(asked);
    // These four act on a camera, and there is none after Cancel. Import stays available, since it
    // can fill an empty store.
    for (UINT id : {IDC_LQCAL_MANAGER_DELETE, IDC_LQCAL_MANAGER_RENAME, IDC_LQCAL_MANAGER_EXPORT,
                    IDC_LQCAL_MANAGER_NEW_LENS})
        EXPECT_FALSE(Enabled(w, id)) << id;
    EXPECT_TRUE(Enabled(w, IDC_LQCAL_MANAGER_IMPORT));
    EXPECT_FALSE(w->GetDlgItem(IDCANCEL)->isVisible());

    // A typed camera joins the store as the active one.
    uimtest::WhenModal([&] {
        CDialog* d = uimtest::ModalDialog();
        uimtest::Type(d, IDC_LQCAL_NEW_DEVICE_NAME, "Cam A");
        uimtest::Click(d, IDOK);
    });
    // The handler is called directly. As the first camera in the store it becomes active, and the
    // buttons switched off above come back.
    w->OnNewCamera();
    EXPECT_EQ(Describe(), "*Cam A[]");
    EXPECT_EQ(TreeText(w), "Cam A[]");
    EXPECT_TRUE(Enabled(w, IDC_LQCAL_MANAGER_EXPORT));
    EXPECT_TRUE(Enabled(w, IDC_LQCAL_MANAGER_DELETE));
}

TEST_F(ManagerWindow, TheTreeShowsTheActiveLensAndSelectingMakesItActive)
{
    StartStore();
    AddCamera("Cam A", {"x5", "x10"});
    AddCamera("Cam B", {"x20", "x50"});
    uimtest::NotifyWnd host;
    LQF_GetCalibrationManagerUI().SetMSGReceiveWnd(&host);
    CLQCalibrationManagerDlg* w = Open();
    // The camera added last is active, with its last lens. x10 is the active lens within Cam A but
    // isn't marked, because the tree emphasises the lens of the active camera alone.
    EXPECT_EQ(TreeText(w), "Cam A[x5;x10;]Cam B[x20;x50!;]");
    EXPECT_EQ(w->GetSelectedLevel(), 1);

    CTreeCtrl& tree = w->GetTree();
    HTREEITEM camA = tree.GetRootItem();
    HTREEITEM x5 = tree.GetChildItem(camA);
    // Opening may already have sent updates, so the test compares with the count just before the
    // selection and asks for an increase, not for a fixed number.
    const int before = host.updates;
    tree.SelectItem(x5);
    w->OnSelChanged();
    EXPECT_GT(host.updates, before);
    // Selecting a lens also makes its camera active. Cam B keeps x50 as its own active lens, which
    // is why selecting that camera below emphasises x50 again.
    EXPECT_EQ(Describe(), "*Cam A[*x5;x10;]Cam B[x20;*x50;]");
    EXPECT_EQ(TreeText(w), "Cam A[x5!;x10;]Cam B[x20;x50;]");

    // A camera shows its own active lens; a camera is never bold.
    tree.SelectItem(tree.GetNextSiblingItem(camA));
    w->OnSelChanged();
    EXPECT_EQ(TreeText(w), "Cam A[x5;x10;]Cam B[x20;x50!;]");
    EXPECT_EQ(LQF_GetCalibrationManager().GetActiveCalibrationGroupIndex(), 1);

    // Deleting the lens leaves the previous one active.
    tree.SelectItem(tree.GetChildItem(tree.GetNextSiblingItem(camA)));
    w->OnSelChanged();
    w->OnDelete();
    EXPECT_EQ(Describe(), "Cam A[*x5;x10;]*Cam B[*x50;]");
}

TEST_F(ManagerWindow, RenamingOntoAnExistingNameChangesNothing)
{
    StartStore();
    AddCamera("Cam A", {"x5", "x10"});
    AddCamera("Cam B", {"x20"});
    CLQCalibrationManagerDlg* w = Open();
    CTreeCtrl& tree = w->GetTree();
    // The cases build on each other: each expected store is the starting point of the next. "CAM
    // A" is refused because names are compared without regard to case, while "cam c" is accepted
    // for the camera that is already called "Cam C".
    const struct
    {
        bool camera;
        const char* typed;
        const char* store;
    } cases[] = {{true, "CAM A", "Cam A[x5;*x10;]*Cam B[*x20;]"},
                 {true, "Cam C", "Cam A[x5;*x10;]*Cam C[*x20;]"},
                 // The same camera in other letters is still itself.
                 {true, "cam c", "Cam A[x5;*x10;]*cam c[*x20;]"},
                 {false, "x40", "Cam A[x5;*x10;]*cam c[*x40;]"}};
    for (const auto& c : cases) {
        // The items are looked up anew in each pass, so nothing depends on a tree handle surviving
        // a rename.
        HTREEITEM camera = tree.GetNextSiblingItem(tree.GetRootItem());
        tree.SelectItem(c.camera ? camera : tree.GetChildItem(camera));
        w->OnSelChanged();
        CString title;
        uimtest::WhenModal([&] {
            CDialog* d = uimtest::ModalDialog();
            title = GetWindowTextString(d->m_hWnd);
            uimtest::Type(d, IDC_LQUI_RENAME_EDIT, c.typed);
            uimtest::Click(d, IDOK);
        });
        w->OnRename();
        EXPECT_EQ(title, c.camera ? "Camera Name" : "Lens Name");
        EXPECT_EQ(Describe(), c.store) << c.typed;
    }
    // A lens label another lens of the camera bears is refused too.
    HTREEITEM x10 = tree.GetNextSiblingItem(tree.GetChildItem(tree.GetRootItem()));
    tree.SelectItem(x10);
    w->OnSelChanged();
    uimtest::WhenModal([&] {
        CDialog* d = uimtest::ModalDialog();
        uimtest::Type(d, IDC_LQUI_RENAME_EDIT, "x5");
        uimtest::Click(d, IDOK);
    });
    w->OnRename();
    EXPECT_EQ(Describe(), "*Cam A[x5;*x10;]cam c[*x40;]");
}

TEST_F(ManagerWindow, ExportThenImportGivesTheSameStoreAndFailuresSayWhere)
{
    StartStore();
    AddCamera("Cam A", {"x5", "x10"});
    AddCamera("Cam B", {"x20"});
    const std::string saved = Describe();
    CLQCalibrationManagerDlg* w = Open();
    // Collects message boxes over the whole test without clearing them, so the counts below add
    // up: none after the good export, one after the refused import, two after the failed export.
    uimtest::BoxRecorder boxes;

    const std::string file = m_dir.File("cameras.cgf");
    ChooseFile(file);
    w->OnExport();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_TRUE(boxes.boxes.empty());

    // The store has to differ from the saved text before the import, or an import that did nothing
    // would pass as well.
    w->OnDelete();
    ASSERT_NE(Describe(), saved);
    ChooseFile(file);
    w->OnImport();
    EXPECT_EQ(Describe(), saved);
    EXPECT_EQ(TreeText(w), "Cam A[x5;x10;]Cam B[x20!;]");

    // A file of another kind is refused with its path; the store stays.
    const std::string other = m_dir.File("other.cgf");
    // The temporary stream is destroyed at the end of the statement, so the file is flushed and
    // closed before the import reads it.
    std::ofstream(other) << "<?xml version=\"1.0\"?><Other/>";
    ChooseFile(other);
    w->OnImport();
    EXPECT_EQ(Describe(), saved);
    // Asserted, not merely expected, because the next line indexes the list.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_NE(boxes.boxes[0].text.find(other), std::string::npos) << boxes.boxes[0].text;

    // A write into a folder that does not exist fails aloud too.
    const std::string nowhere = m_dir.File("missing/cameras.cgf");
    ChooseFile(nowhere);
    w->OnExport();
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_NE(boxes.boxes[1].text.find(nowhere), std::string::npos) << boxes.boxes[1].text;
    EXPECT_EQ(Describe(), saved);
}

TEST_F(ManagerWindow, ClosingWritesTheStoreFileAndTellsTheHost)
{
    StartStore();
    AddCamera("Cam A", {"x5"});
    uimtest::NotifyWnd host;
    CLQCalibrationManagerUI& ui = LQF_GetCalibrationManagerUI();
    ui.SetMSGReceiveWnd(&host);
    CLQCalibrationManagerDlg* w = Open();
    EXPECT_EQ(ui.IsShowManagerWnd(), 1);
    // Opening puts the window at the top-right corner of the work area.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    RECT rect{};
    w->GetWindowRect(&rect);
    // QRect::right() is the last column inside the area, while a RECT ends one past it: an area
    // 1920 wide from 0 gives 1919 and 1920.
    EXPECT_EQ(rect.right, area.right() + 1);
    EXPECT_EQ(rect.top, area.top());

    const fs::path file = m_dir.Path() / CLQCalibrationManager::kFileName;
    // Adding cameras and opening the window must not have written the file yet, so its presence
    // afterwards is due to the close.
    ASSERT_FALSE(fs::exists(file));
    uimtest::Click(w, IDOK);
    // Lets work that the close has queued run before the results are checked.
    QApplication::processEvents();
    EXPECT_TRUE(fs::exists(file));
    // The old pointer is still asked for its handle here, so the dialog object has to outlive its
    // window until this point.
    EXPECT_EQ(w->GetSafeHwnd(), nullptr);
    EXPECT_EQ(ui.IsShowManagerWnd(), 0);
    EXPECT_EQ(host.closed, 1);

    // The next show makes a fresh window on the same store.
    CLQCalibrationManagerDlg* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetSafeHwnd(), nullptr);
    EXPECT_EQ(TreeText(again), "Cam A[x5!;]");
}

// Sends the finish message by hand after opening each wizard, without going through its pages, and
// checks which tab the manager then shows.
TEST_F(ManagerWindow, AWizardsEndShowsThePageOfWhatOpenedIt)
{
    StartStore();
    AddCamera("Cam A", {"x5"});
    CLQCalibrationManagerDlg* w = Open();
    const struct
    {
        int action, tab;
    } cases[] = {
        {CLQCalibrationManagerDlg::LQCAL_ACTION_SKEW, CLQCalibrationManagerDlg::LQCAL_TAB_CAMERA},
        {CLQCalibrationManagerDlg::LQCAL_ACTION_RECALIBRATE, CLQCalibrationManagerDlg::LQCAL_TAB_LENS},
        // The refilled tree selects the active lens, which shows its page.
        {CLQCalibrationManagerDlg::LQCAL_ACTION_NEW_CAMERA, CLQCalibrationManagerDlg::LQCAL_TAB_LENS},
        {CLQCalibrationManagerDlg::LQCAL_ACTION_OFFSET, CLQCalibrationManagerDlg::LQCAL_TAB_LENS}};
    for (const auto& c : cases) {
        // The opposite tab is shown first, so the expected one can't simply be left over from the
        // previous case.
        w->ShowTab(c.tab == CLQCalibrationManagerDlg::LQCAL_TAB_LENS
                       ? CLQCalibrationManagerDlg::LQCAL_TAB_CAMERA
                       : CLQCalibrationManagerDlg::LQCAL_TAB_LENS);
        w->OpenWizard(c.action);
        EXPECT_EQ(w->SendMessage(LQUXM_WIZARD_FINISH, 0, 0), 0);
        EXPECT_EQ(w->GetShownTab(), c.tab) << c.action;
    }
}
