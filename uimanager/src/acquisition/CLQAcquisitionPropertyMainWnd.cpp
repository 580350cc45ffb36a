/*
 * Keeps the camera setup window and its property pages as shared objects and fills the window's
 * tabs to match the current hardware. LQF_GetAcquisitionPage makes pages on demand, BuildTabs puts
 * the fitting ones into the tab control, and RemoveTabs hands them back without destroying them.
 * ShowForCurrentCamera is the entry point: it creates the window or rebuilds its tabs when
 * hardware type or server has changed. The pages are owned by AcquisitionWindows and not by the
 * tab control, so they must be detached before the window goes.
 */
#include <lquimanager/CLQAcquisitionPropertyMainWnd.h>

#include <lquimanager/CLQAcquisitionEmulatorPropertyDlg.h>
#include <lquimanager/CLQAcquisitionManagerUI.h>
#include <lquimanager/CLQDigitalCameraPropertyWnd.h>
#include <lquimanager/CLQFrameGrabberPropertyWnd.h>
#include <lquimanager/CLQImagePropertyWnd.h>
#include <lquimanager/CLQPropertyManagerWnd.h>

#include "common/CLQUIManageState.h"
#include "common/UIResources.h"

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqacquisitionmanager/CLQAcquisitionServerInfo.h>

#include <mfcwnd/CDataExchange.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/Resource.h>

#include <QCoreApplication>

#include <array>
#include <memory>

namespace {

constexpr UINT IDS_LQACQ_CAMERA_TAB = 2261;
constexpr UINT IDS_LQACQ_GRABBER_TAB = 2262;
constexpr UINT IDS_LQACQ_IMAGE_TAB = 2263;
constexpr UINT IDS_LQACQ_MANAGER_TAB = 2264;

bool IsPixoram(const CString& server) { return server == "VEYRIN PixoRAM Pro" || server == "VEYRIN PixoRAM"; }

UINT CaptionOf(LQAcqPage kind)
{
    switch (kind) {
    case LQAcqPage::DigitalCamera:
    case LQAcqPage::PixoramCamera:
        return IDS_LQACQ_CAMERA_TAB;
    case LQAcqPage::FrameGrabber:
        return IDS_LQACQ_GRABBER_TAB;
    case LQAcqPage::Image:
    case LQAcqPage::PixoramImage:
        return IDS_LQACQ_IMAGE_TAB;
    default:
        return IDS_LQACQ_MANAGER_TAB;
    }
}

// Declared ahead because LQF_GetAcquisitionPage needs it; the definition stands at the end, after
// the code that uses the pages.
std::unique_ptr<CLQAcquisitionPage> MakePage(LQAcqPage kind);

// The window and its pages live until the library unloads; without an application left their widgets
// cannot be destroyed any more, so they are let go then.
struct AcquisitionWindows
{
    std::unique_ptr<CLQAcquisitionPropertyMainWnd> main;
    std::array<std::unique_ptr<CLQAcquisitionPage>, static_cast<std::size_t>(LQAcqPage::Count)> pages;

    void Release()
    {
        // The window goes first: its destructor takes the pages out of the tab control, so they
        // must still exist at that point.
        main.reset();
        for (auto& page : pages)
            page.reset();
    }
    ~AcquisitionWindows()
    {
        // After release() the pointers are empty, so the Release call below has nothing left to
        // destroy in this case.
        if (!QCoreApplication::instance()) {
            (void)main.release();
            for (auto& page : pages)
                (void)page.release();
        }
        Release();
    }
};

AcquisitionWindows& Windows()
{
    // Built at the first call, so no widget holder exists before something asks for a page or the
    // window.
    static AcquisitionWindows windows;
    return windows;
}

} // namespace

CLQAcquisitionPage* LQF_GetAcquisitionPage(LQAcqPage kind, bool create)
{
    const auto index = static_cast<std::size_t>(kind);
    // Rejects Count and anything beyond it; a negative value becomes a huge index through the cast
    // and is turned away as well.
    if (index >= Windows().pages.size())
        return nullptr;
    auto& page = Windows().pages[index];
    if (!page)
        page = MakePage(kind);
    // The page object is made even when create is false; the flag decides just whether it also
    // gets its window. A caller that passes false must therefore be ready for a page without a
    // handle.
    if (page && create && !page->GetSafeHwnd()) {
        CLQUIManageState state;
        page->Create(page->m_lpszTemplateName, nullptr);
    }
    return page.get();
}

void LQF_ReloadAcquisitionPages()
{
    // Pages that were never made or have no window yet are skipped; BuildTabs reloads a page
    // anyway when it adds it.
    for (auto& page : Windows().pages)
        if (page && page->GetSafeHwnd())
            page->ReloadProperty();
}

// Without create this returns the existing window or null, so a caller can look for it without
// bringing it to life.
CLQAcquisitionPropertyMainWnd* LQF_GetAcquisitionSetupWnd(bool create)
{
    auto& main = Windows().main;
    if (!main && create)
        main = std::make_unique<CLQAcquisitionPropertyMainWnd>();
    return main.get();
}

void CLQAcquisitionManagerUI::ReleaseWindows() { Windows().Release(); }

void CLQAcquisitionManagerUI::ShowSetupWindow() { LQF_GetAcquisitionSetupWnd(true)->ShowForCurrentCamera(); }

CLQAcquisitionPropertyMainWnd::CLQAcquisitionPropertyMainWnd() : CLQResizeDialog(IDD_LQACQ_SETUP, nullptr)
{
    SetSection("AcquisitionPropertyMain Window");
}

