#pragma once
// A microscope hardness tester as a driver supplies it: a turret of objectives and indenters with the
// test forces, a lamp, a dwell timer and, when present, a motorised table. The base keeps the table and
// turret configurations, the connection and timing values and the settings file "<name>.set", sends the
// position, turret and test-force messages to a receiver window or callback, and runs the pollers.
//
// Table axes: 0..4, or LQHAXIS_ACTIVE for the table's active axis. Operations on a part the device lacks
// (no table, no turret configuration) change nothing and answer 0. Positions, the turret position, the
// active test force and the configurations are guarded by ConfigLock, so pollers and the serial listener
// may report while the user interface reads; the configuration pointers handed out stay valid until the
// configurations are replaced (LoadConfig, LoadDefaultConfig), which first joins every poller.

#include <lqhardnessmanager/CLQHardnessCheckEndThread.h>
#include <lqhardnessmanager/CLQHardnessCheckPosThread.h>
#include <lqhardnessmanager/CLQHardnessConnect.h>
#include <lqhardnessmanager/CLQHardnessStageConfig.h>
#include <lqhardnessmanager/CLQHardnessTestForceThread.h>
#include <lqhardnessmanager/CLQHardnessTriggerThread.h>
#include <lqhardnessmanager/CLQTurretConfig.h>
#include <lqhardnessmanager/LQHardnessTypes.h>
#include <lqhardnessmanager/lqhardnessmanager_export.h>

#include <lqcalibrationmanager/LQCalibrationUnit.h>

#include <lqbase/CLQDeviceMsgTarget.h>

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPointD.h>
#include <lqdata/LQSize.h>

#include <win32/Types.h>

#include <mfc/CString.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

class CWnd;

class LQHARDNESSMANAGER_EXPORT CLQHardnessBase
{
public:
    CLQHardnessBase();
    CLQHardnessBase(const CLQHardnessBase&) = delete;
    CLQHardnessBase& operator=(const CLQHardnessBase&) = delete;
    // Saves the settings file when initialised, stops every poller, deletes both configurations. A
    // driver whose polled operations use its own members calls StopThread in its destructor.
    virtual ~CLQHardnessBase();

    // Sets the initialised flag; 1.
    virtual int Initialize();
    // When initialised: saves the settings file, clears the flag and returns 1; else 0.
    virtual int Release();
    // Serial drivers open the line and bring the tester into remote mode; the base: 1.
    virtual int InitSerial();
    // interval -1 keeps the check-position interval. 0 while position polling is off or the poller runs.
    virtual int StartCheckPos(int interval = -1, LQHardnessAxisType axis = LQHAXIS_ACTIVE);
    // 0 and nothing stopped while the line is marked unusable (DisableSerial); axis 6 stops all five.
    virtual int StopCheckPos(LQHardnessAxisType axis = LQHAXIS_ACTIVE);
    // interval -1 keeps the check-position interval, another value replaces it. 0 while off or running.
    virtual int StartCheckTestForce(int interval = -1);
    // Stops the test-force poller while the line is usable; 1.
    virtual int StopCheckTestForcePos();
    virtual int StartCheckTrigger(int interval = -1);
    virtual int StopCheckTrigger();
    // Stores X, Y, Z of the table; with notify sends LQMSG_HARDNESS_POSITION_CHANGED with wParam 4.
    virtual void OnChangePos(double x, double y, double z, int notify);
    virtual void OnChangePos(double pos, LQHardnessAxisType axis, int notify);
    virtual int SetPos(double pos, LQHardnessAxisType axis = LQHAXIS_ACTIVE) = 0;
    // Reads the table position from the tester.
    virtual int CheckPos(LQHardnessAxisType axis = LQHAXIS_ACTIVE) = 0;
    virtual int CheckTestForce();
    virtual int CheckTrigger();
    virtual double GetPos(LQHardnessAxisType axis = LQHAXIS_ACTIVE);
    // With convert: from the table's input unit to its output unit, the offset added.
    virtual LQPoint3D Get3DPos(int convert);
    // With convert: converted, no offset.
    virtual LQPointD Get2DPos(int convert);
    virtual LQPoint3D Get3DOrgPos(int convert);
    virtual LQPoint3D GetOffset();
    virtual void SetOffset(LQPoint3D offset);
    virtual LQCalibrationUnit GetDistanceDisplayUnit();
    virtual void SetDistanceDisplayUnit(LQCalibrationUnit unit);
    // LQHARDNESS_SENT, LQHARDNESS_NO_REPLY (the base: not supported).
    virtual LQStatus Command(int command, WPARAM wParam = 0, LPARAM lParam = 0);

