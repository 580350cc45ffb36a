// One program per user: a later start asks the first to come forward and ends; the socket is the user's
// alone and takes nothing but the one short request.

#include <quendalapplication/CGVLSingleInstance.h>

#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Runs the event loop until `done` or about two seconds have passed.
template <class Done> bool waitFor(Done done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class SingleInstance : public ::testing::Test
{
protected:
    void SetUp() override { lqtest::TestApp(); }
    QString path() const { return QString::fromStdString(m_dir.File("run/Quendal.instance")); }

    lqtest::TempDir m_dir;
    int m_activations = 0;
    CGVLSingleInstance m_first{[this] { ++m_activations; }};
};

TEST_F(SingleInstance, ALaterStartAsksTheFirstAndEnds)
{
    ASSERT_EQ(m_first.Claim(path()), 1);
    struct stat folder
    {
    };
    ASSERT_EQ(stat(m_dir.File("run").c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 077, 0u) << "the socket's folder is the user's alone";

    int secondActivations = 0;
    CGVLSingleInstance second([&] { ++secondActivations; });
    EXPECT_EQ(second.Claim(path()), 0);
    EXPECT_TRUE(waitFor([&] { return m_activations == 1; }));
    EXPECT_EQ(secondActivations, 0);
}

TEST_F(SingleInstance, ASocketLeftByAnEndedProgramIsTakenOver)
{
    // A program that was killed leaves its socket file, with nobody listening.
    std::filesystem::create_directories(m_dir.File("run"));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string file = path().toStdString();
    ASSERT_LT(file.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, file.c_str(), file.size());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd);
    ASSERT_TRUE(std::filesystem::exists(file));

    EXPECT_EQ(m_first.Claim(path()), 1);
    CGVLSingleInstance second([] {});
    EXPECT_EQ(second.Claim(path()), 0);
    EXPECT_TRUE(waitFor([&] { return m_activations == 1; }));
}

TEST_F(SingleInstance, OnlyTheOneShortRequestActivates)
{
    ASSERT_EQ(m_first.Claim(path()), 1);
    const QByteArray requests[] = {"hello\n", "activate", "activate\nactivate\n", QByteArray(4096, 'a'),
                                   "ACTIVATE\n"};
    for (const QByteArray& request : requests) {
        QLocalSocket client;
        client.connectToServer(path());
        ASSERT_TRUE(client.waitForConnected(1000));
        client.write(request);
        client.waitForBytesWritten(1000);
        // The first ends the connection once it has what it reads.
        waitFor([&] { return client.state() == QLocalSocket::UnconnectedState; });
        client.abort();
    }
    waitFor([] { return false; });
    EXPECT_EQ(m_activations, 0);
}

} // namespace
