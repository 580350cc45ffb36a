/*
 * Takes stage positions from the driver's callback to the DRO, the engine, the calibration and the
 * live copies on the image. Report stores the newest position under m_lock and posts one HandOver
 * to the UI thread; there TakeOver rounds, compares and distributes it and may queue a pass of
 * MoveLiveCopies. Posted calls carry the generation they were queued in, and Stop raises it, so
 * calls left over from before do nothing, even after another Start. m_runLock is held while a
 * posted call runs, which lets Stop wait for it from another thread.
 */
#include <quendalservices/CGVLStageMonitor.h>

#include <quendalhub/CGVLExtMessageManager.h>

#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalimage/CGVLLinkList.h>

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageConfig.h>
#include <lqstagemanager/CLQStageManager.h>
#include <lqstagemanager/LQStageTypes.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdata/LQPointD.h>
#include <lqdata/LQPointF.h>

#include <mfc/CSingleLock.h>
#include <win32/Message.h>

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr UINT GVLMSG_REFRESH_DIAGRAM = 25029;
constexpr UINT GVLMSG_FOOTSWITCH = 25033;
// Stage messages that take a point as the foot switch does; no driver of ours sends them.
constexpr UINT LQMSG_STAGE_TAKE_POINT = 16036;
constexpr UINT LQMSG_STAGE_TAKE_POINT_2 = 16037;

// NaN compares unequal even to itself, so one let through would defeat the check for an unchanged
// position in TakeOver.
bool finite(const LQPoint3D& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

// "%<integer + decimals + 1>.<decimals>f" for the three values at the DRO settings.
struct DROFormat
{
    int integerDigits = 0;
    int decimals = 0;
    char format[32] = {};

    explicit DROFormat(const LQPoint3D& p)
    {
        CGEConfig::DROProperty.GetDecimalPoint(integerDigits, decimals, p.X, p.Y, p.Z);
        // The 1 is for the decimal point: 4 integer digits and 3 decimals give "%8.3f", which
        // prints 12.34567 as "  12.346".
        std::snprintf(format, sizeof format, "%%%d.%df", integerDigits + decimals + 1, decimals);
    }
    CString Text(double value) const
    {
        char text[64];
        std::snprintf(text, sizeof text, format, value);
        return CString(text);
    }
    // Rounds as the read-out shows it: the printed text read back.
    double Round(double value) const { return std::strtod(Text(value).GetString(), nullptr); }
};

HWND hubWindow() { return GetGVLExtMessageManager().GetSafeHwnd(); }

} // namespace

CGVLStageMonitor::CGVLStageMonitor() = default;
// Does not detach the callback. The stage holds this object as its context, so Stop has to run
// before.
CGVLStageMonitor::~CGVLStageMonitor() = default;

void CGVLStageMonitor::makeDispatcher()
{
    // Without an application object there is no UI thread to post to; the callers see a null
    // dispatcher and a later call tries again.
    if (m_pDispatcher || !QCoreApplication::instance())
        return;
    // Queued calls run in the thread the dispatcher belongs to: the UI thread.
    m_pDispatcher = std::make_unique<QObject>();
    m_pDispatcher->moveToThread(QCoreApplication::instance()->thread());
}

bool CGVLStageMonitor::OnUiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

int CGVLStageMonitor::Start()
{
    CLQStageBase* stage = LQF_GetStageManager().GetActiveStage();
    if (!stage)
        return 0;
    CLQStageBase* previous = nullptr;
    {
        std::lock_guard lock(m_lock);
        if (m_pStage == stage)
            return 0;
        previous = m_pStage;
        // Set before the callback is hooked, because a report that finds no hooked stage is
        // dropped.
        m_pStage = stage;
        makeDispatcher();
    }
    // Another stage became active: the one before reports to nobody.
    if (previous)
        previous->SetCallback(nullptr, nullptr);
    // Done with m_lock released: OnStageMessage takes that lock itself, so a report made during
    // the call would block on it.
    stage->SetCallback(this, &CGVLStageMonitor::OnStageMessage);
    return 1;
}

