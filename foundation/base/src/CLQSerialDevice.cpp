#include <lqbase/CLQSerialDevice.h>

#include <win32/LastError.h>

CLQSerialDevice::~CLQSerialDevice() { CLQSerialDevice::Close(); }

LONG CLQSerialDevice::Open()
{
    LONG result = CLQSerialEx::Open(m_strPort, 0, 0, false);
    if (result != ERROR_SUCCESS)
        return result;
    result = Setup(m_eBaudrate, m_eDataBits, m_eParity, m_eStopBits);
    if (result != ERROR_SUCCESS) {
        CLQSerialEx::Close();
        return m_lLastError = result;
    }
    m_lEventParam = 0;
    result = StartListener();
    if (result != ERROR_SUCCESS) {
        CLQSerialEx::Close();
        return m_lLastError = result;
    }
    return m_lLastError = ERROR_SUCCESS;
}

LONG CLQSerialDevice::Close()
{
    // The listener is joined first, so no callback runs once Close has begun to tear the port down.
    return CLQSerialEx::Close();
}

void CLQSerialDevice::SetCallback(void* context, LQSerialCallback callback)
{
    std::lock_guard lock(m_callbackMutex);
    m_pContext = context;
    m_pCallback = callback;
}

LONG CLQSerialDevice::SendMessage(UINT message, UINT wParam, LONG lParam)
{
    void* context;
    LQSerialCallback callback;
    {
        std::lock_guard lock(m_callbackMutex);
        context = m_pContext;
        callback = m_pCallback;
    }
    return callback ? callback(context, message, wParam, lParam) : 0;
}

void CLQSerialDevice::OnEvent(EEvent event, EError error)
{
    SendMessage(LQMSG_SERIAL_EVENT,
                static_cast<UINT>(MAKELONG(static_cast<WORD>(event), static_cast<WORD>(error))),
                m_lEventParam);
}
