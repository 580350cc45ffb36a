#include <lqip/CLQProfile.h>

#include <lqdata/CLQGImage.h>
#include <lqdata/LQPoint.h>
#include <lqdata/LQRect.h>

#include <lqbase/LQCompareFunctions.h>
#include <lqmath/Geometry2D.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace {

constexpr LQProfileValue kMaxValue = std::numeric_limits<LQProfileValue>::max();
constexpr LQProfileValue kMinValue = std::numeric_limits<LQProfileValue>::min();

LQProfileValue clampWide(__int128 v)
{
    if (v > kMaxValue)
        return kMaxValue;
    if (v < kMinValue)
        return kMinValue;
    return static_cast<LQProfileValue>(v);
}

LQProfileValue difference(LQProfileValue a, LQProfileValue b)
{
    LQProfileValue d = 0;
    if (__builtin_sub_overflow(a, b, &d))
        return a > b ? kMaxValue : kMinValue;
    return d;
}

// The largest magnitude whose square fits 64 bits.
constexpr LQProfileValue kSquareRoot = 3037000499;

LQProfileValue signedSquare(LQProfileValue v)
{
    const LQProfileValue sq = v >= -kSquareRoot && v <= kSquareRoot ? v * v : kMaxValue;
    return v > 0 ? sq : -sq;
}

// The largest magnitude among v[first, last), as an unsigned value (the magnitude of the 64-bit minimum
// fits).
unsigned long long largestMagnitude(const LQProfileValue* v, int first, int last)
{
    unsigned long long m = 0;
    for (int i = first; i < last; ++i) {
        const auto u = static_cast<unsigned long long>(v[i]);
        m = std::max(m, v[i] < 0 ? 0 - u : u);
    }
    return m;
}

// Whether `terms` values of magnitude at most `magnitude` always sum within 64 bits.
bool sumFits64(unsigned long long magnitude, long long terms)
{
    return static_cast<unsigned __int128>(magnitude) * static_cast<unsigned __int128>(std::max(terms, 0LL)) <=
           static_cast<unsigned __int128>(kMaxValue);
}

// Truncating division with the widths of the usual windows as constants.
LQProfileValue divideByWidth(LQProfileValue v, long long width)
{
    switch (width) {
    case 1:
        return v;
    case 2:
        return v / 2;
    case 3:
        return v / 3;
    case 4:
        return v / 4;
    case 5:
        return v / 5;
    default:
        return v / width;
    }
}

void sortAscending(CLQFloatArray& a)
{
    if (a.GetSize() > 1)
        std::qsort(a.GetData(), static_cast<std::size_t>(a.GetSize()), sizeof(float), CompareFLOATAsc);
}

void append(CLQFloatArray& dst, const CLQFloatArray& src)
{
    for (INT_PTR i = 0; i < src.GetSize(); ++i)
        dst.Add(src[i]);
}

int roundHalfAway(double v) { return static_cast<int>(std::lround(v)); }

// The gray value at q interpolated between its four neighbouring pixels (pixel centres at whole
// coordinates, neighbours outside the image taken from its border), rounded to the nearest level. At a
// whole-pixel position it is that pixel's value, so sampling along rows and columns stays exact, while a
// slanted line sees the edge where it lies between the pixels.
LQProfileValue bilinear(const CLQGImage& image, LQPointF q)
{
    const double x = q.X, y = q.Y;
    const double fx = std::floor(x), fy = std::floor(y);
    const double wx = x - fx, wy = y - fy;
    const int maxX = image.Width() - 1, maxY = image.Height() - 1;
    const int x0 = std::clamp(static_cast<int>(fx), 0, maxX),
              x1 = std::clamp(static_cast<int>(fx) + 1, 0, maxX);
    const int y0 = std::clamp(static_cast<int>(fy), 0, maxY),
              y1 = std::clamp(static_cast<int>(fy) + 1, 0, maxY);
    const double top = image.GetAt(x0, y0) * (1 - wx) + image.GetAt(x1, y0) * wx;
    const double bottom = image.GetAt(x0, y1) * (1 - wx) + image.GetAt(x1, y1) * wx;
    return static_cast<LQProfileValue>(std::lround(top * (1 - wy) + bottom * wy));
}

// Means of the whole windows (2 range + 1 = Width values), with Width a constant of the division.
template <long long Width>
void interiorMeans(const unsigned long long* prefix, LQProfileValue* out, int first, int last, int range)
{
    for (int i = first; i < last; ++i)
        out[i] = static_cast<LQProfileValue>(prefix[i + range + 1] - prefix[i - range]) / Width;
}

