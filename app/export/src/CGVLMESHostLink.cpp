/*
 * Runs a partner module inside a separate host process and talks to it over a socket pair, one
 * fixed-size frame per request and one per answer. Start checks the module, spawns the host, waits
 * for its ready frame and keeps the export bits that frame carries. Exchange then lets the module
 * ask for a kind of value and sends it the matching elements of a measure. End is the orderly way
 * out, while Stop closes the socket and kills the process. A failed or unexpected answer in Call
 * goes through Stop, so a later exchange needs a new Start.
 */
#include <quendalexport/CGVLMESHostLink.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEResultBase.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqstagemanager/CLQStageManager.h>

#include <mfcwnd/MessageBox.h>

#include <chrono>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Each of these texts is shown by say, which puts the path in question in place of "%s".
constexpr UINT kRefusedString = 24740;
constexpr UINT kStoppedString = 24741;
constexpr UINT kNoHostString = 24742;
// The host loads Qt and the module before it speaks.
constexpr int kReadyTimeoutMs = 10000;
// How long an ended host may take to leave before it is killed.
constexpr int kLeaveTimeoutMs = 2000;

// The value kinds by index.
constexpr GUID kKinds[CGVLMESHostLink::kLastKindIndex + 1] = {
    GEID_RESULT_X,
    GEID_RESULT_Y,
    GEID_RESULT_Z,
    GEID_RESULT_POSITION,
    GEID_RESULT_POLAR_RADIUS,
    GEID_RESULT_POLAR_AZIMUTH,
    GEID_RESULT_DISTANCE,
    GEID_RESULT_DISTANCE_DIFFERENCE_X,
    GEID_RESULT_DISTANCE_DIFFERENCE_Y,
    GEID_RESULT_DISTANCE_DIFFERENCE_Z,
    GEID_RESULT_ANGLE,
    GEID_RESULT_STRAIGHTNESS,
    GEID_RESULT_PROFILE_PLUS,
    GEID_RESULT_PROFILE_MINUS,
    GEID_RESULT_RADIUS,
    GEID_RESULT_DIAMETER,
    GEID_RESULT_AREA,
    GEID_RESULT_CIRCUMFERENCE,
    GEID_RESULT_CIRCULARITY,
    GEID_RESULT_FOCUS_1_X,
    GEID_RESULT_FOCUS_1_Y,
    GEID_RESULT_FOCUS_2_X,
    GEID_RESULT_FOCUS_2_Y,
    GEID_RESULT_FOCUS_DISTANCE,
    GEID_RESULT_MAJOR_RADIUS,
    GEID_RESULT_MINOR_RADIUS,
    GEID_RESULT_MAJOR_DIAMETER,
    GEID_RESULT_MINOR_DIAMETER,
    GEID_RESULT_WIDTH,
    GEID_RESULT_HEIGHT,
    GEID_RESULT_START_ANGLE,
    GEID_RESULT_END_ANGLE,
    GEID_RESULT_SWEEP_ANGLE,
    GEID_RESULT_LENGTH,
    GEID_RESULT_ANGULARITY,
    GEID_RESULT_PARALLELISM,
    GEID_RESULT_PERPENDICULARITY,
    GEID_RESULT_CONCENTRICITY,
    GEID_RESULT_CIRCULAR_MIL,
};

// The fixed indexes are positions in kKinds, counted from zero. Moving an entry there means
// changing them here and in isAngleIndex too.
constexpr int kAreaIndex = 16;
// Circular mils are a unit of their own, whatever the stage's unit.
constexpr int kCircularMilIndex = 38;

// In kKinds, 5 is the polar azimuth, 10 the angle, and 30 to 32 the start, end and sweep angles.
// None of them may be scaled by a length unit.
bool isAngleIndex(int index) { return index == 5 || index == 10 || (index >= 30 && index <= 32); }

// Without a path the placeholder is replaced by nothing. The call returns when the user has closed
// the box.
void say(UINT id, const CString& path = CString())
{
    CString text;
    text.LoadString(id);
    text.Replace("%s", path.GetString());
    AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
}

