#pragma once
// A fresh empty folder under the system's temporary folder, removed with everything in it on destruction.

#include <filesystem>
#include <string>

namespace lqtest {

class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The path of name inside the folder, as a string for the C-string APIs.
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

} // namespace lqtest
