#include <mfcwnd/WindowHandle.h>

#include <mfcwnd/CWnd.h>

#include "WidgetPos.h"

#include <win32/Message.h>

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QVariant>

namespace {

// Stands for a widget that is not a CWnd; lives as long as the widget.
struct WidgetTarget : MessageTarget
{
    QPointer<QWidget> widget;
    LRESULT WindowProc(UINT, WPARAM, LPARAM) override { return 0; }
    bool IsTargetVisible() const override { return widget && widget->isVisible(); }
    QObject* TargetObject() override { return widget.data(); }
    bool TargetRect(RECT* r) const override
    {
        if (!widget)
            return false;
        const QRect g = widget->frameGeometry();
        *r = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
        return true;
    }
    bool SetTargetPos(const POINT* topLeft, const SIZE* size) override
    {
        return widget && MoveWidget(*widget, topLeft, size);
    }
};

const char* const kHandleProperty = "lqWindowHandle";

bool onUiThread()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

HWND HandleFromWidget(QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (auto* wnd = dynamic_cast<CWnd*>(widget))
        return wnd->m_hWnd;
    const QVariant v = widget->property(kHandleProperty);
    if (v.isValid())
        return reinterpret_cast<HWND>(v.value<quintptr>());
    auto* target = new WidgetTarget;
    target->widget = widget;
    HWND h = CreateMessageHandle(target, nullptr);
    if (!h) {
        delete target;
        return nullptr;
    }
    widget->setProperty(kHandleProperty, QVariant::fromValue(reinterpret_cast<quintptr>(h)));
    QObject::connect(widget, &QObject::destroyed, [h, target] {
        ::DestroyWindow(h);
        delete target;
    });
    return h;
}

QWidget* WidgetFromHandle(HWND hWnd)
{
    if (!IsWindowOnCurrentThread(hWnd))
        return nullptr;
    MessageTarget* target = GetMessageTarget(hWnd);
    return target ? qobject_cast<QWidget*>(target->TargetObject()) : nullptr;
}

HWND GetActiveWindow()
{
    if (!onUiThread())
        return nullptr;
    return HandleFromWidget(QApplication::activeWindow());
}

HWND GetLastActivePopup(HWND owner)
{
    QWidget* w = WidgetFromHandle(owner);
    if (!w || !onUiThread())
        return owner;
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* p = modal ? modal->parentWidget() : nullptr; p; p = p->parentWidget())
        if (p->window() == w->window())
            return HandleFromWidget(modal);
    return owner;
}
