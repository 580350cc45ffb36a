#include "DepthMergeAlgorithm.h"

#include <wzkit/WzEstimator.h>
#include <wzkit/WzProcessors.h>

#include <lqip/CLQIPColorConversion.h>

#include <opencv2/imgproc.hpp>

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace depthmerge {

namespace {

constexpr int kSearchRange = 64;
constexpr int kFocusWindow = 11;

bool supportedModel(int model) { return model == LQCM_GRAY8 || model == LQCM_RGB8 || model == LQCM_RGBA8; }

// The 8-bit grey copy through the image library's conversion; empty when it refuses the image.
cv::Mat greyCopy(const CLQImage& image)
{
    CLQImage grey;
    CLQIPColorConversion conversion;
    if (!conversion.SetImage(&grey, const_cast<CLQImage*>(&image), nullptr, nullptr) ||
        !conversion.CONVERTtoGRAY8() || grey.Width() != image.Width() || grey.Height() != image.Height())
        return {};
    cv::Mat out(grey.Height(), grey.Width(), CV_8UC1);
    for (int y = 0; y < grey.Height(); ++y)
        std::memcpy(out.ptr(y), grey.GetLine(y), static_cast<std::size_t>(grey.Width()));
    return out;
}

WzEstimatorSettings estimatorSettings()
{
    WzEstimatorSettings s;
    s.maxBlocks = 480;
    return s;
}

// Scratch rows and images of the focus measure, kept from one record to the next so that a series
// allocates them once.
struct FocusBuffers
{
    cv::Mat sum;
    std::vector<unsigned> rows; // measure rows, a ring, then the first and the last row
    std::vector<unsigned> vertical;
    std::vector<unsigned> prefix;
    std::vector<unsigned> column;
};

// The absolute 4-neighbour Laplacian of a row of 8-bit grey, or its square, edges replicated. Both stay
// below 2^21, and sums of 121 of them below 2^31.
void measureRow(const cv::Mat& grey, int y, bool squared, unsigned* out)
{
    const int w = grey.cols;
    const uchar* a = grey.ptr(std::max(y - 1, 0));
    const uchar* b = grey.ptr(y);
    const uchar* c = grey.ptr(std::min(y + 1, grey.rows - 1));
    const auto at = [&](int x, int left, int right) {
        const int l = int(a[x]) + int(c[x]) + int(b[left]) + int(b[right]) - 4 * int(b[x]);
        const auto m = static_cast<unsigned>(l < 0 ? -l : l);
        return squared ? m * m : m;
    };
    out[0] = at(0, 0, std::min(1, w - 1));
    for (int x = 1; x < w - 1; ++x) {
        const int l = int(a[x]) + int(c[x]) + int(b[x - 1]) + int(b[x + 1]) - 4 * int(b[x]);
        const auto m = static_cast<unsigned>(l < 0 ? -l : l);
        out[x] = squared ? m * m : m;
    }
    if (w > 1)
        out[w - 1] = at(w - 1, w - 2, w - 1);
}

// Sums of the measure over the focus window, edges replicated, as the library's Laplacian and box
// filter give them, in one pass over the rows: a running sum down the columns, then differences of a
// running sum along the row (wrapping in unsigned arithmetic, exact since every window sum fits).
void windowSums(const cv::Mat& grey, bool squared, FocusBuffers& b)
{
    const int w = grey.cols, h = grey.rows, r = kFocusWindow / 2;
    const std::size_t width = static_cast<std::size_t>(w);
    // Rows y - r .. y + r + 1 are in use at a time: a ring one longer than the window, with the first and
    // the last row kept apart for the replicated edges.
    constexpr int ring = kFocusWindow + 1;
    b.rows.resize((ring + 2) * width);
    b.vertical.assign(width, 0);
    b.prefix.resize(width + 2 * r + 1);
    b.column.resize(width + 2 * r);
    b.sum.create(grey.size(), CV_32SC1);
    unsigned* first = b.rows.data() + ring * width;
    unsigned* last = first + width;
    const auto row = [&](int i) -> const unsigned* {
        return i <= 0       ? first
               : i >= h - 1 ? last
                            : b.rows.data() + static_cast<std::size_t>(i % ring) * width;
    };
    const auto measure = [&](int i) {
        measureRow(grey, i, squared,
                   i == 0       ? first
                   : i == h - 1 ? last
                                : b.rows.data() + static_cast<std::size_t>(i % ring) * width);
        if (h == 1)
            std::copy(first, first + w, last);
    };
    for (int i = 0; i <= std::min(r, h - 1); ++i)
        measure(i);
    for (int k = -r; k <= r; ++k) {
        const unsigned* m = row(std::clamp(k, 0, h - 1));
        for (int x = 0; x < w; ++x)
            b.vertical[x] += m[x];
    }
    for (int y = 0; y < h; ++y) {
        if (y > 0) {
            if (y + r <= h - 1)
                measure(y + r);
            const unsigned* add = row(std::min(y + r, h - 1));
            const unsigned* sub = row(std::max(y - r - 1, 0));
            for (int x = 0; x < w; ++x)
                b.vertical[x] += add[x] - sub[x];
        }
        unsigned* col = b.column.data();
        std::fill(col, col + r, b.vertical[0]);
        std::copy(b.vertical.begin(), b.vertical.end(), col + r);
        std::fill(col + r + w, col + 2 * r + w, b.vertical[width - 1]);
        unsigned* p = b.prefix.data();
        p[0] = 0;
        for (std::size_t x = 0; x < width + 2 * r; ++x)
            p[x + 1] = p[x] + col[x];
        auto* out = b.sum.ptr<unsigned>(y);
        for (int x = 0; x < w; ++x)
            out[x] = p[x + kFocusWindow] - p[x];
    }
}

// The 3 x 3 mean of non-negative 32-bit values, edges replicated, rounded to the nearest (a sum of nine
// integers is never a half away from a multiple of nine). In plain loops the vectoriser takes, where the
// library's filter sums rows one pixel at a time.
void roundedMean3x3(const cv::Mat& src, cv::Mat& dst, std::vector<unsigned>& column)
{
    dst.create(src.size(), CV_32SC1);
    const int w = src.cols;
    column.resize(static_cast<std::size_t>(w) + 2);
    for (int y = 0; y < src.rows; ++y) {
        const auto* a = src.ptr<unsigned>(std::max(y - 1, 0));
        const auto* b = src.ptr<unsigned>(y);
        const auto* c = src.ptr<unsigned>(std::min(y + 1, src.rows - 1));
        unsigned* v = column.data() + 1;
        for (int x = 0; x < w; ++x)
            v[x] = a[x] + b[x] + c[x];
        v[-1] = v[0];
        v[w] = v[w - 1];
        auto* out = dst.ptr<unsigned>(y);
        for (int x = 0; x < w; ++x)
            out[x] = (v[x - 1] + v[x] + v[x + 1] + 4) / 9;
    }
}

void focusInto(const cv::Mat& grey, int imageStatus, FocusBuffers& b, cv::Mat& focus)
{
    // Sums over the window, of squares too, and the sums of the 3 x 3 smoothings after them stay below
    // 2^31, so all of it is exact in 32-bit integers. A 16-bit measure would saturate on high-contrast
    // detail and tie sharp and blurred records.
    windowSums(grey, imageStatus == 1, b);
    // Two passes of the 3 x 3 mean, each rounded.
    roundedMean3x3(b.sum, focus, b.column);
    roundedMean3x3(focus, b.sum, b.column);
    std::swap(focus, b.sum);
}

// The choice folded in one record at a time, so that no more than one focus image is held: per pixel the
// largest and second largest value so far and the record of the largest.
class Chooser
{
public:
    explicit Chooser(cv::Size frame)
        : m_first(frame, CV_32SC1, cv::Scalar(0)), m_second(frame, CV_32SC1, cv::Scalar(0)),
          m_labels(frame, CV_16UC1, cv::Scalar(0))
    {
    }

    // The record's focus covers the frame at `at`; elsewhere the record measures 0.
    void Add(const cv::Mat& focus, cv::Point at, int index)
    {
        const auto label = static_cast<ushort>(index);
        const cv::Rect area(at, focus.size());
        for (int y = 0; y < m_first.rows; ++y) {
            int* first = m_first.ptr<int>(y);
            int* second = m_second.ptr<int>(y);
            ushort* labels = m_labels.ptr<ushort>(y);
            if (y < area.y || y >= area.y + area.height) {
                uncovered(first, labels, 0, m_first.cols, label);
                continue;
            }
            uncovered(first, labels, 0, area.x, label);
            uncovered(first, labels, area.x + area.width, m_first.cols, label);
            const int* v = focus.ptr<int>(y - area.y);
            int* f = first + area.x;
            int* s = second + area.x;
            ushort* l = labels + area.x;
            // ">=" lets the later record win a tie and pushes the tied value into second place.
            for (int x = 0; x < area.width; ++x) {
                const bool wins = v[x] >= f[x];
                s[x] = std::max(s[x], std::min(f[x], v[x]));
                f[x] = std::max(f[x], v[x]);
                l[x] = wins ? label : l[x];
            }
        }
    }

    // labels, best and confidence as Choose gives them.
    void Finish(cv::Mat& labels, cv::Mat& best, cv::Mat& confidence)
    {
        confidence.create(m_first.size(), CV_8UC1);
        for (int y = 0; y < m_first.rows; ++y) {
            const int* first = m_first.ptr<int>(y);
            const int* second = m_second.ptr<int>(y);
            uchar* sure = confidence.ptr<uchar>(y);
            // In double the gap times 255 is exact and the quotient truncates to the integer one.
            for (int x = 0; x < m_first.cols; ++x)
                sure[x] = second[x] == 0 ? uchar(0)
                                         : static_cast<uchar>(static_cast<int>(double(first[x] - second[x]) *
                                                                               255.0 / double(first[x])));
        }
        labels = m_labels;
        best = m_first;
        m_second.release();
    }

private:
    // Where the record measures 0 it wins only where every record so far measured 0 too.
    static void uncovered(const int* first, ushort* labels, int from, int to, ushort label)
    {
        for (int x = from; x < to; ++x)
            labels[x] = first[x] == 0 ? label : labels[x];
    }

    cv::Mat m_first, m_second, m_labels;
};

// Where the label changes within 3 x 3 by more than one record. Neighbouring records of a series meet
// without a visible seam, and softening there would only blur the detail both of them hold.
cv::Mat seamMask(const cv::Mat& labels)
{
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    cv::Mat low, high;
    cv::erode(labels, low, kernel, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    cv::dilate(labels, high, kernel, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    cv::subtract(high, low, high);
    cv::Mat jump;
    cv::compare(high, 1, jump, cv::CMP_GT);
    return jump;
}

// Each output pixel from its record's pixel, empty (and height 0) where that record does not reach.
// z is filled only when it is not null.
void compose(const std::vector<const CLQImage*>& images, const std::vector<float>& heights,
             const std::vector<cv::Point>& placements, const cv::Mat& labels, cv::Mat& merged, cv::Mat* z)
{
    const int w = images[0]->Width();
    const int h = images[0]->Height();
    const std::size_t n = images.size();
    merged.create(labels.size(), CV_8UC4);
    if (z)
        z->create(labels.size(), CV_32FC1);
    std::vector<int> left(n), bytes(n);
    std::vector<const BYTE*> rows(n);
    for (std::size_t k = 0; k < n; ++k) {
        left[k] = placements[k].x;
        bytes[k] = images[k]->GetByteCount();
    }
    for (int y = 0; y < labels.rows; ++y) {
        for (std::size_t k = 0; k < n; ++k) {
            const int sy = y - placements[k].y;
            rows[k] = sy >= 0 && sy < h ? images[k]->GetLine(sy) : nullptr;
        }
        const ushort* label = labels.ptr<ushort>(y);
        uchar* out = merged.ptr<uchar>(y);
        float* height = z ? z->ptr<float>(y) : nullptr;
        for (int x = 0; x < labels.cols; ++x, out += 4) {
            const int k = label[x];
            const int sx = x - left[k];
            if (!rows[k] || static_cast<unsigned>(sx) >= static_cast<unsigned>(w)) {
                out[0] = out[1] = out[2] = out[3] = 0;
                if (height)
                    height[x] = 0.0f;
                continue;
            }
            const BYTE* pixel = rows[k] + static_cast<std::ptrdiff_t>(sx) * bytes[k];
            if (bytes[k] == 1) {
                out[0] = out[1] = out[2] = pixel[0];
            } else {
                out[0] = pixel[0];
                out[1] = pixel[1];
                out[2] = pixel[2];
            }
            out[3] = 0;
            if (height)
                height[x] = heights[k];
        }
    }
}

} // namespace

int StepCount(int records, int align) { return (align ? records - 1 : 0) + 2 * records + 2; }

Result Check(const std::vector<const CLQImage*>& images)
{
    if (images.empty() || !images[0] || !images[0]->IsCreated())
        return Result::UnsupportedFormat;
    for (const CLQImage* image : images) {
        if (!image || !image->IsCreated())
            return Result::UnsupportedFormat;
        if (image->Width() != images[0]->Width() || image->Height() != images[0]->Height())
            return Result::SizesDiffer;
        if (!supportedModel(image->GetColorModel()))
            return Result::UnsupportedFormat;
    }
    return Result::Done;
}

cv::Mat FocusMeasure(const cv::Mat& grey, int imageStatus)
{
    FocusBuffers buffers;
    cv::Mat focus;
    focusInto(grey, imageStatus, buffers, focus);
    return focus;
}

void Choose(const std::vector<cv::Mat>& focus, cv::Mat& labels, cv::Mat& best, cv::Mat& confidence)
{
    Chooser chooser(focus.front().size());
    for (std::size_t i = 0; i < focus.size(); ++i)
        chooser.Add(focus[i], cv::Point(0, 0), static_cast<int>(i));
    chooser.Finish(labels, best, confidence);
}

void SmoothChoice(cv::Mat& labels, const cv::Mat& confidence, const cv::Mat& best, int records)
{
    // Sums over the 3 x 3 neighbourhood with a zero border, which is skipping the neighbours outside. The
    // weights of three rows are kept, all from the labels as they were before the pass: the row below is
    // weighed before the row is written. Doubles hold the integer products and their sums exactly.
    const int cols = labels.cols;
    const std::size_t stride = static_cast<std::size_t>(cols) + 2;
    std::vector<double> weight(3 * stride, 0.0), weighted(3 * stride, 0.0);
    std::vector<double> columnWeight(stride, 0.0), columnWeighted(stride, 0.0);
    // Row r is kept in slot (r + 1) % 3, with a zero column on either side.
    const auto weigh = [&](int y) {
        double* q = weight.data() + static_cast<std::size_t>((y + 1) % 3) * stride + 1;
        double* t = weighted.data() + static_cast<std::size_t>((y + 1) % 3) * stride + 1;
        if (y >= labels.rows) {
            std::fill(q, q + cols, 0.0);
            std::fill(t, t + cols, 0.0);
            return;
        }
        const int* top = best.ptr<int>(y);
        const uchar* sure = confidence.ptr<uchar>(y);
        const ushort* label = labels.ptr<ushort>(y);
        for (int x = 0; x < cols; ++x) {
            q[x] = double(top[x]) * double(sure[x]);
            t[x] = q[x] * (double(label[x]) + 1.0);
        }
    };
    if (labels.rows > 0)
        weigh(0);
    for (int y = 0; y < labels.rows; ++y) {
        weigh(y + 1);
        const double* q0 = weight.data();
        const double* q1 = q0 + stride;
        const double* q2 = q1 + stride;
        const double* t0 = weighted.data();
        const double* t1 = t0 + stride;
        const double* t2 = t1 + stride;
        // Slot of row y - 1 is all zero for the first row: it was never written.
        for (std::size_t x = 0; x < stride; ++x) {
            columnWeight[x] = q0[x] + q1[x] + q2[x];
            columnWeighted[x] = t0[x] + t1[x] + t2[x];
        }
        ushort* out = labels.ptr<ushort>(y);
        for (int x = 0; x < cols; ++x) {
            const std::size_t c = static_cast<std::size_t>(x) + 1;
            const double sum = columnWeight[c - 1] + columnWeight[c] + columnWeight[c + 1];
            const double mean = columnWeighted[c - 1] + columnWeighted[c] + columnWeighted[c + 1];
            if (sum > 0.0)
                out[x] = static_cast<ushort>(
                    std::clamp(static_cast<int>(std::round(mean / sum)) - 1, 0, records - 1));
        }
    }
}

void SoftenMasked(cv::Mat& image, const cv::Mat& mask)
{
    // Rows without a masked pixel are passed over.
    const int w = image.cols, h = image.rows;
    const std::size_t bytes = 4 * static_cast<std::size_t>(w);
    // The rows above and at the one written, as they were; the row below is not written yet.
    std::vector<uchar> above(image.ptr(0), image.ptr(0) + bytes), here = above;
    std::vector<unsigned> column(bytes + 8);
    for (int y = 0; y < h; ++y) {
        if (y > 0) {
            std::swap(above, here);
            std::copy(image.ptr(y), image.ptr(y) + bytes, here.begin());
        }
        const uchar* m = mask.ptr(y);
        if (std::find_if(m, m + w, [](uchar v) { return v != 0; }) == m + w)
            continue;
        const uchar* below = y + 1 < h ? image.ptr(y + 1) : here.data();
        unsigned* v = column.data() + 4;
        for (std::size_t i = 0; i < bytes; ++i)
            v[i] = unsigned(above[i]) + unsigned(here[i]) + unsigned(below[i]);
        std::copy(v, v + 4, v - 4);
        std::copy(v + bytes - 4, v + bytes, v + bytes);
        uchar* out = image.ptr(y);
        for (int x = 0; x < w; ++x) {
            if (!m[x])
                continue;
            const unsigned* p = v + 4 * static_cast<std::size_t>(x);
            for (int c = 0; c < 4; ++c)
                out[4 * x + c] = static_cast<uchar>((p[c - 4] + p[c] + p[c + 4] + 4) / 9);
        }
    }
}

Result Merge(const std::vector<const CLQImage*>& images, const std::vector<float>& heights,
             const Settings& settings, Progress& progress, Output& output)
{
    if (const Result checked = Check(images); checked != Result::Done)
        return checked;
    const int n = static_cast<int>(images.size());
    const int w = images[0]->Width();
    const int h = images[0]->Height();

    // Aligning needs every grey image; without it each is made when its record is measured.
    std::vector<cv::Mat> grey(settings.align ? images.size() : 1);
    for (int i = 0; settings.align && i < n; ++i) {
        grey[i] = greyCopy(*images[i]);
        if (grey[i].empty())
            return Result::UnsupportedFormat;
    }

    // Each record is matched against its neighbour, so the offsets add up along the series.
    std::vector<cv::Point> offsets(images.size(), cv::Point(0, 0));
    for (int i = 0; settings.align && i + 1 < n; ++i) {
        WzEstimatorSettings search = estimatorSettings();
        search.keepGoing = [&progress] { return progress.KeepGoing(); };
        const WzShift found = WzEstimateShift(grey[i], grey[i + 1], cv::Mat(), kSearchRange, search);
        offsets[i + 1] = offsets[i] + cv::Point(found.dx, found.dy);
        if (!progress.Step())
            return Result::Stopped;
    }
    cv::Point low = offsets[0], high = offsets[0];
    for (const cv::Point& o : offsets) {
        low = cv::Point(std::min(low.x, o.x), std::min(low.y, o.y));
        high = cv::Point(std::max(high.x, o.x), std::max(high.y, o.y));
    }
    const cv::Size frame(w + high.x - low.x, h + high.y - low.y);
    std::vector<cv::Point> placements;
    for (const cv::Point& o : offsets)
        placements.push_back(o - low);

    Chooser chooser(frame);
    {
        FocusBuffers buffers;
        cv::Mat focus;
        for (int i = 0; i < n; ++i) {
            if (!progress.Step())
                return Result::Stopped;
            cv::Mat& g = grey[settings.align ? static_cast<std::size_t>(i) : 0];
            if (!settings.align) {
                g = greyCopy(*images[i]);
                if (g.empty())
                    return Result::UnsupportedFormat;
            }
            focusInto(g, settings.imageStatus, buffers, focus);
            chooser.Add(focus, placements[i], i);
            if (settings.align)
                g.release();
            if (!progress.Step())
                return Result::Stopped;
        }
    }
    grey.clear();

    cv::Mat labels, best, confidence;
    chooser.Finish(labels, best, confidence);
    SmoothChoice(labels, confidence, best, n);
    confidence.release();

    cv::Mat lowFocus;
    if (settings.imageStatus == 1) {
        // 8 bits of the 16-bit scale: a measure above it counts as fully in focus.
        cv::Mat best8;
        best.convertTo(best8, CV_8U, 1.0 / 256.0);
        const int mean = static_cast<int>(WzMean(best8));
        lowFocus = WzThreshold(best8, 0, static_cast<int>(mean * 0.33));
    }
    best.release();

    cv::Mat merged, z;
    compose(images, heights, placements, labels, merged, settings.heightMap ? &z : nullptr);
    if (!progress.Step())
        return Result::Stopped;

    const cv::Mat seam = seamMask(labels);
    SoftenMasked(merged, seam);
    if (settings.heightMap)
        WzFilterDirect(WZPROC_SMOOTH_MASKED, z, z, 3, seam);
    if (settings.imageStatus == 1) {
        SoftenMasked(merged, lowFocus);
        if (settings.heightMap)
            WzFilterDirect(WZPROC_SMOOTH_MASKED, z, z, 3, seam);
    }
    // The last step comes before the results are handed over, so a Stop there still changes nothing.
    if (!progress.Step())
        return Result::Stopped;
    output.merged = merged;
    output.heights = settings.heightMap ? z : cv::Mat();
    output.placements = placements;
    return Result::Done;
}

} // namespace depthmerge
