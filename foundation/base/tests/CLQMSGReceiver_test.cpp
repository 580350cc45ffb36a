/*
 * Checks that the shared message and error receivers pass their arguments to an installed callback
 * and return its answer, and what they answer without one. The message tests install record, which
 * appends each call to g_seen. Both the receiver and g_seen outlive a single test, so the fixture
 * empties the list before each test and removes the callback afterwards.
 */
#include <lqbase/CLQErrorReceiver.h>
#include <lqbase/CLQMSGReceiver.h>

#include <testsupport/TestApp.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

struct Seen
{
    void* context;
    LQLibraryName library;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::thread::id thread;
};
std::vector<Seen> g_seen;

LRESULT CALLBACK record(void* context, LQLibraryName library, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_seen.push_back({context, library, message, wParam, lParam, std::this_thread::get_id()});
    // Differs from the 0 given without a callback, so a 6 at the sender shows that this return
    // value came through.
    return 6;
}

struct ReceiverTest : ::testing::Test
{
    void SetUp() override { g_seen.clear(); }
    void TearDown() override { LQF_GetMSGReceiver().SetCallback(nullptr, nullptr); }
};

} // namespace

TEST_F(ReceiverTest, AnswersZeroWithoutCallbackThenCallsItOnceWithTheArguments)
{
    EXPECT_EQ(LQF_GetMSGReceiver().SendMessage(0, 4026, 17025, 0), 0);
    EXPECT_TRUE(g_seen.empty());
    int context = 0;
    LQF_GetMSGReceiver().SetCallback(&context, record);
    EXPECT_EQ(&LQF_GetMSGReceiver(), &LQF_GetMSGReceiver());
    EXPECT_EQ(LQF_GetMSGReceiver().SendMessage(0, 4026, 17025, 0), 6);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].context, &context);
    EXPECT_EQ(g_seen[0].library, 0);
    EXPECT_EQ(g_seen[0].message, 4026u);
    EXPECT_EQ(g_seen[0].wParam, 17025u);
    EXPECT_EQ(g_seen[0].lParam, 0);
    // A context alone does not count: with a null function the receiver answers 0 again and g_seen
    // does not grow.
    LQF_GetMSGReceiver().SetCallback(&context, nullptr);
    EXPECT_EQ(LQF_GetMSGReceiver().SendMessage(0, 4026, 17025, 0), 0);
    EXPECT_EQ(g_seen.size(), 1u);
}

TEST_F(ReceiverTest, TextPointerTravelsWhole)
{
    LQF_GetMSGReceiver().SetCallback(nullptr, record);
    static const char text[] = "a text above 4 GiB is still this text";
    // The address travels in wParam, which must therefore be as wide as a pointer. Cut to 32 bits,
    // 0x7F0000001000 would arrive as 0x1000.
    LQF_GetMSGReceiver().SendMessage(0, LQMSG_SHOW_MESSAGEBOX, reinterpret_cast<WPARAM>(text), 4);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(reinterpret_cast<const char*>(g_seen[0].wParam), text);
}

TEST_F(ReceiverTest, WorkerSendReachesTheCallbackOnTheUiThreadAndWaits)
{
    // The application must exist before the worker sends to it or posts the exit call.
    lqtest::TestApp();
    LQF_GetMSGReceiver().SetCallback(nullptr, record);
    LRESULT got = -1;
    std::thread worker([&] {
        got = LQF_GetMSGReceiver().SendMessage(1, 5, 6, 7);
        // Queued, so that exit runs inside the event loop on the UI thread. It is posted only
        // after SendMessage has returned, so the loop is still running while the send needs it.
        QMetaObject::invokeMethod(
            &lqtest::TestApp(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
    QApplication::exec();
    // Joining first makes it valid to read got, which the worker writes.
    worker.join();
    EXPECT_EQ(got, 6);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].thread, std::this_thread::get_id());
}

TEST(ErrorReceiver, ForwardsToTheCallback)
{
    // Without a callback the status passed in is handed back.
    EXPECT_EQ(LQF_GetErrorReceiver().SendError(LQ_FAILURE, 3, 4, "x"), LQ_FAILURE);
    // Static because a lambda used as a plain function pointer cannot capture a local variable.
    static std::string lastText;
    LQF_GetErrorReceiver().SetCallback(
        nullptr, [](void*, LQStatus status, UINT code, LONG parameter, LPCSTR text) -> LQStatus {
            lastText = text;
            return status == LQ_FAILURE && code == 3 && parameter == -4 ? LQ_SUCCESS : LQ_FAILURE;
        });
    EXPECT_EQ(LQF_GetErrorReceiver().SendError(LQ_FAILURE, 3, -4, "cannot open"), LQ_SUCCESS);
    EXPECT_EQ(lastText, "cannot open");
    // This test has no fixture to clean up, so it removes its callback itself.
    LQF_GetErrorReceiver().SetCallback(nullptr, nullptr);
}
