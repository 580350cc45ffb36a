#pragma once
// The invisible dialog whose window the grabber gets as its video window; never shown.

#include <mfcwnd/CDialog.h>

class CUIGhostVideoDlg : public CDialog
{
public:
    static constexpr UINT IDD = 1000;
    // Modeless, without a parent, from the plug-in's own template; FALSE without a GUI.
    BOOL CreateHidden();
};
