#pragma once
// The partner program's channel: a Unix domain socket private to the user, at
// $XDG_RUNTIME_DIR/quendal/partner (folder 0700, socket 0600). Every peer must run as the same user
// (checked by SO_PEERCRED); it sends the frames of GVLPartnerFrame.h and gets one reply per request.
// Everything runs on the UI thread without blocking it: requests are answered from the event loop, one
// at a time, so a message box shown by a request never lets another request in.

#include <quendalexport/GVLPartnerFrame.h>

#include <mfc/CString.h>

#include <QObject>

#include <sys/types.h>

#include <functional>
#include <memory>
#include <vector>

class QLocalServer;
class QLocalSocket;
class QTimer;

class CGVLPartnerLink : public QObject
{
public:
    // What the requests do; each returns the status for the reply.
    struct Handlers
    {
        // The data file's path as the peer sent it.
        std::function<GVLPartner::Status(const CString& path)> sendToGavrel;
        // The answer (1 user window, 2 basic window, -1 another) in `answer` with kDone.
        std::function<GVLPartner::Status(int& answer)> propertyCheck;
    };

    static constexpr int kMaxConnections = 8;
    // How long a begun frame may stay incomplete.
    static constexpr int kFrameTimeoutMs = 2000;

    CGVLPartnerLink();
    ~CGVLPartnerLink() override;
    CGVLPartnerLink(const CGVLPartnerLink&) = delete;
    CGVLPartnerLink& operator=(const CGVLPartnerLink&) = delete;

    // Listens at the socket below XDG_RUNTIME_DIR. FALSE leaves the link off: no runtime folder, a folder
    // or socket owned by another user or not what it should be, another program serving there.
    BOOL Start(Handlers handlers);
    // Sends every connected peer "Storage Quit", once per peer; no request is answered after it.
    void SendQuit();
    // Closes every connection and removes the socket.
    void Stop();

    BOOL IsListening() const;
    // Empty while the link is off.
    CString GetSocketPath() const { return m_strSocketPath; }
    int GetConnectionCount() const { return static_cast<int>(m_connections.size()); }
    // The user a peer must run as; the program's own by default.
    void SetPeerUid(uid_t uid) { m_peerUid = uid; }
    // How long a begun frame may stay incomplete; kFrameTimeoutMs unless set (before Start).
    void SetFrameTimeout(int milliseconds) { m_frameTimeoutMs = milliseconds; }

    // The socket's path below a runtime folder.
    static CString SocketPathFor(const CString& runtimeFolder);

private:
    struct Connection;

    BOOL listenAt(const CString& folder);
    void onNewConnection();
    void service(Connection* connection);
    void serviceAll();
    // The reply to one request from a peer; empty when the connection must only close.
    std::string answer(const GVLPartner::Frame& frame);
    void closeWithError(Connection* connection, GVLPartner::Status status);
    void drop(Connection* connection);
    Connection* find(QLocalSocket* socket) const;

    Handlers m_handlers;
    std::unique_ptr<QLocalServer> m_server;
    std::vector<std::unique_ptr<Connection>> m_connections;
    CString m_strSocketPath;
    dev_t m_socketDevice = 0;
    ino_t m_socketInode = 0;
    uid_t m_peerUid;
    int m_frameTimeoutMs = kFrameTimeoutMs;
    bool m_bBusy = false;
    bool m_bQuitting = false;
};
