/*
 * Checks CLQRegistry on a temporary registry: text, numbers, raw blocks, deletion, hive files and
 * calls without an open key. The fixture creates kKey under the current user before each test, and
 * m_reg holds that key open for the value calls that follow. Typed reads and writes answer 1 or 0,
 * while raw reads answer with a byte count.
 */
#include <lqbase/CLQRegistry.h>

#include <win32/Registry.h>

#include <testsupport/TempRegistry.h>

#include <gtest/gtest.h>

#include <type_traits>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Copying is ruled out at compile time, so one open key cannot end up held by two objects.
static_assert(!std::is_copy_constructible_v<CLQRegistry> && !std::is_copy_assignable_v<CLQRegistry>);

constexpr const char* kKey = "SOFTWARE\\Maker\\Product\\Settings";

class CLQRegistryTest : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        // Must come first, so that the key is created in the temporary registry.
        lqtest::TempRegistry::SetUp();
        ASSERT_EQ(m_reg.CreateKey(CLQRegistry::HKeyCurrentUser, kKey), 1);
    }
    CLQRegistry m_reg;
};

TEST_F(CLQRegistryTest, TextReadsBackWithAndWithoutItsTerminatingZero)
{
    ASSERT_EQ(m_reg.SetValue("Text", "ab"), 1);
    // A null buffer asks for the stored size: two characters plus the terminating zero.
    EXPECT_EQ(m_reg.GetValue("Text", nullptr, 0), 3);
    DWORD type = 0;
    RegQueryValueExA(m_reg.GetKey(), "Text", nullptr, &type, nullptr, nullptr);
    EXPECT_EQ(type, REG_SZ);

    // Written through the API with a length of 2, so that the value is stored without a
    // terminating zero. GetValue must give "ab" for both forms.
    ASSERT_EQ(RegSetValueExA(m_reg.GetKey(), "Bare", 0, REG_SZ, reinterpret_cast<const BYTE*>("ab"), 2), 0);
    for (const char* name : {"Text", "Bare"}) {
        CString text = "old";
        EXPECT_EQ(m_reg.GetValue(name, text), 1) << name;
        EXPECT_EQ(text, "ab") << name;
    }
    // A failed read leaves the target as it was, so callers can preset a default.
    CString kept = "kept";
    EXPECT_EQ(m_reg.GetValue("Missing", kept), 0);
    EXPECT_EQ(kept, "kept");
}

TEST_F(CLQRegistryTest, BufferReadsGiveSizeOrBytesAndRefuseSmallBuffers)
{
    const BYTE block[6] = {1, 2, 3, 4, 5, 6};
    ASSERT_EQ(m_reg.SetValue("Block", block, 6), 1);
    EXPECT_EQ(m_reg.GetValue("Block", nullptr, 0), 6);
    // One byte too small for the block: the read is refused with 0, not cut short.
    BYTE small[5] = {};
    EXPECT_EQ(m_reg.GetValue("Block", small, sizeof small), 0);
    BYTE big[10] = {};
    // The count is the size of the stored value, 6, and not that of the buffer.
    EXPECT_EQ(m_reg.GetValue("Block", big, sizeof big), 6);
    EXPECT_EQ(big[5], 6);
    EXPECT_EQ(m_reg.SetValue("Block", block, -1), 0);
}

