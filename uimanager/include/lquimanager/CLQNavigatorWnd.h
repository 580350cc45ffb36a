#pragma once
// The overview of a docking pane: the bound image window's whole canvas fitted into the client (aspect
// kept, centred) with a frame around the part the image window shows; dragging in it scrolls the image
// window. The lock guards the bound window and the thumbnail between binding, updates and painting.

#include <lquimanager/lquimanager_export.h>

#include <lquimanager/CLQDisplayViewFrame.h>

#include <lqdisplay/CLQNavigatorProperty.h>

#include <mfc/CPoint.h>
#include <mfc/CRect.h>

class LQUIMANAGER_EXPORT CLQNavigatorWnd : public CLQDisplayViewFrame
{
    DECLARE_DYNCREATE(CLQNavigatorWnd)

public:
    CLQNavigatorWnd();
    ~CLQNavigatorWnd() override;
    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(CLQNavigatorWnd); }

    void SetProperty(const CLQNavigatorProperty& property);
    CLQNavigatorProperty& GetProperty() { return m_property; }
    // A new thumbnail; only with a bound window, a visible own window (or force) and a client.
    virtual void UpdateImage(BOOL force);
    // The frame only: canvas rectangle and scale again, no new thumbnail.
    virtual void UpdatePosition(BOOL force);
    // After a size change of this window or of the bound one: the frame again, and a new thumbnail only
    // when its size, the bound window or the canvas size changed (the content did not); a hidden
    // navigator makes it at its first paint.
    virtual void UpdateLayout(BOOL force);

    // The canvas W x H fitted into the client cw x ch, centred, with the design's rounding.
    static CRect FitCanvas(int canvasWidth, int canvasHeight, int clientWidth, int clientHeight);
    const CRect& GetCanvasRect() const { return m_rcCanvas; }
    // Navigator pixels per zoomed canvas pixel.
    float GetNavigatorScale() const { return m_fScale; }
    const CLQImage& GetThumbnail() const { return m_image; }
    // The frame of the visible part (the outer of the two rectangles), client coordinates.
    CRect GetVisibleFrame() const;

protected:
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;

private:
    // The shared conditions of both updates; the lock is taken by the caller.
    bool CanUpdate(BOOL force) const;
    void ComputeCanvas();
    // The thumbnail's pixels from the canvas; false when the canvas cannot be read.
    bool RenderThumbnail(float factor);
    // A new thumbnail of the bound window at the canvas rectangle's size; the lock is taken by the caller.
    void BuildThumbnail();

    // What the thumbnail was made from, so that a size change alone can tell it is still current.
    struct ThumbnailSource
    {
        const CLQDisplayWnd* display = nullptr;
        int canvasWidth = 0, canvasHeight = 0, width = 0, height = 0;
        bool operator==(const ThumbnailSource&) const = default;
    };
    ThumbnailSource CurrentSource() const;

    float m_fScale = 1.0f;
    int m_nLastX = 0;
    int m_nLastY = 0;
    bool m_bDragging = false;
    CRect m_rcCanvas;
    ThumbnailSource m_built;
    bool m_bThumbnailStale = false;
    CLQNavigatorProperty m_property;
};
