#pragma once
// The image emulator's folder (dialog 2620): the folder the emulator takes its images from, kept as
// "ImagePath" of its registry key. A changed folder is written on OK and takes effect after a restart.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQBrowseEdit.h>
#include <lquiex/CLQResizeDialog.h>

constexpr UINT IDD_LQACQ_EMULATOR = 2620;
constexpr UINT IDC_LQACQ_EMULATOR_PATH = 2621;
constexpr UINT IDI_LQACQ = 2150;

class LQUIMANAGER_EXPORT CLQAcquisitionEmulatorPropertyDlg : public CLQResizeDialog
{
public:
    static constexpr const char* kRegistryKey = "Software\\TORVIK\\AcquireServer\\Acq_Emulator";
    static constexpr const char* kRegistryValue = "ImagePath";

    explicit CLQAcquisitionEmulatorPropertyDlg(CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;

    // After a browse: the folder ends with a separator; a folder without "*.jpg" files is told so.
    void OnBrowse();

    // The folder in the registry; empty when there is none.
    static CString ReadImagePath();

    CLQBrowseEdit m_editPath;

private:
    CString m_strPath;
    CString m_strOpenedPath;
};