// One smoothing pass over [start, end) whose window sums fit 64 bits: each window sum is the difference of
// two prefix sums. Those wrap modulo 2^64, and the difference is the window's exact sum because that fits.
// Means truncate toward zero, as the mean of the profile must.
void narrowPass(const LQProfileValue* in, LQProfileValue* out, int start, int end, int range,
                std::vector<unsigned long long>& prefixSums)
{
    const int n = end - start;
    prefixSums.resize(static_cast<std::size_t>(n) + 1);
    unsigned long long* prefix = prefixSums.data();
    prefix[0] = 0;
    for (int k = 0; k < n; ++k)
        prefix[k + 1] = prefix[k] + static_cast<unsigned long long>(in[start + k]);
    in += start;
    out += start;
    const long long r = range;
    auto clipped = [&](int i) {
        const long long lo = std::max(0LL, i - r), hi = std::min<long long>(n - 1, i + r);
        out[i] = divideByWidth(static_cast<LQProfileValue>(prefix[hi + 1] - prefix[lo]), hi - lo + 1);
    };
    // Windows clipped at the start, whole windows, windows clipped at the end.
    const int first = static_cast<int>(std::min<long long>(r, n));
    const int last = static_cast<int>(std::max<long long>(first, n - r));
    for (int i = 0; i < first; ++i)
        clipped(i);
    switch (range) {
    case 0:
        std::copy(in + first, in + last, out + first);
        break;
    case 1:
        interiorMeans<3>(prefix, out, first, last, 1);
        break;
    case 2:
        interiorMeans<5>(prefix, out, first, last, 2);
        break;
    default:
        for (int i = first; i < last; ++i)
            clipped(i);
    }
    for (int i = last; i < n; ++i)
        clipped(i);
}

// std::lround for v >= 0: v minus its whole part is exact.
LQProfileValue roundNonNegative(double v)
{
    const auto whole = static_cast<LQProfileValue>(v);
    return whole + (v - static_cast<double>(whole) >= 0.5 ? 1 : 0);
}

// The point t samples from o along the direction with cosine c and sine s, in GetDisplacementPoint's
// arithmetic.
LQPointF along(LQPointF o, double t, double c, double s)
{
    return LQPointF(static_cast<float>(double(o.X) + t * c), static_cast<float>(double(o.Y) + t * s));
}

// Adds the n samples of the sample line from o to base. Each coordinate moves monotonically with the
// sample index, so when both ends lie where the four pixels around them are all inside the image, every
// sample does: those lines skip the containment test and the border rule, with the same arithmetic.
void addSampleLine(const CLQGImage& image, LQPointF o, double c, double s, int n, LQProfileValue* base)
{
    const double maxX = image.Width() - 1, maxY = image.Height() - 1;
    auto inner = [&](LQPointF q) { return q.X >= 0 && q.X < maxX && q.Y >= 0 && q.Y < maxY; };
    if (!inner(along(o, 0, c, s)) || !inner(along(o, n - 1, c, s))) {
        for (int i = 0; i < n; ++i) {
            const LQPointF q = along(o, i, c, s);
            const CPoint p = q;
            if (image.PtInImage(p.x, p.y))
                base[i] += bilinear(image, q);
        }
        return;
    }
    const BYTE* const* rows = image.Get2DData();
    for (int i = 0; i < n; ++i) {
        const LQPointF q = along(o, i, c, s);
        const double x = q.X, y = q.Y;
        // Truncation is the floor here: both are at least 0.
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        const double wx = x - ix, wy = y - iy;
        const BYTE* r0 = rows[iy] + ix;
        const BYTE* r1 = rows[iy + 1] + ix;
        const double top = r0[0] * (1 - wx) + r0[1] * wx;
        const double bottom = r1[0] * (1 - wx) + r1[1] * wx;
        base[i] += roundNonNegative(top * (1 - wy) + bottom * wy);
    }
}

} // namespace

CLQProfile::CLQProfile() { resetStatistics(); }

CLQProfile::~CLQProfile() { Clean(); }

void CLQProfile::resetStatistics()
{
    for (auto& perType : m_stats)
        for (Statistics& s : perType) {
            s.computed = 0;
            s.pending = 0;
            s.max = kMinValue;
            s.min = kMaxValue;
            s.mean = 0;
            s.variance = 0;
            s.stdDev = 0;
        }
}

