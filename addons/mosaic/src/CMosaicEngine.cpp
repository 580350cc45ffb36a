/*
 * Holds the mosaic canvas and one tile, and places, aligns, blends and cuts out the result. Pixels
 * have four bytes, and the fourth is a coverage flag: 0 for empty background, 1 where a tile was
 * stitched. Two coordinate systems meet here: canvas, AOI, undo rectangle and reference pixel are
 * in full-size pixels, while the tile rectangle and drag points are in zoomed display pixels. A
 * tile is taken, placed, perhaps dragged, and then stitched; stitching grows the canvas if
 * necessary, saves one undo copy and blends through a weight map. Whenever the canvas grows or
 * shrinks at the left or top, shiftContent has to move the stored positions with it.
 */
#include <mosaicbuilder/CMosaicEngine.h>

#include <wzkit/WzEstimator.h>
#include <wzkit/WzImage.h>

#include <lqip/CLQIPColorConversion.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>

#include <lqbase/CLQProcessInfo.h>

#include <win32/ModuleName.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace {

constexpr int kInitLevel = 7;
// Taken off each side of a tile, so 640 x 480 becomes 630 x 470.
constexpr int kTileCrop = 5;
constexpr float kEmptyRamp = 16.0f;
// Far outside a canvas, yet small enough that doubling it and adding a tile width still fits an
// int.
constexpr int kFarOff = 1 << 28;

// 4-byte copy of any convertible source; empty when the colour model has no conversion.
cv::Mat toBgra(const CLQImage& source)
{
    CLQImage rgba;
    CLQIPColorConversion conversion;
    // The converter only reads its source; it takes a mutable pointer because it can also work in place.
    if (!conversion.SetImage(&rgba, const_cast<CLQImage*>(&source), nullptr, nullptr) ||
        !conversion.CONVERTtoRGBA8() || rgba.GetByteCount() != 4 || rgba.Width() < 1 || rgba.Height() < 1)
        return {};
    cv::Mat m(rgba.Height(), rgba.Width(), CV_8UC4);
    // Copied row by row, so the source lines need not be contiguous. The result owns its pixels,
    // as the converted image ends with this function.
    for (int y = 0; y < m.rows; ++y)
        std::memcpy(m.ptr(y), rgba.GetLine(y), static_cast<std::size_t>(m.cols) * 4);
    return m;
}

cv::Mat grey(const cv::Mat& bgra)
{
    cv::Mat g;
    cv::cvtColor(bgra, g, cv::COLOR_BGRA2GRAY);
    return g;
}

} // namespace

CMosaicEngine::CMosaicEngine(std::string maskFolder) : m_maskFolder(std::move(maskFolder)) {}

// Looks up the module containing this very function, so the folder is found beside the library
// even when the program lies elsewhere. A library in /opt/app gives
// /opt/app/ExtModule/MosaicBuilder/, with the closing slash.
std::string CMosaicEngine::LibraryMaskFolder()
{
    const HMODULE self =
        GetModuleHandleFromAddress(reinterpret_cast<const void*>(&CMosaicEngine::LibraryMaskFolder));
    const std::filesystem::path library(CLQProcessInfo::GetPathName(self).GetString());
    return (library.parent_path() / "ExtModule" / "MosaicBuilder").string() + "/";
}

double CMosaicEngine::ZoomFactor() const { return WzZoomFactor(m_zoomLevel); }

void CMosaicEngine::tell(Message m) const
{
    if (m_sink)
        m_sink(m);
}

// Turns a COLORREF, with red in the low byte, into blue, green, red order: 0x00FF8000 gives (255,
// 128, 0, 0). The last 0 marks the pixel as not covered.
cv::Scalar CMosaicEngine::backgroundScalar() const
{
    return cv::Scalar(m_background >> 16 & 0xFF, m_background >> 8 & 0xFF, m_background & 0xFF, 0);
}

