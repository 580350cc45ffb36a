// The file-dialog libraries of the program and the foot switch's clients.

#include <quendalservices/CGVLFileDialogManager.h>
#include <quendalservices/CGVLFootSwitch.h>

#include <testsupport/LanguageFolder.h>
#include <testsupport/TestApp.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqcodec/CLQCodecFileDialog.h>

#include <mfcwnd/CFileDialog.h>
#include <mfcwnd/MessageBox.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FileDialogs, EveryKindIsPreparedUnderTheProductRoot)
{
    lqtest::TestApp();
    lqtest::LanguageFolder program;
    // The titles and "All Files" are expected in English, so that language is installed before the
    // manager initializes.
    ASSERT_TRUE(program.Install({{9, "en"}}));
    CGVLFileDialogManager m;
    m.Initialize();
    EXPECT_EQ(m.GetDialogRootKey(), LQF_GetGlobalAppInfo().GetRegistryTotalRootKey());
    // The libraries are held by reference, so the checks run on the manager's own objects.
    const struct
    {
        CLQCodecLibrary& library;
        int filters;
        const char* extension;
        const char* openTitle;
    } cases[] = {
        {m.GetImageLibrary(), 6, "*.qvi", "Open..."},          {m.GetTIFFLibrary(), 1, "*.tif", "Open..."},
        {m.GetDiagramLibrary(), 1, "*.df", "Diagram Open..."}, {m.GetDXFLibrary(), 1, "*.dxf", "DXF Open..."},
        {m.GetCSVLibrary(), 1, "*.csv", "CSV Open..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.library.GetCodecCount(), c.filters) << c.openTitle;
        bool found = false;
        // A library may hold several codecs, and it is enough that one of them lists the
        // extension.
        for (int i = 0; i < c.library.GetCodecCount(); ++i)
            found =
                found || std::string(c.library.GetCodec(i)->GetExtensions().GetString()).find(c.extension) !=
                             std::string::npos;
        EXPECT_TRUE(found) << c.openTitle;
        EXPECT_STREQ(c.library.GetOpenTitle().GetString(), c.openTitle);
        EXPECT_STREQ(c.library.GetAllFileInfo().GetString(), "All Files");
    }
    // Diagram and DXF both answer 2001, so a codec id means something only within its own library.
    // The upper-case ".DXF" shows that the case of the extension does not matter.
    EXPECT_EQ(m.GetDiagramLibrary().FindCodec("/a/b.df"), 2001);
    EXPECT_EQ(m.GetDXFLibrary().FindCodec("/a/b.DXF"), 2001);
    EXPECT_EQ(m.GetCSVLibrary().FindCodec("/a/b.csv"), 2003);
    EXPECT_EQ(m.GetImageCodecLibrary()->FindCodec("/a/b.qvi"), LQCODEC_QVI);
    EXPECT_EQ(m.GetImageCodecLibrary()->FindCodec("/a/b.png"), LQCODEC_PNG);
    // The same kind of file is found in the image library above, so the two libraries do not share
    // their codecs.
    EXPECT_EQ(m.GetTiffCodecLibrary()->FindCodec("/a/b.png"), LQCODEC_NONE) << "TIFF alone";
    EXPECT_EQ(m.GetTiffCodecLibrary()->FindCodec("/a/b.tif"), LQCODEC_TIFF);
    EXPECT_EQ(m.GetImageCodecLibrary(), &m.GetImageLibrary()) << "made once";
    // The library is asked for again through its getter; the references in the table were taken
    // before the release and are not used after it.
    m.Release();
    EXPECT_EQ(m.GetCSVLibrary().GetCodecCount(), 1) << "made again after Release";
}

// The program's own file types are offered by name in the save dialogs and a name typed without the
// extension gets it; results are saved from the documents folder on.
TEST(FileDialogs, OwnTypesAreOfferedAndGiveSavedNamesTheirExtension)
{
    lqtest::TestApp();
    // The hook reads and fills a QFileDialog, so Qt's own dialog is used and not the one of the
    // desktop.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    lqtest::LanguageFolder program;
    ASSERT_TRUE(program.Install({{9, "en"}}));
    CGVLFileDialogManager m;
    m.Initialize();
    const QString documents = QString::fromUtf8(LQF_GetGlobalAppInfo().GetDocumentPath().GetString());
    ASSERT_FALSE(documents.isEmpty());
    // The program makes it at start, as it makes its folders in it.
    ASSERT_TRUE(QDir().mkpath(documents));
    // "/tmp/results" gets ".csv" added, while "/tmp/results.CSV" already has it in another case
    // and stays as typed. The start folder is checked only where inDocuments is true.
    const struct
    {
        CLQCodecLibrary& library;
        const char* filter;
        const char* typed;
        const char* saved;
        bool inDocuments;
    } cases[] = {
        {m.GetCSVLibrary(), "CSV Files (*.csv)", "/tmp/results", "/tmp/results.csv", true},
        {m.GetCSVLibrary(), "CSV Files (*.csv)", "/tmp/results.CSV", "/tmp/results.CSV", true},
        {m.GetDiagramLibrary(), "Diagram Files (*.df)", "/tmp/plate", "/tmp/plate.df", false},
        {m.GetDXFLibrary(), "DXF(Drawing Interchange File) Files (*.dxf)", "/tmp/plate", "/tmp/plate.dxf",
         false},
    };
    for (const auto& c : cases) {
        QStringList filters;
        QString folder;
        // The hook stands in for the user: it notes what the dialog offers, types the name and
        // accepts. It refers to locals of this pass of the loop, so the previous hook is put back
        // before they go.
        const CFileDialog::Hook previous = CFileDialog::SetTestHook([&](QFileDialog& dialog) {
            filters = dialog.nameFilters();
            folder = dialog.directory().absolutePath();
            dialog.selectFile(QString::fromUtf8(c.typed));
            return IDOK;
        });
        CLQCodecFileDialog* dialog = c.library.GetFileDialog(LQCODEC_DIALOG_SAVE);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->OpenDialog(), 1) << c.typed;
        CFileDialog::SetTestHook(previous);
        EXPECT_TRUE(filters.contains(QString::fromUtf8(c.filter))) << filters.join(" | ").toStdString();
        EXPECT_STREQ(dialog->GetPathName().GetString(), c.saved);
        // Compared as QDir, so a different spelling of the same folder does not matter.
        if (c.inDocuments)
            EXPECT_EQ(QDir(folder), QDir(documents)) << folder.toStdString();
    }
}