void CLQProfile::Clean()
{
    m_points.clear();
    m_points.shrink_to_fit();
    m_findTypes.clear();
    m_findTypes.shrink_to_fit();
    for (auto& perType : m_data)
        for (auto& d : perType) {
            d.clear();
            d.shrink_to_fit();
        }
    resetStatistics();
}

void CLQProfile::setRanges()
{
    const int n = m_length;
    m_startIndex[LQPT_INTENSITY] = 0;
    m_endIndex[LQPT_INTENSITY] = n;
    m_startIndex[LQPT_GRADIENT] = 0;
    m_endIndex[LQPT_GRADIENT] = n - 1;
    m_startIndex[LQPT_LAPLACIAN] = 1;
    m_endIndex[LQPT_LAPLACIAN] = n - 1;
    m_startIndex[LQPT_3RD_DIFF] = 1;
    m_endIndex[LQPT_3RD_DIFF] = n - 2;
}

int CLQProfile::CreateData(int n, int)
{
    // The arrays keep their blocks from one Create to the next: a scan creates thousands of profiles.
    resetStatistics();
    m_length = std::max(n, 0);
    m_points.assign(static_cast<std::size_t>(m_length), LQPointF(-1.0f, -1.0f));
    m_findTypes.assign(static_cast<std::size_t>(m_length), -1);
    for (auto& perType : m_data)
        for (auto& d : perType)
            d.assign(static_cast<std::size_t>(m_length), 0);
    setRanges();
    return 1;
}

int CLQProfile::sampleIndex(float x) const
{
    return std::clamp(roundHalfAway(x), 0, std::max(m_length - 1, 0));
}

void CLQProfile::clipSegment(LQPointF& start, LQPointF& end) const
{
    const LQRect r(5, 5, m_image->Width() - 10, m_image->Height() - 10);
    if (r.PtInRect(LQPoint(start)) && r.PtInRect(LQPoint(end)))
        return;
    float m = 0, c = 0;
    // The geometry library has no equation for a vertical pair; it is clipped in y alone.
    const bool slope = start.X != end.X;
    if (slope && GetLineEquation(start, end, m, c) <= 0)
        return;
    if (!slope && start.Y == end.Y)
        return;
    const float left = static_cast<float>(r.X), top = static_cast<float>(r.Y);
    const float right = static_cast<float>(r.X + r.Width), bottom = static_cast<float>(r.Y + r.Height);
    // false: a coordinate to move equals the other end's, which ends the clipping.
    auto clipOne = [&](LQPointF& p, const LQPointF& q) {
        if (r.PtInRect(LQPoint(p)))
            return true;
        if (p.X < left || p.X >= right) {
            if (p.X == q.X)
                return false;
            p.X = p.X < left ? left : right - 1;
            if (slope)
                p.Y = m * p.X + c;
        }
        if (p.Y < top || p.Y >= bottom) {
            if (p.Y == q.Y)
                return false;
            p.Y = p.Y < top ? top : bottom - 1;
            if (slope && m != 0)
                p.X = (p.Y - c) / m;
        }
        return true;
    };
    if (clipOne(start, end))
        clipOne(end, start);
}

int CLQProfile::Create(CLQGImage* image, LQPointF start, LQPointF end, CLQProfileInfo* info)
{
    if (!image || !image->IsCreated() || image->GetDataFormat() != LQIDF_GRAY8 || !image->GetData())
        return 0;
    CLQGImage* previous = m_image;
    m_image = image;
    clipSegment(start, end);
    if (!image->PtInImage(LQPoint(start)) || !image->PtInImage(LQPoint(end))) {
        m_image = previous;
        return 0;
    }
    if (info) {
        m_info.Set_General(*info);
        m_info.Set_Custom(*info);
    }
    CreateData(static_cast<int>(std::floor(GetDistance(start, end))));
    m_start = start;
    m_end = end;
    if (m_length <= 0)
        return 0;

    SetBase(1, 0);
    const Statistics& raw = statistics(LQPT_INTENSITY, LQPD_RAW);
    if (static_cast<float>(raw.max - raw.min) * 0.003921569f < m_info.GetMinGapRatio())
        return 0;
    const int width = m_info.GetAutoLineWidth() ? 2 * FindProfileWidth() : m_info.GetLineWidth();
    SetBase(width, 1);

    const double f = FindSmoothCount();
    m_smoothCount[LQPT_INTENSITY] = std::max(1, roundHalfAway(f));
    m_smoothCount[LQPT_GRADIENT] = std::max(1, roundHalfAway(f * 2.0 / 5.0));
    m_smoothCount[LQPT_LAPLACIAN] = std::max(1, roundHalfAway(f * 1.0 / 5.0));
    m_smoothCount[LQPT_3RD_DIFF] = std::max(1, roundHalfAway(f * 1.0 / 5.0));
    SetAnalysisData();
    return 1;
}

