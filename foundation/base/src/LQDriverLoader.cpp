#include <lqbase/LQDriverLoader.h>

#include <win32/FileReplace.h>
#include <win32/LastError.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <dlfcn.h>
#include <sys/stat.h>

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

// Only the owner may write a library that is loaded, or the folder it lies in.
bool othersMayWrite(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) != 0 || (st.st_mode & (S_IWOTH | S_IWGRP)) != 0;
}

// The real path of `name` inside `folder` when it is a regular file there (no link leads out of it).
std::string resolvedInside(const std::string& folder, const std::string& name)
{
    char* realFolder = ::realpath(folder.c_str(), nullptr);
    if (!realFolder)
        return std::string();
    const std::string base = std::string(realFolder) + "/";
    std::free(realFolder);
    char* realFile = ::realpath((base + name).c_str(), nullptr);
    if (!realFile)
        return std::string();
    const std::string file = realFile;
    std::free(realFile);
    struct stat st
    {
    };
    if (file.compare(0, base.size(), base) != 0 || file.find('/', base.size()) != std::string::npos ||
        ::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::string();
    if (othersMayWrite(base) || othersMayWrite(file))
        return std::string();
    return file;
}

} // namespace

bool LQF_ReadDriverList(const char* path, std::vector<CString>& fileNames)
{
    fileNames.clear();
    std::FILE* fp = path ? std::fopen(path, "r") : nullptr;
    if (!fp)
        return false;
    std::string line;
    long total = 0;
    auto takeLine = [&] {
        // An entry line ("[name]") only names the entry; the device names itself.
        if (line.compare(0, sizeof kFileNameKey - 1, kFileNameKey) == 0 &&
            static_cast<int>(fileNames.size()) < kMaxDrivers) {
            const std::string name = trimmed(line.substr(sizeof kFileNameKey - 1));
            fileNames.push_back(CString(name.c_str()));
        }
        line.clear();
    };
    int c = 0;
    while (total < kMaxDriverListBytes && (c = std::fgetc(fp)) != EOF) {
        ++total;
        if (c == '\n') {
            takeLine();
            continue;
        }
        if (line.size() < kMaxLine)
            line.push_back(static_cast<char>(c));
    }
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

CString LQF_DriverFolder(const CString& folder)
{
    std::string text = folder.GetString();
    while (!text.empty() && (text.back() == '/' || text.back() == '\\'))
        text.pop_back();
    return CString((text + "/").c_str());
}

std::vector<CString> LQF_FindDriverLibraries(const CString& folder)
{
    std::vector<CString> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.GetString(), error)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() == ".so" &&
            entry.symlink_status(error).type() == std::filesystem::file_type::regular)
            names.push_back(CString(path.filename().string().c_str()));
        if (static_cast<int>(names.size()) >= kMaxDrivers)
            break;
    }
    return names;
}

void* LQF_OpenDriverFactory(const CString& folder, const CString& fileName, const char* exportName,
                            void** module)
{
    if (module)
        *module = nullptr;
    if (!exportName)
        return nullptr;
    void* library = LQF_OpenDriverLibrary(folder, fileName);
    void* symbol = LQF_FindDriverExport(library, exportName);
    if (!symbol) {
        LQF_CloseDriverLibrary(library);
        return nullptr;
    }
    if (module)
        *module = library;
    return symbol;
}

CString LQF_DriverLibraryPath(const CString& folder, const CString& fileName)
{
    if (!LQF_IsPlainFileName(fileName))
        return CString();
    return CString(resolvedInside(folder.GetString(), fileName.GetString()).c_str());
}

void* LQF_OpenDriverLibrary(const CString& folder, const CString& fileName)
{
    const CString path = LQF_DriverLibraryPath(folder, fileName);
    if (path.IsEmpty())
        return nullptr;
    return ::dlopen(path.GetString(), RTLD_NOW | RTLD_LOCAL);
}

void* LQF_FindDriverExport(void* module, const char* exportName)
{
    return module && exportName ? ::dlsym(module, exportName) : nullptr;
}

bool LQF_HasDriverExports(void* module, const char* const* exportNames, int count)
{
    for (int i = 0; i < count; ++i)
        if (!LQF_FindDriverExport(module, exportNames[i]))
            return false;
    return module != nullptr;
}

void LQF_CloseDriverLibrary(void* module)
{
    if (module)
        ::dlclose(module);
}

bool LQF_ReadActiveDeviceName(const char* path, CString& name)
{
    std::FILE* fp = path ? std::fopen(path, "r") : nullptr;
    if (!fp)
        return false;
    char line[1024];
    const bool read = std::fgets(line, sizeof line, fp) != nullptr;
    std::fclose(fp);
    if (!read)
        return false;
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    name = CString(text.c_str());
    return true;
}

bool LQF_WriteActiveDeviceName(const char* path, const CString& name)
{
    return path &&
           win32::ReplaceFile(path, std::string_view(name.GetString(), name.GetLength())) == ERROR_SUCCESS;
}