// Adds the slash only where it is missing, so "/opt/a" and "/opt/a/" give the same file path.
CString folderFile(const CString& folder, const char* name)
{
    CString path = folder;
    if (path.IsEmpty() || path[path.GetLength() - 1] != '/')
        path += "/";
    return path + name;
}

} // namespace

CGVLMESHostLink::CGVLMESHostLink(const CString& programFolder)
    : CGVLMESHostLink(folderFile(programFolder, kModuleName), folderFile(programFolder, kHostName))
{
}

// Only the paths are kept here; the module is not looked at and no process exists until Start.
CGVLMESHostLink::CGVLMESHostLink(const CString& modulePath, const CString& hostPath)
    : m_modulePath(modulePath), m_hostPath(hostPath)
{
}

// The host is killed without being asked to end the module. Call End first where the module should
// get its end request.
CGVLMESHostLink::~CGVLMESHostLink() { Stop(false); }

// An index outside the table gives an empty GUID, which Exchange takes as nothing to send.
CLQGUID CGVLMESHostLink::KindOfIndex(int index)
{
    return index >= 0 && index <= kLastKindIndex ? CLQGUID(kKinds[index]) : CLQGUID();
}

// Returns false only for an element without a nominal. Angles and circular mils go out unscaled,
// the rest is scaled by the unit factor, and an area by its square. With a factor of 0.001 a
// length of 2000 becomes 2, and an area of 2000000 becomes 2 as well.
bool CGVLMESHostLink::ValueToSend(const CGEResultElement& element, int index, LQCalibrationUnit unit,
                                  double& value)
{
    const CGENominal* nominal = element.GetNominal();
    if (!nominal)
        return false;
    value = nominal->GetMeasure();
    if (nominal->GetAngleProperty() || isAngleIndex(index) || index == kCircularMilIndex)
        return true;
    // The 1.0 is converted in place, which turns it into the factor for one micrometre.
    double factor = 1.0;
    // A pixel value has no length: it goes as it is.
    if (!CLQCalibrationManager::ChangeUnit(factor, unit, LQCU_UM))
        return true;
    value *= index == kAreaIndex ? factor * factor : factor;
    return true;
}

// Takes over a connected descriptor and its process, after ending whatever host was there. The
// link owns both from now on: Stop closes the one and kills the other. A pid of zero or less is
// neither killed nor waited for. The next Start skips the module check and the spawn but still
// waits for the ready frame.
void CGVLMESHostLink::AttachHost(int fd, pid_t pid)
{
    Stop(false);
    m_fd = fd;
    m_pid = pid;
    m_attached = true;
}

