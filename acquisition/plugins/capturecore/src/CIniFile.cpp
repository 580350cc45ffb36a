/*
 * Reads and writes INI values through the Win32 private-profile calls, and converts between their
 * text and numbers or flags itself. Every such call names the file in m_fileName, so SetFileName
 * has to come first; while the name is empty, reads give their defaults, the section list comes
 * back empty and writes fail. GetInt and GetBool share one lenient number parser, and WriteInt and
 * WriteBool both end in WriteString.
 */
#include <capturecore/CIniFile.h>

#include <win32/Profile.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr DWORD kStep = 512;
// Number and flag text is cut to this many characters before it is parsed.
constexpr DWORD kNumberLength = 64;

// strtoul of a 32-bit platform: a sign negates the magnitude, a magnitude above 32 bits saturates.
std::uint32_t readUnsigned(const char* text, int base)
{
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    if (base == 16 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;
    std::uint64_t magnitude = 0;
    bool saturated = false;
    for (; *p; ++p) {
        int digit = -1;
        if (*p >= '0' && *p <= '9')
            digit = *p - '0';
        else if (*p >= 'a' && *p <= 'z')
            digit = *p - 'a' + 10;
        else if (*p >= 'A' && *p <= 'Z')
            digit = *p - 'A' + 10;
        // Parsing ends at the first character that is no digit of the base: in decimal "12ab"
        // gives 12 and "abc" gives 0.
        if (digit < 0 || digit >= base)
            break;
        magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Clamping in each round keeps the 64-bit product from overflowing, however many digits
        // follow. The flag is needed because a saturated value ignores its sign: "-99999999999"
        // gives 0xFFFFFFFF, not 1.
        if (magnitude > 0xFFFFFFFFu) {
            saturated = true;
            magnitude = 0xFFFFFFFFu;
        }
    }
    if (saturated)
        return 0xFFFFFFFFu;
    const auto value = static_cast<std::uint32_t>(magnitude);
    // Negation wraps modulo 2^32: "-6" becomes 0xFFFFFFFA, which the cast in GetInt turns back
    // into -6.
    return negative ? 0u - value : value;
}

std::string digits(std::uint32_t value, int base)
{
    std::string text;
    // The body runs once even for 0, which gives "0" and not an empty text. Digits come lowest
    // first, hence the insertion at the front: 5 in base 2 yields 1, 0, 1.
    do {
        text.insert(text.begin(), "0123456789abcdef"[value % static_cast<std::uint32_t>(base)]);
        value /= static_cast<std::uint32_t>(base);
    } while (value != 0);
    return text;
}

} // namespace

void CIniFile::SetFileName(const char* fileName)
{
    if (fileName)
        m_fileName = fileName;
    else
        m_fileName.Empty();
}

void CIniFile::GetSectionNames(CStringArray& names) const
{
    names.RemoveAll();
    if (m_fileName.IsEmpty())
        return;
    // Grown until the list and its two zeros fit; the profile functions bound the file's size.
    std::vector<char> buffer(kStep);
    DWORD length = 0;
    // A cut list is reported as size - 2, so 510 from a 512-byte buffer means trying again with
    // 1024. A list that fits exactly is read again too, which costs only one more call.
    while ((length = GetPrivateProfileSectionNamesA(buffer.data(), static_cast<DWORD>(buffer.size()),
                                                    m_fileName)) +
               2 >=
           buffer.size())
        buffer.resize(buffer.size() + kStep);
    for (DWORD at = 0; at < length;) {
        const CString name(buffer.data() + at);
        names.Add(name);
        // The names lie back to back, each with its own zero, so the step is the length plus one.
        at += static_cast<DWORD>(name.GetLength()) + 1;
    }
}

CString CIniFile::GetString(const char* section, const char* key, const char* defaultText) const
{
    const char* fallback = defaultText ? defaultText : "";
    if (m_fileName.IsEmpty() || !section || !key)
        return fallback;
    std::vector<char> buffer(kStep);
    DWORD length = 0;
    // A cut value is reported as size - 1, one more than for the section list, hence the + 1 here.
    while ((length = GetPrivateProfileStringA(section, key, fallback, buffer.data(),
                                              static_cast<DWORD>(buffer.size()), m_fileName)) +
               1 >=
           buffer.size())
        buffer.resize(buffer.size() + kStep);
    return CString(buffer.data(), static_cast<int>(length));
}

int CIniFile::GetInt(const char* section, const char* key, int defaultValue, int base) const
{
    if (m_fileName.IsEmpty() || !section || !key)
        return defaultValue;
    char text[kNumberLength + 1] = {};
    // With "" as the fallback, a missing key and an empty value both return 0 and so both give the
    // default.
    if (GetPrivateProfileStringA(section, key, "", text, sizeof text, m_fileName) == 0)
        return defaultValue;
    const int radix = base == 2 || base == 8 || base == 16 ? base : 10;
    return static_cast<int>(readUnsigned(text, radix));
}

BOOL CIniFile::GetBool(const char* section, const char* key, BOOL defaultValue) const
{
    if (m_fileName.IsEmpty() || !section || !key)
        return defaultValue;
    char text[kNumberLength + 1] = {};
    if (GetPrivateProfileStringA(section, key, "", text, sizeof text, m_fileName) == 0)
        return defaultValue;
    const CString value(text);
    if (value.CompareNoCase("true") == 0 || value.CompareNoCase("yes") == 0)
        return TRUE;
    // Text that is neither a known word nor a number parses as 0, so "false" and "on" both give
    // FALSE, not the default.
    return readUnsigned(text, 10) != 0 ? TRUE : FALSE;
}

BOOL CIniFile::WriteString(const char* section, const char* key, const char* value) const
{
    // A null value makes the profile function delete the key.
    return !m_fileName.IsEmpty() && WritePrivateProfileStringA(section, key, value, m_fileName);
}

BOOL CIniFile::WriteInt(const char* section, const char* key, int value, int base) const
{
    const auto bits = static_cast<std::uint32_t>(value);
    // Bases 2, 8 and 16 store the 32-bit pattern without a sign, so -1 in base 16 is "ffffffff";
    // any other base stores signed decimal. GetInt chooses its radix by the same test, and the two
    // must agree for values to survive a round trip.
    const std::string text =
        base == 2 || base == 8 || base == 16 ? digits(bits, base) : std::to_string(value);
    return WriteString(section, key, text.c_str());
}

BOOL CIniFile::WriteBool(const char* section, const char* key, BOOL flag) const
{
    return WriteString(section, key, flag ? "1" : "0");
}
