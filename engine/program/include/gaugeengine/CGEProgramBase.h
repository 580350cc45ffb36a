#pragma once
// A program: a tool of a palette with its recorded steps. Playing the steps replays a measurement:
// inputs are offered, measures wait for device points, constructions, relations and coordinate systems are
// made again. This class serves measure programs (tool type 5) and template programs (type 7); part
// programs (type 6) are CGEPartProgram. The program is the client of its own action list.
// Stored form (an element, and the file "<path>.dat" with the root "Root"): child "Program Tool", attribute
// "ID" (the program's own id), child "Action" (the steps), child "AssignCommand".
// Measures keep a pointer to the program they belong to (not owned). Measures the replay makes (a
// construction's results) belong to the program and leave the measure-object manager with it.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEActionManager.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEProgramBaseAssignCommandAll.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEToolType.h>

#include <lqframework/ILQActionClient.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <utility>
#include <vector>

class CGEActionConstruct;
class CGEMeasureBase;
class CImageList;

// Answers of feeding device points to a program or to the program logic.
enum GEMeasureRet : int
{
    GEMEASURE_RET_NO_INPUT = 0, // not accepted, or the calculation failed
    GEMEASURE_RET_ADDED = 1,    // the measure is complete
    GEMEASURE_RET_STACKING = 2, // more points are needed
    GEMEASURE_RET_NO_PROGRAM = 3,
};

class GAUGEENGINE_EXPORT CGEProgramBase : public ILQActionClient
{
public:
    // Pairs of an old and its new object id, used while object ids are renewed.
    using COldNewIDMapArray = std::vector<std::pair<CLQGUID, CLQGUID>>;

    // The program tool gets the type; a new random own id.
    explicit CGEProgramBase(GEToolType type = GETOOL_MEASURE_PROGRAM);
    CGEProgramBase(const CGEProgramBase&) = delete;

    int ReceiveAction(CLQAction* action) override;
    ~CGEProgramBase() override;
    // Deletes the shapes from the measure-object manager when the delete-shapes flag is set; empties the
    // measures, the steps and the id map.
    virtual void RemoveAll();
    virtual int GetImageList(int large, CImageList& list);
    virtual int CreateImageList() { return 1; }
    virtual int GetMeasureCount();
    virtual CGEMeasureBase* GetMeasure(int index);
    virtual int GetCurrentMeasureIndex();
    virtual CGEMeasureBase* GetCurrentMeasure();
    virtual GEMeasureRet AddDevicePoints(LQPoint3DArray& points);
    virtual GEMeasureRet AddDevicePoint(LQPoint3D& point);
    virtual GEMeasureRet FinishMultiMode();
    virtual void UpdateObjectsID(COldNewIDMapArray& map);
    virtual void UpdateObjectsID();
    // Empties the program first; values missing keep their defaults. 0 for a null element.
    virtual int Read(CLQArchiveElement* element);
    // 0 (the program empty) when "<path>.dat" cannot be read or has no "Root".
    virtual int Read(CString path);
    virtual int Write(CLQArchiveElement* element);
    // 0 without writing when not modified, and 0 (the old file whole, still modified) when the write
    // failed; else 1 and no longer modified.
    virtual int Write(CString path);
    virtual CGEProgramBase& operator=(CGEProgramBase& other);
    virtual CGEProgramBase* GetClone();

