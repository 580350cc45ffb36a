#pragma once
// The modal list of the part-program tools the tool manager shows, by name; Select keeps the chosen line.

#include <mfcwnd/CDialog.h>

class CSelectPartPDlg : public CDialog
{
public:
    static constexpr UINT IDD = 9;
    static constexpr UINT kToolList = 966;

    explicit CSelectPartPDlg(CWnd* parent = nullptr);

    // The chosen line after Select; -1 when none was chosen.
    int m_nSelectedIndex = -1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
