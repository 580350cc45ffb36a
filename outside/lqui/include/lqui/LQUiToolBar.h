#pragma once
// A tool bar of command-bar controls laid out in a row (a column when docked at the left or right). It
// owns its controls and paints them into its window DC; its tips come from the control under the mouse
// (OnToolHitTest), shown through Qt's tooltip. While its command bars are customised, a command dropped
// on it in the private command format becomes a button there.

#include <lqui/lquilayer_export.h>

#include <lqui/LQUiControl.h>

#include <mfcwnd/CWnd.h>

#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class CCmdTarget;
class LQUiCommandBars;
class LQUiControlFontComboBox;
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

// The create-control request: before a bar makes the control of a command it sends this message to its
// command bars' site (lParam the record). An answer of 1 with a control puts that control on the bar (the
// bar takes it); 1 without one makes the default control with the type and style the site left in the
// record; 0 makes the default control.
constexpr UINT LQUI_WM_CREATECONTROL = 0x052F;
class LQUiToolBar;
struct LQUICONTROLCREATE
{
    UINT nID = 0;
    LQUiControl* pControl = nullptr;
    // 0 for a menu's item: nobody answers those.
    BOOL bToolBar = TRUE;
    LQUiToolBar* pCommandBar = nullptr;
    int controlType = LQUI_CONTROL_BUTTON;
    int buttonStyle = LQUI_BUTTON_AUTOMATIC;
};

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
    // The control of a command as the site answers the create-control request; without an answer the
    // default given (a plain button when none is), with the type and style the record came back with.
    // Texts it lacks come from the command's string ("prompt\ntip"): the prompt, the tip as tooltip (the
    // caption without one) and as caption when it has none.
    std::unique_ptr<LQUiControl> RequestControl(UINT id, std::unique_ptr<LQUiControl> fallback = nullptr);
    // Runs the target's update handlers for every control (m_pOther is this bar): they enable, check or
    // retitle it. Repaints when a control changed. The idle pass (WM_IDLEUPDATECMDUI) does this with the
    // command bars' site.
    void UpdateControls(CCmdTarget* target);
    // A click on an enabled control sends WM_COMMAND (its id, code 0) to the command bars' site and
    // then updates the bar's controls. A combo drops its list instead (an editable one, and the font
    // combo, is typed into in place unless its arrow is hit; the font combo takes only a name it lists),
    // and a control with a popup bar opens it (a split button only from its drop arrow).
    void ExecuteControl(LQUiControl* control);
    // Opens what the enabled control of this bar drops down: a combo's list or a control's popup bar.
    // FALSE for other controls.
    BOOL ShowPopup(LQUiControl* control);
    // The open list, popup bar or in-place field; null for none.
    QWidget* GetPopup() const { return m_popup.data(); }
    void ClosePopup();
    // A combo's choice: the list entry (index >= 0), else the typed text, whose matching entry (or -1)
    // becomes the selection. Then the font and size combos tell the site the chosen format
    // (LQUI_FCN_SETFORMAT) and the combo's command runs as a click would.
    void SelectComboEntry(LQUiControl* combo, int index, const CString& text);
    // An item of the control's popup bar chosen: a colour selector tells the site with WM_NOTIFY
    // (LQUI_CBN_EXECUTE, the selector in the record), any other item sends WM_COMMAND with its id. The
    // bar's controls are updated after.
    void ExecutePopupControl(LQUiControl* control, LQUiControl* item);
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
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void leaveEvent(QEvent* e) override;

    // Fills the record when it is large enough, with a copy of the text.
    static void FillToolInfo(LQUITOOLINFO* info, HWND bar, const LQUiControl& control, const CString& text);

private:
    // Shows the control under the point highlighted (none for a point off the controls).
    void SetHotControl(CPoint point);
    BOOL DropCombo(LQUiControl* control, const CPoint* point);
    // The names a font combo offers.
    static QStringList FontNames(const LQUiControlFontComboBox& combo);
    void NotifyFormat(LQUiControl* combo);
    CWnd* GetSite() const;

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
    QPointer<QWidget> m_popup;
};
