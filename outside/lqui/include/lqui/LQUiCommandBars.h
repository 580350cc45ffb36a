#pragma once
// The command bars of a frame: its tool bars (title, id, visibility, docking edge and row), laid out along
// the edges of the site window, their options and the frame's shortcuts. The whole layout is saved to
// and loaded from the registry, one key per bar and below it one key per control, so a restart brings
// back what the user customised.

#include <lqui/lquilayer_export.h>

#include <lqui/LQUiShortcutManager.h>
#include <lqui/LQUiToolBar.h>

#include <mfc/CObject.h>
#include <mfc/CString.h>

#include <functional>
#include <memory>
#include <vector>

class CMenu;

// Flags of LQUiCommandBars::TrackPopupMenu.
constexpr UINT LQUI_TPM_RIGHTBUTTON = 0x0002;
constexpr UINT LQUI_TPM_NONOTIFY = 0x0080;
constexpr UINT LQUI_TPM_RETURNCMD = 0x0100;

struct LQUiCommandBarsOptions
{
    BOOL bShowScreenTips = TRUE;
    BOOL bShowShortcutsInTips = FALSE;
    BOOL bLargeIcons = FALSE;
};

class QMenuBar;
class QObject;
struct HMENU__;

// The bars are child windows of the site: a site destroyed first takes them with it, and the command bars
// then forget them.
class LQUILAYER_EXPORT LQUiCommandBars : public CObject
{
public:
    // Bounds of a stored layout; a state beyond them does not load.
    static constexpr int kMaxBars = 64;
    static constexpr int kMaxControls = 512;
    static constexpr int kMaxShortcuts = 4096;

    explicit LQUiCommandBars(CWnd* site = nullptr);
    ~LQUiCommandBars() override;
    LQUiCommandBars(const LQUiCommandBars&) = delete;
    LQUiCommandBars& operator=(const LQUiCommandBars&) = delete;

    void SetSite(CWnd* site) { m_pSite = site; }
    CWnd* GetSite() const { return m_pSite; }

    // Creates a bar on the site (a plain LQUiToolBar unless one is given); null when it cannot be created.
    LQUiToolBar* Add(const CString& title, UINT id, int position = LQUI_BAR_TOP,
                     std::unique_ptr<LQUiToolBar> bar = nullptr);
    int GetCount() const { return static_cast<int>(m_bars.size()); }
    LQUiToolBar* GetAt(int index) const;
    LQUiToolBar* GetToolBar(UINT id) const;
    void Remove(LQUiToolBar* bar);

    // The site's menu bar, built from a copy of the menu (the caller keeps it) above the top bars; a choice
    // sends WM_COMMAND (the item's id, code 0) to the site, and before a popup opens the site's update
    // handlers (CN_UPDATE_COMMAND_UI) enable, check or retitle its items. A null menu removes the bar.
    // FALSE without a site or for a handle that is no menu.
    BOOL SetMenu(HMENU__* menu);
    QMenuBar* GetMenuBar() const;

    // Shows the popup at the screen point until the user chooses or dismisses it; the owner's update
    // handlers decide its items first. With LQUI_TPM_RETURNCMD the chosen command is answered (0 for
    // none) and nothing is sent; otherwise the owner gets it as WM_COMMAND and the answer is nonzero when
    // a command was chosen.
    static UINT TrackPopupMenu(const CMenu* popup, UINT flags, int x, int y, CWnd* owner);
    // Tests: the hook answers for the user with a command (0 for none), given the popup as it would be
    // shown. The previous hook is returned; an empty one shows the popup again.
    using PopupMenuHook = std::function<UINT(const CMenu& popup)>;
    static PopupMenuHook SetPopupMenuHook(PopupMenuHook hook);

    LQUiShortcutManager* GetShortcutManager() { return &m_shortcuts; }
    LQUiCommandBarsOptions* GetCommandBarsOptions() { return &m_options; }

    // While customised, bars take commands dropped on them.
    void SetCustomizeMode(BOOL customize) { m_bCustomize = customize; }
    BOOL IsCustomizeMode() const { return m_bCustomize; }

    // Places the shown bars along the site's edges, row by row.
    void RecalcFrameLayout();

    // HKEY_CURRENT_USER\<rootKey>\<section>. FALSE when the key cannot be written.
    BOOL SaveCommandBars(const CString& rootKey, const CString& section) const;
    // FALSE, with the bars as they are, when there is no state or it does not parse (counts beyond the
    // bounds, a missing bar or control key, values of the wrong type). A control whose class is unknown
    // is skipped. Bars of the state are matched by id; a bar id not present is created.
    BOOL LoadCommandBars(const CString& rootKey, const CString& section);

private:
    CWnd* m_pSite;
    std::vector<std::unique_ptr<LQUiToolBar>> m_bars;
    LQUiShortcutManager m_shortcuts;
    LQUiCommandBarsOptions m_options;
    BOOL m_bCustomize = FALSE;
    // A child of the site, which may take it first.
    QObject* m_menuBarGuard = nullptr;
    QMenuBar* m_menuBar = nullptr;
    // Context of the bars' destroyed connections; goes first, so deleting the bars here tells nobody.
    std::unique_ptr<QObject> m_guard;
};
