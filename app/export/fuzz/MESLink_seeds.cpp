// Writes the frames a sound host sends: ready with all or some exports, and the replies of an exchange
// that asks for X, one that asks for nothing and one whose module lacks SetValue.

#include <quendalexport/CGVLMESWire.h>

#include <testsupport/FuzzSupport.h>

#include <string>
#include <vector>

namespace {

// Joins the encoded frames with no separator. That works because every frame has the same size and
// the fuzz target cuts its input by that size.
std::string frames(const std::vector<gvlmes::Frame>& list)
{
    std::string out;
    for (const gvlmes::Frame& frame : list) {
        const gvlmes::Bytes bytes = gvlmes::Encode(frame);
        out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    return out;
}

// Builds the type as the host does, from the request's code with the reply bit added.
gvlmes::Frame reply(std::uint8_t request, std::int32_t value = 0, std::uint8_t status = gvlmes::kDone)
{
    return {static_cast<std::uint8_t>(request | gvlmes::kReply), status, value, 0.0};
}

} // namespace

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        const gvlmes::Frame all{gvlmes::kReady, gvlmes::kLoaded, gvlmes::kAllExports, 0.0};
        // One yes, item 0, then two SetValue replies, matching the measure in the fuzz target,
        // which holds X twice.
        const std::string exchange = frames({reply(gvlmes::kIsRequest, 1), reply(gvlmes::kGetItemValue, 0),
                                             reply(gvlmes::kSetValue), reply(gvlmes::kSetValue)});
        // The first seed is a full run of 2 + 4 + 4 + 1 = 11 frames. In the second, both exchanges
        // end at the IsRequest reply of 0. The third clears one export bit and has no SetValue
        // reply. The last is a single frame, as a host that refuses its module sends nothing more.
        const std::string seeds[] = {
            frames({all, reply(gvlmes::kStartModule)}) + exchange + exchange +
                frames({reply(gvlmes::kEndModule)}),
            frames({all, reply(gvlmes::kStartModule), reply(gvlmes::kIsRequest, 0),
                    reply(gvlmes::kIsRequest, 0), reply(gvlmes::kEndModule)}),
            frames({{gvlmes::kReady, gvlmes::kLoaded, gvlmes::kAllExports & ~gvlmes::kHasSetValue, 0.0},
                    reply(gvlmes::kStartModule),
                    reply(gvlmes::kIsRequest, 1),
                    reply(gvlmes::kGetItemValue, 16)}),
            frames({{gvlmes::kReady, gvlmes::kRefused, 0, 0.0}}),
        };
        // Files are numbered by position, host-0 to host-3, so a seed inserted earlier renames
        // those after it.
        int n = 0;
        for (const std::string& seed : seeds)
            lqfuzz::WriteFile(dir + "/host-" + std::to_string(n++), seed.data(), seed.size());
        return 0;
    });
}
