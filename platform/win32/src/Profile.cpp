#include <win32/Profile.h>

#include <win32/FileReplace.h>
#include <win32/LastError.h>
#include <win32/Message.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::mutex& profileLock()
{
    static std::mutex lock;
    return lock;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

enum class LineKind
{
    Other,
    Section,
    Key,
};

struct Line
{
    std::string text;
    LineKind kind = LineKind::Other;
    std::string name;  // section or key
    std::string value; // key lines
};

struct Profile
{
    std::vector<Line> lines;
    std::string eol = "\n";
    bool tooLarge = false;

    // Index of the first section of that name, or -1.
    long Find(std::string_view section) const
    {
        section = trim(section);
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].kind == LineKind::Section && sameName(lines[i].name, section))
                return static_cast<long>(i);
        return -1;
    }
    // One past the last line of the section starting at `header`.
    std::size_t End(std::size_t header) const
    {
        std::size_t i = header + 1;
        while (i < lines.size() && lines[i].kind != LineKind::Section)
            ++i;
        return i;
    }
    const Line* FindKey(std::string_view section, std::string_view key) const
    {
        const long header = Find(section);
        if (header < 0)
            return nullptr;
        for (std::size_t i = static_cast<std::size_t>(header) + 1; i < End(static_cast<std::size_t>(header));
             ++i)
            if (lines[i].kind == LineKind::Key && sameName(lines[i].name, trim(key)))
                return &lines[i];
        return nullptr;
    }
};

Line parseLine(std::string text)
{
    Line line;
    line.text = std::move(text);
    if (line.text.size() > kProfileLineLimit || line.text.find('\0') != std::string::npos)
        return line;
    const std::string_view body = trim(line.text);
    if (body.empty() || body.front() == ';')
        return line;
    if (body.front() == '[') {
        const std::size_t close = body.find(']');
        line.kind = LineKind::Section;
        line.name =
            std::string(trim(body.substr(1, close == std::string_view::npos ? body.npos : close - 1)));
        return line;
    }
    const std::size_t equals = body.find('=');
    if (equals == std::string_view::npos || trim(body.substr(0, equals)).empty())
        return line;
    line.kind = LineKind::Key;
    line.name = std::string(trim(body.substr(0, equals)));
    std::string_view value = trim(body.substr(equals + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    line.value = std::string(value);
    return line;
}

// Reads at most kProfileFileLimit bytes; a larger file is flagged and reads as empty.
Profile load(const char* fileName)
{
    Profile profile;
    FILE* file = std::fopen(fileName, "rb");
    if (!file)
        return profile;
    std::string bytes;
    char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        if (bytes.size() + got > kProfileFileLimit) {
            profile.tooLarge = true;
            break;
        }
        bytes.append(chunk, got);
    }
    std::fclose(file);
    if (profile.tooLarge)
        return profile;
    const std::size_t firstBreak = bytes.find('\n');
    if (firstBreak != std::string::npos && firstBreak > 0 && bytes[firstBreak - 1] == '\r')
        profile.eol = "\r\n";
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos)
            end = bytes.size();
        if (end > start && bytes[end - 1] == '\r')
            --end;
        profile.lines.push_back(parseLine(bytes.substr(start, end - start)));
        start = next;
    }
    return profile;
}

bool save(const char* fileName, const Profile& profile)
{
    std::string bytes;
    for (const Line& line : profile.lines) {
        bytes += line.text;
        bytes += profile.eol;
    }
    if (bytes.size() > kProfileFileLimit) {
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return false;
    }
    const DWORD error = win32::ReplaceFile(fileName, bytes);
    SetLastError(error);
    return error == ERROR_SUCCESS;
}

DWORD copyText(std::string_view text, LPSTR buffer, DWORD size)
{
    if (!buffer || size == 0)
        return 0;
    if (text.size() < size) {
        std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
        return static_cast<DWORD>(text.size());
    }
    std::memcpy(buffer, text.data(), size - 1);
    buffer[size - 1] = '\0';
    SetLastError(ERROR_MORE_DATA);
    return size - 1;
}

