#pragma once
// Pre-translation of input: before a key message reaches the focused window, every window from that one
// up to its top-level window that implements PreTranslateTarget is offered the message, innermost first;
// one that returns TRUE takes it and the focused window never sees it. Installed once per application.
// With a program application object (AfxGetApp) the message goes to its PreTranslateMessage, whose base
// makes that walk.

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
// The walk itself, from the window that has the key being offered (else the message's window).
MFCWNDLAYER_EXPORT BOOL AfxWalkPreTranslateTree(MSG* msg);