int CLQProfile::SetBase(int width, int smooth)
{
    if (!m_image || m_length <= 0)
        return 1;
    const float angle = GetLineRAD(m_start, m_end);
    const float across = angle + std::numbers::pi_v<float> / 2;
    // Sample lines further from the centre line than the image diagonal see no pixel.
    const int reach =
        static_cast<int>(std::ceil(std::hypot(double(m_image->Width()), double(m_image->Height())))) + 1;
    // Offsets -(width / 2) up, width of them, within the reach.
    const long long first = std::max<long long>(-(width / 2), -reach);
    const long long last = std::min<long long>(-(width / 2) + static_cast<long long>(width) - 1, reach);
    // GetDisplacementPoint's arithmetic with the cosines and sines of the direction and of the offsets taken
    // once per profile, not once per sample and sample line.
    const double c = std::cos(double(angle)), sn = std::sin(double(angle));
    const double ca = std::cos(double(across)), sa = std::sin(double(across));
    for (int i = 0; i < m_length; ++i)
        m_points[i] = along(m_start, i, c, sn);
    // Integer sums: the order of the sample lines does not change them.
    LQProfileValue* base = m_data[LQPT_INTENSITY][LQPD_RAW].data();
    for (long long k = first; k <= last; ++k)
        addSampleLine(*m_image, along(m_start, static_cast<float>(k), ca, sa), c, sn, m_length, base);
    m_stats[LQPT_INTENSITY][LQPD_RAW].computed = 1;
    FindStatistics(LQPT_INTENSITY, LQPD_RAW, -1, -1);
    if (smooth)
        SetSmoothed(LQPT_INTENSITY, 1);
    return 1;
}

int CLQProfile::SetSmoothed(LQProfileType type, int statistics)
{
    SmoothData(m_data[type][LQPD_SMOOTHED].data(), m_data[type][LQPD_RAW].data(), m_smoothCount[type],
               m_smoothRange[type], m_startIndex[type], m_endIndex[type]);
    m_stats[type][LQPD_SMOOTHED].computed = 1;
    if (statistics)
        FindStatistics(type, LQPD_SMOOTHED, -1, -1);
    return 1;
}

int CLQProfile::SetGradient(int smooth)
{
    if (!m_stats[LQPT_INTENSITY][LQPD_SMOOTHED].computed)
        return 0;
    const LQProfileValue* b = m_data[LQPT_INTENSITY][LQPD_SMOOTHED].data();
    LQProfileValue* g = m_data[LQPT_GRADIENT][LQPD_RAW].data();
    for (int i = std::max(m_startIndex[LQPT_GRADIENT], 0);
         i < std::min(m_endIndex[LQPT_GRADIENT], m_length - 1); ++i)
        g[i] = difference(b[i + 1], b[i]);
    m_stats[LQPT_GRADIENT][LQPD_RAW].computed = 1;
    FindStatistics(LQPT_GRADIENT, LQPD_RAW, -1, -1);
    if (smooth) {
        SetSmoothed(LQPT_GRADIENT, 0);
        SquareData(LQPT_GRADIENT, LQPD_SMOOTHED);
    }
    return 1;
}

int CLQProfile::SetLaplacian(int smooth)
{
    const LQProfileValue* g = m_data[LQPT_GRADIENT][LQPD_SMOOTHED].data();
    LQProfileValue* l = m_data[LQPT_LAPLACIAN][LQPD_RAW].data();
    for (int i = std::max(m_startIndex[LQPT_LAPLACIAN], 1);
         i < std::min(m_endIndex[LQPT_LAPLACIAN], m_length); ++i)
        l[i] = difference(g[i], g[i - 1]);
    m_stats[LQPT_LAPLACIAN][LQPD_RAW].computed = 1;
    FindStatistics(LQPT_LAPLACIAN, LQPD_RAW, -1, -1);
    if (smooth) {
        SetSmoothed(LQPT_LAPLACIAN, 0);
        SquareData(LQPT_LAPLACIAN, LQPD_SMOOTHED);
    }
    return 1;
}