void CMosaicEngine::rebuildCanvasDisplay() { m_canvasDisplay = WzResizeToLevel(m_canvas, m_zoomLevel); }

void CMosaicEngine::refreshCanvasDisplay(const cv::Rect& changed)
{
    // Resampling whole blocks gives the pixels a full rebuild would, at the cost of the change only.
    const int k = static_cast<int>(1.0 / ZoomFactor());
    const cv::Rect display(0, 0, m_canvasDisplay.cols, m_canvasDisplay.rows);
    // Rounds the start down and the end up to whole blocks of k pixels. With k = 2, a change at x
    // 5 of width 10 gives blocks 2 to 7, canvas columns 4 to 15, which contain columns 5 to 14.
    const int x0 = changed.x / k, y0 = changed.y / k;
    const cv::Rect blocks = cv::Rect(x0, y0, (changed.x + changed.width + k - 1) / k - x0,
                                     (changed.y + changed.height + k - 1) / k - y0) &
                            display;
    if (blocks.empty())
        return;
    WzResizeToLevel(m_canvas(cv::Rect(blocks.x * k, blocks.y * k, blocks.width * k, blocks.height * k)),
                    m_zoomLevel)
        .copyTo(m_canvasDisplay(blocks));
}

void CMosaicEngine::rebuildTileDisplay() { m_tileDisplay = WzResizeToLevel(m_tile, m_zoomLevel); }

// Starts an empty canvas and forgets placement, reference, undo and AOI. The checks come before
// the first assignment, so a refused size leaves the old mosaic intact.
int CMosaicEngine::InitializeCanvas(int viewWidth, int viewHeight)
{
    const int k = static_cast<int>(1.0 / WzZoomFactor(kInitLevel));
    // Computed in 64 bits, so that the product below cannot overflow before it is compared. At 50%
    // a view of 800 x 600 gives 1600 x 1200.
    const std::int64_t w = std::int64_t(viewWidth) * k, h = std::int64_t(viewHeight) * k;
    if (w < 1 || h < 1)
        return 0;
    if (w * h > kMaxCanvasPixels) {
        tell(CanvasTooLarge);
        return 0;
    }
    m_zoomLevel = kInitLevel;
    m_background = 0;
    m_canvas = cv::Mat::zeros(int(h), int(w), CV_8UC4);
    rebuildCanvasDisplay();
    m_tileState = NoTile;
    m_stitchAllowed = 0;
    m_masks.Load(m_maskFolder);
    m_stageFlag = 0;
    // The next placement by stage then sets a new reference point.
    m_referenceSet = 0;
    m_referencePixel = LQPointD(0.0, 0.0);
    m_referenceStage = LQPointD(0.0, 0.0);
    // A kept undo copy would write old pixels into the new canvas, a kept AOI cut rows outside it.
    m_undoCopy.release();
    m_undoRect = {};
    m_aoi = cv::Rect(-1, -1, 0, 0);
    return 1;
}

// Adds margins filled with the background colour; negative amounts count as 0. Nothing to add is a
// success, on which extendFor relies when the tile already fits.
int CMosaicEngine::ExtendCanvas(int l, int t, int r, int b)
{
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::max(r, 0);
    b = std::max(b, 0);
    if (m_canvas.empty())
        return 0;
    if (!l && !t && !r && !b)
        return 1;
    const std::int64_t w = std::int64_t(m_canvas.cols) + l + r, h = std::int64_t(m_canvas.rows) + t + b;
    if (w * h > kMaxCanvasPixels) {
        tell(CanvasTooLarge);
        return 0;
    }
    m_canvas = WzResizeMargins(m_canvas, l, t, r, b, backgroundScalar());
    rebuildCanvasDisplay();
    shiftContent(l, t);
    return 1;
}

