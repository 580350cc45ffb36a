/*
 * Creates a pen from a style, width and colour or from a LOGPEN; the CGdiObject base owns the
 * handle.
 */
#pragma once

#include <mfc/CGdiObject.h>

class MFCLAYER_EXPORT CPen : public CGdiObject
{
public:
    CPen() = default;
    // Drops the result, so a failed creation shows only as a null GetSafeHandle.
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    BOOL CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
    BOOL CreatePenIndirect(const LOGPEN* lp) { return Attach(::CreatePenIndirect(lp)); }
    // 0 without a pen.
    int GetLogPen(LOGPEN* lp) const { return GetObject(sizeof(LOGPEN), lp); }
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};
