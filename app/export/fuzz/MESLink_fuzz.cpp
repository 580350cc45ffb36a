// Plays a MES host whose every frame comes from the input: the first 16 bytes answer the start, each
// later 16 answer the link's next request, and the input's end closes the host. The link runs a start,
// two exchanges over a measure with values of several kinds, and the end.

#include <quendalexport/CGVLMESHostLink.h>
#include <quendalexport/CGVLMESWire.h>

#include <testsupport/ResultModelScene.h>

#include <gaugeengine/GEResultIDs.h>

#include <mfcwnd/MessageBox.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Reads whole requests and answers each with the next piece of the input.
void playHost(int fd, const std::uint8_t* data, std::size_t size)
{
    std::size_t at = 0;
    auto answer = [&] {
        const std::size_t n = std::min(gvlmes::kFrameSize, size - at);
        if (n && ::send(fd, data + at, n, MSG_NOSIGNAL) != static_cast<ssize_t>(n))
            return false;
        at += n;
        return at < size;
    };
    if (answer()) {
        gvlmes::Bytes request{};
        for (;;) {
            std::size_t got = 0;
            while (got < request.size()) {
                const ssize_t n = ::recv(fd, request.data() + got, request.size() - got, 0);
                if (n <= 0)
                    break;
                got += static_cast<std::size_t>(n);
            }
            gvlmes::Frame frame;
            if (got < request.size() || !gvlmes::Decode(request.data(), request.size(), frame) || !answer())
                break;
        }
    }
    ::close(fd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool hooked = [] {
        SetMessageBoxHook([](const MessageBoxRequest&) { return IDOK; });
        return true;
    }();
    (void)hooked;
    static lqtest::ResultModelScene scene;
    static CGEMeasureBase* measure = [] {
        lqtest::ResultElementSpec x;
        x.id = CLQGUID(GEID_RESULT_X);
        x.measure = 1.5;
        lqtest::ResultElementSpec area = x;
        area.id = CLQGUID(GEID_RESULT_AREA);
        return scene.AddMeasure("M", {{x, area, x}});
    }();

    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return 0;
    std::thread host(playHost, ends[1], data, size);
    {
        CGVLMESHostLink link(CString("/nonexistent/CarvoyMES.so"), CString("/nonexistent/QuendalMESHost"));
        link.SetCallTimeout(200);
        link.SetOutputUnit([] { return LQCU_MM; });
        link.AttachHost(ends[0], -1);
        link.Start();
        link.SendValues(measure);
        link.SendValues(measure);
        link.End();
    }
    host.join();
    return 0;
}
