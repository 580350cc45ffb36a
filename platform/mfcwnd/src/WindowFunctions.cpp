#include <mfcwnd/WindowFunctions.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CWnd.h>
#include <mfcwnd/WindowHandle.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <functional>

namespace {

void forEachDescendant(QWidget* parent, bool deep, const std::function<bool(CWnd*)>& visit, bool* stop)
{
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        if (auto* wnd = dynamic_cast<CWnd*>(widget); wnd && wnd->m_hWnd && visit(wnd)) {
            *stop = true;
            return;
        }
        if (deep)
            forEachDescendant(widget, deep, visit, stop);
        if (*stop)
            return;
    }
}

QWidget* nextFocus(QWidget* dialog, QWidget* from, bool forward, bool buttonsOnly)
{
    QWidget* w = from;
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return nullptr;
        if (!dialog->isAncestorOf(w) || !w->isVisibleTo(dialog) || !w->isEnabled() ||
            !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (buttonsOnly && !qobject_cast<QAbstractButton*>(w))
            continue;
        return w;
    }
    return nullptr;
}

void pressButton(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    if (control && !IsWindowEnabled(control))
        return;
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                   reinterpret_cast<LPARAM>(control));
}

} // namespace

UINT VirtualKeyFromQt(int key, int modifiers)
{
    if (modifiers & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return VK_NUMPAD0 + static_cast<UINT>(key - Qt::Key_0);
        if (key == Qt::Key_Period || key == Qt::Key_Comma)
            return VK_DECIMAL;
    }
    return VirtualKeyFromQt(key);
}

UINT VirtualKeyFromQt(int key)
{
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<UINT>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    case Qt::Key_Pause:
        return VK_PAUSE;
    case Qt::Key_CapsLock:
        return VK_CAPITAL;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Menu:
        return VK_APPS;
    case Qt::Key_Asterisk:
        return VK_MULTIPLY;
    case Qt::Key_Plus:
        return VK_ADD;
    case Qt::Key_Minus:
        return VK_SUBTRACT;
    case Qt::Key_Period:
        return VK_DECIMAL;
    case Qt::Key_Slash:
        return VK_DIVIDE;
    default:
        return 0;
    }
}

BOOL SetWindowTextA(HWND hWnd, LPCSTR text)
{
    QWidget* w = WidgetFromHandle(hWnd);
    if (!w)
        return FALSE;
    w->setWindowTitle(QString::fromUtf8(text ? text : ""));
    return TRUE;
}

CString GetWindowTextString(HWND hWnd)
{
    QWidget* w = WidgetFromHandle(hWnd);
    return w ? CString(w->windowTitle().toUtf8().toStdString()) : CString();
}

BOOL EnableWindow(HWND hWnd, BOOL enable)
{
    QWidget* w = WidgetFromHandle(hWnd);
    if (!w)
        return FALSE;
    const BOOL wasDisabled = !w->isEnabled();
    w->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hWnd)
{
    QWidget* w = WidgetFromHandle(hWnd);
    return w && w->isEnabled();
}

HWND GetDlgItem(HWND dialog, int id)
{
    QWidget* w = WidgetFromHandle(dialog);
    if (!w)
        return nullptr;
    HWND found = nullptr;
    bool stop = false;
    forEachDescendant(
        w, true,
        [&](CWnd* wnd) {
            if (static_cast<int>(wnd->GetDlgCtrlID()) != id)
                return false;
            found = wnd->m_hWnd;
            return true;
        },
        &stop);
    return found;
}

int GetDlgCtrlID(HWND hWnd)
{
    CWnd* wnd = CWnd::FromHandle(hWnd);
    return wnd ? static_cast<int>(wnd->GetDlgCtrlID()) : 0;
}

void NotifyParent(HWND control, UINT code)
{
    if (HWND parent = control ? ::GetParent(control) : nullptr)
        ::SendMessageA(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(control)), WORD(code)),
                       reinterpret_cast<LPARAM>(control));
}

HWND GetFocus()
{
    QWidget* w = QApplication::focusWidget();
    // A control's inner widget stands for the control.
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* wnd = dynamic_cast<CWnd*>(p); wnd && wnd->m_hWnd && (p == w || p->focusProxy()))
            return wnd->m_hWnd;
    return HandleFromWidget(w);
}

HWND SetFocus(HWND hWnd)
{
    HWND previous = GetFocus();
    if (QWidget* w = WidgetFromHandle(hWnd))
        w->setFocus(Qt::OtherFocusReason);
    return previous;
}

void SendMessageToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL deep)
{
    QWidget* w = WidgetFromHandle(hWnd);
    if (!w)
        return;
    std::vector<HWND> targets;
    bool stop = false;
    forEachDescendant(
        w, deep,
        [&](CWnd* wnd) {
            targets.push_back(wnd->m_hWnd);
            return false;
        },
        &stop);
    // Collected first: a handler may create or destroy windows.
    for (HWND target : targets)
        ::SendMessageA(target, message, wParam, lParam);
}

BOOL IsDialogMessageA(HWND dialog, MSG* msg)
{
    QWidget* dlg = WidgetFromHandle(dialog);
    QWidget* target = msg ? WidgetFromHandle(msg->hwnd) : nullptr;
    if (!dlg || !target || msg->message != WM_KEYDOWN || (target != dlg && !dlg->isAncestorOf(target)))
        return FALSE;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || (focus != dlg && !dlg->isAncestorOf(focus)))
        focus = target;
    switch (msg->wParam) {
    case VK_TAB: {
        const bool back = QApplication::keyboardModifiers() & Qt::ShiftModifier;
        if (QWidget* next = nextFocus(dlg, focus, !back, false))
            next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return TRUE;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        if (!qobject_cast<QAbstractButton*>(focus))
            return FALSE;
        const bool forward = msg->wParam == VK_RIGHT || msg->wParam == VK_DOWN;
        if (QWidget* next = nextFocus(dlg, focus, forward, true))
            next->setFocus(Qt::TabFocusReason);
        return TRUE;
    }
    case VK_RETURN: {
        if (qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus))
            return FALSE;
        for (QWidget* p = focus; p && p != dlg; p = p->parentWidget())
            if (auto* button = dynamic_cast<CButton*>(p); button && button->IsPushButton()) {
                pressButton(dialog, static_cast<int>(button->GetDlgCtrlID()));
                return TRUE;
            }
        const LRESULT def = ::SendMessageA(dialog, DM_GETDEFID, 0, 0);
        pressButton(dialog, HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK);
        return TRUE;
    }
    case VK_ESCAPE:
        pressButton(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}
