#include <lqappinfo/CLQAdminInfoManager.h>

#include <lqdata/CLQArchiveAttribute.h>
#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQDataCell.h>

#include <testsupport/DamagedArchives.h>
#include <testsupport/TempDir.h>

#include <gtest/gtest.h>
#include <sodium.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

class AdminLockTest : public ::testing::Test
{
protected:
    void SetUp() override { m_file = CString(m_dir.File("AdminConfig.pff")); }

    std::string FileBytes() const
    {
        std::ifstream in(m_file.GetString(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static CString StoredText(CLQArchiveElement* element, const char* name)
    {
        CString text;
        CLQArchiveAttribute* attribute = element->GetAttribute(CString(name));
        if (attribute)
            attribute->GetData().GetData(text);
        return text;
    }
    static int StoredInt(CLQArchiveElement* element, const char* name)
    {
        int value = -12345;
        CLQArchiveAttribute* attribute = element->GetAttribute(CString(name));
        if (attribute)
            attribute->GetData().GetData(value);
        return value;
    }

    // An "AdminConfig.pff" as another writer (an older version, a foreign program) would make it.
    void WriteFile(const char* header, const int* version, const char* password, bool withLock) const
    {
        CLQArchiveManager archive;
        CLQArchiveElement* root = archive.AddRootElement(CString("Administrator Info"));
        root->AddAttribute(CLQDataCell(CString(header)), CString("File Header"));
        if (version)
            root->AddAttribute(CLQDataCell(*version), CString("File Version"));
        root->AddAttribute(CLQDataCell(0), CString("Authenticated"));
        root->AddAttribute(CLQDataCell(1), CString("Set Password"));
        root->AddAttribute(CLQDataCell(CString(password)), CString("Password"));
        if (withLock) {
            CLQArchiveElement* lock = root->AddChild(CString("Lock"));
            CLQArchiveElement* item = lock->AddChild(CString("0"))->AddChild(CString("Lock Ver.1"));
            item->AddAttribute(CLQDataCell(3), CString("LockType"));
            item->AddAttribute(CLQDataCell(1), CString("Use"));
        }
        ASSERT_TRUE(archive.Write(m_file));
    }

    lqtest::TempDir m_dir;
    CString m_file;
};

} // namespace

TEST_F(AdminLockTest, RoundTripKeepsListFlagsAndPasswordWithoutClearText)
{
    CLQAdminInfoManager written;
    written.SetAuthenticated(1);
    written.SetPassword("Tr1cky-Secret");
    written.AddAdminLockProperty(new CLQAdminLockProperty(0, 1));
    written.AddAdminLockProperty(new CLQAdminLockProperty(5, 0));
    ASSERT_EQ(written.Write(m_file), 1);

    EXPECT_EQ(FileBytes().find("Tr1cky-Secret"), std::string::npos);
    CLQArchiveManager archive;
    ASSERT_EQ(archive.Read(m_file), 1);
    CLQArchiveElement* root = archive.GetRootElement(CString("Administrator Info"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(StoredText(root, "File Header"), "AdminInfo Configuration File");
    EXPECT_EQ(StoredInt(root, "File Version"), 2); // the version that stores only hashes
    const CString stored = StoredText(root, "Password");
    ASSERT_EQ(sodium_init() >= 0, true);
    EXPECT_EQ(crypto_pwhash_str_verify(stored.GetString(), "Tr1cky-Secret", 13), 0) << stored.GetString();
    CLQArchiveElement* lock1 = root->GetChild(CString("Lock"))->GetChild(CString("1"));
    ASSERT_NE(lock1, nullptr);
    EXPECT_EQ(StoredInt(lock1->GetChild(CString("Lock Ver.1")), "LockType"), 5);

    CLQAdminInfoManager read;
    ASSERT_EQ(read.Read(m_file), 1);
    EXPECT_EQ(read.IsAuthenticated(), 1);
    EXPECT_EQ(read.IsPassword(), 1);
    EXPECT_EQ(read.IsAdminLogin(), 0);
    EXPECT_EQ(read.CheckPassword("Tr1cky-Secret"), 1);
    EXPECT_EQ(read.CheckPassword("tr1cky-secret"), 0);
    EXPECT_EQ(read.CheckPassword(""), 0);
    ASSERT_EQ(read.GetPropertyCount(), 2);
    EXPECT_TRUE(*read.GetProperty(0) == CLQAdminLockProperty(0, 1));
    EXPECT_TRUE(*read.GetProperty(1) == CLQAdminLockProperty(5, 0));

    // A second read leaves exactly the file's properties.
    read.AddAdminLockProperty(new CLQAdminLockProperty(9, 1));
    ASSERT_EQ(read.Read(m_file), 1);
    EXPECT_EQ(read.GetPropertyCount(), 2);
    EXPECT_EQ(read.FindAdminLockProperty(9), nullptr);
}

TEST_F(AdminLockTest, ClearTextOfAnOlderFileIsThePasswordAndIsStoredHashed)
{
    WriteFile("AdminInfo Configuration File", nullptr, "oldsecret", true);
    CLQAdminInfoManager manager;
    ASSERT_EQ(manager.Read(m_file), 1); // no "File Version" counts as 1
    EXPECT_EQ(manager.CheckPassword("oldsecret"), 1);
    EXPECT_EQ(manager.GetPasswordHash().Find("oldsecret"), -1);
    ASSERT_EQ(manager.GetPropertyCount(), 1);
    EXPECT_EQ(manager.GetProperty(0)->GetLockType(), 3);

    ASSERT_EQ(manager.Write(m_file), 1);
    EXPECT_EQ(FileBytes().find("oldsecret"), std::string::npos);
    CLQAdminInfoManager again;
    ASSERT_EQ(again.Read(m_file), 1);
    EXPECT_EQ(again.CheckPassword("oldsecret"), 1);
}

TEST_F(AdminLockTest, ForeignOrDamagedFilesAreRefused)
{
    const int zero = 0;
    const int two = 2;
    struct Case
    {
        const char* header;
        const int* version;
        int expected;
    } cases[] = {
        {"AdminInfo Configuration File", &two, 1},
        {"ADMININFO CONFIGURATION FILE", &two, 0},
        {"AdminInfo Configuration File", &zero, 0},
    };
    for (const Case& c : cases) {
        WriteFile(c.header, c.version, "x", true);
        CLQAdminInfoManager manager;
        EXPECT_EQ(manager.Read(m_file), c.expected) << c.header << " " << *c.version;
    }

    CLQAdminInfoManager manager;
    EXPECT_EQ(manager.Read(CString((m_dir.Path() / "missing.pff").string())), 0);
    std::ofstream(m_file.GetString(), std::ios::binary) << "LQ ARCHIVE MANAGER but not really";
    EXPECT_EQ(manager.Read(m_file), 0);
}

TEST_F(AdminLockTest, FileWithoutLockReadsFlagsButReportsFailure)
{
    WriteFile("AdminInfo Configuration File", nullptr, "pw", false);
    CLQAdminInfoManager manager;
    manager.SetAuthenticated(1);
    EXPECT_EQ(manager.Read(m_file), 0);
    EXPECT_EQ(manager.IsAuthenticated(), 0);
    EXPECT_EQ(manager.IsPassword(), 1);
    EXPECT_EQ(manager.CheckPassword("pw"), 1);
}

TEST_F(AdminLockTest, RemovedPasswordIsStoredEmpty)
{
    CLQAdminInfoManager manager;
    manager.SetPassword("abc");
    manager.RemovePassword();
    EXPECT_EQ(manager.IsPassword(), 0);
    ASSERT_EQ(manager.Write(m_file), 1);

    CLQArchiveManager archive;
    ASSERT_EQ(archive.Read(m_file), 1);
    CLQArchiveElement* root = archive.GetRootElement(CString());
    EXPECT_EQ(StoredInt(root, "Set Password"), 0);
    EXPECT_EQ(StoredText(root, "Password"), "");
    CLQAdminInfoManager read;
    read.SetPassword("before");
    ASSERT_EQ(read.Read(m_file), 1);
    EXPECT_EQ(read.IsPassword(), 0);
    // No password is not an empty one: the installation default applies.
    EXPECT_EQ(read.CheckPassword(""), 0);
    EXPECT_EQ(read.CheckPassword("before"), 0);
    EXPECT_EQ(read.CheckPassword("6093"), 1);
}

TEST_F(AdminLockTest, DamagedFileIsRefusedWholeAndKeptAsideOwnerOnly)
{
    CLQAdminInfoManager written;
    written.SetPassword("site");
    written.AddAdminLockProperty(new CLQAdminLockProperty(5, 1));
    ASSERT_EQ(written.Write(m_file), 1);
    CLQAdminInfoManager manager;
    manager.AddAdminLockProperty(new CLQAdminLockProperty(2, 0));
    const std::string path = m_file.GetString();
    lqtest::ExpectDamagedRefused(
        path, FileBytes(), [&] { return manager.Read(m_file) == 1; },
        [&] {
            ASSERT_EQ(manager.GetPropertyCount(), 1);
            EXPECT_EQ(manager.GetProperty(0)->GetLockType(), 2);
            // The copy holds the password hash: as private as the file.
            EXPECT_EQ(fs::status(path + ".damaged").permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write);
        });
    EXPECT_EQ(manager.CheckPassword("site"), 1);
}

TEST_F(AdminLockTest, EmptyPasswordIsRefusedAndNeverUnlocks)
{
    CLQAdminInfoManager manager;
    ASSERT_EQ(manager.SetPassword("abc"), 1);
    const CString hash = manager.GetPasswordHash();
    EXPECT_EQ(manager.SetPassword(""), 0);
    EXPECT_EQ(manager.GetPasswordHash(), hash);
    EXPECT_EQ(manager.IsPassword(), 1);
    EXPECT_EQ(manager.CheckPassword(""), 0);
    EXPECT_EQ(manager.CheckPassword("abc"), 1);
}

TEST_F(AdminLockTest, FailedWriteReportsZeroAndKeepsTheOldFile)
{
    CLQAdminInfoManager manager;
    manager.SetPassword("one");
    ASSERT_EQ(manager.Write(m_file), 1);
    const std::string before = FileBytes();
    EXPECT_EQ(manager.Write(CString((m_dir.Path() / "no-such-folder" / "AdminConfig.pff").string())), 0);
    // The target is a folder: it cannot be replaced, and what is there stays.
    fs::create_directory(m_dir.Path() / "taken.pff");
    EXPECT_EQ(manager.Write(CString((m_dir.Path() / "taken.pff").string())), 0);
    EXPECT_TRUE(fs::is_directory(m_dir.Path() / "taken.pff"));
    EXPECT_EQ(FileBytes(), before);
}

TEST(CLQAdminInfoManager, PropertyListEdges)
{
    CLQAdminInfoManager manager;
    manager.AddAdminLockProperty(new CLQAdminLockProperty(7, 1));
    manager.AddAdminLockProperty(new CLQAdminLockProperty(2, 0));
    manager.AddAdminLockProperty(new CLQAdminLockProperty(7, 0));
    EXPECT_EQ(manager.GetProperty(-1), nullptr);
    EXPECT_EQ(manager.GetProperty(3), nullptr);

    manager.RemoveAdminLockProperty(8);
    EXPECT_EQ(manager.GetPropertyCount(), 3);
    manager.RemoveAdminLockProperty(7);
    ASSERT_EQ(manager.GetPropertyCount(), 2);
    EXPECT_EQ(manager.GetProperty(0)->GetLockType(), 2);
    EXPECT_EQ(manager.GetProperty(1)->GetUse(), 0);
    EXPECT_EQ(manager.FindAdminLockProperty(7), manager.GetProperty(1));
    manager.RemoveAll();
    EXPECT_EQ(manager.GetPropertyCount(), 0);
}

TEST(CLQAdminLockProperty, ValueOperations)
{
    CLQAdminLockProperty unset;
    EXPECT_EQ(unset.GetLockType(), -1);
    EXPECT_EQ(unset.GetUse(), 0);
    CLQAdminLockProperty a(4, 1);
    CLQAdminLockProperty* clone = a.GetClone();
    EXPECT_TRUE(*clone == a);
    clone->SetUse(0);
    EXPECT_TRUE(*clone != a);
    unset = a;
    EXPECT_TRUE(unset == a);
    unset.Initialize();
    EXPECT_EQ(unset.GetLockType(), -1);
    delete clone;
}

TEST_F(AdminLockTest, FileIsOwnerOnlyAndCurrentFilesTakeOnlyHashes)
{
    CLQAdminInfoManager manager;
    manager.SetPassword("secret");
    ASSERT_EQ(manager.Write(m_file), 1);
    EXPECT_EQ(fs::status(m_file.GetString()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_GE(sodium_init(), 0);
    char costly[crypto_pwhash_STRBYTES];
    ASSERT_EQ(crypto_pwhash_str(costly, "pw", 2, crypto_pwhash_OPSLIMIT_INTERACTIVE + 1,
                                crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0);
    // A planted hash asking for a gigabyte: refused before any hashing (checking it would take seconds).
    std::string gigabyte(costly);
    const auto m = gigabyte.find("$m=");
    ASSERT_NE(m, std::string::npos);
    gigabyte.replace(m, gigabyte.find(',', m) - m, "$m=1048576");
    const int current = 2;
    const int old = 1;
    struct Case
    {
        const char* what;
        const int* version;
        std::string stored;
        const char* typed;
        int unlocks;
    } cases[] = {
        {"clear text in a current file", &current, "pw", "pw", 0},
        {"clear text in an older file", &old, "pw", "pw", 1},
        {"empty password", &current, "", "", 0},
        {"empty password, the default", &current, "", "6093", 1},
        {"hash above this program's time cost", &current, costly, "pw", 0},
        {"hash above this program's memory cost", &current, gigabyte, "pw", 0},
    };
    for (const Case& c : cases) {
        WriteFile("AdminInfo Configuration File", c.version, c.stored.c_str(), true);
        CLQAdminInfoManager read;
        ASSERT_EQ(read.Read(m_file), 1) << c.what;
        EXPECT_EQ(read.CheckPassword(c.typed), c.unlocks) << c.what;
    }
}
