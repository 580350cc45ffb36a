#pragma once
// The office engine: a headless spreadsheet office driven over its component bridge, on a private
// profile and a per-user named pipe (never TCP). It lives in the module LqExcelOffice, loaded here on first
// use, so nothing that merely links this layer loads the office's libraries.

#include <lqexcel/lqexcellayer_export.h>

#include <lqexcel/WorkbookEngine.h>

#include <memory>
#include <string>

namespace lqexcel {

struct OfficeOptions
{
    // The pipe's name; empty: LQ_OFFICE_PIPE from the environment, else "lqexcel-<user id>".
    std::string pipe;
    // The private profile folder (made 0700); empty: LQ_OFFICE_PROFILE, else a folder under the user's
    // cache folder.
    std::string profile;
    // The office program; empty: LQ_OFFICE_PROGRAM, else "soffice" on the PATH.
    std::string program;
    // A call that takes longer fails naming its operation; the next call restarts the office once.
    int callTimeoutMs = 30000;
    // How long a started office may take to open its pipe.
    int startTimeoutMs = 60000;
};

// The options with every empty field filled in as described above.
LQEXCELLAYER_EXPORT OfficeOptions ResolveOfficeOptions(OfficeOptions options);
// The office program's full path, empty when none is installed. Starts nothing.
LQEXCELLAYER_EXPORT std::string FindOfficeProgram(const std::string& program = {});
// "10.0" when an office is installed, else empty. Starts nothing.
LQEXCELLAYER_EXPORT std::string InstalledVersion();
// The office engine; null with the reason in `error` when the module cannot be loaded. The office itself
// starts (or an office already on the pipe is reused) with the first call; one the engine started ends
// when the engine goes.
LQEXCELLAYER_EXPORT std::unique_ptr<WorkbookEngine> CreateOfficeEngine(const OfficeOptions& options,
                                                                       std::string* error = nullptr);

// The office engine of this program's session, shared by every report: made on the first call (the
// office itself starts with the engine's first call) and kept until EndOfficeSession, so only the first
// report waits for the office to start. An office that ended meanwhile is started afresh by the next
// report. Null with the reason in `error` when the module cannot be loaded.
LQEXCELLAYER_EXPORT std::shared_ptr<WorkbookEngine> SessionOfficeEngine(std::string* error = nullptr);
// The options the session engine is made with (tests give their own pipe and profile); they apply from
// the next session.
LQEXCELLAYER_EXPORT void SetOfficeSessionOptions(const OfficeOptions& options);
// Ends the session: the office it started ends once no report holds the engine any more (an office it
// found on the pipe runs on). The program calls it on its way out; an office whose program ends without
// it (a crash, a kill) is ended by its keeper process.
LQEXCELLAYER_EXPORT void EndOfficeSession();

// The module's entry point.
using CreateOfficeEngineFunction = WorkbookEngine* (*)(const OfficeOptions* options);
constexpr const char* kCreateOfficeEngineSymbol = "LqExcelOffice_Create";

} // namespace lqexcel
