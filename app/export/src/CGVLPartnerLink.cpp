/*
 * Serves requests from other programs of the same user over a local socket in the runtime folder.
 * Start prepares the folder and the socket and hands the listening descriptor to a QLocalServer.
 * Each accepted peer gets a connection whose signals lead to service, which cuts the bytes into
 * frames, has answer call the handlers and writes the reply. Only one request is answered at a
 * time across all connections, guarded by m_bBusy. Any way a connection ends goes through drop.
 */
#include <quendalexport/CGVLPartnerLink.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

using namespace GVLPartner;

// Owned by m_connections, while the socket is deleted through Qt and takes the timer, its child,
// with it. The id tells this connection from a later one whose socket happens to get the same
// address.
struct CGVLPartnerLink::Connection
{
    quint64 id = 0;
    QLocalSocket* socket = nullptr;
    QTimer* timer = nullptr;
    FrameReader reader;
    bool quitSent = false;
};

namespace {

quint64 g_nextConnection = 1;
constexpr qint64 kMaxUnsentBytes = 64 * 1024;

bool fillAddress(const CString& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The path needs room for its closing zero, so a length equal to the array is already too
    // long. With the 108 bytes Linux has here, 107 characters fit.
    if (static_cast<std::size_t>(path.GetLength()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.GetString(), static_cast<std::size_t>(path.GetLength()));
    return true;
}

// Whether a program serves at the socket now. Never waits: a full queue of a live program counts as served.
bool someoneServes(const sockaddr_un& address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // When it can't be found out, the socket counts as served, so that a live program's file is
    // not removed.
    if (fd < 0)
        return true;
    // A file left behind by an ended program refuses the connection and gives false. errno has to
    // be read before close, which may change it.
    const bool served = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
                        errno == EAGAIN || errno == EINPROGRESS;
    ::close(fd);
    return served;
}

// Our own folder, private to us; FALSE when it is someone else's or not a plain folder.
bool ownPrivateFolder(const CString& folder)
{
    // An existing folder is fine at this point, as its kind and owner are checked next. lstat is
    // used so that a link to a folder elsewhere does not pass.
    if (::mkdir(folder.GetString(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st
    {
    };
    if (::lstat(folder.GetString(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    // A folder of ours with mode 0755 is cut down to 0700; one that is already private is left
    // alone.
    return (st.st_mode & 077) == 0 || ::chmod(folder.GetString(), 0700) == 0;
}

} // namespace

// Peers have to run under this user id; by default it is the program's own.
CGVLPartnerLink::CGVLPartnerLink() : m_peerUid(::getuid()) {}

CGVLPartnerLink::~CGVLPartnerLink() { Stop(); }

CString CGVLPartnerLink::SocketPathFor(const CString& runtimeFolder)
{
    return runtimeFolder + "/quendal/partner";
}

BOOL CGVLPartnerLink::IsListening() const { return m_server && m_server->isListening(); }

// Ends an earlier session first, so the handlers can be exchanged by calling it again. Without an
// absolute XDG_RUNTIME_DIR that names an existing folder it returns FALSE and nothing listens.
BOOL CGVLPartnerLink::Start(Handlers handlers)
{
    Stop();
    m_bQuitting = false;
    m_handlers = std::move(handlers);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/')
        return FALSE;
    struct stat st
    {
    };
    if (::stat(runtime, &st) != 0 || !S_ISDIR(st.st_mode))
        return FALSE;
    return listenAt(CString(runtime));
}

// The private folder comes before the socket, so no other user can reach the socket between bind
// and chmod. Once bind has made the file, each failure closes the descriptor and removes the file
// again.
BOOL CGVLPartnerLink::listenAt(const CString& runtime)
{
    const CString path = SocketPathFor(runtime);
    sockaddr_un address{};
    if (!fillAddress(path, address) || !ownPrivateFolder(runtime + "/quendal"))
        return FALSE;
    struct stat st
    {
    };
    if (::lstat(path.GetString(), &st) == 0) {
        // Only a socket of ours that nobody serves any more is taken over.
        if (!S_ISSOCK(st.st_mode) || st.st_uid != ::getuid() || someoneServes(address))
            return FALSE;
        if (::unlink(path.GetString()) != 0)
            return FALSE;
    } else if (errno != ENOENT) {
        // Only a path that does not exist is free. After any other error nothing is known about
        // what is there.
        return FALSE;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return FALSE;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return FALSE;
    }
    if (::chmod(path.GetString(), 0600) != 0 || ::listen(fd, kMaxConnections) != 0 ||
        ::lstat(path.GetString(), &st) != 0) {
        ::close(fd);
        ::unlink(path.GetString());
        return FALSE;
    }
    // Device and inode identify the file just made, so that Stop can tell it from a later one at
    // the same path.
    m_socketDevice = st.st_dev;
    m_socketInode = st.st_ino;
    m_server = std::make_unique<QLocalServer>();
    // The server takes over the descriptor when this succeeds. When it fails, closing it is still
    // our task.
    if (!m_server->listen(fd)) {
        m_server.reset();
        ::close(fd);
        ::unlink(path.GetString());
        return FALSE;
    }
    m_strSocketPath = path;
    QObject::connect(m_server.get(), &QLocalServer::newConnection, this, [this] { onNewConnection(); });
    return TRUE;
}

void CGVLPartnerLink::Stop()
{
    // drop takes the connection out of the vector, which is what ends this loop.
    while (!m_connections.empty())
        drop(m_connections.back().get());
    if (!m_server)
        return;
    struct stat st
    {
    };
    // Removed only while it is still ours: a later program may have put its own there.
    if (::lstat(m_strSocketPath.GetString(), &st) == 0 && st.st_dev == m_socketDevice &&
        st.st_ino == m_socketInode)
        ::unlink(m_strSocketPath.GetString());
    m_server->close();
    m_server.reset();
    m_strSocketPath.Empty();
}

// Tells the connected peers to quit and stops answering requests until the next Start. The flag is
// set before the writes because flush can report written bytes at once, which would lead into
// service. Peers stay connected, and a repeated call does not send them a second quit.
void CGVLPartnerLink::SendQuit()
{
    m_bQuitting = true;
    const std::string quit = EncodeFrame(kStorageQuit);
    for (const auto& connection : m_connections) {
        if (connection->quitSent)
            continue;
        connection->quitSent = true;
        connection->socket->write(quit.data(), static_cast<qint64>(quit.size()));
        connection->socket->flush();
    }
}

// The signal handlers hold the socket pointer and look the connection up here, since it may have
// been dropped by the time they run. The pointer is compared, not followed.
CGVLPartnerLink::Connection* CGVLPartnerLink::find(QLocalSocket* socket) const
{
    for (const auto& connection : m_connections)
        if (connection->socket == socket)
            return connection.get();
    return nullptr;
}

void CGVLPartnerLink::onNewConnection()
{
    // The server is tested on each round because service may run a handler that calls Stop.
    while (m_server && m_server->hasPendingConnections()) {
        QLocalSocket* socket = m_server->nextPendingConnection();
        if (!socket)
            break;
        ucred peer{};
        socklen_t length = sizeof peer;
        const int fd = static_cast<int>(socket->socketDescriptor());
        // The kernel supplies the peer's user id, so the peer cannot claim another one.
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != m_peerUid) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A peer above the limit gets a busy error before it is cut off, so it can tell this from
        // a program that is not running.
        if (static_cast<int>(m_connections.size()) >= kMaxConnections) {
            const std::string busy = EncodeReply(kError, kBusy);
            socket->write(busy.data(), static_cast<qint64>(busy.size()));
            socket->flush();
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A peer that sends faster than it is answered waits in its own socket, not in our memory.
        socket->setReadBufferSize(static_cast<qint64>(kHeaderSize + kMaxPayload));
        auto connection = std::make_unique<Connection>();
        connection->id = g_nextConnection++;
        connection->socket = socket;
        connection->timer = new QTimer(socket);
        connection->timer->setSingleShot(true);
        connection->timer->setInterval(m_frameTimeoutMs);
        QObject::connect(connection->timer, &QTimer::timeout, this, [this, socket] {
            if (Connection* c = find(socket))
                closeWithError(c, kTimeout);
        });
        QObject::connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (Connection* c = find(socket))
                service(c);
        });
        // Service stops reading while too many replies are unsent. This signal is what brings it
        // back once they have gone out.
        QObject::connect(socket, &QLocalSocket::bytesWritten, this, [this, socket] {
            if (Connection* c = find(socket))
                service(c);
        });
        QObject::connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            if (Connection* c = find(socket))
                drop(c);
        });
        // The connection has to be in the vector before it is served, because find looks for it
        // there.
        m_connections.push_back(std::move(connection));
        // Bytes may have come with the connection itself.
        service(m_connections.back().get());
    }
}

// The sockets are copied first, as serving one may drop connections and change the vector. Looking
// each one up again skips those that have gone.
void CGVLPartnerLink::serviceAll()
{
    std::vector<QLocalSocket*> sockets;
    for (const auto& connection : m_connections)
        sockets.push_back(connection->socket);
    for (QLocalSocket* socket : sockets)
        if (Connection* connection = find(socket))
            service(connection);
}

// Answers the complete frames at hand, then reads more until the socket is empty or too much is
// unsent. The connection may be gone when it returns, so callers must not touch the pointer
// afterwards.
void CGVLPartnerLink::service(Connection* connection)
{
    // A request is being answered (perhaps behind a message box): the others wait in their sockets.
    // After the quit nothing more is answered.
    if (m_bBusy || m_bQuitting)
        return;
    const quint64 id = connection->id;
    QLocalSocket* socket = connection->socket;
    for (;;) {
        Frame frame;
        const FrameReader::Result result = connection->reader.Next(frame);
        if (result == FrameReader::kFrameReady) {
            m_bBusy = true;
            const std::string reply = answer(frame);
            m_bBusy = false;
            // Signals that came in while m_bBusy was set were ignored and do not come again for
            // the same bytes. This gives the other connections their turn from the event loop.
            QTimer::singleShot(0, this, [this] { serviceAll(); });
            connection = find(socket);
            // The peer may have gone while the request was answered.
            if (!connection || connection->id != id)
                return;
            // An empty reply is how answer marks a frame type that peers may not send.
            if (reply.empty()) {
                closeWithError(connection, kBadFrame);
                return;
            }
            socket->write(reply.data(), static_cast<qint64>(reply.size()));
            continue;
        }
        if (result != FrameReader::kNeedMore) {
            closeWithError(connection, kBadFrame);
            return;
        }
        // A peer that does not read its replies is not read either until they went out.
        if (socket->bytesToWrite() > kMaxUnsentBytes)
            break;
        // Reads what the reader asks for, but at least one byte. The rest stays in the socket,
        // where the buffer limit holds the peer back.
        const std::size_t wanted = connection->reader.Wanted();
        const QByteArray bytes = socket->read(static_cast<qint64>(std::max<std::size_t>(wanted, 1)));
        if (bytes.isEmpty())
            break;
        connection->reader.Feed(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    // The timer runs only while a frame is incomplete, and more bytes do not restart it. A peer
    // that sends one byte now and then still runs into the timeout.
    if (!connection->reader.HasPartial())
        connection->timer->stop();
    else if (!connection->timer->isActive())
        connection->timer->start();
}

// Turns a frame into the encoded reply and leaves closing to service. A handler that was not set
// gives kFailed.
std::string CGVLPartnerLink::answer(const Frame& frame)
{
    switch (frame.type) {
    case kSendToGavrel: {
        // A zero inside would cut the path short into another file's name.
        if (frame.payload.find('\0') != std::string::npos)
            return EncodeReply(kSendToGavrel, kBadPath);
        const Status status =
            m_handlers.sendToGavrel ? m_handlers.sendToGavrel(CString(frame.payload.c_str())) : kFailed;
        return EncodeReply(kSendToGavrel, status);
    }
    case kPropertyCheck: {
        int value = 0;
        const Status status = m_handlers.propertyCheck ? m_handlers.propertyCheck(value) : kFailed;
        // The value goes along only when the check succeeded, so a failure does not look like a
        // result of 0.
        return status == kDone ? EncodeReply(kPropertyCheck, status, value)
                               : EncodeReply(kPropertyCheck, status);
    }
    case kSendToStorage:
        return EncodeReply(kSendToStorage, kUnsupported);
    default:
        // Errors and quits go from the program to the peers only.
        return {};
    }
}

// The connection is destroyed on return, so the caller has to leave at once.
void CGVLPartnerLink::closeWithError(Connection* connection, Status status)
{
    // Flushing reports the bytes written at once: nothing of this connection may run again.
    QObject::disconnect(connection->socket, nullptr, this, nullptr);
    const std::string reply = EncodeReply(kError, status);
    connection->socket->write(reply.data(), static_cast<qint64>(reply.size()));
    connection->socket->flush();
    drop(connection);
}

// Does nothing for a connection that is no longer in the vector. It is taken out before the socket
// is aborted, so find no longer returns it. The socket is deleted later because this may run
// inside one of its own signals.
void CGVLPartnerLink::drop(Connection* connection)
{
    const auto at = std::find_if(m_connections.begin(), m_connections.end(),
                                 [connection](const auto& c) { return c.get() == connection; });
    if (at == m_connections.end())
        return;
    std::unique_ptr<Connection> gone = std::move(*at);
    m_connections.erase(at);
    gone->timer->stop();
    QObject::disconnect(gone->socket, nullptr, this, nullptr);
    gone->socket->abort();
    gone->socket->deleteLater();
}
