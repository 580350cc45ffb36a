/*
 * Turns one captured sample into a bottom-up 32-bit picture. SetSource must have accepted a format
 * before Convert can succeed; Convert then takes one of two ways. YUYV rows are converted
 * directly, while JPEG samples are decoded by libv4lconvert into a BGR buffer kept between calls
 * and then widened to four bytes per pixel. Both ways check the sample before they touch the
 * caller's buffer.
 */
#include <lqcapturelayer/LqFrameConverter.h>

#include "LqYuyvConvert.h"

#include <cerrno>
#include <cstring>

#include <libv4l-plugin.h>
#include <libv4lconvert.h>
#include <linux/videodev2.h>

namespace {

// At this limit the BGR picture takes 16384 * 16384 * 3 = 805306368 bytes, which still fits the
// int sizes passed to the library. Raising the limit needs that sum done again.
constexpr int kMaxSide = 16384;

// The converter asks its device for capabilities once; it converts samples only, so it gets a
// capture device that answers nothing else and never touches a real descriptor.
int converterIoctl(void*, int, unsigned long request, void* argument)
{
    if (request == VIDIOC_QUERYCAP) {
        auto* caps = static_cast<v4l2_capability*>(argument);
        std::memset(caps, 0, sizeof *caps);
        std::memcpy(caps->driver, "lqconvert", 10);
        std::memcpy(caps->card, "lqconvert", 10);
        caps->device_caps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
        caps->capabilities = caps->device_caps | V4L2_CAP_DEVICE_CAPS;
        return 0;
    }
    errno = EINVAL;
    return -1;
}

const libv4l_dev_ops& converterOps()
{
    // Built once and shared by all converters; the members not set here stay null.
    static const libv4l_dev_ops ops = [] {
        libv4l_dev_ops o{};
        o.ioctl = converterIoctl;
        return o;
    }();
    return ops;
}

} // namespace

LqFrameConverter::LqFrameConverter()
{
    // No descriptor is needed, since the capability query is answered by converterIoctl. A null
    // result is kept, and Convert then returns false.
    m_data = v4lconvert_create_with_dev_ops(-1, nullptr, &converterOps());
}

LqFrameConverter::~LqFrameConverter()
{
    if (m_data)
        v4lconvert_destroy(m_data);
}

bool LqFrameConverter::SetSource(std::uint32_t pixelFormat, int width, int height, int bytesPerLine)
{
    // A refused format leaves the previous source in force.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || bytesPerLine < 0)
        return false;
    m_pixelFormat = pixelFormat;
    m_width = width;
    m_height = height;
    m_bytesPerLine = bytesPerLine;
    return true;
}

bool LqFrameConverter::Convert(const BYTE* data, std::size_t length, std::vector<BYTE>& out)
{
    // The upper bound on the length keeps the later cast to int from overflowing.
    if (!m_data || !data || m_width <= 0 || length == 0 || length > 0x7FFFFFFF)
        return false;
    v4l2_format source{};
    source.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    source.fmt.pix.width = static_cast<__u32>(m_width);
    source.fmt.pix.height = static_cast<__u32>(m_height);
    source.fmt.pix.pixelformat = m_pixelFormat;
    source.fmt.pix.field = V4L2_FIELD_NONE;
    source.fmt.pix.bytesperline = static_cast<__u32>(m_bytesPerLine);
    source.fmt.pix.sizeimage = static_cast<__u32>(length);
    const std::size_t bgrStride = static_cast<std::size_t>(m_width) * 3;
    v4l2_format target = source;
    target.fmt.pix.pixelformat = V4L2_PIX_FMT_BGR24;
    target.fmt.pix.bytesperline = static_cast<__u32>(bgrStride);
    target.fmt.pix.sizeimage = static_cast<__u32>(bgrStride * m_height);
    const std::size_t stride = static_cast<std::size_t>(m_width) * 4;
    if (m_pixelFormat == V4L2_PIX_FMT_YUYV) {
        // Uncompressed samples must hold the whole frame.
        const std::size_t line =
            m_bytesPerLine ? static_cast<std::size_t>(m_bytesPerLine) : static_cast<std::size_t>(m_width) * 2;
        // At 640 x 480 without padding a line is 1280 bytes, so a sample below 614400 bytes is
        // refused. Longer lines are allowed, and their padding is skipped because each row starts
        // at line * r.
        if (line < static_cast<std::size_t>(m_width) * 2 || length < line * m_height)
            return false;
        out.resize(GetOutputSize());
        for (int r = 0; r < m_height; ++r)
            lqcapture::YuyvRowToRgb32(data + line * r, out.data() + stride * (m_height - 1 - r),
                                      static_cast<std::size_t>(m_width));
        return true;
    }
    if (m_pixelFormat != V4L2_PIX_FMT_MJPEG && m_pixelFormat != V4L2_PIX_FMT_JPEG)
        return false;
    m_bgr.resize(bgrStride * m_height);
    const int written =
        v4lconvert_convert(m_data, &source, &target, const_cast<BYTE*>(data), static_cast<int>(length),
                           m_bgr.data(), static_cast<int>(m_bgr.size()));
    // An error or a partly decoded picture ends here, before `out` is resized or written.
    if (written != static_cast<int>(m_bgr.size()))
        return false;
    out.resize(GetOutputSize());
    for (int r = 0; r < m_height; ++r) {
        const BYTE* from = m_bgr.data() + bgrStride * r;
        BYTE* to = out.data() + stride * (m_height - 1 - r);
        for (int x = 0; x < m_width; ++x) {
            to[4 * x] = from[3 * x];
            to[4 * x + 1] = from[3 * x + 1];
            to[4 * x + 2] = from[3 * x + 2];
            to[4 * x + 3] = 0;
        }
    }
    return true;
}
