#include <quendalimage/CGVLImageWndContainer.h>

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>

#include <quendalsettings/CGVLConfig.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <mfcwnd/CFrameWnd.h>
#include <mfcwnd/CMDIFrameWnd.h>
#include <mfcwnd/MessageBox.h>

#include <gdi/Text.h>

#include <win32/DrawTextFlags.h>

#include <mfc/CDC.h>

#include <algorithm>

namespace {

// "Do you want to save changes to %s?"
constexpr UINT kSaveQuestionString = 498;
// "Data already exist.\nDo you want to overwrite?"
constexpr UINT kOverwriteQuestionString = 535;
// The grid a multi-view setting may ask for.
constexpr int kMaxCells = 8;

struct Program
{
    std::vector<CGVLImageWndContainer*> containers;
    CGVLImageWndContainer* current = nullptr;
    CGVLImageWndContainer* previous = nullptr;
    BOOL closingAll = FALSE;
};

Program& program()
{
    static Program p;
    return p;
}

// Where the document method puts a new image.
enum DocumentMethod
{
    kBlankOrNewWindow = 0,
    kCurrentWindow = 1,
    kNextCell = 2,
};

bool isStill(const CGVLImageWnd* window) { return window && !window->IsVideoWindow(); }

// The active window of a new child frame of the main frame.
CGVLImageWnd* newChildWindow()
{
    CGVLImageWndServices& services = CGVLImageWnd::Services();
    auto* frame = services.mainFrame ? dynamic_cast<CMDIFrameWnd*>(services.mainFrame()) : nullptr;
    CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(frame, CGVLChildFrameWnd::GetSharedMenu(),
                                                                   CGVLChildFrameWnd::GetSharedAccel());
    return child ? child->GetContainer().GetActiveImageWnd() : nullptr;
}

} // namespace

CGVLImageWndContainer::CGVLImageWndContainer(CFrameWnd* owner) : m_pOwner(owner)
{
    program().containers.push_back(this);
}

CGVLImageWndContainer::~CGVLImageWndContainer()
{
    DestroyWindows();
    RemoveContainer(this);
}

void CGVLImageWndContainer::DestroyWindows()
{
    std::vector<CGVLImageWnd*> windows;
    windows.swap(m_windows);
    m_nActive = -1;
    for (CGVLImageWnd* window : windows)
        delete window;
}

int CGVLImageWndContainer::CreateImageWindows(int rows, int cols, BOOL recreate)
{
    if (!recreate && !m_windows.empty())
        return 0;
    if (rows <= 0 || cols <= 0) {
        rows = static_cast<int>(CGVLConfig::MultiViewProperty.m_size.cy);
        cols = static_cast<int>(CGVLConfig::MultiViewProperty.m_size.cx);
    }
    rows = std::clamp(rows, 1, kMaxCells);
    cols = std::clamp(cols, 1, kMaxCells);
    DestroyWindows();
    if (!m_pOwner || !m_pOwner->GetSafeHwnd())
        return 0;
    for (int i = 0; i < rows * cols; ++i) {
        auto* window = new CGVLImageWnd;
        window->SetContainer(this);
        if (!window->Create(m_pOwner)) {
            delete window;
            continue;
        }
        m_windows.push_back(window);
    }
    m_nRows = rows;
    m_nCols = cols;
    m_nActive = m_windows.empty() ? -1 : 0;
    RelayoutImageWindows();
    return GetCount();
}

CGVLImageWnd* CGVLImageWndContainer::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_windows[static_cast<std::size_t>(index)] : nullptr;
}

CGVLImageWnd* CGVLImageWndContainer::GetActiveImageWnd() const { return GetAt(m_nActive); }

void CGVLImageWndContainer::SelectImageWindow(CGVLImageWnd* window)
{
    const auto it = std::find(m_windows.begin(), m_windows.end(), window);
    if (it == m_windows.end())
        return;
    const int index = static_cast<int>(it - m_windows.begin());
    if (index == m_nActive)
        return;
    m_nActive = index;
    if (m_pOwner && GetCount() > 1)
        m_pOwner->Invalidate(FALSE);
}

