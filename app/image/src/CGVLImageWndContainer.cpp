#include <quendalimage/CGVLImageWndContainer.h>

#include <quendalimage/CGVLImageWnd.h>

#include <quendalsettings/CGVLConfig.h>

#include <mfcwnd/CFrameWnd.h>
#include <mfcwnd/MessageBox.h>

#include <gdi/Text.h>

#include <win32/DrawTextFlags.h>

#include <mfc/CDC.h>

#include <algorithm>

namespace {

// "Do you want to save changes to %s?"
constexpr UINT kSaveQuestionString = 498;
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

BOOL CGVLImageWndContainer::IsClosingAll() { return program().closingAll; }
void CGVLImageWndContainer::SetClosingAll(BOOL closing) { program().closingAll = closing; }

CGVLImageWnd* GetActiveImageWnd()
{
    const CGVLImageWndContainer* container = CGVLImageWndContainer::GetCurrentContainer();
    return container ? container->GetActiveImageWnd() : nullptr;
}
