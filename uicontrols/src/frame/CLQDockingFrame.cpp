#include <lquiex/CLQDockingFrame.h>

#include <lquiex/CLQDockingDialog.h>

IMPLEMENT_DYNAMIC(CLQDockingFrame, CFrameWnd)

namespace {
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
} // namespace

CLQDockingFrame::CLQDockingFrame() = default;
CLQDockingFrame::~CLQDockingFrame() = default;

BOOL CLQDockingFrame::Create(CWnd* parent)
{
    return CFrameWnd::Create(nullptr, nullptr, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, RECT{0, 0, 0, 0},
                             parent, nullptr, 0, nullptr);
}

CWnd* CLQDockingFrame::CreatePane(CWnd* parent)
{
    if (m_hWnd)
        return this;
    // Child windows here have no client edge to remove.
    return Create(parent) ? this : nullptr;
}

BOOL CLQDockingFrame::PreTranslateMessage(MSG* msg)
{
    if (m_hAccelTable && msg && ::TranslateAccelerator(m_hWnd, m_hAccelTable, msg))
        return FALSE;
    return FALSE;
}

LRESULT CLQDockingFrame::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    return LQForwardMessageString(WM_SETMESSAGESTRING, wParam, lParam);
}

LRESULT CLQDockingFrame::OnPopMessageString(WPARAM wParam, LPARAM lParam)
{
    return LQForwardMessageString(WM_POPMESSAGESTRING, wParam, lParam);
}
