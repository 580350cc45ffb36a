#pragma once
// A device-independent copy of one bitmap: its BITMAP header, its bits (bottom-up rows, each padded to
// 4 bytes, in the header's bits per pixel, no colour table) and their byte count. Tools keep their
// palette pictures this way so they can be stored with the tool.

#include <gaugeengine/gaugeengine_export.h>

#include <gdi/Bitmap.h>
#include <win32/Types.h>

#include <cstddef>
#include <vector>

class GAUGEENGINE_EXPORT CGEBitmapData
{
public:
    // The largest side a stored bitmap may have; a palette picture is far smaller.
    static constexpr LONG kMaxSide = 256;

    CGEBitmapData() = default;

    // A copy of the handle's bitmap (the caller keeps the handle); 0 and nothing changed for a null
    // handle or one that is no bitmap.
    int SetBitmap(HBITMAP bitmap);
    // A new DIB section of the header's size filled from the bits, owned by the caller; null without bits.
    HBITMAP GetBitmap() const;
    // From a packed DIB or a bitmap file (a bitmap resource): 24 and 32 bits per pixel only; 0 otherwise.
    int SetBitmapBytes(const void* data, std::size_t size);
    // Header and bits as stored; 0 when they disagree (see IsConsistent), leaving this one empty.
    int SetStored(const BITMAP& header, std::vector<BYTE> bits);

    void RemoveAll();
    bool IsEmpty() const { return m_bits.empty(); }
    // Planes 1, 24 or 32 bits, 1 to kMaxSide pixels each way, the stride the width asks for and
    // stride x height = byte count.
    static bool IsConsistent(const BITMAP& header, std::size_t byteCount);

    const BITMAP& GetHeader() const { return m_header; }
    DWORD GetByteCount() const { return m_byteCount; }
    const std::vector<BYTE>& GetBits() const { return m_bits; }

    // The header as 24 bytes, field by field little-endian, and back (false for another length).
    static std::vector<BYTE> PackHeader(const BITMAP& header);
    static bool UnpackHeader(const void* data, std::size_t size, BITMAP& header);

private:
    BITMAP m_header{};
    DWORD m_byteCount = 0;
    std::vector<BYTE> m_bits;
};
