/*
 * Starts an office as a child in a process group of its own, checks who owns the pipe it listens
 * on, and ends the whole group again. Start ends any earlier office, prepares the profile, spawns
 * the program and forks a keeper that waits on a pipe from this process. One byte on that pipe
 * means the office was ended here; end of file means the owner died, and the keeper kills the
 * group. Running, Stop and Kill share m_pid, which is both the child and its group, and is -1
 * while there is none.
 */
#include "OfficeProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace lqexcel {

// The office gets this text in --accept and the engine resolves the same text behind "uno:", so
// both ends name one pipe.
std::string OfficeProcess::AcceptString(const std::string& pipe)
{
    return "pipe,name=" + pipe + ";urp;StarOffice.ComponentContext";
}

// Pipe "lqexcel-1000" of user 1000 gives /tmp/OSL_PIPE_1000_lqexcel-1000 when /tmp is writable.
std::string OfficeProcess::PipePath(const std::string& pipe)
{
    const char* folder = ::access("/tmp", W_OK) == 0 ? "/tmp" : "/var/tmp";
    return std::string(folder) + "/OSL_PIPE_" + std::to_string(::getuid()) + "_" + pipe;
}

bool OfficeProcess::PipeIsOurs(const std::string& pipe, std::string& error)
{
    const std::string path = PipePath(pipe);
    struct stat st
    {
    };
    // lstat does not follow links, so a symbolic link planted under the pipe's name fails the
    // socket test below.
    if (::lstat(path.c_str(), &st) != 0)
        return true; // no pipe yet: the office this engine starts makes it
    if (!S_ISSOCK(st.st_mode) || st.st_uid != ::getuid()) {
        error = "the office pipe " + path + " is not this user's; no workbook is sent through it";
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for the closing zero, which the zeroed address supplies.
    if (path.size() >= sizeof address.sun_path) {
        ::close(fd);
        error = "the office pipe name is too long: " + path;
        return false;
    }
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    bool ours = true;
    // The file's owner tells who made the socket, not who listens on it now. Connecting lets the
    // kernel name the listener's user.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        ucred cred{};
        socklen_t size = sizeof cred;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || cred.uid != ::getuid()) {
            error = "the office listening on " + path + " runs as another user; no workbook is sent to it";
            ours = false;
        }
    }
    // A pipe nobody listens on is left for the office to replace.
    ::close(fd);
    return ours;
}

bool OfficeProcess::PrepareProfile(const std::string& folder, std::string& error)
{
    // The error is not looked at here: a folder that could not be made fails the lstat below.
    std::error_code ec;
    std::filesystem::create_directories(folder + "/user", ec);
    struct stat st
    {
    };
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        error = "the office profile " + folder + " is not a folder of this user";
        return false;
    }
    if (::chmod(folder.c_str(), 0700) != 0) {
        error = "cannot make the office profile " + folder + " private: " + std::strerror(errno);
        return false;
    }
    // Documents get no lock files, so a killed office leaves none behind.
    const std::string settings = folder + "/user/registrymodifications.xcu";
    // Written only when missing, so settings the office has stored there since are kept.
    if (!std::filesystem::exists(settings, ec)) {
        std::ofstream out(settings);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
               "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
               "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"UseLocking\" "
               "oor:op=\"fuse\"><value>false</value></prop></item>\n"
               "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"FirstRun\" "
               "oor:op=\"fuse\"><value>false</value></prop></item>\n"
               "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"ShowTipOfTheDay\" "
               "oor:op=\"fuse\"><value>false</value></prop></item>\n"
               "</oor:items>\n";
    }
    return true;
}

