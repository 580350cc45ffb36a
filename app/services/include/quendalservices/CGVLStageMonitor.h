#pragma once
// The stage position monitor: takes the active stage's position reports over into the DRO read-out
// (rounded to the DRO decimals, in part coordinates when the DRO shows them), hands the machine position
// to the engine and the calibration, and lets the live copies of measured elements on the live image
// follow the stage.
//
// Reports arrive on the driver's thread. There the callback only keeps the newest position and queues
// one call to the UI thread when none is pending, so a burst costs one take-over of its last position;
// every engine object and window is touched on the UI thread only. The live-copy pass is queued the same
// way and runs on the UI thread under the frame's draw lock.

#include <quendalhub/GVLHubLinks.h>

#include <lqdata/LQPoint3D.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <functional>
#include <memory>
#include <mutex>

class CLQStageBase;
class QObject;

// What the monitor hands to the DRO pane, which registers itself when it is constructed.
class IGVLStageMonitorDRO
{
public:
    virtual ~IGVLStageMonitorDRO() = default;
    // Positions are taken over only while the pane's window exists.
    virtual bool HasDROWindow() const = 0;
    virtual void SetDecimalPoint(int integerDigits, int decimals) = 0;
    virtual void SetPositionText(const CString& x, const CString& y, const CString& z) = 0;
};

// The frame's parts the monitor reaches; an unset hook does nothing.
struct CGVLStageMonitorHooks
{
    // The stage navigator dialog, when it exists and tracks, gets each position as reported (unrounded).
    std::function<void(double x, double y, double z)> navigatorPosition;
    // The focus indicator pane applies the DRO decimals again; unset, the hub's focus pane link does.
    std::function<void()> focusDecimals;
};

class CGVLStageMonitor : public IGVLHubStageMonitor
{
public:
    CGVLStageMonitor();
    ~CGVLStageMonitor() override;
    CGVLStageMonitor(const CGVLStageMonitor&) = delete;
    CGVLStageMonitor& operator=(const CGVLStageMonitor&) = delete;

    // Hooks the active stage's callback (call on the UI thread); 1 when hooked by this call, 0 without an
    // active stage or when that stage is hooked already.
    int Start();
    // Detaches the callback, drops the queued hand-overs (a pass in progress on another thread finishes
    // first) and releases the stage manager.
    void Stop();

    // Takes a machine position over. On the UI thread at once; from any other thread it is queued as the
    // driver's reports are. A coordinate that is not finite drops the position.
    void OnStagePosition(double x, double y, double z);
    // Shows the stored position in the DRO pane again; no notification.
    void RefreshDRO() override;
    // Stores the DRO decimals in the engine's DRO settings (second: the fewest integer places); once a
    // position is known the focus pane and the DRO apply them.
    void SetDecimals(int decimals, int second) override;
    // The stored machine position, rounded to the DRO decimals.
    LQPoint3D GetPosition() const;
    int IsPositionKnown() const;

    // The DRO pane; null unregisters (only the registered pane can unregister itself).
    void SetDROWnd(IGVLStageMonitorDRO* pane);
    void ResetDROWnd(IGVLStageMonitorDRO* pane);
    IGVLStageMonitorDRO* GetDROWnd() const { return m_pDRO; }
    void SetHooks(CGVLStageMonitorHooks hooks);

    // The stage whose callback is hooked; null when none.
    CLQStageBase* GetHookedStage() const;
    // A hand-over of positions to the UI thread is queued (never more than one).
    bool IsHandOverPending() const;
    // A live-copy pass is queued (never more than one).
    bool IsLiveCopyPassPending() const;
    // Live-copy passes run since the process started.
    int GetLiveCopyPassCount() const { return m_nPasses; }

private:
    static LRESULT OnStageMessage(void* context, UINT message, WPARAM wParam, LPARAM lParam);
    // Driver's thread: keeps the newest position and queues the hand-over when none is pending.
    void Report(const LQPoint3D& position, bool basePoints, bool fromStage);
    // Call with m_lock held.
    void makeDispatcher();
    // Runs the call on the UI thread: at once there, else queued unless Stop comes first.
    void Queue(std::function<void()> call);
    // Call with m_lock held: queues the call on the UI thread; once Stop came it does nothing.
    void PostLocked(std::function<void()> call);
    // UI thread.
    void HandOver();
    void TakeOver(const LQPoint3D& position);
    void ShowPosition();
    void QueueLiveCopyPass();
    void MoveLiveCopies();
    static bool OnUiThread();

    // Guards the hooked stage, the newest report and the pending flags.
    mutable std::mutex m_lock;
    CLQStageBase* m_pStage = nullptr;
    LQPoint3D m_latest;
    bool m_bLatestBasePoints = false;
    bool m_bHandOverPending = false;
    bool m_bPassPending = false;
    unsigned m_generation = 0;
    // Held while a queued call runs, so Stop from another thread waits for it.
    std::mutex m_runLock;
    std::unique_ptr<QObject> m_pDispatcher;

    // UI thread only.
    int m_nPositionKnown = 0;
    LQPoint3D m_position;
    IGVLStageMonitorDRO* m_pDRO = nullptr;
    CGVLStageMonitorHooks m_hooks;
    int m_nPasses = 0;
};

CGVLStageMonitor& GetGVLStageMonitor();
