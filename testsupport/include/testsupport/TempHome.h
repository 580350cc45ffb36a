#pragma once
// Points HOME, the XDG folders and the registry store file at a fresh temporary folder for the object's
// lifetime, so no test reads or writes the user's own settings; the previous environment comes back and the
// folder is removed on destruction. The test main holds one for the whole program.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lqtest {

class TempHome
{
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The registry store file inside the folder (LQ_REGISTRY_FILE).
    std::string RegistryFile() const { return (m_path / "registry").string(); }
    // XDG_CONFIG_HOME.
    std::filesystem::path ConfigHome() const { return m_path / ".config"; }

private:
    std::filesystem::path m_path;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

} // namespace lqtest