int CLQProfile::Set3rdDiff(int smooth)
{
    const LQProfileValue* l = m_data[LQPT_LAPLACIAN][LQPD_SMOOTHED].data();
    LQProfileValue* t = m_data[LQPT_3RD_DIFF][LQPD_RAW].data();
    for (int i = std::max(m_startIndex[LQPT_3RD_DIFF], 0);
         i < std::min(m_endIndex[LQPT_3RD_DIFF], m_length - 1); ++i)
        t[i] = difference(l[i + 1], l[i]);
    m_stats[LQPT_3RD_DIFF][LQPD_RAW].computed = 1;
    FindStatistics(LQPT_3RD_DIFF, LQPD_RAW, -1, -1);
    if (smooth)
        SetSmoothed(LQPT_3RD_DIFF, 1);
    return 1;
}

int CLQProfile::SquareData(LQProfileType type, LQProfileData data)
{
    LQProfileValue* v = m_data[type][data].data();
    for (int i = std::max(m_startIndex[type], 0); i < std::min(m_endIndex[type], m_length); ++i)
        v[i] = signedSquare(v[i]);
    FindStatistics(type, data, -1, -1);
    return 1;
}

int CLQProfile::SmoothData(LQProfileValue* dst, const LQProfileValue* src, int count, int range, int start,
                           int end)
{
    const int n = m_length;
    if (!dst || !src || n <= 0)
        return 1;
    if (end == -1)
        end = n;
    start = std::max(start, 0);
    end = std::min(end, n);
    if (count <= 0) {
        std::copy(src, src + n, dst);
        return 1;
    }
    m_passA.assign(src, src + n);
    m_passB.assign(src, src + n);
    // A mean never leaves the range of its values, so no pass holds a larger magnitude than the source:
    // when the widest window of those sums within 64 bits, every pass runs in 64 bits.
    const bool narrow =
        start >= end || sumFits64(largestMagnitude(src, start, end),
                                  std::min(2LL * range + 1, static_cast<long long>(end - start)));
    std::vector<LQProfileValue>*from = &m_passA, *to = &m_passB;
    for (int pass = 0; pass < count; ++pass) {
        const LQProfileValue* in = from->data();
        LQProfileValue* out = to->data();
        if (range < 0) {
            std::fill(out + start, out + std::max(start, end), 0); // every window is empty
        } else if (narrow) {
            narrowPass(in, out, start, end, range, m_prefix);
        } else {
            // The same running sum, exact in 128 bits; 64-bit division where the sum fits.
            __int128 sum = 0;
            int lo = start, hi = start - 1;
            for (int i = start; i < end; ++i) {
                const int wantLo =
                    static_cast<int>(std::max<long long>(start, i - static_cast<long long>(range)));
                const int wantHi =
                    static_cast<int>(std::min<long long>(end - 1, i + static_cast<long long>(range)));
                while (hi < wantHi)
                    sum += in[++hi];
                while (lo < wantLo)
                    sum -= in[lo++];
                const long long width = hi - lo + 1;
                out[i] = sum >= kMinValue && sum <= kMaxValue ? static_cast<LQProfileValue>(sum) / width
                                                              : clampWide(sum / width);
            }
        }
        std::swap(from, to);
    }
    std::copy(from->begin(), from->end(), dst);
    return 1;
}

int CLQProfile::SmoothData(LQProfileValue* data, int count, int range)
{
    return SmoothData(data, data, count, range, 0, m_length);
}

int CLQProfile::FindStatistics(LQProfileType type, LQProfileData data, int start, int end)
{
    if (start == -1)
        start = m_startIndex[type];
    if (end == -1)
        end = m_endIndex[type];
    start = std::max(start, 0);
    end = std::min(end, m_length);
    Statistics& s = m_stats[type][data];
    if (m_statisticsOnDemand) {
        s.pending = 1;
        s.pendingStart = start;
        s.pendingEnd = end;
        return 1;
    }
    computeStatistics(type, data, start, end);
    return 1;
}

