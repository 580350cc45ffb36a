#pragma once
// A serial port that posts every port event to a window: (message, MAKELONG(event bits, error bits), lParam).

#include <lqbase/lqbase_export.h>

#include <lqbase/CLQSerialEx.h>

class LQBASE_EXPORT CLQSerialWnd : public CLQSerialEx
{
public:
    CLQSerialWnd() = default;
    ~CLQSerialWnd() override;

    using CLQSerialEx::Open;
    // message 0 posts the registered "CLQSerialWnd_DefaultComMsg".
    virtual LONG Open(LPCTSTR port, HWND window, UINT message = 0, LONG lParam = 0, DWORD inQueue = 0,
                      DWORD outQueue = 0);
    // Stops the listener, clears the target window and message, closes.
    LONG Close() override;
    void OnEvent(EEvent event, EError error) override;

    static const UINT mg_nDefaultComMsg;

protected:
    HWND m_hwndDest = nullptr;
    UINT m_nComMsg = 0;
    LONG m_lParam = 0;
};
