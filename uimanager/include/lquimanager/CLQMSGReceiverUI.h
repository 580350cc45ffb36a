#pragma once
// The one callback of the process-wide message receiver: shows the message boxes that libraries without a
// user interface ask for and hands other library messages to their facades, by library number.
// Registered when the library loads.
//
// Library 0: 4026 a plain box (CLQMessageBoxEx::Show, default caption, lParam the style), 4027 the
// control library's box (LQMessageBox without owner, the default caption, lParam the style); wParam a
// string id of this library below 0x10000, else a text pointer. Library 1 and 11: their facades. Every
// other library or message: 0, nothing shown.

#include <lquimanager/lquimanager_export.h>

#include <lqbase/CLQMSGReceiver.h>

class LQUIMANAGER_EXPORT CLQMSGReceiverUI
{
public:
    CLQMSGReceiverUI();
    CLQMSGReceiverUI(const CLQMSGReceiverUI&) = delete;
    CLQMSGReceiverUI& operator=(const CLQMSGReceiverUI&) = delete;

    // In this library's module state; an exception inside answers 0.
    LRESULT OnMSGReceive(LQLibraryName library, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OnCBMSGReceive(void* context, LQLibraryName library, UINT message, WPARAM wParam,
                                           LPARAM lParam);
    // Registers the callback again (after someone else replaced it).
    void Register();
};

LQUIMANAGER_EXPORT CLQMSGReceiverUI& LQF_GetMSGReceiverUI();