bool OfficeProcess::Start(const OfficeOptions& options, std::string& error)
{
    // The object holds one office; without this the number of an earlier one would be overwritten
    // and its group could no longer be ended.
    Kill();
    if (options.program.empty()) {
        error = "no office is installed (soffice not found)";
        return false;
    }
    if (!PrepareProfile(options.profile, error))
        return false;
    std::vector<std::string> args = {options.program,
                                     "--headless",
                                     "--invisible",
                                     "--norestore",
                                     "--nologo",
                                     "--nodefault",
                                     "--nolockcheck",
                                     "-env:UserInstallation=file://" + options.profile,
                                     "--accept=" + AcceptString(options.pipe)};
    // argv points into the strings of args, so args must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The office's own messages go to a log in the profile, never to our caller's pipes.
    const std::string log = options.profile + "/office.log";
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in the order they were added, so errors follow standard output into the log
    // opened just before.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Group 0 means a new group numbered like the child, which is what lets kill take -m_pid. The
    // empty mask keeps signals blocked in the calling thread from staying blocked in the office.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    posix_spawnattr_setpgroup(&attr, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    pid_t pid = -1;
    // posix_spawn returns the error number itself and does not report through errno.
    const int rc = posix_spawn(&pid, args[0].c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        error = "cannot start " + options.program + ": " + std::strerror(rc);
        return false;
    }
    m_pid = pid;
    StartKeeper(pid);
    return true;
}

void OfficeProcess::StartKeeper(pid_t pid)
{
    // Close-on-exec keeps the write end out of programs started later; a copy held there would
    // keep end of file from reaching the keeper.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return;
    const pid_t keeper = ::fork();
    if (keeper == 0) {
        // Only async-signal-safe calls here: the parent has other threads. No descriptor but the pipe
        // stays open, so the keeper holds no one else's pipe open.
        const int in = fds[0];
        const int devnull = ::open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            ::dup2(devnull, 0);
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
        }
        // Puts the read end at 3 or above, so that everything around it can be closed in two
        // ranges. With the copy at 6, descriptors 3 to 5 go and then all from 7 on, among them the
        // keeper's own copy of the write end, which would hold off end of file for good.
        const int moved = ::fcntl(in, F_DUPFD, 3);
        if (moved >= 3) {
            ::close_range(3, static_cast<unsigned>(moved) - 1, 0);
            ::close_range(static_cast<unsigned>(moved) + 1, ~0U, 0);
        }
        const int fd = moved >= 3 ? moved : in;
        char c = 0;
        ssize_t n = 0;
        do {
            n = ::read(fd, &c, 1);
        } while (n < 0 && errno == EINTR);
        // End of file without a word: the owner is gone.
        if (n != 1)
            ::kill(-pid, SIGKILL);
        ::_exit(0);
    }
    ::close(fds[0]);
    if (keeper < 0) {
        ::close(fds[1]);
        return;
    }
    m_keeper = keeper;
    m_keeperPipe = fds[1];
}

void OfficeProcess::StopKeeper()
{
    if (m_keeperPipe >= 0) {
        // The byte has to go before the close, or the keeper would take the end of file for a
        // crash and kill the group.
        const char word = 'q';
        while (::write(m_keeperPipe, &word, 1) < 0 && errno == EINTR) {
        }
        ::close(m_keeperPipe);
        m_keeperPipe = -1;
    }
    // The keeper exits as soon as it has read the byte, so this wait is short and leaves no
    // zombie.
    if (m_keeper > 0) {
        int status = 0;
        while (::waitpid(m_keeper, &status, 0) < 0 && errno == EINTR) {
        }
        m_keeper = -1;
    }
}

bool OfficeProcess::Running()
{
    if (m_pid <= 0)
        return false;
    int status = 0;
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
        // The launcher may end while the office it started runs on in the group.
        if (::kill(-m_pid, 0) == 0)
            return true;
        StopKeeper();
        m_pid = -1;
        return false;
    }
    return true;
}

// Sends no signal while it waits: the caller has already asked the office to end. It looks every
// 20 ms for the whole group to be gone, not just for the child.
void OfficeProcess::Stop(int ms)
{
    if (m_pid <= 0)
        return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        ::waitpid(m_pid, &status, WNOHANG);
        if (::kill(-m_pid, 0) != 0) {
            StopKeeper();
            m_pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Kill();
}

// Harmless to repeat, since m_pid is -1 afterwards. The wait reaps the child, which would
// otherwise stay as a zombie.
void OfficeProcess::Kill()
{
    if (m_pid <= 0)
        return;
    StopKeeper();
    ::kill(-m_pid, SIGKILL);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
}

} // namespace lqexcel
