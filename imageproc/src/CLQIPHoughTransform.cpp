/*
 * Finds straight lines in an 8-bit gray image by letting its nonzero pixels vote in an accumulator
 * with one row per angle and one column per signed distance. SetImage must come first: it sizes
 * the accumulator and sets the bin steps that the later stages share. HoughTransform gathers the
 * weighted points and votes, and DetectLine runs it on demand, then picks peak angles and, within
 * each, peak distances. SetLineInfo turns these peaks into end points on the border of the area of
 * interest. IHoughTransform goes the other way and draws strong accumulator cells back as lines,
 * without using the detected records.
 */
#include <lqip/CLQIPHoughTransform.h>

#include <lqip/CLQHistogram.h>
#include "LQHwyGather.h"
#include "LQIPRowBands.h"

#include <lqdata/CLQDWImage.h>
#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>
#include <lqdata/LQNumeric.h>

#include <gdi/GdiplusRegion.h>
#include <mfc/CRect.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <mutex>
#include <numbers>
#include <vector>

namespace {

// Histogram bins are set as int while votes are summed unsigned. A sum of 3000000000 is stored as
// 2147483647 instead of wrapping to a negative count.
int saturateInt(unsigned long long v) { return v > INT_MAX ? INT_MAX : static_cast<int>(v); }

// Returns 0 for an image without pixels or votes, so callers that divide by the result test it
// first.
DWORD largestValue(const CLQDWImage& image)
{
    DWORD m = 0;
    for (int y = 0; y < image.Height(); ++y) {
        const auto* row = reinterpret_cast<const DWORD*>(image.GetLine(y));
        for (int x = 0; x < image.Width(); ++x)
            m = std::max(m, row[x]);
    }
    return m;
}

// The voting pixels of the area of interest, gathered row by row so that the vote streams through them.
struct VotePoints
{
    // The three arrays run in parallel: index k is one point in all of them. Coordinates are those
    // of the whole image, not offsets into the rectangle, and the weight is the gray value, 1 to
    // 255.
    std::vector<float> x;
    std::vector<float> y;
    std::vector<DWORD> weight;
};

// A null mask takes every pixel of the rectangle.
void gatherRows(const CLQImage& gray, const CRect& rect, const CLQGImage* mask, int top, int bottom,
                VotePoints& pts)
{
    // Rows top to bottom - 1 are scanned, and only the columns come from the rectangle, which lets
    // several bands share one rectangle.
    for (int y = top; y < bottom; ++y) {
        const BYTE* row = gray.GetLine(y);
        const BYTE* in = mask ? mask->GetLine(y) : nullptr;
        int x = rect.left;
        while (x < rect.right) {
            // Edge images are mostly 0: step over empty runs a word at a time.
            if (x + 8 <= rect.right) {
                std::uint64_t word;
                // Copying the bytes avoids a misaligned 64-bit read, since row + x can be any
                // address.
                std::memcpy(&word, row + x, sizeof word);
                if (word == 0) {
                    // The mask need not be asked here, because zero pixels never vote. With
                    // columns 0 to 19 all zero, words are skipped at 0 and 8, and columns 16 to 19
                    // are tested singly because a word there would reach past the rectangle.
                    x += 8;
                    continue;
                }
            }
            if (row[x] && (!in || in[x])) {
                pts.x.push_back(static_cast<float>(x));
                pts.y.push_back(static_cast<float>(y));
                pts.weight.push_back(row[x]);
            }
            ++x;
        }
    }
}

// The voting pixels in row order; large areas are scanned in row bands side by side, each into its own
// part, and the parts joined in row order, so that the points are the same however the bands ran.
VotePoints gatherPoints(const CLQImage& gray, const CRect& rect, const CLQGImage* mask)
{
    // Guards parts, the only object the bands write in common.
    std::mutex partsMutex;
    std::vector<std::pair<int, VotePoints>> parts;
    // Gathering mostly steps over empty words: a band is worth a thread from a quarter megapixel on.
    lqip::ForEachRowBand(
        rect.top, rect.bottom, rect.right - rect.left,
        [&](int top, int bottom) {
            // Each band fills its own part without locking and takes the lock only to hand it
            // over.
            VotePoints part;
            gatherRows(gray, rect, mask, top, bottom, part);
            const std::lock_guard<std::mutex> lock(partsMutex);
            // The top row of the band is kept as the key for restoring row order.
            parts.emplace_back(top, std::move(part));
        },
        lqip::RowBandGrain{1 << 18, 3});
    if (parts.empty())
        return {};
    if (parts.size() == 1)
        return std::move(parts[0].second);
    // Bands can finish in any order, so parts arrive unordered and must be sorted before they are
    // joined.
    std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    VotePoints pts;
    std::size_t total = 0;
    for (const auto& [top, part] : parts)
        total += part.x.size();
    pts.x.reserve(total);
    pts.y.reserve(total);
    pts.weight.reserve(total);
    for (const auto& [top, part] : parts) {
        pts.x.insert(pts.x.end(), part.x.begin(), part.x.end());
        pts.y.insert(pts.y.end(), part.y.begin(), part.y.end());
        pts.weight.insert(pts.weight.end(), part.weight.begin(), part.weight.end());
    }
    return pts;
}

// Votes of every point into the accumulator rows [rowBegin, rowEnd). Points go in blocks so that a block
// stays in the cache while all rows of the band take its votes; each row is written by one thread only,
// and integer sums do not depend on the order of the votes.
void voteRows(const VotePoints& pts, CLQDWImage& acc, const float* cosTable, const float* sinTable,
              float minRho, float invRho, int rowBegin, int rowEnd)
{
    constexpr std::size_t kBlock = 2048;
    const std::size_t count = pts.x.size();
    // An unsigned width lets one comparison reject both ends: a bin of -1 converts to 4294967295
    // and fails the test just as a bin past the last column does.
    const auto width = static_cast<unsigned>(acc.Width());
    int bins[kBlock];
    for (std::size_t b0 = 0; b0 < count; b0 += kBlock) {
        // The last block may be short: 5000 points go as 2048, 2048 and 904.
        const std::size_t n = std::min(kBlock, count - b0);
        const DWORD* pw = pts.weight.data() + b0;
        for (int t = rowBegin; t < rowEnd; ++t) {
            lqip::DistanceBins(pts.x.data() + b0, pts.y.data() + b0, n, cosTable[t], sinTable[t], minRho,
                               invRho, bins);
            auto* row = reinterpret_cast<DWORD*>(acc.GetLine(t));
            // A vote adds the gray value of its pixel, not 1, so bright edges count for more.
            // Points whose bin lies outside the row are dropped.
            for (std::size_t k = 0; k < n; ++k)
                if (static_cast<unsigned>(bins[k]) < width)
                    row[bins[k]] += pw[k];
        }
    }
}

} // namespace

