/*
 * Drives the serial port classes over a pseudo-terminal whose far end the fixture holds, so the
 * tests need no serial hardware. Plain ports are opened, configured and read directly. A listening
 * device reports arrivals through a callback on another thread, and a window port reports them as
 * posted messages, which need the event loop to run. In both cases the notification carries only
 * event bits, and the receiver fetches the bytes with Read. The tests also pin down what Close
 * guarantees: a running callback has ended and no further notification follows.
 */
#include <lqbase/CLQSerial.h>
#include <lqbase/CLQSerialDevice.h>
#include <lqbase/CLQSerialWnd.h>

#include <win32/LastError.h>
#include <win32/Message.h>

#include <QCoreApplication>

#include <testsupport/PtyPeer.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Checks copy construction on the plain port and copy assignment on the device.
static_assert(!std::is_copy_constructible_v<CLQSerial> && !std::is_copy_assignable_v<CLQSerialDevice>);

// The far end of the line: the master of a pseudo-terminal pair whose slave is mapped to COM7.
class PtyPeer : public ::testing::Test
{
protected:
    // A failed assertion here returns from this helper only; the calling test runs on.
    void send(const std::string& bytes) { ASSERT_TRUE(m_peer.Send(bytes)); }
    std::string receive(std::size_t count) { return m_peer.Receive(count); }
    static void settle() { lqtest::PtyPeer::Settle(); }

    // gtest builds a new fixture for each test, so every test gets its own pair. As a member it
    // also outlives the ports, which are locals of the test bodies.
    lqtest::PtyPeer m_peer{"COM7"};
};

