#pragma once
// Pre-translation of input: before a key message reaches the focused window, every window from that one
// up to its top-level window that implements PreTranslateTarget is offered the message, innermost first;
// one that returns TRUE takes it and the focused window never sees it. Installed once per application.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/DialogMessages.h>

class MFCWNDLAYER_EXPORT PreTranslateTarget
{
public:
    virtual ~PreTranslateTarget() = default;
    virtual BOOL PreTranslateMessage(MSG* msg) = 0;
};

// Needs a Qt application; a second call does nothing.
MFCWNDLAYER_EXPORT void AfxInstallPreTranslate();
