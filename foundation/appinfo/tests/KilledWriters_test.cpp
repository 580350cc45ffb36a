// Writers of stored files killed at random moments: the registry store, an archive and the administrator
// file each read back whole (the old content or the new), and no more than the one temporary file that
// was in flight stays beside each.

#include <lqappinfo/CLQAdminInfoManager.h>

#include <lqdata/CLQArchiveAttribute.h>
#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQDataCell.h>
#include <win32/LastError.h>
#include <win32/Registry.h>

#include <testsupport/TempRegistry.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Shared by writer and checker: the registry blob and the archive text both have exactly this
// length, so a shortened one is noticed.
constexpr std::size_t kBlob = 48 * 1024;

// Pairs a writer, run in a forked child until it is killed, with a checker run in the parent. The
// two share no memory after the fork, so the checker recovers the round from each file's own
// content and tests the rest of that file against it.
class KilledWriters : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        TempRegistry::SetUp();
        m_archive = (m_home->Path() / "state.pff").string();
        m_admin = (m_home->Path() / "AdminConfig.pff").string();
    }

    // Each round stamps all three files with its number, in content large enough to be cut.
    [[noreturn]] void writeForever() const
    {
        // Has no way out but a kill. Each child starts again at round 1, so numbers in the files
        // can go down from one kill to the next.
        for (DWORD round = 1;; ++round) {
            HKEY k = nullptr;
            RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Killed", 0, nullptr, 0, 0, nullptr, &k, nullptr);
            // The fill byte is the round modulo 256: round 300 fills the blob with 44.
            const std::vector<BYTE> blob(kBlob, BYTE(round));
            RegSetValueExA(k, "Blob", 0, REG_BINARY, blob.data(), DWORD(blob.size()));
            RegSetValueExA(k, "Round", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&round), 4);
            // Both values are set before this one flush, which is why the checker may demand that
            // they appear together and agree.
            RegFlushKey(k);
            RegCloseKey(k);

            CLQArchiveManager archive;
            CLQArchiveElement* root = archive.AddRootElement("State");
            root->AddAttribute(CLQDataCell(int(round)), "Round");
            root->AddAttribute(CLQDataCell(CString(std::string(kBlob, char('a' + round % 26)).c_str())),
                               "Blob");
            archive.Write(m_archive.c_str());

            CLQAdminInfoManager admin;
            // The count follows from the round as well: round 49 gives 50 properties, round 50
            // gives 1. A list cut short therefore disagrees with the number stored in its first
            // property.
            for (DWORD i = 0; i < 1 + round % 50; ++i)
                admin.AddAdminLockProperty(new CLQAdminLockProperty(int(round), 1));
            admin.Write(CString(m_admin.c_str()));
        }
    }

    // A file that does not exist yet is skipped, since a kill can come before its first write.
    // Rounds are not compared between files, because a kill between two writes rightly leaves them
    // one apart. A failed ASSERT leaves just this method, so the caller has to look for failures
    // itself.
    void expectWhole() const
    {
        HKEY k = nullptr;
        if (fs::exists(m_file)) {
            const LONG opened = RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Killed", 0, 0, &k);
            if (opened == ERROR_SUCCESS) {
                DWORD round = 0, size = 4;
                // One byte of spare room lets a value that is one byte too long be read and then
                // caught by the size check.
                std::vector<BYTE> blob(kBlob + 1);
                DWORD blobSize = DWORD(blob.size());
                const bool hasRound =
                    RegQueryValueExA(k, "Round", nullptr, nullptr, reinterpret_cast<BYTE*>(&round), &size) ==
                    ERROR_SUCCESS;
                ASSERT_EQ(RegQueryValueExA(k, "Blob", nullptr, nullptr, blob.data(), &blobSize),
                          ERROR_SUCCESS);
                ASSERT_EQ(blobSize, kBlob);
                // The round is flushed with the blob; a first flush killed midway has neither.
                ASSERT_TRUE(hasRound);
                EXPECT_TRUE(std::all_of(blob.begin(), blob.begin() + kBlob,
                                        [&](BYTE b) { return b == BYTE(round); }));
                RegCloseKey(k);
            } else {
                ASSERT_EQ(opened, ERROR_FILE_NOT_FOUND); // killed before the key's first flush
            }
        }
        if (fs::exists(m_archive)) {
            CLQArchiveManager archive;
            ASSERT_EQ(archive.Read(m_archive.c_str()), 1);
            CLQArchiveElement* root = archive.GetRootElement("State");
            ASSERT_NE(root, nullptr);
            int round = 0;
            CString blob;
            // Testing the pointer first turns a missing attribute into a failed assertion instead
            // of a null dereference.
            ASSERT_TRUE(root->GetAttribute("Round") && root->GetAttribute("Round")->GetData().GetData(round));
            ASSERT_TRUE(root->GetAttribute("Blob") && root->GetAttribute("Blob")->GetData().GetData(blob));
            EXPECT_EQ(std::string(blob.GetString()), std::string(kBlob, char('a' + round % 26)));
        }
        if (fs::exists(m_admin)) {
            CLQAdminInfoManager admin;
            ASSERT_EQ(admin.Read(CString(m_admin.c_str())), 1);
            ASSERT_GT(admin.GetPropertyCount(), 0);
            // The first property supplies the round, hence the check above that there is one. With
            // round 52 the list must hold 1 + 2 = 3 properties, all of lock type 52.
            const int round = admin.GetProperty(0)->GetLockType();
            EXPECT_EQ(admin.GetPropertyCount(), 1 + round % 50);
            for (int i = 0; i < admin.GetPropertyCount(); ++i)
                EXPECT_EQ(admin.GetProperty(i)->GetLockType(), round);
        }
    }

    // Temporary files beside `target`: its name, a dot and six letters or digits.
    int temporariesOf(const std::string& target) const
    {
        const std::string name = fs::path(target).filename().string();
        int count = 0;
        for (const auto& e : fs::directory_iterator(fs::path(target).parent_path())) {
            const std::string n = e.path().filename().string();
            // Seven is the dot plus six characters: for "state.pff", 9 long, a match has 16. The
            // length is tested first, so the iterator arithmetic after it stays within the name.
            if (n.size() == name.size() + 7 && n.compare(0, name.size() + 1, name + ".") == 0 &&
                std::all_of(n.begin() + long(name.size()) + 1, n.end(),
                            [](char c) { return std::isalnum(c); }))
                ++count;
        }
        return count;
    }

    std::string m_archive;
    std::string m_admin;
};

