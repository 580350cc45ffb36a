/*
 * Makes the frames of a simulated camera as bottom-up DIBs, either from an image file or from a
 * moving pattern. SetFormat and SetImageFile do the costly work once, laying out rows in the
 * frame's own pixel format, so that Next has only to copy rows and stamp them. An empty
 * m_imageRows is what selects the pattern. Next counts a frame before it decides to drop it, so a
 * reader of the stamps sees a gap in the counter.
 */
#include <lqsimframe/LqSimFrame.h>

#include <QImage>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cstring>

namespace {

// Pattern bytes repeat after 256 pixels, so a row needs only this many extra pixels to start at
// any shift.
constexpr int kPeriod = 256;
constexpr int kMaxSide = 16384;

// Opens the file and checks its header's size against the bounds before anything is decoded.
bool openImage(QImageReader& reader, const std::string& path, int& width, int& height, std::string& error)
{
    reader.setFileName(QString::fromStdString(path));
    const QSize size = reader.size();
    if (!size.isValid()) {
        error = "cannot read the image file " + path + ": " + reader.errorString().toStdString();
        return false;
    }
    // The product is taken in 64 bits. 9000 x 9000 passes both side checks but has 81,000,000
    // pixels and is refused here.
    if (size.width() > kMaxSide || size.height() > kMaxSide ||
        static_cast<long long>(size.width()) * size.height() > LqSimFrame::kMaxImagePixels) {
        error = "the image file " + path + " is too large (" + std::to_string(size.width()) + " x " +
                std::to_string(size.height()) + ")";
        return false;
    }
    // Written only after both checks, so a failure leaves the caller's values alone.
    width = size.width();
    height = size.height();
    return true;
}

} // namespace

// Lets Next deliver pattern frames in the default format before any SetFormat.
LqSimFrame::LqSimFrame() { BuildPattern(); }

bool LqSimFrame::SetFormat(int width, int height, int bitCount)
{
    // Everything is checked before the first assignment, so a refused format leaves the old one
    // working.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
        (bitCount != 8 && bitCount != 24 && bitCount != 32))
        return false;
    m_width = width;
    m_height = height;
    m_bitCount = bitCount;
    BuildPattern();
    // The loaded image is kept at its own size in 32 bits, so a new format is served from memory
    // without reading the file again.
    BuildImageRows();
    return true;
}

bool LqSimFrame::ReadImageSize(const std::string& path, int& width, int& height, std::string& error)
{
    QImageReader reader;
    return openImage(reader, path, width, height, error);
}

