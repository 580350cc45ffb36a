/*
 * Creates a palette from a LOGPALETTE and reads its entries back, with the handle owned by the
 * CGdiObject base.
 */
#pragma once

#include <mfc/CGdiObject.h>

#include <gdi/Palette.h>

class MFCLAYER_EXPORT CPalette : public CGdiObject
{
public:
    CPalette() = default;

    BOOL CreatePalette(const LOGPALETTE* lp) { return Attach(::CreatePalette(lp)); }
    // The palette's entry count; 0 without a palette.
    int GetEntryCount() const
    {
        // For a palette GetObject writes a WORD, the entry count; a return of 0 is mapped to count
        // 0.
        WORD count = 0;
        return GetObject(sizeof(count), &count) ? count : 0;
    }
    UINT GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const
    {
        return ::GetPaletteEntries(static_cast<HPALETTE>(m_hObject), start, count, entries);
    }
    operator HPALETTE() const { return static_cast<HPALETTE>(m_hObject); }
};
