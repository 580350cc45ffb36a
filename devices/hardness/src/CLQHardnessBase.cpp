#include <lqhardnessmanager/CLQHardnessBase.h>

#include <lqdevicecommon/CLQDeviceSettingsFile.h>
#include <lqdevicecommon/LQDeviceAxes.h>
#include <lqdevicecommon/LQDevicePollers.h>

#include <lqbase/LQWait.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveFields.h>

#include <win32/Handle.h>
#include <win32/Thread.h>

namespace {

constexpr const char* kFileHeader = "TORVIK HARDNESS CONFIG FILE";

} // namespace

CLQHardnessBase::CLQHardnessBase() : m_hIndentOk(CreateEventA(nullptr, FALSE, FALSE, nullptr)) {}

CLQHardnessBase::~CLQHardnessBase()
{
    if (CheckInitialized())
        SaveConfig();
    StopThread();
    CleanConfig();
    if (m_hIndentOk)
        CloseHandle(m_hIndentOk);
}

int CLQHardnessBase::Initialize()
{
    SetInitialized(1);
    return 1;
}

int CLQHardnessBase::Release()
{
    if (!CheckInitialized())
        return 0;
    SaveConfig();
    SetInitialized(0);
    return 1;
}

int CLQHardnessBase::InitSerial() { return 1; }

int CLQHardnessBase::StartCheckPos(int interval, LQHardnessAxisType axis)
{
    if (interval != -1)
        m_nCheckPosInterval = interval;
    if (!m_nEnableCheckPos || !CheckAxis(axis))
        return 0;
    return m_checkPos[axis].StartPolling(this, m_nCheckPosInterval);
}

int CLQHardnessBase::StopCheckPos(LQHardnessAxisType axis)
{
    if (!CheckLink())
        return 0;
    StopPositionPollers(axis);
    return 1;
}

void CLQHardnessBase::StopPositionPollers(LQHardnessAxisType axis, bool wait)
{
    LQDevicePollers::Stop(m_checkPos, axis, LQHAXIS_ACTIVE, wait, LQWait::Multiple(m_nCheckPosInterval, 3));
}

int CLQHardnessBase::StartCheckTestForce(int interval)
{
    if (interval != -1)
        m_nCheckPosInterval = interval;
    if (!m_nEnableTestForce)
        return 0;
    return m_testForceThread.StartPolling(this, m_nCheckPosInterval);
}

int CLQHardnessBase::StopCheckTestForcePos()
{
    if (CheckLink())
        StopTestForcePoller();
    return 1;
}

void CLQHardnessBase::StopTestForcePoller(bool wait)
{
    m_testForceThread.StopThread();
    if (wait)
        m_testForceThread.WaitForEndThread(LQWait::Multiple(m_nCheckPosInterval, 3));
}

int CLQHardnessBase::StartCheckTrigger(int interval)
{
    if (interval != -1)
        m_nTriggerInterval = interval;
    if (!m_nEnableTrigger)
        return 0;
    return m_triggerThread.StartPolling(this, m_nTriggerInterval);
}

int CLQHardnessBase::StopCheckTrigger()
{
    m_triggerThread.StopThread();
    m_triggerThread.WaitForEndThread(LQWait::Multiple(m_nTriggerInterval, 3));
    return 1;
}

void CLQHardnessBase::OnChangePos(double x, double y, double z, int notify)
{
    std::unique_lock lock(m_configLock);
    if (!LQDeviceAxes::StoreXYZ(m_stageConfig.get(), x, y, z))
        return;
    lock.unlock(); // the receiver may read positions back
    if (notify)
        SendMessage(LQMSG_HARDNESS_POSITION_CHANGED, LQHARDNESS_XYZ_CHANGED, 0);
}

void CLQHardnessBase::OnChangePos(double pos, LQHardnessAxisType axis, int notify)
{
    std::unique_lock lock(m_configLock);
    const CLQHardnessStageAxis* record = LQDeviceAxes::StorePos(m_stageConfig.get(), axis, pos);
    if (!record)
        return;
    axis = record->GetAxisType(); // the message names the axis as its record does
    lock.unlock();
    if (notify)
        SendMessage(LQMSG_HARDNESS_POSITION_CHANGED, static_cast<WPARAM>(axis), 0);
}

int CLQHardnessBase::CheckTestForce() { return 1; }

int CLQHardnessBase::CheckTrigger() { return 1; }

