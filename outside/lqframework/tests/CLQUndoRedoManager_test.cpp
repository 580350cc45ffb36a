// The undo history (steps, cursor, ownership) and its temporary folder: emptied at start-up, and nothing
// outside it is ever removed.

#include <lqframework/CLQUndoRedoManager.h>

#include <lqframework/CLQUndoRedoItem.h>

#include <lqdata/CLQArchiveElement.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Logs "u<n>" / "r<n>" / "~<n>" and answers with its number.
class LoggingItem : public CLQUndoRedoItem
{
public:
    // The log is held by reference and written by the destructor, so it must outlive the item; the
    // tests declare it before the history.
    LoggingItem(int n, std::string& log) : m_n(n), m_log(log) {}
    ~LoggingItem() override { m_log += "~" + std::to_string(m_n); }
    int Undo() override
    {
        // Logged before the callback, so whatever onUndo causes appears after this entry.
        m_log += "u" + std::to_string(m_n);
        if (onUndo)
            onUndo();
        return m_n;
    }
    int Redo() override
    {
        m_log += "r" + std::to_string(m_n);
        // The negative sign tells a redo answer from an undo answer: step 2 gives 2 and -2.
        return -m_n;
    }
    std::function<void()> onUndo;

private:
    int m_n;
    std::string& m_log;
};

TEST(UndoHistory, StepsGoBackAndForthAndANewStepDropsTheUndoneOnes)
{
    std::string log;
    {
        // The inner scope ends the history while the log still lives, so the deletion of step 5
        // can be read afterwards.
        CLQUndoRedoManager history;
        EXPECT_FALSE(history.CanUndo());
        EXPECT_FALSE(history.CanRedo());
        EXPECT_EQ(history.Undo(), 0);
        EXPECT_EQ(history.Redo(), 0);
        EXPECT_EQ(history.AddItem(nullptr), 0);
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(history.AddItem(new LoggingItem(n, log)), 1);
        // The item's answers come back unread.
        EXPECT_EQ(history.Undo(), 3);
        EXPECT_EQ(history.Undo(), 2);
        // Two undos left only step 1 done; this redo brings back step 2 while step 3 stays undone,
        // so both directions are open.
        EXPECT_EQ(history.Redo(), -2);
        EXPECT_TRUE(history.CanUndo());
        EXPECT_TRUE(history.CanRedo());
        EXPECT_EQ(log, "u3u2r2");
        log.clear();
        // Step 3 was undone: a new step replaces it.
        history.AddItem(new LoggingItem(4, log));
        // Only the undone step is deleted; steps 1, 2 and 4 make up the count of 3.
        EXPECT_EQ(log, "~3");
        EXPECT_FALSE(history.CanRedo());
        EXPECT_EQ(history.GetItemCount(), 3);
        EXPECT_EQ(history.Undo(), 4);
        EXPECT_EQ(history.Undo(), 2);
        EXPECT_EQ(history.Undo(), 1);
        EXPECT_FALSE(history.CanUndo());
        EXPECT_EQ(history.Undo(), 0);
        log.clear();
        // All three steps are undone by now, yet they are still owned and are deleted oldest
        // first.
        EXPECT_EQ(history.RemoveAll(), 1);
        EXPECT_EQ(log, "~1~2~4");
        EXPECT_FALSE(history.CanRedo());
        history.AddItem(new LoggingItem(5, log));
        log.clear();
    }
    EXPECT_EQ(log, "~5") << "the history deletes its steps";
}

TEST(UndoHistory, AStepAddedWhileOneRunsIsRefused)
{
    std::string log;
    CLQUndoRedoManager history;
    auto* first = new LoggingItem(1, log);
    history.AddItem(first);
    // Runs inside the step's own Undo, where a RemoveAll that went through would delete the item
    // still executing.
    first->onUndo = [&] {
        // The history takes ownership even when it refuses: it deletes the item at once, hence ~9
        // in the log.
        EXPECT_EQ(history.AddItem(new LoggingItem(9, log)), 0);
        EXPECT_EQ(history.RemoveAll(), 0);
        EXPECT_EQ(history.Undo(), 0);
    };
    EXPECT_EQ(history.Undo(), 1);
    EXPECT_EQ(log, "u1~9");
    EXPECT_EQ(history.GetItemCount(), 1);
    // The refused nested calls did not disturb the cursor, so the one step can be redone.
    EXPECT_EQ(history.Redo(), -1);
}

TEST(UndoHistory, AStepCarriesAnArchiveRootWithTheEmptyName)
{
    CLQUndoRedoItem item;
    ASSERT_NE(item.GetRootElement(), nullptr);
    EXPECT_EQ(item.GetRootElement()->GetName(), CString(""));
    EXPECT_EQ(item.GetArchive().GetRootCount(), 1);
}

// Points XDG_CACHE_HOME into a temporary directory, so the deletions under test work on a folder
// built here and not on the user's cache.
class UndoTempFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        // Copied because the setenv below may invalidate the pointer getenv returned.
        m_saved = cache ? std::string(cache) : std::string();
        // Kept apart from the text so that TearDown can tell an unset variable from an empty one.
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
    // A recursive delete that followed this link would take keep.txt with it.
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
    // The second path climbs out and comes back, so it still counts as inside; three steps up from
    // the folder reach the temporary directory, so the fourth lands in outside. The last one
    // shares the folder's leading text but is a sibling, which a plain prefix comparison would let
    // through.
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
        // The accepted cases remove step, so it is made again for the next round.
        fs::create_directories(m_folder / "step");
        EXPECT_EQ(CLQUndoRedoManager::DeleteTempFolder(CString(c.path.c_str())), c.result) << c.path;
        EXPECT_TRUE(fs::exists(m_outside / "keep.txt")) << c.path;
        EXPECT_TRUE(fs::exists(m_folder)) << c.path;
    }
    // The loop recreates step but not deeper, so its absence shows that the accepted deletions
    // removed the contents too.
    EXPECT_FALSE(fs::exists(m_folder / "step" / "deeper"));
}

TEST_F(UndoTempFolder, AFolderThatIsALinkIsNotFollowed)
{
    // The real folder has to go first, since the link takes its name.
    fs::remove_all(m_folder);
    fs::create_directory_symlink(m_outside, m_folder);
    EXPECT_EQ(CLQUndoRedoManager::DeleteTempFolder(CString()), 0);
    EXPECT_TRUE(fs::exists(m_outside / "keep.txt"));
}

} // namespace
