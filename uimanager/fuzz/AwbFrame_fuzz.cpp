// Reads arbitrary bytes as a live frame (header, then pixels) with an arbitrary buffer length, as the
// white-balance box copies it, and maps clicks of the box into the frame.

#include <lquimanager/CAWBBox.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte shortens the buffer the box is told about, so lengths below the data are tried too.
    if (size == 0)
        return 0;
    const std::size_t cut = data[0] % 64;
    std::vector<std::uint8_t> frame(data + 1, data + size);
    const std::size_t told = frame.size() > cut ? frame.size() - cut : 0;
    const QImage image = CAWBBox::CopyFrame(frame.empty() ? nullptr : frame.data(), told);
    if (!image.isNull()) {
        BITMAPINFOHEADER header{};
        std::memcpy(&header, frame.data(), sizeof header);
        if (header.biBitCount != 32 ||
            static_cast<std::size_t>(image.width()) * image.height() * 4 + 40 > told)
            std::abort();
        for (int x : {-5, 0, image.width() / 2, image.width(), image.width() + 9}) {
            const CRect r = CAWBBox::WhiteBalanceRect(x, image.height() - 1, image.width(), image.height());
            if (r.left < 0 || r.top < 0 || r.right > image.width() || r.bottom > image.height() ||
                r.left > r.right)
                std::abort();
        }
    }
    return 0;
}