// Undoes the growth made by ExtendCanvas. The shift to display pixels truncates towards zero for
// either sign, so the tile rectangle returns exactly to where it was. The clone lets the larger
// buffer go.
void CMosaicEngine::cropBack(int l, int t, int width, int height)
{
    if (!l && !t && width == m_canvas.cols && height == m_canvas.rows)
        return;
    m_canvas = m_canvas(cv::Rect(l, t, width, height)).clone();
    rebuildCanvasDisplay();
    shiftContent(-l, -t);
}

void CMosaicEngine::shiftContent(int l, int t)
{
    // Until a stage position has been taken the reference is just a zero placeholder and must not
    // move.
    if (m_referenceSet) {
        m_referencePixel.X += l;
        m_referencePixel.Y += t;
    }
    const double f = ZoomFactor();
    const cv::Point display(static_cast<int>(l * f), static_cast<int>(t * f));
    m_tileRect += display;
    m_dragStart += display;
    m_dragRect += display;
    m_lastMouse += display;
    // Undo and AOI refer to canvas content, which moved by the left and top margins.
    const cv::Point canvasShift(l, t);
    m_undoRect += canvasShift;
    if (HasAOI())
        m_aoi += canvasShift;
}

// Repaints the pixels whose coverage is 0. They keep coverage 0, so the colour can be changed
// again later without touching stitched pixels.
void CMosaicEngine::SetBackgroundColor(COLORREF colour)
{
    m_background = colour;
    if (m_canvas.empty())
        return;
    cv::Mat coverage;
    cv::extractChannel(m_canvas, coverage, 3);
    m_canvas.setTo(backgroundScalar(), coverage == 0);
    rebuildCanvasDisplay();
}

void CMosaicEngine::SetZoomLevel(int level)
{
    // A factor of 0 means the level does not exist, and it would end in a division by zero later.
    if (WzZoomFactor(level) == 0.0)
        return;
    // Needs the old factor, so it is computed before m_zoomLevel changes. From 50% to 100% it is
    // 2, and a tile at (100, 50) goes to (200, 100).
    const float ratio = static_cast<float>(WzZoomFactor(level) / ZoomFactor());
    m_zoomLevel = level;
    rebuildCanvasDisplay();
    rebuildTileDisplay();
    m_tileRect = cv::Rect(static_cast<int>(m_tileRect.x * ratio), static_cast<int>(m_tileRect.y * ratio),
                          m_tileDisplay.cols, m_tileDisplay.rows);
}

// Converts and crops the source, and replaces the held tile when that worked. It does not place
// the tile; the caller follows with PlaceCentred or PlaceByStage.
int CMosaicEngine::TakeTile(const CLQImage& source, bool fromCamera)
{
    cv::Mat tile = toBgra(source);
    if (!tile.empty())
        tile = WzResizeMargins(tile, -kTileCrop, -kTileCrop, -kTileCrop, -kTileCrop, cv::Scalar());
    if (tile.empty()) {
        // A camera repeats its frame every timer tick: one box per failing run, not one per frame.
        if (!fromCamera || !m_frameFailureShown)
            tell(UnsupportedFormat);
        if (fromCamera)
            m_frameFailureShown = 1;
        return 0;
    }
    if (fromCamera)
        m_frameFailureShown = 0;
    m_tile = std::move(tile);
    return 1;
}

int CMosaicEngine::TakeTileFromFile(const CLQImage& decoded, const std::string& path)
{
    if (!TakeTile(decoded, false))
        return 0;
    // Recorded after success, so a refused file does not displace the name of the last accepted
    // one.
    m_currentFile = path;
    return 1;
}

void CMosaicEngine::PlaceCentred(const cv::Rect& visible)
{
    if (m_tile.empty())
        return;
    m_stitchAllowed = 1;
    rebuildTileDisplay();
    const int tw = m_tileDisplay.cols, th = m_tileDisplay.rows;
    cv::Point centre(m_canvasDisplay.cols / 2, m_canvasDisplay.rows / 2);
    // The visible centre is used if the canvas reaches its right side; a narrower canvas uses its
    // own centre. A visible area at (100, 50) of 400 x 300 has its centre at (300, 200), so a tile
    // of 100 x 80 goes to (250, 160).
    if (m_canvasDisplay.cols >= visible.x + visible.width)
        centre = cv::Point((2 * visible.x + visible.width) / 2, (2 * visible.y + visible.height) / 2);
    m_tileRect = cv::Rect(centre.x - tw / 2, centre.y - th / 2, tw, th);
    m_tileState = Placed;
}

