/*
 * This dialog previews a report file in an embedded browser host, with a tool bar for printing,
 * copying the report's files to a folder and opening another report. Tool bar clicks arrive as
 * WM_COMMAND, and the host reports its progress through WM_NOTIFY. Before each navigation the host
 * asks the dialog, which lets local XML files through and asks the user about other targets.
 * m_strXMLPath holds the report that was passed in or last opened, and Save As copies from it.
 */
#include <lquimanager/CLQReportWebPreview.h>

#include <lquimanager/CLQWebBrowserHost.h>

#include "common/CLQUIManageState.h"
#include "common/UIResources.h"

#include <lqbase/CLQFileDialog.h>
#include <lqbase/CLQMessageBoxEx.h>
#include <lqbase/CLQWindowPos.h>
#include <lquiex/CLQToolBarEx.h>

#include <lqui/LQUiBrowseFolder.h>
#include <lqui/LQUiControl.h>

#include <gdi/Painting.h>
#include <win32/Resource.h>

#include <mfcwnd/MessageBox.h>

#include <QFileInfo>
#include <QIcon>
#include <QPainter>

#include <filesystem>
#include <string>

constexpr UINT IDI_LQREPORT_PREVIEW = 12150;
constexpr UINT IDS_LQREPORT_WEB_OPEN_TITLE = 12268;
constexpr UINT IDS_LQREPORT_WEB_FILE_TYPES = 12269;
constexpr UINT IDS_LQREPORT_WEB_CONFIRM_LINK = 12692;
constexpr UINT IDS_LQREPORT_WEB_NOT_COPIED = 12694;
constexpr const char* kPlacementSection = "Report XML Preview Dialog";
constexpr const char* kOpenFilterValue = "Web Report View";

namespace {

// Width and height of one picture in the tool bar strip, in pixels; picture i starts at x = i *
// 24.
constexpr int kButtonImage = 24;

// A tool bar button drawing its picture from the bar's strip; greyed while disabled.
class PreviewButton : public LQUiControl
{
public:
    PreviewButton(UINT id, QImage image, const CString& tip) : m_image(std::move(image))
    {
        SetID(id);
        SetTooltip(tip);
    }

    // The picture plus a margin: 32 by 30 pixels, which leaves 4 at each side and 3 above and
    // below.
    CSize GetSize(HDC) override { return CSize(kButtonImage + 8, kButtonImage + 6); }

    void Draw(HDC dc) override
    {
        LQUiControl::Draw(dc);
        QImage view = GdiDCImage(dc);
        if (view.isNull() || m_image.isNull())
            return;
        QPainter painter(&view);
        // A disabled button shows the same picture at 35 percent opacity, so the strip needs no
        // separate greyed pictures.
        if (!m_bEnabled)
            painter.setOpacity(0.35);
        const CRect rect = GetRect();
        painter.drawImage(rect.left + (rect.Width() - m_image.width()) / 2,
                          rect.top + (rect.Height() - m_image.height()) / 2, m_image);
    }

private:
    QImage m_image;
};

// Clicks on an enabled button reach the dialog as that command.
class PreviewToolBar : public CLQToolBarEx
{
protected:
    void OnLButtonUp(UINT flags, CPoint point) override
    {
        // The base class handles the release first; the button under the pointer is looked up
        // afterwards.
        CLQToolBarEx::OnLButtonUp(flags, point);
        LQUiControl* control = HitTest(point);
        CWnd* parent = GetParent();
        // An ID of 0 is not sent as a command. SendMessage returns only after the dialog has
        // handled the click, including any modal dialog the command opens.
        if (control && control->GetEnabled() && control->GetID() != 0 && parent)
            parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(control->GetID()), BN_CLICKED), 0);
    }
};

// The part of a command prompt after its line feed: the tip.
CString TipOf(UINT id)
{
    // A prompt "Print the report\nPrint" gives the tip "Print"; a prompt without a line feed is
    // used whole.
    const CString prompt = UILoadString(id);
    const int at = prompt.Find('\n');
    return at >= 0 ? prompt.Mid(at + 1) : prompt;
}

} // namespace

