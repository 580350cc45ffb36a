#pragma once
// The modeless stage-navigator dialog (template 159). So far its shell: the mode the diagram's DXF
// commands set, the busy flag and an empty display refresh.

#include <mfcwnd/CDialog.h>

class CGVLNavigatorDlg : public CDialog
{
public:
    static constexpr UINT IDD = 159;

    explicit CGVLNavigatorDlg(CWnd* parent = nullptr);
    ~CGVLNavigatorDlg() override;

    // 0 DXF export, 1 DXF import.
    void SetMode(int mode) { m_nMode = mode; }
    int GetMode() const { return m_nMode; }
    void UpdateDisplay() {}

    // 0 while idle.
    int m_bBusy = 0;

private:
    int m_nMode = 0;
};