int CMosaicEngine::PlaceByStage(const LQPointD& stage, const StageToPixel& toPixel)
{
    if (m_tile.empty() || !toPixel)
        return 0;
    rebuildTileDisplay();
    const int tw = m_tileDisplay.cols, th = m_tileDisplay.rows;
    // The first stage position is pinned to the middle of the canvas. Later ones are converted
    // relative to this pair, which gives the tiles their true distances.
    if (!m_referenceSet) {
        m_referenceStage = stage;
        m_referencePixel = LQPointD(0.5 * m_canvas.cols, 0.5 * m_canvas.rows);
        m_referenceSet = 1;
    }
    const LQPointD p = toPixel(stage, m_referencePixel, m_referenceStage);
    const double f = ZoomFactor();
    // A stage far off the canvas (or a broken calibration) must not overflow the rectangle; so far off,
    // stitching is refused anyway.
    const auto place = [f](double pixel, int half) {
        const double v = std::isfinite(pixel) ? pixel * f - half : double(kFarOff);
        return static_cast<int>(std::lround(std::clamp(v, -double(kFarOff), double(kFarOff))));
    };
    const int left = place(p.X, tw / 2);
    const int top = place(p.Y, th / 2);
    m_tileRect = cv::Rect(left, top, tw, th);
    // Stitching is allowed while the tile's centre is on the canvas. The tile may overhang the
    // border, since stitching extends the canvas.
    const int cx = (2 * left + tw) / 2, cy = (2 * top + th) / 2;
    m_stitchAllowed = cx >= 0 && cx < m_canvasDisplay.cols && cy >= 0 && cy < m_canvasDisplay.rows;
    m_stageFlag = 1;
    m_tileState = Placed;
    return m_stitchAllowed;
}

// Starts a drag if the point, in display coordinates, lies on a placed tile, and keeps the start
// values MoveTile works from.
int CMosaicEngine::PickTile(const cv::Point& at)
{
    if (m_tileState != Placed || !m_tileRect.contains(at))
        return 0;
    m_tileState = Dragged;
    m_dragStart = at;
    m_dragRect = m_tileRect;
    m_lastMouse = at;
    return 1;
}

void CMosaicEngine::MoveTile(const cv::Point& to)
{
    if (m_tileState != Dragged)
        return;
    // Measured from the start of the drag, so nothing adds up over many moves. With the tile at
    // (100, 100) and a start at (120, 110), a move to (125, 108) gives (105, 98).
    m_tileRect = m_dragRect + (to - m_dragStart);
    m_lastMouse = to;
}

void CMosaicEngine::DropTile()
{
    if (m_tileState == Dragged)
        m_tileState = Placed;
}

// Grows the canvas until the rectangle fits and moves the rectangle by the new left and top
// margins. On a canvas 1000 wide, x 900 with width 200 ends at 1100 and adds 100 columns, or 101
// with plusOne; x -30 adds 30 at the left and becomes 0. On refusal the rectangle is unchanged.
int CMosaicEngine::extendFor(cv::Rect& rect, int plusOne)
{
    const int x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    const int l = rect.x < 0 ? -rect.x : 0;
    const int t = rect.y < 0 ? -rect.y : 0;
    const int r = x1 >= m_canvas.cols ? x1 - m_canvas.cols + plusOne : 0;
    const int b = y1 >= m_canvas.rows ? y1 - m_canvas.rows + plusOne : 0;
    if (!ExtendCanvas(l, t, r, b))
        return 0;
    rect += cv::Point(l, t);
    return 1;
}

