/*
 * Checks CString's substrings, searches, editing, tokenizing, formatting and direct buffer access.
 * Out-of-range substring arguments are clamped, while out-of-range character indexes throw.
 */
#include <mfc/CString.h>
#include <mfc/Exceptions.h>

#include <gtest/gtest.h>

#include <cstring>

TEST(CString, SubstringsClampLikeTheFramework)
{
    const CString s("Hello World");
    EXPECT_EQ(s.Mid(6), "World");
    EXPECT_EQ(s.Mid(6, 100), "World");
    // The start is clamped to 0 and the count stays 2.
    EXPECT_EQ(s.Mid(-3, 2), "He");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Right(5), "World");
    EXPECT_EQ(s.Right(50), s);
    EXPECT_EQ(s.Find('o'), 4);
    EXPECT_EQ(s.Find('o', 5), 7);
    EXPECT_EQ(s.Find("World"), 6);
    EXPECT_EQ(s.Find('z'), -1);
    EXPECT_EQ(s.ReverseFind('o'), 7);
    EXPECT_EQ(s.SpanIncluding("leH"), "Hell");
}

TEST(CString, EditingOperations)
{
    CString s("  a,b,,c  ");
    s.Trim();
    EXPECT_EQ(s, "a,b,,c");
    EXPECT_EQ(s.Replace(",", ";;"), 3);
    EXPECT_EQ(s, "a;;b;;;;c");
    // Removing the six semicolons leaves "abc"; the insert makes "a-bc" and the delete drops the
    // "a".
    EXPECT_EQ(s.Remove(';'), 6);
    s.Insert(1, "-");
    s.Delete(0);
    EXPECT_EQ(s, "-bc");
    s.MakeUpper();
    EXPECT_EQ(s.CompareNoCase("-bC"), 0);
    EXPECT_LT(CString("a").Compare("b"), 0);
}

TEST(CString, TokenizeSkipsEmptyTokens)
{
    const CString s("x,,y,");
    // Tokenize moves pos past the token it returns and sets it to -1 once no token is left.
    int pos = 0;
    EXPECT_EQ(s.Tokenize(",", pos), "x");
    EXPECT_EQ(s.Tokenize(",", pos), "y");
    EXPECT_EQ(s.Tokenize(",", pos), "");
    EXPECT_EQ(pos, -1);
}

TEST(CString, FormatAndBuffers)
{
    CString s;
    s.Format("%d-%.2f-%s", 7, 1.5, "x");
    EXPECT_EQ(s, "7-1.50-x");
    s.AppendFormat("%c", '!');
    EXPECT_EQ(s, "7-1.50-x!");

    char* p = s.GetBuffer(32);
    std::strcpy(p, "abc");
    // Without a length, ReleaseBuffer measures the text up to its terminator, so the buffer must
    // be terminated first.
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 3);

    // The explicit length keeps the embedded null as a character, so index 3 is the first invalid
    // one.
    CString z("a\0b", 3);
    EXPECT_EQ(z.GetLength(), 3);
    EXPECT_THROW(z.GetAt(3), CInvalidArgException);
    EXPECT_THROW(z.SetAt(-1, 'x'), CInvalidArgException);
}

TEST(CString, SelfAppendAndAssignKeepContent)
{
    CString s("ab");
    s += s;
    EXPECT_EQ(s, "abab");
    s = static_cast<const char*>(s);
    EXPECT_EQ(s, "abab");
    // The source points into the string's own buffer, which the append may have to reallocate.
    s.Append(s.GetString() + 2);
    EXPECT_EQ(s, "ababab");
}
