#pragma once
// Threads, events and waits over std::thread and eventfd.
//
// This platform cannot hold a running thread at an arbitrary point: SuspendThread holds a thread before its
// start routine runs (CREATE_SUSPENDED) and at its next ThreadSuspendPoint(); ResumeThread releases it when
// the count reaches 0.

#include <win32/win32layer_export.h>

#include <win32/Types.h>

#ifndef INFINITE
#define INFINITE 0xFFFFFFFFu
#endif
#ifndef WAIT_OBJECT_0
#define WAIT_OBJECT_0 0x00000000u
#endif
#ifndef WAIT_TIMEOUT
#define WAIT_TIMEOUT 0x00000102u
#endif
#ifndef WAIT_FAILED
#define WAIT_FAILED 0xFFFFFFFFu
#endif
#ifndef STILL_ACTIVE
#define STILL_ACTIVE 0x00000103u
#endif
#ifndef CREATE_SUSPENDED
#define CREATE_SUSPENDED 0x00000004u
#endif
#ifndef MAXIMUM_SUSPEND_COUNT
#define MAXIMUM_SUSPEND_COUNT 0x7F
#endif

using LPSECURITY_ATTRIBUTES = void*;
using LPTHREAD_START_ROUTINE = DWORD(WINAPI*)(LPVOID);

// Thread ids are small numbers handed out by this layer (also to threads it did not create).
WIN32LAYER_EXPORT HANDLE CreateThread(LPSECURITY_ATTRIBUTES security, SIZE_T stackSize,
                                      LPTHREAD_START_ROUTINE startAddress, LPVOID parameter,
                                      DWORD creationFlags, LPDWORD threadId);
// Previous suspend count, or (DWORD)-1 on an invalid handle.
WIN32LAYER_EXPORT DWORD SuspendThread(HANDLE thread);
WIN32LAYER_EXPORT DWORD ResumeThread(HANDLE thread);
// STILL_ACTIVE until the start routine has returned, then its result. An exception escaping the routine
// ends the thread with exit code 0xE06D7363.
WIN32LAYER_EXPORT BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
WIN32LAYER_EXPORT DWORD GetThreadId(HANDLE thread);
WIN32LAYER_EXPORT DWORD GetCurrentThreadId();
// Holds the calling thread while its suspend count is above 0; no effect on threads not made here.
WIN32LAYER_EXPORT void ThreadSuspendPoint();

WIN32LAYER_EXPORT HANDLE CreateEventA(LPSECURITY_ATTRIBUTES security, BOOL manualReset, BOOL initialState,
                                      LPCSTR name);
WIN32LAYER_EXPORT BOOL SetEvent(HANDLE event);
WIN32LAYER_EXPORT BOOL ResetEvent(HANDLE event);

// Threads signal when they end, events while set. WAIT_OBJECT_0, WAIT_TIMEOUT or WAIT_FAILED.
WIN32LAYER_EXPORT DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);

WIN32LAYER_EXPORT void Sleep(DWORD milliseconds);
WIN32LAYER_EXPORT LONG InterlockedExchange(LONG volatile* target, LONG value);
WIN32LAYER_EXPORT LONG InterlockedCompareExchange(LONG volatile* target, LONG exchange, LONG comparand);

// A thread that waits for another one lets the messages other threads send to its windows through, so the
// two cannot lock each other. The message layer installs the pump (PeekMessage with PM_NOREMOVE); without
// one PumpSentMessages does nothing.
using SentMessagePump = void (*)();
WIN32LAYER_EXPORT void SetSentMessagePump(SentMessagePump pump);
WIN32LAYER_EXPORT void PumpSentMessages();
