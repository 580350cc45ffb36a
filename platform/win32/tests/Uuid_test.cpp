/*
 * Checks how UUIDs are written, parsed, created and compared. toText gives the tests a text form
 * that can be printed, compared and kept in a set, while the parsing tests start from a known
 * value to see what a call changed.
 */
#include <win32/Uuid.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {
// Copies the text before RpcStringFreeA releases it, and checks that the release also clears the
// pointer.
std::string toText(const UUID& u)
{
    RPC_CSTR s = nullptr;
    EXPECT_EQ(UuidToStringA(&u, &s), RPC_S_OK);
    std::string out(reinterpret_cast<char*>(s));
    RpcStringFreeA(&s);
    EXPECT_EQ(s, nullptr);
    return out;
}
const unsigned char* uc(const char* s) { return reinterpret_cast<const unsigned char*>(s); }
} // namespace

TEST(Uuid, TextIsLowerCaseHyphenatedAndParsesInEitherCase)
{
    UUID u{0x01234567, 0x89ab, 0xcdef, {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef}};
    EXPECT_EQ(toText(u), "01234567-89ab-cdef-0123-456789abcdef");
    for (const char* text :
         {"01234567-89ab-cdef-0123-456789abcdef", "01234567-89AB-CDEF-0123-456789ABCDEF"}) {
        UUID back{};
        ASSERT_EQ(UuidFromStringA(uc(text), &back), RPC_S_OK) << text;
        EXPECT_TRUE(UuidEqual(&u, &back, nullptr));
    }
}

TEST(Uuid, MalformedTextLeavesTheValueAlone)
{
    const UUID before{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    // Several of these, such as those starting with a brace, a space or a plus, have the 36
    // characters of a well-formed text, so length alone cannot reject them.
    for (const char* text :
         {"", "1234567-89ab-cdef-0123-456789abcdef", "01234567-89ab-cdef-0123-456789abcdef0",
          "01234567x89ab-cdef-0123-456789abcdef", "0123456g-89ab-cdef-0123-456789abcdef",
          "{1234567-89ab-cdef-0123-456789abcdef", "{01234567-89ab-cdef-0123-456789abcd}",
          " 1234567-89ab-cdef-0123-456789abcdef", "+1234567-89ab-cdef-0123-456789abcdef",
          "01234567-89ab-cdef-0123-456789abcde\xff"}) {
        UUID u = before;
        EXPECT_EQ(UuidFromStringA(uc(text), &u), RPC_S_INVALID_STRING_UUID) << text;
        EXPECT_TRUE(IsEqualGUID(u, before));
    }
    // The nil text is an identifier like any other, not a failure.
    UUID u = before;
    EXPECT_EQ(UuidFromStringA(uc("00000000-0000-0000-0000-000000000000"), &u), RPC_S_OK);
    EXPECT_TRUE(UuidIsNil(&u, nullptr));
    u = before;
    // A null text is accepted and gives the nil UUID, unlike the empty text above.
    EXPECT_EQ(UuidFromStringA(nullptr, &u), RPC_S_OK);
    EXPECT_TRUE(UuidIsNil(&u, nullptr));
}

TEST(Uuid, CreatedIdentifiersAreVersion4AndDistinct)
{
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        UUID u;
        ASSERT_EQ(UuidCreate(&u), RPC_S_OK);
        // The top four bits of Data3 hold the version, and the top two bits of Data4[0] must be 10
        // for the standard variant.
        EXPECT_EQ(u.Data3 >> 12, 4);
        EXPECT_EQ(u.Data4[0] & 0xC0, 0x80);
        seen.insert(toText(u));
    }
    // A repeated identifier would leave the set smaller than the loop count.
    EXPECT_EQ(seen.size(), 1000u);
}

// Identifiers are drawn from a buffer: a forked child must not hand out the ones its parent will.
TEST(Uuid, AForkedChildMakesOtherIdentifiersThanItsParent)
{
    UUID first;
    // Drawing one before the fork fills the buffer, so the child inherits a copy of it.
    ASSERT_EQ(UuidCreate(&first), RPC_S_OK);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        UUID made;
        UuidCreate(&made);
        const bool sent = write(pipeEnds[1], &made, sizeof made) == static_cast<ssize_t>(sizeof made);
        // _exit leaves without running the test program's exit handlers or flushing output
        // inherited from the parent.
        _exit(sent ? 0 : 1);
    }
    UUID fromChild{}, ours;
    ASSERT_EQ(read(pipeEnds[0], &fromChild, sizeof fromChild), static_cast<ssize_t>(sizeof fromChild));
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    // This is the parent's first draw after the fork, the one that would match the child's if both
    // went on from the same buffer.
    ASSERT_EQ(UuidCreate(&ours), RPC_S_OK);
    EXPECT_NE(toText(fromChild), toText(ours));
}

TEST(Uuid, EqualityTreatsNullAsNil)
{
    UUID nil{};
    UUID one{};
    one.Data4[7] = 1;
    EXPECT_TRUE(UuidEqual(&nil, nullptr, nullptr));
    EXPECT_FALSE(UuidEqual(&one, nullptr, nullptr));
    EXPECT_FALSE(UuidEqual(&one, &nil, nullptr));
}
