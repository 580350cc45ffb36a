#pragma once
// A guarded list of frame buffers (or headers) with an event of its own, set by every push. Each queue has
// its own unnamed event, so a push wakes only the waiters of this queue.

#include <mfc/CCriticalSection.h>
#include <win32/Types.h>

#include <list>

class CFrameQueue
{
public:
    CFrameQueue();
    ~CFrameQueue();
    CFrameQueue(const CFrameQueue&) = delete;
    CFrameQueue& operator=(const CFrameQueue&) = delete;

    // Appends at the tail and sets the event.
    void Push(void* item);
    // Puts the item at the head (a buffer given back is the next one taken) and sets the event.
    void PushHead(void* item);
    // The head, removed; null when empty.
    void* Pop();
    // The head, left in place; null when empty.
    void* Peek();
    int GetCount();
    // Auto-reset.
    HANDLE GetEvent() const { return m_event; }

private:
    CCriticalSection m_lock;
    std::list<void*> m_items;
    HANDLE m_event;
};
