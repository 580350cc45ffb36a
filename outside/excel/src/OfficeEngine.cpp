/*
 * Finds the office program, fills in its options and loads the module that provides the real
 * engine. CreateOfficeEngine opens that module on first use and keeps its entry point for the
 * process, then passes it options completed by ResolveOfficeOptions. On top of this sits one
 * shared session behind a mutex: SessionOfficeEngine creates its engine when needed, and
 * EndOfficeSession lets it go.
 */
#include <lqexcel/OfficeEngine.h>

#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace lqexcel {
namespace {

// An unset variable and an empty one look the same to callers, so both lead to the next fallback.
std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsExecutable(const std::string& path)
{
    std::error_code ec;
    // Directories usually carry the execute bit too, so the file type is tested as well. The
    // error_code form keeps an unreadable path from throwing.
    return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

std::string ModulePath()
{
    std::string path = Env("LQ_EXCEL_OFFICE_MODULE");
    if (!path.empty())
        return path;
    // The module lives beside this library.
    Dl_info info{};
    // The address of a function from this library tells dladdr which file it was loaded from.
    if (dladdr(reinterpret_cast<void*>(&InstalledVersion), &info) && info.dli_fname)
        return (std::filesystem::path(info.dli_fname).parent_path() / "libLqExcelOffice.so").string();
    return "libLqExcelOffice.so";
}

} // namespace

std::string FindOfficeProgram(const std::string& program)
{
    std::string name = program.empty() ? Env("LQ_OFFICE_PROGRAM") : program;
    if (name.empty())
        name = "soffice";
    // A name with a slash is taken as a path and is not looked up in PATH.
    if (name.find('/') != std::string::npos)
        return IsExecutable(name) ? name : std::string();
    const std::string path = Env("PATH");
    std::size_t start = 0;
    while (start <= path.size()) {
        // After the last colon find gives npos, which min cuts to the length. For "/a:/b" the
        // folders end at 2 and 5; start then becomes 6, past the length of 5, and the loop stops.
        const std::size_t end = std::min(path.find(':', start), path.size());
        const std::string folder = path.substr(start, end - start);
        if (!folder.empty() && IsExecutable(folder + "/" + name))
            return folder + "/" + name;
        start = end + 1;
    }
    return {};
}

// Tells whether an office program can be found; the program is not run, and the string is fixed.
std::string InstalledVersion() { return FindOfficeProgram().empty() ? std::string() : std::string("10.0"); }

// For each field a value from the caller wins, then the environment, then a default. The program
// may still be empty afterwards, when none is found.
OfficeOptions ResolveOfficeOptions(OfficeOptions options)
{
    if (options.pipe.empty())
        options.pipe = Env("LQ_OFFICE_PIPE");
    if (options.pipe.empty())
        options.pipe = "lqexcel-" + std::to_string(::getuid());
    if (options.profile.empty())
        options.profile = Env("LQ_OFFICE_PROFILE");
    if (options.profile.empty()) {
        std::string cache = Env("XDG_CACHE_HOME");
        if (cache.empty()) {
            std::string home = Env("HOME");
            if (home.empty()) {
                const passwd* pw = ::getpwuid(::getuid());
                home = pw && pw->pw_dir ? pw->pw_dir : "/tmp";
            }
            cache = home + "/.cache";
        }
        options.profile = cache + "/Quendal/office-profile";
    }
    if (options.program.empty())
        options.program = FindOfficeProgram();
    return options;
}

std::unique_ptr<WorkbookEngine> CreateOfficeEngine(const OfficeOptions& options, std::string* error)
{
    static std::mutex mutex;
    static CreateOfficeEngineFunction create = nullptr;
    static std::string loadError;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // A failed load is remembered: later calls return the same error without trying again.
        if (!create && loadError.empty()) {
            const std::string path = ModulePath();
            // Never unloaded: the office bridge keeps threads and types of its own.
            void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!module) {
                const char* reason = ::dlerror();
                loadError = "cannot load " + path + ": " + (reason ? reason : "");
            } else {
                create =
                    reinterpret_cast<CreateOfficeEngineFunction>(::dlsym(module, kCreateOfficeEngineSymbol));
                if (!create)
                    loadError = path + " has no " + kCreateOfficeEngineSymbol;
            }
        }
        if (!create) {
            if (error)
                *error = loadError;
            return nullptr;
        }
    }
    // Done outside the lock, so starting one engine does not block other callers. The module gets
    // a pointer to this local, which lasts only until the function returns.
    const OfficeOptions resolved = ResolveOfficeOptions(options);
    return std::unique_ptr<WorkbookEngine>(create(&resolved));
}

namespace {

// The mutex guards both the options and the engine.
struct Session
{
    std::mutex mutex;
    OfficeOptions options;
    std::shared_ptr<WorkbookEngine> engine;
};

// Never destroyed: at exit the bridge's libraries may be gone before any handler of ours runs, so a
// session nobody ended is not ended through them; the office's keeper ends it when this process goes.
Session& TheSession()
{
    static Session* session = new Session;
    return *session;
}

} // namespace

std::shared_ptr<WorkbookEngine> SessionOfficeEngine(std::string* error)
{
    Session& session = TheSession();
    const std::lock_guard<std::mutex> lock(session.mutex);
    if (session.engine)
        return session.engine;
    // Created under the lock, so two threads asking at once share one engine. On failure the
    // session stays empty and the next call tries again.
    std::unique_ptr<WorkbookEngine> engine = CreateOfficeEngine(session.options, error);
    if (!engine)
        return nullptr;
    session.engine = std::move(engine);
    return session.engine;
}

void SetOfficeSessionOptions(const OfficeOptions& options)
{
    Session& session = TheSession();
    const std::lock_guard<std::mutex> lock(session.mutex);
    // Read when an engine is created, so a session already running keeps its old options.
    session.options = options;
}

void EndOfficeSession()
{
    std::shared_ptr<WorkbookEngine> engine;
    {
        Session& session = TheSession();
        const std::lock_guard<std::mutex> lock(session.mutex);
        // Empties the session, so the next SessionOfficeEngine call creates a new engine even if
        // someone still holds this one.
        engine.swap(session.engine);
    }
    // Outside the lock: ending the office takes a moment, and a report may hold the engine still.
    engine.reset();
}

} // namespace lqexcel
