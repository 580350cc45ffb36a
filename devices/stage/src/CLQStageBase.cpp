/*
 * Holds the state of one stage device: its configurations with their axis records, its connection
 * settings, its intervals and two polling threads for each axis. Positions come in through
 * OnChangePos, which stores them in the active configuration and then informs the receiver. The
 * configuration list is guarded by m_configLock; methods holding it call others that take it
 * again, so it must stay recursive. The polling threads can need that lock too, so they have to be
 * joined before it is taken to replace the list.
 */
#include <lqstagemanager/CLQStageBase.h>

#include <lqstagemanager/CLQStageManager.h>

#include <lqdevicecommon/CLQDeviceSettingsFile.h>
#include <lqdevicecommon/LQDeviceAxes.h>
#include <lqdevicecommon/LQDevicePollers.h>

#include <lqbase/CLQString.h>
#include <lqbase/LQWait.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveFields.h>

#include <chrono>
#include <cmath>

namespace {

// SaveConfig and LoadConfig must pass the same text, so a change here also affects settings files
// already on disk.
constexpr const char* kFileHeader = "TORVIK STAGE CONFIG FILE";

} // namespace

// One default configuration is active at index 0 before any settings file is read. Its name comes
// from the stage manager, so constructing a device needs a manager that is already constructed.
CLQStageBase::CLQStageBase() { LoadDefaultConfig(); }

// Saving comes before CleanConfig, which would otherwise leave an empty configuration list to
// write. A device already released is not saved again. Overrides of a derived class no longer
// apply here, so a driver must stop its own activity in its own destructor.
CLQStageBase::~CLQStageBase()
{
    if (CheckInitialized())
        SaveConfig();
    StopThread();
    CleanConfig();
}

int CLQStageBase::Initialize()
{
    {
        // Speed ratio and acceleration are reset on each initialisation, so values loaded from the
        // settings file for these two do not survive it. Without an active configuration the step
        // is skipped and the device still becomes initialised.
        std::lock_guard lock(m_configLock);
        if (CLQStageConfig* config = GetActiveConfig()) {
            for (int i = 0; i < LQSTAGE_AXIS_COUNT; ++i) {
                CLQStageAxis* axis = config->GetAxis(static_cast<LQSAxisType>(i));
                axis->SetSpeedRatio(1);
                axis->SetAccel(axis->GetMaxAccel());
            }
        }
    }
    SetInitialized(1);
    return 1;
}

int CLQStageBase::Release()
{
    // A second call returns 0 and does not write the file again. The pollers are not joined here;
    // they leave their loops when they next see the cleared flag.
    if (!CheckInitialized())
        return 0;
    SaveConfig();
    SetInitialized(0);
    return 1;
}

int CLQStageBase::Stop(LQSAxisType axis)
{
    // CheckAxis takes the axis by reference, so that LQSAXIS_ACTIVE (6) can be turned into a real
    // index before it is used on the thread array. Only the end watch is stopped here; halting the
    // motion itself is up to the driver.
    if (!CheckAxis(axis))
        return 0;
    m_checkEnd[axis].StopThread();
    return m_checkEnd[axis].WaitForEndThread(LQWait::Multiple(m_nCheckEndInterval, 2));
}

int CLQStageBase::IsEnable() { return 0; }

CLQStageConnectSub& CLQStageBase::GetConnectInfoSub() { return m_connectSub; }

int CLQStageBase::StartCheckPos(int interval, LQSAxisType axis)
{
    // -1 keeps the present interval. Any other value is remembered even when the call then returns
    // 0, and a poller that is already running keeps its old interval until it is started again.
    if (interval != -1)
        m_nCheckPosInterval = interval;
    if (!m_nEnableCheckPos || !CheckAxis(axis))
        return 0;
    m_checkPos[axis].SetAxis(axis);
    return m_checkPos[axis].StartCheckPos(this, m_nCheckPosInterval);
}

