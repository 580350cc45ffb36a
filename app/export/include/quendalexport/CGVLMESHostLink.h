#pragma once
// The program's side of the link to the site's MES module: it starts the host process QuendalMESHost
// (which alone loads the module) over a socketpair, hears which exports the module has, and runs the
// value exchange after every finished measurement or user program. Every call is answered within the
// call timeout; a host that crashes, hangs or answers garbage is stopped, says so once, and the program
// goes on without MES. Runs on the UI thread.

#include <quendalexport/CGVLMESWire.h>

#include <lqcalibrationmanager/LQCalibrationUnit.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

#include <cstdint>
#include <functional>

#include <sys/types.h>

class CGEMeasureBase;
class CGEProgramBase;
class CGEResultElement;

class CGVLMESHostLink
{
public:
    enum Answer
    {
        // The module file is not there.
        kMissing,
        // Loaded without StartModule (the link runs on), or not loadable at all (it does not).
        kDamaged,
        kStarted,
        // Refused or not started; the link has said why.
        kFailed,
    };

    // The module's file name in the program folder and the host program's.
    static constexpr const char* kModuleName = "CarvoyMES.so";
    static constexpr const char* kHostName = "QuendalMESHost";
    // The program's strings that say the module is missing or damaged, in the display language.
    static constexpr UINT kMissingString = 24743;
    static constexpr UINT kDamagedString = 24744;
    // The largest value-kind index; a higher one matches no kind.
    static constexpr int kLastKindIndex = 38;

    // The module and host in `programFolder`.
    explicit CGVLMESHostLink(const CString& programFolder);
    CGVLMESHostLink(const CString& modulePath, const CString& hostPath);
    ~CGVLMESHostLink();
    CGVLMESHostLink(const CGVLMESHostLink&) = delete;
    CGVLMESHostLink& operator=(const CGVLMESHostLink&) = delete;

    // Checks and loads the module in a new host and calls StartModule when it has one. Shows nothing for
    // kMissing and kDamaged (the frame does); shows its own message for kFailed.
    Answer Start();
    // The exchange for one measure, or for each measure of a program in order.
    void SendValues(CGEMeasureBase* measure);
    void SendProgramValues(CGEProgramBase* program);
    // EndModule when the module has it, then the host ends.
    void End();
    bool IsRunning() const { return m_fd >= 0; }

    // Takes over an already connected host end (`pid` -1: no process to wait for); for tests and fuzzing
    // of what a host sends. Start then only reads the host's first frame.
    void AttachHost(int fd, pid_t pid);
    void SetCallTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    // Where the stage's output unit comes from; unset: the active stage's.
    void SetOutputUnit(std::function<LQCalibrationUnit()> unit) { m_outputUnit = std::move(unit); }

    // The result kind of a value-kind index (0 to 38); all zero for any other index.
    static CLQGUID KindOfIndex(int index);
    // The element's measured value as the module gets it: lengths in micrometres, areas by the factor
    // squared, angles and ratios as they are. False when the element has no measured value.
    static bool ValueToSend(const CGEResultElement& element, int index, LQCalibrationUnit unit,
                            double& value);

private:
    // One request and its answer; false after the host was stopped.
    bool Call(std::uint8_t type, gvlmes::Frame& reply, double number = 0.0);
    bool ReadFrame(gvlmes::Frame& frame, int timeoutMs);
    void Exchange(CGEMeasureBase* measure);
    // Kills and reaps the host; `say` shows the one message that the link stopped.
    void Stop(bool say);

    CString m_modulePath;
    CString m_hostPath;
    int m_fd = -1;
    pid_t m_pid = -1;
    std::uint32_t m_exports = 0;
    bool m_attached = false;
    int m_timeoutMs = 2000;
    std::function<LQCalibrationUnit()> m_outputUnit;
};