CLQAcquisitionPropertyMainWnd::~CLQAcquisitionPropertyMainWnd()
{
    // The pages outlive the window: they are handed back before the tab control goes.
    RemoveTabs();
}

void CLQAcquisitionPropertyMainWnd::DoDataExchange(CDataExchange* dx)
{
    CLQResizeDialog::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_LQACQ_SETUP_TAB), m_tab);
}

// The order of the list is the order of the tabs. A digital camera named "VEYRIN PixoRAM" gives
// PixoramCamera, PixoramImage, PropertyManager; hardware that is neither grabber nor digital
// camera gives just an image page and PropertyManager.
std::vector<LQAcqPage> CLQAcquisitionPropertyMainWnd::PagesFor(int hwType, const CString& serverName)
{
    std::vector<LQAcqPage> pages;
    const bool pixoram = IsPixoram(serverName);
    if (hwType == LQACQ_HW_FRAMEGRABBER)
        pages.push_back(LQAcqPage::FrameGrabber);
    if (hwType == LQACQ_HW_DIGITALCAMERA)
        pages.push_back(pixoram ? LQAcqPage::PixoramCamera : LQAcqPage::DigitalCamera);
    pages.push_back(pixoram ? LQAcqPage::PixoramImage : LQAcqPage::Image);
    pages.push_back(LQAcqPage::PropertyManager);
    return pages;
}

BOOL CLQAcquisitionPropertyMainWnd::OnInitDialog()
{
    // The base call comes first because its data exchange attaches m_tab, which BuildTabs works
    // on.
    CLQResizeDialog::OnInitDialog();
    const QPixmap icon = UILoadImage(IDI_LQACQ, RT_ICON);
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    BuildTabs();
    SetResize(IDC_LQACQ_SETUP_TAB, 0, 0, 1, 1);
    SetResize(IDOK, 1, 1, 1, 1);
    return TRUE;
}

void CLQAcquisitionPropertyMainWnd::RemoveTabs()
{
    if (!m_tab.GetSafeHwnd())
        return;
    // The first tab is removed until none is left, since the remaining ones move down after a
    // deletion. A page is hidden and loses its parent beforehand; otherwise Qt would delete it
    // together with the tab control although AcquisitionWindows still owns it.
    while (m_tab.GetItemCount() > 0) {
        if (CWnd* view = m_tab.GetView(0)) {
            view->ShowWindow(SW_HIDE);
            view->setParent(nullptr);
        }
        m_tab.DeleteView(0);
    }
    m_pages.clear();
}

void CLQAcquisitionPropertyMainWnd::BuildTabs()
{
    RemoveTabs();
    CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
    // Type and name are remembered so that ShowForCurrentCamera can tell whether these tabs still
    // fit.
    m_nBuiltType = manager.GetHWType();
    m_strBuiltServer = manager.GetAcquisitionServerInfo().GetCurServerName();
    for (LQAcqPage kind : PagesFor(m_nBuiltType, m_strBuiltServer)) {
        CLQAcquisitionPage* page = LQF_GetAcquisitionPage(kind, true);
        // A page that could not be made or got no window is left out, and the other tabs are still
        // built.
        if (!page || !page->GetSafeHwnd())
            continue;
        page->ReloadProperty();
        // A kind enters m_pages after its tab was really added, so the list matches the tabs
        // shown.
        if (m_tab.AddControl(UILoadString(CaptionOf(kind)), page) >= 0)
            m_pages.push_back(kind);
    }
    m_tab.SetActiveView(0);
}

void CLQAcquisitionPropertyMainWnd::ShowForCurrentCamera()
{
    CLQUIManageState state;
    CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
    // A first call creates the window, and OnInitDialog builds the tabs. Later calls rebuild them
    // if type or server differs from the last build; with the same camera the window comes back
    // with its tabs as they were.
    if (!GetSafeHwnd()) {
        if (!Create(IDD_LQACQ_SETUP, nullptr))
            return;
    } else if (manager.GetHWType() != m_nBuiltType ||
               manager.GetAcquisitionServerInfo().GetCurServerName() != m_strBuiltServer) {
        BuildTabs();
    }
    ShowWindow(SW_SHOWNORMAL);
}

// Closing just hides the window, so the shared object and its tabs can be used again at the next
// ShowForCurrentCamera.
void CLQAcquisitionPropertyMainWnd::OnOK() { ShowWindow(SW_HIDE); }

void CLQAcquisitionPropertyMainWnd::OnCancel() { ShowWindow(SW_HIDE); }

namespace {

std::unique_ptr<CLQAcquisitionPage> MakePage(LQAcqPage kind)
{
    switch (kind) {
    case LQAcqPage::PropertyManager:
        return std::make_unique<CLQPropertyManagerWnd>();
    case LQAcqPage::DigitalCamera:
        return std::make_unique<CLQDigitalCameraPropertyWnd>();
    case LQAcqPage::PixoramCamera:
        return std::make_unique<CLQPixoramDigitalCameraPropertyWnd>();
    case LQAcqPage::Image:
        return std::make_unique<CLQImagePropertyWnd>();
    case LQAcqPage::PixoramImage:
        return std::make_unique<CLQPixoramImagePropertyWnd>();
    case LQAcqPage::FrameGrabber:
        return std::make_unique<CLQFrameGrabberPropertyWnd>();
    default:
        return nullptr;
    }
}

} // namespace
