#pragma once
// "Acquisition Setup" (dialog 2615): one tab per page that fits the current camera. Modeless; OK hides
// it. The tabs are laid out for the server and hardware type current when they were built; showing the
// window for another camera builds them again.

#include <lquimanager/CLQAcquisitionPage.h>

#include <lquiex/CLQResizeDialog.h>

#include <lqui/LQUiTabCtrl.h>

#include <vector>

constexpr UINT IDD_LQACQ_SETUP = 2615;
constexpr UINT IDC_LQACQ_SETUP_TAB = 2616;

class LQUIMANAGER_EXPORT CLQAcquisitionPropertyMainWnd : public CLQResizeDialog
{
public:
    CLQAcquisitionPropertyMainWnd();
    ~CLQAcquisitionPropertyMainWnd() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;

    // Creates the window or shows it again, with tabs for the current camera.
    void ShowForCurrentCamera();
    // The pages in tab order.
    const std::vector<LQAcqPage>& GetPages() const { return m_pages; }

    // The pages that fit a hardware type and server.
    static std::vector<LQAcqPage> PagesFor(int hwType, const CString& serverName);

    LQUiTabCtrl m_tab;

private:
    void BuildTabs();
    void RemoveTabs();

    std::vector<LQAcqPage> m_pages;
    int m_nBuiltType = -1;
    CString m_strBuiltServer;
};

// The process-wide window, made on first need (null when `create` is false and it was never made).
LQUIMANAGER_EXPORT CLQAcquisitionPropertyMainWnd* LQF_GetAcquisitionSetupWnd(bool create = false);