void CGVLStageMonitor::Stop()
{
    CLQStageBase* stage = nullptr;
    {
        std::lock_guard lock(m_lock);
        stage = m_pStage;
        m_pStage = nullptr;
        // Calls already queued see another generation and do nothing.
        ++m_generation;
        // The dropped calls can no longer clear these flags. Left set, they would keep Report and
        // QueueLiveCopyPass from ever posting again after the next Start.
        m_bHandOverPending = false;
        m_bPassPending = false;
    }
    // Devices live for the rest of the process, so the pointer is still good.
    if (stage)
        stage->SetCallback(nullptr, nullptr);
    // Removes what still waits in the queue; a call already taken out of it is stopped by the
    // generation check in PostLocked. The dispatcher itself stays for another Start.
    if (m_pDispatcher)
        QCoreApplication::removePostedEvents(m_pDispatcher.get(), QEvent::MetaCall);
    // A call running on the UI thread ends before the stage goes; on the UI thread none can be running.
    if (!OnUiThread()) {
        std::lock_guard wait(m_runLock);
    }
    LQF_GetStageManager().Release();
}

LRESULT CGVLStageMonitor::OnStageMessage(void* context, UINT message, WPARAM, LPARAM)
{
    auto* monitor = static_cast<CGVLStageMonitor*>(context);
    if (!monitor)
        return 1;
    switch (message) {
    case LQMSG_STAGE_POSITION_CHANGED:
        // The message only says that something changed; the position is read from the stage here,
        // on the driver's thread.
        if (CLQStageBase* stage = monitor->GetHookedStage())
            monitor->Report(stage->Get3DPos(1), true, true);
        break;
    case LQMSG_STAGE_ATTACHED:
        // The stage is looked up again when the call runs, since it may have been unhooked or
        // replaced while the call waited.
        monitor->Queue([monitor] {
            CLQStageBase* stage = monitor->GetHookedStage();
            CLQStageConfig* config = stage ? stage->GetActiveConfig() : nullptr;
            if (config)
                monitor->SetDecimals(config->GetOutputDecimalSize(), 3);
        });
        break;
    case LQMSG_STAGE_TAKE_POINT:
    case LQMSG_STAGE_TAKE_POINT_2:
        monitor->Queue([] {
            if (HWND hub = hubWindow())
                ::SendMessage(hub, GVLMSG_FOOTSWITCH, 0, 0);
        });
        break;
    default:
        break;
    }
    return 1;
}

void CGVLStageMonitor::Queue(std::function<void()> call)
{
    if (OnUiThread()) {
        call();
        return;
    }
    std::lock_guard lock(m_lock);
    // Without a hooked stage the call is dropped. Positions given to OnStagePosition do not pass
    // through here and need no stage.
    if (m_pDispatcher && m_pStage)
        PostLocked(std::move(call));
}

void CGVLStageMonitor::PostLocked(std::function<void()> call)
{
    // Read under the caller's m_lock, so Stop cannot raise it between this copy and the post.
    const unsigned generation = m_generation;
    QMetaObject::invokeMethod(
        m_pDispatcher.get(),
        [this, generation, call = std::move(call)] {
            // Taken before the generation is checked. Once Stop has raised the generation and then
            // obtained this lock, a call has either finished or will see the new number and
            // return.
            std::lock_guard running(m_runLock);
            {
                // Held for the check only, because the calls take m_lock themselves.
                std::lock_guard lock(m_lock);
                if (generation != m_generation)
                    return;
            }
            call();
        },
        Qt::QueuedConnection);
}

void CGVLStageMonitor::Report(const LQPoint3D& position, bool basePoints, bool fromStage)
{
    if (!finite(position))
        return;
    std::lock_guard lock(m_lock);
    // A report of the driver that was on its way while Stop detached the callback.
    if (fromStage && !m_pStage)
        return;
    if (!m_pDispatcher)
        makeDispatcher();
    // Overwritten even while a hand-over is pending: of five reports in a burst the first posts
    // the call and the fifth is what HandOver reads. The base-point flag always belongs to the
    // position stored with it.
    m_latest = position;
    m_bLatestBasePoints = basePoints;
    if (m_bHandOverPending || !m_pDispatcher)
        return;
    m_bHandOverPending = true;
    PostLocked([this] { HandOver(); });
}

