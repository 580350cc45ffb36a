#pragma once
// The office process the engine starts: headless, invisible, no restore, on a private profile and a
// named pipe, in a process group of its own so that ending it ends its helper processes too. A small
// keeper process ends that group when this process goes without ending it (a crash, a kill), so no office
// outlives the program that started it.

#include <lqexcel/OfficeEngine.h>

#include <string>
#include <sys/types.h>

namespace lqexcel {

class OfficeProcess
{
public:
    OfficeProcess() = default;
    ~OfficeProcess() { Kill(); }
    OfficeProcess(const OfficeProcess&) = delete;
    OfficeProcess& operator=(const OfficeProcess&) = delete;

    // Makes the profile folder (0700, seeded so documents get no lock files) and starts the office; false
    // with the reason in `error`.
    bool Start(const OfficeOptions& options, std::string& error);
    bool Running();
    // Waits up to `ms` for the process to end by itself, then kills its group.
    void Stop(int ms);
    void Kill();
    pid_t Pid() const { return m_pid; }

    // The accept string of the pipe ("pipe,name=...;urp;StarOffice.ComponentContext").
    static std::string AcceptString(const std::string& pipe);
    // Prepares the profile folder; false when it cannot be made private.
    static bool PrepareProfile(const std::string& folder, std::string& error);
    // Where the office's pipe of that name lives (the office's own rule: the temporary folder, the user's
    // number, the name).
    static std::string PipePath(const std::string& pipe);
    // Whether the pipe, when it exists, is this user's: a socket owned by the user whose listener runs as
    // the user. False with the reason in `error`; another user's office must never receive our workbooks.
    static bool PipeIsOurs(const std::string& pipe, std::string& error);

private:
    // Starts the keeper of the group `pid`; without one the office still runs, only unguarded.
    void StartKeeper(pid_t pid);
    // Tells the keeper its office is ended here and reaps it.
    void StopKeeper();

    pid_t m_pid = -1;
    pid_t m_keeper = -1;
    int m_keeperPipe = -1;
};

} // namespace lqexcel
