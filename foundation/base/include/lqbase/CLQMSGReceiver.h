#pragma once
// The process-wide receiver through which libraries without a user interface hand messages to the
// one callback the UI manager registers.

#include <lqbase/lqbase_export.h>

#include <win32/Types.h>

// Number of the library a message comes from; it selects who serves the message.
using LQLibraryName = int;
constexpr LQLibraryName LQLIB_MESSAGEBOX = 0; // the base libraries' message boxes
constexpr LQLibraryName LQLIB_BASE = 1;       // the base library's UI objects
constexpr LQLibraryName LQLIB_REPORT = 11;    // the report manager's UI objects

// Library messages of library number 0. wParam: a text pointer or a string-resource id (high bits 0).
constexpr UINT LQMSG_SHOW_MESSAGEBOX = 4026;        // lParam: message-box type
constexpr UINT LQMSG_SHOW_STYLED_MESSAGEBOX = 4027; // lParam: styled message-box flags

// wParam and lParam are pointer-sized so that a text pointer travels whole.
using LQMSGReceiverCallback = LRESULT(CALLBACK*)(void* context, LQLibraryName library, UINT message,
                                                 WPARAM wParam, LPARAM lParam);

class LQBASE_EXPORT CLQMSGReceiver
{
public:
    CLQMSGReceiver() = default;

    // Replaces context and callback; a null callback unregisters.
    void SetCallback(void* context, LQMSGReceiverCallback callback);
    // The callback's result, or 0 when none is registered. The callback always runs on the UI thread
    // (the Qt main thread): a sender on another thread waits until the UI thread has answered.
    LRESULT SendMessage(LQLibraryName library, UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    void* m_context = nullptr;
    LQMSGReceiverCallback m_callback = nullptr;
};

// The one receiver of the process; never free it.
LQBASE_EXPORT CLQMSGReceiver& LQF_GetMSGReceiver();
