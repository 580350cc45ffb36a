// The partner channel against real peers: this test program, started again with LQ_PARTNER_PEER set,
// plays the partner program over the socket (see PartnerPeer below), so every frame crosses a real Unix
// domain socket between two processes.

#include <quendalexport/CGVLPartnerLink.h>

#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace GVLPartner;

namespace {

// ---- Peer mode --------------------------------------------------------------------------------------
// LQ_PARTNER_PEER: the socket; LQ_PARTNER_SCRIPT: steps split by ";": "send:<hex>", "sleep:<ms>",
// "read:<n>" (until n bytes came in all), "flood:<n>" (n frames of the longest payload), "close" (hang up
// at once); after the last step the peer reads
// until the program closes. Everything received goes to LQ_PARTNER_OUT. Runs before main, so the test
// program never starts its tests in this role.
std::string fromHex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

int runPeer(const char* socketPath)
{
    const char* script = std::getenv("LQ_PARTNER_SCRIPT");
    const char* out = std::getenv("LQ_PARTNER_OUT");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath, sizeof address.sun_path - 1);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return 3;
    timeval wait{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string received;
    auto readSome = [&] {
        char buffer[512];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0)
            received.append(buffer, static_cast<std::size_t>(n));
        return n > 0;
    };
    bool closed = false;
    std::stringstream steps(script ? script : "");
    for (std::string step; !closed && std::getline(steps, step, ';');) {
        const std::string argument = step.substr(step.find(':') + 1);
        if (step.rfind("send:", 0) == 0) {
            const std::string bytes = fromHex(argument);
            if (::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0)
                break;
        } else if (step.rfind("sleep:", 0) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(argument)));
        } else if (step.rfind("read:", 0) == 0) {
            while (received.size() < std::stoul(argument) && readSome()) {
            }
        } else if (step.rfind("flood:", 0) == 0) {
            // Frames of the longest payload, more than any buffer on the way holds.
            const std::string frame = EncodeFrame(kSendToStorage, std::string(kMaxPayload, 'f'));
            for (int i = 0; i < std::stoi(argument); ++i)
                if (::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL) < 0)
                    break;
        } else if (step == "close") {
            closed = true;
        }
    }
    while (!closed && readSome()) {
    }
    ::close(fd);
    std::ofstream(out ? out : "/dev/null", std::ios::binary) << received;
    return 0;
}

const int g_peerMode = [] {
    if (const char* socketPath = std::getenv("LQ_PARTNER_PEER"))
        std::_Exit(runPeer(socketPath));
    return 0;
}();

// ---- Test side --------------------------------------------------------------------------------------
std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char c : bytes) {
        text.push_back(digits[c >> 4]);
        text.push_back(digits[c & 15]);
    }
    return text;
}

std::string header(const char magic[4], std::uint16_t version, std::uint16_t type, std::uint32_t length)
{
    std::string bytes(magic, 4);
    for (int i = 0; i < 2; ++i)
        bytes.push_back(static_cast<char>(version >> (8 * i)));
    for (int i = 0; i < 2; ++i)
        bytes.push_back(static_cast<char>(type >> (8 * i)));
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>(length >> (8 * i)));
    return bytes;
}

std::vector<Frame> framesOf(const std::string& bytes)
{
    FrameReader reader;
    reader.Feed(bytes.data(), bytes.size());
    std::vector<Frame> frames;
    for (Frame frame; reader.Next(frame) == FrameReader::kFrameReady;)
        frames.push_back(frame);
    return frames;
}

std::int32_t statusOf(const Frame& frame)
{
    std::int32_t status = -100;
    DecodeReply(frame, status);
    return status;
}

bool spinUntil(const std::function<bool()>& done, int ms = 8000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

class Peer
{
public:
    Peer(const CString& socket, const std::string& script, const std::string& out) : m_out(out)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LQ_PARTNER_PEER", socket.GetString());
        environment.insert("LQ_PARTNER_SCRIPT", QString::fromStdString(script));
        environment.insert("LQ_PARTNER_OUT", QString::fromStdString(out));
        m_process.setProcessEnvironment(environment);
        m_process.start("/proc/self/exe", QStringList());
        m_process.waitForStarted();
    }
    bool Finished(int ms = 8000)
    {
        return spinUntil([this] { return m_process.state() == QProcess::NotRunning; }, ms) &&
               m_process.exitCode() == 0;
    }
    std::vector<Frame> Received() const
    {
        std::ifstream in(m_out, std::ios::binary);
        return framesOf(std::string(std::istreambuf_iterator<char>(in), {}));
    }

private:
    QProcess m_process;
    std::string m_out;
};

class PartnerLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        m_oldRuntime = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_RUNTIME_DIR", m_dir.Path().c_str(), 1);
        m_handlers.sendToGavrel = [this](const CString& path) {
            m_paths.push_back(path.GetString());
            return kEmptyTable;
        };
        m_handlers.propertyCheck = [](int& answer) {
            answer = 2;
            return kDone;
        };
    }
    void TearDown() override
    {
        if (m_oldRuntime)
            ::setenv("XDG_RUNTIME_DIR", m_oldRuntime->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }
    std::unique_ptr<Peer> StartPeer(const std::string& script)
    {
        return std::make_unique<Peer>(m_link.GetSocketPath(), script,
                                      (m_dir.Path() / ("peer" + std::to_string(m_peers++))).string());
    }
    std::string Folder() const { return (m_dir.Path() / "quendal").string(); }

    lqtest::TempDir m_dir;
    std::optional<std::string> m_oldRuntime;
    CGVLPartnerLink::Handlers m_handlers;
    CGVLPartnerLink m_link;
    std::vector<std::string> m_paths;
    int m_peers = 0;
};

} // namespace

TEST(PartnerFrames, TheReaderCutsFramesAndRefusesDamagedHeadersAtOnce)
{
    const std::string check = EncodeFrame(kPropertyCheck);
    const std::string send = EncodeFrame(kSendToGavrel, "/tmp/data.ini");
    const std::string longest = EncodeFrame(kSendToStorage, std::string(kMaxPayload, 'x'));
    struct Case
    {
        const char* name;
        std::string bytes;
        std::size_t frames;
        FrameReader::Result end;
    };
    const Case cases[] = {
        {"two frames at once", check + send, 2, FrameReader::kNeedMore},
        {"the longest payload", longest, 1, FrameReader::kNeedMore},
        {"a frame and a half", send + check.substr(0, 5), 1, FrameReader::kNeedMore},
        {"bad magic, first byte", std::string("X"), 0, FrameReader::kBadMagic},
        {"bad version", header(kMagic, 2, kPropertyCheck, 0), 0, FrameReader::kBadVersion},
        {"unknown type", header(kMagic, kVersion, kLastType + 1, 0), 0, FrameReader::kBadType},
        // Refused from the header alone: no payload is waited for or kept.
        {"too long", header(kMagic, kVersion, kSendToGavrel, kMaxPayload + 1), 0, FrameReader::kTooLong},
        {"huge", header(kMagic, kVersion, kSendToGavrel, 0xFFFFFFFF), 0, FrameReader::kTooLong},
    };
    for (const Case& c : cases) {
        // Whole and byte by byte alike.
        for (const bool bytewise : {false, true}) {
            FrameReader reader;
            std::size_t frames = 0;
            FrameReader::Result result = FrameReader::kNeedMore;
            Frame frame;
            for (std::size_t at = 0; at < c.bytes.size(); at += bytewise ? 1 : c.bytes.size()) {
                reader.Feed(c.bytes.data() + at, bytewise ? 1 : c.bytes.size());
                while ((result = reader.Next(frame)) == FrameReader::kFrameReady)
                    ++frames;
                if (result != FrameReader::kNeedMore)
                    break;
            }
            EXPECT_EQ(frames, c.frames) << c.name << bytewise;
            EXPECT_EQ(result, c.end) << c.name << bytewise;
            EXPECT_LE(reader.Wanted(), kHeaderSize + kMaxPayload) << c.name;
        }
    }
    const std::vector<Frame> both = framesOf(check + send);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1].type, kSendToGavrel);
    EXPECT_EQ(both[1].payload, "/tmp/data.ini");
    // The exact bytes of a reply: header, status, value, little-endian.
    EXPECT_EQ(hex(EncodeReply(kPropertyCheck, kDone, -1)), "514e504c0100020008000000"
                                                           "00000000"
                                                           "ffffffff");
}

