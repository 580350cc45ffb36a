/*
 * Turns outside text into checked values. The file readers fetch a bounded amount of text and
 * leave its meaning to the parsers, which can also be used alone. The parsers that return a bool
 * write their output only on success, so a caller's earlier values survive bad input.
 */
#include "TdiFiles.h"

#include <win32/Profile.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

// 24 lines of 1024 characters plus two for the line end make 24624 bytes; whatever follows in the
// file is not read.
constexpr std::size_t kColorFileLimit = kColorCount * (kColorLineLimit + 2);

// The label must be one word, and text after the third number is ignored. "Red 175 54 60" gives 60
// * 65536 + 54 * 256 + 175 = 0x3C36AF. Only the low 8 bits count: 300 becomes 44, -1 becomes 255,
// and a word that is no number becomes 0.
bool ParseColorLine(const std::string& line, DWORD& colour)
{
    std::istringstream tokens(line);
    std::string label, red, green, blue;
    if (!(tokens >> label >> red >> green >> blue))
        return false;
    const auto low8 = [](const std::string& t) {
        return static_cast<DWORD>(std::strtoll(t.c_str(), nullptr, 10)) & 0xFF;
    };
    colour = low8(blue) * 65536 + low8(green) * 256 + low8(red);
    return true;
}

// Only blanks left after a number.
bool OnlyBlanks(const char* end)
{
    while (*end == ' ' || *end == '\t')
        ++end;
    return *end == '\0';
}

} // namespace

bool LQF_ParseColorText(const std::string& text, std::array<DWORD, kColorCount>& colours)
{
    std::array<DWORD, kColorCount> read{};
    std::size_t at = 0;
    for (int i = 0; i < kColorCount; ++i) {
        // The last line may lack its newline, but a text of 23 lines fails here on the 24th.
        if (at >= text.size())
            return false;
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        if (end - at > kColorLineLimit || !ParseColorLine(text.substr(at, end - at), read[i]))
            return false;
        at = end + 1;
    }
    colours = read;
    return true;
}

bool LQF_ReadColorFile(const char* path, std::array<DWORD, kColorCount>& colours, bool& loaded)
{
    loaded = false;
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file)
        return false;
    std::string text(kColorFileLimit, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    loaded = LQF_ParseColorText(text, colours);
    // True means only that the file could be opened; whether its colours are usable is told by
    // `loaded`.
    return true;
}

LQMemoryMode LQF_ParseMemoryScanMode(const char* text)
{
    CString mode(text ? text : "");
    mode.MakeUpper();
    if (mode == "VIRTMEM")
        return {8, 0};
    if (mode == "VLOOPMEM")
        return {111, 0};
    if (mode == "SLOOPMEM4")
        return {113, 4};
    if (mode == "SLOOPMEM8")
        return {113, 8};
    return {4, 0};
}

LQMemoryMode LQF_ReadMemoryScanMode(const char* settingsFile)
{
    char text[256] = {};
    GetPrivateProfileStringA("SYSTEMINIT", "MemoryScanMode", "DEFAULT", text, sizeof(text), settingsFile);
    return LQF_ParseMemoryScanMode(text);
}

void LQF_ReadCameraSections(const char* settingsFile, const std::vector<CString>& systemNames,
                            std::vector<CCameraIniRecord>& records)
{
    // Record c belongs to system name c. The list only grows, so records already there are kept.
    records.resize(std::max(records.size(), systemNames.size()));
    for (int i = 1; i <= 8; ++i) {
        char key[32];
        std::snprintf(key, sizeof(key), "Camera%d", i);
        char section[32] = {};
        if (GetPrivateProfileStringA("BXCAMERA", key, "", section, sizeof(section), settingsFile) == 0)
            continue;
        // The search goes on after a match, so cameras with the same system name get the same
        // values.
        for (std::size_t c = 0; c < systemNames.size(); ++c) {
            if (systemNames[c] != section)
                continue;
            const auto value = [&](const char* name) {
                char text[32] = {};
                GetPrivateProfileStringA(section, name, "", text, sizeof(text), settingsFile);
                return CString(text);
            };
            // A key that is absent from the section gives an empty text, which replaces an earlier
            // value.
            records[c].exposure = value("Exposure");
            records[c].gain = value("Gain");
            records[c].offset = value("Offset");
        }
    }
}

bool LQF_ParseIntText(const CString& text, long& value)
{
    const char* s = text.GetString();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old ERANGE would reject a good
    // number. "12 " gives 12; "12a" and an empty text fail.
    errno = 0;
    const long v = std::strtol(s, &end, 10);
    if (end == s || errno == ERANGE || !OnlyBlanks(end))
        return false;
    value = v;
    return true;
}

bool LQF_ParseRealText(const CString& text, double& value)
{
    const char* s = text.GetString();
    char* end = nullptr;
    const double v = std::strtod(s, &end);
    // isfinite rejects "inf" and "nan" as well as numbers too large for a double, such as 1e999.
    if (end == s || !std::isfinite(v) || !OnlyBlanks(end))
        return false;
    value = v;
    return true;
}
