#pragma once
// The magnifier of a docking pane: the part of the bound image window's canvas around a point, each
// canvas pixel drawn as a square of the zoom factor, with a one-pixel crosshair through the middle. The
// lock guards the bound window and the patch between binding, updates and painting.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQDockingFrame.h>

#include <lqdisplay/CLQZoomProperty.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQRect.h>

#include <mfc/CCriticalSection.h>
#include <mfc/CPoint.h>

#include <QPointer>

class CLQDisplayWnd;

class LQUIMANAGER_EXPORT CLQZoomWnd : public CLQDockingFrame
{
    DECLARE_DYNCREATE(CLQZoomWnd)

public:
    CLQZoomWnd();
    ~CLQZoomWnd() override;
    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(CLQZoomWnd); }

    // Rebinds (under the lock) and repaints; null unbinds.
    void SetDisplayWnd(CLQDisplayWnd* display);
    CLQDisplayWnd* GetDisplayWnd() const { return m_pDisplayWnd; }
    void SetProperty(const CLQZoomProperty& property);
    CLQZoomProperty& GetProperty() { return m_property; }
    // A point of the canvas (image pixels); nothing without a bound window or while hidden.
    virtual void UpdatePosition(CPoint point);

    // The canvas rectangle the last update asked for (it may reach outside the canvas; only the part
    // inside is read, the rest of the patch stays black).
    const LQRect& GetSourceRect() const { return m_rcSource; }
    const CLQImage& GetPatch() const { return m_image; }
    int GetZoomScale() const { return m_nZoomScale; }

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    int m_nZoomScale = 10;
    int m_nLastX = 0;
    int m_nLastY = 0;
    LQRect m_rcSource;
    CLQImage m_image;
    CLQZoomProperty m_property;
    QPointer<CLQDisplayWnd> m_pDisplayWnd;
    CCriticalSection m_lock;
};
