/*
 * Redirects the home, XDG and registry variables of the whole process into a fresh temporary
 * folder while the object lives. The constructor saves each old value in m_saved before
 * overwriting it; the destructor restores them and then deletes the folder.
 */
#include <testsupport/TempHome.h>

#include "TempFolder.h"

#include <cstdlib>
#include <system_error>

namespace lqtest {

TempHome::TempHome() : m_path(MakeTempFolder("lqhome"))
{
    const std::pair<const char*, std::filesystem::path> vars[] = {
        {"HOME", m_path},
        {"XDG_CONFIG_HOME", m_path / ".config"},
        {"XDG_DATA_HOME", m_path / ".local/share"},
        {"XDG_CACHE_HOME", m_path / ".cache"},
        {"XDG_STATE_HOME", m_path / ".local/state"},
        {"LQ_REGISTRY_FILE", m_path / "registry"},
        // Sockets of the program (the partner channel) go here, never into the user's session folder.
        {"XDG_RUNTIME_DIR", m_path / "run"},
    };
    std::error_code made;
    std::filesystem::create_directory(m_path / "run", made);
    // The XDG specification wants the runtime folder at mode 0700; create_directory alone leaves
    // the mode to the umask.
    std::filesystem::permissions(m_path / "run", std::filesystem::perms::owner_all, made);
    for (const auto& [name, value] : vars) {
        const char* old = std::getenv(name);
        // nullopt marks a variable that was unset, so the destructor unsets it again, while one
        // set to "" comes back empty.
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name, value.c_str(), 1);
    }
}

TempHome::~TempHome()
{
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        if (it->second)
            ::setenv(it->first.c_str(), it->second->c_str(), 1);
        else
            ::unsetenv(it->first.c_str());
    }
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

} // namespace lqtest
