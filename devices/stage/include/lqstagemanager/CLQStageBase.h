#pragma once
// A motorised stage or scale reader as a driver library supplies it. The base keeps the named
// configurations, the connection, the polling intervals and threads, the receiver of the position
// messages and the settings file "<name>.set"; a driver adds the motion (SetPos, CheckPos).
//
// Axis arguments: 0..4, or LQSAXIS_ACTIVE for the active axis of the active configuration. Per-axis
// operations work on the active configuration; without one they change nothing and answer 0. Position
// values and the configuration list are guarded, so pollers and the serial listener may report while
// the user interface reads.

#include <lqstagemanager/CLQCheckEndThread.h>
#include <lqstagemanager/CLQCheckPosThread.h>
#include <lqstagemanager/CLQStageConfig.h>
#include <lqstagemanager/CLQStageConnect.h>
#include <lqstagemanager/LQStageTypes.h>
#include <lqstagemanager/lqstagemanager_export.h>

#include <lqbase/CLQDeviceMsgTarget.h>
#include <lqbase/LQStatus.h>

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPointD.h>

#include <mfc/CString.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class CWnd;

class LQSTAGEMANAGER_EXPORT CLQStageBase
{
public:
    CLQStageBase();
    CLQStageBase(const CLQStageBase&) = delete;
    CLQStageBase& operator=(const CLQStageBase&) = delete;
    // Saves the settings file when initialised and stops every poller. A driver whose CheckPos uses
    // its own members calls StopThread in its destructor.
    virtual ~CLQStageBase();

