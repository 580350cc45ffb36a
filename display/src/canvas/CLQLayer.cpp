/*
 * Holds one canvas layer: an image at a position on the canvas, with a mask that is made late.
 * Positions and the rectangles passed in share canvas coordinates, and a destination's first pixel
 * stands for the top left corner of the rectangle passed with it. The copying and drawing methods
 * first ask Overlap for the common part, then walk its rows, so the bounds checks sit in one
 * place. A mask that was never made counts as zeros, which lets drawing and copying go on without
 * allocating it. Drawing overwrites the destination when the mask is off and blends through the
 * mask when it is on.
 */
#include <lqdisplay/CLQLayer.h>

#include "support/LQArchiveFields.h"
#include "LQLayerBlend.h"
#include "LQLayerConversion.h"

#include <gdi/Bitmap.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The rows k of 0..count-1 in the order the destination's rows lie in memory (bottom-up images store the
// last row first): a frame's rows walked against their addresses cost the prefetch three times the time.
template <class F> void forRowsInMemoryOrder(CLQImageBase& destination, int count, F&& row)
{
    const bool upward = destination.Height() > 1 && destination.GetLine(1) < destination.GetLine(0);
    for (int i = 0; i < count; ++i)
        row(upward ? count - 1 - i : i);
}

} // namespace

CLQLayer::CLQLayer() = default;

CLQLayer::CLQLayer(const CLQLayer& other) { *this = other; }

CLQLayer& CLQLayer::operator=(const CLQLayer& other)
{
    if (this == &other)
        return *this;
    m_startPoint = other.m_startPoint;
    m_blendVector = other.m_blendVector;
    m_lock = other.m_lock;
    m_name = other.m_name;
    m_show = other.m_show;
    m_type = other.m_type;
    m_image = other.m_image;
    m_applyMask = other.m_applyMask;
    m_mask = other.m_mask;
    return *this;
}

CLQLayer::~CLQLayer() { Remove(); }

// The old mask was sized for the old image, so it is dropped here; the next GetMask makes one in
// the new size.
void CLQLayer::SetImage(CLQImage& image)
{
    m_image = image;
    m_mask.Remove();
}

// Makes the mask on first request, so the call can allocate. Without an image there is no size to
// use and the mask comes back uncreated. Code that must not allocate tests m_mask itself, as
// CopyMask and DrawLayer do.
CLQImage& CLQLayer::GetMask()
{
    if (!m_mask.IsCreated() && m_image.IsCreated())
        CreateMask();
    return m_mask;
}

void CLQLayer::CreateMask() { m_mask.Create(8, m_image.Width(), m_image.Height(), 1); }

// Frees the pixels alone; position, name and flags stay as they were.
void CLQLayer::Remove()
{
    m_image.Remove();
    m_mask.Remove();
}

void CLQLayer::MoveTo(const LQSize& offset)
{
    m_startPoint.X += offset.Width;
    m_startPoint.Y += offset.Height;
}

LQRect CLQLayer::GetBoundRect() const
{
    return LQRect(m_startPoint.X, m_startPoint.Y, m_image.Width(), m_image.Height());
}

// Intersects the layer with r and reports the result in canvas coordinates. A layer at (10, 5) of
// 100 x 50 and r = (40, 0, 80, 30) give (40, 5, 70, 25): row 5 of the destination, column 30 of
// the layer. On false, overlap is left untouched, so callers must not read it.
bool CLQLayer::Overlap(const CLQImage& destination, const LQRect& r, LQRect& overlap) const
{
    const LONGLONG left = std::max<LONGLONG>(m_startPoint.X, r.X),
                   top = std::max<LONGLONG>(m_startPoint.Y, r.Y);
    // The sums are made in 64 bits because a start point near the int limit plus a width would
    // overflow an int.
    const LONGLONG right = std::min<LONGLONG>(static_cast<LONGLONG>(m_startPoint.X) + m_image.Width(),
                                              static_cast<LONGLONG>(r.X) + r.Width);
    const LONGLONG bottom = std::min<LONGLONG>(static_cast<LONGLONG>(m_startPoint.Y) + m_image.Height(),
                                               static_cast<LONGLONG>(r.Y) + r.Height);
    if (right <= left || bottom <= top)
        return false;
    const LONGLONG dx = left - r.X, dy = top - r.Y, sx = left - m_startPoint.X, sy = top - m_startPoint.Y;
    const LONGLONG w = right - left, h = bottom - top;
    // A destination too small for the common part is refused, not clipped. The row loops of the
    // callers rely on this and check no bounds themselves.
    if (dx < 0 || dy < 0 || dx + w > destination.Width() || dy + h > destination.Height())
        return false;
    if (sx < 0 || sy < 0 || sx + w > m_image.Width() || sy + h > m_image.Height())
        return false;
    overlap = LQRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(w), static_cast<int>(h));
    return true;
}

