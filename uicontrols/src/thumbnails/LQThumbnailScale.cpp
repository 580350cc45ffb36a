/*
 * Scales a block of 1, 3 or 4 channel pixels into a rectangle of a 32-bit QImage.
 * LQF_ThumbScaleArea averages the source area under each target pixel, with weights from areaTaps,
 * and hands over to LQF_ThumbScaleNearest if either side would grow. Both check their input with
 * usable and return without drawing when it fails. No state is kept between calls.
 */
#include <lquiex/LQThumbnailScale.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Tap
{
    int index;
    float weight;
};

// For every target position the source positions it covers and their weights (summing to 1): the
// covered length of each source cell over the scale. Only used for shrinking (or 1:1).
std::vector<std::vector<Tap>> areaTaps(int sourceLength, int targetLength)
{
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(targetLength));
    const double scale = static_cast<double>(sourceLength) / targetLength;
    for (int d = 0; d < targetLength; ++d) {
        // Shrinking 5 positions to 2 gives a scale of 2.5. Target 0 covers 0 to 2.5 and takes
        // sources 0, 1 and 2 with weights 0.4, 0.4 and 0.2; target 1 takes 2, 3 and 4 with 0.2,
        // 0.4 and 0.4.
        const double from = d * scale;
        const double to = std::min(from + scale, static_cast<double>(sourceLength));
        for (int s = static_cast<int>(std::floor(from)); s < sourceLength && s < to; ++s) {
            const double covered = std::min<double>(s + 1, to) - std::max<double>(s, from);
            // Rounding can leave a sliver of a neighbouring cell, which is dropped.
            if (covered > 1e-9)
                taps[d].push_back({s, static_cast<float>(covered / scale)});
        }
    }
    return taps;
}

// These checks keep the loops in bounds: the target must lie inside the image, and the format must
// be RGB32 because rows are written as QRgb.
bool usable(const LQThumbPixels& source, const QImage& image, const QRect& target)
{
    return source.data && source.width > 0 && source.height > 0 &&
           (source.channels == 1 || source.channels == 3 || source.channels == 4) && !target.isEmpty() &&
           image.format() == QImage::Format_RGB32 && image.rect().contains(target);
}

// The stride may be negative for pictures stored bottom-up; data then points at the top row, which
// lies last in memory.
const BYTE* row(const LQThumbPixels& source, int y) { return source.data + source.stride * y; }

// Adding 0.5 before truncating rounds to nearest, so 127.6 becomes 128. Channels are stored blue,
// green, red, hence the reversed order; a fourth one is ignored.
QRgb pixelOf(const float* v, int channels)
{
    auto c = [](float x) { return static_cast<int>(std::clamp(x + 0.5f, 0.0f, 255.0f)); };
    if (channels == 1) {
        const int g = c(v[0]);
        return qRgb(g, g, g);
    }
    return qRgb(c(v[2]), c(v[1]), c(v[0]));
}

} // namespace

void LQF_ThumbScaleArea(const LQThumbPixels& source, QImage& image, const QRect& target)
{
    if (!usable(source, image, target))
        return;
    if (target.width() > source.width || target.height() > source.height) {
        // Enlarging is not an average of areas; the nearest pixel keeps the picture sharp.
        LQF_ThumbScaleNearest(source, image, target);
        return;
    }
    const int ch = source.channels;
    const auto xTaps = areaTaps(source.width, target.width());
    const auto yTaps = areaTaps(source.height, target.height());
    const std::size_t rowValues = static_cast<std::size_t>(source.width) * ch;
    std::vector<float> columnSums(rowValues);
    std::vector<float> value(static_cast<std::size_t>(ch));
    // Each target row first blends its source rows into columnSums, then blends those sums across.
    // Splitting the two directions avoids visiting the full source rectangle for every target
    // pixel.
    for (int dy = 0; dy < target.height(); ++dy) {
        std::fill(columnSums.begin(), columnSums.end(), 0.0f);
        for (const Tap& ty : yTaps[dy]) {
            const BYTE* s = row(source, ty.index);
            float* acc = columnSums.data();
            for (std::size_t i = 0; i < rowValues; ++i)
                acc[i] += ty.weight * s[i];
        }
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(target.top() + dy)) + target.left();
        for (int dx = 0; dx < target.width(); ++dx) {
            std::fill(value.begin(), value.end(), 0.0f);
            for (const Tap& tx : xTaps[dx]) {
                const float* a = columnSums.data() + static_cast<std::size_t>(tx.index) * ch;
                for (int k = 0; k < ch; ++k)
                    value[k] += tx.weight * a[k];
            }
            out[dx] = pixelOf(value.data(), ch);
        }
    }
}

void LQF_ThumbScaleNearest(const LQThumbPixels& source, QImage& image, const QRect& target)
{
    if (!usable(source, image, target))
        return;
    const int ch = source.channels;
    // The source position of a target position: floor(d / (target / source)), as the usual resamplers
    // compute it, kept inside the source.
    auto picks = [](int sourceLength, int targetLength) {
        std::vector<int> p(static_cast<std::size_t>(targetLength));
        const double inverse = 1.0 / (static_cast<double>(targetLength) / sourceLength);
        // Enlarging 4 positions to 8 picks 0, 0, 1, 1, 2, 2, 3, 3. The cap guards against rounding
        // that would land one past the end.
        for (int d = 0; d < targetLength; ++d)
            p[d] = std::min(static_cast<int>(std::floor(d * inverse)), sourceLength - 1);
        return p;
    };
    const std::vector<int> xs = picks(source.width, target.width());
    const std::vector<int> ys = picks(source.height, target.height());
    for (int dy = 0; dy < target.height(); ++dy) {
        const BYTE* s = row(source, ys[dy]);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(target.top() + dy)) + target.left();
        for (int dx = 0; dx < target.width(); ++dx) {
            const BYTE* p = s + static_cast<std::size_t>(xs[dx]) * ch;
            out[dx] = ch == 1 ? qRgb(p[0], p[0], p[0]) : qRgb(p[2], p[1], p[0]);
        }
    }
}