    // ---- Identity and features ---------------------------------------------------------------------
    void SetName(const CString& name) { m_strName = name; }
    CString GetName() const { return m_strName; }
    void SetFileName(const CString& fileName) { m_strFileName = fileName; }
    CString GetFileName() const { return m_strFileName; }
    void SetInitialized(int flag) { m_nInitialized = flag; }
    int CheckInitialized() const { return m_nInitialized.load(); }
    // Part flags: LQHARDNESS_PART_TURRET, LQHARDNESS_PART_TABLE.
    void SetAvailDevice(int parts) { m_nParts = parts; }
    int GetDefineDevice() const { return m_nParts; }
    CLQHardnessConnect& GetConnectInfo() { return m_connect; }
    void SetSendDataInterval(int ms) { m_nSendDataInterval = ms; }
    int GetSendDataInterval() const { return m_nSendDataInterval; }
    void SetCheckPosInterval(int ms) { m_nCheckPosInterval = ms; }
    int GetCheckPosInterval() const { return m_nCheckPosInterval; }
    void SetTriggerInterval(int ms) { m_nTriggerInterval = ms; }
    int GetTriggerInterval() const { return m_nTriggerInterval; }
    int CheckLink() const { return m_nLink.load(); }
    void EnableTurretRotate(int flag) { m_nTurretRotate = flag; }
    int GetEnableTurretRotate() const { return m_nTurretRotate; }
    void EnableTurretLR(int flag) { m_nTurretLR = flag; }
    int GetEnableTurretLR() const { return m_nTurretLR; }
    void EnableIndnter(int flag) { m_nIndenter = flag; }
    int GetEnableIndnter() const { return m_nIndenter; }
    void SetCurIndenter(TolvanHardnessIndenter indenter) { m_nCurIndenter = indenter; }
    TolvanHardnessIndenter GetCurIndenter() const { return m_nCurIndenter; }
    void Enableillumination(int flag) { m_nIllumination = flag; }
    int GetEnableillumination() const { return m_nIllumination; }
    void Settingillumination(LQSize setting) { m_illuminationSetting = setting; }
    LQSize GetilluminationSetting() const { return m_illuminationSetting; }
    void EnableStage(int flag) { m_nStage = flag; }
    int GetEnableStage() const { return m_nStage; }
    // Lamp level.
    void Setillumination(int level) { m_nLamp = level; }
    int Getillumination() const { return m_nLamp; }
    // Dwell of the test force (s).
    void SetTestForceTime(int seconds) { m_nDwell = seconds; }
    int GetTestForceTime() const { return m_nDwell; }
    void EnableCheckPos(int flag) { m_nEnableCheckPos = flag; }
    int GetEnableCheckPos() const { return m_nEnableCheckPos; }
    void EnableTestForcePos(int flag) { m_nEnableTestForce = flag; }
    int GetEnableTestForcePos() const { return m_nEnableTestForce; }
    void EnableTrigger(int flag) { m_nEnableTrigger = flag; }
    int GetEnableCheckTrigger() const { return m_nEnableTrigger; }
    LQTurretPos GetDefaultObjectLens() const { return m_nDefaultLens; }
    void SetDefaultObjectLens(LQTurretPos pos) { m_nDefaultLens = pos; }

    // ---- Configurations (null while the device has none) --------------------------------------------
    CLQHardnessStageConfig* GetStageConfig();
    CLQTurretConfig* GetTurretConfig();
    int SetActiveLens(LQLensType lens);
    // The table's output unit; millimetre without a table.
    int SetOutputUnitFormat(LQCalibrationUnit unit);
    LQCalibrationUnit GetOutputUnitFormat();
    int AddTestForceValue(double gf);
    int SetActiveTestForce(int index);
    // The active test force (gf); 0 without a turret.
    double GetActiveTestForceValue();
    int RemoveAllTestForceVale();
    // Appends the scale to all four objective slots.
    int SetLensScale(const CString& scale);
    int RemoveAllLensScale();
    // Guards positions, the turret position, the test forces and the configurations.
    std::recursive_mutex& ConfigLock() const { return m_configLock; }

