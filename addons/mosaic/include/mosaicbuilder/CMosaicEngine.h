#pragma once
// The mosaic engine behind the tiling canvas: the canvas (blue, green, red, coverage byte per pixel, full
// resolution), the floating tile, the zoom, the blending masks, one undo step and the AOI. Rectangles of the
// tile are display coordinates (canvas x zoom factor), everything else canvas pixels; integer conversions
// truncate toward zero.

#include <mosaicbuilder/mosaicbuilder_export.h>
#include <mosaicbuilder/CMosaicMasks.h>

#include <lqdata/LQPointD.h>
#include <lqdata/LQPointF.h>

#include <win32/Types.h>

#include <opencv2/core.hpp>

#include <cstdint>
#include <functional>
#include <string>

class CLQImage;

class MOSAICBUILDER_EXPORT CMosaicEngine
{
public:
    enum Message
    {
        // String 40500 "Unsupported File Format".
        UnsupportedFormat,
        // A canvas above kMaxCanvasPixels was asked for; nothing changed.
        CanvasTooLarge
    };
    enum TileState
    {
        NoTile = 0,
        Dragged = 1,
        Placed = 2
    };
    static constexpr UINT IDS_UNSUPPORTED_FORMAT = 40500;
    static constexpr std::int64_t kMaxCanvasPixels = 400'000'000;
    // Full-resolution canvas pixel of a stage position, given the pixel at which unitBase lies.
    using StageToPixel =
        std::function<LQPointD(const LQPointD& stage, const LQPointD& pixelBase, const LQPointD& unitBase)>;

    // maskFolder: where the mask files are looked for (ending in "/"); empty uses the built-in masks.
    explicit CMosaicEngine(std::string maskFolder = LibraryMaskFolder());
    // "ExtModule/MosaicBuilder/" beside the library's own file.
    static std::string LibraryMaskFolder();
    void SetMessageSink(std::function<void(Message)> sink) { m_sink = std::move(sink); }
    // Called between the steps of an auto stitch (after the growth, after the search); 0 stops it with
    // canvas and tile as before the stitch. AutoStitchSteps() calls per stitch.
    void SetStepHook(std::function<int()> hook) { m_stepHook = std::move(hook); }
    static constexpr int AutoStitchSteps() { return 2; }

    // A new empty canvas of twice the view size at zoom level 7, black background, no tile, undo copy, AOI
    // or stage reference. 0 (nothing changed) when the canvas would be too large.
    int InitializeCanvas(int viewWidth, int viewHeight);
    // Grows the canvas by margins in canvas pixels (negative ones count as 0) with empty pixels; moves the
    // tile, drag record, undo rectangle, AOI and reference pixel with the content. 0 when refused as too
    // large (message CanvasTooLarge), else 1.
    int ExtendCanvas(int l, int t, int r, int b);
    // COLORREF 0x00BBGGRR; recolours the empty pixels only.
    void SetBackgroundColor(COLORREF colour);
    // Levels 5 to 8; others are ignored.
    void SetZoomLevel(int level);

    // The source converted to 4-byte colour and cropped by 5 pixels on every side becomes the tile (not yet
    // placed). An unconvertible source leaves the previous tile and returns 0 with UnsupportedFormat; from a
    // camera the message comes once until a frame converts again.
    int TakeTile(const CLQImage& source, bool fromCamera);
    // As TakeTile from a file; the path becomes the current file.
    int TakeTileFromFile(const CLQImage& decoded, const std::string& path);
    // Centres the tile in the visible part of the view (display coordinates) or, when the canvas display
    // copy ends left of it, on the canvas; stitching is allowed.
    void PlaceCentred(const cv::Rect& visible);
    // Places the tile at the stage position; the first placement after initialisation sets the reference
    // to the canvas centre. Stitching is allowed only while the tile centre lies on the canvas. 1 allowed.
    int PlaceByStage(const LQPointD& stage, const StageToPixel& toPixel);

    // Click, move, click dragging of a placed tile, in display coordinates.
    int PickTile(const cv::Point& at);
    void MoveTile(const cv::Point& to);
    void DropTile();