CLQIPHoughTransform::CLQIPHoughTransform(int angleBins) : m_thetaSize(angleBins) {}

CLQIPHoughTransform::~CLQIPHoughTransform() { Clean(); }

// Drops the angle tables and the records, but leaves the accumulator and the image pointers as
// they are.
void CLQIPHoughTransform::Clean()
{
    m_sin.clear();
    m_cos.clear();
    RemoveThetaRhoArray();
}

void CLQIPHoughTransform::RemoveThetaRhoArray()
{
    // The array holds raw pointers that belong to this object, so the records are deleted before
    // the array forgets them.
    for (CLQThetaRho* record : m_records)
        delete record;
    m_records.RemoveAll();
}

// Prepares the detector without voting yet. Only the image argument is used. Its pointer is kept
// and read by later calls, so the image must outlive them. A null image leaves the detector empty
// and returns 0.
int CLQIPHoughTransform::SetImage(CLQImage* image, int, CLQGImage*, CRect*)
{
    // A reused detector must vote again and must not report the previous image's lines.
    Clean();
    m_transformed = 0;
    m_lineDetected = 0;
    m_gray = nullptr;
    m_accumulator = nullptr;
    if (!image) {
        CleanImage();
        return 0;
    }

    const float w = static_cast<float>(image->Width());
    const float h = static_cast<float>(image->Height());
    // No pixel is farther from the origin than the diagonal, so signed distances fit between
    // -diagonal and +diagonal. A 640 x 480 image has a diagonal of 800, which gives 1600 bins of
    // one pixel each.
    const float diagonal = std::sqrt(w * w + h * h);
    m_maxRho = diagonal;
    m_minRho = -diagonal;
    m_maxTheta = std::numbers::pi_v<float>;
    m_minTheta = 0.0f;
    const int rhoBins = static_cast<int>(std::ceil(2.0f * diagonal));

    auto* acc = new CLQDWImage;
    acc->Create(rhoBins, m_thetaSize, 1);
    // The accumulator is handed over here; m_accumulator below is a plain pointer to the same
    // object, and nothing in this code deletes it through that pointer.
    SetImageOwnedDst(image, acc);

    const float thetaRange = m_maxTheta - m_minTheta;
    const float rhoRange = m_maxRho - m_minRho;
    const bool thetaOk = thetaRange != 0.0f && m_thetaSize > 0;
    const bool rhoOk = rhoRange != 0.0f && rhoBins > 0;
    // Steps and their inverses are stored together so that bins and values convert both ways. The
    // fallback of 1 avoids a division by zero when there are no bins or the range is empty.
    m_invThetaStep = thetaOk ? static_cast<float>(m_thetaSize) / thetaRange : 1.0f;
    m_thetaStep = thetaOk ? thetaRange / static_cast<float>(m_thetaSize) : 1.0f;
    m_invRhoStep = rhoOk ? static_cast<float>(rhoBins) / rhoRange : 1.0f;
    m_rhoStep = rhoOk ? rhoRange / static_cast<float>(rhoBins) : 1.0f;

    m_gray = image;
    m_accumulator = acc;
    return 1;
}