int CLQStageBase::StopCheckPos(LQSAxisType axis)
{
    // Accepts the axes 0 to 4 and the active code 6; 5 is refused, as are negative codes. Unlike
    // StartCheckPos, this works without consulting the configuration, so pollers can be stopped
    // when none is active.
    if (axis != LQSAXIS_ACTIVE && (axis < LQSAXIS_X || axis >= LQSTAGE_AXIS_COUNT))
        return 0;
    LQDevicePollers::Stop(m_checkPos, axis, LQSAXIS_ACTIVE, true, LQWait::Multiple(m_nCheckPosInterval, 3));
    return 1;
}

void CLQStageBase::OnChangePos(double x, double y, double z, int notify)
{
    std::unique_lock lock(m_configLock);
    // When the position cannot be stored, the receiver is not told, so a message always follows a
    // completed update.
    if (!LQDeviceAxes::StoreXYZ(GetActiveConfig(), x, y, z))
        return;
    lock.unlock(); // the receiver may read positions back
    if (notify)
        SendMessage(LQMSG_STAGE_POSITION_CHANGED, LQSTAGE_XYZ_CHANGED, 0);
}

void CLQStageBase::OnChangePos(double pos, LQSAxisType axis, int notify)
{
    std::unique_lock lock(m_configLock);
    // One axis is handled like the triple above: store under the lock, release it, then notify.
    // With notify 0 the position changes silently.
    if (!LQDeviceAxes::StorePos(GetActiveConfig(), axis, pos))
        return;
    lock.unlock();
    if (notify)
        SendMessage(LQMSG_STAGE_POSITION_CHANGED, static_cast<WPARAM>(axis), 0);
}

int CLQStageBase::FindOrigin(LQSAxisType) { return 0; }

int CLQStageBase::SetPosWait(double pos, LQSAxisType axis)
{
    {
        // The destination is recorded before the move starts, so an end watch started by SetPos
        // would already find the new goal. The lock is dropped before SetPos, since the driver may
        // report positions from another thread meanwhile.
        std::lock_guard lock(m_configLock);
        CLQStageAxis* record = lockedAxis(axis);
        if (!record)
            return 0;
        record->SetDstPos(pos);
    }
    // The result is not examined: a move that never begins shows up below as a position that stays
    // the same.
    SetPos(pos, axis);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_nMoveTimeout);
    const double step = GetMinAccuracy(axis);
    // The first reading normally differs from -1 and so starts the count; only an axis standing
    // exactly at -1 has that reading counted as unchanged.
    double last = -1;
    int unchanged = 0;
    for (;;) {
        const double now = GetPos(axis);
        const double distance = std::fabs(now - pos);
        // The second test covers an accuracy of 0, where no distance is smaller than the step.
        // With a target of 10 and an accuracy of 0.01, a reading of 9.995 is 0.005 away and ends
        // the wait with 1.
        if (distance < step || distance == 0)
            return 1;
        // Any change restarts the count, so a slow axis is not taken for a stalled one. The 21st
        // unchanged reading in a row gives up, well before the deadline if the interval is short.
        if (now != last) {
            last = now;
            unchanged = 0;
        } else if (++unchanged > 20) {
            return 0; // stalled
        }
        // Checked after the position, so even a timeout of 0 allows one reading and an axis
        // already in place succeeds.
        if (std::chrono::steady_clock::now() >= deadline)
            return 0;
        // Other event handlers may run during this pause and call into the device; this method
        // holds no lock here.
        LQWait::SleepHandlingEvents(LQWait::Multiple(m_nCheckEndInterval, 1));
    }
}

// One step is the axis's minimum accuracy. A missing axis reports 0, and a zero, negative or
// non-finite step starts no move.
int CLQStageBase::MovePlus(LQSAxisType axis)
{
    const double step = GetMinAccuracy(axis);
    return step > 0 && std::isfinite(step) ? MovePos(step, axis) : 0;
}

int CLQStageBase::MoveMinus(LQSAxisType axis)
{
    const double step = GetMinAccuracy(axis);
    return step > 0 && std::isfinite(step) ? MovePos(-step, axis) : 0;
}

// The move is relative to the last stored position, not to the pending destination: at 10 with a
// delta of -0.5 the target is 9.5, even if an earlier move is still under way. The target is
// computed under the lock, but SetPos runs outside it.
int CLQStageBase::MovePos(double delta, LQSAxisType axis)
{
    double target = 0;
    {
        std::lock_guard lock(m_configLock);
        CLQStageAxis* record = lockedAxis(axis);
        if (!record)
            return 0;
        target = record->GetCurPos() + delta;
    }
    return SetPos(target, axis);
}