// A missing module gives kMissing without a message, so the caller can treat it as not installed.
// kFailed comes after the user has been told why, and kDamaged leaves the telling to the caller.
CGVLMESHostLink::Answer CGVLMESHostLink::Start()
{
    if (!m_attached) {
        // A second Start first ends the host of the one before, so no process or descriptor is
        // left behind.
        Stop(false);
        switch (gvlmes::CheckModule(m_modulePath.GetString())) {
        case gvlmes::Trust::kMissing:
            return kMissing;
        case gvlmes::Trust::kRefused:
            say(kRefusedString, m_modulePath);
            return kFailed;
        case gvlmes::Trust::kTrusted:
            break;
        }
        // ends[0] stays in this process and ends[1] goes to the host. Both are close-on-exec, so
        // neither slips into some other program started meanwhile.
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            say(kNoHostString, m_hostPath);
            return kFailed;
        }
        // Above the descriptor the child gets, so dup2 always clears close-on-exec.
        const int childEnd = ::fcntl(ends[1], F_DUPFD_CLOEXEC, gvlmes::kHostFd + 1);
        ::close(ends[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, childEnd, gvlmes::kHostFd);
        // Nothing else the program has open reaches the module.
        posix_spawn_file_actions_addclosefrom_np(&actions, gvlmes::kHostFd + 1);
        // argv points into these strings, so they have to live until posix_spawn has returned. The
        // host gets the module's path as its first argument.
        const std::string host = m_hostPath.GetString();
        const std::string module = m_modulePath.GetString();
        char* argv[] = {const_cast<char*>(host.c_str()), const_cast<char*>(module.c_str()), nullptr};
        pid_t pid = -1;
        // posix_spawn returns an error number and not -1, so the test below is for any nonzero
        // value. A failed fcntl takes the same way out through the -1.
        const int spawned =
            childEnd >= 0 ? ::posix_spawn(&pid, host.c_str(), &actions, nullptr, argv, environ) : -1;
        posix_spawn_file_actions_destroy(&actions);
        // If this process kept the child's end open, recv would not report the end of the stream
        // when the host exits.
        if (childEnd >= 0)
            ::close(childEnd);
        if (spawned != 0) {
            ::close(ends[0]);
            say(kNoHostString, m_hostPath);
            return kFailed;
        }
        m_fd = ends[0];
        m_pid = pid;
    }
    // An attached host serves for one Start; the next one spawns its own.
    m_attached = false;
    gvlmes::Frame ready;
    if (!ReadFrame(ready, kReadyTimeoutMs) || !gvlmes::IsAnswerTo(ready, gvlmes::kReady)) {
        Stop(true);
        return kFailed;
    }
    // The host can refuse the module as well, even after the check above has passed.
    if (ready.status == gvlmes::kRefused) {
        Stop(false);
        say(kRefusedString, m_modulePath);
        return kFailed;
    }
    if (ready.status == gvlmes::kNotLoadable) {
        Stop(false);
        return kDamaged;
    }
    // The ready frame's value is a set of bits, one for each function the module exports. Decode
    // has already turned down frames with unknown bits.
    m_exports = static_cast<std::uint32_t>(ready.value);
    if (!(m_exports & gvlmes::kHasStartModule))
        return kDamaged;
    gvlmes::Frame reply;
    // When this fails, Call has already stopped the host and told the user.
    if (!Call(gvlmes::kStartModule, reply))
        return kFailed;
    return kStarted;
}

void CGVLMESHostLink::SendValues(CGEMeasureBase* measure)
{
    if (measure)
        Exchange(measure);
}

void CGVLMESHostLink::SendProgramValues(CGEProgramBase* program)
{
    if (!program)
        return;
    for (int i = 0; i < program->GetMeasureCount(); ++i)
        if (CGEMeasureBase* measure = program->GetMeasure(i))
            Exchange(measure);
}

// Asks the module whether it wants a value, then which kind, and sends each supported element of
// that kind. Index 15, for example, selects the diameters, and a measure with two of them gives
// two kSetValue calls. An answer of 0 to the first question or a negative index ends the exchange
// quietly.
void CGVLMESHostLink::Exchange(CGEMeasureBase* measure)
{
    if (!IsRunning())
        return;
    bool damaged = false;
    gvlmes::Frame reply;
    if (m_exports & gvlmes::kHasIsRequest) {
        if (!Call(gvlmes::kIsRequest, reply))
            return;
        if (reply.status == gvlmes::kDone && reply.value == 0)
            return;
        // The fault is only noted, so the next question is still put and the user sees one message
        // for the whole exchange.
        damaged = reply.status != gvlmes::kDone;
    } else {
        damaged = true;
    }
    int index = -1;
    if (m_exports & gvlmes::kHasGetItemValue) {
        if (!Call(gvlmes::kGetItemValue, reply))
            return;
        if (reply.status == gvlmes::kDone) {
            index = reply.value;
            if (index < 0)
                return;
        } else {
            damaged = true;
        }
    } else {
        damaged = true;
    }
    if (damaged || !(m_exports & gvlmes::kHasSetValue)) {
        CString text;
        text.LoadString(kDamagedString);
        AfxMessageBox(text.GetString(), MB_OK);
        return;
    }
    const CLQGUID kind = KindOfIndex(index);
    if (kind == CLQGUID())
        return;
    // A unit source set on the link goes before the stage manager's active output format. It is
    // read once, so the values of one exchange share a unit.
    const LQCalibrationUnit unit =
        m_outputUnit ? m_outputUnit() : LQF_GetStageManager().GetActiveOutputFormat();
    for (int r = 0; r < measure->GetMeasureResultCount(); ++r) {
        CGEResultBase* result = measure->GetMeasureResult(r);
        if (!result)
            continue;
        for (int e = 0; e < result->GetResultElementCount(); ++e) {
            const CGEResultElement* element = result->GetResultElement(e);
            double value = 0.0;
            if (!element || !element->IsSupport() || element->GetResultID() != kind ||
                !ValueToSend(*element, index, unit, value))
                continue;
            // The host is already stopped when this fails, so the remaining elements are given up.
            if (!Call(gvlmes::kSetValue, reply, value))
                return;
        }
    }
}