double CLQHardnessBase::GetPos(LQHardnessAxisType axis)
{
    std::lock_guard lock(m_configLock);
    const CLQHardnessStageAxis* record = GetAxis(axis);
    return record ? record->GetCurPos() : 0;
}

LQPoint3D CLQHardnessBase::tablePos(int convert, bool offset)
{
    std::lock_guard lock(m_configLock);
    LQPoint3D p = LQDeviceAxes::XYZ(m_stageConfig.get(), convert);
    if (m_stageConfig && convert && offset) {
        p.X += m_offset.X;
        p.Y += m_offset.Y;
        p.Z += m_offset.Z;
    }
    return p;
}

LQPoint3D CLQHardnessBase::Get3DPos(int convert) { return tablePos(convert, true); }

LQPointD CLQHardnessBase::Get2DPos(int convert)
{
    const LQPoint3D p = tablePos(convert, false);
    return LQPointD(p.X, p.Y);
}

LQPoint3D CLQHardnessBase::Get3DOrgPos(int convert) { return tablePos(convert, false); }

LQPoint3D CLQHardnessBase::GetOffset()
{
    std::lock_guard lock(m_configLock);
    return m_offset;
}

void CLQHardnessBase::SetOffset(LQPoint3D offset)
{
    std::lock_guard lock(m_configLock);
    m_offset = offset;
}

LQCalibrationUnit CLQHardnessBase::GetDistanceDisplayUnit() { return m_nDistanceUnit; }

void CLQHardnessBase::SetDistanceDisplayUnit(LQCalibrationUnit unit) { m_nDistanceUnit = unit; }

LQStatus CLQHardnessBase::Command(int, WPARAM, LPARAM) { return LQHARDNESS_NO_REPLY; }

// ---- Configurations -------------------------------------------------------------------------------

CLQHardnessStageConfig* CLQHardnessBase::GetStageConfig()
{
    std::lock_guard lock(m_configLock);
    return m_stageConfig.get();
}

CLQTurretConfig* CLQHardnessBase::GetTurretConfig()
{
    std::lock_guard lock(m_configLock);
    return m_turretConfig.get();
}

// Runs `change` on the turret configuration under the lock; 0 without one.
#define LQ_WITH_TURRET(CHANGE)                                                                               \
    std::lock_guard lock(m_configLock);                                                                      \
    if (!m_turretConfig)                                                                                     \
        return 0;                                                                                            \
    CHANGE;                                                                                                  \
    return 1

int CLQHardnessBase::SetActiveLens(LQLensType lens)
{
    if (lens < LQLENS_OA || lens >= LQLENS_COUNT)
        return 0;
    LQ_WITH_TURRET(m_turretConfig->SetActiveLens(lens));
}

int CLQHardnessBase::AddTestForceValue(double gf) { LQ_WITH_TURRET(m_turretConfig->GetTestForce().Add(gf)); }

int CLQHardnessBase::SetActiveTestForce(int index)
{
    LQ_WITH_TURRET(m_turretConfig->SetActiveTestForce(index));
}

int CLQHardnessBase::RemoveAllTestForceVale() { LQ_WITH_TURRET(m_turretConfig->GetTestForce().RemoveAll()); }

int CLQHardnessBase::SetLensScale(const CString& scale)
{
    LQ_WITH_TURRET(for (int i = 0; i < LQLENS_COUNT; ++i) m_turretConfig->GetLens(LQLensType(i))->Add(scale));
}

int CLQHardnessBase::RemoveAllLensScale()
{
    LQ_WITH_TURRET(
        for (int i = 0; i < LQLENS_COUNT; ++i) m_turretConfig->GetLens(LQLensType(i))->RemoveAll());
}

int CLQHardnessBase::SetLensAvail(LQLensType lens, int flag)
{
    if (lens < LQLENS_OA || lens >= LQLENS_COUNT)
        return 0;
    LQ_WITH_TURRET(m_turretConfig->GetLens(lens)->SetAvail(flag));
}

int CLQHardnessBase::SetActiveLensSclae(LQLensType lens, int index)
{
    if (lens < LQLENS_OA || lens >= LQLENS_COUNT)
        return 0;
    LQ_WITH_TURRET(m_turretConfig->GetLens(lens)->SetActiveLensSclae(index));
}

int CLQHardnessBase::SetIndentType(LQIndent indent, LQIndentType type)
{
    if (indent < LQINDENT_IA || indent >= LQINDENT_COUNT)
        return 0;
    LQ_WITH_TURRET(m_turretConfig->GetIndent(indent)->SetIndentType(type));
}

