/*
 * Checks how the layout manager reads, writes and edits its list of named layouts, and how a
 * layout's registry key is exported and imported. Load takes a base folder, works in its Layout
 * subfolder and turns WindowLayout.cfg into entries; Save writes them back as a bracketed name
 * line followed by an id line. The ids matter because the names of a layout's files are built from
 * them, so they have to survive a save and a load. The fixture gives each test its own temporary
 * folder, and the list is written by hand where its exact bytes count.
 */
#include <lquimanager/CLQWindowLayoutManager.h>

#include "UIManagerTestSupport.h"

#include <lqbase/CLQRegistry.h>

#include <mfc/Exceptions.h>

#include <win32/Registry.h>

#include <testsupport/FileSizeLimit.h>
#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The id the manager gives the entry it makes up when the list yields none.
constexpr const char* kDefault = "{09163E12-3C1D-46E7-A8AA-DC90CEACB187}";
constexpr const char* kA = "{11111111-2222-3333-4444-555555555555}";
constexpr const char* kB = "{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}";

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Layouts : public uimtest::UIFolder
{
protected:
    // Ends in a slash, so that adding "Layout/" gives the folder the manager reports.
    std::string Folder() const { return m_dir.Path().string() + "/"; }
    fs::path ListFile() const { return m_dir.Path() / "Layout" / "WindowLayout.cfg"; }
    void WriteList(const std::string& text)
    {
        // An ofstream creates no folders, so writing the list before a Load needs this.
        fs::create_directories(m_dir.Path() / "Layout");
        // The unnamed stream closes at the end of the statement, so the text is on disk before a
        // Load reads it.
        std::ofstream(ListFile(), std::ios::binary) << text;
    }

    lqtest::TempDir m_dir;
};

} // namespace

TEST_F(Layouts, AFolderWithoutLayoutGetsItAndTheDefaultEntry)
{
    CLQWindowLayoutManager manager;
    EXPECT_EQ(manager.Load(Folder().c_str()), 1);
    EXPECT_TRUE(fs::is_directory(m_dir.Path() / "Layout"));
    EXPECT_EQ(manager.GetLayoutFolder(), (Folder() + "Layout/").c_str());
    ASSERT_EQ(manager.GetLayoutCount(), 1);
    EXPECT_EQ(manager.GetLayout(0).GetName(), "Current Layout");
    EXPECT_EQ(manager.GetLayout(0).GetID().ToString(), kDefault);
    EXPECT_EQ(manager.GetLayout(0).GetManager(), &manager);

    // A second load without a file adds a second default.
    EXPECT_EQ(manager.Load(Folder().c_str()), 1);
    EXPECT_EQ(manager.GetLayoutCount(), 2);
}

