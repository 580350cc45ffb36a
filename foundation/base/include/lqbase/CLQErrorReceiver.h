#pragma once
// The process-wide receiver of errors, served by the one callback the UI manager registers.

#include <lqbase/lqbase_export.h>

#include <lqbase/LQStatus.h>

#include <win32/Types.h>

using LQErrorReceiverCallback = LQStatus(CALLBACK*)(void* context, LQStatus status, UINT code, LONG parameter,
                                                    LPCSTR text);

class LQBASE_EXPORT CLQErrorReceiver
{
public:
    CLQErrorReceiver() = default;

    void SetCallback(void* context, LQErrorReceiverCallback callback);
    // The callback's result, or 0 when none is registered; runs the callback on the UI thread like
    // CLQMSGReceiver::SendMessage.
    LQStatus SendError(LQStatus status, UINT code, LONG parameter, LPCSTR text) const;

private:
    void* m_context = nullptr;
    LQErrorReceiverCallback m_callback = nullptr;
};

LQBASE_EXPORT CLQErrorReceiver& LQF_GetErrorReceiver();
