// Feeds arbitrary bytes, cut where the input says, to the receive framer of the serial stages in text
// and in binary mode, and checks what it hands on: bounded lines, packets of whole hexadecimal pairs.

#include <lqbase/CLQLineFramer.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const bool binary = data[0] & 1;
    const std::size_t chunk = 1 + data[1] % 120;
    data += 2;
    size -= 2;
    CLQLineFramer framer;
    auto check = [binary](const CString& line) {
        const int length = line.GetLength();
        if (binary) {
            if (length % 2 || length > 2 * static_cast<int>(CLQLineFramer::kPacketSize))
                std::abort();
        } else if (length > static_cast<int>(CLQLineFramer::kMaxLine) || line.Find('\r') >= 0) {
            std::abort();
        }
    };
    for (std::size_t at = 0; at < size; at += chunk)
        framer.Feed(data + at, size - at < chunk ? size - at : chunk, binary, check);
    return 0;
}