// Accessors of one axis value, each under the configuration lock.
#define LQ_STAGE_AXIS_READ(NAME, READ)                                                                       \
    double CLQStageBase::NAME(LQSAxisType axis)                                                              \
    {                                                                                                        \
        std::lock_guard lock(m_configLock);                                                                  \
        const CLQStageAxis* record = lockedAxis(axis);                                                       \
        return record ? record->READ() : 0;                                                                  \
    }
// Writers return 1 when the axis record exists and 0 otherwise. Readers return the value itself,
// so their 0 may mean either a stored zero or no such axis.
#define LQ_STAGE_AXIS_WRITE(NAME, WRITE)                                                                     \
    int CLQStageBase::NAME(double value, LQSAxisType axis)                                                   \
    {                                                                                                        \
        std::lock_guard lock(m_configLock);                                                                  \
        CLQStageAxis* record = lockedAxis(axis);                                                             \
        if (!record)                                                                                         \
            return 0;                                                                                        \
        record->WRITE(value);                                                                                \
        return 1;                                                                                            \
    }

// The second name is the record's method. They differ only for GetPos, which reads GetCurPos, the
// position last stored by OnChangePos.
LQ_STAGE_AXIS_WRITE(SetSpeed, SetSpeed)
LQ_STAGE_AXIS_WRITE(SetSpeedRatio, SetSpeedRatio)
LQ_STAGE_AXIS_WRITE(SetAccel, SetAccel)
LQ_STAGE_AXIS_WRITE(SetMaxPos, SetMaxPos)
LQ_STAGE_AXIS_WRITE(SetMinPos, SetMinPos)
LQ_STAGE_AXIS_READ(GetMaxSpeed, GetMaxSpeed)
LQ_STAGE_AXIS_READ(GetMaxAccel, GetMaxAccel)
LQ_STAGE_AXIS_READ(GetSpeed, GetSpeed)
LQ_STAGE_AXIS_READ(GetSpeedRatio, GetSpeedRatio)
LQ_STAGE_AXIS_READ(GetAccel, GetAccel)
LQ_STAGE_AXIS_READ(GetMinSpeed, GetMinSpeed)
LQ_STAGE_AXIS_READ(GetMinAccel, GetMinAccel)
LQ_STAGE_AXIS_READ(GetMaxPos, GetMaxPos)
LQ_STAGE_AXIS_READ(GetMinPos, GetMinPos)
LQ_STAGE_AXIS_READ(GetPos, GetCurPos)
LQ_STAGE_AXIS_READ(GetMinAccuracy, GetMinAccuracy)

#undef LQ_STAGE_AXIS_READ
#undef LQ_STAGE_AXIS_WRITE

int CLQStageBase::SetMaxSpeed(double value, int alsoCurrent, LQSAxisType axis)
{
    std::lock_guard lock(m_configLock);
    CLQStageAxis* record = lockedAxis(axis);
    if (!record)
        return 0;
    record->SetMaxSpeed(value);
    // Without alsoCurrent this method passes only the new maximum to the record; with it, the
    // working speed is set to the same value.
    if (alsoCurrent)
        record->SetSpeed(value);
    return 1;
}

int CLQStageBase::SetMaxAccel(double value, int alsoCurrent, LQSAxisType axis)
{
    std::lock_guard lock(m_configLock);
    CLQStageAxis* record = lockedAxis(axis);
    if (!record)
        return 0;
    record->SetMaxAccel(value);
    if (alsoCurrent)
        record->SetAccel(value);
    return 1;
}

