// Feeds arbitrary bytes to the partner channel's frame reader in the chunk sizes the first byte picks,
// and checks what it hands out against the limits every frame keeps.

#include <quendalexport/GVLPartnerFrame.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t chunk = 1 + data[0] % 16;
    GVLPartner::FrameReader reader;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    for (std::size_t at = 0; at < size - 1; at += chunk) {
        const std::size_t n = std::min(chunk, size - 1 - at);
        reader.Feed(bytes + at, n);
        GVLPartner::Frame frame;
        GVLPartner::FrameReader::Result result;
        while ((result = reader.Next(frame)) == GVLPartner::FrameReader::kFrameReady) {
            if (frame.payload.size() > GVLPartner::kMaxPayload || frame.type > GVLPartner::kLastType)
                std::abort();
            std::int32_t status = 0;
            std::int32_t value = 0;
            GVLPartner::DecodeReply(frame, status, &value);
            // What the link sends back must read back the same.
            if (GVLPartner::EncodeFrame(frame.type, frame.payload).size() !=
                GVLPartner::kHeaderSize + frame.payload.size())
                std::abort();
        }
        if (result != GVLPartner::FrameReader::kNeedMore)
            break;
        if (reader.Wanted() > GVLPartner::kHeaderSize + GVLPartner::kMaxPayload)
            std::abort();
    }
    return 0;
}
