#pragma once
// A small window hosting the report browser (a text browser: no script, no network) and telling its
// parent what the browser does as WM_NOTIFY records. A report XML file whose xml-stylesheet instruction
// names a style sheet of its folder is shown transformed; other local HTML as it is. Pictures and other
// resources come only from the shown file's folder. A link the user follows is navigated like any
// other URL, so the parent's answer to the before-navigation notification decides it.

#include <lquimanager/lquimanager_export.h>

#include <mfc/CString.h>
#include <mfcwnd/CWnd.h>
#include <mfcwnd/DialogMessages.h>

#include <QPointer>
#include <QTextBrowser>

class QPrinter;

// Notification codes, in the order of the hooks below.
constexpr UINT LQWB_BEFORENAVIGATE = 0;
constexpr UINT LQWB_DOCUMENTCOMPLETE = 1;
constexpr UINT LQWB_DOWNLOADBEGIN = 2;
constexpr UINT LQWB_PROGRESSCHANGE = 3;
constexpr UINT LQWB_DOWNLOADCOMPLETE = 4;
constexpr UINT LQWB_NAVIGATECOMPLETE = 5;
constexpr UINT LQWB_STATUSTEXTCHANGE = 6;
constexpr UINT LQWB_TITLECHANGE = 7;

// Valid only during the WM_NOTIFY call.
struct LQWEBBROWSERNOTIFY
{
    NMHDR hdr;
    CString url;
    CString frameName;
    const BYTE* postData = nullptr;
    UINT postDataSize = 0;
    CString headers;
    int progress = 0;
    int progressMax = 0;
    CString text;
};

class LQUIMANAGER_EXPORT CLQWebBrowserHost : public CWnd
{
public:
    CLQWebBrowserHost();
    ~CLQWebBrowserHost() override;

    // Takes the place and id of the parent dialog's control `id`, which goes; 0 without that control or
    // when creation fails.
    BOOL CreateFromStatic(CWnd* parent, UINT id);
    // The host and its browser, showing "about:blank"; 0 when either cannot be made.
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // A path, a "file:" URL or "about:blank". Nothing without a browser or when the parent cancels. A
    // URL that is no local file is handed to the desktop (OpenExternal), never fetched here.
    void Navigate(const CString& url);
    // The print dialog, then PrintDocument; 0 when cancelled or without a browser.
    BOOL Print(const CString& header, const CString& footer);
    // The shown document paged onto the printer, the header at the top and the footer at the bottom of
    // every page (an empty one is left out); 0 without a browser or when the printer cannot be opened.
    BOOL PrintDocument(QPrinter* printer, const CString& header, const CString& footer);

    QTextBrowser* GetBrowser() const { return m_pBrowser.data(); }
    CString GetLocationURL() const { return m_strLocation; }

    // The browser's events, each telling the parent by default; before-navigation returns the parent's
    // answer (nonzero cancels).
    virtual LRESULT OnBeforeNavigate(const CString& url, const CString& frameName, const BYTE* postData,
                                     UINT postDataSize, const CString& headers);
    virtual void OnDocumentComplete(const CString& url);
    virtual void OnDownloadBegin();
    virtual void OnProgressChange(int progress, int progressMax);
    virtual void OnDownloadComplete();
    virtual void OnNavigateComplete(const CString& url);
    virtual void OnStatusTextChange(const CString& text);
    virtual void OnTitleChange(const CString& text);

    // A followed link, resolved against the shown document.
    void FollowLink(const CString& href);

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    // A URL that is no local file, after the parent let it through.
    virtual void OpenExternal(const CString& url);

private:
    LRESULT Notify(LQWEBBROWSERNOTIFY& record, UINT code);
    // Shows the file; its title.
    CString Show(const CString& path);

    QPointer<QTextBrowser> m_pBrowser;
    CString m_strLocation;
};