// Copies the part of the mask under r to a 1-byte image and leaves the pixels of out beyond the
// overlap unchanged. A return of 0 means nothing was written.
LQStatus CLQLayer::CopyMask(CLQImage& out, LQRect r)
{
    LQRect o;
    if (!m_mask.IsCreated() && m_image.IsCreated()) {
        // The zero mask not yet made.
        if (!out.IsCreated() || out.GetByteCount() != 1 || !Overlap(out, r, o))
            return 0;
        for (int k = 0; k < o.Height; ++k)
            std::memset(out.GetLine(o.Y - r.Y + k) + (o.X - r.X), 0, static_cast<size_t>(o.Width));
        return 1;
    }
    // Overlap checks against the size of the image, so the mask must be at least that large before
    // its rows can be read with the same offsets.
    if (!m_mask.IsCreated() || m_mask.GetByteCount() != 1 || !out.IsCreated() || out.GetByteCount() != 1 ||
        m_mask.Width() < m_image.Width() || m_mask.Height() < m_image.Height() || !Overlap(out, r, o))
        return 0;
    for (int k = 0; k < o.Height; ++k)
        std::memcpy(out.GetLine(o.Y - r.Y + k) + (o.X - r.X),
                    m_mask.GetLine(o.Y - m_startPoint.Y + k) + (o.X - m_startPoint.X),
                    static_cast<size_t>(o.Width));
    return 1;
}

// Overwrites the destination with the converted pixels, ignoring the mask. It needs a converter
// for the image's colour model and a 4-byte destination, else it returns 0 with nothing written.
LQStatus CLQLayer::CopyImage(CLQImage& destination, LQRect r)
{
    const LQRowConverter convert = LQF_GetRowConverter(m_image.GetColorModel());
    LQRect o;
    if (!convert || destination.GetByteCount() != 4 || !Overlap(destination, r, o))
        return 0;
    const int bpp = m_image.GetByteCount();
    const CLQImageBase* alpha = m_image.GetAlphaBuffer();
    // An alpha buffer smaller than the image, or not of one byte per pixel, is ignored and the
    // colours are copied unweighted.
    const bool weighted = alpha && alpha->IsCreated() && alpha->GetByteCount() == 1 &&
                          alpha->Width() >= m_image.Width() && alpha->Height() >= m_image.Height();
    const int sx = o.X - m_startPoint.X, sy = o.Y - m_startPoint.Y;
    forRowsInMemoryOrder(destination, o.Height, [&](int k) {
        BYTE* d = destination.GetLine(o.Y - r.Y + k) + static_cast<ptrdiff_t>(o.X - r.X) * 4;
        convert(m_image.GetLine(sy + k) + static_cast<ptrdiff_t>(sx) * bpp, d, o.Width,
                &m_image.GetPalette());
        if (!weighted)
            return;
        // The buffer works inversely: 0 keeps a colour and 255 turns it black. Adding 127 rounds
        // to the nearest value: colour 200 with a = 55 gives (200 * 200 + 127) / 255 = 157. The
        // fourth byte is not scaled.
        const BYTE* a = alpha->GetLine(sy + k) + sx;
        for (int i = 0; i < o.Width; ++i)
            for (int c = 0; c < 3; ++c)
                d[i * 4 + c] = static_cast<BYTE>((d[i * 4 + c] * (255 - a[i]) + 127) / 255);
    });
    return 1;
}

