/*
 * Passes untyped pointers between threads. The list is touched only under the lock, and a push
 * sets the event after releasing it, so a woken thread need not wait for the pusher.
 */
#include "CFrameQueue.h"

#include <mfc/CSingleLock.h>
#include <win32/Handle.h>
#include <win32/Thread.h>

CFrameQueue::CFrameQueue() : m_event(CreateEventA(nullptr, FALSE, FALSE, nullptr)) {}

CFrameQueue::~CFrameQueue() { CloseHandle(m_event); }

void CFrameQueue::Push(void* item)
{
    {
        CSingleLock lock(&m_lock, TRUE);
        m_items.push_back(item);
    }
    // Auto-reset: two pushes before a wait leave one signal, and a woken reader may find two
    // items.
    SetEvent(m_event);
}

void CFrameQueue::PushHead(void* item)
{
    {
        CSingleLock lock(&m_lock, TRUE);
        m_items.push_front(item);
    }
    SetEvent(m_event);
}

void* CFrameQueue::Pop()
{
    CSingleLock lock(&m_lock, TRUE);
    if (m_items.empty())
        return nullptr;
    void* item = m_items.front();
    m_items.pop_front();
    return item;
}

void* CFrameQueue::Peek()
{
    CSingleLock lock(&m_lock, TRUE);
    return m_items.empty() ? nullptr : m_items.front();
}

int CFrameQueue::GetCount()
{
    CSingleLock lock(&m_lock, TRUE);
    return static_cast<int>(m_items.size());
}