LQPoint3D CLQStageBase::Get3DPos(int convert)
{
    LQCalibrationUnit from{}, to{};
    {
        // Both units are taken in one locked section, so they belong to the same configuration
        // even if another thread switches it. Without an active configuration the result is a
        // default point and no axis is asked.
        std::lock_guard lock(m_configLock);
        const CLQStageConfig* config = GetActiveConfig();
        if (!config)
            return LQPoint3D();
        from = config->GetInputFormat();
        to = config->GetOutputFormat();
    }
    // Through GetPos, which a driver may answer from the device; outside the lock, as that answer may
    // arrive through OnChangePos on another thread.
    double xyz[3] = {GetPos(LQSAXIS_X), GetPos(LQSAXIS_Y), GetPos(LQSAXIS_Z)};
    // Each coordinate is changed in place from the input to the output unit; with convert 0 the
    // caller gets input units.
    if (convert)
        for (double& v : xyz)
            CLQCalibrationManager::ChangeUnit(v, from, to);
    return LQPoint3D(xyz[0], xyz[1], xyz[2]);
}

LQPointD CLQStageBase::Get2DPos(int convert)
{
    // Z is read as well and then dropped, so this costs as much as Get3DPos.
    const LQPoint3D p = Get3DPos(convert);
    return LQPointD(p.X, p.Y);
}

// Base answer for every code, so a driver handles the commands it supports and can leave the rest
// to this one.
LQStatus CLQStageBase::Command(int, WPARAM, LPARAM) { return LQ_FAILURE; }

// ---- Configurations -------------------------------------------------------------------------------

int CLQStageBase::GetConfigCount() const
{
    std::lock_guard lock(m_configLock);
    return static_cast<int>(m_configs.size());
}

CLQStageConfig* CLQStageBase::GetConfig(int index)
{
    // The device keeps ownership. The pointer stays valid when others are added, as each
    // configuration is allocated separately, but not after this one is removed or the list is
    // reloaded or cleared.
    std::lock_guard lock(m_configLock);
    return index >= 0 && index < static_cast<int>(m_configs.size()) ? m_configs[index].get() : nullptr;
}

CLQStageConfig* CLQStageBase::GetConfig(const CString& name)
{
    // Names are not kept unique; among duplicates the first one is found.
    std::lock_guard lock(m_configLock);
    for (auto& config : m_configs)
        if (config->GetName() == name)
            return config.get();
    return nullptr;
}

// With no active configuration the index is -1, which GetConfig turns into null. Callers that go
// on to use the result must hold the lock around both steps.
CLQStageConfig* CLQStageBase::GetActiveConfig() { return GetConfig(GetActiveConfigIndex()); }

int CLQStageBase::GetActiveConfigIndex() const
{
    std::lock_guard lock(m_configLock);
    return m_nActiveConfig;
}

int CLQStageBase::SetActiveConfig(int index)
{
    // An index outside the list returns 0 and leaves the active configuration as it was.
    std::lock_guard lock(m_configLock);
    if (index < 0 || index >= static_cast<int>(m_configs.size()))
        return 0;
    m_nActiveConfig = index;
    return 1;
}

int CLQStageBase::SetActiveConfig(const CString& name)
{
    std::lock_guard lock(m_configLock);
    for (std::size_t i = 0; i < m_configs.size(); ++i)
        if (m_configs[i]->GetName() == name) {
            m_nActiveConfig = static_cast<int>(i);
            return 1;
        }
    return 0;
}

int CLQStageBase::AddConfig(const CLQStageConfig& config)
{
    // Stores a copy and returns its index. The active index is untouched, so after the last
    // configuration was removed, adding one does not make it active; SetActiveConfig must follow.
    std::lock_guard lock(m_configLock);
    m_configs.push_back(std::make_unique<CLQStageConfig>(config));
    return static_cast<int>(m_configs.size()) - 1;
}

int CLQStageBase::RemoveConfig(const CString& name)
{
    std::lock_guard lock(m_configLock);
    for (std::size_t i = 0; i < m_configs.size(); ++i) {
        if (m_configs[i]->GetName() != name)
            continue;
        // With index 2 active, removing index 0 makes the active index 1, removing index 2 makes
        // it 0, and removing a later one changes nothing. Only the first configuration of that
        // name is removed.
        const int removed = static_cast<int>(i);
        m_configs.erase(m_configs.begin() + removed);
        if (m_configs.empty())
            m_nActiveConfig = -1;
        else if (m_nActiveConfig == removed)
            m_nActiveConfig = 0;
        else if (m_nActiveConfig > removed)
            --m_nActiveConfig; // keeps naming the same configuration
        return 1;
    }
    return 0;
}