int CLQHardnessBase::AddBrinellDiameterValue(double diameter)
{
    LQ_WITH_TURRET(m_turretConfig->GetIndent(LQINDENT_IA)->AddBrinellDiameter(diameter));
}

#undef LQ_WITH_TURRET

double CLQHardnessBase::GetActiveTestForceValue()
{
    std::lock_guard lock(m_configLock);
    return m_turretConfig ? m_turretConfig->GetTestForceValue() : 0;
}

int CLQHardnessBase::SetOutputUnitFormat(LQCalibrationUnit unit)
{
    std::lock_guard lock(m_configLock);
    if (!m_stageConfig)
        return 0;
    m_stageConfig->SetOutputFormat(unit);
    return 1;
}

LQCalibrationUnit CLQHardnessBase::GetOutputUnitFormat()
{
    std::lock_guard lock(m_configLock);
    return m_stageConfig ? m_stageConfig->GetOutputFormat() : LQCU_MM;
}

// ---- Axes -----------------------------------------------------------------------------------------

bool CLQHardnessBase::CheckAxis(LQHardnessAxisType& type)
{
    std::lock_guard lock(m_configLock);
    return m_stageConfig && LQDeviceAxes::Resolve(m_stageConfig.get(), type);
}

CLQHardnessStageAxis* CLQHardnessBase::GetAxis(LQHardnessAxisType type)
{
    std::lock_guard lock(m_configLock);
    return LQDeviceAxes::Axis(m_stageConfig.get(), type);
}

CLQHardnessStageAxis* CLQHardnessBase::GetActiveAxis() { return GetAxis(LQHAXIS_ACTIVE); }

int CLQHardnessBase::SetActiveAxis(LQHardnessAxisType type)
{
    std::lock_guard lock(m_configLock);
    return LQDeviceAxes::SetActive(m_stageConfig.get(), type);
}

int CLQHardnessBase::SetAliveAxis(LQHardnessAxisType type, int alive)
{
    std::lock_guard lock(m_configLock);
    return LQDeviceAxes::SetAlive(m_stageConfig.get(), type, alive);
}

int CLQHardnessBase::SetAliveAxis(int x, int y, int z, int t)
{
    std::lock_guard lock(m_configLock);
    return LQDeviceAxes::SetAlive(m_stageConfig.get(), x, y, z, t);
}

int CLQHardnessBase::CheckAliveAxis(LQHardnessAxisType type)
{
    std::lock_guard lock(m_configLock);
    return LQDeviceAxes::CheckAlive(m_stageConfig.get(), type);
}

// ---- Settings file --------------------------------------------------------------------------------

int CLQHardnessBase::SaveConfig()
{
    CLQDeviceSettingsFile file;
    CLQArchiveElement* root = file.Create(kFileHeader);
    using LQArchiveFields::Write;
    Write(root, "Send Data Interval", static_cast<std::int32_t>(m_nSendDataInterval));
    Write(root, "illumination Value", static_cast<std::int32_t>(m_nLamp));
    Write(root, "Default Object Lens", static_cast<std::int32_t>(m_nDefaultLens));
    Write(root, "Test Force Duration Time", static_cast<std::int32_t>(m_nDwell));
    Write(root, "Distance Display Unit", static_cast<std::int32_t>(m_nDistanceUnit));
    m_connect.Write(root->AddChild("Connect Info"));
    {
        std::lock_guard lock(m_configLock);
        if (m_stageConfig)
            m_stageConfig->Write(root->AddChild("Stage Config"));
        if (m_turretConfig)
            m_turretConfig->Write(root->AddChild("Turret Config"));
    }
    return file.Save(m_strConfigFolder, m_strName);
}

