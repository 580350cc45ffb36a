/*
 * Runs the open and save dialogs without a person. A hook set on CFileDialog receives the
 * QFileDialog, checks or changes it, and returns the button that answers it. The hook is shared by
 * all dialogs, so both fixtures clear it after each test. The later tests follow the remembered
 * filter from the registry into the dialog and back.
 */
#include <lqbase/CLQFileDialog.h>

#include <lqbase/CLQRegistry.h>

#include <mfc/Exceptions.h>
#include <mfcwnd/MessageBox.h>

#include <testsupport/TempDir.h>
#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <QFileDialog>

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct FileDialogTest : ::testing::Test
{
    lqtest::TempDir dir;
    void SetUp() override
    {
        // Widgets such as QFileDialog need the application object to exist first.
        lqtest::TestApp();
        // The files must exist, since a dialog in ExistingFiles mode accepts no other names.
        for (const char* n : {"a.bmp", "b.bmp", "c.bmp"})
            std::ofstream(dir.File(n)) << "x";
    }
    // Hooks capture local variables by reference, so one left behind would point at variables that
    // are gone.
    void TearDown() override { CFileDialog::SetTestHook({}); }
};

} // namespace

TEST_F(FileDialogTest, OpenShowsTheSettingsAndCollectsEverySelectedPath)
{
    CLQFileDialog dlg("Pick images", "Bitmap (*.bmp)|*.bmp|All files|*.*||", "bmp");
    dlg.SetInitDir(dir.Path().string());
    dlg.SetMultiSelect(1);
    QStringList filters;
    QString title;
    CFileDialog::SetTestHook([&](QFileDialog& d) {
        title = d.windowTitle();
        filters = d.nameFilters();
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFiles);
        EXPECT_EQ(QDir(d.directory()).absolutePath(),
                  QDir(QString::fromStdString(dir.Path().string())).absolutePath());
        d.setOption(QFileDialog::DontUseNativeDialog);
        // Several quoted names in one string stand for a multiple selection.
        d.selectFile("\"a.bmp\" \"b.bmp\" \"c.bmp\"");
        return IDOK;
    });
    ASSERT_EQ(dlg.Open("Last format"), IDOK);
    EXPECT_EQ(title, QStringLiteral("Pick images"));
    // A label that already shows its pattern stays as it is; "All files" gets its pattern added.
    EXPECT_EQ(filters, QStringList({"Bitmap (*.bmp)", "All files (*.*)"}));
    ASSERT_EQ(dlg.GetFileCount(), 3);
    EXPECT_EQ(dlg.GetFilePath(0), CString(dir.File("a.bmp")));
    // An index past the end gives empty text, while a negative one throws.
    EXPECT_EQ(dlg.GetFilePath(5), CString());
    EXPECT_THROW(dlg.GetFilePath(-1), CInvalidArgException);
}

TEST_F(FileDialogTest, CancelKeepsThePreviousSelection)
{
    CLQFileDialog dlg("", "All|*.*||", "");
    CFileDialog::SetTestHook([](QFileDialog&) { return IDCANCEL; });
    EXPECT_EQ(dlg.Open(), IDCANCEL);
    EXPECT_EQ(dlg.Save(), IDCANCEL);
    EXPECT_EQ(dlg.GetFileCount(), 0);
}

TEST_F(FileDialogTest, SaveStartsWithTheInitialFile)
{
    CLQFileDialog dlg("Save as", "Text|*.txt||", "txt");
    dlg.SetInitDir(dir.Path().string());
    dlg.SetInitFile("report.txt");
    // The hook picks no file, so the resulting path can come just from the initial folder and
    // name.
    CFileDialog::SetTestHook([&](QFileDialog& d) {
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d.defaultSuffix(), QStringLiteral("txt"));
        return IDOK;
    });
    ASSERT_EQ(dlg.Save(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), CString(dir.File("report.txt")));
}

namespace {

struct RememberedFilterTest : lqtest::TempRegistry
{
    void SetUp() override
    {
        // The temporary registry is set up first and taken down last, around everything the
        // dialogs do.
        lqtest::TempRegistry::SetUp();
        lqtest::TestApp();
    }
    void TearDown() override
    {
        CFileDialog::SetTestHook({});
        lqtest::TempRegistry::TearDown();
    }
};

constexpr const char* kKey = "SOFTWARE\\Maker\\Product\\Dialogs";

// Runs a dialog that remembers its filter as "Image format" under kKey, answered by a person who notes
// the filter it shows, picks `pick` and cancels (the filter is remembered whatever the result).
QString runRemembering(bool open, const char* filters, const char* pick)
{
    CLQFileDialog dlg("", filters, "");
    dlg.SetRootKey(kKey);
    QString shown;
    CFileDialog::SetTestHook([&shown, pick](QFileDialog& d) {
        // Read before selectNameFilter changes it; this is the filter the dialog opened with.
        shown = d.selectedNameFilter();
        d.selectNameFilter(QString::fromUtf8(pick));
        return IDCANCEL;
    });
    EXPECT_EQ(open ? dlg.Open("Image format") : dlg.Save("Image format"), IDCANCEL);
    return shown;
}

} // namespace

TEST_F(RememberedFilterTest, TheLastFilterChosenIsShownNextTime)
{
    CLQRegistry reg;
    ASSERT_EQ(reg.CreateKey(CLQRegistry::HKeyCurrentUser, kKey), 1);
    // Filters count from 1: the stored 2 opens on Tiff, and picking All stores 3 even though the
    // dialog is cancelled.
    ASSERT_EQ(reg.SetValue("Image format", DWORD(2)), 1);
    reg.CloseKey();

    EXPECT_EQ(runRemembering(true, "Bitmap|*.bmp|Tiff|*.tif|All|*.*||", "All (*.*)"),
              QStringLiteral("Tiff (*.tif)"));

    ASSERT_EQ(reg.OpenKey(CLQRegistry::HKeyCurrentUser, kKey), 1);
    DWORD index = 0;
    ASSERT_EQ(reg.GetValue("Image format", index), 1);
    EXPECT_EQ(index, 3u);
}

TEST_F(RememberedFilterTest, AMissingKeyShowsTheFirstFilterAndRemembersNothing)
{
    // Tiff is picked here, yet the key must still be missing afterwards: remembering a filter does
    // not create it.
    EXPECT_EQ(runRemembering(false, "Bitmap|*.bmp|Tiff|*.tif||", "Tiff (*.tif)"),
              QStringLiteral("Bitmap (*.bmp)"));
    CLQRegistry reg;
    EXPECT_EQ(reg.OpenKey(CLQRegistry::HKeyCurrentUser, kKey), 0);
}
