#pragma once
// An integer edit with an up-down button. The user types into an in-place edit over it; while typing,
// OK and cancel buttons replace the up-down button. Enter or OK commits the typed value (kept within
// the range), cancel restores the committed one; either way the parent gets LQUXM_SPINEDIT_UPDATED
// and reads the value from this control's window text.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQDrawButton.h>
#include <lquiex/CLQSpinEditInplaceEdit.h>

#include <mfcwnd/CSpinButtonCtrl.h>

#include <mfc/CRect.h>

// To the parent after every commit, wParam and lParam 0.
constexpr UINT LQUXM_SPINEDIT_UPDATED = 0x525E;

class LQUIEX_EXPORT CLQSpinEdit : public CEdit
{
public:
    static constexpr UINT ID_INPLACE = 1001;
    static constexpr UINT ID_OK = 1002;
    static constexpr UINT ID_CANCEL = 1003;
    static constexpr UINT ID_SPIN = 1004;

    CLQSpinEdit() = default;
    using CEdit::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

    // Kept across the set-up and resizing; also given to the up-down button when it exists.
    void SetRange32(int minimum, int maximum);
    void GetRange32(int& minimum, int& maximum) const;
    // Commits the text's integer value, replaced by the nearer end when outside the range.
    void SetWindowTextA(const char* text);
    void InitControl();
    void ShowButton(BOOL show);
    void UpdateContext(BOOL commit);

    CLQSpinEditInplaceEdit& GetInplaceEdit() { return m_edit; }
    CLQDrawButton& GetOkButton() { return m_ok; }
    CLQDrawButton& GetCancelButton() { return m_cancel; }
    CSpinButtonCtrl& GetSpinButton() { return m_spin; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    CLQSpinEditInplaceEdit m_edit;
    CLQDrawButton m_ok;
    CLQDrawButton m_cancel;
    CSpinButtonCtrl m_spin;
    CRect m_rcOk;
    CRect m_rcCancel;
    CRect m_rcEditIdle;
    CRect m_rcEditTyping;
    int m_minimum = -2147483647 - 1;
    int m_maximum = 2147483647;
    bool m_buttonsShown = false;
};
