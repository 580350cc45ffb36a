/*
 * Implements a byte string on top of std::string, with int positions and -1 for not found. Most
 * calls accept a null pointer as empty text and clamp counts to the string, while GetAt and SetAt
 * throw on a bad index. The trimming overloads all end in the two that take a character set, and
 * all formatting ends in AppendFormatV. GetBuffer and GetBufferSetLength expose the storage for
 * direct writing, after which ReleaseBuffer settles the length.
 */
#include <mfc/CString.h>

#include <mfc/Exceptions.h>

#include <win32/Resource.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char* const kWhitespace = " \t\n\v\f\r";

int clampCount(int v, int max) { return v < 0 ? 0 : (v > max ? max : v); }

} // namespace

char CString::GetAt(int index) const
{
    // An index equal to the length throws too, so the terminating zero cannot be read or
    // overwritten here.
    if (index < 0 || index >= GetLength())
        AfxThrowInvalidArgException();
    return m_str[index];
}

void CString::SetAt(int index, char ch)
{
    if (index < 0 || index >= GetLength())
        AfxThrowInvalidArgException();
    m_str[index] = ch;
}

CString& CString::operator=(const char* psz)
{
    if (!psz)
        m_str.clear();
    else if (psz != m_str.c_str())
        m_str.assign(psz);
    return *this;
}

CString& CString::operator=(char ch)
{
    m_str.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const CString& s)
{
    m_str += s.m_str;
    return *this;
}

CString& CString::operator+=(const char* psz) { return Append(psz); }

CString& CString::operator+=(char ch)
{
    m_str.push_back(ch);
    return *this;
}

CString& CString::Append(const char* psz)
{
    if (psz)
        m_str.append(std::string(psz)); // psz may point into m_str
    return *this;
}

CString& CString::Append(const char* pch, int length)
{
    if (pch && length > 0)
        m_str.append(std::string(pch, length));
    return *this;
}

// strcmp stops at the first zero byte, so anything after an embedded zero does not take part.
int CString::Compare(const char* psz) const { return std::strcmp(m_str.c_str(), psz ? psz : ""); }

int CString::CompareNoCase(const char* psz) const { return strcasecmp(m_str.c_str(), psz ? psz : ""); }

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const
{
    first = clampCount(first, GetLength());
    // Clamped after first, against what remains: Mid(3, 10) on "hello" keeps first at 3, cuts
    // count to 2 and returns "lo".
    count = clampCount(count, GetLength() - first);
    return CString(m_str.substr(first, count));
}

CString CString::Left(int count) const { return CString(m_str.substr(0, clampCount(count, GetLength()))); }

CString CString::Right(int count) const
{
    count = clampCount(count, GetLength());
    return CString(m_str.substr(GetLength() - count));
}

CString CString::SpanIncluding(const char* charSet) const
{
    return Left(static_cast<int>(std::strspn(m_str.c_str(), charSet ? charSet : "")));
}

CString CString::SpanExcluding(const char* charSet) const
{
    return Left(static_cast<int>(std::strcspn(m_str.c_str(), charSet ? charSet : "")));
}

CString& CString::MakeUpper()
{
    // The cast to unsigned char matters: toupper is undefined for negative values, which bytes
    // above 127 can be where char is signed.
    for (char& c : m_str)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeLower()
{
    for (char& c : m_str)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_str.begin(), m_str.end());
    return *this;
}

int CString::Replace(char oldCh, char newCh)
{
    int n = 0;
    for (char& c : m_str) {
        if (c == oldCh) {
            c = newCh;
            ++n;
        }
    }
    return n;
}

int CString::Replace(const char* oldText, const char* newText)
{
    // An empty search text would match at every position without advancing pos, so it is refused
    // here.
    if (!oldText || !*oldText)
        return 0;
    const std::string from(oldText);
    const std::string to(newText ? newText : "");
    int n = 0;
    std::string out;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t hit = m_str.find(from, pos);
        if (hit == std::string::npos)
            break;
        out.append(m_str, pos, hit - pos);
        out += to;
        // The search resumes behind the match in the old text, so inserted text is not searched
        // again: replacing "a" with "aa" in "aba" gives "aabaa" and returns 2.
        pos = hit + from.size();
        ++n;
    }
    if (n) {
        out.append(m_str, pos, std::string::npos);
        m_str.swap(out);
    }
    return n;
}

int CString::Remove(char ch)
{
    const auto before = m_str.size();
    // std::remove only moves the kept characters forward; erase then cuts off the leftover tail.
    m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
    return static_cast<int>(before - m_str.size());
}

int CString::Insert(int index, char ch)
{
    // A negative index inserts at the front and one past the end appends; the new length is
    // returned.
    index = clampCount(index, GetLength());
    m_str.insert(m_str.begin() + index, ch);
    return GetLength();
}

int CString::Insert(int index, const char* psz)
{
    index = clampCount(index, GetLength());
    if (psz)
        m_str.insert(index, std::string(psz));
    return GetLength();
}

