#pragma once
// The key handling several dialogs of the UI manager share, as two mix-ins over a dialog class:
// - CLQSwallowCloseKeys: Escape (a message whose wParam is the Escape key, whatever the message), Enter
//   and Alt+F4 do nothing; other keys get the ordinary dialog handling.
// - CLQCancelAsOK: cancelling closes the dialog as OK does.

#include <mfcwnd/Accelerator.h>
#include <mfcwnd/PreTranslate.h>

#include <win32/WindowInput.h>

constexpr UINT LQ_VK_F4 = VK_F1 + 3;

template <class Dialog> class CLQSwallowCloseKeys : public Dialog, public PreTranslateTarget
{
public:
    template <class... Args>
    explicit CLQSwallowCloseKeys(Args&&... args) : Dialog(static_cast<Args&&>(args)...)
    {
        AfxInstallPreTranslate();
    }

    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (!msg)
            return FALSE;
        if (msg->wParam == VK_ESCAPE)
            return TRUE;
        if ((msg->message == WM_SYSKEYDOWN && msg->wParam == LQ_VK_F4) ||
            (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN))
            return TRUE;
        return FALSE;
    }
};

template <class Dialog> class CLQCancelAsOK : public Dialog
{
public:
    template <class... Args> explicit CLQCancelAsOK(Args&&... args) : Dialog(static_cast<Args&&>(args)...) {}

    void OnCancel() override { this->OnOK(); }
};
