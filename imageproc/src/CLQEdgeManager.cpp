/*
 * Snaps a clicked point to the strongest edge nearby and tests whether a point lies on an edge.
 * SetImage binds the source, mask and rectangle that both queries work on. Each query filters the
 * source into the shared edge image, first dropping one that no longer fits the source, and then
 * reads its answer from there. The snap also rewrites the bound mask and rectangle, so their owner
 * sees the last search range in them.
 */
#include <lqip/CLQEdgeManager.h>

#include <lqip/CLQIPConvolution.h>
#include <lqip/CLQIPImageThreshold.h>
#include <lqip/CLQIPMorphology.h>
#include <lqip/CLQImageTracker.h>

#include <lqdata/LQPointF.h>
#include <lqdata/LQRgnMask.h>
#include <gdi/CRgn.h>
#include <lqmath/Geometry2D.h>
#include <mfc/CRect.h>
#include <mfc/CSize.h>

#include <algorithm>
#include <vector>

namespace {

// The window runs from x - 20 up to but not including x + 20. Points closer than that to the
// border are refused: in an image 100 wide, x may be 20 to 79.
constexpr int kCheckHalfWindow = 20;
// Weakest filter response that still counts as an edge; when the best one is 4 or less the clicked
// point stays where it is.
constexpr BYTE kMinEdge = 5;

} // namespace

CLQEdgeManager::CLQEdgeManager() = default;

// The copy is bound to the same source, mask and rectangle objects, so a snap through either
// manager rewrites the mask and rectangle of both.
CLQEdgeManager::CLQEdgeManager(const CLQEdgeManager& other)
    : m_defaultInfo(other.m_defaultInfo), m_source(other.m_source), m_edge(other.m_edge),
      m_mask(other.m_mask), m_rect(other.m_rect)
{
}

CLQEdgeManager& CLQEdgeManager::operator=(const CLQEdgeManager& other)
{
    if (this == &other)
        return *this;
    m_defaultInfo = other.m_defaultInfo;
    m_source = other.m_source;
    m_mask = other.m_mask;
    m_rect = other.m_rect;
    m_edge = other.m_edge;
    return *this;
}

CLQEdgeManager::~CLQEdgeManager() = default;

// Only the pointers are kept: the three objects must outlive their use here.
void CLQEdgeManager::SetImage(CLQGImage* source, CLQGImage* mask, CRect* rect)
{
    m_source = source;
    m_mask = mask;
    m_rect = rect;
}

void CLQEdgeManager::SetDefaultInfo(CLQEdgeManagerInfo* info)
{
    if (info)
        m_defaultInfo = *info;
}

// Needs a bound source. A kept edge image therefore matches the source in size and colour model
// before a filter is set on it.
void CLQEdgeManager::fitEdgeImage()
{
    if (m_edge.IsCreated() && (m_edge.Width() != m_source->Width() || m_edge.Height() != m_source->Height() ||
                               m_edge.GetColorModel() != m_source->GetColorModel()))
        m_edge.Remove();
}

int CLQEdgeManager::CheckEdge(LQPoint point, int threshold, int binarize)
{
    if (!m_source)
        return 0;
    const int x = point.X;
    const int y = point.Y;
    if (x - kCheckHalfWindow < 0 || x + kCheckHalfWindow >= m_source->Width() || y - kCheckHalfWindow < 0 ||
        y + kCheckHalfWindow >= m_source->Height())
        return 0;
    CRect window(x - kCheckHalfWindow, y - kCheckHalfWindow, x + kCheckHalfWindow, y + kCheckHalfWindow);
    LQF_GetImageTracker().UpdateTracker(&window, LQITAT_DEFAULT);
    if (!m_source || !m_source->IsCreated())
        return 0;
    // The tracker may have handed over a gray image of another size.
    if (!m_source->PtInImage(x, y))
        return 0;

    fitEdgeImage();
    CLQIPConvolution filter;
    if (!filter.SetImage(&m_edge, m_source, m_mask, &window))
        return 0;
    filter.Convolution(LQIPF_DIFFMAX);
    CLQIPConvolution mean;
    if (mean.SetImage(&m_edge, 1, m_mask, &window))
        mean.Mean(5);

    // Responses up to and including the threshold are cleared and stronger ones keep their value:
    // with a threshold of 30, 30 becomes 0 and 31 stays 31.
    for (int row = window.top; row < window.bottom; ++row) {
        BYTE* line = m_edge.GetLine(row);
        for (int col = window.left; col < window.right; ++col) {
            if (line[col] <= threshold)
                line[col] = 0;
        }
    }

    if (binarize) {
        CLQIPImageThreshold binary;
        if (binary.SetImage(&m_edge, 1, m_mask, m_rect))
            binary.GetBinaryImage(m_edge, threshold, 255, 1);
        CLQIPMorphology thinning;
        if (thinning.SetImage(&m_edge, 1, m_mask, m_rect))
            thinning.Thinning();
    }
    return m_edge.GetAt(x, y) != 0 ? 1 : 0;
}

