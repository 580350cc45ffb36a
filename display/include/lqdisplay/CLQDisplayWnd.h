#pragma once
// The image window of the system: shows the canvas image zoomed and scrolled, composes it from image
// layers, paints the overlays of its graphic object managers over it, and routes mouse and key input,
// converted to image pixels, to the active manager.
//
// Coordinates: image pixels (of the canvas), canvas pixels (image x scale; the scroll space) and window
// client pixels. The paint lock (re-entrant) guards painting, zooming and the canvas bitmap; in video
// mode the live thread writes the canvas bits while holding it.

#include <lqdisplay/lqdisplay_export.h>

#include <lqdisplay/CLQDisplayProperty.h>
#include <lqdisplay/CLQGraphicObjectManagerPtrArray.h>
#include <lqdisplay/CLQLayerManager.h>
#include <lqdisplay/CLQScrollWnd.h>
#include <lqdisplay/LQDisplayWndActionMode.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/CLQImage.h>
#include <lqdata/CLQPalette.h>
#include <lqdata/LQPoint.h>
#include <lqdata/LQRect.h>
#include <lqdata/LQSize.h>

#include <lqbase/LQStatus.h>

#include <gdi/Bitmap.h>

#include <mfc/CBitmap.h>
#include <mfc/CCriticalSection.h>
#include <mfc/CDC.h>

class CLQGraphicObjectManager;

class LQDISPLAY_EXPORT CLQDisplayWnd : public CLQScrollWnd
{
    DECLARE_DYNCREATE(CLQDisplayWnd)

public:
    CLQDisplayWnd();
    // Frees the canvas, the manager list (not the managers) and the layers that remain.
    ~CLQDisplayWnd() override;

    using CLQScrollWnd::Create;
    // A visible bordered child with control id 0xE900 and an empty rectangle; the owner sizes it.
    LQStatus Create(CWnd* parent);

    // -1 when the manager is listed already, else its index.
    int AddGraphicManager(CLQGraphicObjectManager* manager);
    // 0 when not listed. Removing the active manager clears it.
    LQStatus RemoveGraphicManager(CLQGraphicObjectManager* manager);
    void SetActiveGraphicManager(int index);
    void SetActiveGraphicManager(const CLQGUID& id);
    CLQGraphicObjectManager* GetActiveGraphicManager() const { return m_activeManager; }
    CLQGraphicObjectManager* GetGraphicManager(int index) const;
    CLQGraphicObjectManager* GetGraphicManager(const CLQGUID& id) const;
    int GetGraphicManagerCount() const { return static_cast<int>(m_managers->GetCount()); }
    // Layers, canvas, active manager and manager list.
    void RemoveAll();
    void SetActionMode(LQDisplayWndActionMode mode) { m_actionMode = mode; }
    LQDisplayWndActionMode GetActionMode() const { return m_actionMode; }

