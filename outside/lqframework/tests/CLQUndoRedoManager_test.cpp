// The undo store's temporary folder: emptied at start-up, and nothing outside it is ever removed.

#include <lqframework/CLQUndoRedoManager.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class UndoTempFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        m_saved = cache ? std::string(cache) : std::string();
        m_hadCache = cache != nullptr;
        setenv("XDG_CACHE_HOME", (m_dir.Path() / "cache").c_str(), 1);
        m_folder = m_dir.Path() / "cache" / "lqFramework" / "UndoRedo";
        m_outside = m_dir.Path() / "outside";
        fs::create_directories(m_folder / "step" / "deeper");
        fs::create_directories(m_outside);
        std::ofstream(m_folder / "step" / "deeper" / "1.bin") << "x";
        std::ofstream(m_outside / "keep.txt") << "keep";
    }
    void TearDown() override
    {
        if (m_hadCache)
            setenv("XDG_CACHE_HOME", m_saved.c_str(), 1);
        else
            unsetenv("XDG_CACHE_HOME");
    }

    lqtest::TempDir m_dir;
    fs::path m_folder;
    fs::path m_outside;
    std::string m_saved;
    bool m_hadCache = false;
};

TEST_F(UndoTempFolder, EmptyPathRemovesTheOwnFolderOnly)
{
    EXPECT_EQ(CLQUndoRedoManager::GetTempFolder(), CString((m_folder.string() + "/").c_str()));
    fs::create_directory_symlink(m_outside, m_folder / "link");
    EXPECT_EQ(CLQUndoRedoManager::DeleteTempFolder(CString()), 1);
    EXPECT_FALSE(fs::exists(m_folder));
    EXPECT_TRUE(fs::exists(m_outside / "keep.txt")) << "a link inside is removed as a link";
    EXPECT_TRUE(fs::exists(m_dir.Path() / "cache" / "lqFramework"));
    // Nothing there: done all the same.
    EXPECT_EQ(CLQUndoRedoManager::DeleteTempFolder(CString()), 1);
}

TEST_F(UndoTempFolder, PathsOutsideAreRefused)
{
    fs::create_directory_symlink(m_outside, m_folder / "link");
    const std::string f = m_folder.string();
    const struct
    {
        std::string path;
        int result;
        bool outsideKept;
    } cases[] = {
        {f + "/step", 1, true},         {f + "/../UndoRedo/step", 1, true},
        {m_outside.string(), 0, true},  {f + "/../../../outside", 0, true},
        {f + "/link", 0, true},         {f + "/link/", 0, true},
        {"relative/UndoRedo", 0, true}, {f + "Other", 0, true},
    };
    for (const auto& c : cases) {
        fs::create_directories(m_folder / "step");
        EXPECT_EQ(CLQUndoRedoManager::DeleteTempFolder(CString(c.path.c_str())), c.result) << c.path;
        EXPECT_TRUE(fs::exists(m_outside / "keep.txt")) << c.path;
        EXPECT_TRUE(fs::exists(m_folder)) << c.path;
    }
    EXPECT_FALSE(fs::exists(m_folder / "step" / "deeper"));
}

TEST_F(UndoTempFolder, AFolderThatIsALinkIsNotFollowed)
{
    fs::remove_all(m_folder);
    fs::create_directory_symlink(m_outside, m_folder);
    EXPECT_EQ(CLQUndoRedoManager::DeleteTempFolder(CString()), 0);
    EXPECT_TRUE(fs::exists(m_outside / "keep.txt"));
}

} // namespace