// Every way out that finds no usable edge returns the point unchanged, so the caller cannot tell a
// failed search from a point already on its edge.
LQPoint CLQEdgeManager::GetMaxEdgePoint(LQPoint point, CLQEdgeManagerInfo* info)
{
    const CLQEdgeManagerInfo& settings = info ? *info : m_defaultInfo;
    if (!m_source || !m_source->IsCreated() || !m_mask || !m_mask->IsCreated() || !m_rect)
        return point;

    // Right and bottom are exclusive: point (50, 40) with range 10 covers x 40 to 59 and y 30 to
    // 49, before clipping to the mask.
    const int range = settings.GetRangeSize();
    CRect square(point.X - range, point.Y - range, point.X + range, point.Y + range);
    square.left = std::max(static_cast<int>(square.left), 0);
    square.top = std::max(static_cast<int>(square.top), 0);
    square.right = std::min(static_cast<int>(square.right), m_mask->Width());
    square.bottom = std::min(static_cast<int>(square.bottom), m_mask->Height());
    *m_rect = square;

    // Clearing first removes the previous range. A range type that is neither rectangle nor
    // ellipse leaves the mask empty, and the scan then finds no candidate.
    m_mask->SetAll(BYTE{0});
    const LQEdgeRangeType type = settings.GetRangeType();
    if (type == LQERT_RECTANGLE || type == LQERT_ELLIPSE) {
        CRgn region;
        if (type == LQERT_RECTANGLE)
            region.CreateRectRgn(square.left, square.top, square.right, square.bottom);
        else
            region.CreateEllipticRgn(square.left, square.top, square.right, square.bottom);
        LQF_Rgn2MaskImage(*m_mask, CSize(m_mask->Width(), m_mask->Height()), region, 0, 255, 0);
    }
    if (square.right <= square.left || square.bottom <= square.top)
        return point;
    // A mask of another size than the source (a caller's own binding) could not be scanned safely.
    if (m_mask->Width() != m_source->Width() || m_mask->Height() != m_source->Height())
        return point;

    fitEdgeImage();
    CLQIPConvolution filter;
    if (!filter.SetImage(&m_edge, m_source, m_mask, m_rect))
        return point;
    filter.Convolution(LQIPF_DIFFMAX);

    // Keeps every pixel that shares the highest response so far; a stronger one empties the list
    // and starts it again.
    BYTE best = 0;
    std::vector<LQPoint> candidates;
    for (int y = square.top; y < square.bottom; ++y) {
        const BYTE* maskLine = m_mask->GetLine(y);
        const BYTE* edgeLine = m_edge.GetLine(y);
        for (int x = square.left; x < square.right; ++x) {
            if (!maskLine[x])
                continue;
            const BYTE v = edgeLine[x];
            if (v > best) {
                best = v;
                candidates.clear();
                candidates.emplace_back(x, y);
            } else if (v == best) {
                candidates.emplace_back(x, y);
            }
        }
    }
    if (best < kMinEdge)
        return point;

    // Of equally strong pixels the nearest wins, and at equal distance the first in row order. For
    // a click at (50, 40), candidates (52, 40) and (50, 45) lie 2 and 5 away, so (52, 40) is
    // taken.
    LQPoint snapped = point;
    float nearest = 2147483648.0f;
    const LQPointF clicked(static_cast<float>(point.X), static_cast<float>(point.Y));
    for (const LQPoint& c : candidates) {
        const float d = GetDistance(clicked, LQPointF(static_cast<float>(c.X), static_cast<float>(c.Y)));
        if (d < nearest) {
            nearest = d;
            snapped = c;
        }
    }
    return snapped;
}