    // Blend the placed tile where it lies, or after searching |dx|, |dy| <= searchRange for the offset that
    // registers it on the covered canvas. 1 stitched; 0 without a placed tile, stitching not allowed or the
    // canvas refused as too large.
    int ManualStitch();
    int AutoStitch(int searchRange);
    // Puts back the canvas under the last stitch; one step only: 0 without an undo copy. The caller places
    // the last tile again.
    int Undo();
    // AOI = bounding rectangle of the covered pixels; an empty canvas keeps the previous AOI. 1 when an AOI
    // exists afterwards.
    int ComputeAOIAsMER();
    void SetAOI(const cv::Rect& aoi) { m_aoi = aoi; }
    // AOI handles: 0 top middle, then clockwise 1 top right to 7 top left; 8 the whole rectangle. The
    // handle within trunc(10 / f) canvas pixels of the canvas point (the first of 0 to 8), 8 anywhere
    // inside; -1 for none or without an AOI.
    int HitAOIHandle(const cv::Point& canvasPoint) const;
    // Drags a handle to the canvas point; a side never passes its opposite side. Handle 8 moves the AOI by
    // travel and stops it at the canvas border, keeping its size.
    void DragAOIHandle(int handle, const cv::Point& canvasPoint, const cv::Point& travel);

    // The result of Finish: the AOI (the MER when none is set, clamped to the canvas) copied into a 4-byte
    // image (model 155, bytes as in the canvas); base point 1 = reference pixel relative to the AOI, base
    // point 2 = reference stage position. 0 without covered pixels, image left alone.
    int Finish(CLQImage& image, LQPointF& base1, LQPointF& base2);

    const cv::Mat& Canvas() const { return m_canvas; }
    const cv::Mat& CanvasDisplay() const { return m_canvasDisplay; }
    const cv::Mat& Tile() const { return m_tile; }
    const cv::Mat& TileDisplay() const { return m_tileDisplay; }
    const cv::Rect& TileRect() const { return m_tileRect; }
    int GetTileState() const { return m_tileState; }
    int IsStitchAllowed() const { return m_stitchAllowed; }
    int HasUndo() const { return !m_undoCopy.empty(); }
    const cv::Rect& UndoRect() const { return m_undoRect; }
    // Left -1 while no AOI exists.
    const cv::Rect& AOI() const { return m_aoi; }
    int HasAOI() const { return m_aoi.x != -1; }
    int GetZoomLevel() const { return m_zoomLevel; }
    double ZoomFactor() const;
    COLORREF GetBackgroundColor() const { return m_background; }
    int IsReferenceSet() const { return m_referenceSet; }
    const LQPointD& ReferencePixel() const { return m_referencePixel; }
    const LQPointD& ReferenceStage() const { return m_referenceStage; }
    const std::string& CurrentFile() const { return m_currentFile; }
    const CMosaicMasks& Masks() const { return m_masks; }
    // Weight of every tile pixel for a blend at the canvas rectangle (the tile's size): 1 where the canvas
    // is empty, the chosen mask over each covered component's rectangle, rising to 1 within 16 pixels of
    // empty canvas inside the tile.
    cv::Mat WeightMap(const cv::Rect& at) const;

private:
    int stitchAt(const cv::Rect& at);
    int extendFor(cv::Rect& rect, int plusOne);
    // Moves everything that refers to canvas content by (l, t) canvas pixels.
    void shiftContent(int l, int t);
    // Undoes a growth: the canvas cut back to width x height from (l, t).
    void cropBack(int l, int t, int width, int height);
    cv::Point registration(const cv::Rect& rect, int searchRange) const;
    void rebuildCanvasDisplay();
    void refreshCanvasDisplay(const cv::Rect& changed);
    void rebuildTileDisplay();
    void tell(Message m) const;
    cv::Scalar backgroundScalar() const;

    std::string m_maskFolder;
    std::function<void(Message)> m_sink;
    std::function<int()> m_stepHook;
    int m_zoomLevel = 7;
    COLORREF m_background = 0;
    cv::Mat m_canvas;
    cv::Mat m_canvasDisplay;
    cv::Mat m_tile;
    cv::Mat m_tileDisplay;
    cv::Rect m_tileRect;
    int m_tileState = NoTile;
    cv::Point m_dragStart;
    cv::Rect m_dragRect;
    cv::Point m_lastMouse;
    int m_stitchAllowed = 0;
    int m_stageFlag = 0;
    int m_referenceSet = 0;
    LQPointD m_referenceStage;
    LQPointD m_referencePixel;
    cv::Rect m_undoRect;
    cv::Mat m_undoCopy;
    CMosaicMasks m_masks;
    cv::Rect m_aoi{-1, -1, 0, 0};
    std::string m_currentFile;
    int m_frameFailureShown = 0;
};