int CMosaicEngine::ManualStitch()
{
    if (m_tileState != Placed || !m_stitchAllowed || m_tile.empty() || m_canvas.empty())
        return 0;
    const double f = ZoomFactor();
    // Only the position is scaled back from display to canvas; the size is the tile's own. At 50%,
    // display (101, 40) becomes (202, 80).
    cv::Rect rect(static_cast<int>(m_tileRect.x / f), static_cast<int>(m_tileRect.y / f), m_tile.cols,
                  m_tile.rows);
    if (!extendFor(rect, 1))
        return 0;
    return stitchAt(rect);
}

// Grows the canvas under the tile, searches for the best shift, grows again if the shift crosses a
// border, and blends. The step hook is asked before and after the search.
int CMosaicEngine::AutoStitch(int searchRange)
{
    if (m_tileState != Placed || !m_stitchAllowed || m_tile.empty() || m_canvas.empty())
        return 0;
    const double f = ZoomFactor();
    cv::Rect rect(static_cast<int>(m_tileRect.x / f), static_cast<int>(m_tileRect.y / f), m_tile.cols,
                  m_tile.rows);
    const cv::Size before = m_canvas.size();
    const cv::Point origin = rect.tl();
    if (!extendFor(rect, 1))
        return 0;
    // Stop before the blend puts the canvas back as it was: the growth is cut off again.
    const auto stopped = [&] {
        // Without a hook the work goes on; with one, a result of 0 means stop.
        if (!m_stepHook || m_stepHook())
            return false;
        // extendFor moved the rectangle by exactly the margins added at the left and top, so the
        // difference tells how much to cut there.
        const cv::Point grown = rect.tl() - origin;
        cropBack(grown.x, grown.y, before.width, before.height);
        return true;
    };
    if (stopped())
        return 0;
    const cv::Point shift = registration(rect, std::max(searchRange, 0));
    if (stopped())
        return 0;
    // The shift can push the rectangle past the border again, so the fit is checked once more,
    // this time without the spare row and column.
    rect += shift;
    if (!extendFor(rect, 0))
        return 0;
    return stitchAt(rect);
}

// Estimates how far the tile must move to match the canvas. Without covered canvas under it there
// is nothing to compare, and the shift is zero.
cv::Point CMosaicEngine::registration(const cv::Rect& rect, int searchRange) const
{
    // After the growth before the search the rectangle lies inside the canvas.
    cv::Rect overlap;
    WzCoverageMask(m_canvas, rect, &overlap);
    if (overlap.empty())
        return {};
    // The overlap widened by the search range: blocks at its border find their match in covered canvas
    // beyond it, where a cut to the overlap alone would leave them voting for noise.
    const cv::Rect area = cv::Rect(overlap.x + rect.x - searchRange, overlap.y + rect.y - searchRange,
                                   overlap.width + 2 * searchRange, overlap.height + 2 * searchRange) &
                          cv::Rect(0, 0, m_canvas.cols, m_canvas.rows);
    // The tile's share of the area. Subtracting rect.tl() gives positions in the tile, subtracting
    // area.tl() positions in the area. Target and mask have the size of the area, so they line up
    // with the canvas cut-out, and votes come from tile pixels over covered canvas.
    const cv::Rect tilePart = rect & area;
    cv::Mat target = cv::Mat::zeros(area.size(), CV_8U);
    grey(m_tile(tilePart - rect.tl())).copyTo(target(tilePart - area.tl()));
    cv::Mat votable = cv::Mat::zeros(area.size(), CV_8U);
    WzCoverageMask(m_canvas, tilePart, nullptr).copyTo(votable(tilePart - area.tl()));
    const WzShift shift = WzEstimateShift(grey(m_canvas(area)), target, votable, searchRange);
    return {shift.dx, shift.dy};
}

