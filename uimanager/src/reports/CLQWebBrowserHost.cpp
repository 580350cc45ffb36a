/*
 * A child window wraps a Qt text browser and gives it the notifications of a web browser control.
 * Navigate is the central path: it asks the parent, hands other schemes to the desktop, and
 * otherwise lets Show load the file, transforming XML that names a style sheet. Link clicks come
 * back through FollowLink into Navigate, so the parent is asked about them too. Notifications go
 * out synchronously as WM_NOTIFY through Notify. Printing works on a copy of the shown document.
 */
#include <lquimanager/CLQWebBrowserHost.h>

#include <mfcwnd/DialogPlaceholder.h>
#include "common/UIResources.h"

#include <lqxml/XsltTransform.h>

#include <mfcwnd/CDialog.h>

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <memory>
#include <string>

constexpr UINT IDS_LQREPORT_WEB_CANNOT_SHOW = 12693;

namespace {

// The text browser of the host: resources only from the shown file's folder, links to the host.
class ReportBrowser : public QTextBrowser
{
public:
    explicit ReportBrowser(CLQWebBrowserHost* host) : QTextBrowser(host), m_host(host)
    {
        // The text browser must not follow links by itself, or they would bypass Navigate and the
        // question to the parent.
        setOpenLinks(false);
        setOpenExternalLinks(false);
        QObject::connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            m_host->FollowLink(CString(url.toString().toStdString()));
        });
        QObject::connect(
            this, qOverload<const QUrl&>(&QTextBrowser::highlighted), this,
            [this](const QUrl& url) { m_host->OnStatusTextChange(CString(url.toString().toStdString())); });
    }

    // Folder of the file being shown, set by Show. While it is empty, loadResource loads nothing.
    std::string m_folder;

    QVariant loadResource(int, const QUrl& name) override
    {
        if (m_folder.empty())
            return {};
        // Relative names are resolved against the shown file, so "a.png" in /r/x.xml becomes
        // /r/a.png before it is checked against the folder.
        const QUrl url = document()->baseUrl().resolved(name);
        const std::string uri =
            url.isLocalFile() ? url.toLocalFile().toStdString() : url.toString().toStdString();
        const std::string path = lqxml::XsltTransform::LocalPathInside(uri, m_folder);
        std::string bytes;
        // An empty path means that the resource was not accepted as lying inside the folder. It is
        // left out, as is one that cannot be read.
        if (path.empty() || !lqxml::XsltTransform::ReadBounded(path, bytes))
            return {};
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }

private:
    CLQWebBrowserHost* m_host;
};

bool IsBlank(const CString& url) { return url.IsEmpty() || url.CompareNoCase("about:blank") == 0; }

// The local file a URL names, or empty for another scheme.
QString LocalFile(const CString& url)
{
    const QString text = QString::fromStdString(url.str());
    if (text.startsWith("file:", Qt::CaseInsensitive))
        return QUrl(text).toLocalFile();
    // At least two characters must precede the colon. "http:" is therefore a scheme, while a drive
    // letter as in "C:/r.xml" stays a path.
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]+:");
    if (scheme.match(text).hasMatch())
        return {};
    return text;
}

} // namespace

CLQWebBrowserHost::CLQWebBrowserHost() = default;

CLQWebBrowserHost::~CLQWebBrowserHost() = default;

BOOL CLQWebBrowserHost::CreateFromStatic(CWnd* parent, UINT id)
{
    CRect place;
    // The placeholder gives the position and is removed, and the host then takes over its control
    // ID.
    if (!LQTakePlaceholder(parent, id, place, LQPlaceholderUse::Remove))
        return FALSE;
    return Create(WS_CHILD | WS_VISIBLE, place, parent, id);
}

BOOL CLQWebBrowserHost::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create(nullptr, "", style, rect, parent, id))
        return FALSE;
    // The browser is a Qt child of this window, so the window must be created first. OnDestroy
    // deletes it.
    auto* browser = new ReportBrowser(this);
    m_pBrowser = browser;
    CRect client;
    GetClientRect(&client);
    browser->setGeometry(0, 0, client.Width(), client.Height());
    browser->show();
    // Starts on the blank page, which gives m_strLocation a value. The parent may therefore get
    // notifications before Create returns.
    Navigate("about:blank");
    return TRUE;
}

