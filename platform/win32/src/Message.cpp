/*
 * Gives MessageTarget objects window handles and carries messages to them on the thread that
 * created the handle. One process-wide table maps handles to targets, owners and parents. A send
 * on the owner thread calls the target directly; a send from another thread is queued on the
 * owner's ThreadQueue and waits for the answer; a post goes through the Qt event loop by way of
 * the entry's context object. Window procedures and other target methods run with the table's
 * mutex released, because they may call back into these functions.
 */
#include <win32/Message.h>

#include <win32/LastError.h>
#include <win32/Thread.h>

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

MessageTarget::~MessageTarget() = default;

namespace {

struct ThreadQueue;

// A SendMessage from another thread, waiting in its owner thread's queue until that thread runs it.
struct SentCall
{
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::shared_ptr<ThreadQueue> sender; // guards `done` and `result`, and is woken when they change
    bool done = false;
    LRESULT result = 0;
};

// The messages sent to one thread's windows by other threads.
struct ThreadQueue
{
    std::mutex mutex;
    std::condition_variable cv; // woken for an answer to this thread's own call or for a new incoming one
    std::deque<std::shared_ptr<SentCall>> incoming;
    // Read and cleared under the mutex, so a call is either queued in time to be answered by
    // ~QueueHolder or refused.
    bool alive = true;
};

// Takes the sender's mutex, so the caller must not hold its own queue's mutex: two threads
// answering each other could otherwise deadlock.
void answer(SentCall& call, LRESULT result)
{
    std::lock_guard lock(call.sender->mutex);
    call.result = result;
    call.done = true;
    call.sender->cv.notify_all();
}

// Answers what is still queued with 0 when the thread ends, and refuses later sends to it.
struct QueueHolder
{
    std::shared_ptr<ThreadQueue> queue = std::make_shared<ThreadQueue>();
    ~QueueHolder()
    {
        std::deque<std::shared_ptr<SentCall>> left;
        {
            std::lock_guard lock(queue->mutex);
            queue->alive = false;
            // Swapped out first so that the answers below are given with this queue's mutex
            // released.
            left.swap(queue->incoming);
        }
        for (auto& call : left)
            answer(*call, 0);
    }
};

// Created on a thread's first use and closed when that thread ends. Entries and pending calls
// share ownership, so the queue itself can outlive the thread.
const std::shared_ptr<ThreadQueue>& currentQueue()
{
    thread_local QueueHolder holder;
    return holder.queue;
}

// What the table knows of one window. The target is not owned here, the context is: DestroyWindow
// deletes it.
struct Entry
{
    MessageTarget* target = nullptr;
    HWND parent = nullptr;
    std::thread::id owner;
    QPointer<QThread> ownerThread;
    QObject* context = nullptr;         // lives on the owner thread; queued calls are delivered through it
    std::shared_ptr<ThreadQueue> queue; // the owner thread's sent messages
};

// Handles are never reused, so a stale handle can never reach a newer window.
constexpr std::uintptr_t kDesktopHandle = 0x10010;
// Starts above the desktop's value and advances by 2, so windows get 0x20000, 0x20002 and so on,
// and never match the desktop handle.
constexpr std::uintptr_t kFirstHandle = 0x20000;

// The mutex guards all the other members and is not recursive, so no function that locks it may be
// called while it is held.
struct Table
{
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, Entry> entries;
    std::uintptr_t next = kFirstHandle;
    std::map<std::string, UINT> registered;
    // Registered messages get the ids 0xC000 to 0xFFFF, 16384 in all.
    UINT nextMessage = 0xC000;
};

Table& table()
{
    static Table* t = new Table; // never destroyed: handles may be touched during static destruction
    return *t;
}

std::uintptr_t key(HWND h) { return reinterpret_cast<std::uintptr_t>(h); }
HWND desktop() { return reinterpret_cast<HWND>(kDesktopHandle); }

// An exception from a window procedure becomes the result 0. Otherwise it would escape into Qt's
// event delivery, or skip the answer a sending thread is waiting for.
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

// The QPointer turns null once the QThread object is deleted. A thread without an event dispatcher
// would never run the queued wake-up, so it is treated as unable to receive.
bool threadCanReceive(const Entry& e)
{
    QThread* t = e.ownerThread.data();
    return t && !t->isFinished() && t->eventDispatcher() != nullptr;
}

// Runs the messages other threads have sent to the calling thread's windows (what PeekMessage with
// PM_NOREMOVE does); posted messages stay queued.
void pumpSentMessages()
{
    const std::shared_ptr<ThreadQueue>& queue = currentQueue();
    // Takes one call per turn and runs it with the mutex released. The window procedure may itself
    // send a message and enter this function again, in which case the inner run takes the next
    // calls from the front.
    for (;;) {
        std::shared_ptr<SentCall> call;
        {
            std::lock_guard lock(queue->mutex);
            if (queue->incoming.empty())
                return;
            call = std::move(queue->incoming.front());
            queue->incoming.pop_front();
        }
        answer(*call, deliver(call->hWnd, call->message, call->wParam, call->lParam));
    }
}

// Answers with 0 the calls still queued for a window that the calling thread has just destroyed.
void dropSentMessages(HWND h)
{
    std::deque<std::shared_ptr<SentCall>> dropped;
    {
        const std::shared_ptr<ThreadQueue>& queue = currentQueue();
        std::lock_guard lock(queue->mutex);
        // Moves the calls for h to the tail and keeps the others in the order they were sent.
        auto keep = std::stable_partition(queue->incoming.begin(), queue->incoming.end(),
                                          [h](const auto& call) { return call->hWnd != h; });
        dropped.assign(std::make_move_iterator(keep), std::make_move_iterator(queue->incoming.end()));
        queue->incoming.erase(keep, queue->incoming.end());
    }
    for (auto& call : dropped)
        answer(*call, 0);
}

// Registers the pump with SetSentMessagePump during static initialization; the variable exists for
// that side effect.
[[maybe_unused]] const bool g_pumpInstalled = [] {
    SetSentMessagePump(&pumpSentMessages);
    return true;
}();

// The target of a window that the calling thread owns, or null (last error set).
MessageTarget* ownTarget(HWND hWnd)
{
    std::lock_guard lock(table().mutex);
    auto it = table().entries.find(key(hWnd));
    if (it == table().entries.end() || it->second.owner != std::this_thread::get_id()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return it->second.target;
}

} // namespace

HWND CreateMessageHandle(MessageTarget* target, HWND parent)
{
    if (!target) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The QObject belongs to the calling thread, which is what makes calls queued on it run on the
    // window's owner thread.
    auto* context = new QObject;
    std::lock_guard lock(table().mutex);
    Table& t = table();
    // A parent must be null, HWND_MESSAGE, the desktop or a handle still in the table.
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
    e.queue = currentQueue();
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
    // The desktop has no table entry, so it is recognised by its value.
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
        // Message-only windows are never visible, and a window of another thread is reported as
        // not visible, because its target may be queried on the owner thread only.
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
    MessageTarget* target = rect ? ownTarget(hWnd) : nullptr;
    return target && target->TargetRect(rect) ? TRUE : FALSE;
}

BOOL GetClientRect(HWND hWnd, LPRECT rect)
{
    MessageTarget* target = rect ? ownTarget(hWnd) : nullptr;
    // Filled locally, so the caller's rectangle stays untouched when the target reports failure.
    RECT rc{};
    if (!target || !target->TargetClientRect(&rc))
        return FALSE;
    *rect = rc;
    return TRUE;
}

BOOL GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* wp)
{
    MessageTarget* target = wp ? ownTarget(hWnd) : nullptr;
    WINDOWPLACEMENT placement{};
    if (!target || !target->TargetPlacement(&placement))
        return FALSE;
    // Set after the target has filled the structure, so the caller gets the length
    // SetWindowPlacement insists on.
    placement.length = win32::kWindowPlacementBytes;
    *wp = placement;
    return TRUE;
}