    GEToolType GetToolType() const { return m_tool.GetToolType(); }
    void SetProgramTool(const CGETool* tool);
    CGETool& GetProgramTool() { return m_tool; }
    void SetProgramName(const CString& name) { m_tool.SetName(name); }
    CString GetProgramName() const { return m_tool.GetName(); }
    HBITMAP GetProgramBitmap(int large) const { return m_tool.GetBitmap(large); }
    CLQGUID GetProgramID() const { return m_tool.GetToolID(); }
    void SetID(const CLQGUID& id);
    const CLQGUID& GetID() const { return m_id; }
    virtual void SetModified(int modified) { m_modified = modified; }
    int IsModified() const { return m_modified; }
    void SetDeleteGraphicObject(int del) { m_deleteShapes = del; }
    int IsDeleteGraphicObject() const { return m_deleteShapes; }
    void SetMSGReceiveHWND(HWND wnd);
    HWND GetMSGReceiveHWND() const { return m_receiver; }
    CGEActionManager& GetActionManager() { return m_actions; }
    int AddAction(CLQAction& action) { return m_actions.AddAction(&action); }
    int GetActionCount() const { return m_actions.GetActionCount(); }
    int GetCurrentActionIndex() const { return m_actions.GetCurrentCommandIndex(); }
    CString GetActionName(int index) const;
    void GoNextAction() { m_actions.GoNextAction(); }
    void Stop() { m_actions.Stop(); }
    void Suspend() { m_actions.Suspend(); }
    void Resume() { m_actions.Resume(); }
    int IsSuspended() const { return m_actions.IsSuspended(); }
    // Sets the delete-shapes flag and plays the steps from the start.
    void Execute();
    // 1 behind the last step with the current measure, if any, finished.
    int IsFinished() const;
    // The first measure whose shape has the id.
    CGEMeasureBase* GetMeasure(const CLQGUID& id);
    int GetMeasureOnlyCount();
    int GetCurrentMeasureOnlyIndex();
    // The current measure's point at the index is deleted; GEMSG_DEVICE_POINTS_CHANGED.
    void DeletePoint(int index);
    CGEProgramBaseAssignCommandAll& GetAssignCommand() { return m_assign; }
    // The first measure with the id leaves the list: 1, or 0 when absent.
    int RemoveMeasure(const CLQGUID& id);
    // Makes the measure the current one without playing anything (programs fed from outside the replay);
    // null clears it. The measure is not owned.
    void SetCurrentMeasure(CGEMeasureBase* measure);
    // The measures list again from the steps: recorded measures (reset) and construction results.
    void CollectMeasures();
    // The program frees the measure with its RemoveAll.
    void TakeMeasure(CGEMeasureBase* measure);

    // A one-measure program for the measure (not played): its tool is the construct tool of the measure's
    // kind for a construct, else the measure's tool.
    static CGEProgramBase* CreateMeasureProgramBase(CGEMeasureBase* measure);
    // Fills the program as the default of a built-in measure program: one measure step of that kind.
    void CreateDefaultProgram(const CLQGUID& programId);
    // The new id paired with the old one; with `add` a new pair when there is none, else the null id.
    CLQGUID FindNewID(const CLQGUID& old, int add);

protected:
    enum Feeding
    {
        FEED_POINTS,
        FEED_POINT,
        FEED_FINISH_MULTI,
    };

    void Send(UINT message, WPARAM wParam = 0);
    // Steps 1 to 4 of feeding; GEMEASURE_RET_ADDED when the measure completed.
    GEMeasureRet Feed(int how, LQPoint3DArray* points, LQPoint3D* point);
    // The replay of the steps both program classes play alike.
    void ReplayInput(CLQAction* action);
    void ReplayAlign(CLQAction* action);
    // Selects the references and runs the factory; 0 (the step is over) on failure.
    int ReplayMake(CGEActionConstruct* action, CGEMeasurePtrArray& made);
    // A step the engine does not carry out: GEMSG_HOST_ACTION, a box, advance.
    void ReplaySkipped(CLQAction* action);
    // Stamps the active coordinate system and marks the shape as deleted outside the manager.
    static void Stamp(CGEMeasureBase* measure);
    static void AddShape(CGEMeasureBase* measure);

    COldNewIDMapArray m_idMap;
    CGEActionManager m_actions;
    HWND m_receiver = nullptr;
    CGETool m_tool;
    CLQGUID m_id;
    CGEProgramBaseAssignCommandAll m_assign;
    CGEMeasurePtrArray m_measures;
    int m_currentIndex = -1;
    int m_modified = 0;
    int m_deleteShapes = 0;
    CGEMeasurePtrArray m_owned;

private:
    // Set through SetCurrentMeasure only: the program logic keeps track of who points at a measure.
    CGEMeasureBase* m_current = nullptr;
};