void CLQWebBrowserHost::Navigate(const CString& url)
{
    if (!m_pBrowser)
        return;
    // A nonzero answer from the parent stops here, with the shown page and m_strLocation
    // unchanged.
    if (OnBeforeNavigate(url, CString(), nullptr, 0, CString()) != 0)
        return;
    const QString file = IsBlank(url) ? QString() : LocalFile(url);
    // No local file means another scheme. The desktop opens it, the page stays, and no further
    // notifications are sent.
    if (!IsBlank(url) && file.isEmpty()) {
        OpenExternal(url);
        return;
    }
    // Show loads synchronously, so progress goes straight from 0 to 100. The location is updated
    // before the completion notifications that report it.
    OnDownloadBegin();
    OnProgressChange(0, 100);
    const CString title = Show(CString(file.toStdString()));
    m_strLocation = IsBlank(url) ? CString("about:blank") : url;
    OnNavigateComplete(m_strLocation);
    OnTitleChange(title);
    OnProgressChange(100, 100);
    OnDownloadComplete();
    OnDocumentComplete(m_strLocation);
}

// Loads a file into the browser and returns its title; an empty path gives the blank page.
CString CLQWebBrowserHost::Show(const CString& path)
{
    auto* browser = static_cast<ReportBrowser*>(m_pBrowser.data());
    // The folder of the previous page is cleared first, so a blank page cannot load resources from
    // it.
    browser->m_folder.clear();
    if (path.IsEmpty()) {
        browser->document()->setBaseUrl(QUrl());
        browser->clear();
        return "about:blank";
    }
    const QFileInfo info(QString::fromStdString(path.str()));
    // Folder and base URL must be set before the content, because setHtml may ask loadResource for
    // style sheets while it parses.
    browser->m_folder = info.absolutePath().toStdString();
    browser->document()->setBaseUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    std::string bytes;
    std::string failure;
    if (!lqxml::XsltTransform::ReadBounded(path.str(), bytes)) {
        failure = path.str();
    } else if (!lqxml::XsltTransform::StyleSheetHref(bytes).empty()) {
        lqxml::XsltTransform transform;
        std::string html;
        if (transform.TransformFile(path.str(), html))
            browser->setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
        else
            failure = path.str() + "\n" + transform.Error();
    } else if (info.suffix().compare("xml", Qt::CaseInsensitive) == 0) {
        // An XML file without a style sheet is shown as its text.
        browser->setPlainText(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
    } else {
        browser->setHtml(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    // A failure is shown as text in the page itself, so Navigate still finishes with all its
    // notifications.
    if (!failure.empty()) {
        CString text;
        text.Format(UILoadString(IDS_LQREPORT_WEB_CANNOT_SHOW), failure.c_str());
        browser->setPlainText(QString::fromStdString(text.str()));
    }
    // Without a document title the file name is used, so "/r/x.xml" gives "x.xml".
    const QString title = browser->documentTitle();
    return CString((title.isEmpty() ? info.fileName() : title).toStdString());
}

void CLQWebBrowserHost::FollowLink(const CString& href)
{
    if (!m_pBrowser)
        return;
    const QUrl link(QString::fromStdString(href.str()));
    // A link such as "#summary" stays within the page: it scrolls, without asking the parent or
    // reloading.
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        m_pBrowser->scrollToAnchor(link.fragment());
        return;
    }
    const QUrl target = m_pBrowser->document()->baseUrl().resolved(link);
    // A local target is passed as a plain path, not as a "file:" URL. CLQReportWebPreview opens
    // plain paths to XML files directly but asks about text starting with "file:".
    Navigate(CString((target.isLocalFile() ? target.toLocalFile() : target.toString()).toStdString()));
}

BOOL CLQWebBrowserHost::Print(const CString& header, const CString& footer)
{
    if (!m_pBrowser)
        return FALSE;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return FALSE;
    return PrintDocument(&printer, header, footer);
}

// Prints the document page by page, with a band at the top for the header and one at the bottom
// for the footer. Returns FALSE if there is no browser or printer, or if painting cannot begin or
// end.
BOOL CLQWebBrowserHost::PrintDocument(QPrinter* printer, const CString& header, const CString& footer)
{
    if (!m_pBrowser || !printer)
        return FALSE;
    // The copy takes the printer's layout, so the document on screen is not reflowed.
    std::unique_ptr<QTextDocument> document(m_pBrowser->document()->clone());
    QPainter painter;
    if (!painter.begin(printer))
        return FALSE;
    QFont bandFont(QStringLiteral("DejaVu Sans"), 8);
    const QFontMetricsF bandMetrics(bandFont, printer);
    const qreal band = bandMetrics.height() * 2;
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    // Both bands come off the page height: a page of 1000 with bands of 50 leaves 900 for the
    // body. The body is never made lower than one band.
    const QSizeF body(page.width(), std::max<qreal>(page.height() - 2 * band, band));
    // The paint device and page size must be set before pageCount, which depends on the layout
    // they produce.
    document->documentLayout()->setPaintDevice(printer);
    document->setPageSize(body);
    const int pages = std::max(1, document->pageCount());
    const QString top = QString::fromStdString(header.str());
    const QString bottom = QString::fromStdString(footer.str());
    for (int i = 0; i < pages; ++i) {
        // The printer starts on its first page, so a new one is needed only between pages.
        if (i > 0)
            printer->newPage();
        painter.save();
        // The document is one tall strip, shifted so that slice i lands below the top band. With
        // body 900 and band 50, page index 1 is shifted by -850, so its slice from 900 to 1800
        // prints from 50 to 950.
        painter.translate(0, band - i * body.height());
        const QRectF clip(0, i * body.height(), body.width(), body.height());
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        document->documentLayout()->draw(&painter, context);
        // Removes the shift and the clip, so the bands below are drawn in page coordinates.
        painter.restore();
        painter.setFont(bandFont);
        if (!top.isEmpty())
            painter.drawText(QRectF(0, 0, page.width(), band), Qt::AlignLeft | Qt::AlignVCenter, top);
        if (!bottom.isEmpty())
            painter.drawText(QRectF(0, page.height() - band, page.width(), band),
                             Qt::AlignLeft | Qt::AlignVCenter, bottom);
    }
    return painter.end() ? TRUE : FALSE;
}

LRESULT CLQWebBrowserHost::Notify(LQWEBBROWSERNOTIFY& record, UINT code)
{
    CWnd* parent = GetParent();
    // Without a window or parent the answer is 0, which OnBeforeNavigate passes on as permission
    // to navigate.
    if (!m_hWnd || !parent || !parent->GetSafeHwnd())
        return 0;
    record.hdr.hwndFrom = m_hWnd;
    record.hdr.idFrom = GetDlgCtrlID();
    record.hdr.code = code;
    // SendMessage returns after the parent has handled the record, so the record can live on the
    // caller's stack. A parent must not keep the pointer.
    return parent->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&record));
}

