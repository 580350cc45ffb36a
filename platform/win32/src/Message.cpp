#include "win32/Message.h"

#include "win32/LastError.h"

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

MessageTarget::~MessageTarget() = default;

namespace {

struct Entry
{
    MessageTarget* target = nullptr;
    HWND parent = nullptr;
    std::thread::id owner;
    QPointer<QThread> ownerThread;
    QObject* context = nullptr; // lives on the owner thread; queued calls are delivered through it
};

// Handles are never reused, so a stale handle can never reach a newer window.
constexpr std::uintptr_t kDesktopHandle = 0x10010;
constexpr std::uintptr_t kFirstHandle = 0x20000;

struct Table
{
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, Entry> entries;
    std::uintptr_t next = kFirstHandle;
    std::map<std::string, UINT> registered;
    UINT nextMessage = 0xC000;
};

Table& table()
{
    static Table* t = new Table; // never destroyed: handles may be touched during static destruction
    return *t;
}

std::uintptr_t key(HWND h) { return reinterpret_cast<std::uintptr_t>(h); }
HWND desktop() { return reinterpret_cast<HWND>(kDesktopHandle); }

LRESULT callProc(MessageTarget* target, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        return target->WindowProc(message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

// Runs the window procedure if the handle still exists; called on the owner thread only.
LRESULT deliver(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    MessageTarget* target = nullptr;
    {
        std::lock_guard lock(table().mutex);
        auto it = table().entries.find(key(h));
        if (it == table().entries.end())
            return 0;
        target = it->second.target;
    }
    return callProc(target, message, wParam, lParam);
}

bool threadCanReceive(const Entry& e)
{
    QThread* t = e.ownerThread.data();
    return t && !t->isFinished() && t->eventDispatcher() != nullptr;
}

} // namespace

HWND CreateMessageHandle(MessageTarget* target, HWND parent)
{
    if (!target) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto* context = new QObject;
    std::lock_guard lock(table().mutex);
    Table& t = table();
    if (parent && parent != HWND_MESSAGE && key(parent) != kDesktopHandle && !t.entries.count(key(parent))) {
        delete context;
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    Entry e;
    e.target = target;
    e.parent = parent;
    e.owner = std::this_thread::get_id();
    e.ownerThread = QThread::currentThread();
    e.context = context;
    const std::uintptr_t h = t.next;
    t.next += 2;
    t.entries.emplace(h, e);
    return reinterpret_cast<HWND>(h);
}

MessageTarget* GetMessageTarget(HWND hWnd)
{
    std::lock_guard lock(table().mutex);
    auto it = table().entries.find(key(hWnd));
    return it == table().entries.end() ? nullptr : it->second.target;
}

BOOL IsWindow(HWND hWnd)
{
    if (key(hWnd) == kDesktopHandle)
        return TRUE;
    std::lock_guard lock(table().mutex);
    return table().entries.count(key(hWnd)) ? TRUE : FALSE;
}

BOOL IsWindowOnCurrentThread(HWND hWnd)
{
    std::lock_guard lock(table().mutex);
    auto it = table().entries.find(key(hWnd));
    return it != table().entries.end() && it->second.owner == std::this_thread::get_id();
}

BOOL IsWindowVisible(HWND hWnd)
{
    MessageTarget* target = nullptr;
    {
        std::lock_guard lock(table().mutex);
        auto it = table().entries.find(key(hWnd));
        if (it == table().entries.end() || it->second.parent == HWND_MESSAGE)
            return FALSE;
        if (it->second.owner != std::this_thread::get_id())
            return FALSE;
        target = it->second.target;
    }
    return target->IsTargetVisible() ? TRUE : FALSE;
}

HWND GetDesktopWindow() { return desktop(); }

BOOL GetWindowRect(HWND hWnd, LPRECT rect)
{
    if (!rect || !IsWindowOnCurrentThread(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    MessageTarget* target = GetMessageTarget(hWnd);
    return target && target->TargetRect(rect) ? TRUE : FALSE;
}

HWND GetParent(HWND hWnd)
{
    std::lock_guard lock(table().mutex);
    auto it = table().entries.find(key(hWnd));
    return it == table().entries.end() ? nullptr : it->second.parent;
}

HWND SetParent(HWND hWnd, HWND newParent)
{
    MessageTarget* target = nullptr;
    HWND previous = nullptr;
    {
        std::lock_guard lock(table().mutex);
        Table& t = table();
        auto it = t.entries.find(key(hWnd));
        if (it == t.entries.end()) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        if (it->second.owner != std::this_thread::get_id()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return nullptr;
        }
        if (newParent && newParent != HWND_MESSAGE && key(newParent) != kDesktopHandle
            && (!t.entries.count(key(newParent)) || newParent == hWnd)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        previous = it->second.parent ? it->second.parent : desktop();
        it->second.parent = newParent;
        target = it->second.target;
    }
    target->ParentChanged(newParent);
    return previous;
}

BOOL DestroyWindow(HWND hWnd)
{
    std::vector<HWND> children;
    MessageTarget* target = nullptr;
    {
        std::lock_guard lock(table().mutex);
        auto it = table().entries.find(key(hWnd));
        if (it == table().entries.end()) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        if (it->second.owner != std::this_thread::get_id()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        target = it->second.target;
        for (const auto& [h, e] : table().entries)
            if (e.parent == hWnd)
                children.push_back(reinterpret_cast<HWND>(h));
    }
    callProc(target, WM_DESTROY, 0, 0);
    for (HWND child : children)
        if (IsWindow(child) && IsWindowOnCurrentThread(child))
            DestroyWindow(child);
    QObject* context = nullptr;
    {
        std::lock_guard lock(table().mutex);
        auto it = table().entries.find(key(hWnd));
        if (it == table().entries.end())
            return TRUE; // destroyed again from its own WM_DESTROY
        context = it->second.context;
        table().entries.erase(it);
    }
    // Deleting the context drops queued messages and releases senders still waiting on them.
    delete context;
    callProc(target, WM_NCDESTROY, 0, 0);
    return TRUE;
}

LRESULT SendMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    QObject* context = nullptr;
    {
        std::lock_guard lock(table().mutex);
        auto it = table().entries.find(key(hWnd));
        if (it == table().entries.end()) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        if (it->second.owner != std::this_thread::get_id()) {
            if (!threadCanReceive(it->second)) {
                // The owner thread has no event loop (or has ended): waiting would never end.
                SetLastError(ERROR_INVALID_WINDOW_HANDLE);
                return 0;
            }
            context = it->second.context;
        }
    }
    if (!context)
        return deliver(hWnd, message, wParam, lParam);
    LRESULT result = 0;
    QMetaObject::invokeMethod(
        context, [=] { return deliver(hWnd, message, wParam, lParam); }, Qt::BlockingQueuedConnection,
        &result);
    return result;
}

BOOL PostMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::vector<HWND> targets;
    {
        std::lock_guard lock(table().mutex);
        if (hWnd == HWND_BROADCAST) {
            for (const auto& [h, e] : table().entries)
                if (!e.parent || key(e.parent) == kDesktopHandle)
                    targets.push_back(reinterpret_cast<HWND>(h));
        } else if (table().entries.count(key(hWnd))) {
            targets.push_back(hWnd);
        } else {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        for (HWND h : targets) {
            QObject* context = table().entries[key(h)].context;
            QMetaObject::invokeMethod(
                context, [=] { deliver(h, message, wParam, lParam); }, Qt::QueuedConnection);
        }
    }
    return TRUE;
}

UINT RegisterWindowMessageA(LPCSTR name)
{
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string k(name);
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return std::tolower(c); });
    std::lock_guard lock(table().mutex);
    Table& t = table();
    auto it = t.registered.find(k);
    if (it != t.registered.end())
        return it->second;
    if (t.nextMessage > 0xFFFF) {
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return 0;
    }
    const UINT id = t.nextMessage++;
    t.registered.emplace(std::move(k), id);
    return id;
}