void CLQProfile::computeStatistics(LQProfileType type, LQProfileData data, int start, int end)
{
    Statistics& s = m_stats[type][data];
    s.pending = 0;
    s.max = kMinValue;
    s.min = kMaxValue;
    if (end <= start) {
        s.sum = 0;
        s.mean = 0;
        s.stdDev = 0;
        return;
    }
    const LQProfileValue* v = m_data[type][data].data();
    // The sum in 64 bits, once more in 128 bits when it overflowed on the way.
    LQProfileValue sum64 = 0, hi = kMinValue, lo = kMaxValue;
    bool overflow = false;
    for (int i = start; i < end; ++i) {
        hi = std::max(hi, v[i]);
        lo = std::min(lo, v[i]);
        overflow |= __builtin_add_overflow(sum64, v[i], &sum64);
    }
    s.max = hi;
    s.min = lo;
    __int128 sum = sum64;
    if (overflow) {
        sum = 0;
        for (int i = start; i < end; ++i)
            sum += v[i];
    }
    const double count = end - start;
    const double mean = static_cast<double>(sum) / count;
    double squares = 0;
    for (int i = start; i < end; ++i) {
        const double d = static_cast<double>(v[i]) - mean;
        squares += d * d;
    }
    s.sum = clampWide(sum);
    s.mean = static_cast<float>(mean);
    s.stdDev = static_cast<float>(std::sqrt(squares / count));
}

float CLQProfile::FindSmoothCount()
{
    const int start = std::max(m_startIndex[LQPT_INTENSITY], 0);
    const int end = std::min(m_endIndex[LQPT_INTENSITY], m_length);
    const int range = m_smoothRange[LQPT_INTENSITY];
    const LQProfileValue* p = m_data[LQPT_INTENSITY][LQPD_RAW].data();
    if (m_length <= 0 || end <= start)
        return 0.0f;
    std::vector<LQProfileValue>& d = m_spread;
    d.resize(static_cast<std::size_t>(end - start));
    // Every window reads [0, end); a difference is at most twice the largest magnitude there.
    const unsigned long long magnitude = largestMagnitude(p, 0, end);
    const bool narrow = magnitude <= static_cast<unsigned long long>(kMaxValue) / 2 &&
                        sumFits64(2 * magnitude, std::min(2LL * range + 1, static_cast<long long>(end)));
    double total = 0;
    for (int i = start; i < end; ++i) {
        // In 64 bits and kept within [-1, end]: a range near the int limits must not wrap.
        const long long r = range;
        const int lo = static_cast<int>(std::clamp<long long>(i - r, 0, end));
        const int hi = static_cast<int>(std::clamp<long long>(i + r, -1, end - 1));
        if (narrow) {
            LQProfileValue sum = 0;
            for (int j = lo; j <= hi; ++j)
                sum += p[i] > p[j] ? p[i] - p[j] : p[j] - p[i];
            d[i - start] = hi >= lo ? divideByWidth(sum, hi - lo + 1) : 0;
        } else {
            __int128 sum = 0;
            for (int j = lo; j <= hi; ++j)
                sum += p[i] > p[j] ? __int128(p[i]) - p[j] : __int128(p[j]) - p[i];
            d[i - start] = hi >= lo ? clampWide(sum / (hi - lo + 1)) : 0;
        }
        total += static_cast<double>(d[i - start]);
    }
    const float mean = static_cast<float>(total / m_length);
    double below = 0;
    int count = 0;
    for (LQProfileValue v : d)
        if (static_cast<float>(v) < mean) {
            below += static_cast<double>(v);
            ++count;
        }
    return count ? static_cast<float>(below / count) : mean;
}

int CLQProfile::FindProfileWidth()
{
    const Statistics& s = statistics(LQPT_INTENSITY, LQPD_RAW);
    if (s.max == s.min)
        return 10;
    const __int128 span = __int128(s.max) - s.min;
    return static_cast<int>(std::min<__int128>(255 / span, std::numeric_limits<int>::max()));
}

int CLQProfile::SetAnalysisData()
{
    if (!m_stats[LQPT_INTENSITY][LQPD_RAW].computed)
        return 0;
    SetGradient(1);
    SetLaplacian(1);
    Set3rdDiff(1);
    return 1;
}

void CLQProfile::markFindTypes(LQProfileFind find, int type)
{
    const CLQFloatArray& a = m_find[find];
    for (INT_PTR k = 0; k < a.GetSize(); ++k)
        if (m_length > 0)
            m_findTypes[sampleIndex(a[k])] = type;
}