BOOL SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* wp)
{
    MessageTarget* target = wp ? ownTarget(hWnd) : nullptr;
    if (!target)
        return FALSE;
    const RECT& r = wp->rcNormalPosition;
    // Equal edges are accepted, so an empty rectangle passes; one with right below left or bottom
    // above top does not.
    if (wp->length != win32::kWindowPlacementBytes || wp->showCmd > SW_FORCEMINIMIZE || r.right < r.left ||
        r.bottom < r.top) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return target->SetTargetPlacement(*wp) ? TRUE : FALSE;
}

BOOL SetWindowPos(HWND hWnd, HWND, int x, int y, int cx, int cy, UINT flags)
{
    MessageTarget* target = ownTarget(hWnd);
    if (!target)
        return FALSE;
    const POINT topLeft{x, y};
    const SIZE size{cx, cy};
    // With neither a move nor a resize asked for, the call succeeds without reaching the target.
    // The insert-after handle and other flags have no effect.
    if ((flags & SWP_NOMOVE) && (flags & SWP_NOSIZE))
        return TRUE;
    if (!(flags & SWP_NOSIZE) && (cx < 0 || cy < 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // A null pointer tells the target which part to leave alone: with SWP_NOSIZE it gets the
    // position and a null size.
    return target->SetTargetPos(flags & SWP_NOMOVE ? nullptr : &topLeft, flags & SWP_NOSIZE ? nullptr : &size)
               ? TRUE
               : FALSE;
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
        if (newParent && newParent != HWND_MESSAGE && key(newParent) != kDesktopHandle &&
            (!t.entries.count(key(newParent)) || newParent == hWnd)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        // A window without a parent reports the desktop as its previous one, so a null result
        // means failure here. GetParent returns null for the same window.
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
        // Children are just collected here, since DestroyWindow locks the same mutex again for
        // each of them.
        for (const auto& [h, e] : table().entries)
            if (e.parent == hWnd)
                children.push_back(reinterpret_cast<HWND>(h));
    }
    // WM_DESTROY arrives while the handle and the children still exist. Then the children go, then
    // the entry, and WM_NCDESTROY comes last, when the handle no longer resolves.
    callProc(target, WM_DESTROY, 0, 0);
    // Checked again because a handler may have destroyed the child already. Children owned by
    // other threads are left in place.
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
        // The entry goes before its context is deleted: senders and posters reach the context
        // through the entry under this mutex, so none can use it afterwards.
        table().entries.erase(it);
    }
    // Deleting the context drops queued posts; senders still waiting get 0.
    delete context;
    // Has to follow the erase: SendMessageA queues a call only while it finds the entry, so no new
    // call for this handle can slip in after this sweep.
    dropSentMessages(hWnd);
    // Called through the saved pointer, so the target must live until here. Nothing below uses it,
    // so the target may delete itself in this message.
    callProc(target, WM_NCDESTROY, 0, 0);
    return TRUE;
}

LRESULT SendMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Stays null when the calling thread owns the window, which selects the direct call further
    // down.
    std::shared_ptr<SentCall> call;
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
            call = std::make_shared<SentCall>(SentCall{hWnd, message, wParam, lParam, currentQueue()});
            ThreadQueue& owner = *it->second.queue;
            {
                // Taken inside the table's mutex, in that order. Holding both keeps the window
                // from being destroyed between the lookup and the push.
                std::lock_guard queueLock(owner.mutex);
                if (!owner.alive) {
                    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
                    return 0;
                }
                owner.incoming.push_back(call);
                owner.cv.notify_all();
            }
            // Wakes the owner's event loop; a pump that runs first leaves it nothing to do.
            QMetaObject::invokeMethod(it->second.context, &pumpSentMessages, Qt::QueuedConnection);
        }
    }
    if (!call)
        return deliver(hWnd, message, wParam, lParam);
    ThreadQueue& self = *call->sender;
    std::unique_lock lock(self.mutex);
    while (!call->done) {
        // A waiting sender still serves calls sent to its own windows. If thread A sends to B
        // while B sends to A, each runs the other's call here and both get their answers; plain
        // waiting would block them forever.
        if (!self.incoming.empty()) {
            // pumpSentMessages locks this same mutex and runs window procedures, so it must be
            // released first.
            lock.unlock();
            pumpSentMessages();
            lock.lock();
            continue;
        }
        // New calls and answers are both recorded under this mutex before the notify, so no
        // wake-up is missed between the checks above and the wait.
        self.cv.wait(lock);
    }
    return call->result;
}