int CLQHardnessBase::LoadConfig(const CString& folder)
{
    m_strConfigFolder = folder;
    CLQDeviceSettingsFile file;
    const CLQArchiveElement* root = file.Load(m_strConfigFolder, m_strName, kFileHeader);
    if (!root)
        return 0;

    // Everything is read aside first: a file that is refused leaves the device as it was.
    using LQArchiveFields::Read;
    std::int32_t sendInterval = m_nSendDataInterval;
    std::int32_t lamp = m_nLamp;
    std::int32_t dwell = m_nDwell;
    LQTurretPos defaultLens = m_nDefaultLens;
    LQCalibrationUnit distanceUnit = m_nDistanceUnit;
    Read(root, "Send Data Interval", sendInterval);
    Read(root, "illumination Value", lamp);
    LQArchiveFields::ReadEnum(root, "Default Object Lens", defaultLens, LQTURRET_OA, LQTURRET_IB);
    Read(root, "Test Force Duration Time", dwell);
    LQArchiveFields::ReadEnum(root, "Distance Display Unit", distanceUnit, LQCU_PIXEL, LQCU_MILE);
    CLQHardnessConnect connect = m_connect;
    connect.Read(root->GetChild("Connect Info"));
    auto stage = std::make_unique<CLQHardnessStageConfig>();
    stage->Read(root->GetChild("Stage Config"));
    auto turret = std::make_unique<CLQTurretConfig>();
    turret->Read(root->GetChild("Turret Config"));

    StopThread();
    std::lock_guard lock(m_configLock);
    m_nSendDataInterval = CLQDeviceSettingsFile::BoundedInterval(sendInterval);
    m_nLamp = lamp;
    m_nDwell = dwell;
    m_nDefaultLens = defaultLens;
    m_nDistanceUnit = distanceUnit;
    m_connect = connect;
    m_stageConfig = std::move(stage);
    m_turretConfig = std::move(turret);
    return 1;
}

int CLQHardnessBase::LoadDefaultConfig()
{
    StopThread();
    std::lock_guard lock(m_configLock);
    m_stageConfig.reset();
    m_turretConfig.reset();
    if (m_nParts & LQHARDNESS_PART_TABLE)
        m_stageConfig = std::make_unique<CLQHardnessStageConfig>();
    if (m_nParts & LQHARDNESS_PART_TURRET)
        m_turretConfig = std::make_unique<CLQTurretConfig>();
    return 1;
}

// ---- Messages and threads ---------------------------------------------------------------------------

void CLQHardnessBase::OnChangeTurretPos(LQTurretPos pos)
{
    {
        std::lock_guard lock(m_configLock);
        if (m_turretConfig)
            m_turretConfig->SetActiveTurretPos(pos);
    }
    SendMessage(LQMSG_HARDNESS_TURRET_CHANGED, 0, 0);
}

void CLQHardnessBase::SetMSGReceiver(CWnd* window)
{
    m_target.SetWindow(window);
    SendMessage(LQMSG_HARDNESS_ATTACHED, 0, 0);
}

void CLQHardnessBase::SetCallback(void* context, LQDeviceMsgCallback callback)
{
    m_target.SetCallback(context, callback);
    SendMessage(LQMSG_HARDNESS_ATTACHED, 0, 0);
    SendMessage(LQMSG_HARDNESS_POSITION_CHANGED, LQHARDNESS_XYZ_CHANGED, 0);
    SendMessage(LQMSG_HARDNESS_TURRET_CHANGED, 0, 0);
}

LRESULT CLQHardnessBase::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_target.Send(message, wParam, lParam);
}

void CLQHardnessBase::SuspendThread()
{
    for (auto& thread : m_checkPos)
        thread.Suspend();
    m_testForceThread.Suspend();
    m_triggerThread.Suspend();
}

void CLQHardnessBase::ResumeThread()
{
    for (auto& thread : m_checkPos)
        thread.Resume();
    m_testForceThread.Resume();
    m_triggerThread.Resume();
}

void CLQHardnessBase::DisableSerial()
{
    m_nLink = 0;
    m_nTurretRotate = 0;
    m_nIllumination = 0;
    m_nIndenter = 0;
}

void CLQHardnessBase::StopThread()
{
    const DWORD wait = LQWait::Multiple(m_nCheckPosInterval, 2);
    for (auto& thread : m_checkPos)
        thread.StopThread();
    m_testForceThread.StopThread();
    m_triggerThread.StopThread();
    for (auto& thread : m_checkPos)
        thread.WaitForEndThread(wait);
    m_testForceThread.WaitForEndThread(wait);
    m_triggerThread.WaitForEndThread(wait);
    // A poller still inside a slow command is waited for: none may run on what is replaced next.
    for (auto& thread : m_checkPos)
        thread.Join();
    m_testForceThread.Join();
    m_triggerThread.Join();
}

void CLQHardnessBase::Clean()
{
    StopThread();
    CleanConfig();
}

void CLQHardnessBase::CleanConfig()
{
    std::lock_guard lock(m_configLock);
    m_stageConfig.reset();
    m_turretConfig.reset();
}