CLQReportWebPreview::CLQReportWebPreview(CWnd* parent, const CString& xmlPath)
    : CLQResizeDialog(IDD_LQREPORT_WEB_PREVIEW, parent), m_strXMLPath(xmlPath),
      m_pHost(std::make_unique<CLQWebBrowserHost>()), m_pToolBar(std::make_unique<PreviewToolBar>())
{
    SetSection(kPlacementSection);
    OnCommand(ID_LQREPORT_WEB_PRINT, BN_CLICKED, [this] { OnPrint(); });
    OnCommand(ID_LQREPORT_WEB_SAVEAS, BN_CLICKED, [this] {
        // Checked again here because the button is greyed only during idle time, so a click can
        // arrive before the button's state has caught up.
        if (IsSaveAsEnabled())
            OnSaveAs();
    });
    OnCommand(ID_LQREPORT_WEB_OPEN, BN_CLICKED, [this] { OnOpen(); });
    // One handler is registered for the whole range of codes, which relies on the LQWB_ values
    // being consecutive from LQWB_BEFORENAVIGATE to LQWB_TITLECHANGE.
    for (UINT code = LQWB_BEFORENAVIGATE; code <= LQWB_TITLECHANGE; ++code)
        OnNotify(IDC_LQREPORT_WEB_BROWSER, code,
                 [this](NMHDR* header, LRESULT* result) { OnBrowserNotify(header, result); });
}

CLQReportWebPreview::~CLQReportWebPreview()
{
    // Both child windows are destroyed before the members that own their objects are released.
    if (m_pToolBar && m_pToolBar->m_hWnd)
        m_pToolBar->DestroyWindow();
    if (m_pHost && m_pHost->m_hWnd)
        m_pHost->DestroyWindow();
}

INT_PTR CLQReportWebPreview::DoModal()
{
    CLQUIManageState state;
    return CLQResizeDialog::DoModal();
}

BOOL CLQReportWebPreview::OnInitDialog()
{
    CLQResizeDialog::OnInitDialog();
    const QPixmap icon = UILoadImage(IDI_LQREPORT_PREVIEW, RT_ICON);
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    m_pHost->CreateFromStatic(this, IDC_LQREPORT_WEB_BROWSER);

    QPixmap strip = UILoadImage(IDB_LQREPORT_WEB_TOOLBAR_ALPHA, RT_BITMAP);
    if (strip.isNull())
        strip = UILoadImage(IDB_LQREPORT_WEB_TOOLBAR, RT_BITMAP);
    // Three pictures of 24 pixels need a strip at least 72 wide. With a narrower strip, or without
    // a tool bar, the dialog closes as cancelled.
    if (!m_pToolBar->Create(this, IDR_LQREPORT_WEB_TOOLBAR) || strip.width() < 3 * kButtonImage) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_pToolBar->SetAccelTips(TRUE);
    const QImage images = strip.toImage();
    const UINT commands[] = {ID_LQREPORT_WEB_PRINT, ID_LQREPORT_WEB_SAVEAS, ID_LQREPORT_WEB_OPEN};
    // The order of commands must match the order of pictures in the strip: print at x 0, save as
    // at 24, open at 48.
    for (int i = 0; i < 3; ++i)
        m_pToolBar->AddControl(std::make_unique<PreviewButton>(
            commands[i], images.copy(i * kButtonImage, 0, kButtonImage, kButtonImage), TipOf(commands[i])));
    LayoutToolBar();

    SetResize(IDC_LQREPORT_WEB_BROWSER, 0, 0, 1, 1);
    CLQWindowPos(this).LoadWindowPos(kPlacementSection);
    // Navigation comes last, when the host and the tool bar exist, since it calls back into this
    // dialog through OnBrowserNotify.
    if (!m_strXMLPath.IsEmpty())
        m_pHost->Navigate(m_strXMLPath);
    return TRUE;
}

