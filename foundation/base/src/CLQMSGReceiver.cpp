#include <lqbase/CLQMSGReceiver.h>

#include "UiThreadCall.h"

void CLQMSGReceiver::SetCallback(void* context, LQMSGReceiverCallback callback)
{
    m_context = context;
    m_callback = callback;
}

LRESULT CLQMSGReceiver::SendMessage(LQLibraryName library, UINT message, WPARAM wParam, LPARAM lParam) const
{
    LQMSGReceiverCallback callback = m_callback;
    void* context = m_context;
    if (!callback)
        return 0;
    return CallOnUiThread<LRESULT>([=]() -> LRESULT {
        try {
            return callback(context, library, message, wParam, lParam);
        } catch (...) {
            return 0;
        }
    });
}

CLQMSGReceiver& LQF_GetMSGReceiver()
{
    static CLQMSGReceiver receiver;
    return receiver;
}