TEST_F(KilledWriters, EveryFileReadsBackWholeAfterAKillAtAnyMoment)
{
    // A fixed seed repeats the same delays on each run, though where a kill lands in the writer
    // still depends on scheduling.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayUs(0, 60000);
    for (int kill = 0; kill < 90; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            writeForever();
        ::usleep(useconds_t(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting comes before checking: once the child has been reaped, nothing is still writing
        // to the files.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that exited by itself did not write until the kill, so the round proves nothing.
        ASSERT_TRUE(WIFSIGNALED(status));
        SCOPED_TRACE("kill " + std::to_string(kill));
        expectWhole();
        // Stops at the first bad state, before another writer can replace the files that show it.
        if (HasFatalFailure() || HasFailure())
            return;
        // The limit stays at one however many kills came before, so leftovers of earlier writers
        // must not pile up.
        for (const std::string& target : {m_file, m_archive, m_admin})
            EXPECT_LE(temporariesOf(target), 1) << target;
    }
    // Guards against an empty success: the checker passes over absent files, so each must have
    // been written at least once.
    EXPECT_TRUE(fs::exists(m_file) && fs::exists(m_archive) && fs::exists(m_admin));

    // One write of each, with nobody killed, leaves no temporary file at all.
    const pid_t child = ::fork();
    // The child reports through its exit code, as a failed expectation in its own memory would not
    // reach the parent. Leaving by _exit skips the exit handlers and static destructors inherited
    // from the test process.
    if (child == 0) {
        std::vector<BYTE> blob(kBlob, 7);
        HKEY k = nullptr;
        RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Killed", 0, nullptr, 0, 0, nullptr, &k, nullptr);
        RegFlushKey(k);
        CLQArchiveManager archive;
        // Archive and administrator file are read and written back unchanged, so the final check
        // still finds one whole round in each.
        archive.Read(m_archive.c_str());
        CLQAdminInfoManager admin;
        admin.Read(CString(m_admin.c_str()));
        ::_exit(archive.Write(m_archive.c_str()) && admin.Write(CString(m_admin.c_str())) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (const std::string& target : {m_file, m_archive, m_admin})
        EXPECT_EQ(temporariesOf(target), 0) << target;
    expectWhole();
}

} // namespace
