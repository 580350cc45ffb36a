/*
 * Stores colour palettes as GDI objects behind handles. CreatePalette checks the header and copies
 * the entries, so the caller's LOGPALETTE is not needed afterwards; GetPaletteEntries finds the
 * object by handle and copies a range out.
 */
#include <gdi/Palette.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

class Palette : public GdiObject
{
public:
    explicit Palette(std::vector<PALETTEENTRY> entries) : m_entries(std::move(entries)) {}
    DWORD Type() const override { return OBJ_PAL; }
    // Reports the number of entries as one WORD, not the entries themselves; a null buffer asks
    // for the size needed.
    int Describe(int size, void* buffer) const override
    {
        if (!buffer)
            return sizeof(WORD);
        if (size < static_cast<int>(sizeof(WORD)))
            return 0;
        const WORD count = static_cast<WORD>(m_entries.size());
        std::memcpy(buffer, &count, sizeof(count));
        return sizeof(WORD);
    }

    std::vector<PALETTEENTRY> m_entries;
};

} // namespace

HPALETTE CreatePalette(const LOGPALETTE* palette)
{
    if (!palette || palette->palVersion != LQ_PALETTE_VERSION || palette->palNumEntries == 0 ||
        palette->palNumEntries > LQ_PALETTE_MAX_ENTRIES)
        return nullptr;
    const PALETTEENTRY* first = palette->palPalEntry;
    std::vector<PALETTEENTRY> entries(first, first + palette->palNumEntries);
    return static_cast<HPALETTE>(GdiAddObject(std::make_unique<Palette>(std::move(entries))));
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries)
{
    const auto* p = GdiFindObjectAs<Palette>(palette);
    if (!p)
        return 0;
    const UINT size = static_cast<UINT>(p->m_entries.size());
    // Without a buffer the answer is the total count, whatever start and count say.
    if (!entries)
        return size;
    // Must come before the unsigned subtraction below, which would wrap. With 16 entries, start 10
    // and count 20 copy 6.
    if (start >= size)
        return 0;
    const UINT n = std::min(count, size - start);
    std::copy_n(p->m_entries.begin() + start, n, entries);
    return n;
}
