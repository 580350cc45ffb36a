/*
 * Keeps its bytes in one std::string and puts the framework's string calls on top of it. Text
 * enters through constructors, assignment, the Format family, LoadString or a writable buffer, and
 * leaves as a C string, a std::string reference or a new CString. Mid, Left, Right and the Span
 * functions are const and return a new string, while calls such as MakeUpper, Trim and Replace
 * work on the object itself. A caller that writes through GetBuffer calls ReleaseBuffer afterwards
 * to set the length.
 */
#pragma once
// The framework's narrow string: a byte string (UTF-8 here) that may hold embedded zero bytes.
// Positions and lengths are byte counts as int, as in the framework.

#include <mfc/mfclayer_export.h>

#include <win32/Types.h>

#include <cstdarg>
#include <string>
#include <string_view>

class MFCLAYER_EXPORT CString
{
public:
    CString() = default;
    // Null counts as empty text; otherwise copying stops at the first zero byte.
    CString(const char* psz) : m_str(psz ? psz : "") {}
    // Takes exactly length bytes, zero bytes included, so 'a', 0, 'b' with length 3 keeps all
    // three. A null pointer or a length of 0 or less gives an empty string.
    CString(const char* pch, int length) : m_str(pch && length > 0 ? std::string(pch, length) : std::string())
    {
    }
    CString(char ch, int repeat = 1) : m_str(repeat > 0 ? std::string(repeat, ch) : std::string()) {}
    CString(const std::string& s) : m_str(s) {}
    CString(std::string&& s) : m_str(std::move(s)) {}
    CString(std::string_view s) : m_str(s) {}

    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    const char* GetString() const { return m_str.c_str(); }
    // The pointer belongs to the string: it may dangle once the text changes or the object is
    // destroyed, so a temporary's pointer must not be kept.
    operator const char*() const { return m_str.c_str(); }
    const std::string& str() const { return m_str; }

    // Throw CInvalidArgException outside 0..length-1.
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }

    CString& operator=(const char* psz);
    CString& operator=(char ch);
    CString& operator+=(const CString& s);
    CString& operator+=(const char* psz);
    CString& operator+=(char ch);
    CString& Append(const char* psz);
    CString& Append(const char* pch, int length);
    // A zero byte is appended and counted too: GetLength grows by 1, while a reader of the C
    // string stops before it.
    void AppendChar(char ch) { m_str.push_back(ch); }

    // strcmp-style results: <0, 0, >0.
    int Compare(const char* psz) const;
    int CompareNoCase(const char* psz) const;
    int Collate(const char* psz) const { return Compare(psz); }

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* charSet) const;
    CString SpanExcluding(const char* charSet) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* psz);
    int Delete(int index, int count = 1);

    CString& Trim();
    CString& Trim(char target);
    CString& Trim(const char* targets);
    CString& TrimLeft();
    CString& TrimLeft(char target);
    CString& TrimLeft(const char* targets);
    CString& TrimRight();
    CString& TrimRight(char target);
    CString& TrimRight(const char* targets);

    // -1 when not found.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* charSet) const;

    // Next token after `start`, skipping leading delimiters; `start` becomes -1 when none is left.
    CString Tokenize(const char* tokens, int& start) const;

    // String `id` of the module the resource search finds for it (see win32/Resource.h) / of one module;
    // FALSE with the text unchanged when there is no such string.
    BOOL LoadString(UINT id);
    BOOL LoadString(HINSTANCE module, UINT id);

    // The implicit this is argument 1, so the attribute names 2 for the format and 3 for the first
    // value. The compiler can then check them; pass a CString for %s through GetString.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);
    void AppendFormatV(const char* format, va_list args);

    // A writable buffer of at least minLength bytes plus a terminator; ReleaseBuffer(-1) takes the length
    // up to the first zero byte.
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    void ReleaseBufferSetLength(int newLength) { ReleaseBuffer(newLength); }
    // Asks for capacity only; the text and its length stay as they are. A negative length counts
    // as 0, since reserve takes an unsigned size.
    void Preallocate(int length) { m_str.reserve(length > 0 ? length : 0); }
    void Truncate(int length);

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
    friend CString operator+(const CString& a, const char* b)
    {
        CString r(a);
        r += b;
        return r;
    }
    friend CString operator+(const char* a, const CString& b)
    {
        // The constructor turns a null a into empty text, so the result is then just b.
        CString r(a);
        r += b;
        return r;
    }
    friend CString operator+(const CString& a, char b)
    {
        CString r(a);
        r += b;
        return r;
    }
    friend CString operator+(char a, const CString& b)
    {
        CString r(a);
        r += b;
        return r;
    }

    // Compares length and all bytes, so embedded zero bytes count, whereas a C string operand ends
    // at its first zero.
    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(a == b); }
    // Orders bytes as unsigned values: "Z" (0x5A) sorts before "a" (0x61), and both before any
    // non-ASCII UTF-8 byte.
    friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }
    friend bool operator>(const CString& a, const CString& b) { return b.m_str < a.m_str; }
    friend bool operator<=(const CString& a, const CString& b) { return !(b.m_str < a.m_str); }
    friend bool operator>=(const CString& a, const CString& b) { return !(a.m_str < b.m_str); }

private:
    std::string m_str;
};

using CStringA = CString;