// Draws nothing for a hidden layer. The masked way accepts fewer image formats than CopyImage
// does, so turning the mask on can make a layer of another format draw nothing.
void CLQLayer::DrawLayer(CLQImage& destination, LQRect& r)
{
    if (!m_show || !destination.IsCreated())
        return;
    if (!m_applyMask) {
        CopyImage(destination, r);
        return;
    }
    // A zero mask blends nothing in.
    if (!m_mask.IsCreated())
        return;
    const int format = m_image.GetDataFormat();
    LQRect o;
    if ((format != LQIDF_BGRA32 && format != LQIDF_GRAY8) || destination.GetByteCount() != 4 ||
        !m_mask.IsCreated() || m_mask.GetByteCount() != 1 || m_mask.Width() < m_image.Width() ||
        m_mask.Height() < m_image.Height() || !Overlap(destination, r, o))
        return;
    const LQRowConverter clear = LQF_GetClearRowConverter(m_image.GetColorModel());
    const LQRowConverter convert = clear ? clear : LQF_GetRowConverter(m_image.GetColorModel());
    if (format == LQIDF_GRAY8 && !convert)
        return;
    // A 1-byte layer is made blue, green, red first (alpha 0, so the destination's alpha stays).
    std::vector<BYTE> row(format == LQIDF_GRAY8 ? static_cast<size_t>(o.Width) * 4 : 0);
    const int sx = o.X - m_startPoint.X, sy = o.Y - m_startPoint.Y;
    forRowsInMemoryOrder(destination, o.Height, [&](int k) {
        const BYTE* s = m_image.GetLine(sy + k) + static_cast<ptrdiff_t>(sx) * m_image.GetByteCount();
        if (format == LQIDF_GRAY8) {
            // The row buffer is reused, so bytes the plain converter leaves alone would carry over
            // from earlier contents; the fill puts them back to 0. BGRA rows skip the buffer and
            // are blended straight from the image.
            if (!clear)
                std::fill(row.begin(), row.end(), 0);
            convert(s, row.data(), o.Width, &m_image.GetPalette());
            s = row.data();
        }
        LQF_BlendRow(destination.GetLine(o.Y - r.Y + k) + static_cast<ptrdiff_t>(o.X - r.X) * 4, s,
                     m_mask.GetLine(sy + k) + sx, o.Width);
    });
}

namespace {

bool tooLarge(const CLQImage& image)
{
    return static_cast<ULONGLONG>(image.GetDataSize()) > GDI_MAX_BITMAP_BYTES;
}

} // namespace

LQStatus CLQLayer::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    LQF_ReadTypedAttribute(element, "Name", LQDT_TEXT, m_name);
    LQF_ReadField(element, "Show", m_show);
    LQF_ReadTypedAttribute(element, "Start Point", LQDT_LQPOINT, m_startPoint);
    if (CLQArchiveElement* image = element->GetChild("Image"))
        m_image.Read(image);
    if (CLQArchiveElement* mask = element->GetChild("Mask"))
        m_mask.Read(mask);
    LQF_ReadField(element, "Blend Vector", m_blendVector);
    LQF_ReadField(element, "Lock", m_lock);
    // Read into a plain int so that an unknown number never reaches m_type.
    int type = m_type;
    LQF_ReadField(element, "Type", type);
    // A kind this version does not know (a damaged file) reads as the plain layer.
    m_type = type == LQLAYER_TYPE_DEFAULT ? LQLAYER_TYPE_DEFAULT : m_type;
    // A layer larger than any bitmap the display can hold is refused.
    if (tooLarge(m_image) || tooLarge(m_mask)) {
        // Both images go even if just one is too large. The name, position and flags read above
        // stay in the layer.
        Remove();
        return 0;
    }
    return 1;
}

LQStatus CLQLayer::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    element->AddAttribute(CLQDataCell(m_name), "Name");
    element->AddAttribute(CLQDataCell(m_show), "Show");
    element->AddAttribute(CLQDataCell(m_startPoint), "Start Point");
    if (CLQArchiveElement* image = element->AddChild("Image"))
        m_image.Write(image);
    // GetMask makes a missing mask, so writing a layer that has an image also leaves it with a
    // mask in memory.
    if (CLQArchiveElement* mask = element->AddChild("Mask"))
        GetMask().Write(mask);
    element->AddAttribute(CLQDataCell(m_blendVector), "Blend Vector");
    element->AddAttribute(CLQDataCell(m_lock), "Lock");
    element->AddAttribute(CLQDataCell(static_cast<int>(m_type)), "Type");
    return 1;
}
