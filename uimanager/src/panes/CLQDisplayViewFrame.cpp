/*
 * Keeps the display window pointer of a docking frame under a lock and drops the stored image when
 * that pointer becomes null.
 */
#include <lquimanager/CLQDisplayViewFrame.h>

#include <lqdisplay/CLQDisplayWnd.h>

#include <mfc/CSingleLock.h>

IMPLEMENT_DYNAMIC(CLQDisplayViewFrame, CLQDockingFrame)

CLQDisplayViewFrame::CLQDisplayViewFrame() = default;

CLQDisplayViewFrame::~CLQDisplayViewFrame() = default;

void CLQDisplayViewFrame::SetDisplayWnd(CLQDisplayWnd* display)
{
    {
        CSingleLock lock(&m_lock, TRUE);
        m_pDisplayWnd = display;
        if (!display)
            m_image.Remove();
    }
    if (m_hWnd)
        Invalidate(FALSE);
}

// TRUE tells Windows that the background needs no erasing.
BOOL CLQDisplayViewFrame::OnEraseBkgnd(CDC*) { return TRUE; }