void CLQReportWebPreview::LayoutToolBar()
{
    // OnSize can call this before OnInitDialog has created the bar, hence the check.
    if (!m_pToolBar || !m_pToolBar->m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    m_pToolBar->MoveWindow(0, 0, client.Width(), m_pToolBar->CalcSize().cy);
    m_pToolBar->RecalcLayout();
}

void CLQReportWebPreview::OnSize(UINT type, int cx, int cy)
{
    CLQResizeDialog::OnSize(type, cx, cy);
    LayoutToolBar();
}

LRESULT CLQReportWebPreview::OnKickIdle(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CLQResizeDialog::OnKickIdle(wParam, lParam);
    if (m_pToolBar && m_pToolBar->m_hWnd) {
        for (int i = 0; i < m_pToolBar->GetControlCount(); ++i) {
            LQUiControl* control = m_pToolBar->GetControl(i);
            const BOOL enabled = control->GetID() == ID_LQREPORT_WEB_SAVEAS ? IsSaveAsEnabled() : TRUE;
            // The bar is repainted only when a state really changes; otherwise every idle pass
            // would cause a redraw.
            if (control->GetEnabled() != enabled) {
                control->SetEnabled(enabled);
                m_pToolBar->Invalidate();
            }
        }
    }
    return result;
}

// The footer is the local date as eight digits: year, month and day.
CString CLQReportWebPreview::PrintFooter(std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d", &local);
    CString footer(text);
    footer.Replace(":", "-");
    return footer;
}

void CLQReportWebPreview::OnPrint() { m_pHost->Print(CString(), PrintFooter(std::time(nullptr))); }

// Copies the report and its companion files, and returns the names that could not be copied. Files
// belong together by the stem plus a dot: for "report.xml" the prefix is "report.", so
// "report.xsl" and "report.1.png" match but "report2.xml" does not. Subfolders are not searched.
CStringArray CLQReportWebPreview::CopyReportFiles(const CString& xmlPath, const CString& folder)
{
    namespace fs = std::filesystem;
    CStringArray failed;
    const fs::path xml(xmlPath.str());
    const std::string prefix = xml.stem().string() + ".";
    std::error_code error;
    // A bare file name has no parent path, so the current folder is searched instead.
    fs::path source = xml.parent_path().empty() ? fs::current_path(error) : xml.parent_path();
    const fs::path target(folder.str());
    const bool sameFolder = fs::equivalent(source, target, error);
    for (fs::directory_iterator it(source, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code kind;
        if (name.compare(0, prefix.size(), prefix) != 0 || !it->is_regular_file(kind))
            continue;
        // When the target is the report's own folder the files are already in place, and copying a
        // file onto itself would be reported as a failure.
        if (sameFolder)
            continue;
        // Each copy has its own error code. The loop tests error, so one failed copy is noted
        // without stopping the rest.
        std::error_code copy;
        fs::copy_file(it->path(), target / name, fs::copy_options::overwrite_existing, copy);
        if (copy)
            failed.Add(CString(name));
    }
    return failed;
}

void CLQReportWebPreview::OnSaveAs()
{
    LQUiBrowseFolder browse(this, UILoadString(IDS_LQREPORT_WEB_FILE_TYPES));
    if (browse.DoModal() != IDOK)
        return;
    const CStringArray failed = CopyReportFiles(m_strXMLPath, browse.GetSelPath());
    if (failed.GetSize() == 0)
        return;
    CString names;
    // Each name is preceded by a line feed, so the names stand on separate lines in the message.
    for (INT_PTR i = 0; i < failed.GetSize(); ++i)
        names += "\n" + failed[i];
    CString text;
    text.Format(UILoadString(IDS_LQREPORT_WEB_NOT_COPIED), names.GetString());
    CLQMessageBoxEx::Show(text, nullptr, MB_OK | MB_ICONEXCLAMATION);
}

void CLQReportWebPreview::OnOpen()
{
    CLQFileDialog dialog(UILoadString(IDS_LQREPORT_WEB_OPEN_TITLE), UILoadString(IDS_LQREPORT_WEB_FILE_TYPES),
                         "*.xml");
    if (dialog.Open(kOpenFilterValue) != IDOK)
        return;
    // Save As uses this path as well, so from here on it copies the newly opened report's files.
    m_strXMLPath = dialog.GetPathName();
    if (!m_strXMLPath.IsEmpty())
        m_pHost->Navigate(m_strXMLPath);
}

// Returns 0 to let the navigation go on and 1 to stop it.
LRESULT CLQReportWebPreview::OnBeforeNavigate(const CString& url)
{
    if (url.IsEmpty() || url.CompareNoCase("about:blank") == 0)
        return 0;
    // A local report file opens at once; anything else (another kind of file, another scheme) is asked.
    const QFileInfo file(QString::fromStdString(url.str()));
    // The suffix is compared without regard to case, so an existing "/tmp/report.XML" opens at
    // once, while "/tmp/report.html" or text starting with "file:" brings up the question.
    if (!url.str().starts_with("file:") && url.Find("://") < 0 && file.isFile() &&
        file.suffix().compare("xml", Qt::CaseInsensitive) == 0)
        return 0;
    CString text;
    text.Format(UILoadString(IDS_LQREPORT_WEB_CONFIRM_LINK), url.GetString());
    return CLQMessageBoxEx::Show(text, nullptr, MB_YESNO | MB_ICONQUESTION) == IDYES ? 0 : 1;
}

void CLQReportWebPreview::OnBrowserNotify(NMHDR* header, LRESULT* result)
{
    // The cast relies on the header being the first member of the record that
    // CLQWebBrowserHost::Notify sends.
    auto* record = reinterpret_cast<LQWEBBROWSERNOTIFY*>(header);
    *result = 0;
    // Only this code has an answer that matters; for the others the result stays 0.
    if (header->code == LQWB_BEFORENAVIGATE)
        *result = OnBeforeNavigate(record->url);
}