    // One zoom step in (nonzero) or out about a window point ((0, 0): the client centre), which comes
    // to the centre of the client area; nothing at zoom max or min.
    virtual void Zoom(int in, LQPoint windowPoint);
    virtual void SetModified(int modified);
    virtual int IsModified();
    virtual void DrawBackground(CLQImage&) {}
    // Called at the end of every paint with the visible source rectangle (image pixels); the DC draws in
    // canvas coordinates.
    virtual void DrawRemainder(CDC*, const LQRect&) {}
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);

    // The scale about the client centre; a scale that is not finite and positive changes nothing.
    void Zoom(float scale);
    LQStatus ZoomRect(LQRect windowRect);
    void Zoom0();
    // Nothing while the canvas or the client area is empty.
    void FindWindowFitScale();
    void SetWindowFit(int fit);
    int IsWindowFit() const { return m_displayProperty.IsWindowFit(); }
    // Refuses a scale that is not finite and positive.
    void SetScale(float scale);
    float GetScale() const { return m_displayProperty.GetZoomScale(); }
    void SetZoomMax(float v) { m_displayProperty.SetZoomMax(v); }
    float GetZoomMax() const { return m_displayProperty.GetZoomMax(); }
    void SetZoomMin(float v) { m_displayProperty.SetZoomMin(v); }
    float GetZoomMin() const { return m_displayProperty.GetZoomMin(); }
    void SetZoomStep(float v) { m_displayProperty.SetZoomStep(v); }
    float GetZoomStep() const { return m_displayProperty.GetZoomStep(); }
    int GetZoomIndex() const { return m_zoomIndex; }

    // Image pixels; allocates the canvas bitmap (none when larger than the bitmap limit).
    void SetCanvasSize(LQSize size);
    LQSize GetCanvasSize() { return m_displayProperty.GetCanvasSize(); }
    const LQSize& GetCanvasSize() const { return m_displayProperty.GetCanvasSize(); }
    void UpdateCanvasSize();

    LQPoint MapToCanvas(LQPoint imagePoint) const;
    LQRect MapToCanvas(LQRect imageRect) const;
    LQSize MapToCanvas(LQSize imageSize) const;
    LQPoint MapToWindow(LQPoint imagePoint) const;
    LQRect MapToWindow(LQRect imageRect) const;
    LQSize MapToWindow(LQSize imageSize) const;
    // Window x 0 at scale 1 maps to image x 1 (the half-pixel rounding of the design).
    LQPoint MapToBuffer(LQPoint windowPoint, int clamp) const;
    LQRect MapToBuffer(LQRect windowRect) const;
    LQSize MapToBuffer(LQSize windowSize) const;
    LQPoint GetCursorPos(int clamp);
    LQPoint GetViewCenter() const;

    void ForceInvalidate() { DrawClient(); }
    void PrepareDrawPath();
    // Redraws the canvas from the layers in a rectangle of image pixels (empty: the whole canvas,
    // otherwise clipped to it) under the paint lock, then repaints.
    void UpdateCanvas(LQRect imageRect);
    void UpdateRect(LQRect* imageRects, int count);
    void LockPaint(int lock);
    CCriticalSection& GetPaintCriticalSection() { return m_paintLock; }
    // The canvas bitmap (null when none): this header followed by the 32-bit pixels. A positive
    // biHeight here means the first stored row is the top row (a reader expecting a bottom-up DIB
    // sees the image upside down).
    BITMAPINFOHEADER* GetCanvasBIH() { return m_canvas; }
    void SetVideoWindow(int video) { m_videoWindow = video; }
    int IsVideoWindow() const { return m_videoWindow; }

    // These three take the paint lock, so no frame is read half-written.
    int GetCanvasImage(CLQImage& out, LQRect imageRect, int layerIndex);
    // 0 for a factor <= 0 other than -1 or a result past the bitmap limit.
    int GetThumbnailImage(CLQImage& out, float factor, int layerIndex);
    LQStatus GetBufferColor(LQPoint imagePoint, LQ_BGRA8& out);
    LQStatus GetMouseColor(LQPoint windowPoint, LQ_BGRA8& out);

    void SetBKColor(COLORREF c) { m_displayProperty.SetBKColor(c); }
    COLORREF GetBKColor() const { return m_displayProperty.GetBKColor(); }
    void SetBKOutsideColor(COLORREF c) { m_displayProperty.SetBKOutsideColor(c); }
    COLORREF GetBKOutsideColor() const { return m_displayProperty.GetBKOutsideColor(); }
    CLQDisplayProperty& GetDisplayProperty() { return m_displayProperty; }
    // Assigns the record only; the caller re-applies zoom and canvas size.
    void SetDisplayProperty(CLQDisplayProperty& property) { m_displayProperty = property; }

    CLQLayerManager& GetLayerManager() { return m_layerManager; }
    void AddLayer(CLQLayer* layer) { m_layerManager.AddLayer(layer); }
    void AddLayer(CLQImage& image) { m_layerManager.AddLayer(image); }
    void AddLayer(int colorModel, int width, int height)
    {
        m_layerManager.AddLayer(colorModel, width, height);
    }
    void InsertLayer(int index, CLQLayer* layer) { m_layerManager.InsertLayer(index, layer); }
    CLQLayer* GetLayer(int index) { return m_layerManager.GetLayer(index); }
    CLQLayerArray* GetLayerArray() { return m_layerManager.GetLayerArray(); }
    int GetLayerCount() const { return m_layerManager.GetLayerCount(); }
    CLQLayer* GetActiveLayer() { return m_layerManager.GetActiveLayer(); }
    int GetActiveLayerIndex() const { return m_layerManager.GetActiveLayerIndex(); }
    void SetActiveLayerIndex(int index) { m_layerManager.SetActiveLayerIndex(index); }
    int IsShowLayer(int index) { return m_layerManager.IsShowLayer(index); }
    void MoveLayerIndex(int from, int to) { m_layerManager.MoveLayerIndex(from, to); }
    void SwapLayerIndex(int a, int b) { m_layerManager.SwapLayerIndex(a, b); }
    CString GetDefaultLayerName() const { return m_layerManager.GetDefaultLayerName(); }
    void DeleteLayer(int index);
    void DeleteAllLayers();
    void ShowLayer(int index, int show);
    void ShowAllLayer(int show);
    // Under the paint lock: RemoveAll (managers too), then the layer list takes the array.
    void SetLayerArray(CLQLayerArray* layers);

    void OnSize(UINT type, int cx, int cy) override;

protected:
    // Paints the whole client area at once; 0 while it is empty.
    int DrawClient();
    void DrawCashedBIH(CDC* dc, const LQRect& destination, const LQRect& source);
    // Makes the first manager with an object under the image point active.
    void FindClickedGraphicManager(LQPoint& imagePoint);

    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnDestroy() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;

private:
    // Steps shared by the zooms: scroll sizes for the scale, then the anchor (image pixels) to the centre.
    void ApplyScaleAbout(LQPoint anchor, BOOL redraw);
    int IndexForScale(float scale) const;
    void CentringOffset(int& offX, int& offY) const;
    LQRect ClientRect() const;
    void FreeCanvas();
    void AllocateCanvas();
    // The active manager when the mode lets mouse input through, after auto-selection if asked.
    CLQGraphicObjectManager* MouseTarget(UINT message, CPoint windowPoint, bool autoSelect,
                                         LQPoint& imagePoint);
    void RouteMouse(UINT message, UINT nFlags, CPoint point,
                    void (CLQGraphicObjectManager::*handler)(UINT, const LQPointF&));

    CLQDisplayProperty m_displayProperty;
    CLQLayerManager m_layerManager;
    BITMAPINFOHEADER* m_canvas = nullptr;
    // The memory m_canvas sits in, placed so that its pixels start on a cache line.
    BYTE* m_canvasBlock = nullptr;
    std::size_t m_canvasBlockBytes = 0;
    // One band of rows of the composition, kept between calls.
    CLQImage m_composite;
    CCriticalSection m_paintLock;
    LQDisplayWndActionMode m_actionMode = LQDWAM_NONE;
    CLQGraphicObjectManagerPtrArray* m_managers;
    CLQGraphicObjectManager* m_activeManager = nullptr;
    int m_videoWindow = 0;
    int m_zoomIndex = 0;
};
