/*
 * Creates a GDI brush from a colour or a description and passes the new handle to the base class,
 * whose Attach result tells callers whether it worked.
 */
#pragma once

#include <mfc/CGdiObject.h>

class MFCLAYER_EXPORT CBrush : public CGdiObject
{
public:
    CBrush() = default;
    // A constructor returns nothing, so the result is lost here; use the default constructor and
    // CreateSolidBrush when it matters.
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }

    BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
    BOOL CreateBrushIndirect(const LOGBRUSH* lb) { return Attach(::CreateBrushIndirect(lb)); }
    // 0 without a brush.
    int GetLogBrush(LOGBRUSH* lb) const { return GetObject(sizeof(LOGBRUSH), lb); }
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};
