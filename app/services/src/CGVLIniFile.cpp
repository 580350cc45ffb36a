/*
 * Reads strings, sections, section names and key names from an INI file through the private
 * profile functions. Reads of unknown length go through readGrowing, which enlarges its buffer
 * until the answer is certainly complete. The raw list calls can be asked for a size with a null
 * buffer and then called again to fill one; the CStringArray versions do this work for the caller.
 * GetString returns memory the caller has to give back with FreeString.
 */
#include <quendalservices/CGVLIniFile.h>

#include <win32/Profile.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr DWORD kFirstSize = 512;

// The result is never null: a null text gives an empty string of one byte.
char* copyOf(const char* text)
{
    const std::size_t length = text ? std::strlen(text) : 0;
    char* copy = new char[length + 1];
    if (length)
        std::memcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}

// Calls `read(buffer, size)` with a buffer of 512 bytes, doubled until the answer plus `reserve` (the closing
// zeros) fits below the buffer's size. Each call reads the whole file, so the buffer grows geometrically:
// a large file costs a few reads, not one per 512 bytes. The profile functions bound what they return, so
// this ends.
template <typename Read> std::vector<char> readGrowing(DWORD reserve, DWORD& length, Read read)
{
    std::vector<char> buffer(kFirstSize);
    for (;;) {
        length = read(buffer.data(), static_cast<DWORD>(buffer.size()));
        // A cut answer fills the buffer up to its closing zeros. With 512 bytes and reserve 1, a
        // length of 511 may be cut and doubles the buffer, while 510 is complete; with reserve 2
        // the last accepted length is 509.
        if (length + reserve < buffer.size())
            return buffer;
        buffer.resize(buffer.size() * 2);
    }
}

// The items of a zero-separated list in order, up to the empty item that ends it (or the list's end).
template <typename Visit> void walkList(const char* list, std::size_t length, Visit visit)
{
    std::size_t at = 0;
    // The bound is tested before the byte, because the step below can move one past the list's
    // length.
    while (at < length && list[at]) {
        // Bounded, so a last item without its zero inside the list still ends at the list's end.
        const std::size_t itemLength = strnlen(list + at, length - at);
        if (!visit(std::string_view(list + at, itemLength)))
            return;
        at += itemLength + 1;
    }
}

bool isKeyBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The result points into the line and lives only as long as it. Only the first "=" splits: " a b =
// c=d" gives "a b", with the inner blank kept.
std::string_view keyOf(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return {};
    std::string_view key = line.substr(0, equals);
    while (!key.empty() && isKeyBlank(key.front()))
        key.remove_prefix(1);
    while (!key.empty() && isKeyBlank(key.back()))
        key.remove_suffix(1);
    return key;
}

void appendList(CStringArray* names, const std::vector<char>& list, std::size_t length)
{
    walkList(list.data(), length, [names](std::string_view item) {
        names->Add(CString(item.data(), static_cast<int>(item.size())));
        return true;
    });
}

} // namespace

CGVLIniFile::~CGVLIniFile() { SetPathName(nullptr); }

void CGVLIniFile::SetPathName(const char* path)
{
    delete[] m_pszPathName;
    m_pszPathName = path ? copyOf(path) : nullptr;
}

char* CGVLIniFile::GetString(const char* section, const char* key, const char* defaultValue)
{
    // With a null section or key the profile function would list names instead of reading a value,
    // so the default is answered here.
    if (!section || !key)
        return copyOf(defaultValue);
    DWORD length = 0;
    const std::vector<char> buffer = readGrowing(1, length, [&](char* data, DWORD size) {
        return GetPrivateProfileStringA(section, key, defaultValue ? defaultValue : "", data, size,
                                        m_pszPathName);
    });
    char* text = new char[length + 1];
    std::memcpy(text, buffer.data(), length);
    text[length] = 0;
    return text;
}

CString CGVLIniFile::GetStringText(const char* section, const char* key, const char* defaultValue)
{
    char* text = GetString(section, key, defaultValue);
    const CString result(text);
    FreeString(text);
    return result;
}

DWORD CGVLIniFile::GetSection(const char* section, char* buffer, DWORD size)
{
    // Null section gives 0. With a null buffer the result is the size to allocate, the text plus
    // two closing zeros, so an empty or absent section still gives 2.
    if (!section)
        return 0;
    if (buffer) {
        if (size > 0)
            buffer[0] = 0;
        return GetPrivateProfileSectionA(section, buffer, size, m_pszPathName);
    }
    DWORD length = 0;
    readGrowing(2, length, [&](char* data, DWORD bytes) {
        return GetPrivateProfileSectionA(section, data, bytes, m_pszPathName);
    });
    return length + 2;
}

DWORD CGVLIniFile::GetSectionNames(char* buffer, DWORD size)
{
    if (buffer) {
        if (size > 0)
            buffer[0] = 0;
        return GetPrivateProfileSectionNamesA(buffer, size, m_pszPathName);
    }
    DWORD length = 0;
    readGrowing(2, length, [&](char* data, DWORD bytes) {
        return GetPrivateProfileSectionNamesA(data, bytes, m_pszPathName);
    });
    return length + 2;
}

// With a null buffer this returns the bytes the names take with one zero each, without the zero
// that closes the list. To fill, pass that count as size and a buffer one byte larger.
DWORD CGVLIniFile::GetKeyNames(char* buffer, DWORD size, const char* section)
{
    if (buffer)
        buffer[0] = 0;
    const DWORD needed = GetSection(section, nullptr, 0);
    if (needed == 0)
        return 0;
    std::vector<char> lines(needed);
    // The file is read a second time here. Passing the measured size keeps the answer within the
    // lines even if the section has grown since.
    const DWORD length = GetPrivateProfileSectionA(section, lines.data(), needed, m_pszPathName);
    DWORD total = 0;
    walkList(lines.data(), length, [&](std::string_view line) {
        const std::string_view key = keyOf(line);
        if (key.empty()) // no "=", a leading "=", or nothing but blanks before it
            return true;
        if (!buffer) {
            total += static_cast<DWORD>(key.size()) + 1;
            return true;
        }
        // The buffer holds size + 1 bytes; once at most one is left no further name fits, so the list
        // stops there and stays closed.
        const DWORD left = size - total;
        if (left <= 1)
            return false;
        // A name that does not fit whole is cut. With size 6 the keys "ab" and "cde" give "ab"
        // (total 3), then "cd" (total 6), and the closing zero goes to index 6; with size 7 both
        // fit whole.
        const DWORD copied = std::min<DWORD>(static_cast<DWORD>(key.size()), left - 1);
        std::memcpy(buffer + total, key.data(), copied);
        buffer[total + copied] = 0;
        total += copied + 1;
        return true;
    });
    if (buffer)
        buffer[total] = 0;
    return total;
}

void CGVLIniFile::GetSectionNames(CStringArray* names)
{
    if (!names)
        return;
    names->RemoveAll();
    DWORD length = 0;
    const std::vector<char> list = readGrowing(2, length, [&](char* data, DWORD size) {
        return GetPrivateProfileSectionNamesA(data, size, m_pszPathName);
    });
    appendList(names, list, length);
}

void CGVLIniFile::GetKeyNames(CStringArray* names, const char* section)
{
    if (!names)
        return;
    names->RemoveAll();
    const DWORD count = GetKeyNames(nullptr, 0, section);
    if (count == 0)
        return;
    // One byte more than the count, for the closing zero that GetKeyNames writes at index total.
    std::vector<char> list(count + 1);
    const DWORD length = GetKeyNames(list.data(), count, section);
    appendList(names, list, length);
}