TEST_F(PartnerLink, StartsOnlyInAPrivateFolderOfTheUser)
{
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_FALSE(m_link.Start(m_handlers)) << "no runtime folder";
    ::setenv("XDG_RUNTIME_DIR", "relative", 1);
    EXPECT_FALSE(m_link.Start(m_handlers));
    ::setenv("XDG_RUNTIME_DIR", m_dir.Path().c_str(), 1);

    // A folder left open to others is closed again; the socket is the user's alone.
    ASSERT_EQ(::mkdir(Folder().c_str(), 0755), 0);
    ASSERT_TRUE(m_link.Start(m_handlers));
    struct stat st
    {
    };
    ASSERT_EQ(::stat(Folder().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::lstat(m_link.GetSocketPath().GetString(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A second program finds the socket served and stays off; the first keeps serving.
    CGVLPartnerLink second;
    EXPECT_FALSE(second.Start(m_handlers));
    EXPECT_TRUE(m_link.IsListening());
    const std::string socket = m_link.GetSocketPath().GetString();
    m_link.Stop();
    EXPECT_NE(::access(socket.c_str(), F_OK), 0) << "the socket goes with the link";

    // Something else at the socket's place is left alone.
    std::ofstream(socket) << "not a socket";
    EXPECT_FALSE(m_link.Start(m_handlers));
    EXPECT_EQ(::unlink(socket.c_str()), 0);

    // A socket left behind by a program that ended without removing it is taken over.
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(stale);
    EXPECT_TRUE(m_link.Start(m_handlers));
    m_link.Stop();

    if (::getuid() == 0) {
        // Another user's folder or socket is refused.
        ASSERT_EQ(::chown(Folder().c_str(), 65534, 65534), 0);
        EXPECT_FALSE(m_link.Start(m_handlers));
        ASSERT_EQ(::chown(Folder().c_str(), 0, 0), 0);
        ASSERT_TRUE(m_link.Start(m_handlers));
        ASSERT_EQ(::chown(socket.c_str(), 65534, 65534), 0);
        m_link.Stop();
    }
}

TEST_F(PartnerLink, AnswersEveryRequestAndOutlivesBrokenPeers)
{
    ASSERT_TRUE(m_link.Start(m_handlers));
    const std::string check = hex(EncodeFrame(kPropertyCheck));
    const std::string storage = hex(EncodeFrame(kSendToStorage, "x"));
    const std::string send = hex(EncodeFrame(kSendToGavrel, "/data/run 1.ini"));
    const std::string cut = hex(EncodeFrame(kSendToGavrel, std::string("/data/a.ini\0.txt", 16)));

    // Peers that break the protocol each lose their connection after an error reply.
    const struct
    {
        const char* name;
        std::string script;
        bool errorReply;
    } broken[] = {
        {"bad magic", "send:" + hex("XNPL") + hex(std::string(8, '\0')), true},
        {"oversized length", "send:" + hex(header(kMagic, kVersion, kSendToGavrel, 1u << 30)), true},
        {"a quit from the peer", "send:" + hex(EncodeFrame(kStorageQuit)), true},
        {"gone mid-frame", "send:" + send.substr(0, 30) + ";close", false},
    };
    for (const auto& c : broken) {
        auto peer = StartPeer(c.script);
        ASSERT_TRUE(peer->Finished()) << c.name;
        const std::vector<Frame> got = peer->Received();
        if (c.errorReply) {
            ASSERT_EQ(got.size(), 1u) << c.name;
            EXPECT_EQ(got[0].type, kError) << c.name;
            EXPECT_EQ(statusOf(got[0]), kBadFrame) << c.name;
        }
        EXPECT_TRUE(spinUntil([this] { return m_link.GetConnectionCount() == 0; })) << c.name;
    }

    // A peer that sends far more than it reads is answered in full, frame by frame.
    constexpr int kFlood = 64;
    auto flood =
        StartPeer("flood:" + std::to_string(kFlood) + ";read:" + std::to_string(kFlood * 16) + ";close");
    ASSERT_TRUE(flood->Finished());
    const std::vector<Frame> answers = flood->Received();
    ASSERT_EQ(answers.size(), static_cast<std::size_t>(kFlood));
    for (const Frame& frame : answers)
        EXPECT_EQ(statusOf(frame), kUnsupported);
    EXPECT_TRUE(spinUntil([this] { return m_link.GetConnectionCount() == 0; }));

    // The next peer is served: four requests pipelined, four replies in order (a path with a zero in it
    // is refused unseen); then it waits for the program to close and hears the quit once, however often
    // the frame says it.
    auto peer = StartPeer("send:" + check + storage + send + cut);
    ASSERT_TRUE(spinUntil([this] { return m_paths.size() == 1 && m_link.GetConnectionCount() == 1; }));
    m_link.SendQuit();
    m_link.SendQuit();
    spinUntil([] { return false; }, 100);
    m_link.Stop();
    ASSERT_TRUE(peer->Finished());
    const std::vector<Frame> got = peer->Received();
    ASSERT_EQ(got.size(), 5u);
    std::int32_t status = 0;
    std::int32_t value = 0;
    EXPECT_EQ(got[0].type, kPropertyCheck);
    ASSERT_TRUE(DecodeReply(got[0], status, &value));
    EXPECT_EQ(status, kDone);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(got[1].type, kSendToStorage);
    EXPECT_EQ(statusOf(got[1]), kUnsupported);
    EXPECT_EQ(got[2].type, kSendToGavrel);
    EXPECT_EQ(statusOf(got[2]), kEmptyTable);
    EXPECT_EQ(statusOf(got[3]), kBadPath);
    EXPECT_EQ(got[4].type, kStorageQuit);
    EXPECT_TRUE(got[4].payload.empty());
    EXPECT_EQ(m_paths, (std::vector<std::string>{"/data/run 1.ini"}));
}

TEST_F(PartnerLink, DropsHalfFramesSlowPeersStrangersAndTheNinthPeer)
{
    // A frame left half sent is dropped after its time, with its connection. The time is shortened so the
    // test does not wait the full default.
    constexpr int kTimeoutMs = 300;
    m_link.SetFrameTimeout(kTimeoutMs);
    ASSERT_TRUE(m_link.Start(m_handlers));
    QElapsedTimer clock;
    clock.start();
    auto slow = StartPeer("send:" + hex(EncodeFrame(kSendToGavrel, "/a.ini")).substr(0, 20));
    ASSERT_TRUE(slow->Finished());
    EXPECT_GE(clock.elapsed(), kTimeoutMs - 30);
    std::vector<Frame> got = slow->Received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(statusOf(got[0]), kTimeout);
    EXPECT_TRUE(m_paths.empty());

    // Eight peers are served at once; the ninth is told so and closed.
    std::vector<std::unique_ptr<Peer>> peers;
    for (int i = 0; i < CGVLPartnerLink::kMaxConnections; ++i)
        peers.push_back(StartPeer(""));
    ASSERT_TRUE(
        spinUntil([this] { return m_link.GetConnectionCount() == CGVLPartnerLink::kMaxConnections; }));
    auto ninth = StartPeer("");
    ASSERT_TRUE(ninth->Finished());
    got = ninth->Received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(statusOf(got[0]), kBusy);
    m_link.SendQuit();
    m_link.Stop();
    for (auto& peer : peers) {
        ASSERT_TRUE(peer->Finished());
        ASSERT_EQ(peer->Received().size(), 1u);
        EXPECT_EQ(peer->Received()[0].type, kStorageQuit);
    }

    // A peer running as another user is closed without a word.
    ASSERT_TRUE(m_link.Start(m_handlers));
    m_link.SetPeerUid(::getuid() + 1);
    auto stranger = StartPeer("send:" + hex(EncodeFrame(kPropertyCheck)));
    ASSERT_TRUE(stranger->Finished());
    EXPECT_TRUE(stranger->Received().empty());
    EXPECT_EQ(m_link.GetConnectionCount(), 0);
}

TEST_F(PartnerLink, ARequestBehindAMessageBoxKeepsTheNextWaiting)
{
    std::vector<std::string> order;
    std::unique_ptr<Peer> second;
    m_handlers.sendToGavrel = [&](const CString&) {
        order.push_back("send begins");
        // As a message box does: the event loop runs on while the request is answered.
        second = StartPeer("send:" + hex(EncodeFrame(kPropertyCheck)) + ";read:20;close");
        spinUntil([] { return false; }, 500);
        order.push_back("send ends");
        return kDone;
    };
    m_handlers.propertyCheck = [&](int& answer) {
        order.push_back("check");
        answer = 1;
        return kDone;
    };
    ASSERT_TRUE(m_link.Start(m_handlers));
    auto first = StartPeer("send:" + hex(EncodeFrame(kSendToGavrel, "/a.ini")) + ";read:16;close");
    ASSERT_TRUE(first->Finished());
    ASSERT_TRUE(second && second->Finished());
    EXPECT_EQ(order, (std::vector<std::string>{"send begins", "send ends", "check"}));
    ASSERT_EQ(second->Received().size(), 1u);
    EXPECT_EQ(statusOf(second->Received()[0]), kDone);
}
