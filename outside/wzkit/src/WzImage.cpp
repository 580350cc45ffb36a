/*
 * Resizes, pads, crops and turns images, and reads the coverage byte of 4-byte canvases. The
 * functions keep no shared state, and results come back as new images, so the inputs stay
 * unchanged. Level scaling takes its factor from the zoom table and averages whole blocks, while
 * free resizing picks its interpolation by direction. The bounds of a whole canvas come from the
 * same mask code that serves a partial area.
 */
#include <wzkit/WzImage.h>

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {

constexpr int kCoverage = 3;

bool isCanvas(const cv::Mat& m) { return m.type() == CV_8UC4; }

cv::Mat resampled(const cv::Mat& image, cv::Size size)
{
    if (image.empty() || size.width <= 0 || size.height <= 0)
        return {};
    // Both sides must shrink for area averaging: 200 x 100 to 100 x 100 keeps its height and so
    // goes linear.
    const bool shrinking = size.width < image.cols && size.height < image.rows;
    cv::Mat out;
    cv::resize(image, out, size, 0, 0, shrinking ? cv::INTER_AREA : cv::INTER_LINEAR);
    return out;
}

} // namespace

double WzZoomFactor(int level)
{
    switch (level) {
    case 5:
        return 0.125;
    case 6:
        return 0.25;
    case 7:
        return 0.5;
    case 8:
        return 1.0;
    default:
        return 0.0;
    }
}

cv::Mat WzResizeMargins(const cv::Mat& image, int l, int t, int r, int b, const cv::Scalar& colour)
{
    // Crop first, so that a crop and a growth on opposite sides never touch the new pixels.
    const int cropL = l < 0 ? -l : 0, cropT = t < 0 ? -t : 0, cropR = r < 0 ? -r : 0, cropB = b < 0 ? -b : 0;
    // Summed in 64 bits, so two large crops cannot wrap round to a positive size.
    const int64_t w = int64_t(image.cols) - cropL - cropR, h = int64_t(image.rows) - cropT - cropB;
    if (w <= 0 || h <= 0)
        return cv::Mat(0, 0, image.type());
    const cv::Mat kept = image(cv::Rect(cropL, cropT, int(w), int(h)));
    // Coverage is forced to 0 here, whatever colour[3] holds.
    const cv::Scalar fill =
        isCanvas(image) ? cv::Scalar(colour[0], colour[1], colour[2], 0) : cv::Scalar::all(colour[0]);
    cv::Mat out;
    cv::copyMakeBorder(kept, out, std::max(t, 0), std::max(b, 0), std::max(l, 0), std::max(r, 0),
                       cv::BORDER_CONSTANT, fill);
    return out;
}

cv::Mat WzResizeToLevel(const cv::Mat& image, int level)
{
    // The factors are exact powers of two, so both the comparison with 0.0 and the 1/f below are
    // exact.
    const double f = WzZoomFactor(level);
    if (f == 0.0)
        return {};
    // Whole blocks of 1/f x 1/f pixels only, so that any block-aligned part resamples to the same pixels
    // as the whole image: a display copy can then be refreshed where the canvas changed.
    const int k = static_cast<int>(1.0 / f);
    // At level 5, k is 8: a width of 1003 gives 125 columns from the first 1000, and the last 3
    // are dropped.
    const cv::Size size(image.cols / k, image.rows / k);
    if (k == 1 || size.width < 1 || size.height < 1)
        return k == 1 ? image.clone() : cv::Mat();
    cv::Mat out;
    cv::resize(image(cv::Rect(0, 0, size.width * k, size.height * k)), out, size, 0, 0, cv::INTER_AREA);
    return out;
}

cv::Mat WzResizeTo(const cv::Mat& image, cv::Size size) { return resampled(image, size); }

cv::Mat WzRotateClockwise(const cv::Mat& image, int degrees)
{
    cv::Mat out;
    switch (degrees) {
    case 0:
        return image.clone();
    case 90:
        cv::rotate(image, out, cv::ROTATE_90_CLOCKWISE);
        return out;
    case 180:
        cv::rotate(image, out, cv::ROTATE_180);
        return out;
    case 270:
        cv::rotate(image, out, cv::ROTATE_90_COUNTERCLOCKWISE);
        return out;
    default:
        return {};
    }
}

cv::Mat WzCoverageMask(const cv::Mat& canvas, const cv::Rect& area, cv::Rect* bounds)
{
    cv::Mat mask = cv::Mat::zeros(std::max(area.height, 0), std::max(area.width, 0), CV_8U);
    if (bounds)
        *bounds = {};
    if (!isCanvas(canvas) || mask.empty())
        return mask;
    const cv::Rect inside = area & cv::Rect(0, 0, canvas.cols, canvas.rows);
    if (inside.empty())
        return mask;
    cv::Mat coverage;
    cv::extractChannel(canvas(inside), coverage, kCoverage);
    // A view into mask, already of the right size and type, so compare writes through it instead
    // of allocating. With area.x = -10, canvas column 0 lands in mask column 10.
    cv::Mat part = mask(inside - area.tl());
    cv::compare(coverage, 0, part, cv::CMP_NE);
    if (bounds)
        *bounds = cv::boundingRect(mask);
    return mask;
}

cv::Rect WzCoveredBounds(const cv::Mat& canvas)
{
    cv::Rect bounds;
    // The area starts at the origin, so area-relative bounds are canvas coordinates.
    WzCoverageMask(canvas, cv::Rect(0, 0, canvas.cols, canvas.rows), &bounds);
    return bounds;
}