int CLQProfile::FindSteps()
{
    CLQFloatArray& rising = m_find[LQPF_RISING_STEP];
    CLQFloatArray& falling = m_find[LQPF_FALLING_STEP];
    rising.RemoveAll();
    falling.RemoveAll();
    std::fill(m_findTypes.begin(), m_findTypes.end(), -1);

    const LQProfileValue* L = m_data[LQPT_LAPLACIAN][LQPD_SMOOTHED].data();
    int lastPositive = 0, lastNegative = 0;
    bool positivePending = false, negativePending = false;
    auto crossing = [&](int from, int to) {
        float x = (static_cast<float>(from) + static_cast<float>(to)) / 2.0f;
        if (to - from <= 1)
            GetLineInterceptX(LQPointF(static_cast<float>(from), static_cast<float>(L[from])),
                              LQPointF(static_cast<float>(to), static_cast<float>(L[to])), x);
        return x;
    };
    for (int i = std::max(m_startIndex[LQPT_LAPLACIAN], 0);
         i < std::min(m_endIndex[LQPT_LAPLACIAN], m_length); ++i) {
        if (L[i] < 0) {
            if (positivePending) {
                rising.Add(crossing(lastPositive, i));
                positivePending = false;
            }
            lastNegative = i;
            negativePending = true;
        } else if (L[i] > 0) {
            if (negativePending) {
                falling.Add(crossing(lastNegative, i));
                negativePending = false;
            }
            lastPositive = i;
            positivePending = true;
        }
    }
    RemoveSmallStep();
    markFindTypes(LQPF_RISING_STEP, LQPF_RISING_STEP);
    markFindTypes(LQPF_FALLING_STEP, LQPF_FALLING_STEP);
    FindStepDetails();
    return 1;
}

void CLQProfile::RemoveSmallStep()
{
    const Statistics& s = statistics(LQPT_3RD_DIFF, LQPD_SMOOTHED);
    const LQProfileValue* T = m_data[LQPT_3RD_DIFF][LQPD_SMOOTHED].data();
    const double peak =
        std::max(std::fabs(static_cast<double>(s.max)), std::fabs(static_cast<double>(s.min)));
    const double threshold = std::round(0.3 * peak);
    for (LQProfileFind f : {LQPF_RISING_STEP, LQPF_FALLING_STEP}) {
        CLQFloatArray& a = m_find[f];
        for (INT_PTR k = 0; k < a.GetSize();) {
            if (m_length <= 0 || std::fabs(static_cast<double>(T[sampleIndex(a[k])])) < threshold)
                a.RemoveAt(k);
            else
                ++k;
        }
    }
}

int CLQProfile::FindStepDetails()
{
    CLQFloatArray& centres = m_find[LQPF_CENTER_EDGE];
    CLQFloatArray& dark = m_find[LQPF_BLACK_EDGE];
    CLQFloatArray& bright = m_find[LQPF_WHITE_EDGE];
    CLQFloatArray& all = m_find[LQPF_ANY_EDGE];
    centres.RemoveAll();
    append(centres, m_find[LQPF_RISING_STEP]);
    append(centres, m_find[LQPF_FALLING_STEP]);
    sortAscending(centres);
    dark.RemoveAll();
    bright.RemoveAll();

    const LQProfileValue* T = m_data[LQPT_3RD_DIFF][LQPD_SMOOTHED].data();
    const float ratio = m_info.GetFindStepDRatio();
    const INT_PTR count = m_length > 0 ? centres.GetSize() : 0;
    for (INT_PTR k = 0; k < count; ++k) {
        const float x = centres[k];
        const float prev = k > 0 ? centres[k - 1] : static_cast<float>(m_startIndex[LQPT_3RD_DIFF]);
        const float next = k + 1 < count ? centres[k + 1] : static_cast<float>(m_endIndex[LQPT_3RD_DIFF]);
        auto t = [&](float pos) { return T[sampleIndex(pos)]; };
        const int type = m_findTypes[sampleIndex(x)];
        if (type == LQPF_RISING_STEP) {
            float r = x;
            for (float pos = x - 1; pos > prev && t(pos) < 0; pos -= 1)
                r = pos;
            dark.Add(x - (x - r) * ratio + 0.5f);
            r = x;
            for (float pos = x + 1; pos < next && t(pos) < 0; pos += 1)
                r = pos;
            bright.Add(x + (r - x) * ratio + 0.5f);
        } else if (type == LQPF_FALLING_STEP) {
            // Here the border includes the first position where the third difference stops being positive.
            float r = x;
            for (float pos = x - 1; pos > prev; pos -= 1) {
                r = pos;
                if (t(pos) <= 0)
                    break;
            }
            bright.Add(x - (x - r) * ratio + 0.5f);
            r = x;
            for (float pos = x + 1; pos < next; pos += 1) {
                r = pos;
                if (t(pos) <= 0)
                    break;
            }
            dark.Add(x + (r - x) * ratio + 0.5f);
        }
    }
    sortAscending(dark);
    sortAscending(bright);
    all.RemoveAll();
    append(all, dark);
    append(all, bright);
    append(all, centres);
    sortAscending(all);
    return all.GetSize() > 0;
}

