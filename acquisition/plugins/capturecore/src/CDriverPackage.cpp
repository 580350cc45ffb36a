/*
 * Confines file access to one resolved folder and runs the package's library check or helper
 * program from it. The constructor resolves the folder once; CheckValidFrame and RunEnabler both
 * get their path from File, and an empty path ends them before anything is loaded or started.
 */
#include <capturecore/CDriverPackage.h>

#include <win32/ModuleName.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <dlfcn.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

std::string canonical(const std::string& path)
{
    // The error code keeps a missing path from throwing; it gives an empty string, which callers
    // treat as absent.
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(path, error);
    return error ? std::string() : resolved.string();
}

} // namespace

CString PluginFolder(const void* anchor)
{
    char name[4096] = {};
    const DWORD length = GetModuleFileNameA(GetModuleHandleFromAddress(anchor), name, sizeof name);
    if (length == 0 || length >= sizeof name)
        return CString();
    const std::filesystem::path folder = std::filesystem::path(name).parent_path();
    return CString((folder.string() + "/").c_str());
}

CDriverPackage::CDriverPackage(const CString& folder)
{
    const std::string resolved = canonical(folder.GetString());
    std::error_code error;
    if (!resolved.empty() && std::filesystem::is_directory(resolved, error))
        m_folder = resolved.c_str();
}

CString CDriverPackage::FolderBeside(const void* anchor, const CString& camera)
{
    const CString plugin = PluginFolder(anchor);
    return plugin.IsEmpty() ? CString() : plugin + camera;
}

CString CDriverPackage::File(const CString& name) const
{
    if (m_folder.IsEmpty() || name.IsEmpty() || name.Find('/') >= 0)
        return CString();
    const std::string resolved = canonical(std::string(m_folder.GetString()) + "/" + name.GetString());
    // The closing slash matters: without it, a folder "/p/cam" would also match "/p/cam2/tool".
    // Both sides are canonical, so links are already resolved when they are compared.
    const std::string prefix = std::string(m_folder.GetString()) + "/";
    if (resolved.compare(0, prefix.size(), prefix) != 0)
        return CString(); // a link out of the package
    return resolved.c_str();
}

int CDriverPackage::CheckValidFrame(const CString& library, int attempts) const
{
    const CString path = File(library);
    if (path.IsEmpty())
        return -1;
    bool called = false;
    int result = 0;
    // A failed load or a missing export uses up an attempt too. With 3 attempts and answers 0, 0,
    // 5 the result is 5; once the export has been called, later load failures no longer give -1.
    for (int attempt = 0; attempt < attempts && (!called || result == 0); ++attempt) {
        void* module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        if (!module)
            continue;
        using CheckFn = int (*)();
        if (auto check = reinterpret_cast<CheckFn>(dlsym(module, "CheckValidFrame"))) {
            result = check();
            called = true;
        }
        dlclose(module);
    }
    return called ? result : -1;
}

int CDriverPackage::RunEnabler(const CString& program, const CString& argument, int timeoutMs) const
{
    const CString path = File(program);
    if (path.IsEmpty())
        return 0;
    std::string file = path.GetString();
    std::string arg = argument.GetString();
    // The argument is passed as one string, so spaces in it do not split it.
    char* argv[] = {file.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, file.c_str(), nullptr, nullptr, argv, environ) != 0)
        return 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (true) {
        // Polls without blocking so that the deadline can be checked. The exit status is not
        // looked at: a program that ends with an error in time also gives 1.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return 1;
        if (done < 0)
            return 0;
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            // Collects the killed child, which would otherwise remain as a zombie process.
            waitpid(pid, &status, 0);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
