#pragma once
// Window handles and messages. An HWND names an entry in a process-wide table that points at a
// MessageTarget; the target belongs to the thread that created the handle and its window procedure
// only ever runs on that thread. Sending from another thread waits until the owner thread's Qt event
// loop has run the procedure; posting queues the call on that loop.

#include <win32/win32layer_export.h>

#include <win32/Types.h>
#include <win32/WindowPlacement.h>

class QObject;

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_NCDESTROY = 0x0082;
// lParam points to a COPYDATASTRUCT that is valid during the (sent, never posted) message only.
constexpr UINT WM_COPYDATA = 0x004A;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;

constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_POPUP = 0x80000000;

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;

constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
constexpr DWORD ERROR_NOT_ENOUGH_QUOTA = 1816;

// Parent of a message-only window: never shown, left out of broadcasts, reached only by its handle.
#define HWND_MESSAGE (reinterpret_cast<HWND>(static_cast<std::intptr_t>(-3)))
// Posting to HWND_BROADCAST reaches every top-level window except message-only ones.
#define HWND_BROADCAST (reinterpret_cast<HWND>(static_cast<std::intptr_t>(0xFFFF)))

struct COPYDATASTRUCT
{
    ULONG_PTR dwData;
    DWORD cbData; // the size of what lpData points to
    void* lpData;
};
using PCOPYDATASTRUCT = COPYDATASTRUCT*;

// Anything that has a window procedure.
class WIN32LAYER_EXPORT MessageTarget
{
public:
    virtual ~MessageTarget();
    // Never let an exception out: the caller of a sent message gets 0 in that case.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual bool IsTargetVisible() const { return false; }
    // Called on the owner thread after SetParent changed the parent.
    virtual void ParentChanged(HWND /*newParent*/) {}
    // The Qt object behind the target, if any (widgets answer with themselves).
    virtual QObject* TargetObject() { return nullptr; }
    // The window's rectangle in screen coordinates; false when it has none.
    virtual bool TargetRect(RECT* /*rect*/) const { return false; }
    // The client area in client coordinates (left and top 0); false when it has none.
    virtual bool TargetClientRect(RECT* /*rect*/) const { return false; }
    // The show state and the normal (restored) rectangle, in screen coordinates for top-level windows
    // and parent client coordinates for children; false when the target has no placement.
    virtual bool TargetPlacement(WINDOWPLACEMENT* /*wp*/) const { return false; }
    // Moves and sizes the target to the normal rectangle and applies the show command.
    virtual bool SetTargetPlacement(const WINDOWPLACEMENT& /*wp*/) { return false; }
    // Moves the target's top-left corner to topLeft and/or gives it the outer size, each when not null;
    // coordinates as SetWindowPos takes them. False when it cannot be moved.
    virtual bool SetTargetPos(const POINT* /*topLeft*/, const SIZE* /*size*/) { return false; }
};

// Gives `target` a new handle owned by the calling thread. `parent` may be null, the desktop,
// HWND_MESSAGE or another window. Returns null when the parent is not a window.
WIN32LAYER_EXPORT HWND CreateMessageHandle(MessageTarget* target, HWND parent);
// The target behind a handle, or null. Only meaningful on the handle's owner thread.
WIN32LAYER_EXPORT MessageTarget* GetMessageTarget(HWND hWnd);

// Sends WM_DESTROY to the window and its children, removes the handles, then sends WM_NCDESTROY.
// Only the owner thread may destroy a window (else ERROR_ACCESS_DENIED).
WIN32LAYER_EXPORT BOOL DestroyWindow(HWND hWnd);
WIN32LAYER_EXPORT BOOL IsWindow(HWND hWnd);
WIN32LAYER_EXPORT BOOL IsWindowVisible(HWND hWnd);
WIN32LAYER_EXPORT HWND GetDesktopWindow();
// The previous parent, or null on failure.
WIN32LAYER_EXPORT HWND SetParent(HWND hWnd, HWND newParent);
// The parent as set at creation or by SetParent (HWND_MESSAGE for message-only windows).
WIN32LAYER_EXPORT HWND GetParent(HWND hWnd);
// The window's rectangle in screen coordinates (owner thread only).
WIN32LAYER_EXPORT BOOL GetWindowRect(HWND hWnd, LPRECT rect);
// The client area in client coordinates (owner thread only); rect unchanged on failure.
WIN32LAYER_EXPORT BOOL GetClientRect(HWND hWnd, LPRECT rect);
// The window's show state and normal rectangle (owner thread only); sets length to 44.
WIN32LAYER_EXPORT BOOL GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* wp);
// Moves, sizes and shows the window as the placement says (owner thread only). Fails with
// ERROR_INVALID_PARAMETER unless length is 44, the show command is known and the rectangle is not inverted.
WIN32LAYER_EXPORT BOOL SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* wp);
// Moves (x, y: screen coordinates for a top-level window, the parent's client coordinates for a child)
// and sizes (cx, cy: the outer size) the window as the flags allow (owner thread only). The z-order and
// activation never change on this platform, so insertAfter, SWP_NOZORDER and SWP_NOACTIVATE have no effect.
WIN32LAYER_EXPORT BOOL SetWindowPos(HWND hWnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
// True when the calling thread owns the window (it is the thread whose loop runs its procedure).
WIN32LAYER_EXPORT BOOL IsWindowOnCurrentThread(HWND hWnd);

// Runs the window procedure and returns its result; 0 for an invalid handle or a window destroyed
// before its thread got to the message. From another thread it blocks until the owner thread answers:
// the owner runs it from its event loop or from PumpSentMessages (win32/Thread.h) while it waits for
// something else, and a sender runs the messages sent to its own windows while it waits, so two threads
// that send to each other cannot lock each other.
WIN32LAYER_EXPORT LRESULT SendMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Queues the message on the owner thread's event loop. FALSE for an invalid handle.
WIN32LAYER_EXPORT BOOL PostMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// On the owner thread the procedure runs at once, as SendMessage; from any other thread the message is
// queued on the owner's event loop and the call returns at once. FALSE for an invalid handle.
WIN32LAYER_EXPORT BOOL SendNotifyMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// The same id for the same name (case-insensitive) for the life of the process, from 0xC000;
// 0 for an empty name or when the range is used up.
WIN32LAYER_EXPORT UINT RegisterWindowMessageA(LPCSTR name);

inline LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageA(hWnd, message, wParam, lParam);
}
inline BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return PostMessageA(hWnd, message, wParam, lParam);
}
inline BOOL SendNotifyMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendNotifyMessageA(hWnd, message, wParam, lParam);
}
inline UINT RegisterWindowMessage(LPCSTR name) { return RegisterWindowMessageA(name); }
