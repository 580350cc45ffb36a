#pragma once
// Colour table of an image: entries of four bytes blue, green, red, alpha. Created tables hold one spare
// entry after the last.

#include <lqdata/lqdata_export.h>

#include <win32/Types.h>

class CLQArchiveElement;

struct LQ_BGRA8
{
    BYTE b;
    BYTE g;
    BYTE r;
    BYTE a;
};
static_assert(sizeof(LQ_BGRA8) == 4);

class LQDATA_EXPORT CLQPalette
{
public:
    CLQPalette() = default;
    explicit CLQPalette(int count);
    CLQPalette(const CLQPalette& other);
    CLQPalette& operator=(const CLQPalette& other);
    virtual ~CLQPalette();

    // Frees the entries and allocates count + 1 new ones (contents undefined); a count below 0 gives none.
    void Create(int count);
    void Remove();
    LQ_BGRA8* GetPalette() const { return m_entries; }
    int GetPaletteNum() const { return m_count; }
    LQ_BGRA8* GetPaletteItem(int index) const { return m_entries + index; } // no check
    void SetPaletteItem(int index, const LQ_BGRA8* item) { m_entries[index] = *item; }
    // Gray ramp: entry i gets the low 8 bits of i * (255 / (count - 1)); a single entry gets 0.
    void SetGrayPalette();

    // "Palette Num" and the raw "Palette" entries. Read returns 0 (palette left empty) when the count is
    // negative or the stored bytes do not hold count entries.
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

private:
    LQ_BGRA8* m_entries = nullptr;
    int m_count = 0;
};