// Zero-terminated items closed by a second zero; a list that does not fit is cut and still closed.
DWORD copyList(const std::vector<std::string>& items, LPSTR buffer, DWORD size)
{
    if (!buffer || size == 0)
        return 0;
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::size_t at = 0;
    for (const std::string& item : items) {
        if (at + item.size() + 2 > size) {
            // The list's two closing zeros take the last two bytes, also when the last item filled them.
            const std::size_t start = std::min<std::size_t>(at, size - 2);
            std::memcpy(buffer + start, item.data(), size - 2 - start);
            buffer[size - 2] = '\0';
            buffer[size - 1] = '\0';
            SetLastError(ERROR_MORE_DATA);
            return size - 2;
        }
        std::memcpy(buffer + at, item.data(), item.size());
        at += item.size();
        buffer[at++] = '\0';
    }
    buffer[at] = '\0';
    if (at == 0 && size > 1)
        buffer[1] = '\0';
    return static_cast<DWORD>(at);
}

std::vector<std::string> sectionNames(const Profile& profile)
{
    std::vector<std::string> names;
    for (const Line& line : profile.lines) {
        if (line.kind != LineKind::Section)
            continue;
        bool seen = false;
        for (const std::string& name : names)
            seen = seen || sameName(name, line.name);
        if (!seen)
            names.push_back(line.name);
    }
    return names;
}

std::vector<std::string> sectionLines(const Profile& profile, std::string_view section, bool withValues)
{
    std::vector<std::string> items;
    const long header = profile.Find(section);
    if (header < 0)
        return items;
    const std::size_t end = profile.End(static_cast<std::size_t>(header));
    for (std::size_t i = static_cast<std::size_t>(header) + 1; i < end; ++i) {
        const Line& line = profile.lines[i];
        if (line.kind == LineKind::Key) {
            items.push_back(withValues ? line.name + "=" + line.value : line.name);
            continue;
        }
        // The whole section also lists its lines that hold no key ("=x", text without "="), as written;
        // blank lines, comments and lines never read stay out.
        if (!withValues || line.text.size() > kProfileLineLimit || line.text.find('\0') != std::string::npos)
            continue;
        const std::string_view body = trim(line.text);
        if (!body.empty() && body.front() != ';')
            items.emplace_back(body);
    }
    return items;
}

bool hasBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool validSection(std::string_view section)
{
    return !hasBreak(section) && section.find(']') == std::string_view::npos &&
           section.size() < kProfileLineLimit;
}

bool validKey(std::string_view key)
{
    const std::string_view name = trim(key);
    return !name.empty() && !hasBreak(key) && key.find('=') == std::string_view::npos &&
           name.front() != '[' && name.front() != ';';
}

bool validPair(std::string_view pair)
{
    const std::string_view body = trim(pair);
    return !hasBreak(pair) && !body.empty() && body.front() != '[' && pair.size() <= kProfileLineLimit;
}

// The section's header index, appended to the file when missing.
std::size_t ensureSection(Profile& profile, const char* section)
{
    const long header = profile.Find(section);
    if (header >= 0)
        return static_cast<std::size_t>(header);
    if (!profile.lines.empty() && !trim(profile.lines.back().text).empty())
        profile.lines.push_back(parseLine(std::string()));
    profile.lines.push_back(parseLine("[" + std::string(section) + "]"));
    return profile.lines.size() - 1;
}

// Where a new key of the section goes: after its last key line, else right after the header.
std::size_t insertionPoint(const Profile& profile, std::size_t header)
{
    std::size_t at = header + 1;
    const std::size_t end = profile.End(header);
    for (std::size_t i = header + 1; i < end; ++i)
        if (profile.lines[i].kind == LineKind::Key)
            at = i + 1;
    return at;
}

