#pragma once
// What the magnifier and the overview share: a docking-pane frame bound to an image window, an image
// of its own taken from that window's canvas, and the lock that guards both between binding, updates
// and painting. It paints through its own buffer and never erases its background.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQDockingFrame.h>

#include <lqdata/CLQImage.h>

#include <mfc/CCriticalSection.h>

#include <QPointer>

class CLQDisplayWnd;

class LQUIMANAGER_EXPORT CLQDisplayViewFrame : public CLQDockingFrame
{
    DECLARE_DYNAMIC(CLQDisplayViewFrame)

public:
    CLQDisplayViewFrame();
    ~CLQDisplayViewFrame() override;

    // Rebinds (under the lock) and repaints; null unbinds and drops the image. An image window that is
    // destroyed while bound counts as unbound.
    void SetDisplayWnd(CLQDisplayWnd* display);
    CLQDisplayWnd* GetDisplayWnd() const { return m_pDisplayWnd; }

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;

    CLQImage m_image;
    QPointer<CLQDisplayWnd> m_pDisplayWnd;
    mutable CCriticalSection m_lock;
};
