#pragma once
// An ordered list of actions that owns them, with a play cursor. Play delivers the action at the cursor
// to the client; GoNextAction moves the cursor on and delivers the next one. Delivery is a loop, not a
// recursion: a GoNextAction made inside ReceiveAction moves the cursor at once and leaves the delivery to
// the loop that is running, so any number of actions that advance at once replay on a flat stack.
// Suspend stops delivery until Resume, which goes on behind the action delivered when Suspend came; Stop
// ends playing and keeps the cursor.
// Stored form: one child per action, named by its index ("0", "1", ...), holding the action's Write. A
// child of a kind no creator makes is kept as read (CLQStoredAction). File form: an archive file with
// the root "Action".

#include <lqframework/lqframework_export.h>

#include <lqframework/CLQAction.h>
#include <lqframework/ILQActionClient.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <vector>

class LQFRAMEWORK_EXPORT CLQActionManager
{
public:
    CLQActionManager() = default;
    CLQActionManager(const CLQActionManager&) = delete;
    virtual ~CLQActionManager();

    // Appends; the list then owns the action. 0 for null or an action already in the list.
    virtual int AddAction(CLQAction* action);
    // Removes and deletes the first action with the own id, or the one at the index; 0 when absent.
    virtual int DeleteAction(const CLQGUID& ownId);
    virtual int DeleteAction(int index);
    // Deletes every action; the cursor returns to 0 and playing ends.
    virtual void RemoveAll();
    // Deep copy through GetClone; client and window stay.
    virtual CLQActionManager& operator=(CLQActionManager& other);
    // RemoveAll, then one action per child in order. 0 for a null element.
    virtual int Read(CLQArchiveElement* element);
    // 0 when the file cannot be read or has no root "Action".
    virtual int Read(CString path);
    virtual int Write(CLQArchiveElement* element);
    // The archive write's answer (the old file stays whole on failure).
    virtual int Write(CString path);

    int GetActionCount() const { return static_cast<int>(m_actions.size()); }
    // Null outside the list.
    CLQAction* GetAction(int index) const;
    void SetActionClient(ILQActionClient* client) { m_client = client; }
    ILQActionClient* GetActionClient() const { return m_client; }
    void SetMSGHWND(HWND wnd) { m_wnd = wnd; }
    HWND GetMSGHWND() const { return m_wnd; }

    void Play();
    void GoNextAction();
    // The play cursor; equal to the count behind the last action.
    int GetCurrentCommandIndex() const { return m_cursor; }
    void Suspend();
    void Resume();
    int IsSuspended() const { return m_suspended ? 1 : 0; }
    void Stop();
    int IsPlaying() const { return m_playing ? 1 : 0; }

private:
    void Deliver();

    std::vector<CLQAction*> m_actions;
    ILQActionClient* m_client = nullptr;
    HWND m_wnd = nullptr;
    int m_cursor = 0;
    int m_suspendedAt = -1;
    bool m_playing = false;
    bool m_suspended = false;
    bool m_delivering = false;
    bool m_pending = false;
};