void CGVLStageMonitor::HandOver()
{
    LQPoint3D position;
    bool basePoints = false;
    {
        std::lock_guard lock(m_lock);
        position = m_latest;
        basePoints = m_bLatestBasePoints;
        // Cleared in the same locked step that copies the position. A report arriving from now on
        // posts its own call; cleared after the take-over, that report could be left lying.
        m_bHandOverPending = false;
    }
    TakeOver(position);
    // Independent of what TakeOver decided: the calibration gets the unrounded position even
    // without a DRO window or when the rounded position has not changed.
    if (basePoints) {
        LQPoint3D crossHair = GetGEInputObjectManager().GetCrossHairPosition(0);
        LQF_GetCalibrationManager().SetBasePoints(crossHair, position);
    }
}

void CGVLStageMonitor::OnStagePosition(double x, double y, double z)
{
    const LQPoint3D position(x, y, z);
    if (!finite(position))
        return;
    if (OnUiThread())
        TakeOver(position);
    else
        Report(position, false, false);
}

void CGVLStageMonitor::TakeOver(const LQPoint3D& position)
{
    if (!m_pDRO || !m_pDRO->HasDROWindow())
        return;
    const DROFormat format(position);
    const LQPoint3D rounded(format.Round(position.X), format.Round(position.Y), format.Round(position.Z));
    // Compared after rounding, so movement below the last shown decimal is no change: with 3
    // decimals 1.23441 and 1.23449 are both 1.234. The known flag lets the first position through
    // even if it equals the initial value of m_position.
    if (m_nPositionKnown && rounded.X == m_position.X && rounded.Y == m_position.Y &&
        rounded.Z == m_position.Z)
        return;
    // Stored first, because ShowPosition reads the member.
    m_position = rounded;
    ShowPosition();
    if (HWND hub = hubWindow())
        ::SendNotifyMessage(hub, GVLMSG_REFRESH_DIAGRAM, 0, 0);
    CGEInputManager::SetDevicePosition(m_position);
    m_nPositionKnown = 1;

    CGVLImageWnd* window = GetGVLActiveImageWnd();
    // The navigator hook depends on these conditions as well: live sync on, an active video window
    // and an active calibration. It gets the position as reported, while the engine above gets the
    // rounded one.
    if (GVLIsObjectSyncLive() && window && window->IsVideoWindow() &&
        LQF_GetCalibrationManager().CheckActiveCalibration()) {
        QueueLiveCopyPass();
        if (m_hooks.navigatorPosition)
            m_hooks.navigatorPosition(position.X, position.Y, position.Z);
    }
}

// Needs a registered pane; both callers check m_pDRO first.
void CGVLStageMonitor::ShowPosition()
{
    // A copy, so the change to part coordinates does not touch the stored machine position.
    LQPoint3D shown = m_position;
    if (CGEConfig::DROProperty.IsUsePCS())
        GetGEAlignManager().GetActiveAlign()->GetGeometryDatum().TransformPoint(shown);
    // Built from the transformed values, since the digits are asked for the values that will be
    // printed.
    const DROFormat format(shown);
    m_pDRO->SetDecimalPoint(format.integerDigits, format.decimals);
    m_pDRO->SetPositionText(format.Text(shown.X), format.Text(shown.Y), format.Text(shown.Z));
}

void CGVLStageMonitor::RefreshDRO()
{
    if (m_pDRO)
        ShowPosition();
}

// The stored position keeps its earlier rounding until the next report: 1.234 taken at 3 decimals
// shows as 1.2340 after a change to 4.
void CGVLStageMonitor::SetDecimals(int decimals, int second)
{
    CGEConfig::DROProperty.SetDecimalSize(decimals, second);
    if (!m_nPositionKnown)
        return;
    if (m_hooks.focusDecimals)
        m_hooks.focusDecimals();
    else if (IGVLHubFocusPane* focus = GetGVLExtMessageManager().GetLinks().focus)
        focus->RefreshFocusText(FALSE);
    RefreshDRO();
}

LQPoint3D CGVLStageMonitor::GetPosition() const { return m_position; }
int CGVLStageMonitor::IsPositionKnown() const { return m_nPositionKnown; }

void CGVLStageMonitor::SetDROWnd(IGVLStageMonitorDRO* pane) { m_pDRO = pane; }
void CGVLStageMonitor::ResetDROWnd(IGVLStageMonitorDRO* pane)
{
    // A pane that goes away after its successor has registered must not remove the successor.
    if (m_pDRO == pane)
        m_pDRO = nullptr;
}
void CGVLStageMonitor::SetHooks(CGVLStageMonitorHooks hooks) { m_hooks = std::move(hooks); }

