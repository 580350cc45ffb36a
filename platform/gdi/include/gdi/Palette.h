#pragma once
// Logical palettes: a handle in the GDI object table that carries its entries. Nothing is realised on a
// device here; GetObjectA answers the entry count (a WORD), as on the original platform.

#include <gdi/Bitmap.h>
#include <gdi/GdiObject.h>
#include <gdi/gdilayer_export.h>

#include <win32/Types.h>

// Version word of a LOGPALETTE.
constexpr WORD LQ_PALETTE_VERSION = 0x300;
// Entries a palette may hold.
constexpr WORD LQ_PALETTE_MAX_ENTRIES = 1024;

// Header followed by palNumEntries entries in the same block.
struct LOGPALETTE
{
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
};
static_assert(sizeof(LOGPALETTE) == 8);

// Null for a null description, a version other than 0x300, or no or more than LQ_PALETTE_MAX_ENTRIES entries.
GDILAYER_EXPORT HPALETTE CreatePalette(const LOGPALETTE* palette);
// Copies up to `count` entries from `start`; the entries copied, or with a null buffer the palette's
// entry count. 0 for a handle that is no palette.
GDILAYER_EXPORT UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
