#pragma once
// The about box (dialog 16510): the program's internal name, version and copyright from its version
// record, this library's version, the logo, icon, e-mail and home page of the main program's language
// module, the licence link, the legal notice and the update history. There is no system-information
// program on this platform: "&System Info" stays disabled.

#include <lquimanager/lquimanager_export.h>

#include <mfcwnd/CDialog.h>

#include <QPixmap>

constexpr UINT IDD_LQABOUT = 16510;
constexpr UINT IDC_LQABOUT_LOGO = 16560;
constexpr UINT IDC_LQABOUT_ICON = 16513;
constexpr UINT IDC_LQABOUT_NAME = 16511;
constexpr UINT IDC_LQABOUT_VERSION = 16512;
constexpr UINT IDC_LQABOUT_COPYRIGHT = 16514;
constexpr UINT IDC_LQABOUT_LIBRARY = 16515;
constexpr UINT IDC_LQABOUT_LIBRARY_VERSION = 16516;
constexpr UINT IDC_LQABOUT_LIBRARY_COPYRIGHT = 16517;
constexpr UINT IDC_LQABOUT_EULA = 16521;
constexpr UINT IDC_LQABOUT_EMAIL = 16523;
constexpr UINT IDC_LQABOUT_URL = 16525;
constexpr UINT IDC_LQABOUT_VERSION_INFO = 16526;
constexpr UINT IDC_LQABOUT_SYSTEM_INFO = 16527;
constexpr UINT IDC_LQABOUT_NOTICE = 16528;

class LQUIMANAGER_EXPORT CLQAboutDlg : public CDialog
{
public:
    explicit CLQAboutDlg(CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    // Shows the update history read-only; nothing when it does not exist.
    virtual void OnVersionInfo();
    // No system-information program here: does nothing.
    virtual void OnSystemInfo();

    const QPixmap& GetLogo() const { return m_logo; }
    const QPixmap& GetIconImage() const { return m_icon; }

protected:
    void SetLogo(HINSTANCE module);
    void SetIcon(HINSTANCE module);
    void SetEmail(HINSTANCE module);
    void SetURL(HINSTANCE module);
    // The program's product name.
    CString SetAppInfo();
    void SetCommonInfo();
    void SetEULA();
    BOOL GetVerInfoPath(CString& path) const;
    BOOL GetSysInfoPath(CString& path) const;

private:
    void SetItemText(UINT id, const CString& text);
    CString GetItemText(UINT id) const;

    QPixmap m_logo;
    QPixmap m_icon;
};