TEST_F(Layouts, BracketedNamesGiveEntriesInOrderAndValidIdLinesKeepTheirIds)
{
    // Mixes the line ends \r\n and \n, a line without brackets, text after a closing bracket, an
    // id line that is no id, and a last line whose "]" comes before its "[". Only three lines
    // count as names.
    WriteList(std::string("[Measure]\r\n") + kA + "\r\nno brackets here\n[Report] trailing\n" + kB +
              "\n[Odd]\n../x\n] [not a name\n");
    CLQWindowLayoutManager manager;
    manager.Load(Folder().c_str());
    ASSERT_EQ(manager.GetLayoutCount(), 3);
    const struct
    {
        const char* name;
        const char* id; // null: a new id
    } expected[] = {{"Measure", kA}, {"Report", kB}, {"Odd", nullptr}};
    for (int i = 0; i < 3; ++i) {
        const CLQWindowLayout& layout = manager.GetLayout(i);
        EXPECT_EQ(layout.GetName(), expected[i].name);
        if (expected[i].id) {
            EXPECT_EQ(layout.GetID().ToString(), expected[i].id);
            EXPECT_EQ(layout.GetIDString(), expected[i].id);
        } else {
            EXPECT_FALSE(layout.GetID().IsEmpty());
            EXPECT_EQ(layout.GetIDString(), "") << "\"../x\" is no id and builds no path";
            // The entry without a usable id line has a fresh id, and its file name comes from that
            // instead of the text read.
            EXPECT_EQ(layout.GetConfigFilePath(),
                      manager.GetLayoutFolder() + layout.GetID().ToString() + ".reg");
        }
    }
    // The valid indexes are 0 to 2; the count itself and -1 both throw.
    EXPECT_THROW(manager.GetLayout(3), CInvalidArgException);
    EXPECT_THROW(manager.DeleteLayout(-1), CInvalidArgException);

    // Saved and loaded again, every entry keeps its id and so its file names.
    const CString odd = manager.GetLayout(2).GetConfigFilePath();
    // Saving writes out the id made up for "Odd"; otherwise the next Load would make up another
    // and the layout would lose its files.
    ASSERT_EQ(manager.Save(), 1);
    CLQWindowLayoutManager again;
    again.Load(Folder().c_str());
    ASSERT_EQ(again.GetLayoutCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(again.GetLayout(i).GetID(), manager.GetLayout(i).GetID());
    EXPECT_EQ(again.GetLayout(2).GetConfigFilePath(), odd);
    // The list comes out normalised: the skipped lines are gone, "trailing" too, and the line ends
    // are \n.
    EXPECT_EQ(Contents(ListFile()), std::string("[Measure]\n") + kA + "\n[Report]\n" + kB + "\n[Odd]\n" +
                                        manager.GetLayout(2).GetID().ToString().GetString() + "\n");
}

// A name holding "]" once came back cut at it.
TEST_F(Layouts, NamesWithBracketsComeBackWhole)
{
    // "a]b" is stored as "[a]b]", so a name has to run to the last bracket of its line; stopping
    // at the first would give "a". The default entry takes index 0, which puts the three names at
    // 1 to 3.
    CLQWindowLayoutManager manager;
    manager.Load(Folder().c_str());
    for (const char* name : {"Shop [left] view", "a]b", "[x]"}) {
        CLQWindowLayout layout;
        layout.SetName(name);
        manager.AddLayout(layout);
    }
    ASSERT_EQ(manager.Save(), 1);
    CLQWindowLayoutManager again;
    again.Load(Folder().c_str());
    ASSERT_EQ(again.GetLayoutCount(), 4);
    EXPECT_EQ(again.GetLayout(1).GetName(), "Shop [left] view");
    EXPECT_EQ(again.GetLayout(2).GetName(), "a]b");
    EXPECT_EQ(again.GetLayout(3).GetName(), "[x]");
}

TEST_F(Layouts, FileNamesPutOneBlankBeforeASuffix)
{
    CLQWindowLayoutManager manager;
    manager.Load(Folder().c_str());
    CLQWindowLayout& layout = manager.GetLayout(0);
    const CString folder = manager.GetLayoutFolder();
    // An id text is used only if it has the full form of an id; otherwise the layout's own id
    // names the file. The last case has the right length but a slash in place of a digit. Both bad
    // texts follow the case with kA, so a text left over from it would show.
    const struct
    {
        const char* idText;
        const char* suffix;
        CString path;
    } cases[] = {{"", "", folder + kDefault + ".reg"},
                 {"", "Docking", folder + kDefault + " Docking.reg"},
                 {kA, "", folder + kA + ".reg"},
                 {"../../etc/passwd", "", folder + kDefault + ".reg"},
                 {"{11111111-2222-3333-4444-55555555555/}", "", folder + kDefault + ".reg"}};
    for (const auto& c : cases) {
        layout.SetID(CString(c.idText));
        EXPECT_EQ(layout.GetConfigFilePath(c.suffix), c.path) << c.idText << "|" << c.suffix;
    }
    layout.SetID(CString(""));
    EXPECT_EQ(layout.GetBitmapFilePath(), folder + kDefault + ".bmp");
}

TEST_F(Layouts, ListsWithoutEntriesLongLinesAndDeletes)
{
    // The bracketed end of the overlong line must not be taken for a line of its own, so "Kept" is
    // the only entry.
    WriteList("nothing bracketed\n" + std::string(10000, 'x') + "[hidden in a long line]\n[Kept]\n" + kA +
              "\n");
    CLQWindowLayoutManager manager;
    manager.Load(Folder().c_str());
    ASSERT_EQ(manager.GetLayoutCount(), 1) << "a line beyond the bound is skipped whole";
    EXPECT_EQ(manager.GetLayout(0).GetName(), "Kept");

    CLQWindowLayout other;
    other.SetName("Other");
    manager.AddLayout(other);
    EXPECT_EQ(manager.GetLayout(1).GetManager(), &manager);
    ASSERT_NE(manager.GetLayout(other.GetID()), nullptr);
    manager.DeleteLayout(other.GetID());
    // An unknown id is ignored, unlike an index out of range, which throws.
    manager.DeleteLayout(other.GetID()); // gone already: nothing
    EXPECT_EQ(manager.GetLayoutCount(), 1);
    manager.DeleteLayout(0);
    EXPECT_EQ(manager.GetLayoutCount(), 0);

    // A list file without a single entry leads to the default entry just as a missing file does.
    WriteList("only text\n");
    manager.Load(Folder().c_str());
    EXPECT_EQ(manager.GetLayoutCount(), 1);
    EXPECT_EQ(manager.GetLayout(0).GetName(), "Current Layout");

    const fs::path inside = m_dir.Path() / "Layout" / "x.reg";
    const fs::path outside = m_dir.Path() / "x.reg";
    std::ofstream(inside) << "x";
    std::ofstream(outside) << "x";
    // The text starts with the layout folder but ".." leads out of it, so comparing the beginning
    // of the path would not be enough.
    EXPECT_FALSE(manager.DeleteConfigFile((manager.GetLayoutFolder() + "../x.reg")));
    EXPECT_FALSE(manager.DeleteConfigFile(outside.c_str()));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(manager.DeleteConfigFile(inside.c_str()));
    EXPECT_FALSE(fs::exists(inside));
}

TEST_F(Layouts, AFailedListWriteKeepsTheOldFile)
{
    // This list is 45 bytes long: 6 for the name line, 38 for the id and 1 for its line end. The
    // entry added below makes the new one longer still.
    WriteList(std::string("[Old]\n") + kA + "\n");
    CLQWindowLayoutManager manager;
    manager.Load(Folder().c_str());
    CLQWindowLayout added;
    added.SetName("New");
    manager.AddLayout(added);
    LQStatus status = 0;
    {
        // The new list is longer than the file system lets through.
        const lqtest::FileSizeLimit limit(8);
        ASSERT_TRUE(limit.IsActive());
        status = manager.Save();
    }
    EXPECT_EQ(status, -3);
    // The old bytes survive only if the new list isn't written straight over them.
    EXPECT_EQ(Contents(ListFile()), std::string("[Old]\n") + kA + "\n");

    CLQWindowLayoutManager never;
    EXPECT_EQ(never.Save(), -3) << "no folder loaded";
}

TEST_F(Layouts, AnExportedKeyComesBackWithExactlyItsValues)
{
    const CString root = "SOFTWARE\\MORWENA\\Quendal\\Docking";
    CLQRegistry reg;
    // The values sit in a subkey while the parent key is exported, so the export has to include
    // what lies below it.
    ASSERT_TRUE(reg.CreateKey(CLQRegistry::HKeyCurrentUser, root + "\\Pane 1"));
    reg.SetValue("Width", DWORD(240));
    reg.SetValue("Title", "Results");
    reg.CloseKey();
    const std::string file = m_dir.File("Layout.reg");
    ASSERT_TRUE(CLQWindowLayout::Save("HKEY_CURRENT_USER\\" + root, file.c_str()));
    ASSERT_TRUE(CLQWindowLayout::Save("HKEY_CURRENT_USER\\" + root, file.c_str()))
        << "an export replaces the file";

    // Changed and added after the export: the import takes both back.
    ASSERT_TRUE(reg.OpenKey(CLQRegistry::HKeyCurrentUser, root + "\\Pane 1"));
    reg.SetValue("Width", DWORD(999));
    // Merging the file into the key would restore Width but leave this value; its absence later
    // shows that the import replaces the key's contents.
    reg.SetValue("Extra", "later");
    reg.CloseKey();
    // No key is passed: the file itself names the key it belongs to.
    ASSERT_TRUE(CLQWindowLayout::Load(file.c_str()));
    ASSERT_TRUE(reg.OpenKey(CLQRegistry::HKeyCurrentUser, root + "\\Pane 1"));
    DWORD width = 0;
    CString title;
    // Set beforehand to show that a failed GetValue leaves the variable as it was.
    CString extra = "absent";
    EXPECT_TRUE(reg.GetValue("Width", width));
    EXPECT_EQ(width, 240u);
    EXPECT_TRUE(reg.GetValue("Title", title));
    EXPECT_EQ(title, "Results");
    EXPECT_FALSE(reg.GetValue("Extra", extra));
    EXPECT_EQ(extra, "absent");
    reg.CloseKey();
}

TEST_F(Layouts, AnImportWritesOnlyBelowTheProductsRoot)
{
    CLQRegistry reg;
    ASSERT_TRUE(reg.CreateKey(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\Other\\Thing"));
    reg.SetValue("Kept", DWORD(1));
    reg.CloseKey();
    const std::string exported = m_dir.File("other.reg");
    // Exporting a key from outside the product's root is allowed; importing the same file below is
    // refused.
    ASSERT_TRUE(CLQWindowLayout::Save("HKCU\\SOFTWARE\\Other\\Thing", exported.c_str()));

    const std::string garbage = m_dir.File("garbage.reg");
    // The first line marks the format and the second names the key. This key lies below the root,
    // so it is the data after it that must be turned down.
    std::ofstream(garbage)
        << "LQ WINDOW LAYOUT 1\nHKEY_CURRENT_USER\\SOFTWARE\\MORWENA\\Quendal\\X\nnot a hive\n";
    const std::string product = m_dir.File("root.reg");
    // Names the root itself, not a key below it.
    std::ofstream(product) << "LQ WINDOW LAYOUT 1\nHKEY_CURRENT_USER\\SOFTWARE\\MORWENA\\Quendal\n";
    const std::string sibling = m_dir.File("sibling.reg");
    // "QuendalX" begins with "Quendal" but is a different key, so the root must match up to a
    // separator.
    std::ofstream(sibling) << "LQ WINDOW LAYOUT 1\nHKEY_CURRENT_USER\\SOFTWARE\\MORWENA\\QuendalX\\A\n";
    for (const std::string& file : {exported, garbage, product, sibling, m_dir.File("missing.reg")})
        EXPECT_FALSE(CLQWindowLayout::Load(file.c_str())) << file;
    EXPECT_FALSE(CLQWindowLayout::Save("HKEY_LOCAL_MACHINE\\SOFTWARE", m_dir.File("m.reg").c_str()));
    EXPECT_FALSE(CLQWindowLayout::Save("HKCU\\SOFTWARE\\No\\Such\\Key", m_dir.File("n.reg").c_str()));
    // A failed export leaves no file under the name it was given.
    EXPECT_FALSE(fs::exists(m_dir.File("n.reg")));
    for (const auto& entry : fs::directory_iterator(m_dir.Path()))
        EXPECT_EQ(entry.path().string().find(".hive-"), std::string::npos) << "no scratch file stays";
}
