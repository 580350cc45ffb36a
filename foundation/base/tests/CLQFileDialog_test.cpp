#include "CLQFileDialog.h"

#include "TestApp.h"

#include <mfc/Exceptions.h>
#include <mfc/MessageBox.h>

#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct FileDialogTest : ::testing::Test
{
    QTemporaryDir dir;
    void SetUp() override
    {
        TestApp();
        for (const char* n : {"a.bmp", "b.bmp", "c.bmp"})
            std::ofstream(dir.filePath(n).toStdString()) << "x";
    }
    void TearDown() override { CFileDialog::SetTestHook({}); }
};

} // namespace

TEST_F(FileDialogTest, OpenShowsTheSettingsAndCollectsEverySelectedPath)
{
    CLQFileDialog dlg("Pick images", "Bitmap (*.bmp)|*.bmp|All files|*.*||", "bmp");
    dlg.SetInitDir(dir.path().toStdString());
    dlg.SetMultiSelect(1);
    QStringList filters;
    QString title;
    CFileDialog::SetTestHook([&](QFileDialog& d) {
        title = d.windowTitle();
        filters = d.nameFilters();
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFiles);
        EXPECT_EQ(QDir(d.directory()).absolutePath(), QDir(dir.path()).absolutePath());
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.selectFile("\"a.bmp\" \"b.bmp\" \"c.bmp\"");
        return IDOK;
    });
    ASSERT_EQ(dlg.Open("Last format"), IDOK);
    EXPECT_EQ(title, QStringLiteral("Pick images"));
    EXPECT_EQ(filters, QStringList({"Bitmap (*.bmp)", "All files (*.*)"}));
    ASSERT_EQ(dlg.GetFileCount(), 3);
    EXPECT_EQ(dlg.GetFilePath(0), CString(dir.filePath("a.bmp").toStdString()));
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
    dlg.SetInitDir(dir.path().toStdString());
    dlg.SetInitFile("report.txt");
    CFileDialog::SetTestHook([&](QFileDialog& d) {
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d.defaultSuffix(), QStringLiteral("txt"));
        return IDOK;
    });
    ASSERT_EQ(dlg.Save(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), CString(dir.filePath("report.txt").toStdString()));
}
