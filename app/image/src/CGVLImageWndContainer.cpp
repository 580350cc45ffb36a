/*
 * Manages a grid of image windows inside one owner frame and, in a shared record, the list of all
 * such grids in the program. A constructed container enters that list without views; SetGrid then
 * creates the views, lays them out and stores the size. Cells are numbered row by row, and one
 * column and row pair marks the active cell that layout, captions and save questions work from.
 * New images are routed to a view through the shared list, and closing everything walks the same
 * list from its end, asks about modified images, then closes each frame. Removing a container from
 * the list also destroys its views.
 */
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

#include <lquiex/LQMessageBox.h>

#include <lqui/LQUiTheme.h>

#include <gdi/SysColor.h>

#include <gdi/Text.h>

#include <win32/DrawTextFlags.h>

#include <mfc/CBitmap.h>
#include <mfc/CDC.h>
#include <mfc/CFont.h>

#include <algorithm>

namespace {

// "Do you want to save changes to %s?"
constexpr UINT kSaveQuestionString = 498;
// "Data already exist.\nDo you want to overwrite?"
constexpr UINT kOverwriteQuestionString = 535;
// "Quendal", the caption of the save questions.
constexpr UINT kApplicationTitleString = 57344;
// The grid a multi-view setting may ask for.
constexpr int kMaxCells = 8;

// State shared by all containers. The pointers are not owning: the constructor adds an entry and
// RemoveContainer takes it out, clearing current and previous when they point at the same
// container.
struct Program
{
    std::vector<CGVLImageWndContainer*> containers;
    CGVLImageWndContainer* current = nullptr;
    CGVLImageWndContainer* previous = nullptr;
    // TRUE while CloseAllImageWindows runs, or as set through SetClosingAll. AskSaveModified reads
    // it when deciding whether to offer the "No to All" button.
    BOOL closingAll = FALSE;
    // Remembers a "No to All" answer for the rest of one CloseAllImageWindows run; each run resets
    // it at its start and at every exit.
    BOOL noToAll = FALSE;
};

Program& program()
{
    // A function-local static is built on first use, so a container constructed early in program
    // start still finds the list ready.
    static Program p;
    return p;
}

// Where the document method puts a new image.
enum DocumentMethod
{
    // Not compared by name: every method value other than 1 and 2 ends up at the search for a
    // blank window.
    kBlankOrNewWindow = 0,
    kCurrentWindow = 1,
    kNextCell = 2,
};

// A null window counts as not still, so callers can pass a lookup result straight in.
bool isStill(const CGVLImageWnd* window) { return window && !window->IsVideoWindow(); }

// A new child frame of the main frame; it becomes the current one.
CGVLChildFrameWnd* newChildFrame()
{
    CGVLImageWndServices& services = CGVLImageWnd::Services();
    // The main frame callback is optional. Without it, or when the main window is no MDI frame,
    // CreateImageFrame is handed a null frame.
    auto* frame = services.mainFrame ? dynamic_cast<CMDIFrameWnd*>(services.mainFrame()) : nullptr;
    return CGVLChildFrameWnd::CreateImageFrame(frame, CGVLChildFrameWnd::GetSharedMenu(),
                                               CGVLChildFrameWnd::GetSharedAccel());
}

// The active window of a new child frame of the main frame.
CGVLImageWnd* newChildWindow()
{
    CGVLChildFrameWnd* child = newChildFrame();
    return child ? child->GetContainer().GetActiveImageWnd() : nullptr;
}

} // namespace

CGVLImageWndContainer::CGVLImageWndContainer(CFrameWnd* owner) : m_pOwner(owner)
{
    program().containers.push_back(this);
}

CGVLImageWndContainer::~CGVLImageWndContainer() { RemoveContainer(this); }

// Removes views from the back, so the remaining ones keep their index: from 1 keeps just the first
// view, from 0 keeps none. The caller must bring m_size into line afterwards.
void CGVLImageWndContainer::DestroyFrom(int from)
{
    // Closing a view sends messages that may ask the grid for its views: none is handed out meanwhile.
    const BOOL wasBusy = m_bBusy;
    m_bBusy = TRUE;
    while (GetCount() > from) {
        CGVLImageWnd* window = m_windows.back();
        // Taken out of the list before the delete, so a message handled during destruction cannot
        // find the dying window in m_windows.
        m_windows.pop_back();
        delete window;
    }
    // The earlier value is restored rather than FALSE, so a nested call does not lift the lock of
    // the outer one.
    m_bBusy = wasBusy;
}