// Lets the module finish before the connection is closed. If that last call fails, Stop has
// already cleaned up and nothing is left to do here.
void CGVLMESHostLink::End()
{
    if (!IsRunning())
        return;
    gvlmes::Frame reply;
    if ((m_exports & gvlmes::kHasEndModule) && !Call(gvlmes::kEndModule, reply))
        return;
    ::close(m_fd);
    m_fd = -1;
    // Given a moment to leave on its own, then stopped.
    if (m_pid > 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLeaveTimeoutMs);
        // With WNOHANG, waitpid gives 0 while the host still runs. Its pid, or -1 on an error,
        // ends the loop. The blocking wait after the kill collects the process, so no zombie
        // stays.
        while (::waitpid(m_pid, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, nullptr, 0);
                break;
            }
            ::usleep(10000);
        }
        m_pid = -1;
    }
}

// Sends one request and waits for its answer. On a false return from a running host, that host has
// been stopped and the user told. The number travels only with kSetValue, as Encode leaves it out
// of other frames.
bool CGVLMESHostLink::Call(std::uint8_t type, gvlmes::Frame& reply, double number)
{
    if (!IsRunning())
        return false;
    // A host that spoke unasked, or has gone, is broken.
    pollfd pending{m_fd, POLLIN, 0};
    // Bytes already waiting here would otherwise be read as the answer to the request about to be
    // sent.
    if (::poll(&pending, 1, 0) != 0) {
        Stop(true);
        return false;
    }
    gvlmes::Frame request;
    request.type = type;
    request.number = number;
    const gvlmes::Bytes bytes = gvlmes::Encode(request);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a vanished host into an error instead of a SIGPIPE that would end the
        // program. With MSG_DONTWAIT a full socket buffer counts as a failure and does not hang
        // the caller.
        const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Stop(true);
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    if (!ReadFrame(reply, m_timeoutMs) || !gvlmes::IsAnswerTo(reply, type)) {
        Stop(true);
        return false;
    }
    return true;
}

// The timeout covers the whole frame, not each read. With 10000 ms, a first piece after 9000 ms
// leaves 1000 ms for the rest. Ending the host on failure is left to the caller.
bool CGVLMESHostLink::ReadFrame(gvlmes::Frame& frame, int timeoutMs)
{
    gvlmes::Bytes bytes{};
    std::size_t got = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (got < bytes.size()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The count is cut to whole milliseconds, so less than one left already counts as over.
        // This also keeps a negative timeout, which would wait forever, away from poll.
        if (left.count() <= 0)
            return false;
        pollfd ready{m_fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return false;
        const ssize_t n = ::recv(m_fd, bytes.data() + got, bytes.size() - got, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // Zero means the host has closed its end, perhaps in the middle of a frame.
        if (n <= 0)
            return false;
        got += static_cast<std::size_t>(n);
    }
    return gvlmes::Decode(bytes.data(), bytes.size(), frame);
}

// May be called in any state and more than once, since each member is reset after use. The message
// comes last, so whatever runs while the box is open finds the old host gone.
void CGVLMESHostLink::Stop(bool sayStopped)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_exports = 0;
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    m_pid = -1;
    if (sayStopped)
        say(kStoppedString);
}