// Gives the tile's share for each pixel: 1 takes the tile, 0 keeps the canvas. Each connected
// covered island gets a mask chosen by the sides of the tile it touches, turned and stretched to
// its bounding box.
cv::Mat CMosaicEngine::WeightMap(const cv::Rect& at) const
{
    cv::Rect bounds;
    const cv::Mat covered = WzCoverageMask(m_canvas, at, &bounds);
    cv::Mat weights = cv::Mat::zeros(at.size(), CV_32F);
    cv::Mat masked = cv::Mat::zeros(at.size(), CV_8U);
    if (!bounds.empty()) {
        cv::Mat labels, stats, centroids;
        const int n = cv::connectedComponentsWithStats(covered(bounds), labels, stats, centroids, 8, CV_32S);
        // Label 0 is the uncovered background, so islands start at 1.
        for (int i = 1; i < n; ++i) {
            const int l = stats.at<int>(i, cv::CC_STAT_LEFT) + bounds.x;
            const int t = stats.at<int>(i, cv::CC_STAT_TOP) + bounds.y;
            const int r = l + stats.at<int>(i, cv::CC_STAT_WIDTH);
            const int b = t + stats.at<int>(i, cv::CC_STAT_HEIGHT);
            const bool left = l == 0, top = t == 0, right = r == at.width, bottom = b == at.height;
            auto isCovered = [&](int y, int x) { return covered.at<uchar>(y, x) != 0; };
            // An unturned Edge mask is for an island touching left, top and right, that is, canvas
            // along the tile's top; along the right side it is turned by 90 degrees. Where two
            // adjacent sides are touched, the box corner facing the tile's interior decides:
            // covered takes Corner, otherwise Whole.
            int kind = -1, turn = 0;
            if (left && top && right && bottom)
                kind = CMosaicMasks::Whole;
            else if (left && top && right)
                kind = CMosaicMasks::Edge;
            else if (top && right && bottom)
                kind = CMosaicMasks::Edge, turn = 90;
            else if (left && right && bottom)
                kind = CMosaicMasks::Edge, turn = 180;
            else if (left && top && bottom)
                kind = CMosaicMasks::Edge, turn = 270;
            else if (left && top)
                kind = isCovered(b - 1, r - 1) ? CMosaicMasks::Corner : CMosaicMasks::Whole;
            else if (top && right)
                kind = isCovered(b - 1, l) ? CMosaicMasks::Corner : CMosaicMasks::Whole, turn = 90;
            else if (right && bottom)
                kind = isCovered(t, l) ? CMosaicMasks::Corner : CMosaicMasks::Whole, turn = 180;
            else if (left && bottom)
                kind = isCovered(t, r - 1) ? CMosaicMasks::Corner : CMosaicMasks::Whole, turn = 270;
            // Islands touching no side, one side or two opposite sides get no mask. Their weight
            // stays 0, so the canvas is kept there.
            if (kind < 0)
                continue;
            const cv::Rect area(l, t, r - l, b - t);
            masked(area).setTo(255);
            const cv::Mat mask = WzResizeTo(
                WzRotateClockwise(m_masks.Get(static_cast<CMosaicMasks::Kind>(kind)), turn), area.size());
            // Mask values 0 to 255 become 0 to 1. Size and type already match, so convertTo writes
            // into the weight map itself.
            mask.convertTo(weights(area), CV_32F, 1.0 / 255.0);
        }
    }
    const cv::Mat empty = covered == 0;
    if (!bounds.empty() && cv::countNonZero(empty)) {
        // The masks fall towards every side of their rectangle, also where the canvas beyond it is empty and
        // the tile takes over alone: there the weight rises to 1 over kEmptyRamp pixels so that a shading
        // difference between tile and canvas shows no step. Islands without a mask stay untouched.
        cv::Mat distance;
        cv::distanceTransform(covered, distance, cv::DIST_L2, cv::DIST_MASK_PRECISE);
        for (int y = bounds.y; y < bounds.y + bounds.height; ++y) {
            const float* d = distance.ptr<float>(y);
            const uchar* inMask = masked.ptr<uchar>(y);
            float* w = weights.ptr<float>(y);
            for (int x = bounds.x; x < bounds.x + bounds.width; ++x)
                if (inMask[x] && d[x] > 0 && d[x] < kEmptyRamp + 1) {
                    // A smooth step by distance from the nearest empty pixel: distance 1 gives
                    // weight 1, distance 9 gives 0.5, and towards 17 it reaches 0. The maximum
                    // keeps the mask where it is already higher.
                    const float t = (d[x] - 1.0f) / kEmptyRamp;
                    w[x] = std::max(w[x], 1.0f - t * t * (3.0f - 2.0f * t));
                }
        }
    }
    // Comes last because bounding boxes can include empty pixels; there the tile must count fully
    // whatever the mask said.
    weights.setTo(1.0f, empty);
    return weights;
}