// Shifts by the minimum because distances are signed: with a diagonal of 800, distance 0 falls in
// bin 800. The result is not clamped to the bin range.
int CLQIPHoughTransform::R2r(float rho) const { return lq::Nearest((rho - m_minRho) * m_invRhoStep); }

// With 180 angle bins, a quarter turn gives row 90. The result is not clamped, and the upper end
// of the range gives 180, one past the last row.
int CLQIPHoughTransform::T2t(float theta) const { return lq::Nearest((theta - m_minTheta) * m_invThetaStep); }

void CLQIPHoughTransform::ComputeSINCOS()
{
    // The tables follow the height of the accumulator when there is one, so that each of its rows
    // has an entry.
    const int rows =
        m_accumulator && m_accumulator->IsCreated() ? m_accumulator->Height() : std::max(m_thetaSize, 0);
    m_sin.resize(static_cast<std::size_t>(rows));
    m_cos.resize(static_cast<std::size_t>(rows));
    float angle = m_minTheta;
    for (int t = 0; t < rows; ++t) {
        m_sin[static_cast<std::size_t>(t)] = std::sin(angle);
        m_cos[static_cast<std::size_t>(t)] = std::cos(angle);
        angle += m_thetaStep;
    }
}

// Null arguments stand for the detector's own accumulator and image. Returns 0 only for an
// unsuitable pixel format; having nothing to vote on still returns 1. Votes are added to what the
// accumulator already holds.
int CLQIPHoughTransform::HoughTransform(CLQDWImage* accumulator, CLQGImage* source)
{
    CLQDWImage* acc = accumulator ? accumulator : m_accumulator;
    const CLQImage* gray = source ? source : m_gray;
    // The gathering reads one byte per pixel, so other formats are refused before any state
    // changes.
    if (gray && gray->IsCreated() && (gray->GetBitCount() != 8 || gray->GetByteCount() != 1))
        return 0;
    ComputeSINCOS();
    // Set before the early exits, so an image without voting pixels counts as transformed and
    // DetectLine does not vote again.
    m_transformed = 1;
    if (!acc || !acc->IsCreated() || !gray || !gray->IsCreated() || m_cos.empty())
        return 1;

    VotePoints pts;
    // A mask is read only where the area of interest is not the whole image, and made only where the
    // image has a region of its own.
    if (gray == m_gray && GetAOIRect() && GetAOIImage()) {
        // The detector's own area applies only to its own image; another source goes by its own
        // region in the branches below.
        pts = gatherPoints(*gray, *GetAOIRect(), IsAOIFull() ? nullptr : GetAOIImage());
    } else if (!gray->GetAOIRegion()) {
        pts = gatherPoints(*gray, CRect(0, 0, gray->Width(), gray->Height()), nullptr);
    } else {
        CRect rect;
        CLQGImage mask;
        gray->GetAOIInfo(rect, mask);
        pts = gatherPoints(*gray, rect, &mask);
    }
    if (pts.x.empty())
        return 1;

    // The tables were sized from the detector's accumulator, and one passed by the caller may have
    // more rows, which then get no votes.
    const int rows = std::min(acc->Height(), static_cast<int>(m_cos.size()));
    // Angle rows are independent (each is written by one band) and integer sums do not depend on the
    // order of the votes, so the accumulator is the same however the rows are split.
    // A vote costs several pixel steps: threads from half a million votes on.
    lqip::ForEachRowBand(
        0, rows, static_cast<long long>(pts.x.size()),
        [&](int begin, int end) {
            voteRows(pts, *acc, m_cos.data(), m_sin.data(), m_minRho, m_invRhoStep, begin, end);
        },
        lqip::RowBandGrain{1 << 16, 3, 1 << 19});
    return 1;
}