LRESULT CLQWebBrowserHost::OnBeforeNavigate(const CString& url, const CString& frameName,
                                            const BYTE* postData, UINT postDataSize, const CString& headers)
{
    LQWEBBROWSERNOTIFY record{};
    record.url = url;
    record.frameName = frameName;
    record.postData = postData;
    record.postDataSize = postDataSize;
    record.headers = headers;
    return Notify(record, LQWB_BEFORENAVIGATE);
}

void CLQWebBrowserHost::OnDocumentComplete(const CString& url)
{
    LQWEBBROWSERNOTIFY record{};
    record.url = url;
    Notify(record, LQWB_DOCUMENTCOMPLETE);
}

void CLQWebBrowserHost::OnDownloadBegin()
{
    LQWEBBROWSERNOTIFY record{};
    Notify(record, LQWB_DOWNLOADBEGIN);
}

void CLQWebBrowserHost::OnProgressChange(int progress, int progressMax)
{
    LQWEBBROWSERNOTIFY record{};
    record.progress = progress;
    record.progressMax = progressMax;
    Notify(record, LQWB_PROGRESSCHANGE);
}

void CLQWebBrowserHost::OnDownloadComplete()
{
    LQWEBBROWSERNOTIFY record{};
    Notify(record, LQWB_DOWNLOADCOMPLETE);
}

void CLQWebBrowserHost::OnNavigateComplete(const CString& url)
{
    LQWEBBROWSERNOTIFY record{};
    record.url = url;
    Notify(record, LQWB_NAVIGATECOMPLETE);
}

void CLQWebBrowserHost::OnStatusTextChange(const CString& text)
{
    LQWEBBROWSERNOTIFY record{};
    record.text = text;
    Notify(record, LQWB_STATUSTEXTCHANGE);
}

void CLQWebBrowserHost::OnTitleChange(const CString& text)
{
    LQWEBBROWSERNOTIFY record{};
    record.text = text;
    Notify(record, LQWB_TITLECHANGE);
}

void CLQWebBrowserHost::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    if (m_pBrowser)
        m_pBrowser->setGeometry(0, 0, cx, cy);
}

void CLQWebBrowserHost::OnDestroy()
{
    // The browser goes before the window that contains it; deleting a null pointer does nothing.
    delete m_pBrowser.data();
    CWnd::OnDestroy();
}

void CLQWebBrowserHost::OpenExternal(const CString& url)
{
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url.str())));
}
