#pragma once
// A push button with a tooltip of its own, a font that can follow the button's size, and a right-click
// notification (LQUXM_BUTTON_RCLICK) to its parent.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQResizeFont.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CToolTipCtrl.h>

#include <mfc/CString.h>

class LQUIEX_EXPORT CLQButton : public CButton, public CLQResizeFont
{
    DECLARE_DYNAMIC(CLQButton)

public:
    // The kit's extended button style that the set-up gives every button.
    static constexpr DWORD LQ_BUTTON_XSTYLE = 0x1000;

    CLQButton();
    ~CLQButton() override;
    using CButton::Create;
    BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

    // The tooltip window is made on the first of these calls.
    void EnableToolTips(BOOL enable);
    // The text of a string id of the resource search.
    void SetTipText(UINT stringId);
    void SetTipText(LPCSTR text);
    CToolTipCtrl& GetToolTipCtrl() { return m_tooltip; }
    CString GetTipText() const { return m_strTipText; }
    BOOL IsToolTipsEnabled() const { return m_bToolTips; }
    DWORD GetXButtonStyle() const { return m_dwXStyle; }

    // Set-up for a button made by someone else (a template's control taken over).
    virtual void PreSubclassWindow();
    // The window base's pre-translation: nothing is taken.
    virtual BOOL PreTranslateMessage(MSG* msg);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;

private:
    void SetUp();
    void EnsureToolTip();

    BOOL m_bToolTips = TRUE;
    CString m_strTipText;
    CToolTipCtrl m_tooltip;
    DWORD m_dwXStyle = 0;
};
