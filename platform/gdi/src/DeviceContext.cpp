/*
 * Creates, frees and queries device contexts, selects objects into them and copies pixels between
 * them. A screen DC has no bitmap behind it, while a memory DC starts with the shared stock
 * bitmap, so pixel copies work between memory DCs only. Each DC maps object types to selected
 * handles, and each selected object carries a count that must rise and fall with those slots.
 */
#include <gdi/DeviceContext.h>

#include <gdi/LogicalDpi.h>

#include "GdiInternal.h"

#include <win32/LastError.h>

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace {

HDC makeDc(bool screen)
{
    auto d = std::make_unique<DcObject>();
    d->m_screen = screen;
    if (!screen) {
        HBITMAP stock = GdiStockBitmap();
        d->m_selected[OBJ_BITMAP] = stock;
        GdiFindObject(stock)->m_selected++;
    }
    return static_cast<HDC>(GdiAddObject(std::move(d)));
}

// Null for a bad handle and for a screen DC, which lets callers test both cases at once.
BitmapObject* bitmapOf(HDC dc)
{
    auto* d = GdiFindObjectAs<DcObject>(dc);
    if (!d || d->m_screen)
        return nullptr;
    return GdiFindObjectAs<BitmapObject>(d->m_selected[OBJ_BITMAP]);
}

// Hands out the previous value of a viewport field of the DC (when asked) and sets the new one (when given).
template <class T> BOOL viewport(HDC dc, T DcObject::*field, const T* value, T* previous)
{
    auto* d = GdiFindObjectAs<DcObject>(dc);
    if (!d)
        return FALSE;
    if (previous)
        *previous = d->*field;
    if (value)
        d->*field = *value;
    return TRUE;
}

} // namespace

// The window is ignored and each call makes a new DC object, to be given back through ReleaseDC.
HDC GetDC(HWND) { return makeDc(true); }

int ReleaseDC(HWND, HDC dc)
{
    auto* d = GdiFindObjectAs<DcObject>(dc);
    if (!d || !d->m_screen)
        return 0;
    GdiRemoveObject(dc);
    return 1;
}

HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR, const DEVMODEA*)
{
    // A "DISPLAY" driver without a device means the whole screen. With a device name the driver
    // may be null or "DISPLAY", and the DC then takes size and depth from that monitor's current
    // mode.
    const bool display = driver && QByteArray(driver).compare("DISPLAY", Qt::CaseInsensitive) == 0;
    if (!device && display)
        return makeDc(true);
    DEVMODEA mode{};
    if (!device || !*device || (driver && !display) ||
        !EnumDisplaySettingsA(device, ENUM_CURRENT_SETTINGS, &mode)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HDC dc = makeDc(true);
    auto* d = GdiFindObjectAs<DcObject>(dc);
    d->m_displayWidth = static_cast<LONG>(mode.dmPelsWidth);
    d->m_displayHeight = static_cast<LONG>(mode.dmPelsHeight);
    d->m_displayBits = static_cast<int>(mode.dmBitsPerPel);
    return dc;
}

// The given DC is only checked, and null is accepted. Its format is not taken over: the new DC
// holds the 1x1 monochrome bitmap until the caller selects another.
HDC CreateCompatibleDC(HDC dc)
{
    if (dc && !GdiFindObjectAs<DcObject>(dc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return makeDc(false);
}

BOOL DeleteDC(HDC dc)
{
    auto* d = GdiFindObjectAs<DcObject>(dc);
    if (!d) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Drops the counts first, so that the objects selected here can be deleted afterwards.
    for (auto& [type, handle] : d->m_selected)
        if (GdiObject* o = GdiFindObject(handle))
            o->m_selected--;
    GdiRemoveObject(dc);
    return TRUE;
}

// Returns the handle that was replaced, which callers select back before deleting their own
// object. It is null without an error being set when the slot was still empty.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    auto* d = GdiFindObjectAs<DcObject>(dc);
    GdiObject* o = GdiFindObject(object);
    if (!d || !o || o->Type() == OBJ_DC || o->Type() == OBJ_MEMDC) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const DWORD type = o->Type();
    HGDIOBJ& slot = d->m_selected[type];
    // Must come before the bitmap check: a bitmap already in this DC has a count above zero and
    // would be refused.
    if (slot == object)
        return object;
    // A bitmap can be in one DC at a time, except the stock bitmap, which all fresh memory DCs
    // share.
    if (type == OBJ_BITMAP && (d->m_screen || (o->m_selected > 0 && !o->m_stock))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HGDIOBJ previous = slot;
    if (GdiObject* p = GdiFindObject(previous))
        p->m_selected--;
    o->m_selected++;
    slot = object;
    return previous;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type)
{
    auto* d = GdiFindObjectAs<DcObject>(dc);
    if (!d)
        return nullptr;
    auto it = d->m_selected.find(type);
    return it == d->m_selected.end() ? nullptr : it->second;
}

int GetDeviceCaps(HDC dc, int index)
{
    auto* d = GdiFindObjectAs<DcObject>(dc);
    if (!d)
        return 0;
    const BitmapObject* b = d->m_screen ? nullptr : bitmapOf(dc);
    switch (index) {
    case PLANES:
        return 1;
    case BITSPIXEL:
        if (d->m_screen)
            return d->m_displayBits ? d->m_displayBits : 32;
        return b ? b->m_bitCount : 1;
    case HORZRES:
        return b ? b->m_width : d->m_displayWidth;
    case VERTRES:
        return b ? b->m_height : d->m_displayHeight;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return GdiLogicalDpi();
    case NUMCOLORS: {
        const int bits = d->m_screen ? 32 : (b ? b->m_bitCount : 1);
        // 1 bit gives 2 colours and 8 bits give 256; deeper formats report -1.
        return bits <= 8 ? 1 << bits : -1;
    }
    default:
        return 0;
    }
}

// Supports plain copies only. The rectangle is shifted by both origins and clipped to both
// bitmaps; one that is clipped away entirely still counts as success.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop)
{
    BitmapObject* to = bitmapOf(dest);
    const BitmapObject* from = bitmapOf(src);
    if (rop != SRCCOPY || !to || !from || width < 0 || height < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Logical coordinates: both DCs' viewport origins apply.
    const POINT destOrg = GdiFindObjectAs<DcObject>(dest)->m_viewportOrg;
    const POINT srcOrg = GdiFindObjectAs<DcObject>(src)->m_viewportOrg;
    x += destOrg.x;
    y += destOrg.y;
    srcX += srcOrg.x;
    srcY += srcOrg.y;
    // Clip the rectangle to both bitmaps, in 64 bits so that no offset overflows.
    LONGLONG dx = x, dy = y, sx = srcX, sy = srcY, w = width, h = height;
    // What is cut off the front moves the other side's start along, so pixels stay paired. A
    // destination x of -5 with source x 10 and width 20 becomes 0, 15 and 15. The later source
    // clips can push the destination start forward, but they shorten the length equally, so its
    // end stays within the limit.
    auto clip = [](LONGLONG& a, LONGLONG& other, LONGLONG& len, LONGLONG limit) {
        if (a < 0) {
            len += a;
            other -= a;
            a = 0;
        }
        len = std::min(len, limit - a);
    };
    clip(dx, sx, w, to->m_width);
    clip(dy, sy, h, to->m_height);
    clip(sx, dx, w, from->m_width);
    clip(sy, dy, h, from->m_height);
    if (w <= 0 || h <= 0)
        return TRUE;
    const bool same = to->SameFormat(*from);
    // Below 8 bits several pixels share a byte, so these go through GetColor and SetColor even
    // when the formats match.
    const bool bytewise = same && to->m_bitCount >= 8;
    const std::size_t bpp = to->m_bitCount / 8;
    std::vector<DWORD> line(static_cast<std::size_t>(w));
    // Within one bitmap, rows are taken before they are overwritten.
    const bool reverse = to == from && dy > sy;
    for (LONGLONG i = 0; i < h; ++i) {
        // When moving down within one bitmap, the bottom row goes first. Shifting down by one from
        // the top would copy row 0 into row 1 before row 1 was read, and repeat it all the way
        // down.
        const LONGLONG r = reverse ? h - 1 - i : i;
        const int ty = static_cast<int>(dy + r), fy = static_cast<int>(sy + r);
        if (bytewise) {
            // memmove: source and destination may be the same bitmap.
            std::memmove(to->Row(ty) + dx * bpp, from->Row(fy) + sx * bpp, static_cast<std::size_t>(w) * bpp);
            continue;
        }
        // The whole row is read before any of it is written, which keeps sideways overlap within
        // one bitmap correct.
        for (LONGLONG c = 0; c < w; ++c)
            line[c] = from->GetColor(static_cast<int>(sx + c), fy);
        for (LONGLONG c = 0; c < w; ++c)
            to->SetColor(static_cast<int>(dx + c), ty, line[c]);
    }
    return TRUE;
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous)
{
    const POINT origin{x, y};
    return viewport(dc, &DcObject::m_viewportOrg, &origin, previous);
}

BOOL GetViewportOrgEx(HDC dc, LPPOINT origin)
{
    // T is named explicitly because it cannot be deduced from nullptr.
    return origin && viewport<POINT>(dc, &DcObject::m_viewportOrg, nullptr, origin);
}

BOOL SetViewportExtEx(HDC dc, int cx, int cy, LPSIZE previous)
{
    // A zero extent would make the mapping singular.
    const SIZE extent{cx, cy};
    return cx != 0 && cy != 0 && viewport(dc, &DcObject::m_viewportExt, &extent, previous);
}

BOOL GetViewportExtEx(HDC dc, LPSIZE extent)
{
    return extent && viewport<SIZE>(dc, &DcObject::m_viewportExt, nullptr, extent);
}