TEST_F(CLQRegistryTest, NumbersReadOnlyIntoTargetsLargeEnough)
{
    ASSERT_EQ(m_reg.SetValue("Q", ULONGLONG(0x1122334455667788ull)), 1);
    ASSERT_EQ(m_reg.SetValue("D", DWORD(0xA0B0C0D0u)), 1);
    ASSERT_EQ(m_reg.SetValue("I", -5), 1);

    // Preset so that the checks below can tell that a refused 8-byte value wrote nothing into the
    // 4-byte targets.
    int i = 42;
    DWORD d = 43;
    EXPECT_EQ(m_reg.GetValue("Q", i), 0);
    EXPECT_EQ(m_reg.GetValue("Q", d), 0);
    EXPECT_EQ(i, 42);
    EXPECT_EQ(d, 43u);

    ULONGLONG q = 0;
    EXPECT_EQ(m_reg.GetValue("Q", q), 1);
    EXPECT_EQ(q, 0x1122334455667788ull);
    q = 0xFFFFFFFF00000000ull; // a 4-byte value fills only the first bytes
    EXPECT_EQ(m_reg.GetValue("D", q), 1);
    // The low bytes come first in memory, so only the lower half is replaced. A caller that wants
    // the plain number has to zero the target beforehand.
    EXPECT_EQ(q, 0xFFFFFFFFA0B0C0D0ull);
    EXPECT_EQ(m_reg.GetValue("I", i), 1);
    EXPECT_EQ(i, -5);
    EXPECT_EQ(m_reg.GetValue("I", nullptr, 0), 4);

    EXPECT_EQ(m_reg.DeleteValue("I"), 1);
    EXPECT_EQ(m_reg.GetValue("I", i), 0);
    EXPECT_EQ(m_reg.DeleteValue("I"), 0);
}

TEST_F(CLQRegistryTest, WithoutAnOpenKeyEverythingFails)
{
    CLQRegistry none;
    // Opening does not create a missing key. The object is left without a key, and each call below
    // must fail without touching one.
    EXPECT_EQ(none.OpenKey(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\Nowhere"), 0);
    EXPECT_EQ(none.GetKey(), nullptr);
    int i = 0;
    CString s;
    EXPECT_EQ(none.SetValue("x", 1), 0);
    EXPECT_EQ(none.SetValue("x", "t"), 0);
    EXPECT_EQ(none.GetValue("x", i), 0);
    EXPECT_EQ(none.GetValue("x", s), 0);
    EXPECT_EQ(none.GetValue("x", nullptr, 0), 0);
    EXPECT_EQ(none.DeleteValue("x"), 0);
    EXPECT_EQ(none.SaveKey((m_home->Path() / "hive").c_str()), 0);
}

TEST_F(CLQRegistryTest, AWrittenValueSurvivesTheProcessEndingAtOnce)
{
    // The child reports through its exit code, because a failed check inside it would not reach
    // the parent's test result.
    const pid_t child = ::fork();
    if (child == 0) {
        CLQRegistry reg;
        const int ok = reg.CreateKey(CLQRegistry::HKeyCurrentUser, kKey) && reg.SetValue("Crash", 1234);
        ::_exit(ok ? 0 : 1); // no destructors, no exit handlers
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // A new object reads what the child stored, so the value must have left the child's memory by
    // the time SetValue returned.
    CLQRegistry reg;
    ASSERT_EQ(reg.OpenKey(CLQRegistry::HKeyCurrentUser, kKey), 1);
    int v = 0;
    EXPECT_EQ(reg.GetValue("Crash", v), 1);
    EXPECT_EQ(v, 1234);
}

TEST_F(CLQRegistryTest, KeysAreDeletedBelowTheRootAndHivesRoundTrip)
{
    ASSERT_EQ(m_reg.SetValue("Keep", 9), 1);
    const std::string hive = (m_home->Path() / "settings.hive").string();
    ASSERT_EQ(m_reg.SaveKey(hive.c_str()), 1);
    // Changed after saving, so that reading 9 afterwards proves the restore replaced the value.
    ASSERT_EQ(m_reg.SetValue("Keep", 10), 1);
    ASSERT_EQ(m_reg.RestoreKey(hive.c_str(), 0), 1);
    int v = 0;
    EXPECT_EQ(m_reg.GetValue("Keep", v), 1);
    EXPECT_EQ(v, 9);

    EXPECT_EQ(m_reg.LoadKey(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\Copy", hive.c_str()), 1);
    // The object lets go of the key before that key is deleted.
    m_reg.CloseKey();
    EXPECT_EQ(m_reg.DeleteKey(CLQRegistry::HKeyCurrentUser, kKey), 1);
    EXPECT_EQ(m_reg.OpenKey(CLQRegistry::HKeyCurrentUser, kKey), 0);
    // The loaded copy is independent of the key it was saved from, so it is still there after the
    // deletion.
    ASSERT_EQ(m_reg.OpenKey(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\Copy"), 1);
    EXPECT_EQ(m_reg.GetValue("Keep", v), 1);
}

} // namespace
