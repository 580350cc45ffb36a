/*
 * Supplies three 8-bit masks, one per Kind, each read from a mask file or computed here. Load goes
 * through the kinds one by one, so a folder with a single usable file yields that file's mask
 * beside two computed ones. The constructor loads with an empty folder, which leaves all three
 * computed.
 */
#include <mosaicbuilder/CMosaicMasks.h>

#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace {

using Anchors = std::initializer_list<std::pair<double, double>>;

// Piecewise linear through the anchors, flat beyond the last one.
double through(Anchors anchors, double x)
{
    auto prev = *anchors.begin();
    if (x <= prev.first)
        return prev.second;
    for (const auto& a : anchors) {
        // Anchors must ascend in x, or this divides by zero. Row 20 of the edge mask lies between
        // {10, 54} and {30, 150}: 54 + 96 * 10 / 20 = 102.
        if (x <= a.first)
            return prev.second + (a.second - prev.second) * (x - prev.first) / (a.first - prev.first);
        prev = a;
    }
    return prev.second;
}

uchar weight(double v) { return cv::saturate_cast<uchar>(std::lround(v)); }

// Rises from the top row into a full block from row 64 down; falls towards both side columns.
cv::Mat edgeMask()
{
    const Anchors rows = {{0, 34}, {10, 54}, {30, 150}, {50, 232}, {64, 255}};
    const Anchors sides = {{0, 7}, {1, 10}, {2, 17}, {5, 34}, {10, 48}, {20, 91}, {50, 238}, {64, 255}};
    cv::Mat m(256, 256, CV_8U);
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.cols; ++x)
            m.at<uchar>(y, x) = weight(through(rows, y) * through(sides, std::min(x, 255 - x)) / 255.0);
    return m;
}

cv::Mat wholeMask()
{
    const Anchors sides = {{0, 33}, {8, 90}, {24, 200}, {48, 255}};
    cv::Mat m(256, 256, CV_8U);
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.cols; ++x)
            m.at<uchar>(y, x) =
                weight(through(sides, std::min(y, 255 - y)) * through(sides, std::min(x, 255 - x)) / 255.0);
    return m;
}

// Share of the tile against the two covered sides: even on the diagonal, 255 along the bottom row and
// the right column.
cv::Mat cornerMask()
{
    constexpr int n = 362;
    constexpr double gamma = 0.8;
    cv::Mat m(n, n, CV_8U);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double u = x / double(n - 1), v = y / double(n - 1);
            const double a = std::pow(u * v, gamma), b = std::pow((1 - u) * (1 - v), gamma);
            // At the top right and bottom left corners both products are 0, so the quotient is
            // undefined and 128 stands in.
            m.at<uchar>(y, x) = weight(a + b > 0 ? 255.0 * a / (a + b) : 128.0);
        }
    return m;
}

} // namespace

cv::Mat CMosaicMasks::BuiltIn(Kind kind)
{
    switch (kind) {
    case Corner:
        return cornerMask();
    case Edge:
        return edgeMask();
    case Whole:
        break;
    }
    return wholeMask();
}

cv::Mat CMosaicMasks::ReadMaskFile(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path), "bmp");
    const QSize size = reader.size();
    // The size is checked before the pixels are decoded, so an oversized image is turned away
    // early.
    if (!reader.canRead() || size.width() < 1 || size.height() < 1 || size.width() > kMaxMaskSide ||
        size.height() > kMaxMaskSide)
        return {};
    const QImage image = reader.read();
    if (image.isNull() || image.depth() != 8 || image.size() != size)
        return {};
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    cv::Mat m(grey.height(), grey.width(), CV_8U);
    // Copied row by row because QImage pads its lines to four bytes: 362 pixels take 364.
    for (int y = 0; y < m.rows; ++y)
        std::memcpy(m.ptr(y), grey.constScanLine(y), static_cast<std::size_t>(m.cols));
    return m;
}

void CMosaicMasks::Load(const std::string& folder)
{
    // Indexed by Kind, so the order must follow the enum.
    static const char* const names[] = {"MaskLT.msk", "MaskT.msk", "MaskTotal.msk"};
    for (int k = Corner; k <= Whole; ++k) {
        // The name is appended directly, so folder must end with a separator.
        cv::Mat m = folder.empty() ? cv::Mat() : ReadMaskFile(folder + names[k]);
        m_fromFile[k] = !m.empty();
        m_masks[k] = m.empty() ? BuiltIn(static_cast<Kind>(k)) : std::move(m);
    }
}

CMosaicMasks::CMosaicMasks() { Load({}); }