bool LqSimFrame::SetImageFile(const std::string& path, std::string& error)
{
    // Cleared first, so every failure below falls back to the pattern instead of the earlier
    // image.
    ClearImage();
    QImageReader reader;
    int width = 0, height = 0;
    if (!openImage(reader, path, width, height, error))
        return false;
    // A decoder that finds another size than its header said is not trusted either.
    QImage image = reader.read();
    if (image.isNull() || image.width() != width || image.height() != height) {
        error = "cannot read the image file " + path + ": " + reader.errorString().toStdString();
        return false;
    }
    // BuildImageRows relies on this layout: four bytes a pixel, blue first on a little-endian
    // machine.
    image = image.convertToFormat(QImage::Format_RGB32);
    m_imageWidth = width;
    m_imageHeight = height;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    m_image.resize(rowBytes * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(m_image.data() + rowBytes * y, image.constScanLine(y), rowBytes);
    BuildImageRows();
    return true;
}

void LqSimFrame::ClearImage()
{
    m_image.clear();
    m_imageRows.clear();
    m_imageWidth = m_imageHeight = 0;
}

void LqSimFrame::BuildImageRows()
{
    m_imageRows.clear();
    if (m_image.empty())
        return;
    const int bytes = m_bitCount / 8;
    // The zeros are the black of the pixels that a smaller image does not cover.
    m_imageRows.assign(static_cast<std::size_t>(m_width) * m_height * bytes, 0);
    const int width = std::min(m_width, m_imageWidth);
    for (int y = 0; y < std::min(m_height, m_imageHeight); ++y) {
        const BYTE* in = m_image.data() + static_cast<std::size_t>(y) * m_imageWidth * 4;
        BYTE* out = m_imageRows.data() + static_cast<std::size_t>(y) * m_width * bytes;
        for (int x = 0; x < width; ++x, in += 4, out += bytes) {
            if (bytes == 1) {
                // The usual luma weights, rounded.
                *out = static_cast<BYTE>((in[2] * 299 + in[1] * 587 + in[0] * 114 + 500) / 1000);
            } else {
                std::memcpy(out, in, 3);
                if (bytes == 4)
                    out[3] = 0;
            }
        }
    }
}

void LqSimFrame::BuildPattern()
{
    const int bytes = m_bitCount / 8;
    m_pattern.resize(static_cast<std::size_t>(m_width + kPeriod) * bytes);
    // Channels lie 85 apart: pixel 1 at 24 bits is 1, 86, 171. The cast wraps the value at 256.
    for (int x = 0; x < m_width + kPeriod; ++x)
        for (int c = 0; c < bytes; ++c)
            m_pattern[static_cast<std::size_t>(x) * bytes + c] = static_cast<BYTE>(x + c * 85);
}

void LqSimFrame::SetRate(double framesPerSecond)
{
    // Zero, a negative rate and NaN all become 0, which IsDue takes as no limit.
    m_rate = framesPerSecond > 0 ? framesPerSecond : 0;
    m_last = {};
}

bool LqSimFrame::IsDue() const
{
    if (!m_connected)
        return false;
    if (m_rate <= 0)
        return true;
    const auto period = std::chrono::duration<double>(1.0 / m_rate);
    return std::chrono::steady_clock::now() - m_last >= period;
}

bool LqSimFrame::Next(BYTE* bits, int stride)
{
    if (!bits || stride < GetStride() || !IsDue())
        return false;
    // Time and counter advance before the drop test, so a dropped frame uses up its period and its
    // number. With m_dropEvery 2, frames 2, 4 and 6 are dropped.
    m_last = std::chrono::steady_clock::now();
    ++m_counter;
    if (m_dropEvery > 0 && m_counter % static_cast<std::uint32_t>(m_dropEvery) == 0)
        return false;
    const int bytes = m_bitCount / 8;
    const std::size_t rowBytes = static_cast<std::size_t>(m_width) * bytes;
    // The test on m_imageRows lets just one of the two loops run. Both copy rowBytes only, leaving
    // the stride's padding untouched.
    for (int y = 0; y < m_height && !m_imageRows.empty(); ++y)
        std::memcpy(bits + static_cast<std::ptrdiff_t>(m_height - 1 - y) * stride,
                    m_imageRows.data() + rowBytes * y, rowBytes);
    for (int y = 0; y < m_height && m_imageRows.empty(); ++y) {
        // Image row y (from the top) is stored at DIB row height - 1 - y.
        const int shift = static_cast<int>((static_cast<std::uint32_t>(y) + m_counter) % kPeriod);
        std::memcpy(bits + static_cast<std::ptrdiff_t>(m_height - 1 - y) * stride,
                    m_pattern.data() + static_cast<std::size_t>(shift) * bytes, rowBytes);
    }
    // The stamp replaces the first pixels of the image's top row, the last row in memory; narrower
    // frames go without one.
    if (rowBytes >= kStampBytes) {
        BYTE* top = bits + static_cast<std::ptrdiff_t>(m_height - 1) * stride;
        const std::uint64_t now = Now();
        std::memcpy(top, &m_counter, 4);
        std::memcpy(top + 4, &now, 8);
    }
    return true;
}

// The size and bit count must be those the frame was made with, since they locate the stamp. On
// false the outputs are untouched.
bool LqSimFrame::ReadStamp(const BYTE* bits, int stride, int width, int height, int bitCount,
                           std::uint32_t& counter, std::uint64_t& microseconds)
{
    if (!bits || height < 1 || width < 1 || static_cast<long long>(width) * (bitCount / 8) < kStampBytes)
        return false;
    const BYTE* top = bits + static_cast<std::ptrdiff_t>(height - 1) * stride;
    std::memcpy(&counter, top, 4);
    std::memcpy(&microseconds, top + 4, 8);
    return true;
}

// Steady clock time, not the time of day: good for differences against other stamps, and never set
// back.
std::uint64_t LqSimFrame::Now()
{
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}