// The settings are stored in the members, so they also apply to later calls of the version without
// arguments.
int CLQIPHoughTransform::DetectLine(int angleCount, float angleThreshold, float angleInterval,
                                    float distanceThreshold, float distanceInterval)
{
    m_thetaMaxCount = angleCount;
    m_thetaThreshold = angleThreshold;
    m_thetaMinInterval = angleInterval;
    m_rhoThreshold = distanceThreshold;
    m_rhoMinInterval = distanceInterval;
    return DetectLine();
}

// Works in two stages: a histogram over the angle rows gives the peak angles, then a histogram
// along each peak row gives its distances. Returns 0 when no angle stands out, leaving no records.
int CLQIPHoughTransform::DetectLine()
{
    if (!m_gray || m_gray->Height() <= 0)
        return 0;
    if (!m_transformed && !HoughTransform())
        return 0;
    // Records of an earlier run go first; otherwise repeated calls would pile up duplicates.
    RemoveThetaRhoArray();
    if (!m_accumulator || !m_accumulator->IsCreated())
        return 0;
    const CLQDWImage& acc = *m_accumulator;
    const int rows = acc.Height(), cols = acc.Width();

    // The row maxima give the global maximum and later let whole rows be skipped without reading
    // them again.
    std::vector<DWORD> rowMax(static_cast<std::size_t>(rows), 0);
    for (int t = 0; t < rows; ++t) {
        const auto* row = reinterpret_cast<const DWORD*>(acc.GetLine(t));
        DWORD m = 0;
        for (int r = 0; r < cols; ++r)
            m = std::max(m, row[r]);
        rowMax[static_cast<std::size_t>(t)] = m;
    }
    const DWORD largest = *std::max_element(rowMax.begin(), rowMax.end());
    // The threshold is a fraction of the strongest cell in the whole accumulator. With a largest
    // value of 1000 and a fraction of 0.5, cells from 501 up count.
    const auto threshold = static_cast<DWORD>(static_cast<double>(largest) * m_thetaThreshold);
    CLQHistogram angles(1);
    angles.Create(rows, 1);
    angles.SetMaximaFindInfo(m_thetaMaxCount, m_thetaSurplusFactor, m_thetaMinInterval, 0.05);
    for (int t = 0; t < rows; ++t) {
        if (rowMax[static_cast<std::size_t>(t)] <= threshold)
            continue; // no cell of this row counts
        const auto* row = reinterpret_cast<const DWORD*>(acc.GetLine(t));
        // Many 32-bit cells are added up here, so the sum needs 64 bits before it is saturated.
        unsigned long long sum = 0;
        for (int r = 0; r < cols; ++r)
            if (row[r] > threshold)
                sum += row[r];
        angles.SetAt(t, saturateInt(sum));
    }
    // The smoothing parameters must be set before the maxima are searched, and the bins must be
    // filled before both.
    angles.SetSmoothed(10, 2);
    angles.SetMaximaMinima(LQHSK_DENSITY, LQSORT_DESCENDING);
    // This is a reference into the histogram, which therefore has to live until the loop below
    // ends.
    const CLQHistDensityArray& peaks = *angles.GetValidMaximaArray();
    if (peaks.GetSize() == 0)
        return 0;

    for (const CLQHistDensity* peak : peaks) {
        auto* record = new CLQThetaRho;
        // Holds the accumulator row, not an angle in radians; SetLineInfo converts it.
        record->m_theta = peak->m_pos;
        // Added before its distances are known, so an angle stays listed even if none of them
        // passes the threshold.
        m_records.Add(record);

        CLQHistogram distances(0);
        distances.Create(cols, 0);
        distances.SetMaximaFindInfo(100, 1.0, m_rhoMinInterval, 0.05);
        const auto* row = reinterpret_cast<const DWORD*>(acc.GetLine(peak->m_pos));
        for (int r = 0; r < cols; ++r)
            distances.SetAt(r, saturateInt(row[r]));
        distances.SetSmoothed(10, 2);
        distances.SetMaximaMinima(LQHSK_POSITION, LQSORT_ASCENDING);
        // This threshold is relative to the smoothed maximum of the current row, not to the whole
        // accumulator. With a maximum of 200 and a fraction of 0.5, only densities above 100 are
        // kept.
        const int strong =
            static_cast<int>(distances.GetMax(LQHT_SMOOTHED, nullptr) * static_cast<double>(m_rhoThreshold));
        for (const CLQHistDensity* d : *distances.GetValidMaximaArray())
            if (d->m_density > strong)
                record->m_rhos.Add(d->m_pos);
    }
    // Must follow the loop, since it computes end points for every distance collected there.
    SetLineInfo();
    m_lineDetected = 1;
    return 1;
}

