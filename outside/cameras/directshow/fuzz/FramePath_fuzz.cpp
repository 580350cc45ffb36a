// Any sample bytes and length through the V4L2 conversion into the RGB32 frame the plug-ins copy.
#include <lqcapturelayer/LqFrameConverter.h>

#include <cstddef>
#include <cstdint>

#include <linux/videodev2.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    // The first bytes choose the format and size, the rest is the sample.
    const std::uint32_t format = (data[0] & 1) ? V4L2_PIX_FMT_MJPEG : V4L2_PIX_FMT_YUYV;
    const int width = 2 * (1 + data[1] % 64);
    const int height = 1 + data[2] % 64;
    const int bytesPerLine = (data[3] & 1) ? width * 2 + (data[3] >> 1) : 0;
    static LqFrameConverter converter;
    std::vector<BYTE> out;
    if (converter.SetSource(format, width, height, bytesPerLine) &&
        converter.Convert(data + 4, size - 4, out) && out.size() != converter.GetOutputSize())
        __builtin_trap();
    return 0;
}
