#pragma once
// "XML Report Preview" (dialog 12690): a report XML file shown through its style sheet, with Print,
// Save As (the file and its companions "base.*" copied into a folder) and Open on tool bar 12106. A link
// to anything but a local report file is followed only after the user agrees.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQResizeDialog.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

#include <ctime>
#include <memory>

class CLQWebBrowserHost;
class CLQToolBarEx;
struct NMHDR;

constexpr UINT IDD_LQREPORT_WEB_PREVIEW = 12690;
constexpr UINT IDC_LQREPORT_WEB_BROWSER = 12691;
constexpr UINT IDR_LQREPORT_WEB_TOOLBAR = 12106;
constexpr UINT IDB_LQREPORT_WEB_TOOLBAR = 12107;
constexpr UINT IDB_LQREPORT_WEB_TOOLBAR_ALPHA = 12108;
constexpr UINT ID_LQREPORT_WEB_PRINT = 12109;
constexpr UINT ID_LQREPORT_WEB_SAVEAS = 12110;
constexpr UINT ID_LQREPORT_WEB_OPEN = 12111;

class LQUIMANAGER_EXPORT CLQReportWebPreview : public CLQResizeDialog
{
public:
    CLQReportWebPreview(CWnd* parent, const CString& xmlPath);
    ~CLQReportWebPreview() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnPrint();
    void OnSaveAs();
    void OnOpen();
    void OnSize(UINT type, int cx, int cy) override;

    CString GetXMLPath() const { return m_strXMLPath; }
    CLQWebBrowserHost* GetBrowserHost() const { return m_pHost.get(); }
    CLQToolBarEx* GetToolBar() const { return m_pToolBar.get(); }
    // Save As only while there is a file.
    BOOL IsSaveAsEnabled() const { return !m_strXMLPath.IsEmpty(); }

    // The print footer: the local date of `when` as "%Y%m%d" (a ":" would become "-").
    static CString PrintFooter(std::time_t when);
    // Copies every regular file of the XML file's folder named like it with any extension ("r1.xml",
    // "r1.xsl" ... for r1.xml) into the folder, replacing files of those names; the names it could not
    // copy.
    static CStringArray CopyReportFiles(const CString& xmlPath, const CString& folder);

protected:
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam) override;
    // The browser's before-navigation answer: nonzero cancels. A link to anything but a local report
    // file is asked about first.
    virtual LRESULT OnBeforeNavigate(const CString& url);

private:
    void OnBrowserNotify(NMHDR* header, LRESULT* result);
    void LayoutToolBar();

    CString m_strXMLPath;
    std::unique_ptr<CLQWebBrowserHost> m_pHost;
    std::unique_ptr<CLQToolBarEx> m_pToolBar;
};