// Blends the tile into the canvas. The rectangle must lie inside the canvas and have the tile's
// size, which extendFor and the callers see to.
int CMosaicEngine::stitchAt(const cv::Rect& at)
{
    m_undoRect = at;
    // Copied before the first write. There is a single copy, so a stitch replaces the undo of the
    // one before.
    m_undoCopy = m_canvas(at).clone();
    const cv::Mat weights = WeightMap(at);
    cv::Mat target = m_canvas(at);
    for (int y = 0; y < at.height; ++y) {
        const auto* tile = m_tile.ptr<cv::Vec4b>(y);
        const float* w = weights.ptr<float>(y);
        auto* canvas = target.ptr<cv::Vec4b>(y);
        for (int x = 0; x < at.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                // Arranged so that a tile equal to the canvas leaves it exactly as it was, and rounded: a
                // truncation took a level off at every faint blend of a darker tile, and seams piled up.
                const float old = canvas[x][c];
                // With old 100, tile 99 and weight 0.3 the sum is 100 - 0.3 + 0.5 = 100.2, stored
                // as 100; without the 0.5 it would be 99.
                canvas[x][c] = static_cast<uchar>(old + w[x] * (float(tile[x][c]) - old) + 0.5f);
            }
            canvas[x][3] = 1;
        }
    }
    refreshCanvasDisplay(at);
    // The state is reset but m_tile keeps its pixels, so the tile can be placed again after an
    // undo.
    m_tileState = NoTile;
    return 1;
}

// Puts back the saved pixels with their coverage, so places that were empty before are empty
// again. Growth of the canvas stays. Releasing the copy makes a second call return 0.
int CMosaicEngine::Undo()
{
    if (m_undoCopy.empty())
        return 0;
    if ((m_undoRect & cv::Rect(0, 0, m_canvas.cols, m_canvas.rows)) == m_undoRect)
        m_undoCopy.copyTo(m_canvas(m_undoRect));
    m_undoCopy.release();
    refreshCanvasDisplay(m_undoRect);
    return 1;
}

// With nothing covered an earlier AOI is kept, so the result says whether there is an AOI, not
// whether it was just computed.
int CMosaicEngine::ComputeAOIAsMER()
{
    const cv::Rect mer = WzCoveredBounds(m_canvas);
    if (!mer.empty())
        m_aoi = mer;
    return HasAOI();
}