int CLQStageBase::LoadDefaultConfig()
{
    // Must come before the lock: an end watch takes the same lock when it starts, so joining it
    // while holding the lock could wait forever.
    StopThread();
    std::lock_guard lock(m_configLock);
    m_configs.clear();
    auto config = std::make_unique<CLQStageConfig>();
    config->SetName(LQF_GetStageManager().GetDefaultString());
    m_configs.push_back(std::move(config));
    m_nActiveConfig = 0;
    return 1;
}

// ---- Axes -----------------------------------------------------------------------------------------

CLQStageAxis* CLQStageBase::lockedAxis(LQSAxisType& type)
{
    // The caller must hold the configuration lock for as long as it uses the returned record, and
    // must expect null.
    return LQDeviceAxes::Axis(GetActiveConfig(), type);
}

bool CLQStageBase::CheckAxis(LQSAxisType& type)
{
    // The type is passed by reference, so callers should go on with the resolved value, not the
    // one they were given.
    std::lock_guard lock(m_configLock);
    return LQDeviceAxes::Resolve(GetActiveConfig(), type);
}

CLQStageAxis* CLQStageBase::GetAxis(LQSAxisType type)
{
    // The lock ends with this call, so the record is only as lasting as its configuration; a
    // caller that needs it to stay put holds ConfigLock around the whole use.
    std::lock_guard lock(m_configLock);
    return lockedAxis(type);
}

CLQStageAxis* CLQStageBase::GetActiveAxis() { return GetAxis(LQSAXIS_ACTIVE); }

int CLQStageBase::SetActiveAxis(LQSAxisType type)
{
    std::lock_guard lock(m_configLock);
    return LQDeviceAxes::SetActive(GetActiveConfig(), type);
}

int CLQStageBase::SetAliveAxis(LQSAxisType type, int alive)
{
    std::lock_guard lock(m_configLock);
    return LQDeviceAxes::SetAlive(GetActiveConfig(), type, alive);
}

int CLQStageBase::SetAliveAxis(int x, int y, int z, int t)
{
    std::lock_guard lock(m_configLock);
    return LQDeviceAxes::SetAlive(GetActiveConfig(), x, y, z, t);
}

int CLQStageBase::CheckAliveAxis(LQSAxisType type)
{
    std::lock_guard lock(m_configLock);
    return LQDeviceAxes::CheckAlive(GetActiveConfig(), type);
}

// ---- Settings file --------------------------------------------------------------------------------

int CLQStageBase::SaveConfig()
{
    CLQDeviceSettingsFile file;
    CLQArchiveElement* root = file.Create(kFileHeader);
    using LQArchiveFields::Write;
    m_connect.Write(root->AddChild("Connect Info"));
    {
        std::lock_guard lock(m_configLock);
        Write(root, "Active Config Index", static_cast<std::int32_t>(m_nActiveConfig));
        Write(root, "Send Data Interval", static_cast<std::int32_t>(m_nSendDataInterval));
        Write(root, "Check Pos Interval", static_cast<std::int32_t>(m_nCheckPosInterval));
        Write(root, "Check End Interval", static_cast<std::int32_t>(m_nCheckEndInterval));
        CLQArchiveElement* list = root->AddChild("Config Array");
        // Children are named "0", "1" and so on, the names LoadConfig asks for, so list order is
        // kept and the active index still fits after a reload.
        for (std::size_t i = 0; i < m_configs.size(); ++i)
            m_configs[i]->Write(list->AddChild(CLQString::IntToString(static_cast<int>(i))));
    }
    return file.Save(m_strConfigFolder, m_strName);
}

