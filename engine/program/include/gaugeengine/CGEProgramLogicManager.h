#pragma once
// The program logic: the active program and the measure it currently feeds, and the way device points
// of an input reach that measure.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/GEMessages.h>

#include <lqdata/CLQGUID.h>

#include <win32/Types.h>

#include <memory>

class CGEInputBase;
class CGEMeasureBase;
class CGEProgramBase;

// Answers of AddDevicePoints.
enum GEMeasureRet : int
{
    GEMEASURE_RET_NO_INPUT = 0,
    GEMEASURE_RET_ADDED = 1,
    GEMEASURE_RET_STACKING = 2,
    GEMEASURE_RET_NO_PROGRAM = 3,
};

class GAUGEENGINE_EXPORT CGEProgramLogicManager
{
public:
    CGEProgramLogicManager() = default;
    CGEProgramLogicManager(const CGEProgramLogicManager&) = delete;
    CGEProgramLogicManager& operator=(const CGEProgramLogicManager&) = delete;
    virtual ~CGEProgramLogicManager();

    // Null for none.
    CGEProgramBase* GetActiveProgram() const { return m_program; }
    CGEMeasureBase* GetCurrentMeasure() const { return m_measure; }
    // Makes a program (not owned) and its current measure (owned by the measure-object manager) active;
    // null for none. A program this manager made is freed.
    void SetActiveProgram(CGEProgramBase* program, CGEMeasureBase* measure);
    // The window that hears GEMSG_DEVICE_POINTS_CHANGED; null for none.
    void SetMSGReceiveHWND(HWND wnd) { m_receiver = wnd; }
    HWND GetMSGReceiveHWND() const { return m_receiver; }

    // A cross-hair input first stacks the device position (GEMEASURE_RET_STACKING while it needs more);
    // a profile input passes its fitting method to a line, circle or arc measure; then the included
    // result points go to the current measure.
    GEMeasureRet AddDevicePoints(CGEInputBase* input);
    // Finishes the current measure's multi-point step when it can; a failed calculation is reported
    // ("Failed to calculate."). 1 when a step was finished.
    int FinishMultiMode();
    // A measure program (tool type 5) of the measure tool, made active, whose current measure is a new
    // measure of the tool's kind added to the measure-object manager. 1, or 0 (nothing changed) when no
    // measure of that kind can be made.
    int CreateAndActiveProgram(CLQGUID tool);

private:
    CGEProgramBase* m_program = nullptr;
    CGEMeasureBase* m_measure = nullptr;
    std::unique_ptr<CGEProgramBase> m_ownProgram;
    HWND m_receiver = nullptr;
};

// The process-wide program logic; callers never free it.
GAUGEENGINE_EXPORT CGEProgramLogicManager& GetGEProgramLogicManager();