CLQStageBase* CGVLStageMonitor::GetHookedStage() const
{
    std::lock_guard lock(m_lock);
    return m_pStage;
}

bool CGVLStageMonitor::IsHandOverPending() const
{
    std::lock_guard lock(m_lock);
    return m_bHandOverPending;
}

bool CGVLStageMonitor::IsLiveCopyPassPending() const
{
    std::lock_guard lock(m_lock);
    return m_bPassPending;
}

void CGVLStageMonitor::QueueLiveCopyPass()
{
    std::lock_guard lock(m_lock);
    makeDispatcher();
    if (m_bPassPending || !m_pDispatcher)
        return;
    m_bPassPending = true;
    // Queued behind what is waiting: a run of positions costs one pass, as the reports do.
    PostLocked([this] {
        {
            std::lock_guard lock(m_lock);
            // Cleared before the work, in a scope of its own, so that m_lock is free while the
            // copies are moved and a newer position can queue another pass.
            m_bPassPending = false;
        }
        MoveLiveCopies();
    });
}

// Recomputes the pixel of each result point from the calibration, the crosshair and the present
// stage position. The measured points stay the same; only their place on the image moves with the
// stage.
void CGVLStageMonitor::MoveLiveCopies()
{
    CGVLImageWnd* window = GetGVLActiveImageWnd();
    if (!m_nPositionKnown || !window || !window->GetInputManager())
        return;
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    if (!calibrations.CheckActiveCalibration())
        return;
    ++m_nPasses;
    const LQPoint3D cross = window->GetInputManager()->GetCrossHairPosition(1);
    const LQPointD crossHair(cross.X, cross.Y);
    LQPointD stagePosition;
    CLQStageManager& stages = LQF_GetStageManager();
    if (CLQStageBase* stage = stages.GetActiveStage()) {
        // Read from the stage now and not from m_position, which is rounded and may be older than
        // this pass.
        const LQPoint3D at = stage->Get3DPos(1);
        stagePosition = LQPointD(at.X, at.Y);
    }
    const CLQCalibration calibration = calibrations.GetActiveCalibration();
    const LQCalibrationUnit unit = stages.GetActiveOutputFormat();

    CCriticalSection* drawLock =
        CGVLImageWnd::Services().frameLock ? CGVLImageWnd::Services().frameLock() : nullptr;
    // Locks at once when the frame supplies a lock, and holds it to the end of the function, so
    // drawing under that lock does not see half-moved copies.
    CSingleLock lock(drawLock, drawLock != nullptr);
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    CLQGraphicObjectManager* copies = window->GetAnnotationManager();
    CGVLLinkList& links = window->GetLabelLinks();
    for (int i = 0; i < links.GetCount(); ++i) {
        // The two pointers in the record may be stale. They are only compared until a lookup by id
        // has returned the same pointer, and are used after that.
        CGVLLabelLink& link = *links.GetAt(i);
        // A copy deleted on the image or a measure deleted in the engine leaves its record behind.
        if (!copies || copies->FindObject(link.m_labelID) != link.m_pLabel ||
            measures.FindObject(link.m_measureID) != link.m_pMeasure)
            continue;
        CGEMeasureBase* measure = measures.GetMeasure(link.m_pMeasure);
        if (!measure)
            continue;
        CLQGraphicObjectBase* copy = link.m_pLabel;
        // The two counts can differ: 4 result points and a copy with 2 points move points 0 and 1
        // only.
        const int count = std::min(measure->GetResultPointCount(), copy->GetPointCount());
        for (int p = 0; p < count; ++p) {
            const LQPoint3D point = measure->GetResultPoint(p);
            const LQPointD pixel =
                calibration.GetPixelPoint(LQPointD(point.X, point.Y), crossHair, stagePosition, unit);
            copy->SetPoint(LQPointF(static_cast<float>(pixel.X), static_cast<float>(pixel.Y)), p);
        }
        // Runs after the loop, when the copy's own points are all in place.
        copy->MoveNestedObjects();
    }
    // Once for the whole pass, after the last copy has moved and still under the draw lock.
    if (copies)
        copies->PrepareDrawPath();
}

CGVLStageMonitor& GetGVLStageMonitor()
{
    static CGVLStageMonitor monitor;
    return monitor;
}