int CLQStageBase::LoadConfig(const CString& folder)
{
    // Kept even when loading fails, so a later SaveConfig writes to this folder; a first run
    // without a file depends on that.
    m_strConfigFolder = folder;
    CLQDeviceSettingsFile file;
    const CLQArchiveElement* root = file.Load(m_strConfigFolder, m_strName, kFileHeader);
    const CLQArchiveElement* list = root ? root->GetChild("Config Array") : nullptr;
    if (!list)
        return 0;

    // Everything is read aside first, so a damaged file changes nothing it cannot replace whole.
    std::int32_t active = GetActiveConfigIndex();
    // The present values serve as starting values for the reads below.
    std::int32_t intervals[3] = {m_nSendDataInterval, m_nCheckPosInterval, m_nCheckEndInterval};
    LQArchiveFields::Read(root, "Active Config Index", active);
    LQArchiveFields::Read(root, "Send Data Interval", intervals[0]);
    LQArchiveFields::Read(root, "Check Pos Interval", intervals[1]);
    LQArchiveFields::Read(root, "Check End Interval", intervals[2]);
    // Starting from a copy keeps what the file does not hold, such as the driver's binary-packets
    // flag.
    CLQStageConnect connect = m_connect;
    connect.Read(root->GetChild("Connect Info"));
    std::vector<std::unique_ptr<CLQStageConfig>> configs;
    for (int i = 0; i < list->GetChildCount(); ++i) {
        auto config = std::make_unique<CLQStageConfig>();
        config->Read(list->GetChild(CLQString::IntToString(i)));
        configs.push_back(std::move(config));
    }
    // A file with two configurations and active index 5 falls back to 0; an empty list gives -1,
    // the value for no active configuration.
    if (configs.empty())
        active = -1;
    else if (active < 0 || active >= static_cast<std::int32_t>(configs.size()))
        active = 0;

    // The threads end only once the file has been read, so a failed load leaves them running. They
    // must be joined before the lock is taken.
    StopThread();
    std::lock_guard lock(m_configLock);
    // The old configurations move into the local vector and are destroyed on return, after the
    // lock is released; configuration and axis pointers handed out earlier are invalid from then
    // on.
    m_configs.swap(configs);
    m_nActiveConfig = active;
    m_nSendDataInterval = CLQDeviceSettingsFile::BoundedInterval(intervals[0]);
    m_nCheckPosInterval = CLQDeviceSettingsFile::BoundedInterval(intervals[1]);
    m_nCheckEndInterval = CLQDeviceSettingsFile::BoundedInterval(intervals[2]);
    m_connect = connect;
    return 1;
}

// ---- Messages and threads ---------------------------------------------------------------------------

void CLQStageBase::SetMSGReceiver(CWnd* window)
{
    m_target.SetWindow(window);
    // Sent after the target is set, so the new receiver gets it.
    SendMessage(LQMSG_STAGE_ATTACHED, 0, 0);
}

void CLQStageBase::SetCallback(void* context, LQDeviceMsgCallback callback)
{
    m_target.SetCallback(context, callback);
    SendMessage(LQMSG_STAGE_ATTACHED, 0, 0);
}

LRESULT CLQStageBase::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_target.Send(message, wParam, lParam);
}

void CLQStageBase::StopThread()
{
    // The first pass requests each stop and waits for a time based on the interval; the second
    // waits without that limit. The caller must not hold the configuration lock, which a thread
    // may need in order to finish.
    for (int i = 0; i < LQSTAGE_AXIS_COUNT; ++i) {
        m_checkEnd[i].StopThread();
        m_checkEnd[i].WaitForEndThread(LQWait::Multiple(m_nCheckEndInterval, 2));
        m_checkPos[i].StopThread();
        m_checkPos[i].WaitForEndThread(LQWait::Multiple(m_nCheckPosInterval, 2));
    }
    // A poller still inside a slow CheckPos is waited for: none may run on what is replaced next.
    for (int i = 0; i < LQSTAGE_AXIS_COUNT; ++i) {
        m_checkEnd[i].Join();
        m_checkPos[i].Join();
    }
}

int CLQStageBase::StartCheckEnd(LQSAxisType axis)
{
    // Resolving the active axis here fixes the watch to that axis, even if another becomes active
    // later.
    if (!CheckAxis(axis))
        return 0;
    return m_checkEnd[axis].StartCheckEnd(this, axis, m_nCheckEndInterval);
}

void CLQStageBase::Clean()
{
    StopThread();
    CleanConfig();
}

void CLQStageBase::CleanConfig()
{
    // Leaves no active configuration, so axis lookups find nothing until a new one is loaded.
    // Callers stop the threads first.
    std::lock_guard lock(m_configLock);
    m_configs.clear();
    m_nActiveConfig = -1;
}