int CLQProfile::firstEntry(float& position)
{
    const int type = m_info.GetFindType();
    if (type < LQPF_RISING_STEP || type > LQPF_ANY_EDGE)
        return -1;
    FindSteps();
    const CLQFloatArray& a = m_find[type];
    if (a.GetSize() == 0 || m_length <= 0)
        return 0;
    position = a[0];
    return 1;
}

int CLQProfile::FindSinglePoint(LQPointF& point)
{
    float position = 0;
    const int found = firstEntry(position);
    if (found < 0)
        return 0;
    point = found ? m_points[sampleIndex(position)] : LQPointF(0.0f, 0.0f);
    return found;
}

float CLQProfile::refinedShift(float entry) const
{
    // The step centre the entry belongs to: the entry itself, or for a border the nearest centre.
    const CLQFloatArray& centres = m_find[LQPF_CENTER_EDGE];
    if (centres.GetSize() == 0)
        return 0.0f;
    float centre = centres[0];
    for (INT_PTR k = 1; k < centres.GetSize(); ++k)
        if (std::fabs(centres[k] - entry) < std::fabs(centre - entry))
            centre = centres[k];
    // The smoothed Laplacian holds signed squares, which bend towards zero between the two samples around
    // the crossing and pull a straight interpolation towards the nearer sample; their signed roots are
    // nearly straight there.
    const int p = static_cast<int>(std::floor(centre)), i = p + 1;
    if (p < std::max(m_startIndex[LQPT_LAPLACIAN], 0) || i >= std::min(m_endIndex[LQPT_LAPLACIAN], m_length))
        return 0.0f;
    const LQProfileValue* L = m_data[LQPT_LAPLACIAN][LQPD_SMOOTHED].data();
    if (!((L[p] > 0 && L[i] < 0) || (L[p] < 0 && L[i] > 0)))
        return 0.0f; // a crossing over a run of zeros keeps its middle
    auto root = [](LQProfileValue v) {
        const double r = std::sqrt(std::fabs(static_cast<double>(v)));
        return v < 0 ? -r : r;
    };
    const double y1 = root(L[p]), y2 = root(L[i]);
    double t = y1 / (y1 - y2);
    // With a sample on either side as well, the crossing of the cubic through the four roots (it changes
    // sign between 0 and 1 as the roots do, so halving the bracket finds it).
    if (p - 1 >= std::max(m_startIndex[LQPT_LAPLACIAN], 0) &&
        i + 1 < std::min(m_endIndex[LQPT_LAPLACIAN], m_length)) {
        const double y0 = root(L[p - 1]), y3 = root(L[i + 1]);
        const double c1 = -y0 / 3 - y1 / 2 + y2 - y3 / 6, c2 = y0 / 2 - y1 + y2 / 2;
        const double c3 = -y0 / 6 + y1 / 2 - y2 / 2 + y3 / 6;
        auto cubic = [&](double u) { return y1 + u * (c1 + u * (c2 + u * c3)); };
        double lo = 0, hi = 1;
        for (int k = 0; k < 24; ++k) {
            const double mid = (lo + hi) / 2;
            ((cubic(mid) > 0) == (y1 > 0) ? lo : hi) = mid;
        }
        t = (lo + hi) / 2;
    }
    return static_cast<float>(p + t - centre);
}

int CLQProfile::FindSubPixelPoint(LQPointF& point)
{
    float position = 0;
    const int found = firstEntry(position);
    if (found < 0)
        return 0;
    if (!found) {
        point = LQPointF(0.0f, 0.0f);
        return 0;
    }
    position += refinedShift(position);
    const float along = std::clamp(position, 0.0f, static_cast<float>(m_length - 1));
    point = GetDisplacementPoint(m_start, GetLineRAD(m_start, m_end), along);
    return 1;
}
