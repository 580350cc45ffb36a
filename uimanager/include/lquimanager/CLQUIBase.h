#pragma once
// Base of the UI manager's facades: each serves the library messages of one library number.

#include <lquimanager/lquimanager_export.h>

#include <win32/Types.h>

class LQUIMANAGER_EXPORT CLQUIBase
{
public:
    CLQUIBase() = default;
    CLQUIBase(const CLQUIBase&) {}
    CLQUIBase& operator=(const CLQUIBase&) { return *this; }
    virtual ~CLQUIBase() = default;

    // wParam and lParam as the sending library passed them; 0 in the base.
    virtual LRESULT OnMSGReceive(UINT message, WPARAM wParam, LPARAM lParam);
};