void CGVLImageWndContainer::DestroyAll()
{
    if (!HasGrid() && m_windows.empty())
        return;
    DestroyFrom(0);
    m_size = CSize(0, 0);
    m_nColumn = 0;
    m_nRow = 0;
}

BOOL CGVLImageWndContainer::AppendView()
{
    auto* window = new CGVLImageWnd;
    // The container is set before Create, so the window already knows its grid while it is being
    // created. It enters the list only once creation has succeeded.
    window->SetContainer(this);
    if (!window->Create(m_pOwner)) {
        delete window;
        return FALSE;
    }
    m_windows.push_back(window);
    return TRUE;
}

// Returns 1 when the grid stands, 0 when the owner has no window yet or a view could not be
// created. With recreate FALSE the views that still fit keep their objects and list index, though
// not their cell: going from 2 by 2 to 3 by 1 moves view 2 from column 0, row 1 to column 2, row
// 0.
int CGVLImageWndContainer::SetGrid(int cx, int cy, BOOL recreate)
{
    // Only a pair of zeros asks for the stored size; 0 by 3 is clamped to 1 by 3 instead.
    if (cx == 0 && cy == 0) {
        cx = static_cast<int>(CGVLConfig::MultiViewProperty.m_size.cx);
        cy = static_cast<int>(CGVLConfig::MultiViewProperty.m_size.cy);
    }
    // A stored or asked-for size outside the grid makes no window list of thousands.
    cx = std::clamp(cx, 1, kMaxCells);
    // The lower bound matters as well: the column and row counts are divisors in SetActiveView and
    // GetCellRect.
    cy = std::clamp(cy, 1, kMaxCells);
    if (!m_pOwner || !m_pOwner->GetSafeHwnd())
        return 0;
    const int count = cx * cy;
    if (recreate)
        DestroyAll();
    // Surplus views go without a save question from here, so a caller that cares about unsaved
    // changes asks before shrinking the grid.
    if (count < GetCount())
        DestroyFrom(count);
    while (GetCount() < count)
        if (!AppendView())
            return 0;
    m_size = CSize(cx, cy);
    // The old active cell may lie outside the new size, so the top left one becomes active.
    m_nColumn = 0;
    m_nRow = 0;
    // The clamped size is stored, so a later call with 0 by 0 gives this same grid.
    CGVLConfig::MultiViewProperty.m_size = m_size;
    RecalcLayout();
    return 1;
}

CGVLImageWnd* CGVLImageWndContainer::GetAt(int index) const
{
    // The busy check is what keeps views from being handed out while DestroyFrom runs; callers
    // must expect null even for an index in range.
    if (m_bBusy || index < 0 || index >= GetCount())
        return nullptr;
    return m_windows[static_cast<std::size_t>(index)];
}

CGVLImageWnd* CGVLImageWndContainer::GetViewAt(int column, int row) const
{
    // A column past the edge has to be refused here, since it would land in the next row: column
    // 3, row 0 of a grid three wide gives index 3, which is column 0, row 1. A row that is too
    // large gives an index past the end, which GetAt refuses.
    if (!HasGrid() || column < 0 || row < 0 || column >= m_size.cx)
        return nullptr;
    return GetAt(m_size.cx * row + column);
}

// Null or a view of another grid leaves the active cell unchanged.
void CGVLImageWndContainer::SetActiveView(CGVLImageWnd* view)
{
    const auto it = std::find(m_windows.begin(), m_windows.end(), view);
    if (!HasGrid() || !view || it == m_windows.end())
        return;
    const int index = static_cast<int>(it - m_windows.begin());
    // Reverses the row by row numbering: index 4 in a grid three wide is column 1, row 1.
    m_nColumn = index % m_size.cx;
    m_nRow = index / m_size.cx;
    if (m_pOwner && m_pOwner->GetSafeHwnd())
        m_pOwner->Invalidate(FALSE);
}