    // ---- Settings file "<name>.set" in the settings folder ------------------------------------------
    // 1 when written (the old file stays whole when writing fails).
    int SaveConfig();
    // Remembers the folder. A file that cannot be read or has another header leaves both configurations
    // as they were and returns 0.
    int LoadConfig(const CString& folder);
    CString GetConfigFolder() const { return m_strConfigFolder; }
    // Stops the pollers; a default table configuration when the device has a table, a default turret
    // configuration when it has a turret; 1.
    int LoadDefaultConfig();

    // ---- Messages and threads -----------------------------------------------------------------------
    // Stores the turret position and sends LQMSG_HARDNESS_TURRET_CHANGED.
    void OnChangeTurretPos(LQTurretPos pos);
    // Sends LQMSG_HARDNESS_ATTACHED to the window when one is set, else to the callback.
    void SetMSGReceiver(CWnd* window);
    // Stores both, then sends LQMSG_HARDNESS_ATTACHED, LQMSG_HARDNESS_POSITION_CHANGED (wParam 4) and
    // LQMSG_HARDNESS_TURRET_CHANGED so that the new listener reads the current state at once.
    void SetCallback(void* context, LQDeviceMsgCallback callback);
    // Synchronously to the receiver window, else to the callback; 0 when neither is set.
    LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Hold and release all seven pollers between their rounds.
    void SuspendThread();
    void ResumeThread();
    // Marks the line and the turret, lamp and indenter features unusable.
    void DisableSerial();
    // Auto-reset, not signalled: for the owner to wait on and signal when an indentation finished.
    HANDLE GetIndentOkEvent() const { return m_hIndentOk; }

protected:
    void SetLink(int flag) { m_nLink = flag; }
    int SetLensAvail(LQLensType lens, int flag);
    int SetActiveLensSclae(LQLensType lens, int index);
    int SetIndentType(LQIndent indent, LQIndentType type);
    int AddBrinellDiameterValue(double diameter);
    CLQHardnessStageAxis* GetAxis(LQHardnessAxisType type);
    CLQHardnessStageAxis* GetActiveAxis();
    int SetActiveAxis(LQHardnessAxisType type);
    int SetAliveAxis(LQHardnessAxisType type, int alive);
    int SetAliveAxis(int x, int y, int z, int t);
    int CheckAliveAxis(LQHardnessAxisType type);
    // Replaces 6 by the table's active axis; false for any code outside 0..4 afterwards or no table.
    bool CheckAxis(LQHardnessAxisType& type);
    // Stops and joins every poller.
    void StopThread();
    // Stop the position pollers (6: all) / the test-force poller whatever the link flag; with wait each
    // waits up to three check-position intervals, else they end at their next round.
    void StopPositionPollers(LQHardnessAxisType axis, bool wait = true);
    void StopTestForcePoller(bool wait = true);
    // Stops the pollers and deletes both configurations.
    void Clean();
    void CleanConfig();

private:
    LQPoint3D tablePos(int convert, bool offset);

    CString m_strName;
    CString m_strConfigFolder;
    CString m_strFileName;
    LQSize m_illuminationSetting;
    int m_nParts = 0;
    std::atomic<int> m_nInitialized{0};
    std::atomic<int> m_nLink{1};
    int m_nTurretRotate = 0;
    int m_nIllumination = 0;
    int m_nIndenter = 0;
    int m_nStage = 0;
    int m_nEnableCheckPos = 0;
    int m_nEnableTestForce = 0;
    int m_nEnableTrigger = 0;
    std::array<CLQHardnessCheckPosThread, LQHARDNESS_AXIS_COUNT> m_checkPos;
    CLQHardnessTestForceThread m_testForceThread;
    CLQHardnessTriggerThread m_triggerThread;

    CLQDeviceMsgTarget m_target;

    CLQHardnessConnect m_connect;
    int m_nSendDataInterval = 33;
    int m_nCheckPosInterval = 33;
    int m_nTriggerInterval = 33;
    int m_nLamp = 10;
    int m_nDwell = 9;
    LQTurretPos m_nDefaultLens = LQTURRET_OA;
    int m_nTurretLR = 1;
    LQPoint3D m_offset;
    LQCalibrationUnit m_nDistanceUnit = LQCU_UM;

    mutable std::recursive_mutex m_configLock;
    std::unique_ptr<CLQHardnessStageConfig> m_stageConfig;
    std::unique_ptr<CLQTurretConfig> m_turretConfig;
    TolvanHardnessIndenter m_nCurIndenter = 0;
    HANDLE m_hIndentOk = nullptr;
};
