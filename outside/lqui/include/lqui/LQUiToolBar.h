#pragma once
// A tool bar of command-bar controls laid out in a row. It owns its controls; its tips come from the
// control under the mouse (OnToolHitTest), shown through Qt's tooltip.

#include <lqui/lquilayer_export.h>

#include <lqui/LQUiControl.h>

#include <mfcwnd/CWnd.h>

#include <memory>
#include <vector>

class LQUiShortcutManager;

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
    int GetControlCount() const { return static_cast<int>(m_controls.size()); }
    LQUiControl* GetControl(int index) const;
    // The first visible control containing the point (client coordinates); null for none.
    LQUiControl* HitTest(CPoint point) const;
    void SetShortcutManager(const LQUiShortcutManager* manager) { m_pShortcuts = manager; }
    const LQUiShortcutManager* GetShortcutManager() const { return m_pShortcuts; }

    // The command id of the control under the point with its tip, or -1 (no control, no tip, id 0).
    virtual INT_PTR OnToolHitTest(CPoint point, LQUITOOLINFO* info) const;
    void RecalcLayout();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

    // Fills the record when it is large enough, with a copy of the text.
    static void FillToolInfo(LQUITOOLINFO* info, HWND bar, const LQUiControl& control, const CString& text);

private:
    std::vector<std::unique_ptr<LQUiControl>> m_controls;
    const LQUiShortcutManager* m_pShortcuts = nullptr;
};