int CString::Delete(int index, int count)
{
    // A negative index becomes 0 without shortening count, so Delete(-2, 3) removes the first 3
    // characters.
    if (index < 0)
        index = 0;
    if (count > 0 && index < GetLength())
        m_str.erase(index, clampCount(count, GetLength() - index));
    return GetLength();
}

// The right end is cut first, which leaves fewer characters to move when the front is erased.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char target) { return TrimRight(target).TrimLeft(target); }
CString& CString::Trim(const char* targets) { return TrimRight(targets).TrimLeft(targets); }
CString& CString::TrimLeft() { return TrimLeft(kWhitespace); }
CString& CString::TrimRight() { return TrimRight(kWhitespace); }

CString& CString::TrimLeft(char target)
{
    // Makes a one-character set; a zero target makes it empty, and then nothing is trimmed.
    const char set[2] = {target, 0};
    return TrimLeft(set);
}

CString& CString::TrimRight(char target)
{
    const char set[2] = {target, 0};
    return TrimRight(set);
}

CString& CString::TrimLeft(const char* targets)
{
    if (targets && *targets) {
        const std::size_t p = m_str.find_first_not_of(targets);
        // No character outside the set means the whole string is trimmed away.
        m_str.erase(0, p == std::string::npos ? m_str.size() : p);
    }
    return *this;
}

CString& CString::TrimRight(const char* targets)
{
    if (targets && *targets) {
        const std::size_t p = m_str.find_last_not_of(targets);
        m_str.erase(p == std::string::npos ? 0 : p + 1);
    }
    return *this;
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    const std::size_t p = m_str.find(ch, start);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const char* sub, int start) const
{
    // A start equal to the length is allowed, unlike in the character overload, so an empty sub is
    // found at the very end.
    if (!sub || start < 0 || start > GetLength())
        return -1;
    const std::size_t p = m_str.find(sub, start);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char ch) const
{
    const std::size_t p = m_str.rfind(ch);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const char* charSet) const
{
    if (!charSet)
        return -1;
    const std::size_t p = m_str.find_first_of(charSet);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

// Returns the next token and moves start past the delimiter behind it; leading delimiters are
// skipped, so no empty tokens arise between them. On "a,,b" with "," the calls give "a" with start
// 2, then "b" with start 5, then an empty string with start -1, which ends the loop. With no
// delimiters, the rest of the string is one token.
CString CString::Tokenize(const char* tokens, int& start) const
{
    if (start < 0 || start >= GetLength()) {
        start = -1;
        return CString();
    }
    const std::string set(tokens ? tokens : "");
    const std::size_t from = set.empty() ? start : m_str.find_first_not_of(set, start);
    if (from == std::string::npos) {
        start = -1;
        return CString();
    }
    std::size_t to = set.empty() ? std::string::npos : m_str.find_first_of(set, from);
    if (to == std::string::npos)
        to = m_str.size();
    start = static_cast<int>(to + 1);
    return CString(m_str.substr(from, to - from));
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    m_str.clear();
    AppendFormatV(format, args);
}

void CString::AppendFormatV(const char* format, va_list args)
{
    if (!format)
        return;
    // Most texts (numbers, cell names) fit the stack buffer: one pass, no allocation.
    char small[256];
    va_list copy;
    // The first pass uses up a va_list, so it works on a copy and leaves args intact for a second
    // pass.
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof(small), format, copy);
    va_end(copy);
    if (n <= 0)
        return;
    // n leaves out the terminating zero: 255 characters still fit the buffer, while 256 need the
    // second pass with 257 bytes.
    if (static_cast<std::size_t>(n) < sizeof(small)) {
        m_str.append(small, static_cast<std::size_t>(n));
        return;
    }
    std::vector<char> buf(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    m_str.append(buf.data(), static_cast<std::size_t>(n));
}

// Growing fills with zero bytes and raises the length to minLength at once, so ReleaseBuffer must
// follow to drop the unused tail. The pointer is good until the string next changes its storage.
char* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_str.resize(minLength);
    return m_str.data();
}

char* CString::GetBufferSetLength(int length)
{
    m_str.resize(length > 0 ? length : 0);
    return m_str.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // A negative length means the text ends at its first zero byte. Truncate can shorten but not
    // extend, so a length beyond the buffer has no effect.
    if (newLength < 0)
        newLength = static_cast<int>(std::strlen(m_str.c_str()));
    Truncate(newLength);
}

void CString::Truncate(int length)
{
    if (length >= 0 && length < GetLength())
        m_str.resize(length);
}

BOOL CString::LoadString(UINT id)
{
    return LoadString(FindResourceModule(MAKEINTRESOURCE(id), MAKEINTRESOURCE(RT_STRING)), id);
}

BOOL CString::LoadString(HINSTANCE module, UINT id)
{
    HRSRC r = FindResourceA(module, MAKEINTRESOURCE(id), MAKEINTRESOURCE(RT_STRING));
    if (!r)
        return FALSE;
    // The resource's size sets the length, so its bytes need no terminating zero. If the resource
    // is not found, the present text stays.
    m_str.assign(static_cast<const char*>(LockResource(r)), SizeofResource(module, r));
    return TRUE;
}