TEST_F(PtyPeer, CheckPortTellsMissingFreeAndBusyPortsApart)
{
    EXPECT_EQ(CLQSerial::CheckPort("COM200"), CLQSerial::EPortNotAvailable);
    EXPECT_EQ(CLQSerial::CheckPort("LPT1"), CLQSerial::EPortNotAvailable);
    EXPECT_EQ(CLQSerial::CheckPort("COM7"), CLQSerial::EPortAvailable);
    CLQSerial holder;
    ASSERT_EQ(holder.Open("COM7"), 0);
    // The port counts as in use only while holder keeps it open, so holder has to stay in scope
    // for the checks below.
    EXPECT_EQ(CLQSerial::CheckPort("COM7"), CLQSerial::EPortInUse);
    CLQSerial second;
    EXPECT_EQ(second.Open("COM7"), LONG(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(second.IsOpen());
}

TEST_F(PtyPeer, OpeningAnOpenPortFailsAndClosedPortsRefuseEverything)
{
    CLQSerial port;
    char buf[4];
    // Starts at a value Read would not report, to show that a failing Read still sets the count to
    // zero.
    DWORD got = 99;
    EXPECT_EQ(port.Read(buf, 4, &got), LONG(ERROR_INVALID_HANDLE));
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(port.Setup(), LONG(ERROR_INVALID_HANDLE));
    EXPECT_EQ(port.GetBaudrate(), CLQSerial::EBaudUnknown);
    EXPECT_EQ(port.GetLastError(), LONG(ERROR_INVALID_HANDLE));
    EXPECT_EQ(port.GetEventMask(), 0u);

    ASSERT_EQ(port.Open("COM7"), 0);
    EXPECT_EQ(port.GetEventMask(), DWORD(EV_RXCHAR | EV_BREAK | EV_ERR));
    // Reopening the same object gives a different code from opening a port that another object
    // holds, and the object stays open.
    EXPECT_EQ(port.Open("COM7"), LONG(ERROR_ALREADY_INITIALIZED));
    EXPECT_TRUE(port.IsOpen());
    EXPECT_EQ(port.Close(), 0);
    // Closing a closed port succeeds and has no effect.
    EXPECT_EQ(port.Close(), 0);
}

TEST_F(PtyPeer, ReadsAndWritesWithoutOverlappedIo)
{
    CLQSerial port;
    ASSERT_EQ(port.Open("COM7"), 0);
    char buf[10] = {};
    DWORD got = 0;
    // A plain port is opened without overlapped I/O, so both a finite timeout and an OVERLAPPED
    // structure are refused, before any data is sent.
    EXPECT_EQ(port.Read(buf, 10, &got, nullptr, 100), LONG(ERROR_INVALID_FUNCTION));
    OVERLAPPED ov{};
    EXPECT_EQ(port.Read(buf, 10, &got, &ov), LONG(ERROR_INVALID_FUNCTION));

    send("abc");
    // The next Read does not wait, so the bytes must have crossed the line before it is called.
    settle();
    EXPECT_EQ(port.Read(buf, 10, &got), 0);
    EXPECT_EQ(got, 3u);
    EXPECT_EQ(std::string(buf, 3), "abc");
    EXPECT_EQ(port.Read(buf, 10, &got), 0); // non-blocking: nothing waiting
    EXPECT_EQ(got, 0u);

    DWORD written = 0;
    EXPECT_EQ(port.Write("hello", &written), 0);
    EXPECT_EQ(written, 5u);
    EXPECT_EQ(receive(5), "hello");
}

TEST_F(PtyPeer, OverlappedTransfersTimeOutAndComplete)
{
    CLQSerialDevice port; // any listener class opens overlapped; no listener is started here
    // The qualified call picks the inherited Open that takes a port name; the device's own Open()
    // takes the port from m_strPort.
    ASSERT_EQ(port.CLQSerialEx::Open("COM7"), 0);
    // With blocking timeouts Read waits for data, so its last argument decides when it gives up:
    // after 50 ms on the silent line below.
    ASSERT_EQ(port.SetupReadTimeouts(CLQSerial::EReadTimeoutBlocking), 0);
    char buf[4] = {};
    DWORD got = 0;
    EXPECT_EQ(port.Read(buf, 4, &got, nullptr, 50), LONG(ERROR_TIMEOUT));
    EXPECT_EQ(port.WaitEvent(nullptr, 20), LONG(ERROR_TIMEOUT));
    // The peer sends about 20 ms later, so that Read is normally already waiting when the bytes
    // come.
    std::thread peer([this] {
        std::this_thread::sleep_for(20ms);
        send("wxyz");
    });
    // EXPECT rather than ASSERT: leaving the test here would destroy a joinable thread, which
    // terminates the program.
    EXPECT_EQ(port.Read(buf, 4, &got, nullptr, 2000), 0);
    peer.join();
    EXPECT_EQ(got, 4u);
    EXPECT_EQ(std::string(buf, 4), "wxyz");
    DWORD written = 0;
    EXPECT_EQ(port.Write("ok", &written, nullptr, 1000), 0);
    EXPECT_EQ(written, 2u);
    EXPECT_EQ(receive(2), "ok");
}

TEST_F(PtyPeer, LineSettingsAndHandshakingReadBack)
{
    CLQSerial port;
    ASSERT_EQ(port.Open("COM7"), 0);
    struct Case
    {
        CLQSerial::EBaudrate baud;
        CLQSerial::EDataBits bits;
        CLQSerial::EParity parity;
        CLQSerial::EStopBits stop;
    };
    for (const Case& c :
         {Case{CLQSerial::EBaud9600, CLQSerial::EData8, CLQSerial::EParNone, CLQSerial::EStop1},
          Case{CLQSerial::EBaud9600, CLQSerial::EData7, CLQSerial::EParEven, CLQSerial::EStop1},
          Case{CLQSerial::EBaud115200, CLQSerial::EData8, CLQSerial::EParOdd, CLQSerial::EStop2}}) {
        // The cases run on one open port, so each Setup has to replace all that the previous one
        // left.
        ASSERT_EQ(port.Setup(c.baud, c.bits, c.parity, c.stop), 0);
        EXPECT_EQ(port.GetBaudrate(), c.baud);
        EXPECT_EQ(port.GetDataBits(), c.bits);
        EXPECT_EQ(port.GetParity(), c.parity);
        EXPECT_EQ(port.GetStopBits(), c.stop);
    }
    EXPECT_EQ(port.Setup(static_cast<CLQSerial::EBaudrate>(12345)), LONG(ERROR_INVALID_PARAMETER));
    // One and a half stop bits do not go with eight data bits.
    EXPECT_EQ(port.Setup(CLQSerial::EBaud9600, CLQSerial::EData8, CLQSerial::EParNone, CLQSerial::EStop1_5),
              LONG(ERROR_INVALID_PARAMETER));

    ASSERT_EQ(port.SetupHandshaking(CLQSerial::EHandshakeSoftware), 0);
    // A refused mode must leave the earlier one in force, which the next line reads back. The code
    // is an HRESULT here, whereas Setup reports bad values as ERROR_INVALID_PARAMETER.
    EXPECT_EQ(port.SetupHandshaking(static_cast<CLQSerial::EHandshake>(3)), LONG(E_INVALIDARG));
    EXPECT_EQ(port.GetHandshaking(), CLQSerial::EHandshakeSoftware);
    ASSERT_EQ(port.SetupHandshaking(CLQSerial::EHandshakeHardware), 0);
    EXPECT_EQ(port.GetHandshaking(), CLQSerial::EHandshakeHardware);
    ASSERT_EQ(port.SetupHandshaking(CLQSerial::EHandshakeOff), 0);
    EXPECT_EQ(port.GetHandshaking(), CLQSerial::EHandshakeOff);
    EXPECT_EQ(port.SetupReadTimeouts(static_cast<CLQSerial::EReadTimeout>(2)), LONG(E_INVALIDARG));

    // Setting the event character also adds EV_RXFLAG to the mask that Open put in place.
    ASSERT_EQ(port.SetEventChar('\n'), 0);
    EXPECT_EQ(port.GetEventChar(), '\n');
    EXPECT_EQ(port.GetEventMask(), DWORD(EV_RXCHAR | EV_BREAK | EV_ERR | EV_RXFLAG));

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(port.Break(), 0);
    // Break is synchronous: it returns only after the break has been held on the line.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 95ms);
    EXPECT_EQ(port.Purge(), 0);
    EXPECT_EQ(port.GetError(), CLQSerial::EErrorNone);
}

// A device whose callback reads what arrived, as the device layer's callbacks do.
struct Received
{
    // Not owned. It must be set before the port opens, because the callback uses it without a null
    // check.
    CLQSerialDevice* device = nullptr;
    // Counts finished callbacks. The test thread reads these fields while the callback runs on
    // another thread, hence the atomics.
    std::atomic<int> calls{0};
    std::atomic<UINT> message{0};
    std::atomic<UINT> wParam{0};
    // Starts at -1 so that a delivered zero can be told from no delivery.
    std::atomic<LONG> lParam{-1};
    std::atomic<bool> inCallback{false};
    std::atomic<int> delayMs{0};
    std::string bytes;
    // Guards bytes alone; the other shared fields are atomic.
    std::mutex mutex;
};

// Records the arguments first and raises calls near the end, so a test that sees the count rise
// finds message, wParam and lParam already stored.
LONG CALLBACK onSerial(void* context, UINT message, UINT wParam, LONG lParam)
{
    auto* r = static_cast<Received*>(context);
    r->inCallback = true;
    r->message = message;
    r->wParam = wParam;
    r->lParam = lParam;
    char buf[64];
    DWORD got = 0;
    // An earlier callback may have drained the line already, so reading nothing is not an error.
    if (r->device->Read(buf, sizeof buf, &got) == 0 && got) {
        std::lock_guard lock(r->mutex);
        r->bytes.append(buf, got);
    }
    // inCallback is still true during this sleep, which gives a test time to call Close in the
    // middle of a callback.
    std::this_thread::sleep_for(std::chrono::milliseconds(r->delayMs.load()));
    r->calls.fetch_add(1);
    r->inCallback = false;
    return 0;
}

// Polls for up to three seconds without running the event loop. The predicate is evaluated once
// more at the end, so a condition met just at the deadline still counts.
template <class Pred> bool waitFor(Pred pred)
{
    const auto end = std::chrono::steady_clock::now() + 3s;
    while (!pred() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    return pred();
}

TEST_F(PtyPeer, ArrivingBytesReachTheCallbackAsSerialEventMessages)
{
    Received r;
    CLQSerialDevice device;
    r.device = &device;
    // Open takes the port and line settings from these members, so they are set beforehand.
    device.m_strPort = "COM7";
    device.m_eBaudrate = CLQSerial::EBaud19200;
    EXPECT_EQ(device.SendMessage(1, 2, 3), 0); // no callback yet
    device.SetCallback(&r, &onSerial);
    ASSERT_EQ(device.Open(), 0);
    EXPECT_EQ(device.GetBaudrate(), CLQSerial::EBaud19200);
    EXPECT_EQ(device.Open(), LONG(ERROR_ALREADY_INITIALIZED));

    send("Z");
    ASSERT_TRUE(waitFor([&] { return r.calls.load() > 0; }));
    EXPECT_EQ(r.message.load(), UINT(LQMSG_SERIAL_EVENT));
    // The low word holds the event bits; the high word and lParam are zero for a plain arrival.
    EXPECT_TRUE(LOWORD(r.wParam.load()) & EV_RXCHAR);
    EXPECT_EQ(HIWORD(r.wParam.load()), 0);
    EXPECT_EQ(r.lParam.load(), 0);
    send("12345");
    // The five bytes may come in one callback or several, so the collected text is compared and
    // not the number of calls.
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard lock(r.mutex);
        return r.bytes == "Z12345";
    }));

    // Close waits for a callback in progress; nothing runs on the port afterwards.
    r.delayMs = 200;
    send("slow");
    ASSERT_TRUE(waitFor([&] { return r.inCallback.load(); }));
    device.Close();
    EXPECT_FALSE(r.inCallback.load());
    // Taken after Close, when the count can no longer move.
    const int calls = r.calls.load();
    send("after");
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(r.calls.load(), calls);
    EXPECT_FALSE(device.IsOpen());

    r.delayMs = 0;
    ASSERT_EQ(device.Open(), 0); // the callback stays registered across Close
    send("again");
    EXPECT_TRUE(waitFor([&] { return r.calls.load() > calls; }));
}