void CLQIPHoughTransform::SetLineInfo()
{
    LQRectF rect;
    if (const CRect* aoi = GetAOIRect())
        rect =
            LQRectF(static_cast<float>(aoi->left), static_cast<float>(aoi->top),
                    static_cast<float>(aoi->right - aoi->left), static_cast<float>(aoi->bottom - aoi->top));
    rect.DeflateRect(0.0f, 0.0f, 1.0f, 1.0f);
    for (CLQThetaRho* record : m_records) {
        // Both lists are rebuilt from empty so that entry i of each belongs to entry i of m_rhos.
        record->m_firstPoints.RemoveAll();
        record->m_secondPoints.RemoveAll();
        const float theta = t2T(record->m_theta);
        for (int r : record->m_rhos) {
            LQPointF first, second;
            LQF_GetBoundLine(first, second, theta, r2R(r), rect);
            record->m_firstPoints.Add(first);
            record->m_secondPoints.Add(second);
        }
    }
}

// Draws a line for each cell at or above ratio times the largest value, limited to the area of
// interest and its mask. It writes only line pixels and does not clear the output.
int CLQIPHoughTransform::IHoughTransform(CLQGImage* output, CLQDWImage* accumulator, float ratio)
{
    CLQDWImage* acc = accumulator ? accumulator : m_accumulator;
    const CRect* rect = GetAOIRect();
    const CLQGImage* mask = GetAOIImage();
    if (!output || !acc || !acc->IsCreated() || !m_gray || !rect || !mask)
        return 0;
    // The drawing writes at source coordinates.
    if (output->Width() != m_gray->Width() || output->Height() != m_gray->Height() ||
        output->GetByteCount() != 1)
        return 0;
    // The tables are empty after SetImage until a transform runs, and may be shorter than an
    // accumulator passed in.
    if (static_cast<int>(m_cos.size()) < acc->Height())
        ComputeSINCOS();
    const int rows = std::min(acc->Height(), static_cast<int>(m_cos.size()));

    const DWORD largest = largestValue(*acc);
    const double threshold = static_cast<double>(lq::Nearest(static_cast<double>(ratio) * largest));
    // Maps the strongest cell to 255: with a largest value of 510, a cell of 100 is drawn as 50.
    // An empty accumulator uses 1 to avoid dividing by zero.
    const double scale = largest ? 255.0 / largest : 1.0;
    for (int t = 0; t < rows; ++t) {
        const auto* row = reinterpret_cast<const DWORD*>(acc->GetLine(t));
        const float c = m_cos[static_cast<std::size_t>(t)], s = m_sin[static_cast<std::size_t>(t)];
        for (int r = 0; r < acc->Width(); ++r) {
            if (row[r] < threshold)
                continue;
            const auto g = static_cast<BYTE>(std::min(lq::Nearest(row[r] * scale), 255));
            const float rho = r * m_rhoStep + m_minRho;
            // Solves x * c + y * s = rho for the coordinate with the larger divisor. Here |c|
            // exceeds 0.5; in the other branch |s| is at least about 0.87, so neither division
            // comes near zero.
            if (std::fabs(c) > 0.5f) {
                for (int y = rect->top; y < rect->bottom; ++y) {
                    const int x = lq::TowardZero((rho - y * s) / c);
                    // Plain assignment: where lines cross, the cell visited last sets the gray
                    // value, not the strongest one.
                    if (x >= rect->left && x < rect->right && mask->GetLine(y)[x])
                        output->GetLine(y)[x] = g;
                }
            } else {
                for (int x = rect->left; x < rect->right; ++x) {
                    const int y = lq::TowardZero((rho - x * c) / s);
                    if (y >= rect->top && y < rect->bottom && mask->GetLine(y)[x])
                        output->GetLine(y)[x] = g;
                }
            }
        }
    }
    return 1;
}

