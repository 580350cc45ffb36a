#pragma once
// The program logic: the one way device points enter a measurement. It owns the open programs (measure,
// template and the one-measure programs of part-program replay), knows the active program and the part
// program held while a called program runs inside it, and after each completed measure resumes the held
// part program or starts the same program again so the tool stays armed.
// Every program handed to it is owned: programs other than part programs join the open programs, a part
// program is owned as the held one. Messages (wParam 0): GEMSG_ACTIVE_PROGRAM_CHANGED,
// GEMSG_DEVICE_POINTS_CHANGED, GEMSG_PART_PROGRAM_SET, GEMSG_PART_PROGRAM_FINISHED.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/GEMessages.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/LQPoint3D.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <unordered_set>
#include <vector>

class CGEInputBase;
class CGEMeasureBase;
class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEProgramLogicManager
{
public:
    CGEProgramLogicManager();
    CGEProgramLogicManager(const CGEProgramLogicManager&) = delete;
    CGEProgramLogicManager& operator=(const CGEProgramLogicManager&) = delete;
    virtual ~CGEProgramLogicManager();

    void Initialize() { RemoveAll(); }
    // Stops the active program and frees every open program and the held part program.
    void RemoveAll();
    // The same without stopping.
    void DeleteAllProgram();
    // Takes ownership; null and a program already listed are ignored.
    void AddProgram(CGEProgramBase* program);
    void DeleteProgram(int index);
    void DeleteProgram(CGEProgramBase* program);
    // By the program's own id.
    void DeleteProgram(const CLQGUID& id);
    int GetProgramCount() const { return static_cast<int>(m_programs.size()); }
    CGEProgramBase* GetProgram(int index) const;
    CGEProgramBase* GetProgram(CLQGUID id) const;
    CGEProgramBase* GetActiveProgram() const { return m_active; }
    int IsSetActiveProgram() const { return m_active ? 1 : 0; }
    int IsPartProgramExecuting() const { return m_held ? 1 : 0; }
    // The active program's current measure, null without.
    CGEMeasureBase* GetCurrentMeasure() const;

    // A new program for the id, owned by the caller: a clone of a program manager's default program, a
    // built-in measure program made afresh when no manager has it, else an empty program.
    CGEProgramBase* CreateProgram(CLQGUID programId);
    // Creates, starts and owns the program: 1, or 0 when nothing could be made.
    int CreateAndActiveProgram(CLQGUID programId);
    // Makes the program active (and owned) and executes it. A part program replaces the held one; any
    // other program suspends the held part program when `suspendHeld` is set and removes it otherwise;
    // an active program that is not a part program is stopped and, unfinished, freed.
    void SetActiveProgram(CGEProgramBase* program, int suspendHeld);
    // Makes a program the caller keeps active as it is, fed from outside the replay, with the measure as
    // its current measure; nothing is executed or owned. Null clears the active program.
    void SetActiveProgram(CGEProgramBase* program, CGEMeasureBase* measure);
    // The measure, part and template program managers in turn take the edited program.
    void UpdateDefaultProgramInfo(CGEProgramBase* program);
    int Read(CString) { return 1; }
    int Read(CLQArchiveElement*) { return 1; }
    int Write(CString) { return 1; }
    int Write(CLQArchiveElement*) { return 1; }

    // Without an active program: "No measure function is set." and GEMEASURE_RET_NO_PROGRAM. A null input
    // answers GEMEASURE_RET_NO_INPUT before anything else. A cross-hair input first stacks the device
    // position (GEMEASURE_RET_STACKING while it needs more); a profile input passes its fitting method to
    // a line, circle or arc measure; then the included result points go to the active program.
    GEMeasureRet AddDevicePoints(CGEInputBase* input);
    GEMeasureRet AddDevicePoint(LQPoint3D& point);
    void SetMultiMode(int mode);
    GEMeasureRet FinishMultiMode();
    void DeletePoint(int index);

    void SetMSGReceiveHWND(HWND wnd) { m_receiver = wnd; }
    HWND GetMSGReceiveHWND() const { return m_receiver; }

    // Called by a measure that is being destroyed: no program the manager knows keeps pointing at it.
    static void MeasureDeleted(CGEMeasureBase* measure);
    // Called by a program whose current measure changes, so that a deleted measure finds the programs
    // pointing at it without a walk over every program.
    static void CurrentMeasureChanged(CGEProgramBase* program, CGEMeasureBase* before, CGEMeasureBase* after);
    // Called by a program that is being destroyed by its owner: the manager no longer points at it.
    static void ProgramDeleted(CGEProgramBase* program);

private:
    int CheckActive();
    void Send(UINT message);
    void Complete();
    void RemoveHeld();
    void FreeOpenPrograms();
    bool IsOpen(const CGEProgramBase* program) const;
    // Position in the open programs, or -1.
    int openIndex(const CGEProgramBase* program) const;

    HWND m_receiver = nullptr;
    std::vector<CGEProgramBase*> m_programs;
    // The same programs, for membership tests in constant time.
    std::unordered_set<const CGEProgramBase*> m_open;
    CGEProgramBase* m_active = nullptr;
    CGEProgramBase* m_held = nullptr;
};

// The process-wide program logic; callers never free it.
GAUGEENGINE_EXPORT CGEProgramLogicManager& GetGEProgramLogicManager();
