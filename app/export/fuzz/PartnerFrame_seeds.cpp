// Writes the frames the partner channel exchanges into the folder given: every request, the replies and
// the quit.

#include <quendalexport/GVLPartnerFrame.h>

#include <testsupport/FuzzSupport.h>

#include <string>

int main(int argc, char** argv)
{
    using namespace GVLPartner;
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        const std::string frames[] = {
            EncodeFrame(kSendToGavrel, "/run/user/1000/partner/data.ini"),
            EncodeFrame(kPropertyCheck) + EncodeFrame(kSendToStorage, "x"),
            EncodeReply(kPropertyCheck, kDone, -1),
            EncodeReply(kError, kBadFrame),
            EncodeFrame(kStorageQuit),
        };
        int n = 0;
        for (const std::string& frame : frames) {
            // The first byte picks the chunk size of the fuzz target.
            const std::string seed = std::string(1, static_cast<char>(n)) + frame;
            lqfuzz::WriteFile(dir + "/frame-" + std::to_string(n++), seed.data(), seed.size());
        }
        return 0;
    });
}