BOOL PostMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::vector<HWND> targets;
    {
        std::lock_guard lock(table().mutex);
        if (hWnd == HWND_BROADCAST) {
            // A broadcast goes to windows with no parent or with the desktop as parent; child and
            // message-only windows are skipped.
            for (const auto& [h, e] : table().entries)
                if (!e.parent || key(e.parent) == kDesktopHandle)
                    targets.push_back(reinterpret_cast<HWND>(h));
        } else if (table().entries.count(key(hWnd))) {
            targets.push_back(hWnd);
        } else {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        // Queued with the table still locked, so no context can be deleted in between. The handle
        // is looked up again on delivery, and a window gone by then is skipped.
        for (HWND h : targets) {
            QObject* context = table().entries[key(h)].context;
            QMetaObject::invokeMethod(
                context, [=] { deliver(h, message, wParam, lParam); }, Qt::QueuedConnection);
        }
    }
    return TRUE;
}

BOOL SendNotifyMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    bool own = false;
    {
        std::lock_guard lock(table().mutex);
        auto it = table().entries.find(key(hWnd));
        // HWND_BROADCAST has no entry either but is let through; own stays false for it, so it
        // ends up in PostMessageA.
        if (it == table().entries.end() && hWnd != HWND_BROADCAST) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        own = it != table().entries.end() && it->second.owner == std::this_thread::get_id();
    }
    // A sender on another thread must not wait for the owner: the message goes through its queue.
    if (!own)
        return PostMessageA(hWnd, message, wParam, lParam);
    SendMessageA(hWnd, message, wParam, lParam);
    return TRUE;
}

UINT RegisterWindowMessageA(LPCSTR name)
{
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string k(name);
    // Names are matched without regard to case: "Refresh" and "REFRESH" share one id.
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return std::tolower(c); });
    std::lock_guard lock(table().mutex);
    Table& t = table();
    auto it = t.registered.find(k);
    if (it != t.registered.end())
        return it->second;
    // Reached once 0xFFFF has been given out. Names registered earlier are found above and keep
    // working.
    if (t.nextMessage > 0xFFFF) {
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return 0;
    }
    const UINT id = t.nextMessage++;
    t.registered.emplace(std::move(k), id);
    return id;
}
