#include <lqbase/CLQErrorReceiver.h>

#include "UiThreadCall.h"

void CLQErrorReceiver::SetCallback(void* context, LQErrorReceiverCallback callback)
{
    m_context = context;
    m_callback = callback;
}

LQStatus CLQErrorReceiver::SendError(LQStatus status, UINT code, LONG parameter, LPCSTR text) const
{
    LQErrorReceiverCallback callback = m_callback;
    void* context = m_context;
    if (!callback)
        return LQ_FAILURE;
    return CallOnUiThread<LQStatus>([=]() -> LQStatus {
        try {
            return callback(context, status, code, parameter, text);
        } catch (...) {
            return LQ_FAILURE;
        }
    });
}

CLQErrorReceiver& LQF_GetErrorReceiver()
{
    static CLQErrorReceiver receiver;
    return receiver;
}
