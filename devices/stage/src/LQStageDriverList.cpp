/*
 * Reads library file names from the driver list one character at a time, which lets it bound the
 * total size, the line length and the number of names separately, and checks whether a name is a
 * plain one.
 */
#include <lqstagemanager/LQStageDriverList.h>

#include <cstdio>
#include <string>

namespace {

constexpr std::size_t kMaxLine = 4096;
constexpr char kFileNameKey[] = "File Name =";

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

bool LQF_ReadStageDriverList(const char* path, std::vector<CString>& fileNames)
{
    fileNames.clear();
    std::FILE* fp = path ? std::fopen(path, "r") : nullptr;
    if (!fp)
        return false;
    std::string line;
    long total = 0;
    // The key is compared without its closing null, 11 characters, so "File Name = a.so" yields
    // "a.so". A key with nothing after it adds an empty name.
    auto takeLine = [&] {
        // An entry line ("[name]") only names the entry; the device names itself.
        if (line.compare(0, sizeof kFileNameKey - 1, kFileNameKey) == 0 &&
            static_cast<int>(fileNames.size()) < kMaxStageDrivers) {
            const std::string name = trimmed(line.substr(sizeof kFileNameKey - 1));
            fileNames.push_back(CString(name.c_str()));
        }
        line.clear();
    };
    int c = 0;
    while (total < kMaxStageDriverListBytes && (c = std::fgetc(fp)) != EOF) {
        ++total;
        if (c == '\n') {
            takeLine();
            continue;
        }
        // Characters past the limit are dropped but still count towards the total, and the next
        // line starts normally.
        if (line.size() < kMaxLine)
            line.push_back(static_cast<char>(c));
    }
    // Takes a last line that has no newline.
    if (!line.empty())
        takeLine();
    std::fclose(fp);
    return true;
}

bool LQF_IsPlainFileName(const CString& name)
{
    const std::string text = name.GetString();
    return !text.empty() && text != "." && text != ".." && text.find('/') == std::string::npos &&
           text.find('\\') == std::string::npos && text.find('\0') == std::string::npos;
}
