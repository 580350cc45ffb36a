/*
 * Checks MessageBoxA in its two forms, as a real Qt box and as a call to an installed hook, and
 * its hand-over from another thread to the UI thread. The hook is global, so the tests that set
 * one clear it at the end.
 */
#include <mfcwnd/MessageBox.h>

#include <mfcwnd/WindowHandle.h>

#include <testsupport/TestApp.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Presses the button with the given role on the next message box that opens.
void pressSoon(QMessageBox::StandardButton which)
{
    // Must be queued before MessageBoxA, which blocks; the timer then fires inside the box's own
    // event loop.
    QTimer::singleShot(0, [which] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        box->button(which)->click();
    });
}

} // namespace

TEST(MessageBox, RealBoxReturnsThePressedButton)
{
    lqtest::TestApp();
    SetMessageBoxHook({});
    pressSoon(QMessageBox::No);
    EXPECT_EQ(MessageBoxA(nullptr, "Go on?", "Question", MB_YESNO | MB_ICONQUESTION), IDNO);
    pressSoon(QMessageBox::Cancel);
    EXPECT_EQ(MessageBoxA(nullptr, "Retry?", "", MB_RETRYCANCEL), IDCANCEL);
    pressSoon(QMessageBox::Ok);
    EXPECT_EQ(MessageBoxA(nullptr, "Done", nullptr, MB_OK), IDOK);
}

TEST(MessageBox, HookSeesOwnerCaptionAndType)
{
    lqtest::TestApp();
    QWidget owner;
    owner.show();
    HWND ownerHandle = HandleFromWidget(&owner);
    MessageBoxRequest seen{};
    SetMessageBoxHook([&](const MessageBoxRequest& r) {
        seen = r;
        return IDYES;
    });
    EXPECT_EQ(MessageBoxA(ownerHandle, "text", "caption", MB_YESNO | MB_SYSTEMMODAL), IDYES);
    EXPECT_EQ(seen.owner, ownerHandle);
    EXPECT_EQ(seen.caption, "caption");
    EXPECT_EQ(seen.text, "text");
    // MB_YESNO is 0x4 and MB_SYSTEMMODAL 0x1000; both reach the hook unchanged.
    EXPECT_EQ(seen.type, 0x1004u);
    SetMessageBoxHook({});
}

TEST(MessageBox, CallFromAWorkerRunsOnTheUiThread)
{
    lqtest::TestApp();
    std::thread::id hookThread;
    SetMessageBoxHook([&](const MessageBoxRequest&) {
        hookThread = std::this_thread::get_id();
        return IDOK;
    });
    int result = 0;
    std::thread worker([&] {
        result = MessageBoxA(nullptr, "from a worker", "", MB_OK);
        // Queued after the box has returned, so exec() below ends once result is set.
        QMetaObject::invokeMethod(
            &lqtest::TestApp(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
    // The loop has to run before join: the worker waits for the UI thread to answer its call, and
    // joining first would block both.
    QApplication::exec();
    worker.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(hookThread, std::this_thread::get_id());
    SetMessageBoxHook({});
}