    // Speeds and accelerations of every axis to their maxima; sets the initialised flag; 1.
    virtual int Initialize();
    // When initialised: saves the settings file, clears the flag and returns 1; else 0.
    virtual int Release();
    // Stops the axis' move-end poller; 1 when it ended within two check-end intervals.
    virtual int Stop(LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual int IsEnable();
    // The second port and the axes of both controllers; the base has no second port (port "NONE").
    virtual CLQStageConnectSub& GetConnectInfoSub();
    // interval -1 keeps the check-position interval. 0 while polling is not enabled or the poller runs.
    virtual int StartCheckPos(int interval = -1, LQSAxisType axis = LQSAXIS_ACTIVE);
    // Axis 6 stops all five position pollers. Each waits up to three check-position intervals; 1.
    virtual int StopCheckPos(LQSAxisType axis = LQSAXIS_ACTIVE);
    // Stores X, Y and Z; with notify sends LQMSG_STAGE_POSITION_CHANGED with wParam 4.
    virtual void OnChangePos(double x, double y, double z, int notify);
    // Stores the axis' position; with notify sends LQMSG_STAGE_POSITION_CHANGED with the axis.
    virtual void OnChangePos(double pos, LQSAxisType axis, int notify);
    virtual int FindOrigin(LQSAxisType axis = LQSAXIS_ACTIVE);
    // Moves the axis to an absolute position (device counts).
    virtual int SetPos(double pos, LQSAxisType axis = LQSAXIS_ACTIVE) = 0;
    // Reads the axis' position from the device and reports it through OnChangePos.
    virtual int CheckPos(LQSAxisType axis = LQSAXIS_ACTIVE) = 0;
    // Moves and waits: 1 on arrival (within one step), 0 when the position stopped changing for 21
    // readings one check-end interval apart, or the move time-out passed. Only non-input events of the
    // calling thread are handled meanwhile.
    virtual int SetPosWait(double pos, LQSAxisType axis = LQSAXIS_ACTIVE);
    // One step forward or back; 0 and nothing moved while the step is undefined (division or length 0).
    virtual int MovePlus(LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual int MoveMinus(LQSAxisType axis = LQSAXIS_ACTIVE);
    // SetPos(cur pos + delta).
    virtual int MovePos(double delta, LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual int SetMaxSpeed(double value, int alsoCurrent, LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual int SetMaxAccel(double value, int alsoCurrent, LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual int SetSpeed(double value, LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual int SetSpeedRatio(double ratio, LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual int SetAccel(double value, LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual double GetMaxSpeed(LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual double GetMaxAccel(LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual double GetSpeed(LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual double GetSpeedRatio(LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual double GetAccel(LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual double GetMinSpeed(LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual double GetMinAccel(LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual int SetMaxPos(double value, LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual int SetMinPos(double value, LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual double GetMaxPos(LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual double GetMinPos(LQSAxisType axis = LQSAXIS_ACTIVE);
    virtual double GetPos(LQSAxisType axis = LQSAXIS_ACTIVE);
    // Positions of axes 0..2 (0..1); with convert, from the input to the output unit of the active
    // configuration (unrounded).
    virtual LQPoint3D Get3DPos(int convert = 0);
    virtual LQPointD Get2DPos(int convert = 0);
    // LQStageCommand codes; the base supports none (0).
    virtual LQStatus Command(int command, WPARAM wParam, LPARAM lParam);
    // One step in device counts; 0 while undefined.
    virtual double GetMinAccuracy(LQSAxisType axis = LQSAXIS_ACTIVE);

    // ---- Identity --------------------------------------------------------------------------------
    void SetName(const CString& name) { m_strName = name; }
    CString GetName() const { return m_strName; }
    void SetFileName(const CString& fileName) { m_strFileName = fileName; }
    CString GetFileName() const { return m_strFileName; }
    void SetInitialized(int flag) { m_nInitialized = flag; }
    int CheckInitialized() const { return m_nInitialized.load(); }
    CLQStageConnect& GetConnectInfo() { return m_connect; }

    // ---- Intervals (ms) --------------------------------------------------------------------------
    void SetSendDataInterval(int ms) { m_nSendDataInterval = ms; }
    int GetSendDataInterval() const { return m_nSendDataInterval; }
    void SetCheckPosInterval(int ms) { m_nCheckPosInterval = ms; }
    int GetCheckPosInterval() const { return m_nCheckPosInterval; }
    void SetCheckEndInterval(int ms) { m_nCheckEndInterval = ms; }
    int GetCheckEndInterval() const { return m_nCheckEndInterval; }
    void EnableCheckPos(int flag) { m_nEnableCheckPos = flag; }
    // Longest wait of SetPosWait (ms).
    void SetMoveTimeout(int ms) { m_nMoveTimeout = ms; }
    int GetMoveTimeout() const { return m_nMoveTimeout; }

    // ---- Configurations --------------------------------------------------------------------------
    int GetConfigCount() const;
    // Null out of range / when no configuration has the name.
    CLQStageConfig* GetConfig(int index);
    CLQStageConfig* GetConfig(const CString& name);
    CLQStageConfig* GetActiveConfig();
    int GetActiveConfigIndex() const;
    // Keeps the current selection for an index out of range; 1 when selected.
    int SetActiveConfig(int index);
    // 0 and the selection kept when no configuration has the name.
    int SetActiveConfig(const CString& name);
    // Appends a copy; its index.
    int AddConfig(const CLQStageConfig& config);
    // Removes the first configuration of that name; the first one becomes active when the active one
    // went (none when the list is empty). 0 when no configuration has the name.
    int RemoveConfig(const CString& name);
    // One default configuration named after the manager's default name, active; 1.
    int LoadDefaultConfig();

    // ---- Axes of the active configuration (null / 0 without one) ---------------------------------
    CLQStageAxis* GetAxis(LQSAxisType type);
    CLQStageAxis* GetActiveAxis();
    int SetActiveAxis(LQSAxisType type);
    int SetAliveAxis(LQSAxisType type, int alive);
    int SetAliveAxis(int x, int y, int z, int t);
    int CheckAliveAxis(LQSAxisType type);

    // ---- Settings file "<name>.set" in the settings folder ---------------------------------------
    // 1 when written (the old file stays whole when writing fails).
    int SaveConfig();
    // Remembers the folder. A file that cannot be read, has another header or lacks the configuration
    // list leaves everything as it was and returns 0.
    int LoadConfig(const CString& folder);
    CString GetConfigFolder() const { return m_strConfigFolder; }

    // ---- Messages --------------------------------------------------------------------------------
    // Both send LQMSG_STAGE_ATTACHED to the window when one is set, else to the callback.
    void SetMSGReceiver(CWnd* window);
    void SetCallback(void* context, LQDeviceMsgCallback callback);
    // Synchronously to the receiver window, else to the callback; 0 when neither is set.
    LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // Replaces 6 by the active axis; false for any code outside 0..4 afterwards.
    bool CheckAxis(LQSAxisType& type);
    // Stops and joins every poller.
    void StopThread();
    // Starts the axis' move-end poller (drivers call it after commanding a move); 0 while it runs.
    int StartCheckEnd(LQSAxisType axis = LQSAXIS_ACTIVE);
    // Stops the pollers and deletes the configurations.
    void Clean();
    // Deletes the configurations; active index -1.
    void CleanConfig();

    // Guards the configuration list and every axis value.
    std::recursive_mutex& ConfigLock() const { return m_configLock; }

private:
    friend class CLQCheckEndThread;
    // The axis of the active configuration (axis resolved), or null; call with ConfigLock held.
    CLQStageAxis* lockedAxis(LQSAxisType& type);

    CString m_strName;
    CString m_strConfigFolder;
    CString m_strFileName;
    std::atomic<int> m_nInitialized{0};
    int m_nEnableCheckPos = 0;
    std::array<CLQCheckPosThread, LQSTAGE_AXIS_COUNT> m_checkPos;
    std::array<CLQCheckEndThread, LQSTAGE_AXIS_COUNT> m_checkEnd;
    CLQStageConnect m_connect;
    CLQStageConnectSub m_connectSub;

    CLQDeviceMsgTarget m_target;

    mutable std::recursive_mutex m_configLock;
    int m_nActiveConfig = -1;
    std::vector<std::unique_ptr<CLQStageConfig>> m_configs;

    int m_nSendDataInterval = 33;
    int m_nCheckPosInterval = 33;
    int m_nCheckEndInterval = 33;
    int m_nMoveTimeout = 120000;
};