int CGVLImageWndContainer::QueryClose(BOOL askSave)
{
    if (!askSave)
        return 1;
    for (CGVLImageWnd* window : m_windows) {
        // The live picture is no document: nothing of it is saved.
        if (!window->HasImage() || window->IsVideoWindow() || !window->IsModified())
            continue;
        CString text;
        text.LoadString(kSaveQuestionString);
        // The title goes in as text: a file name with "%" in it formats nothing.
        const CString title = window->GetTitle().IsEmpty() ? window->GetPathName() : window->GetTitle();
        text.Replace("%s", title.GetString());
        const int answer = AfxMessageBox(text.GetString(), MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL || answer == 0)
            return kCancelled;
        // An image that could not be saved stays open rather than being lost.
        if (answer == IDYES && !window->Save())
            return kCancelled;
    }
    return 1;
}

CRect CGVLImageWndContainer::GetCellRect(int index) const
{
    if (!m_pOwner || index < 0 || index >= GetCount() || m_nCols <= 0 || m_nRows <= 0)
        return CRect();
    RECT client{0, 0, 0, 0};
    m_pOwner->GetClientRect(&client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    const int row = index / m_nCols;
    const int col = index % m_nCols;
    return CRect(client.left + width * col / m_nCols, client.top + height * row / m_nRows,
                 client.left + width * (col + 1) / m_nCols, client.top + height * (row + 1) / m_nRows);
}

void CGVLImageWndContainer::RelayoutImageWindows()
{
    const int strip = GetCount() > 1 ? kTitleHeight : 0;
    for (int i = 0; i < GetCount(); ++i) {
        const CRect cell = GetCellRect(i);
        const int top = std::min(cell.top + strip, cell.bottom);
        m_windows[static_cast<std::size_t>(i)]->MoveWindow(cell.left, top, cell.Width(), cell.bottom - top);
    }
    if (m_pOwner && strip)
        m_pOwner->Invalidate(FALSE);
}

void CGVLImageWndContainer::SetContainerLayoutFlag(int flag)
{
    m_nLayoutFlag = flag;
    RelayoutImageWindows();
}

void CGVLImageWndContainer::Paint(CDC* dc)
{
    if (!dc || GetCount() <= 1)
        return;
    dc->SetBkMode(TRANSPARENT);
    for (int i = 0; i < GetCount(); ++i) {
        const CRect cell = GetCellRect(i);
        RECT strip{cell.left, cell.top, cell.right, std::min(cell.top + kTitleHeight, cell.bottom)};
        const bool active = i == m_nActive;
        dc->FillSolidRect(&strip, active ? RGB(49, 106, 197) : RGB(212, 208, 200));
        dc->SetTextColor(active ? RGB(255, 255, 255) : RGB(0, 0, 0));
        strip.left += 4;
        dc->DrawText(m_windows[static_cast<std::size_t>(i)]->GetTitle(), &strip,
                     DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
}

// ---- program-wide ----------------------------------------------------------------------------------

void CGVLImageWndContainer::RemoveContainer(CGVLImageWndContainer* container)
{
    Program& p = program();
    p.containers.erase(std::remove(p.containers.begin(), p.containers.end(), container), p.containers.end());
    if (p.current == container)
        p.current = nullptr;
    if (p.previous == container)
        p.previous = nullptr;
}

void CGVLImageWndContainer::SetCurrentContainer(CGVLImageWndContainer* container)
{
    Program& p = program();
    if (!container) {
        p.current = nullptr;
        p.previous = nullptr;
        return;
    }
    if (container == p.current)
        return;
    p.previous = p.current;
    p.current = container;
}

CGVLImageWndContainer* CGVLImageWndContainer::GetCurrentContainer() { return program().current; }
CGVLImageWndContainer* CGVLImageWndContainer::GetPreviousContainer() { return program().previous; }

int CGVLImageWndContainer::GetContainerCount() { return static_cast<int>(program().containers.size()); }

CGVLImageWndContainer* CGVLImageWndContainer::GetContainer(int index)
{
    const auto& list = program().containers;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

int CGVLImageWndContainer::GetImageWindowCount()
{
    int count = 0;
    for (const CGVLImageWndContainer* container : program().containers)
        count += container->GetCount();
    return count;
}

CGVLImageWnd* CGVLImageWndContainer::GetImageWindow(int index)
{
    if (index < 0)
        return nullptr;
    for (const CGVLImageWndContainer* container : program().containers) {
        if (index < container->GetCount())
            return container->GetAt(index);
        index -= container->GetCount();
    }
    return nullptr;
}

BOOL CGVLImageWndContainer::HoldsLiveWindow() const
{
    if (m_bLiveWindow)
        return TRUE;
    const CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
    return live && std::find(m_windows.begin(), m_windows.end(), live) != m_windows.end();
}

CGVLImageWnd* CGVLImageWndContainer::GetImageWindowForNewImage()
{
    const int method =
        LQF_GetProductManager().IsGlobalAppInfoSet() ? LQF_GetGlobalAppInfo().GetDocumentMethodRegistry() : 0;
    if (method == kCurrentWindow) {
        CGVLImageWnd* active = ::GetActiveImageWnd();
        if (isStill(active)) {
            if (!active->HasImage())
                return active;
            CString question;
            question.LoadString(kOverwriteQuestionString);
            return AfxMessageBox(question.GetString(), MB_YESNO | MB_ICONQUESTION) == IDYES ? active
                                                                                            : nullptr;
        }
    } else if (method == kNextCell) {
        CGVLImageWndContainer* current = GetCurrentContainer();
        CGVLImageWnd* next =
            current && current->m_nActive >= 0 ? current->GetAt(current->m_nActive + 1) : nullptr;
        if (isStill(next)) {
            current->SelectImageWindow(next);
            return next;
        }
        return newChildWindow();
    }
    for (const CGVLImageWndContainer* container : program().containers)
        for (CGVLImageWnd* window : container->m_windows)
            if (isStill(window) && !window->HasImage())
                return window;
    return newChildWindow();
}

int CGVLImageWndContainer::CloseAllImageWindows(BOOL closing)
{
    Program& p = program();
    p.closingAll = TRUE;
    CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
    const int site = CGVLImageWnd::GetVideoDockingSite();
    const auto restoreSite = [site] {
        CGVLConfig::DisplayProperty.SetDockingSite(static_cast<CLQDisplayProperty::VIDEO_DOCKING_SITE>(site));
    };
    // Whether the live window was the grab target, so a Cancel gives it the video again.
    const bool grabbing =
        live && LQF_GetAcquisitionManager().GetContinuousGrabImageCS() == &live->GetPaintCriticalSection();
    if (closing && live) {
        CGVLImageWnd::SetVideoDockingSite(0, FALSE);
        // The live window's zoom is the next start's.
        CGVLConfig::DisplayProperty.SetZoomScale(live->GetScale());
        live->SetVideoWindow(FALSE);
    }
    // Closing a frame may remove more than one entry: the index is checked against the list each time.
    for (int i = GetContainerCount() - 1; i >= 0; i = std::min(i - 1, GetContainerCount() - 1)) {
        CGVLImageWndContainer* container = GetContainer(i);
        if (!closing && container->HoldsLiveWindow()) {
            p.closingAll = FALSE;
            LQF_GetAcquisitionManager().PlayVideo();
            return 1;
        }
        auto* child = dynamic_cast<CMDIChildWnd*>(container->GetOwner());
        if (child && child->GetMDIFrame())
            child->GetMDIFrame()->MDIActivate(child);
        if (container->QueryClose(TRUE) == kCancelled) {
            p.closingAll = FALSE;
            if (closing && live) {
                live->SetVideoWindow(TRUE);
                if (grabbing)
                    live->StartVideo();
                CGVLImageWnd::SetVideoDockingSite(site, TRUE);
            }
            restoreSite();
            return 0;
        }
        // Asked once: the frame's own close asks nothing more.
        for (CGVLImageWnd* window : container->m_windows)
            window->SetModified(0);
        if (child)
            child->SendMessage(WM_CLOSE);
        // A frame that still refuses goes without its handler; so does a container without a frame.
        if (std::find(p.containers.begin(), p.containers.end(), container) != p.containers.end()) {
            RemoveContainer(container);
            if (child)
                child->MDIDestroy();
        }
    }
    p.closingAll = FALSE;
    restoreSite();
    return 1;
}

BOOL CGVLImageWndContainer::IsImageFileOpen(const CString& path)
{
    if (path.IsEmpty())
        return FALSE;
    for (const CGVLImageWndContainer* container : program().containers)
        for (const CGVLImageWnd* window : container->m_windows)
            if (window->GetPathName() == path)
                return TRUE;
    return FALSE;
}

BOOL CGVLImageWndContainer::IsClosingAll() { return program().closingAll; }
void CGVLImageWndContainer::SetClosingAll(BOOL closing) { program().closingAll = closing; }

CGVLImageWnd* GetActiveImageWnd()
{
    const CGVLImageWndContainer* container = CGVLImageWndContainer::GetCurrentContainer();
    return container ? container->GetActiveImageWnd() : nullptr;
}
