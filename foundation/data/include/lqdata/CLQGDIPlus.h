#pragma once
// Keeps GDI+ started while it lives (GDI+ version 1, no debug callback, nothing suppressed).

#include <lqdata/lqdata_export.h>

#include <win32/Types.h>

class LQDATA_EXPORT CLQGDIPlus
{
public:
    CLQGDIPlus();
    ~CLQGDIPlus();
    // Copies the token: only one of the copies should outlive the other's use of GDI+.
    CLQGDIPlus& operator=(const CLQGDIPlus& other);
    CLQGDIPlus(const CLQGDIPlus& other) = delete;

    ULONG_PTR GetToken() const { return m_token; }

private:
    ULONG_PTR m_token = 0;
};