BOOL CGVLImageWndContainer::IsAtLastCell() const
{
    return m_nColumn == m_size.cx - 1 && m_nRow == m_size.cy - 1;
}

// Moves the active cell one step in reading order, from column 1, row 0 of a 2 by 2 grid to column
// 0, row 1. At the last cell it returns null and does not move.
CGVLImageWnd* CGVLImageWndContainer::NextView()
{
    if (!HasGrid() || IsAtLastCell())
        return nullptr;
    if (++m_nColumn >= m_size.cx) {
        m_nColumn = 0;
        ++m_nRow;
    }
    if (m_nRow >= m_size.cy) {
        m_nColumn = m_size.cx - 1;
        m_nRow = m_size.cy - 1;
    }
    if (m_pOwner && m_pOwner->GetSafeHwnd())
        m_pOwner->Invalidate(FALSE);
    return GetActiveView();
}

// Takes the first match in reading order and does not make it active. While the grid is busy GetAt
// yields null for every index, so the result is null too.
CGVLImageWnd* CGVLImageWndContainer::FindEmptyView() const
{
    for (int i = 0; i < GetCount(); ++i)
        if (CGVLImageWnd* view = GetAt(i); view && !view->HasImage())
            return view;
    return nullptr;
}

int CGVLImageWndContainer::CountLoadedViews() const
{
    return static_cast<int>(std::count_if(m_windows.begin(), m_windows.end(),
                                          [](const CGVLImageWnd* v) { return v->HasImage(); }));
}

BOOL CGVLImageWndContainer::ContainsPath(const CString& path) const
{
    // An empty path would otherwise match any view whose own path name is empty.
    if (!HasGrid() || path.IsEmpty())
        return FALSE;
    return std::any_of(m_windows.begin(), m_windows.end(),
                       [&path](const CGVLImageWnd* v) { return v->GetPathName() == path; });
}

void CGVLImageWndContainer::SetModifiedAll(BOOL modified)
{
    for (CGVLImageWnd* view : m_windows)
        view->SetModified(modified);
}

// Works in two passes, first all questions, then the release of the images. Gives kCancelled on
// Cancel or a failed save, kNoToAll when that button was or had been chosen in this run, otherwise
// 1. A fresh "No to All" returns at once and skips the release pass.
int CGVLImageWndContainer::AskSaveModified(BOOL closeViews)
{
    // The message box handles messages while it is open, so the count and the busy flag are read
    // again on each round.
    for (int i = 0; i < GetCount() && !m_bBusy; ++i) {
        CGVLImageWnd* view = m_windows[static_cast<std::size_t>(i)];
        // The live picture is no document: nothing of it is saved.
        if (!view->HasImage() || view->IsVideoWindow() || !view->IsModified())
            continue;
        // Makes the view active so that the highlight shows which image the question is about.
        SetActiveView(view);
        CString text;
        text.LoadString(kSaveQuestionString);
        // The name goes in as text: a file name with "%" in it formats nothing.
        const CString name = view->GetTitle().IsEmpty() ? view->GetPathName() : view->GetTitle();
        text.Replace("%s", name.GetString());
        CString caption;
        caption.LoadString(kApplicationTitleString);
        UINT style = MB_YESNOCANCEL | MB_ICONQUESTION;
        // The button appears when more than one view here holds an image, or in a close-all run
        // with at least three containers. A live grid counts as a container too.
        if ((IsClosingAll() && GetContainerCount() > 2) || CountLoadedViews() > 1)
            style |= LQMB_NOALL;
        const int answer = LQMessageBox(view->GetSafeHwnd(), text.GetString(), caption.GetString(), style);
        if (answer == LQID_NOALL)
            return kNoToAll;
        // An image that could not be saved stays open rather than being lost.
        if (answer != IDNO && (answer != IDYES || !view->Save()))
            return kCancelled;
    }
    // Released only once every question was answered: a Cancel leaves every image in its window.
    if (closeViews)
        for (CGVLImageWnd* view : m_windows)
            if (!view->IsVideoWindow())
                view->ClearImage();
    // After an earlier "No to All" the modified marks are gone, so later containers ask nothing
    // and report the same answer again.
    return IsNoToAll() ? kNoToAll : 1;
}

