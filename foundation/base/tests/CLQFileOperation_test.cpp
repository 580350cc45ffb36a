/*
 * Exercises the path checks, the flags and the copy, move, rename and delete calls of
 * CLQFileOperation against real files in a temporary directory. The fixture turns short names into
 * full paths below that directory, so a test creates its input with write, runs an operation and
 * then inspects the disk with read or Existence. Existence answers 0 for nothing there, 1 for a
 * directory and 2 for a file. Steps within a test often build on files left by earlier steps, so
 * their order matters.
 */
#include <lqbase/CLQFileOperation.h>

#include <testsupport/TempDir.h>
#include <testsupport/TempHome.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// GoogleTest builds a new fixture object for each test, so each one gets its own TempDir and file
// names cannot clash between tests.
struct FileOperationTest : ::testing::Test
{
    lqtest::TempDir dir;
    std::string root() const { return dir.Path().string(); }
    std::string path(const std::string& name) const { return root() + "/" + name; }
    void write(const std::string& name, const std::string& content) const
    {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before an operation under test opens it.
        std::ofstream(path(name)) << content;
    }
    std::string read(const std::string& name) const
    {
        // A file that cannot be opened reads as an empty string, so a match with non-empty content
        // also proves that the file exists.
        std::ifstream in(path(name));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

} // namespace

TEST_F(FileOperationTest, ExistenceTestsTheExactPath)
{
    write("file.txt", "x");
    // A star is an ordinary character in a POSIX file name. This file must be found under its
    // literal name, while "*.txt" must not match file.txt as a pattern.
    write("star*", "x");
    std::filesystem::create_directory(dir.Path() / "folder");
    struct Case
    {
        std::string name;
        int expected;
    } cases[] = {
        {"folder/", 1},  {"folder", 1}, {"file.txt", 2}, {"missing", 0},
        {"fil?.txt", 0}, {"*", 0},      {"*.txt", 0},    {"star*", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CLQFileOperation::Existence(path(c.name).c_str()), c.expected) << c.name;
    EXPECT_EQ(CLQFileOperation::Existence(""), 0);
    EXPECT_EQ(CLQFileOperation::Existence(nullptr), 0);
}

TEST(FileOperation, RootAndParentRules)
{
    // The result is the first character of the root with its case kept, or 0 as soon as anything
    // follows the root.
    EXPECT_EQ(CLQFileOperation::IsRoot("c:"), 'c');
    EXPECT_EQ(CLQFileOperation::IsRoot("D:\\"), 'D');
    EXPECT_EQ(CLQFileOperation::IsRoot("C:\\a"), 0);
    EXPECT_EQ(CLQFileOperation::IsRoot("/"), '/');
    EXPECT_EQ(CLQFileOperation::IsRoot("/home"), 0);
    EXPECT_EQ(CLQFileOperation::IsParentDirectory("C:\\a", "C:\\a\\b"), 1);
    // Drive paths are compared without regard to case.
    EXPECT_EQ(CLQFileOperation::IsParentDirectory("C:\\a", "c:\\A\\b"), 1);
    // A shared prefix is not enough: "C:\ab" starts with "C:\a", but no separator follows it.
    EXPECT_EQ(CLQFileOperation::IsParentDirectory("C:\\a", "C:\\ab"), 0);
    // A trailing separator adds no level, so this is the same directory and not a child.
    EXPECT_EQ(CLQFileOperation::IsParentDirectory("C:\\a", "C:\\a\\"), 0);
    EXPECT_EQ(CLQFileOperation::IsParentDirectory("/data", "/data/x"), 1);
}

TEST(FileOperation, FlagsAndBuffers)
{
    CLQFileOperation op;
    op.SetFlags(FOF_SILENT);
    op.SetMultiFiles(1);
    op.SetRenameCollision(1);
    EXPECT_EQ(op.IsMultiFiles(), 1);
    // The answer is the flag bit itself, FOF_RENAMEONCOLLISION being 8, and not a normalised 1.
    // Callers should test for non-zero.
    EXPECT_EQ(op.IsRenameCollision(), 8);
    op.SetMultiFiles(0);
    EXPECT_EQ(op.IsMultiFiles(), 0);
    EXPECT_EQ(op.GetFlags(), FOF_SILENT | FOF_RENAMEONCOLLISION);
    CStringArray paths;
    paths.Add("ab");
    paths.Add("c");
    // Each path takes its length plus a terminating zero, and one more zero closes the list: (2 +
    // 1) + (1 + 1) + 1 = 6.
    ASSERT_EQ(CLQFileOperation::GetBufferSize(paths), 6);
    char buffer[6];
    CLQFileOperation::FillBuffer(buffer, paths);
    // Both strings are built with an explicit length, since a plain C string would end at the zero
    // after "ab" and leave the rest unchecked.
    EXPECT_EQ(std::string(buffer, 6), std::string("ab\0c\0\0", 6));
}

TEST_F(FileOperationTest, CreateMakesEveryMissingLevel)
{
    const std::string deep = path("one/two/three");
    // Only the first level exists, so a single Create call has to add both "two" and "three".
    std::filesystem::create_directory(dir.Path() / "one");
    EXPECT_EQ(CLQFileOperation::Create(deep.c_str()), 1);
    EXPECT_EQ(CLQFileOperation::Existence(deep.c_str()), 1);
    // A directory that already exists counts as success, also with a trailing slash. A relative
    // path or a plain file in the way gives 0.
    EXPECT_EQ(CLQFileOperation::Create((deep + "/").c_str()), 1);
    EXPECT_EQ(CLQFileOperation::Create("relative/path"), 0);
    write("plain", "x");
    EXPECT_EQ(CLQFileOperation::Create(path("plain").c_str()), 0);
}

TEST_F(FileOperationTest, PathsLongerThanTheBufferAreRefusedNotCut)
{
    // A file whose name is exactly the first 260 bytes of a longer path.
    const std::string prefix = root() + "/";
    // The name is padded so that the whole path has exactly MAX_PATH bytes: a prefix of 20 bytes
    // gets 240 letters.
    const std::string victim = prefix + std::string(MAX_PATH - prefix.size(), 'v');
    ASSERT_EQ(victim.size(), static_cast<size_t>(MAX_PATH));
    std::ofstream(victim) << "keep";
    const std::string longer = victim + "_and_more";
    CLQFileOperation op;
    EXPECT_EQ(op.Delete(nullptr, longer.c_str(), TRUE), 0);
    EXPECT_EQ(op.Copy(nullptr, longer.c_str(), path("copy").c_str(), TRUE), 0);
    EXPECT_EQ(op.Rename(nullptr, longer.c_str(), path("renamed").c_str(), TRUE), 0);
    // The three refused calls must not have acted on the shortened path, so the victim is still
    // there. A path of exactly MAX_PATH bytes is still accepted, as the next delete shows.
    EXPECT_EQ(CLQFileOperation::Existence(victim.c_str()), 2);
    EXPECT_EQ(op.Delete(nullptr, victim.c_str(), TRUE), 1);
    EXPECT_EQ(CLQFileOperation::Existence(victim.c_str()), 0);
}

TEST_F(FileOperationTest, CopyMoveRenameDelete)
{
    write("a.txt", "A");
    write("b.txt", "B");
    CLQFileOperation op;
    EXPECT_EQ(op.Copy(nullptr, path("a.txt").c_str(), path("c.txt").c_str(), TRUE), 1);
    EXPECT_EQ(read("c.txt"), "A");
    // Without a confirmation the existing file is kept and the copy fails.
    BOOL aborted = FALSE;
    EXPECT_EQ(op.Copy(nullptr, path("b.txt").c_str(), path("c.txt").c_str(), FALSE, &aborted), 0);
    EXPECT_TRUE(aborted);
    EXPECT_EQ(read("c.txt"), "A");
    EXPECT_EQ(op.Copy(nullptr, path("b.txt").c_str(), path("c.txt").c_str(), TRUE), 1);
    EXPECT_EQ(read("c.txt"), "B");
    EXPECT_EQ(op.Rename(nullptr, path("c.txt").c_str(), path("d.txt").c_str(), TRUE), 1);
    EXPECT_EQ(CLQFileOperation::Existence(path("d.txt").c_str()), 2);
    std::filesystem::create_directory(dir.Path() / "sub");
    // The target is an existing directory, so the file goes into it and keeps its name.
    EXPECT_EQ(op.Move(nullptr, path("d.txt").c_str(), path("sub").c_str(), TRUE), 1);
    EXPECT_EQ(read("sub/d.txt"), "B");
    // The directory still holds d.txt, so this delete has to remove the contents too. The second
    // delete finds nothing and returns 0.
    EXPECT_EQ(op.Delete(nullptr, (path("sub") + "/").c_str(), TRUE), 1);
    EXPECT_EQ(CLQFileOperation::Existence(path("sub").c_str()), 0);
    EXPECT_EQ(op.Delete(nullptr, path("sub").c_str(), TRUE), 0);
}

TEST_F(FileOperationTest, CopyOnCollisionReportsTheNewNames)
{
    // The two escapes are the UTF-8 bytes of one letter. They must come through unchanged when the
    // new name is built.
    write("n\xC3\xA4me.txt", "1");
    std::filesystem::create_directory(dir.Path() / "to");
    write("to/n\xC3\xA4me.txt", "0");
    CLQFileOperation op;
    op.SetRenameCollision(1);
    CStringArray from, to;
    from.Add(path("n\xC3\xA4me.txt").c_str());
    to.Add(path("to").c_str());
    EXPECT_EQ(op.Copy(nullptr, from, to, TRUE), 1);
    ASSERT_EQ(op.GetCopiedPath().GetSize(), 1);
    // The suffix goes in front of the extension, and the reported path is the file actually
    // written, not the requested one.
    EXPECT_EQ(op.GetCopiedPath()[0], CString(path("to/n\xC3\xA4me - Copy.txt")));
    EXPECT_EQ(read("to/n\xC3\xA4me - Copy.txt"), "1");
    EXPECT_EQ(read("to/n\xC3\xA4me.txt"), "0");
}

TEST_F(FileOperationTest, DeleteWithUndoMovesToTheTrash)
{
    // The trash is expected below this temporary home, so it must be in place before Delete runs.
    lqtest::TempHome home;
    write("gone.txt", "x");
    CLQFileOperation op;
    EXPECT_EQ(op.Delete(nullptr, path("gone.txt").c_str(), TRUE, TRUE), 1);
    EXPECT_EQ(CLQFileOperation::Existence(path("gone.txt").c_str()), 0);
    const std::filesystem::path trashed = home.Path() / ".local/share/Trash/files/gone.txt";
    EXPECT_EQ(CLQFileOperation::Existence(trashed.c_str()), 2);
}