bool refuse(DWORD error)
{
    SetLastError(error);
    return false;
}

} // namespace

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName)
{
    if (!buffer || size == 0)
        return 0;
    std::lock_guard lock(profileLock());
    const Profile profile = fileName ? load(fileName) : Profile{};
    if (!section)
        return copyList(sectionNames(profile), buffer, size);
    if (!key)
        return copyList(sectionLines(profile, section, false), buffer, size);
    if (const Line* line = profile.FindKey(section, key))
        return copyText(line->value, buffer, size);
    std::string_view fallback = defaultValue ? defaultValue : "";
    while (!fallback.empty() && isBlank(fallback.back()))
        fallback.remove_suffix(1);
    SetLastError(ERROR_FILE_NOT_FOUND);
    return copyText(fallback, buffer, size);
}

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName)
{
    if (!section || !key || !fileName)
        return static_cast<UINT>(defaultValue);
    std::string value;
    {
        std::lock_guard lock(profileLock());
        const Profile profile = load(fileName);
        const Line* line = profile.FindKey(section, key);
        if (!line || line->value.empty())
            return static_cast<UINT>(defaultValue);
        value = line->value;
    }
    const char* text = value.c_str();
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    int base = 10;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text += 2;
    }
    std::uint32_t number = 0;
    for (; *text; ++text) {
        const char c = *text;
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            break;
        number = number * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
    }
    return negative ? 0u - number : number;
}

DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName)
{
    if (!buffer || size == 0)
        return 0;
    std::lock_guard lock(profileLock());
    const Profile profile = fileName && section ? load(fileName) : Profile{};
    return copyList(section ? sectionLines(profile, section, true) : std::vector<std::string>{}, buffer,
                    size);
}

DWORD GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR fileName)
{
    if (!buffer || size == 0)
        return 0;
    std::lock_guard lock(profileLock());
    const Profile profile = fileName ? load(fileName) : Profile{};
    return copyList(sectionNames(profile), buffer, size);
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName)
{
    if (!section && !key && !value)
        return TRUE;
    if (!section || !fileName || !validSection(section) || (key && !validKey(key)) ||
        (value && hasBreak(value)))
        return refuse(ERROR_INVALID_PARAMETER);
    std::lock_guard lock(profileLock());
    Profile profile = load(fileName);
    if (profile.tooLarge)
        return refuse(ERROR_FILE_TOO_LARGE);
    const long found = profile.Find(section);
    if (!key) {
        if (found < 0)
            return TRUE;
        const auto from = profile.lines.begin() + found;
        profile.lines.erase(from, profile.lines.begin() +
                                      static_cast<long>(profile.End(static_cast<std::size_t>(found))));
        return save(fileName, profile);
    }
    if (!value && found < 0)
        return TRUE;
    const std::size_t header = value ? ensureSection(profile, section) : static_cast<std::size_t>(found);
    const std::size_t end = profile.End(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        Line& line = profile.lines[i];
        if (line.kind != LineKind::Key || !sameName(line.name, trim(key)))
            continue;
        if (!value)
            profile.lines.erase(profile.lines.begin() + static_cast<long>(i));
        else
            line = parseLine(line.name + "=" + value);
        return save(fileName, profile);
    }
    if (!value)
        return TRUE;
    const std::string text = std::string(trim(key)) + "=" + value;
    if (text.size() > kProfileLineLimit)
        return refuse(ERROR_INVALID_PARAMETER);
    profile.lines.insert(profile.lines.begin() + static_cast<long>(insertionPoint(profile, header)),
                         parseLine(text));
    return save(fileName, profile);
}

BOOL WritePrivateProfileSectionA(LPCSTR section, LPCSTR pairs, LPCSTR fileName)
{
    if (!section || !fileName || !validSection(section))
        return refuse(ERROR_INVALID_PARAMETER);
    std::vector<Line> replacement;
    for (const char* pair = pairs; pair && *pair; pair += std::strlen(pair) + 1) {
        if (!validPair(pair))
            return refuse(ERROR_INVALID_PARAMETER);
        replacement.push_back(parseLine(pair));
    }
    std::lock_guard lock(profileLock());
    Profile profile = load(fileName);
    if (profile.tooLarge)
        return refuse(ERROR_FILE_TOO_LARGE);
    const std::size_t header = ensureSection(profile, section);
    const auto first = profile.lines.begin() + static_cast<long>(header) + 1;
    profile.lines.erase(first, profile.lines.begin() + static_cast<long>(profile.End(header)));
    profile.lines.insert(profile.lines.begin() + static_cast<long>(header) + 1, replacement.begin(),
                         replacement.end());
    return save(fileName, profile);
}
