/*
 * Lets one program per user hold a local socket, so that a later start can ask it to come forward.
 * Claim first tries to connect: an answer means 0 and a sent request, silence means it listens
 * itself and returns 1, and -1 means neither worked. The holder serves requests from its event
 * loop.
 */
#include <quendalapplication/CGVLSingleInstance.h>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr int kConnectTimeoutMs = 1000;
// A request that is not whole by then is dropped.
constexpr int kRequestTimeoutMs = 2000;
constexpr int kMaxPending = 4;
constexpr qint64 kRequestLength = sizeof(CGVLSingleInstance::kRequest) - 1;

// The peer of a local connection runs as this process's user.
bool sameUser(const QLocalSocket* socket)
{
    // The kernel fills in these credentials, so the other side cannot choose them.
    ucred peer{};
    socklen_t length = sizeof peer;
    const auto fd = static_cast<int>(socket->socketDescriptor());
    return fd >= 0 && getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && length == sizeof peer &&
           peer.uid == getuid();
}

// A folder only the user may enter, made when missing; false when it is anything else.
bool privateFolder(const QString& folder)
{
    QDir().mkpath(folder);
    struct stat info
    {
    };
    const QByteArray path = QFile::encodeName(folder);
    // lstat does not follow links, so a symbolic link to a folder is refused too.
    if (lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        return false;
    // Mode 0755 leaves 055 under the mask and is cut to 0700; mode 0700 passes untouched.
    return (info.st_mode & 077) == 0 || chmod(path.constData(), 0700) == 0;
}

} // namespace

struct CGVLSingleInstance::Server
{
    QLocalServer server;
    int pending = 0;
};

CGVLSingleInstance::CGVLSingleInstance(std::function<void()> activate) : m_activate(std::move(activate)) {}

CGVLSingleInstance::~CGVLSingleInstance() = default;

QString CGVLSingleInstance::DefaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The fallback folder is checked and made later, in Claim.
    if (folder.isEmpty() || !privateFolder(folder))
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Quendal/run";
    return folder + "/Quendal.instance";
}

int CGVLSingleInstance::Claim(const QString& path)
{
    if (m_server)
        return 1;
    if (!privateFolder(QFileInfo(path).absolutePath()))
        return -1;
    {
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(kConnectTimeoutMs)) {
            probe.write(kRequest, kRequestLength);
            probe.waitForBytesWritten(kConnectTimeoutMs);
            probe.disconnectFromServer();
            return 0;
        }
    }
    // Nobody answers: a socket left by a program that ended goes.
    QLocalServer::removeServer(path);
    auto server = std::make_unique<Server>();
    server->server.setSocketOptions(QLocalServer::UserAccessOption);
    server->server.setMaxPendingConnections(kMaxPending);
    if (!server->server.listen(path))
        return -1;
    // Moving the unique_ptr into m_server leaves the object where it is, so this pointer stays
    // valid.
    Server* s = server.get();
    QObject::connect(&s->server, &QLocalServer::newConnection, &s->server, [this, s] {
        while (QLocalSocket* socket = s->server.nextPendingConnection()) {
            // Connected before the checks, so a refused socket is deleted as well.
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (s->pending >= kMaxPending || !sameUser(socket)) {
                socket->abort();
                continue;
            }
            ++s->pending;
            // Hooked up after the count is raised, so refused sockets do not lower it.
            QObject::connect(socket, &QObject::destroyed, &s->server, [s] { --s->pending; });
            QTimer::singleShot(kRequestTimeoutMs, socket, [socket] { socket->abort(); });
            auto check = [this, socket] {
                if (socket->bytesAvailable() < kRequestLength)
                    return;
                // One byte more than needed is read, so a longer request compares unequal.
                const QByteArray request = socket->read(kRequestLength + 1);
                socket->abort();
                if (request == QByteArray(kRequest) && m_activate)
                    m_activate();
            };
            QObject::connect(socket, &QLocalSocket::readyRead, socket, check);
            // The request may have arrived before readyRead was connected.
            check();
        }
    });
    m_server = std::move(server);
    return 1;
}