// Returns 0 to 7 for the handles, clockwise from the top middle, 8 for the inside and -1 for a
// miss. Handles are tested before the inside, and on a small AOI the lower number wins.
int CMosaicEngine::HitAOIHandle(const cv::Point& p) const
{
    if (!HasAOI())
        return -1;
    const int l = m_aoi.x, t = m_aoi.y, r = m_aoi.x + m_aoi.width, b = m_aoi.y + m_aoi.height;
    const int cx = (l + r) / 2, cy = (t + b) / 2;
    const cv::Point handles[8] = {{cx, t}, {r, t}, {r, cy}, {r, b}, {cx, b}, {l, b}, {l, cy}, {l, t}};
    // Ten display pixels in canvas units, so a handle is equally easy to hit at each zoom: 20 at
    // 50%, 80 at 12.5%.
    const int reach = static_cast<int>(10.0 / ZoomFactor());
    for (int i = 0; i < 8; ++i)
        if (std::abs(p.x - handles[i].x) <= reach && std::abs(p.y - handles[i].y) <= reach)
            return i;
    return p.x >= l && p.x < r && p.y >= t && p.y < b ? 8 : -1;
}

void CMosaicEngine::DragAOIHandle(int handle, const cv::Point& p, const cv::Point& travel)
{
    if (!HasAOI() || handle < 0 || handle > 8)
        return;
    int l = m_aoi.x, t = m_aoi.y, r = m_aoi.x + m_aoi.width, b = m_aoi.y + m_aoi.height;
    if (handle == 8) {
        const int w = r - l, h = b - t;
        // A canvas 1600 wide and an AOI 600 wide allow x from 0 to 1000. The inner maximum keeps
        // the upper limit from falling below 0, which clamp does not permit.
        l = std::clamp(l + travel.x, 0, std::max(m_canvas.cols - w, 0));
        t = std::clamp(t + travel.y, 0, std::max(m_canvas.rows - h, 0));
        m_aoi = cv::Rect(l, t, w, h);
        return;
    }
    // A side dragged past its opposite stops one pixel short, so the AOI cannot become empty. With
    // the bottom at 200, dragging the top to 250 gives 199. Right and bottom are exclusive, hence
    // the + 1.
    const int top = p.y < b ? p.y : b - 1, bottom = p.y > t ? p.y + 1 : t + 1;
    const int left = p.x < r ? p.x : r - 1, right = p.x > l ? p.x + 1 : l + 1;
    // Which sides each handle moves, clockwise from the top middle.
    static const bool movesTop[8] = {true, true, false, false, false, false, false, true};
    static const bool movesRight[8] = {false, true, true, true, false, false, false, false};
    static const bool movesBottom[8] = {false, false, false, true, true, true, false, false};
    static const bool movesLeft[8] = {false, false, false, false, false, true, true, true};
    if (movesTop[handle])
        t = top;
    if (movesRight[handle])
        r = right;
    if (movesBottom[handle])
        b = bottom;
    if (movesLeft[handle])
        l = left;
    m_aoi = cv::Rect(l, t, r - l, b - t);
}

// Cuts the AOI out of the canvas. The three outputs are written after the last check, so a return
// of 0 leaves them as they were.
int CMosaicEngine::Finish(CLQImage& image, LQPointF& base1, LQPointF& base2)
{
    if (!HasAOI())
        ComputeAOIAsMER();
    if (!HasAOI())
        return 0;
    // An AOI dragged or kept past the canvas would read rows that do not exist.
    const cv::Rect aoi = m_aoi & cv::Rect(0, 0, m_canvas.cols, m_canvas.rows);
    if (aoi.empty())
        return 0;
    CLQImage result;
    if (!result.Create(LQCM_RGBA8, aoi.width, aoi.height, 0))
        return 0;
    for (int i = 0; i < aoi.height; ++i)
        std::memcpy(result.GetLine(i), m_canvas.ptr(aoi.y + i, aoi.x),
                    static_cast<std::size_t>(aoi.width) * 4);
    image = std::move(result);
    // The first base point is the reference pixel counted from the cut: (800, 600) with the AOI at
    // (300, 200) gives (500, 400). The second is the stage position belonging to it.
    base1 = LQPointF(static_cast<float>(m_referencePixel.X - aoi.x),
                     static_cast<float>(m_referencePixel.Y - aoi.y));
    base2 = LQPointF(static_cast<float>(m_referenceStage.X), static_cast<float>(m_referenceStage.Y));
    return 1;
}