int CLQIPHoughTransform::GetLineImage(CLQGImage& output, float ratio)
{
    if (!m_gray)
        return 0;
    // Run here for the votes it triggers. Its result is not checked, because the drawing reads the
    // accumulator and works even if no peak was found.
    if (!m_lineDetected)
        DetectLine();
    output.Create(m_gray->Width(), m_gray->Height(), 1);
    if (const Gdiplus::Region* region = m_gray->GetAOIRegion())
        output.SetAOIRegion(*region);
    return IHoughTransform(&output, m_accumulator, ratio);
}

// Shows the accumulator as a gray image, with distance across and angle down, voting first if that
// has not happened yet.
int CLQIPHoughTransform::GetTRImage(CLQGImage& output)
{
    if (!m_gray)
        return 0;
    if (!m_transformed)
        HoughTransform();
    if (!m_accumulator || !output.Create(m_accumulator->Width(), m_accumulator->Height(), 1))
        return 0;
    const DWORD largest = largestValue(*m_accumulator);
    for (int t = 0; t < m_accumulator->Height(); ++t) {
        const auto* in = reinterpret_cast<const DWORD*>(m_accumulator->GetLine(t));
        BYTE* out = output.GetLine(t);
        // Scaled so that the largest cell becomes 255, with fractions cut off: 150 of 300 gives
        // 127. Without any votes the picture is filled with 1.
        for (int r = 0; r < m_accumulator->Width(); ++r)
            out[r] = largest ? static_cast<BYTE>(static_cast<double>(in[r]) / largest * 255.0) : 1;
    }
    return 1;
}

// Returns the angle with the most parallel lines, or null without records. On a tie the earlier
// record wins. The detector keeps ownership, and the pointer dies with the next detection or
// SetImage.
CLQThetaRho* CLQIPHoughTransform::GetMaxRhoCountTR()
{
    CLQThetaRho* best = nullptr;
    for (CLQThetaRho* record : m_records)
        if (!best || record->m_rhos.GetSize() > best->m_rhos.GetSize())
            best = record;
    return best;
}

// Finds where the line x * cos(theta) + y * sin(theta) = rho meets the border of the rectangle.
int LQF_GetBoundLine(LQPointF& first, LQPointF& second, float theta, float rho, LQRectF rect)
{
    const double th = theta;
    float c = std::cos(theta), s = std::sin(theta);
    const float left = rect.X, top = rect.Y, right = rect.X + rect.Width, bottom = rect.Y + rect.Height;
    // At angle 0 the line is vertical and has no y for a given x, so its ends are taken on the top
    // and bottom edges. A distance of 25 gives x = 25 at both, clamped into the rectangle.
    if (th == 0.0 || th == std::numbers::pi) {
        if (c == 0.0f)
            c = 1.0f;
        first = LQPointF(std::clamp((rho - top * s) / c, left, right), top);
        second = LQPointF(std::clamp((rho - bottom * s) / c, left, right), bottom);
        return 1;
    }
    if (th == std::numbers::pi / 2 || th == 3 * std::numbers::pi / 2) {
        if (s == 0.0f)
            s = 1.0f;
        first = LQPointF(left, std::clamp((rho - left * c) / s, top, bottom));
        second = LQPointF(right, std::clamp((rho - right * c) / s, top, bottom));
        return 1;
    }
    // Both values are used as divisors below, so an exact zero is replaced by a tiny number.
    if (s == 0.0f)
        s = 0.00001f;
    if (c == 0.0f)
        c = 0.00001f;
    // Takes the point at a side edge and, if it lies above or below the rectangle, moves it along
    // the line to the top or bottom edge. For the line x + y = 100 in a rectangle from (0, 0) to
    // (639, 479), the left side gives (0, 100), while the right side gives y = -539 and so becomes
    // (100, 0).
    const auto onBorder = [&](float x) {
        LQPointF p(x, (rho - x * c) / s);
        if (p.Y < top)
            p = LQPointF((rho - top * s) / c, top);
        else if (p.Y > bottom)
            p = LQPointF((rho - bottom * s) / c, bottom);
        return p;
    };
    first = onBorder(left);
    second = onBorder(right);
    return 1;
}
