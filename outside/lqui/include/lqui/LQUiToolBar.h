#pragma once
// A tool bar of command-bar controls laid out in a row (a column when docked at the left or right). It
// owns its controls and paints them into its window DC; its tips come from the control under the mouse
// (OnToolHitTest), shown through Qt's tooltip. While its command bars are customised, a command dropped
// on it in the private command format becomes a button there.

#include <lqui/lquilayer_export.h>

#include <lqui/LQUiControl.h>

#include <mfcwnd/CWnd.h>

#include <memory>
#include <vector>

class LQUiCommandBars;
class LQUiShortcutManager;
class QMimeData;

// Where a bar is docked.
constexpr int LQUI_BAR_TOP = 0;
constexpr int LQUI_BAR_BOTTOM = 1;
constexpr int LQUI_BAR_LEFT = 2;
constexpr int LQUI_BAR_RIGHT = 3;
constexpr int LQUI_BAR_FLOATING = 4;

// Kinds of bars.
constexpr int LQUI_BARTYPE_MENUBAR = 0;
constexpr int LQUI_BARTYPE_NORMAL = 1;
constexpr int LQUI_BARTYPE_POPUP = 2;

// The private format of a command dragged from the customise sheet.
constexpr const char* LQUI_COMMAND_MIMETYPE = "application/x-lqui-command";

// What a tip request fills in: the 32-bit layout up to the text pointer is 40 bytes, so a record with a
// smaller size field is left alone.
struct LQUITOOLINFO
{
    UINT cbSize = sizeof(LQUITOOLINFO);
    UINT uFlags = 0;
    HWND hwnd = nullptr;
    UINT_PTR uId = 0;
    RECT rect{0, 0, 0, 0};
    HINSTANCE hinst = nullptr;
    // Allocated with new[]; the receiver frees it with delete[].
    char* lpszText = nullptr;
};
constexpr UINT LQUI_TOOLINFO_MIN_SIZE = 40;

class LQUILAYER_EXPORT LQUiToolBar : public CWnd
{
    DECLARE_DYNAMIC(LQUiToolBar)

public:
    LQUiToolBar();
    ~LQUiToolBar() override;
    using CWnd::Create;

    // A child bar along the top of the parent.
    virtual BOOL Create(CWnd* parent, UINT id);
    // Takes the control; returns it.
    LQUiControl* AddControl(std::unique_ptr<LQUiControl> control);
    // Before the index (appends for an index outside the list); returns the control.
    LQUiControl* InsertControl(int index, std::unique_ptr<LQUiControl> control);
    void RemoveControl(int index);
    void RemoveAllControls();
    int GetControlCount() const { return static_cast<int>(m_controls.size()); }
    LQUiControl* GetControl(int index) const;
    int GetControlIndex(const LQUiControl* control) const;

    CString GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& title) { m_strTitle = title; }
    UINT GetBarID() const { return m_nBarID; }
    void SetBarID(UINT id) { m_nBarID = id; }
    int GetType() const { return m_nBarType; }
    void SetType(int type) { m_nBarType = type; }
    // LQUI_BAR_ value; a bar at the left or right runs its controls down.
    int GetPosition() const { return m_nPosition; }
    void SetPosition(int position);
    int GetRow() const { return m_nRow; }
    void SetRow(int row) { m_nRow = row; }
    // Whether the bar is meant to be shown (also while its frame is hidden).
    BOOL IsVisible() const { return m_bShown; }
    void SetVisible(BOOL visible);
    // Bars listed in the tool-bar context menu (and on the customise sheet's tool bars page).
    BOOL IsContextMenuPresent() const { return m_bContextMenuPresent; }
    void SetContextMenuPresent(BOOL present) { m_bContextMenuPresent = present; }
    LQUiCommandBars* GetCommandBars() const { return m_pCommandBars; }
    void SetCommandBars(LQUiCommandBars* bars) { m_pCommandBars = bars; }

    // The private format of a command: its id and caption.
    static QMimeData* CreateCommandMimeData(UINT id, const CString& caption);
    // FALSE without the format or when its bytes do not parse.
    static BOOL ParseCommandMimeData(const QMimeData* data, UINT* id, CString* caption);
    // A button of the dropped command before the control under the point (client coordinates); null
    // when the bar is not being customised or the data is not a command.
    LQUiControl* DropCommand(CPoint point, const QMimeData* data);
    // The bar's length along its row for its controls.
    CSize CalcSize() const;
    // The first visible control containing the point (client coordinates); null for none.
    LQUiControl* HitTest(CPoint point) const;
    void SetShortcutManager(const LQUiShortcutManager* manager) { m_pShortcuts = manager; }
    const LQUiShortcutManager* GetShortcutManager() const { return m_pShortcuts; }

    // The command id of the control under the point with its tip, or -1 (no control, no tip, id 0).
    virtual INT_PTR OnToolHitTest(CPoint point, LQUITOOLINFO* info) const;
    void RecalcLayout();

protected:
    bool event(QEvent* e) override;
    void OnPaint() override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

    // Fills the record when it is large enough, with a copy of the text.
    static void FillToolInfo(LQUITOOLINFO* info, HWND bar, const LQUiControl& control, const CString& text);

private:
    std::vector<std::unique_ptr<LQUiControl>> m_controls;
    const LQUiShortcutManager* m_pShortcuts = nullptr;
    LQUiCommandBars* m_pCommandBars = nullptr;
    CString m_strTitle;
    UINT m_nBarID = 0;
    int m_nBarType = LQUI_BARTYPE_NORMAL;
    int m_nPosition = LQUI_BAR_TOP;
    int m_nRow = 0;
    BOOL m_bShown = TRUE;
    BOOL m_bContextMenuPresent = TRUE;
};