CRect CGVLImageWndContainer::GetCellRect(int index) const
{
    if (!m_pOwner || index < 0 || index >= GetCount() || !HasGrid())
        return CRect();
    RECT client{0, 0, 0, 0};
    m_pOwner->GetClientRect(&client);
    const int width = (client.right - client.left) / m_size.cx;
    const int height = (client.bottom - client.top) / m_size.cy;
    // Whole-number division leaves any remainder at the right and bottom edges: a client 1000 wide
    // with three columns has cells of 333 and one spare pixel. Index 4 there starts at x 333 in
    // the second row.
    const int x = client.left + index % m_size.cx * width;
    const int y = client.top + index / m_size.cx * height;
    return CRect(x, y, x + width, y + height);
}

// Either shows every view in its own cell or lets the active view fill the client area and hides
// the others. Does nothing until the owner has a window.
void CGVLImageWndContainer::RecalcLayout()
{
    if (!m_pOwner || !m_pOwner->GetSafeHwnd() || !HasGrid() || m_windows.empty())
        return;
    if (m_nMultiViewMode == kShowAllCells && GetCount() > 1) {
        for (int i = 0; i < GetCount(); ++i) {
            const CRect cell = GetCellRect(i);
            CGVLImageWnd* view = m_windows[static_cast<std::size_t>(i)];
            // The strip above each view stays free for PaintCaptions to draw in. The lower limit
            // of 0 keeps the height from going negative in a cell shorter than the caption.
            view->MoveWindow(cell.left, cell.top + kCaptionHeight, cell.Width(),
                             std::max(0, cell.Height() - kCaptionHeight));
            view->ShowWindow(SW_SHOW);
        }
        m_pOwner->Invalidate(FALSE);
        return;
    }
    RECT client{0, 0, 0, 0};
    m_pOwner->GetClientRect(&client);
    CGVLImageWnd* active = GetActiveView();
    for (CGVLImageWnd* view : m_windows)
        if (view != active)
            view->ShowWindow(SW_HIDE);
    if (active) {
        active->MoveWindow(client.left, client.top, client.right - client.left, client.bottom - client.top);
        active->ShowWindow(SW_SHOW);
    }
}

void CGVLImageWndContainer::SetMultiViewMode(int mode)
{
    m_nMultiViewMode = mode;
    RecalcLayout();
}