TEST(FootSwitch, ClientsAreKeptOncePerId)
{
    CGVLFootSwitch s;
    // No simulated backend is set here. The client list has to work all the same after a failed
    // Open.
    EXPECT_EQ(s.Open(), 0) << "no device here";
    EXPECT_EQ(s.GetActiveClient(), nullptr);
    // Both are made the same way and are still different ids, as the two successful registrations
    // below show.
    const CLQGUID a(1), b(1);
    // The message numbers differ so that the active client's message tells which record was kept.
    GVLFootSwitchClient first{a, nullptr, nullptr, 25033};
    GVLFootSwitchClient again{a, nullptr, nullptr, 1};
    GVLFootSwitchClient second{b, nullptr, nullptr, 2};
    EXPECT_EQ(s.Register(first), 1);
    EXPECT_EQ(s.Register(again), 0);
    EXPECT_EQ(s.Register(second), 1);
    // This is a new id that nobody registered, so it cannot become the active client.
    EXPECT_EQ(s.SetActiveClient(CLQGUID(1)), 0);
    EXPECT_EQ(s.SetActiveClient(a), 1);
    ASSERT_NE(s.GetActiveClient(), nullptr);
    EXPECT_EQ(s.GetActiveClient()->message, 25033u) << "the first registration stays";
    EXPECT_EQ(s.SetActiveClient(b), 1);
    EXPECT_EQ(s.GetActiveClient()->message, 2u);
    // Close reports success even though no device was ever opened.
    EXPECT_EQ(s.Close(), 1);
}

} // namespace
