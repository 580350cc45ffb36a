/*
 * Checks the bounded text copy into character arrays and into CString, and the conversion between
 * bytes and hexadecimal digits.
 */
#include <lqbase/LQTextFunctions.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(Strcpy, AlwaysTerminatesWithinTheDestination)
{
    char d[6];
    std::memset(d, 'X', sizeof d);
    EXPECT_EQ(Strcpy(d, "abc"), d);
    EXPECT_STREQ(d, "abc");
    Strcpy(d, "abcdefghij"); // cut to 5 characters and the terminator
    EXPECT_STREQ(d, "abcde");
    // A null source counts as empty text and clears what the array held.
    Strcpy(d, sizeof d, nullptr);
    EXPECT_STREQ(d, "");

    // Bounded copies pad with zeros up to n and stay terminated where the bounded copy would not.
    char e[8];
    std::memset(e, 'X', sizeof e);
    // With n = 5 the zeros fill indexes 2 to 5, the last being the terminator; index 6 stays
    // untouched.
    Strcpy(e, "ab", 5);
    EXPECT_EQ(std::string(e, 6), std::string("ab\0\0\0\0", 6));
    EXPECT_EQ(e[6], 'X');
    std::memset(e, 'X', sizeof e);
    Strcpy(e, "abcdef", 3);
    EXPECT_EQ(std::string(e, 4), std::string("abc\0", 4));
    // The array size wins over n: 7 characters and the terminator.
    Strcpy(e, "abcdefghijk", 20);
    EXPECT_STREQ(e, "abcdefg");

    char one[1] = {'X'};
    Strcpy(one, "abc");
    EXPECT_EQ(one[0], '\0');
}

TEST(Strcpy, IntoText)
{
    CString t;
    EXPECT_STREQ(Strcpy(t, "hello"), "hello");
    EXPECT_EQ(t, "hello");
    struct Case
    {
        const char* source;
        // For a CString, n is a field width: "ab" in 4 gets two spaces on the left, "abcdef" in 3
        // loses its end.
        int n;
        const char* text;
    } cases[] = {{"ab", 4, "  ab"}, {"abcdef", 3, "abc"}, {"abc", 3, "abc"}, {"", 2, "  "}, {"abc", 0, ""}};
    for (const Case& c : cases) {
        EXPECT_STREQ(Strcpy(t, c.source, c.n), c.text);
        EXPECT_EQ(t, c.text);
    }
}

TEST(HexDigits, PackAndUnpack)
{
    BYTE b = 0;
    EXPECT_EQ(Asc2Byte("1f", &b), 0x1F);
    EXPECT_EQ(b, 0x1F);
    EXPECT_EQ(Asc2Byte("A0", nullptr), 0xA0);
    EXPECT_EQ(Asc2Byte("Fe", &b), 0xFE);

    const BYTE data[] = {0x1F, 0xA0};
    EXPECT_EQ(MakeUnPack(data, 2, 1), "1FA0");
    // With 0 the digit is '0' plus the value, without the jump to letters: 15 gives '?' and 10
    // gives ':'.
    EXPECT_EQ(MakeUnPack(data, 2, 0), "1?:0");
    char out[5] = {'X', 'X', 'X', 'X', 'X'};
    EXPECT_EQ(MakeUnPack(data, out, 2, 1), 4);
    EXPECT_EQ(std::string(out, 5), "1FA0X"); // no terminator
    CString text;
    EXPECT_EQ(MakeUnPack(data, text, 1, 0), 2);
    EXPECT_EQ(text, "1?");

    std::string many(20000, '\x5A');
    // 20000 bytes would need 40000 digits; the output stops at 32766, which is 16383 whole bytes.
    EXPECT_EQ(MakeUnPack(reinterpret_cast<const BYTE*>(many.data()), text, 20000, 1), 32766);
    EXPECT_EQ(text.GetLength(), 32766);
}

} // namespace
