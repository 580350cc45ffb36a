#pragma once
// The docking panes of a frame on Qt dock widgets: panes by id docked to an edge or beside another pane,
// tab groups, closing and showing, the lock that fixes them, and the arrangement as a versioned binary
// state that the registry keeps (REG_BINARY). The panes live in a main-window host that fills the site;
// the site's client (an MDI area) becomes the host's centre.

#include <lqui/lquilayer_export.h>

#include <mfcwnd/CWnd.h>

#include <mfc/CRect.h>
#include <mfc/CString.h>

#include <memory>
#include <vector>

class QDockWidget;
class QMainWindow;

// Docking directions.
enum LQUiDockingDirection
{
    LQUI_DOCK_LEFT = 0,
    LQUI_DOCK_RIGHT = 1,
    LQUI_DOCK_TOP = 2,
    LQUI_DOCK_BOTTOM = 3,
};

// The manager tells its notify window what happens to the panes with this message: wParam a code below,
// lParam the pane (LQUI_DPN_SHOWWINDOW) or the action record (LQUI_DPN_ACTION).
constexpr UINT LQUI_DOCKINGPANE_NOTIFY = 0x89E6;
// A pane is shown that holds no window yet: the receiver may attach one.
constexpr WPARAM LQUI_DPN_SHOWWINDOW = 1;
// The user is about to close, float or dock a pane: the receiver may set the record's cancel flag.
constexpr WPARAM LQUI_DPN_ACTION = 4;

enum LQUiDockingPaneActionKind
{
    LQUI_PANE_ACTION_CLOSING = 0,
    LQUI_PANE_ACTION_FLOATING = 1,
    LQUI_PANE_ACTION_DOCKING = 2,
};

class LQUiDockingPane;

struct LQUiDockingPaneAction
{
    LQUiDockingPaneActionKind action = LQUI_PANE_ACTION_CLOSING;
    LQUiDockingPane* pane = nullptr;
    // Set by the receiver: the action does not happen (a float or dock already made is undone).
    BOOL bCancel = FALSE;
};

// Pane options: what the user may not do with the pane.
constexpr DWORD LQUI_PANE_NO_CLOSEABLE = 1;
constexpr DWORD LQUI_PANE_NO_HIDEABLE = 2;
constexpr DWORD LQUI_PANE_NO_FLOATABLE = 4;

class LQUILAYER_EXPORT LQUiDockingPane
{
public:
    UINT GetID() const { return m_nID; }
    QDockWidget* GetDockWidget() const { return m_dock; }
    void SetTitle(const CString& title);
    CString GetTitle() const;
    // The window shown in the pane (the pane takes it as its child).
    void Attach(CWnd* window);
    CWnd* GetChild() const { return m_child; }
    void SetOptions(DWORD options);
    DWORD GetOptions() const { return m_options; }
    void SetMinTrackSize(const CSize& size);
    BOOL IsClosed() const;
    // Brings the pane to the front of its tab group.
    void Select();

private:
    friend class LQUiDockingPaneManager;
    UINT m_nID = 0;
    QDockWidget* m_dock = nullptr;
    CWnd* m_child = nullptr;
    DWORD m_options = 0;
};

class LQUILAYER_EXPORT LQUiDockingPaneManager
{
public:
    // Bounds of a stored state; a state beyond them is not taken.
    static constexpr int kMaxPanes = 256;
    static constexpr int kMaxStateBytes = 1 << 20;
    // The layout of the state: "LQDP", u32 layout version, u32 caller's version, u32 pane count, per pane
    // u32 id and u32 closed flag, u32 byte count, then the host's own arrangement bytes.
    static constexpr DWORD kStateLayoutVersion = 1;

    LQUiDockingPaneManager();
    ~LQUiDockingPaneManager();
    LQUiDockingPaneManager(const LQUiDockingPaneManager&) = delete;
    LQUiDockingPaneManager& operator=(const LQUiDockingPaneManager&) = delete;

    // Makes the host inside the site; FALSE without a site or when installed already.
    BOOL InstallDockingPanes(CWnd* site);
    QMainWindow* GetHost() const { return m_host; }
    // The window in the host's centre (the frame's client).
    void SetClient(QWidget* client);
    // Where the notifications go; without one, the site's parent (the frame), else the site.
    void SetNotifyWindow(CWnd* window) { m_pNotify = window; }
    CWnd* GetNotifyWindow() const;

    // A new pane docked in the direction, at the frame's edge or beside the neighbour; rect gives its
    // initial size (0 for the default). Null for an id that exists or without the host.
    LQUiDockingPane* CreatePane(UINT id, const CRect& rect, LQUiDockingDirection direction,
                                LQUiDockingPane* neighbour = nullptr);
    LQUiDockingPane* FindPane(UINT id) const;
    int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
    LQUiDockingPane* GetPaneAt(int index) const;
    // The pane joins the neighbour's tab group.
    void AttachPane(LQUiDockingPane* pane, LQUiDockingPane* neighbour);
    void ClosePane(LQUiDockingPane* pane);
    void ShowPane(LQUiDockingPane* pane);

    // Locked: no pane may be closed, floated or moved and the splitters stay; the panes keep their options
    // for when the lock is lifted.
    void LockPanes(BOOL locked);
    BOOL IsLocked() const { return m_bLocked; }

    // The arrangement, stamped with the caller's version.
    std::vector<BYTE> SaveState(DWORD version) const;
    // FALSE, with nothing changed, for a state that does not parse, of another version or naming panes
    // that do not exist. Panes the state does not name keep their place.
    BOOL LoadState(const std::vector<BYTE>& state, DWORD version);
    // The pane ids a state names, in its order; FALSE for a state that does not parse or has another
    // version.
    static BOOL GetStatePaneIds(const std::vector<BYTE>& state, DWORD version, std::vector<UINT>* ids);
    // The state as a binary value "<name>" of HKEY_CURRENT_USER\<key>.
    BOOL SaveStateToRegistry(const CString& key, const CString& name, DWORD version) const;
    BOOL LoadStateFromRegistry(const CString& key, const CString& name, DWORD version);

private:
    friend class LQUiDockingPaneWatcher;
    void applyOptions(LQUiDockingPane* pane) const;
    LQUiDockingPane* paneOf(const QObject* dock) const;
    LRESULT notify(WPARAM code, LPARAM lParam) const;
    // TRUE when the receiver refuses the user's action on the pane.
    BOOL isActionCancelled(LQUiDockingPane* pane, LQUiDockingPaneActionKind action) const;
    void onTopLevelChanged(LQUiDockingPane* pane, bool floating);

    QMainWindow* m_host = nullptr;
    CWnd* m_pSite = nullptr;
    std::vector<std::unique_ptr<LQUiDockingPane>> m_panes;
    BOOL m_bLocked = FALSE;
    CWnd* m_pNotify = nullptr;
    // Set while an action the receiver refused is being undone.
    bool m_bUndoing = false;
    std::unique_ptr<QObject> m_guard;
    std::unique_ptr<QObject> m_watcher;
};