TEST_F(PtyPeer, DestroyingADeviceWhileBytesFlowIsSafe)
{
    // Even rounds delete the device right after the send, so destruction competes with the
    // arriving byte; odd rounds first wait for a callback. The record is declared before the
    // device and outlives it, since a callback may still be writing to it.
    for (int round = 0; round < 20; ++round) {
        Received r;
        auto* device = new CLQSerialDevice;
        r.device = device;
        device->m_strPort = "COM7";
        device->SetCallback(&r, &onSerial);
        ASSERT_EQ(device->Open(), 0);
        send("x");
        if (round % 2)
            waitFor([&] { return r.calls.load() > 0; });
        delete device;
    }
}

TEST_F(PtyPeer, RefusedSettingsCloseTheDeviceAgain)
{
    CLQSerialDevice device;
    device.m_strPort = "COM7";
    device.m_eDataBits = static_cast<CLQSerial::EDataBits>(9);
    EXPECT_EQ(device.Open(), LONG(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(device.IsOpen());
    // The port opened before the data bits were refused, so Open must have released it again.
    EXPECT_EQ(CLQSerial::CheckPort("COM7"), CLQSerial::EPortAvailable);

    device.m_strPort = "COM200";
    // Valid again, so that only the unmapped port can make this Open fail.
    device.m_eDataBits = CLQSerial::EData8;
    EXPECT_EQ(device.Open(), LONG(ERROR_FILE_NOT_FOUND));
}

// A window of the test's thread that keeps what is posted to it.
struct PostedTo : MessageTarget
{
    struct Post
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Post> posts;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // DestroyWindow sends these two; they do not come from the port.
        if (message != WM_DESTROY && message != WM_NCDESTROY)
            posts.push_back({message, wParam, lParam});
        return 0;
    }
};

// Runs the event loop until `pred` holds or three seconds have passed.
template <class Pred> bool pumpUntil(Pred pred)
{
    const auto end = std::chrono::steady_clock::now() + 3s;
    while (!pred() && std::chrono::steady_clock::now() < end) {
        // Posted messages reach WindowProc only through this call, so sleeping alone, as waitFor
        // does, would not deliver them.
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(1ms);
    }
    return pred();
}

TEST_F(PtyPeer, WindowPortPostsEventsAsTheRegisteredMessageByDefault)
{
    lqtest::TestApp();
    PostedTo window;
    HWND h = CreateMessageHandle(&window, HWND_MESSAGE);
    ASSERT_TRUE(h);
    const UINT registered = RegisterWindowMessageA("CLQSerialWnd_DefaultComMsg");
    // Registered messages lie in 0xC000 to 0xFFFF; zero would mean failure. Registering the same
    // string again yields the same number, which is why it can be compared with the class's
    // default.
    ASSERT_GE(registered, 0xC000u);
    EXPECT_EQ(CLQSerialWnd::mg_nDefaultComMsg, registered);

    struct Case
    {
        UINT message;
        UINT expected;
    };
    // Message 0 selects the registered default; any other number, here WM_APP + 5, is posted as
    // given.
    for (const Case& c : {Case{0, registered}, Case{WM_APP + 5, WM_APP + 5}}) {
        SCOPED_TRACE(c.message);
        window.posts.clear();
        CLQSerialWnd port;
        ASSERT_EQ(port.Open("COM7", h, c.message, 1234), 0);
        EXPECT_EQ(port.Open("COM7", h), LONG(ERROR_ALREADY_INITIALIZED));
        send("Q");
        ASSERT_TRUE(pumpUntil([&] { return !window.posts.empty(); }));
        EXPECT_EQ(window.posts[0].message, c.expected);
        EXPECT_TRUE(LOWORD(static_cast<DWORD>(window.posts[0].wParam)) & EV_RXCHAR);
        EXPECT_EQ(HIWORD(static_cast<DWORD>(window.posts[0].wParam)), 0);
        // The value given to Open comes back unchanged in lParam.
        EXPECT_EQ(window.posts[0].lParam, 1234);
        char buf[8];
        DWORD got = 0;
        EXPECT_EQ(port.Read(buf, sizeof buf, &got), 0);
        // The first round sends "after" once its port is closed. If that is still waiting, the
        // second round reads "afterQ": got is 6 and buf[5] is the Q.
        ASSERT_GE(got, 1u); // with what the previous round left on the line
        EXPECT_EQ(buf[got - 1], 'Q');

        // Nothing is posted once the port is closed.
        EXPECT_EQ(port.Close(), 0);
        // Delivers what was posted before Close, so that clearing the list leaves only later
        // messages to be caught.
        QCoreApplication::processEvents();
        window.posts.clear();
        send("after");
        std::this_thread::sleep_for(50ms);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.posts.empty());
    }
    // Destroyed while the target object it delivers to still exists.
    DestroyWindow(h);
}

} // namespace