void CGVLImageWndContainer::PaintCaptions(CDC* dc)
{
    // A single view fills the whole client area, so there is no strip to paint.
    if (!dc || m_nMultiViewMode != kShowAllCells || GetCount() == 1 || !m_pOwner || !HasGrid())
        return;
    RECT client{0, 0, 0, 0};
    m_pOwner->GetClientRect(&client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    // Drawn off screen and copied in one transfer, so the bands never flicker.
    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(dc) || !bitmap.CreateCompatibleBitmap(dc, width, height))
        return;
    // The previous bitmap and font are kept and selected back at the end, because font and bitmap
    // are destroyed before the memory DC and must not still be selected then.
    const HGDIOBJ oldBitmap = memory.SelectObject(&bitmap);
    const LOGFONT standard = LQUiTheme::GetStandardFont();
    CFont font;
    font.CreateFontIndirect(&standard);
    const HGDIOBJ oldFont = memory.SelectObject(&font);
    memory.FillSolidRect(0, 0, width, height, LQUiTheme::GetColor(COLOR_3DFACE));
    memory.SetBkMode(TRANSPARENT);
    const int active = GetActiveIndex();
    for (int i = 0; i < GetCount(); ++i) {
        const CRect cell = GetCellRect(i);
        // Band coordinates are relative to the bitmap, whose origin is the top left of the client
        // area.
        RECT band{cell.left - client.left, cell.top - client.top, cell.right - client.left,
                  cell.top - client.top + kCaptionHeight};
        const bool highlighted = i == active;
        if (highlighted)
            memory.FillSolidRect(&band, LQUiTheme::GetColor(COLOR_HIGHLIGHT));
        memory.SetTextColor(LQUiTheme::GetColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
        // DT_NOPREFIX shows an "&" in a title as it is instead of underlining the next character.
        memory.DrawText(m_windows[static_cast<std::size_t>(i)]->GetTitle(), &band,
                        DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    dc->BitBlt(client.left, client.top, width, height, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldFont);
    memory.SelectObject(oldBitmap);
}

// ---- program-wide ----------------------------------------------------------------------------------

int CGVLImageWndContainer::RemoveContainer(CGVLImageWndContainer* container)
{
    Program& p = program();
    // The entry leaves the list before its views are destroyed, so nothing that runs meanwhile can
    // reach it through the list. A second call for the same container, as from its destructor,
    // finds nothing left to remove.
    p.containers.erase(std::remove(p.containers.begin(), p.containers.end(), container), p.containers.end());
    if (p.current == container)
        p.current = nullptr;
    if (p.previous == container)
        p.previous = nullptr;
    if (container)
        container->DestroyAll();
    return GetContainerCount();
}

// Null clears both pointers. After A, B and B again, current is B and previous is still A.
void CGVLImageWndContainer::SetCurrentContainer(CGVLImageWndContainer* container)
{
    Program& p = program();
    if (!container) {
        p.current = nullptr;
        p.previous = nullptr;
        return;
    }
    // Without this check a repeated call would make previous equal to current and lose the real
    // predecessor.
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

// Treats all grids as one run of views in list order: with grids of 4 and 2 views, index 5 is view
// 1 of the second grid. Null past the end, or when that grid is busy.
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
    // The flag covers a grid made by CreateLiveWindow; the search below covers a video window
    // sitting in any other grid.
    if (m_bLiveWindow)
        return TRUE;
    const CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
    return live && std::find(m_windows.begin(), m_windows.end(), live) != m_windows.end();
}

// Picks the target view by the configured document method, taken as 0 while no application info is
// set. Null means the user declined to overwrite, or no new window could be had.
CGVLImageWnd* CGVLImageWndContainer::GetImageWindowForNewImage()
{
    const int method =
        LQF_GetProductManager().IsGlobalAppInfoSet() ? LQF_GetGlobalAppInfo().GetDocumentMethodRegistry() : 0;
    if (method == kCurrentWindow) {
        CGVLImageWnd* active = GetGVLActiveImageWnd();
        // With no active window, or a video window active, this method falls through to the search
        // for a blank one below.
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
        // Past the last cell GetAt returns null, which leads to a new child frame. A next cell
        // that exists is used whether or not it holds an image.
        CGVLImageWnd* next = current ? current->GetAt(current->GetActiveIndex() + 1) : nullptr;
        if (isStill(next)) {
            current->SetActiveView(next);
            return next;
        }
        return newChildWindow();
    }
    // Blank windows are searched through every grid in list order, not just the current one.
    for (const CGVLImageWndContainer* container : program().containers)
        for (CGVLImageWnd* window : container->m_windows)
            if (isStill(window) && !window->HasImage())
                return window;
    return newChildWindow();
}

CGVLImageWnd* CGVLImageWndContainer::CreateLiveWindow()
{
    Program& p = program();
    // Creating a frame changes the current container, so both pointers are saved first and put
    // back before the result is even checked.
    CGVLImageWndContainer* const current = p.current;
    CGVLImageWndContainer* const previous = p.previous;
    CGVLChildFrameWnd* child = newChildFrame();
    // The live grid joins the list without becoming the active one.
    p.current = current;
    p.previous = previous;
    if (!child)
        return nullptr;
    CGVLImageWndContainer& grid = child->GetContainer();
    grid.DestroyFrom(1);
    if (grid.m_windows.empty())
        return nullptr;
    // Set directly rather than through SetGrid, which would store 1 by 1 as the user's multi-view
    // size.
    grid.m_size = CSize(1, 1);
    grid.m_nColumn = 0;
    grid.m_nRow = 0;
    grid.m_bLiveWindow = TRUE;
    grid.RecalcLayout();
    CGVLImageWnd* view = grid.m_windows.front();
    view->SetVideoWindow(TRUE);
    return view;
}

// Returns 0 when the user cancels, otherwise 1. With closing FALSE the live window is kept:
// reaching its grid ends the run and starts the video again. With closing TRUE the live window is
// closed like the others.
int CGVLImageWndContainer::CloseAllImageWindows(BOOL closing)
{
    Program& p = program();
    p.closingAll = TRUE;
    p.noToAll = FALSE;
    // Called on every way out, so the flags do not linger into later save questions.
    const auto endRun = [&p] {
        p.closingAll = FALSE;
        p.noToAll = FALSE;
    };
    CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
    // Read before the site is switched to 0 below, since both the Cancel path and the normal end
    // put this value back.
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
        // Without its video mark the view is handled as an ordinary one, so AskSaveModified no
        // longer skips it and releases its picture.
        live->SetVideoWindow(FALSE);
    }
    // Closing a frame may remove more than one entry: the index is checked against the list each time.
    for (int i = GetContainerCount() - 1; i >= 0; i = std::min(i - 1, GetContainerCount() - 1)) {
        // If the frame at index 4 of five takes three entries with it, two remain and the next
        // index is the smaller of 3 and 1.
        CGVLImageWndContainer* container = GetContainer(i);
        if (!closing && container->HoldsLiveWindow()) {
            endRun();
            LQF_GetAcquisitionManager().PlayVideo();
            return 1;
        }
        auto* child = dynamic_cast<CMDIChildWnd*>(container->GetOwner());
        // Brings the frame to the front before its questions are asked.
        if (child && child->GetMDIFrame())
            child->GetMDIFrame()->MDIActivate(child);
        const int answer = container->AskSaveModified(TRUE);
        // Cancel stops the run and gives the live window its video role and site back. Frames
        // closed earlier in the run stay closed.
        if (answer == kCancelled) {
            endRun();
            if (closing && live) {
                live->SetVideoWindow(TRUE);
                if (grabbing)
                    live->StartVideo();
                CGVLImageWnd::SetVideoDockingSite(site, TRUE);
            }
            restoreSite();
            return 0;
        }
        // "N&o to All": no view anywhere is asked about again.
        if (answer == kNoToAll) {
            p.noToAll = TRUE;
            for (CGVLImageWndContainer* grid : p.containers)
                grid->SetModifiedAll(FALSE);
        }
        // Asked once: the frame's own close asks nothing more.
        container->SetModifiedAll(FALSE);
        // SendMessage returns after the close has been handled, so the list check that follows
        // sees its effect. The container may be gone by then, so its address is only compared
        // until it is found in the list.
        if (child)
            child->SendMessage(WM_CLOSE);
        // A frame that still refuses goes without its handler; so does a container without a frame.
        if (std::find(p.containers.begin(), p.containers.end(), container) != p.containers.end()) {
            // Removed before MDIDestroy, so the container is already out of the list and without
            // views when its frame goes.
            RemoveContainer(container);
            if (child)
                child->MDIDestroy();
        }
    }
    endRun();
    restoreSite();
    return 1;
}

BOOL CGVLImageWndContainer::IsImageFileOpen(const CString& path)
{
    const auto& grids = program().containers;
    return std::any_of(grids.begin(), grids.end(),
                       [&path](const CGVLImageWndContainer* grid) { return grid->ContainsPath(path); });
}

BOOL CGVLImageWndContainer::IsClosingAll() { return program().closingAll; }
BOOL CGVLImageWndContainer::IsNoToAll() { return program().noToAll; }
void CGVLImageWndContainer::SetClosingAll(BOOL closing) { program().closingAll = closing; }

CGVLImageWnd* GetGVLActiveImageWnd()
{
    // Null when no container is current, for instance after the current one was removed.
    const CGVLImageWndContainer* container = CGVLImageWndContainer::GetCurrentContainer();
    return container ? container->GetActiveView() : nullptr;
}

CGVLImageWnd* GetGVLLiveImageWnd() { return CGVLImageWnd::GetVideoWnd(); }

CWnd* GetGVLMainFrame()
{
    const CGVLImageWndServices& services = CGVLImageWnd::Services();
    return services.mainFrame ? services.mainFrame() : nullptr;
}
