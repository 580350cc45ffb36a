/*
 * Shows Win32 message boxes through QMessageBox and answers with the Win32 button id.
 * AfxMessageBox fills in the owner and caption, MessageBoxA moves the call to the application's
 * thread if needed, and show() either asks the installed hook or runs the modal box. The hook is
 * shared between threads under a mutex.
 */
#include <mfcwnd/MessageBox.h>

#include <mfcwnd/WindowHandle.h>

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QThread>

#include <mutex>
#include <vector>

namespace {

std::mutex g_hookMutex;
MessageBoxHook g_hook;

struct Button
{
    QMessageBox::StandardButton qt;
    int id;
};

// The order is that of the Win32 buttons, because show() uses positions in this list to pick the
// default button and to map the clicked button back to its id. Unknown types get a single OK.
std::vector<Button> buttonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {
            {QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
        return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_CANCELTRYCONTINUE:
        // Qt has no standard Try Again or Continue button, so Retry and Ignore take their places;
        // the ids returned are still the Win32 ones.
        return {{QMessageBox::Cancel, IDCANCEL},
                {QMessageBox::Retry, IDTRYAGAIN},
                {QMessageBox::Ignore, IDCONTINUE}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon iconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int show(const MessageBoxRequest& request)
{
    // The hook is copied and the lock released before the call, so a hook may itself call
    // SetMessageBoxHook without deadlocking.
    MessageBoxHook hook;
    {
        std::lock_guard lock(g_hookMutex);
        hook = g_hook;
    }
    if (hook)
        return hook(request);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    QWidget* owner = WidgetFromHandle(request.owner);
    QMessageBox box(iconOf(request.type), QString::fromUtf8(request.caption.c_str()),
                    QString::fromUtf8(request.text.c_str()), QMessageBox::NoButton,
                    owner ? owner->window() : nullptr);
    // The closest Qt has to a system-modal box is one that blocks the whole application.
    box.setWindowModality(Qt::ApplicationModal);
    const auto buttons = buttonsOf(request.type);
    std::vector<QAbstractButton*> made;
    for (const Button& b : buttons)
        made.push_back(box.addButton(b.qt));
    // MB_DEFBUTTON2 is 0x100, which shifts down to index 1. An index past the last button falls
    // back to the first.
    const size_t def = (request.type & MB_DEFMASK) >> 8;
    box.setDefaultButton(static_cast<QPushButton*>(made[def < made.size() ? def : 0]));
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].id == IDCANCEL || buttons.size() == 1)
            box.setEscapeButton(made[i]);
    box.exec();
    for (size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i])
            return buttons[i].id;
    return (request.type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
}

} // namespace

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook)
{
    std::lock_guard lock(g_hookMutex);
    MessageBoxHook previous = std::move(g_hook);
    g_hook = std::move(hook);
    return previous;
}

bool HasMessageBoxHook()
{
    std::lock_guard lock(g_hookMutex);
    return static_cast<bool>(g_hook);
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    const MessageBoxRequest request{owner, text ? text : "", caption ? caption : "Error", type};
    QCoreApplication* app = QCoreApplication::instance();
    // Widgets may only be used on the application's thread. The blocking connection keeps this
    // frame, and so request and result, alive until the box is answered; used from that same
    // thread it would deadlock, hence the test.
    if (app && QThread::currentThread() != app->thread()) {
        int result = 0;
        QMetaObject::invokeMethod(
            app, [&request] { return show(request); }, Qt::BlockingQueuedConnection, &result);
        return result;
    }
    return show(request);
}

int AfxMessageBox(LPCSTR text, UINT type, UINT)
{
    // Must stay a named local: MessageBoxA receives a pointer into its bytes.
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    HWND owner = GetActiveWindow();
    return MessageBoxA(owner ? GetLastActivePopup(owner) : nullptr, text, name.constData(), type);
}
