/*
 * Creates a font from a LOGFONT; the CGdiObject base owns the handle and deletes it in its
 * destructor.
 */
#pragma once

#include <mfc/CGdiObject.h>

class MFCLAYER_EXPORT CFont : public CGdiObject
{
public:
    CFont() = default;

    BOOL CreateFontIndirect(const LOGFONT* lf) { return Attach(::CreateFontIndirectA(lf)); }
    // 0 without a font.
    int GetLogFont(LOGFONT* lf) const { return GetObject(sizeof(LOGFONT), lf); }
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};
