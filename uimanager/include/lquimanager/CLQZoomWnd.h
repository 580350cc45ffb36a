#pragma once
// The magnifier of a docking pane: the part of the bound image window's canvas around a point, each
// canvas pixel drawn as a square of the zoom factor, with a one-pixel crosshair through the middle. The
// lock guards the bound window and the patch between binding, updates and painting.

#include <lquimanager/lquimanager_export.h>

#include <lquimanager/CLQDisplayViewFrame.h>

#include <lqdisplay/CLQZoomProperty.h>

#include <lqdata/LQRect.h>

#include <mfc/CPoint.h>

class LQUIMANAGER_EXPORT CLQZoomWnd : public CLQDisplayViewFrame
{
    DECLARE_DYNCREATE(CLQZoomWnd)

public:
    CLQZoomWnd();
    ~CLQZoomWnd() override;
    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(CLQZoomWnd); }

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
    void OnSize(UINT type, int cx, int cy) override;

private:
    int m_nZoomScale = 10;
    int m_nLastX = 0;
    int m_nLastY = 0;
    LQRect m_rcSource;
    CLQZoomProperty m_property;
};
