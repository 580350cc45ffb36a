// QuendalMESHost: loads the site's MES module in a process of its own and answers the program's calls
// for it over the socketpair end it gets as descriptor 3, so a module that crashes or hangs takes only
// this process down. The module's dialog lives here with its own event loop; no event of the program
// reaches it. Usage: QuendalMESHost <absolute module path>

#include <quendalexport/CGVLMESWire.h>

#include <QApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr const char* kExportNames[] = {"StartModule",  "EndModule", "IsRequest",
                                        "GetItemValue", "SetValue",  "GetDialog"};

bool sendFrame(const gvlmes::Frame& frame)
{
    const gvlmes::Bytes bytes = gvlmes::Encode(frame);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(gvlmes::kHostFd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// The whole next frame; false when the program is gone or sent something else than a frame.
bool readFrame(gvlmes::Frame& frame)
{
    gvlmes::Bytes bytes{};
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::recv(gvlmes::kHostFd, bytes.data() + got, bytes.size() - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += static_cast<std::size_t>(n);
    }
    return gvlmes::Decode(bytes.data(), bytes.size(), frame);
}

class Host
{
public:
    explicit Host(void* module) : m_module(module) {}

    std::uint32_t Exports() const
    {
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < std::size(kExportNames); ++i)
            if (symbol(static_cast<int>(i)))
                bits |= 1u << i;
        return bits;
    }

    // Runs one request; false once the program ends the link.
    bool Answer(const gvlmes::Frame& request)
    {
        gvlmes::Frame reply;
        reply.type = static_cast<std::uint8_t>(request.type | gvlmes::kReply);
        reply.status = gvlmes::kNoExport;
        // Looked up anew for every call.
        void* fn = symbol(request.type - gvlmes::kStartModule);
        if (fn) {
            reply.status = gvlmes::kDone;
            switch (request.type) {
            case gvlmes::kStartModule:
            case gvlmes::kEndModule:
                reinterpret_cast<void (*)()>(fn)();
                break;
            case gvlmes::kIsRequest:
            case gvlmes::kGetItemValue:
                reply.value = reinterpret_cast<int (*)()>(fn)();
                break;
            case gvlmes::kSetValue:
                reinterpret_cast<void (*)(double)>(fn)(request.number);
                break;
            default:
                break;
            }
        }
        return sendFrame(reply) && request.type != gvlmes::kEndModule;
    }

private:
    void* symbol(int index) const
    {
        return index >= 0 && index < static_cast<int>(std::size(kExportNames))
                   ? ::dlsym(m_module, kExportNames[index])
                   : nullptr;
    }

    void* m_module;
};

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    if (argc != 2 || ::fcntl(gvlmes::kHostFd, F_GETFD) < 0)
        return 2;
    ::fcntl(gvlmes::kHostFd, F_SETFD, FD_CLOEXEC);
    // The module may show its dialog: it gets an application of its own before it loads.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    const std::string path = argv[1];
    gvlmes::Frame ready;
    ready.type = gvlmes::kReady;
    // The file checked is the file loaded: it is opened once and loaded through its descriptor.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    void* module = nullptr;
    if (fd < 0 || gvlmes::CheckModule(path, fd) != gvlmes::Trust::kTrusted) {
        ready.status = gvlmes::kRefused;
    } else {
        const std::string loadPath = "/proc/self/fd/" + std::to_string(fd);
        module = ::dlopen(loadPath.c_str(), RTLD_NOW | RTLD_LOCAL);
        ready.status = module ? gvlmes::kLoaded : gvlmes::kNotLoadable;
    }
    Host host(module);
    if (module)
        ready.value = static_cast<std::int32_t>(host.Exports());
    if (!sendFrame(ready) || !module)
        return 1;

    // The module stays loaded until the process ends: nothing it left behind may outlive its code.
    QSocketNotifier notifier(gvlmes::kHostFd, QSocketNotifier::Read);
    int exitCode = 0;
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        gvlmes::Frame request;
        if (!readFrame(request) || request.type < gvlmes::kStartModule || request.type > gvlmes::kSetValue) {
            exitCode = 1;
            notifier.setEnabled(false);
            QApplication::exit(exitCode);
            return;
        }
        if (!host.Answer(request)) {
            notifier.setEnabled(false);
            QApplication::exit(0);
        }
    });
    QApplication::exec();
    ::_exit(exitCode);
}
