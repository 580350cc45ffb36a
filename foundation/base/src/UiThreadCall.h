#pragma once
// Runs a call on the Qt main thread and waits for its result; runs it in place on that thread or when
// there is no application object (then no other thread can own the user interface).

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <utility>

template <typename R, typename F>
R CallOnUiThread(F&& call)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return call();
    R result {};
    QMetaObject::invokeMethod(app, std::forward<F>(call), Qt::BlockingQueuedConnection, &result);
    return result;
}
